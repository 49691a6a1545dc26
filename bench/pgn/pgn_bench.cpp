// A PGN library of 10,000 games made from the PGN fixtures: the time to open it and
// list its games, and the time to read one game from its middle (tag pass, move pass and
// replay through the engine). And a game with a comment of 5 MB, saved and loaded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "game/core/game_text_store.h"
#include "game/pgn/pgn_game_list.h"
#include "game/pgn/pgn_writer.h"
#include "long_comment.h"
#include "pgn_replay.h"
#include "platform/file_io.h"
#include "window_replay.h"

namespace fs = std::filesystem;

namespace {

constexpr int kGames = 10000;

// The fixture games repeated up to kGames, written once to a temporary file.
const fs::path& LibraryFile() {
  static const fs::path file = [] {
    std::vector<std::vector<std::string>> games;
    for (const auto& entry : fs::directory_iterator(fs::path(VP_PGN_FIXTURES_DIR))) {
      if (entry.path().extension() != ".pgn") continue;
      game::GameTextStore store;
      store.OpenGameText(entry.path().string());
      const std::vector<std::string>& lines = store.Lines();
      std::vector<std::string> current;
      for (const std::string& line : lines) {
        if (line.rfind("[Event ", 0) == 0 && !current.empty()) {
          games.push_back(current);
          current.clear();
        }
        if (!line.empty() || !current.empty()) current.push_back(line);
      }
      if (!current.empty()) games.push_back(current);
    }
    const fs::path path = fs::temp_directory_path() / "vp_pgn_bench_library.pgn";
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < kGames && !games.empty(); ++i)
      for (const std::string& line : games[std::size_t(i) % games.size()]) out << line << "\r\n";
    return path;
  }();
  return file;
}

void BM_ListGamesOfLibrary(benchmark::State& state) {
  const std::string file = LibraryFile().string();
  std::size_t count = 0;
  for (auto _ : state) {
    game::GameTextStore store;
    store.OpenGameText(file);
    count = game::PGNGameList(store.Lines()).size();
    benchmark::DoNotOptimize(count);
  }
  state.counters["games"] = double(count);
}
BENCHMARK(BM_ListGamesOfLibrary)->Unit(benchmark::kMillisecond);

void BM_LoadGameFromTheMiddle(benchmark::State& state) {
  game::GameTextStore store;
  store.OpenGameText(LibraryFile().string());
  int plies = 0;
  for (auto _ : state) {
    const ReplayedGame g = ReplayPGN(store.Lines(), kGames / 2);
    plies = g.History.Count();
    benchmark::DoNotOptimize(plies);
  }
  state.counters["plies"] = plies;
}
BENCHMARK(BM_LoadGameFromTheMiddle)->Unit(benchmark::kMillisecond);

// Every game of the library, loaded move by move as the game window loads a game.
void BM_ReplayLibrary(benchmark::State& state) {
  const std::vector<std::string> lines = platform::SplitLines(MakeLibraryText(kGames));
  TLibraryReplay r;
  for (auto _ : state) {
    r = ReplayLibrary(lines);
    benchmark::DoNotOptimize(r.Plies);
  }
  state.counters["games"] = r.Games;
  state.counters["plies"] = r.Plies;
  state.counters["refused"] = r.Refused;
  state.counters["plies_per_second"] =
      benchmark::Counter(double(r.Plies), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReplayLibrary)->Unit(benchmark::kMillisecond);

// The file of a game with a 5 MB comment, as the writer writes it.
const fs::path& LongCommentFile() {
  static const fs::path file = [] {
    const fs::path path = fs::temp_directory_path() / "vp_pgn_bench_long_comment.pgn";
    platform::WriteFileAtomic(path.string(), GameWithLongCommentText(5u << 20));
    game::GameTextStore store;
    store.OpenGameText(path.string());
    const ReplayedGame g = ReplayPGN(store.Lines(), 0);
    store.ResetGameText(path.string());
    game::WritePGNGame(store, ExportGame(g));
    store.SaveGameText();
    return path;
  }();
  return file;
}

// Opening the file and reading its game: tag pass, move pass, replay.
void BM_LoadGameWithAFiveMegabyteComment(benchmark::State& state) {
  const std::string file = LongCommentFile().string();
  std::size_t bytes = 0;
  for (auto _ : state) {
    game::GameTextStore store;
    store.OpenGameText(file);
    const ReplayedGame g = ReplayPGN(store.Lines(), 0);
    bytes = g.History.Count() > 1 ? g.History[1].Comment.size() : 0;
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["comment_bytes"] = double(bytes);
}
BENCHMARK(BM_LoadGameWithAFiveMegabyteComment)->Unit(benchmark::kMillisecond);

// Writing the loaded game into the store and saving it to a file.
void BM_SaveGameWithAFiveMegabyteComment(benchmark::State& state) {
  game::GameTextStore source;
  source.OpenGameText(LongCommentFile().string());
  const game::TPgnGame pgn = ExportGame(ReplayPGN(source.Lines(), 0));
  const std::string file = (fs::temp_directory_path() / "vp_pgn_bench_long_comment_saved.pgn").string();
  for (auto _ : state) {
    game::GameTextStore store;
    store.ResetGameText(file);
    game::WritePGNGame(store, pgn);
    store.SaveGameText();
  }
  state.counters["comment_bytes"] = pgn.Plies.size() > 1 ? double(pgn.Plies[1].Comment.size()) : 0.0;
  state.counters["file_bytes"] = double(fs::file_size(file));
}
BENCHMARK(BM_SaveGameWithAFiveMegabyteComment)->Unit(benchmark::kMillisecond);

} // namespace
