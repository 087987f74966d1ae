/*
 * Turns a one-line shell pipeline into argument lists without running a shell.
 * nullFlushingStages() has a tool print the pipeline of a mode file and passes the text to
 * parsePipelineScript(), which scans it once from left to right, splitting at blanks and "|" and
 * joining adjacent pieces into words. A character the scan does not accept ends in a
 * TranslationError that gives its offset.
 */
#include "Platform/Translation/PipelineScript.h"

#include <cstring>

#include "Platform/Translation/ChildProcess.h"
#include "Platform/Translation/TranslationError.h"

namespace platform::translation {

namespace {

bool isPlainWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::strchr("_-./=:,+%", c) != nullptr;
}

[[noreturn]] void reject(std::string_view script, std::size_t at) {
  throw TranslationError("Translation chain has an unsupported shell construct at offset " +
                         std::to_string(at) + ": " + std::string(script.substr(at, 20)));
}

}  // namespace

std::vector<StageArguments> parsePipelineScript(std::string_view script,
                                                const std::vector<std::string>& positional) {
  // A trailing newline ends the line; any other one would start a new command.
  while (!script.empty() && (script.back() == '\n' || script.back() == ' ')) script.remove_suffix(1);

  // The last element is the command being read; it starts empty, and each "|" opens the next.
  std::vector<StageArguments> stages(1);
  std::size_t i = 0;
  while (i < script.size()) {
    const char c = script[i];
    if (c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    if (c == '|') {
      // Refuses "| a" and also "a || b", where the second bar finds the stage just opened still
      // empty.
      if (stages.back().empty()) reject(script, i);
      stages.emplace_back();
      ++i;
      continue;
    }
    // One word, made of adjacent plain, quoted and positional pieces.
    std::string word;
    // Tells an explicit empty word from an empty parameter: `a '' b` gives three arguments, `a $1
    // b` with an empty $1 gives two.
    bool quoted = false;
    while (i < script.size() && script[i] != ' ' && script[i] != '\t' && script[i] != '|') {
      const char d = script[i];
      if (d == '\'') {
        const std::size_t end = script.find('\'', i + 1);
        if (end == std::string_view::npos) reject(script, i);
        word.append(script.substr(i + 1, end - i - 1));
        quoted = true;
        i = end + 1;
      } else if (d == '"') {
        const std::size_t end = script.find('"', i + 1);
        if (end == std::string_view::npos) reject(script, i);
        const std::string_view inside = script.substr(i + 1, end - i - 1);
        // These three keep a special meaning inside double quotes, and nothing is expanded here.
        if (inside.find_first_of("$`\\") != std::string_view::npos) reject(script, i);
        word.append(inside);
        quoted = true;
        i = end + 1;
      } else if (d == '$' && i + 1 < script.size() && script[i + 1] >= '1' && script[i + 1] <= '9') {
        // $1 is index 0. An index past the list adds nothing, like an unset parameter: with
        // {"-n"}, $1 becomes -n and a lone $2 disappears.
        const std::size_t index = static_cast<std::size_t>(script[i + 1] - '1');
        if (index < positional.size()) word.append(positional[index]);
        i += 2;
      } else if (isPlainWordCharacter(d)) {
        word.push_back(d);
        ++i;
      } else {
        reject(script, i);
      }
    }
    if (!word.empty() || quoted) stages.back().push_back(std::move(word));
  }
  if (stages.back().empty()) {
    throw TranslationError("Translation chain is empty or ends with \"|\"");
  }
  return stages;
}

std::vector<StageArguments> nullFlushingStages(const std::filesystem::path& modeFile) {
  std::string printed;
  const int status = runAndCapture({"apertium-wblank-mode", "-z", modeFile.string()}, printed);
  if (status != 0 || printed.empty()) {
    throw TranslationError("apertium-wblank-mode could not read " + modeFile.string() +
                           " (exit status " + std::to_string(status) + ")");
  }
  return parsePipelineScript(printed, {"-n"});
}

}  // namespace platform::translation
