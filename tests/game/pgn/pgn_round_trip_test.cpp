// Every game of the PGN fixtures: loaded here, written here, loaded again with the
// same moves, tags, comments and result; and what is written is read by pgn-extract
// without an error and with the same moves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/core/game_text_store.h"
#include "game/pgn/pgn_game_list.h"
#include "game/pgn/pgn_writer.h"
#include "pgn_replay.h"
#include "settings/strings/text_functions.h"
#include "settings/strings/token_functions.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// A directory is iterated in no fixed order; sorting keeps the game numbers in failure messages
// the same from run to run.
std::vector<fs::path> SharedPgnFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(VP_PGN_FIXTURES_DIR)))
    if (entry.path().extension() == ".pgn") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

Lines LoadLines(const fs::path& file) {
  game::GameTextStore store;
  EXPECT_TRUE(store.OpenGameText(file.string())) << file;
  return store.Lines();
}

// Puts all games into one store, one after another. The flush comes after the last game, so that a
// line still pending is in the store when Lines is read.
Lines WriteGames(const std::vector<game::TPgnGame>& games) {
  game::GameTextStore store;
  store.ResetGameText("");
  for (const game::TPgnGame& g : games) game::WritePGNGame(store, g);
  store.FlushPendingLine();
  return store.Lines();
}

// Entry 0 is the comment before the first move and entry i + 1 belongs to history entry i, so a
// comment that moved to another ply shows up as a difference.
std::vector<std::string> Comments(const ReplayedGame& g) {
  // Comment lines are joined by blanks in the file.
  auto flat = [](std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
  };
  std::vector<std::string> comments{flat(g.History.InitialComment)};
  for (int i = 0; i < g.History.Count(); ++i) comments.push_back(flat(g.History[i].Comment));
  return comments;
}

struct SharedGames {
  std::vector<ReplayedGame> read;
  std::vector<game::TPgnGame> exported;
};

// Built once, by the first test that asks, and then shared unchanged. read[i] and exported[i] are
// the same game, numbered across all files in sorted order. A file that fails to open is reported
// in that first test.
const SharedGames& Shared() {
  static const SharedGames games = [] {
    SharedGames s;
    for (const fs::path& file : SharedPgnFiles()) {
      const Lines lines = LoadLines(file);
      const int count = int(game::PGNGameList(lines).size());
      for (int i = 0; i < count; ++i) {
        s.read.push_back(ReplayPGN(lines, i));
        s.exported.push_back(ExportGame(s.read.back()));
      }
    }
    return s;
  }();
  return games;
}

TEST(PgnRoundTrip, EverySharedGameLoadsCompletely) {
  const SharedGames& s = Shared();
  // Stops here when fixtures are missing; the loop below would otherwise pass over an empty list.
  ASSERT_GE(s.read.size(), 16u);
  for (std::size_t i = 0; i < s.read.size(); ++i) {
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(s.read[i].Refused.empty()) << "game " << i + 1 << ": " << s.read[i].Refused.front();
    EXPECT_GT(s.read[i].History.Count(), 0) << "game " << i + 1;
    EXPECT_EQ(s.exported[i].Result, s.read[i].ResultTag) << "game " << i + 1;
  }
}

