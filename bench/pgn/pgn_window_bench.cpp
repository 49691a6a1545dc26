// Loading PGN games through the main window's own path, offscreen: the kept library's
// game list, the tag pass and every move entered into the engine as a typed move is.
// Every game of a 10,000-game library one after another, one game whose comment runs
// over 4,000 lines, and the save and load of a game with a comment of 5 MB.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/engine_state.h"
#include "engine/opening_book.h"
#include "game/core/game_text_store.h"
#include "game/pgn/pgn_game_list.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/gamefiles/game_select.h"
#include "long_comment.h"
#include "platform/dos_paths.h"
#include "settings/messages/message_boxes.h"
#include "settings/store/settings_record.h"

namespace fs = std::filesystem;

namespace {

constexpr int kGames = 10000;
constexpr int kCommentLines = 4000;
constexpr std::size_t kCommentBytes = 5u << 20;

// Boxes are answered with OK and counted.
class CountingPresenter : public settings::MessageBoxPresenter {
public:
  int Present(const settings::MessageBoxRequest&) override {
    ++count;
    return settings::mrOk;
  }
  int count = 0;
};

struct Window {
  fs::path root;
  CountingPresenter presenter;
  std::unique_ptr<gamewindow::TChessForm> form;
  int choice = 0;

  Window() {
    static int argc = 1;
    static char name[] = "pgn_window_bench";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* app = [] {
      auto* a = new QApplication(argc, argv);
      InitEngineUnit();
      LoadBook();
      return a;
    }();
    (void)app;
    std::string tmpl = (fs::temp_directory_path() / "vp-bench-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
    root = tmpl;
    ::setenv("DOS_DRIVES", (root / "drives").c_str(), 1);
    fs::create_directories(root / "drives" / "c");
    platform::ResetCurrentDirectories();
    const fs::path prog = root / "prog";
    fs::create_directories(prog);
    fs::copy(VP_DATA_DIR, prog, fs::copy_options::recursive);
    settings::SetMessageBoxPresenter(&presenter);
    gamewindow::TProgramStart start;
    start.ProgramFile = (prog / "VRD16").string();
    start.Calibrate = false;
    form = std::make_unique<gamewindow::TChessForm>(start);
    settings::Settings.MoveDelay = 0;
    settings::Settings.AudioType = 0;
    settings::Settings.OpenToEnd = false;
    gamewindow::KeepLibrary() = true;
    gamewindow::GameSelector() = [this](QWidget*, const std::vector<std::string>&, bool& keep) {
      keep = true;
      return choice;
    };
  }
  ~Window() {
    form.reset();
    gamewindow::GameSelector() = nullptr;
    settings::SetMessageBoxPresenter(nullptr);
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

// The fixture games repeated up to kGames, with their lines as they stand.
fs::path LibraryFile() {
  static const fs::path file = [] {
    std::vector<std::string> lines;
    for (const auto& entry : fs::directory_iterator(fs::path(VP_PGN_FIXTURES_DIR))) {
      if (entry.path().extension() != ".pgn") continue;
      game::GameTextStore store;
      store.OpenGameText(entry.path().string());
      lines.insert(lines.end(), store.Lines().begin(), store.Lines().end());
      lines.emplace_back();
    }
    const std::vector<game::TPgnGameSpan> games = game::PGNGameSpans(lines);
    const fs::path path = fs::temp_directory_path() / "vp_pgn_window_bench_library.pgn";
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < kGames && !games.empty(); ++i) {
      const game::TPgnGameSpan& g = games[std::size_t(i) % games.size()];
      for (std::size_t l = g.TagBegin; l < g.End; ++l) out << lines[l] << "\r\n";
      out << "\r\n";
    }
    return path;
  }();
  return file;
}

// Argument 1: the opening lookup names each game's opening as it loads (the program's
// default); 0: it is off, which leaves the reading itself.
void BM_WindowLoadsEveryGameOfTheLibrary(benchmark::State& state) {
  Window w;
  settings::Settings.ShowECO = state.range(0) != 0;
  const std::string file = LibraryFile().string();
  long plies = 0;
  for (auto _ : state) {
    plies = 0;
    for (int i = 0; i < kGames; ++i) {
      w.choice = i;
      w.form->LoadPGN(file);
      plies += w.form->LastPly - w.form->FirstPly;
      // The window goes back to its event loop between two loads; without this the
      // posted events of every load pile up and their queue is searched ever longer.
      QApplication::processEvents();
    }
  }
  state.counters["games"] = kGames;
  state.counters["plies"] = double(plies);
  state.counters["boxes"] = w.presenter.count;
  state.counters["per_game"] =
      benchmark::Counter(double(kGames), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WindowLoadsEveryGameOfTheLibrary)->Unit(benchmark::kSecond)->Iterations(1)->Arg(1)->Arg(0);

void BM_WindowLoadsAGameWithALongComment(benchmark::State& state) {
  Window w;
  const fs::path path = w.root / "comment.pgn";
  {
    std::ofstream out(path, std::ios::binary);
    out << "[Event \"Long comment\"]\r\n\r\n1. e4 {";
    for (int i = 0; i < kCommentLines; ++i) out << "line " << i << " of a long note on the opening\r\n";
    out << "} e5 2. Nf3 *\r\n";
  }
  gamewindow::KeepLibrary() = false;
  std::size_t length = 0;
  for (auto _ : state) {
    w.form->LoadPGN(path.string());
    length = w.form->PlyComment(w.form->FirstPly) ? w.form->PlyComment(w.form->FirstPly)->size() : 0;
  }
  state.counters["comment_lines"] = kCommentLines;
  state.counters["comment_bytes"] = double(length);
}
BENCHMARK(BM_WindowLoadsAGameWithALongComment)->Unit(benchmark::kMillisecond);

// A game whose second ply carries a comment of kCommentBytes of words, as the window
// writes it: the file the save and load benchmarks share.
fs::path FiveMegabyteCommentFile(Window& w) {
  const fs::path source = w.root / "source.pgn";
  std::ofstream(source, std::ios::binary) << GameWithLongCommentText(kCommentBytes);
  gamewindow::KeepLibrary() = false;
  w.form->LoadPGN(source.string());
  const fs::path saved = w.root / "five.pgn";
  w.form->SavePGN(saved.string());
  return saved;
}

void CommentCounters(benchmark::State& state, Window& w) {
  const std::string* comment = w.form->PlyComment(w.form->FirstPly + 1);
  state.counters["comment_bytes"] = comment ? double(comment->size()) : 0.0;
  state.counters["plies"] = w.form->LastPly - w.form->FirstPly;
  state.counters["boxes"] = w.presenter.count;
}

// Saving into a new file each time, so that no Append or Replace question is asked.
void BM_WindowSavesAGameWithAFiveMegabyteComment(benchmark::State& state) {
  Window w;
  const fs::path file = FiveMegabyteCommentFile(w);
  w.form->LoadPGN(file.string());
  const fs::path target = w.root / "saved.pgn";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(target);
    state.ResumeTiming();
    w.form->SavePGN(target.string());
  }
  CommentCounters(state, w);
  state.counters["file_bytes"] = double(fs::file_size(target));
}
BENCHMARK(BM_WindowSavesAGameWithAFiveMegabyteComment)->Unit(benchmark::kMillisecond);

void BM_WindowLoadsAGameWithAFiveMegabyteComment(benchmark::State& state) {
  Window w;
  const fs::path file = FiveMegabyteCommentFile(w);
  for (auto _ : state) w.form->LoadPGN(file.string());
  CommentCounters(state, w);
  state.counters["file_bytes"] = double(fs::file_size(file));
}
BENCHMARK(BM_WindowLoadsAGameWithAFiveMegabyteComment)->Unit(benchmark::kMillisecond);

} // namespace
