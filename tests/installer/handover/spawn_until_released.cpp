// handover_spawner RELEASE PROGRAM ARGS...: starts PROGRAM with ARGS, then waits until
// the file RELEASE exists (at most 20 seconds) and ends.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/process.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::vector<std::string> args(argv + 3, argv + argc);
    if (!platform::StartDetached(argv[2], args)) return 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(argv[1]) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 0;
}
