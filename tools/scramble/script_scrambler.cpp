/*
 * Scrambles or descrambles a script line by line, as many times as marker lines came before. The
 * first line that fails ends the work with Error set, and Lines then holds only the lines before
 * it.
 */
#include "tools/scramble/script_scrambler.h"

namespace {

constexpr char kMarker = '\x15';
constexpr std::size_t kMaxLine = 255;

}  // namespace

TScrambleResult ScrambleScript(const std::vector<std::string>& lines, const TScrambleKey& key,
                               bool descramble) {
    TScrambleResult result;
    int level = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string line = lines[n];
        const std::string where = "line " + std::to_string(n + 1);
        if (line.size() > kMaxLine) {
            result.Error = where + " is longer than 255 characters";
            return result;
        }
        if (line.find_first_of(std::string("\r\n", 2)) != std::string::npos) {
            result.Error = where + " holds a line break";
            return result;
        }
        // The level rises only after this loop, so a marker line is still treated at the level of
        // the lines before it, and lines before the first marker pass unchanged.
        for (int i = 0; i < level; ++i) {
            if (descramble) {
                DescrambleLine(line, key);
            } else if (!ScrambleLine(line, key)) {
                result.Error = where + " cannot be scrambled with this key";
                return result;
            }
        }
        // The reader looks for the marker after descrambling, so it stays plain.
        if (line.substr(0, line.find(' ')) == std::string(1, kMarker)) ++level;
        result.Lines.push_back(line);
    }
    return result;
}
