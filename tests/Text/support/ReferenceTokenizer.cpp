/*
 * Runs the Python reference tokenizer as a child process and turns its answers into C++ vectors.
 * The request goes out as a JSON file next to a small driver script in a temporary folder, and the
 * answer comes back as JSON on the driver's standard output. Output that is not a JSON object ends
 * in an exception.
 */
#include "support/ReferenceTokenizer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "common/TestPaths.h"

namespace {

// Imports the reference tool as a module so one process answers the whole
// table (the command line takes one text per run).
constexpr const char* driver = R"(
import json, sys
sys.path.insert(0, sys.argv[1])
import whisper_reference as reference
request = json.load(open(sys.argv[2], encoding='utf-8'))
answer = {}
for vocab in ('multilingual', 'en'):
    tokenizer = reference.Tokenizer(vocab)
    answer[vocab] = {'encoded': [tokenizer.encode(text) for text in request['texts']],
                     'decoded': [tokenizer.decode(ids) for ids in request['ids'].get(vocab, [])]}
json.dump(answer, sys.stdout)
)";

}  // namespace

// The name goes straight into the path, "en" giving tokenizer-en.json; whether the file exists
// shows only when it is opened.
std::string sharedTokenizerFile(const std::string& vocab) {
  return std::string(SAYLINE_SHARED_DIR) + "/data/whisper-assets/tokenizer-" + vocab + ".json";
}

std::map<std::string, ReferenceAnswer> runReferenceTokenizer(const ReferenceRequest& request) {
  namespace fs = std::filesystem;
  // The random suffix keeps test processes that run at the same time out of each other's folders.
  const fs::path folder = fs::temp_directory_path() / ("tokenizer-reference-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  // The unnamed stream is closed at the end of the statement, so the script is fully written
  // before Python starts.
  std::ofstream(folder / "driver.py") << driver;
  nlohmann::json input{{"texts", request.texts}, {"ids", request.ids}};
  std::ofstream(folder / "request.json") << input.dump();

  const std::string command = "/usr/bin/python3 '" + (folder / "driver.py").string() + "' '" + SAYLINE_SHARED_DIR +
                              "/tools' '" + (folder / "request.json").string() + "'";
  std::string output;
  {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot start the reference tokenizer");
    char buffer[65536];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) output.append(buffer, n);
  }
  // The block above has closed the pipe, and pclose waits for the child, so Python no longer needs
  // these files.
  fs::remove_all(folder);
  // With exceptions turned off, empty or broken output gives a discarded value, which the
  // is_object check catches too.
  const auto parsed = nlohmann::json::parse(output, nullptr, false);
  if (!parsed.is_object()) throw std::runtime_error("the reference tokenizer gave no answer: " + output.substr(0, 200));

  std::map<std::string, ReferenceAnswer> answers;
  for (const auto& [vocab, answer] : parsed.items()) {
    answers[vocab] = {answer.at("encoded").get<std::vector<std::vector<int>>>(),
                      answer.at("decoded").get<std::vector<std::string>>()};
  }
  return answers;
}
