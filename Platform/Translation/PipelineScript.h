#pragma once
// A pair's translation chain as argument lists. Apertium describes the chain
// as a one-line shell pipeline; it is read here and never handed to a shell.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::translation {

// One process of the chain: its argument list, program first.
using StageArguments = std::vector<std::string>;

// Splits `script` (commands joined by "|") into argument lists. Words are
// plain, 'single-quoted' or "double-quoted" without expansions; $1, $2, ...
// take `positional[i - 1]`, and an unquoted empty one is dropped as a shell
// would. Anything else a shell would interpret (; & > < ` $( newlines inside
// a command, ...) throws TranslationError: such a chain is not run at all.
std::vector<StageArguments> parsePipelineScript(std::string_view script,
                                                const std::vector<std::string>& positional);

// The null-flushing chain of an installed mode file, as printed by
// `apertium-wblank-mode -z MODEFILE` (run with an argument list), parsed with
// generator option "-n" (unknown words unmarked) and no tagger option.
// Throws TranslationError when the tool is missing, fails or prints nothing usable.
std::vector<StageArguments> nullFlushingStages(const std::filesystem::path& modeFile);

}  // namespace platform::translation
