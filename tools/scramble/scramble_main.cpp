// scramble_script: scrambles (or, with -d, descrambles) an installer settings script.
//
//   scramble_script [-d] [-k KEY] INPUT OUTPUT
//
// Lines after a marker line (a line holding only the character 21) are scrambled once,
// after a second marker twice, and so on. KEY is ten hexadecimal digits; without it the
// installer's default key is used. The output is written with CR LF line ends, through a
// temporary file that is renamed, so a failure leaves no half-written file.
#include <cstdio>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "tools/scramble/script_scrambler.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: scramble_script [-d] [-k KEY] INPUT OUTPUT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool descramble = false;
    TScrambleKey key = kDefaultScrambleKey;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-d") {
            descramble = true;
        } else if (arg == "-k") {
            if (++i >= argc || !ParseScrambleKey(argv[i], key)) {
                std::fprintf(stderr, "scramble_script: the key must be ten hexadecimal digits\n");
                return 2;
            }
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2) return Usage();

    const std::optional<std::string> input = platform::ReadFileBytes(files[0], SIZE_MAX);
    if (!input) {
        std::fprintf(stderr, "scramble_script: cannot read %s\n", files[0].c_str());
        return 1;
    }
    // Lines are split without cutting, so that an over-long line is refused, not cut.
    const std::vector<std::string> lines = platform::SplitTextLines(*input);

    TScrambleResult result = ScrambleScript(lines, key, descramble);
    if (!result.Error.empty()) {
        std::fprintf(stderr, "scramble_script: %s: %s\n", files[0].c_str(), result.Error.c_str());
        return 1;
    }

    if (!platform::WriteFileAtomic(files[1], platform::JoinLinesCrlf(result.Lines))) {
        std::fprintf(stderr, "scramble_script: cannot write %s\n", files[1].c_str());
        return 1;
    }
    return 0;
}
