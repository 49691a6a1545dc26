#include "installer/core/scramble.h"

namespace {

constexpr char kMarker = '\x15';

bool Kept(uint8_t c) { return c == 0 || c == 10 || c == 13 || c == 26; }

// The mask of position p (from 0) of a line of length n, given the plain character
// that follows it (0 at the end).
uint8_t Mask(const TScrambleKey& key, std::size_t p, std::size_t n, uint8_t next) {
    return uint8_t(key[p % 5] ^ (p % 256) ^ (n % 256) ^ next);
}

}  // namespace

bool ParseScrambleKey(const std::string& text, TScrambleKey& key) {
    if (text.size() != 10) return false;
    TScrambleKey parsed{};
    for (std::size_t i = 0; i < 10; ++i) {
        char c = text[i];
        int d = c >= '0' && c <= '9' ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) return false;
        parsed[i / 2] = uint8_t(parsed[i / 2] * 16 + d);
    }
    key = parsed;
    return true;
}

void DescrambleLine(std::string& line, const TScrambleKey& key) {
    const std::size_t n = line.size();
    if (n == 0 || line == std::string(1, kMarker)) return;
    for (std::size_t p = n; p-- > 0;) {
        uint8_t c = uint8_t(line[p]);
        if (Kept(c)) continue;
        uint8_t next = p + 1 < n ? uint8_t(line[p + 1]) : 0;
        uint8_t plain = c ^ Mask(key, p, n, next);
        if (!Kept(plain)) line[p] = char(plain);
    }
}

bool ScrambleLine(std::string& line, const TScrambleKey& key) {
    const std::size_t n = line.size();
    if (n == 0 || line == std::string(1, kMarker)) return true;
    std::string out = line;
    for (std::size_t p = n; p-- > 0;) {
        uint8_t c = uint8_t(line[p]);
        if (Kept(c)) continue;
        uint8_t next = p + 1 < n ? uint8_t(line[p + 1]) : 0;
        uint8_t scrambled = c ^ Mask(key, p, n, next);
        // A scrambled code that the reader keeps would not come back; the plain
        // character itself then descrambles to such a code, which the reader keeps too.
        if (!Kept(scrambled)) out[p] = char(scrambled);
    }
    if (out == std::string(1, kMarker)) return false;
    line = out;
    return true;
}
