// Test helper: writes its arguments (after argv[0]) to the file named by the first one,
// one argument a line, then exits with the code given as the second one.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) return 3;
    for (int i = 2; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
    std::fclose(f);
    return std::atoi(argv[2]);
}
