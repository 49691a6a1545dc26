/*
 * Builds an SZDD file in memory, storing the data as literals without compressing it, and derives
 * the matching file name.
 */
#include "tools/orvpack/szdd_writer.h"

namespace tools::orvpack {

std::vector<uint8_t> MakeSzdd(const std::vector<uint8_t>& data, char lastChar) {
    std::vector<uint8_t> out = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'A',
                                static_cast<uint8_t>(lastChar)};
    const auto size = static_cast<uint32_t>(data.size());
    // Low byte first: a size of 300 is written as 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(size >> shift));
    for (std::size_t at = 0; at < data.size(); at += 8) {
        out.push_back(0xFF);  // eight literals follow
        // The last group may be shorter: ten bytes give a flag, eight bytes, a flag and two bytes.
        for (std::size_t i = at; i < at + 8 && i < data.size(); ++i) out.push_back(data[i]);
    }
    return out;
}

std::string CompressedName(const std::string& name) {
    const std::size_t slash = name.find_last_of("\\/");
    const std::size_t dot = name.rfind('.');
    // A dot before the last slash belongs to a folder, so "a.d/README" becomes "a.d/README._".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + "._";
    if (dot + 1 == name.size()) return name + "_";
    return name.substr(0, name.size() - 1) + "_";
}

}  // namespace tools::orvpack
