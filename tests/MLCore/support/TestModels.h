#pragma once
// Generated checkpoints, converted model folders and reference outputs for the
// runtime tests. Everything is made once per build folder and cached under
// SAYLINE_BINARY_DIR/test-models; a file lock keeps parallel test processes
// from making the same thing twice.

#include <filesystem>
#include <string>
#include <vector>

namespace testmodels {

std::filesystem::path sharedDir();
std::filesystem::path cacheDir();

// Runs a program with an argument list (no shell); returns its exit status.
int run(const std::vector<std::string>& argv);

// `make-checkpoint --dims dims --seed seed --dtype dtype` of the reference tool.
std::filesystem::path checkpoint(const std::string& dims, int seed, const std::string& dtype);
// That checkpoint converted into a model folder.
std::filesystem::path modelFolder(const std::string& dims, int seed, const std::string& dtype);
// Runs the reference tool with `args` plus "--out FILE" unless FILE exists.
std::filesystem::path reference(const std::string& name, const std::vector<std::string>& args);

// Reads a float tensor from a safetensors file.
std::vector<float> readTensor(const std::filesystem::path& file, const std::string& name);
// 16-bit PCM mono WAV samples scaled to [-1, 1).
std::vector<float> readWav(const std::filesystem::path& file);

}  // namespace testmodels
