// Loading PGN games through the main window's own path, offscreen: the kept library's
// game list, the tag pass and every move entered into the engine as a typed move is.
// Every game of a 10,000-game library one after another, and one game whose comment
// runs over 4,000 lines.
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
#include "platform/dos_paths.h"
#include "settings/messages/message_boxes.h"
#include "settings/store/settings_record.h"

namespace fs = std::filesystem;

namespace {

constexpr int kGames = 10000;
constexpr int kCommentLines = 4000;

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

} // namespace
