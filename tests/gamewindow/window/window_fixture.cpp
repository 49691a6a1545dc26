/*
 * Gives each window test its own surroundings and drives the main window through them. SetUp
 * points the DOS drive layer at a new temporary folder, copies in the program data and swaps in a
 * scripted presenter and modal runner; TearDown puts the former presenter and runner back.
 * MakeForm builds the window on that base, so it must come before Form, Play or PlayMoves, which
 * use the window without a null check. Boxes the window raises end up in the presenter's request
 * list, where Showed and Boxes look for them by text.
 */
#include "window_fixture.h"

#include <QDialog>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/engine_state.h"
#include "engine/opening_book.h"
#include "platform/dos_paths.h"
#include "settings/store/settings_record.h"

namespace fs = std::filesystem;

QApplication& TestApp() {
  // QApplication keeps references to argc and argv, so both have to outlive it; static storage
  // ensures that. The application itself is made on the first call and never deleted.
  static int argc = 1;
  static char name[] = "vrd16_window_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    InitEngineUnit();
    LoadBook();
    return a;
  }();
  return *app;
}

int ScriptedPresenter::Present(const settings::MessageBoxRequest& request) {
  Requests.push_back(request);
  if (!Answers.empty()) {
    // Answers are used up from the front, one per box. With none left, a box offering OK gets OK,
    // one without it gets its first button, and one with no buttons at all gets OK too.
    const int answer = Answers.front();
    Answers.erase(Answers.begin());
    return answer;
  }
  for (const auto& b : request.buttons)
    if (b.modalResult == settings::mrOk) return settings::mrOk;
  return request.buttons.empty() ? settings::mrOk : request.buttons.front().modalResult;
}

bool ScriptedPresenter::Showed(int n, const std::string& arg) const {
  const std::string text = settings::FormatMessageText(std::uint16_t(n), arg);
  for (const auto& r : Requests)
    if (r.text == text) return true;
  return false;
}

void WindowTest::SetUp() {
  TestApp();
  std::string tmpl = (fs::temp_directory_path() / "vp-window-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so tmpl holds the real folder name only after this call.
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  root_ = tmpl;
  ::setenv("DOS_DRIVES", (root_ / "drives").c_str(), 1);
  ::unsetenv("WINDIR");
  fs::create_directories(root_ / "drives" / "c");
  platform::ResetCurrentDirectories();
  programDir_ = (root_ / "prog").string() + "/";
  fs::create_directories(programDir_);
  // The program directory holds every data file beside the program.
  fs::copy(std::string(VP_SOURCE_DIR) + "/data", programDir_, fs::copy_options::recursive);
  previous_ = settings::SetMessageBoxPresenter(&presenter_);
  // The window's own modal dialogs (options, board settings) are cancelled unless a test
  // scripts them, so none waits for a user.
  previousRunner_ = gamewindow::ModalRunner();
  gamewindow::ModalRunner() = [](QDialog&) { return int(QDialog::Rejected); };
}

void WindowTest::TearDown() {
  // The window goes first, while the scripted presenter and runner are still installed, so a box
  // raised during its destruction cannot reach a real user.
  form_.reset();
  settings::SetMessageBoxPresenter(previous_);
  gamewindow::ModalRunner() = previousRunner_;
  std::error_code ec;
  fs::remove_all(root_, ec);
  platform::ResetCurrentDirectories();
}

gamewindow::TChessForm& WindowTest::MakeForm(const std::vector<std::string>& args) {
  // Destroys an earlier window before the next is built; assigning over form_ alone would let two
  // exist at once during construction.
  form_.reset();
  gamewindow::TProgramStart start;
  start.Args = args;
  start.ProgramFile = programDir_ + "VRD16";
  start.Calibrate = false;
  form_ = std::make_unique<gamewindow::TChessForm>(start);
  // Set after the constructor has run, so these values win over whatever it left in the settings.
  settings::Settings.MoveDelay = 0;
  settings::Settings.AudioType = 0;
  // Games keep the opening the test gives them; the lookup has tests of its own.
  settings::Settings.ShowECO = false;
  // No tip of the day at the first activation: a modal dialog would wait for a click.
  settings::Settings.ShowTips = false;
  return *form_;
}

bool WindowTest::Play(const std::string& text) {
  TMoveRecord move{};
  // Files and ranks count from 1: "e2e4" gives from file 5, rank 2 to file 5, rank 4. The text
  // needs at least four characters, as no length is checked.
  move.FromFile = uint8_t(text[0] - 'a' + 1);
  move.FromRank = uint8_t(text[1] - '0');
  move.ToFile = uint8_t(text[2] - 'a' + 1);
  move.ToRank = uint8_t(text[3] - '0');
  if (!EngineEnterMove(move)) return false;
  // As the move acceptance does: the engine's record of the move it made.
  TMoveRecord made{};
  form_->GetAcceptedMove(made);
  form_->BoardExecuteMove(made);
  return true;
}

void WindowTest::PlayMoves(const std::vector<std::string>& moves) {
  // A failed ASSERT leaves only this helper; the calling test carries on.
  for (const std::string& m : moves) ASSERT_TRUE(form_->EnterMove(m)) << m;
}

void WindowTest::Flush() {
  // Handling one event can post others, so several rounds are run to let follow-up events arrive.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

std::string WindowTest::Message(int n) { return settings::FormatMessageText(std::uint16_t(n), ""); }

int WindowTest::Boxes(const std::string& text) const {
  int n = 0;
  for (const auto& r : presenter_.Requests) n += r.text == text;
  return n;
}

std::string WindowTest::ReadText(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WindowTest::WriteText(const std::string& path, const std::string& text) const {
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent);
  std::ofstream(path, std::ios::binary) << text;
}
