// A think of the computer driven through the real main window, offscreen: the longest gap
// between two turns of the event loop, against the length of one engine slice. A turn is
// seen by a timer of no interval that fires on every pass of the loop; while the engine
// runs a slice from the idle handler, nothing else runs, so the gap is the wait that any
// click or paint would have. Events posted from a second thread every 5 ms measure that
// wait directly.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <unistd.h>

#include "engine/engine_api.h"
#include "engine/engine_state.h"
#include "engine/opening_book.h"
#include "gamewindow/chess_form.h"
#include "platform/dos_paths.h"
#include "settings/store/settings_record.h"

namespace fs = std::filesystem;
using namespace gamewindow;

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "responsiveness_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    auto* a = new QApplication(argc, argv);
    InitEngineUnit();
    LoadBook();
    return a;
  }();
  return *app;
}

// A drives folder and a program directory with the data files, in a fresh folder.
std::string MakeProgramDir() {
  std::string tmpl = (fs::temp_directory_path() / "vp-bench-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) std::abort();
  const fs::path root = tmpl;
  ::setenv("DOS_DRIVES", (root / "drives").c_str(), 1);
  fs::create_directories(root / "drives" / "c");
  platform::ResetCurrentDirectories();
  const fs::path program = root / "prog";
  fs::create_directories(program);
  fs::copy(std::string(VP_SOURCE_DIR) + "/data", program, fs::copy_options::recursive);
  // No tip of the day: its box would wait for a reader.
  std::ofstream(program / "Default.ini") << "[Tips]\r\nShowTips=N\r\n";
  return program.string() + "/";
}

// An event posted from another thread with the time it was posted: how long it waited
// for the window's thread, as a click or a key would.
class StampedEvent : public QEvent {
public:
  explicit StampedEvent(qint64 posted) : QEvent(QEvent::User), Posted(posted) {}
  qint64 Posted;
};

class WaitRecorder : public QObject {
public:
  explicit WaitRecorder(const QElapsedTimer& clock) : clock_(clock) {}
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    Longest = std::max(Longest, double(clock_.nsecsElapsed() - static_cast<StampedEvent*>(e)->Posted) / 1e6);
    return true;
  }
  double Longest = 0;

private:
  const QElapsedTimer& clock_;
};

// range(0): RefreshRate, the slice in ticks.
void BM_ThinkingWindowLoopGap(benchmark::State& state) {
  App();
  const std::string programDir = MakeProgramDir();
  TProgramStart start;
  start.ProgramFile = programDir + "VRD16";
  auto form = std::make_unique<TChessForm>(start);
  auto& s = settings::Settings;
  s.RefreshRate = std::int32_t(state.range(0));
  s.TimeLimitType = 2; // seconds per move
  s.SecsPerTurn = 2;
  s.SearchDepth = 23;
  s.UseOpeningLib = false;
  s.AllowThinkAhead = false;
  s.AudioType = 0;
  s.MoveSpeed = 1;
  s.MoveDelay = 0;
  form->show();
  QApplication::processEvents();

  double longest = 0, total = 0, longestWait = 0;
  std::int64_t gaps = 0;
  for (auto _ : state) {
    form->RestartGame(0);
    form->InitAndRedrawGame(nullptr, nullptr);
    QApplication::processEvents();
    QEventLoop loop;
    QElapsedTimer clock;
    QTimer turn;
    bool thinking = false;
    qint64 last = -1;
    QObject::connect(&turn, &QTimer::timeout, [&] {
      const qint64 now = clock.nsecsElapsed();
      if (thinking && last >= 0) {
        const double gap = double(now - last) / 1e6;
        longest = std::max(longest, gap);
        total += gap;
        ++gaps;
      }
      last = now;
      if (thinking && form->CurrentPly >= 0) loop.quit();
    });
    clock.start();
    WaitRecorder recorder(clock);
    std::atomic<bool> posting{true};
    std::thread poster([&] {
      while (posting) {
        QCoreApplication::postEvent(&recorder, new StampedEvent(clock.nsecsElapsed()));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
    turn.start(0);
    // The computer plays white: its search starts at once, and ends with its move.
    form->SetGamePlay(pmPlayBlack);
    thinking = EngineStatus() == esThinking;
    if (!thinking) {
      state.SkipWithError("the computer did not start thinking");
      break;
    }
    loop.exec();
    turn.stop();
    posting = false;
    poster.join();
    QCoreApplication::sendPostedEvents(&recorder);
    longestWait = std::max(longestWait, recorder.Longest);
  }
  state.counters["SliceMs"] = double(state.range(0)) * 5000.0 / 91.0;
  state.counters["LongestGapMs"] = longest;
  state.counters["MeanGapMs"] = gaps ? total / double(gaps) : 0.0;
  state.counters["LongestEventWaitMs"] = longestWait;
  state.counters["OverSliceMs"] = longest - double(state.range(0)) * 5000.0 / 91.0;
  form->GameOver = true; // nothing to ask at the end
  form.reset();
  std::error_code ec;
  fs::remove_all(fs::path(programDir).parent_path().parent_path(), ec);
}

BENCHMARK(BM_ThinkingWindowLoopGap)->Arg(1)->Arg(5)->Arg(18)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
