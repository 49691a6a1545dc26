// A game file opened as the program opens one: the main window, offscreen, is asked to
// load it, so the file's first bytes or its name choose the reader (a settings file's
// name included) and that reader replays the game into the window. Loading never
// changes the game file or anything outside the drives folder and leaves a start ply
// inside the ply range; opening the game file again gives the same game.
#include <QApplication>
#include <QDialog>
#include <QEvent>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/core/move_text.h"
#include "game/files/format_detection.h"
#include "game/files/own_format.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/dialogs/modal_runner.h"
#include "gamewindow/gamefiles/game_select.h"
#include "platform/file_io.h"
#include "platform/ticks.h"
#include "settings/messages/message_boxes.h"
#include "settings/store/settings_defaults.h"
#include "settings/store/settings_record.h"
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNames[] = {"GAME.VRD", "game.pgn", "POS.FEN", "pos.epd",   "OLD.CHS",
                                  "OLD.GAM",  "noext",    ".hidden", "VRD16.INI", "LIB.PGN"};
constexpr std::size_t kNameCount = std::size(kNames);

// Every box is answered as a user who wants nothing written: Cancel, else No, else OK.
class QuietPresenter : public settings::MessageBoxPresenter {
public:
  int Present(const settings::MessageBoxRequest& request) override {
    for (const int wanted : {settings::mrCancel, settings::mrNo, settings::mrOk})
      for (const auto& b : request.buttons)
        if (b.modalResult == wanted) return wanted;
    return request.buttons.empty() ? settings::mrOk : request.buttons.front().modalResult;
  }
};

struct Program {
  Program() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app = std::make_unique<QApplication>(argc, argv);
    // A replay pause ends after one look at the clock, whatever move delay a file sets.
    platform::SetMillisecondSource([] {
      static std::int64_t now = 0;
      return now += 10000;
    });
    settings::SetMessageBoxPresenter(&presenter);
    gamewindow::ModalRunner() = [](QDialog&) { return int(QDialog::Rejected); };
    gamewindow::KeepLibrary() = false;
    gamewindow::GameSelector() = [this](QWidget*, const std::vector<std::string>& items, bool&) {
      return items.empty() ? -1 : int(choice % items.size());
    };
    // The program directory holds the data files beside the program, inside the drives.
    fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
    const fs::path dir = drives.Drives() / "c" / "VRD16";
    fs::create_directories(dir);
    fs::copy(VP_DATA_DIR, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    gamewindow::TProgramStart start;
    start.ProgramFile = (dir / "VRD16").string();
    start.Calibrate = false;
    form = std::make_unique<gamewindow::TChessForm>(start);
  }

  int argc = 1;
  char name[16] = "fuzz_game_file";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
  QuietPresenter presenter;
  std::unique_ptr<gamewindow::TChessForm> form;
  std::size_t choice = 0;
};

Program& TheProgram() {
  static Program* program = new Program;
  return *program;
}

// Loads as the Open command does and returns the game: its first ply, then its moves.
std::vector<std::string> Load(gamewindow::TChessForm& form, const std::string& file) {
  form.LoadGame(file);
  // Back in the event loop, as after every command, what the load let go is deleted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  std::vector<std::string> moves{std::to_string(form.FirstPly)};
  for (int ply = form.FirstPly; ply < form.LastPly; ++ply) moves.push_back(form.PlyMoveText(game::nsLong, ply));
  return moves;
}

[[noreturn]] void Fail(const char* what, long value) {
  std::fprintf(stderr, "%s: %ld\n", what, value);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Program& program = TheProgram();
  fuzz::Picker in(fuzz::AsText(data, size));
  const uint8_t pick = in.Byte();
  const std::string name = kNames[pick % kNameCount];
  // The game a library offers is chosen by the same byte.
  program.choice = pick / kNameCount;
  const std::string_view bytes = in.Rest();

  // Each file meets the settings a fresh program has, without sound, tips or pauses.
  settings::DefaultSettings(settings::Settings);
  settings::Settings.MoveDelay = 0;
  settings::Settings.AudioType = 0;
  settings::Settings.ShowTips = false;

  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  const std::string file = (drives.Drives() / name).string();
  platform::WriteFileAtomic(file, bytes);
  gamewindow::TChessForm& form = *program.form;
  const std::vector<std::string> loaded = Load(form, file);
  if (form.FirstPly < 0 || form.FirstPly > game::kMaxFirstPly) Fail("start ply outside the ply range", form.FirstPly);
  if (form.LastPly < form.FirstPly) Fail("last ply before the start ply", form.LastPly);
  // A settings file's name saves the settings in force first, so only game files stay whole.
  if (!game::IsSettingsFileName(name)) {
    if (platform::ReadFileBytes(file) != std::optional<std::string>(bytes))
      Fail("loading changed the game file of bytes", long(bytes.size()));
    // Reopen: the same file gives the same game, whatever the first load left behind.
    if (Load(form, file) != loaded) Fail("the file reopened gives another game from ply", form.FirstPly);
  }
  drives.CheckOutside();
  return 0;
}
