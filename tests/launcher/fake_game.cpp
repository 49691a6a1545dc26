// Stands in for the game program: writes each argument on a line of its own to the file
// named by VP_FAKE_GAME_OUT.
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
    const char* out = std::getenv("VP_FAKE_GAME_OUT");
    if (!out) return 2;
    std::ofstream file(out, std::ios::binary);
    for (int i = 1; i < argc; ++i) file << argv[i] << '\n';
    return 0;
}
