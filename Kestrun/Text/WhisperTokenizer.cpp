/*
 * Converts whole lists through the virtual single-item lookups, keeping order and length, so an
 * unknown item leaves an empty optional at its own index.
 */
#include "Kestrun/Text/WhisperTokenizer.h"

namespace kestrun {

std::vector<std::optional<int>> WhisperTokenizer::convertTokensToIds(std::span<const std::string> tokens) const {
  std::vector<std::optional<int>> ids;
  ids.reserve(tokens.size());
  for (const auto& token : tokens) ids.push_back(convertTokenToId(token));
  return ids;
}

std::vector<std::optional<std::string>> WhisperTokenizer::convertIdsToTokens(std::span<const int> ids) const {
  std::vector<std::optional<std::string>> tokens;
  tokens.reserve(ids.size());
  for (const int id : ids) tokens.push_back(convertIdToToken(id));
  return tokens;
}

}  // namespace kestrun