TEST(PgnRoundTrip, SavedGamesLoadBackTheSame) {
  const SharedGames& s = Shared();
  const Lines written = WriteGames(s.exported);
  for (const std::string& line : written) EXPECT_LE(line.size(), 79u) << line;
  // Must hold before the loop, which pairs written game i with read game i.
  ASSERT_EQ(game::PGNGameList(written).size(), s.read.size());
  for (std::size_t i = 0; i < s.read.size(); ++i) {
    const ReplayedGame again = ReplayPGN(written, int(i));
    const ReplayedGame& first = s.read[i];
    EXPECT_TRUE(again.Refused.empty()) << "game " << i + 1;
    EXPECT_EQ(ComputerMoves(again), ComputerMoves(first)) << "game " << i + 1;
    EXPECT_EQ(Comments(again), Comments(first)) << "game " << i + 1;
    EXPECT_EQ(again.ResultTag, first.ResultTag) << "game " << i + 1;
    EXPECT_EQ(again.FirstPly, first.FirstPly) << "game " << i + 1;
    // Each tag read first must come back with its value; extra tags in the second reading are not
    // compared.
    for (const auto& [key, value] : first.Info) {
      auto it = std::find_if(again.Info.begin(), again.Info.end(), [&](const auto& kv) { return kv.first == key; });
      // Has to be an ASSERT, since the next line dereferences the iterator.
      ASSERT_NE(it, again.Info.end()) << key;
      EXPECT_EQ(it->second, value) << "game " << i + 1 << " " << key;
    }
    // Exporting the reloaded game must give the same result and closing token as the first export.
    const game::TPgnGame twice = ExportGame(again);
    EXPECT_EQ(twice.Result, s.exported[i].Result);
    EXPECT_EQ(twice.FinalToken, s.exported[i].FinalToken);
  }
}

// Tries the directories in this order and returns the first hit, or an empty string, which the
// caller checks. PATH is not searched.
std::string FindPgnExtract() {
  for (const char* dir : {"/usr/games", "/usr/bin", "/usr/local/bin"}) {
    const fs::path p = fs::path(dir) / "pgn-extract";
    if (fs::exists(p)) return p.string();
  }
  return {};
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The games of pgn-extract's UCI output: the move tokens of each game, without the result.
std::vector<Lines> UciGames(const std::string& text) {
  // A tag line ends the current move text, and the next line that is not a tag opens a new game.
  // Tags followed by "e2e4 e7e5" and "g1f3 *" thus give one game of three moves.
  std::vector<Lines> games;
  bool inMoves = false;
  for (const std::string& raw : game::SplitTextLines(text)) {
    const std::string line = settings::TrimBoth(raw);
    if (line.empty()) continue;
    if (line.front() == '[') {
      inMoves = false;
      continue;
    }
    if (!inMoves) games.emplace_back();
    inMoves = true;
    std::string rest = line;
    while (!rest.empty()) {
      const std::string token = settings::NextWord(rest);
      if (!game::IsPGNResultToken(token)) games.back().push_back(token);
    }
  }
  return games;
}

TEST(PgnOracle, PgnExtractReadsWhatWeWriteWithTheSameMoves) {
  const std::string tool = FindPgnExtract();
  ASSERT_FALSE(tool.empty()) << "pgn-extract is not installed (packages.txt)";
  const SharedGames& s = Shared();
  const fs::path dir = fs::path(::testing::TempDir()) / "pgn_oracle";
  // Clears what an earlier run left behind: a failed ASSERT below returns before the removal at
  // the end.
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // The inner block closes the stream, so the whole file is on disk before pgn-extract opens it.
    std::ofstream out(dir / "ours.pgn", std::ios::binary);
    for (const std::string& line : WriteGames(s.exported)) out << line << "\r\n";
  }
  const std::string command = tool + " -Wuci -s -l " + (dir / "log.txt").string() + " -o " +
                              (dir / "uci.pgn").string() + " " + (dir / "ours.pgn").string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  // Errors go to the file named by -l, so any text in it fails the test.
  EXPECT_EQ(ReadAll(dir / "log.txt"), "");
  const std::vector<Lines> games = UciGames(ReadAll(dir / "uci.pgn"));
  ASSERT_EQ(games.size(), s.read.size());
  for (std::size_t i = 0; i < games.size(); ++i) {
    // Compared with the moves as first read from the fixtures, so a move changed in writing is
    // caught here.
    const Lines ours = ComputerMoves(s.read[i]);
    EXPECT_EQ(games[i].size(), ours.size()) << "game " << i + 1;
    // Runs to the shorter list, since a length difference is already reported, and stops at the
    // first differing move to give one failure per game.
    for (std::size_t m = 0; m < std::min(ours.size(), games[i].size()); ++m)
      if (games[i][m] != ours[m]) {
        ADD_FAILURE() << "game " << i + 1 << " move " << m << ": " << games[i][m] << " against " << ours[m];
        break;
      }
  }
  fs::remove_all(dir);
}

} // namespace
