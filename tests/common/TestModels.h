#pragma once
// Generated checkpoints, converted model folders and reference outputs for
// tests and benchmarks. Everything is made once per build folder and cached
// under SAYLINE_BINARY_DIR/test-models; a file lock keeps parallel processes
// from making the same thing twice.

#include <filesystem>
#include <string>
#include <vector>

namespace testmodels {

std::filesystem::path sharedDir();
std::filesystem::path cacheDir();

// Runs a program with an argument list (no shell); returns its exit status.
// With `outFd` >= 0 the program's standard output goes there.
int run(const std::vector<std::string>& argv, int outFd = -1);

// How a checkpoint becomes a model folder.
enum class Conversion {
  inProcess,  // the converter library, loading every package back as a check
  // The convert-model tool of this build in a process of its own, without the
  // check: for benchmarks whose figures include this process's memory.
  tool,
};

// `make-checkpoint --dims dims --seed seed --dtype dtype [--vocab vocab]` of
// the reference tool (an empty vocab: the tool's default).
std::filesystem::path checkpoint(const std::string& dims, int seed, const std::string& dtype, const std::string& vocab = "");
// That checkpoint converted into a model folder.
std::filesystem::path modelFolder(const std::string& dims, int seed, const std::string& dtype, const std::string& vocab = "",
                                  Conversion conversion = Conversion::inProcess);
// Runs the reference tool with `args` plus "--out FILE" unless FILE exists.
std::filesystem::path reference(const std::string& name, const std::vector<std::string>& args);

// Reads a float tensor from a safetensors file.
std::vector<float> readTensor(const std::filesystem::path& file, const std::string& name);
// 16-bit PCM mono WAV samples scaled to [-1, 1).
std::vector<float> readWav(const std::filesystem::path& file);
// Writes 16 kHz mono 16-bit PCM.
void writeWav(const std::filesystem::path& file, const std::vector<float>& samples);

}  // namespace testmodels
