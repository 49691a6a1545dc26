#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Every message number the game program looks up in [Messages], with the arguments its
// template is formatted with: 's' text, 'd' integer, in order. kShownAsIs marks labels
// and captions that are shown without formatting.

namespace settings {

inline constexpr std::string_view kShownAsIs = "-";

struct MessageSignature {
    std::uint16_t number;
    std::string_view args;
};

std::span<const MessageSignature> MessageCatalogue();
const MessageSignature* FindMessageSignature(std::uint16_t number);

}  // namespace settings
