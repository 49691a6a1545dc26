// orvpack ARCHIVE.ORV FILE...    packs the files into one ".ORV" archive
// orvpack -c FILE COMPRESSED     writes the MS COMPRESS form of FILE
#include <cstdio>
#include <string>
#include <vector>

#include "tools/orvpack/orv_pack.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    bool ok = false;
    if (args.size() == 3 && args[0] == "-c") {
        ok = tools::orvpack::PackSzddFile(args[1], args[2], error);
    } else if (args.size() >= 2 && args[0] != "-c") {
        ok = tools::orvpack::PackOrvArchive(args[0], {args.begin() + 1, args.end()}, error);
    } else {
        std::fputs("usage: orvpack ARCHIVE.ORV FILE...\n       orvpack -c FILE COMPRESSED\n", stderr);
        return 2;
    }
    if (!ok) std::fprintf(stderr, "orvpack: %s\n", error.c_str());
    return ok ? 0 : 1;
}
