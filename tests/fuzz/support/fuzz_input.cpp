/*
 * Cuts a text at its separator lines, from the front, until maxParts is reached.
 */
#include "tests/fuzz/support/fuzz_input.h"

namespace fuzz {

std::vector<std::string> SplitParts(std::string_view text, std::size_t maxParts) {
  static constexpr std::string_view kSeparator = "\n--8<--\n";
  std::vector<std::string> parts;
  while (parts.size() + 1 < maxParts) {
    const std::size_t at = text.find(kSeparator);
    if (at == std::string_view::npos) break;
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + kSeparator.size());
  }
  // The remainder goes in uncut, so even an empty text gives one part.
  parts.emplace_back(text);
  return parts;
}

} // namespace fuzz
