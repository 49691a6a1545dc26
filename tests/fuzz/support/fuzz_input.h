// Small helpers that cut a fuzz input into the values a target needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The parts of an input that stands for several files: separated by a line "--8<--".
std::vector<std::string> SplitParts(std::string_view text, std::size_t maxParts);

// Takes bytes off the front of an input for the choices a target makes.
class Picker {
public:
  explicit Picker(std::string_view text) : text_(text) {}
  uint8_t Byte() {
    if (text_.empty()) return 0;
    const auto b = static_cast<uint8_t>(text_.front());
    text_.remove_prefix(1);
    return b;
  }
  std::string_view Rest() const { return text_; }

private:
  std::string_view text_;
};

} // namespace fuzz
