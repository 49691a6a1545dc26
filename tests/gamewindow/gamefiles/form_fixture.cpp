/*
 * Builds the surroundings a main window needs and takes them down after each test. SetUp prepares
 * the directories and installs the scripted boxes, and must run before MakeForm, which starts the
 * window from the program directory. The application object, the engine and the opening book are
 * set up once and shared by the tests of the process.
 */
#include "form_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/engine_state.h"
#include "engine/opening_book.h"
#include "platform/dos_paths.h"
#include "settings/store/settings_record.h"

namespace fs = std::filesystem;

namespace {

QApplication& App() {
  // QApplication keeps references to argc and argv, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "gamefiles_window_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    InitEngineUnit();
    LoadBook();
    return a;
  }();
  return *app;
}

} // namespace

int ScriptedBoxes::Present(const settings::MessageBoxRequest& request) {
  Requests.push_back(request);
  if (!Answers.empty()) {
    const int answer = Answers.front();
    Answers.erase(Answers.begin());
    return answer;
  }
  for (const auto& b : request.buttons)
    if (b.modalResult == settings::mrOk) return settings::mrOk;
  return request.buttons.empty() ? settings::mrOk : request.buttons.front().modalResult;
}

bool ScriptedBoxes::Showed(int n, const std::string& arg) const {
  // The whole formatted text is compared, so the right message with another argument does not
  // count.
  const std::string text = settings::FormatMessageText(std::uint16_t(n), arg);
  for (const auto& r : Requests)
    if (r.text == text) return true;
  return false;
}

void FormTest::SetUp() {
  App();
  std::string tmpl = (fs::temp_directory_path() / "vp-gamefiles-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  root_ = tmpl;
  ::setenv("DOS_DRIVES", (root_ / "drives").c_str(), 1);
  ::unsetenv("WINDIR");
  fs::create_directories(root_ / "drives" / "c");
  platform::ResetCurrentDirectories();
  programDir_ = (root_ / "prog").string() + "/";
  fs::create_directories(programDir_);
  // Every data file beside the program: language file, piece sets, textures.
  fs::copy(std::string(VP_SOURCE_DIR) + "/data", programDir_, fs::copy_options::recursive);
  previous_ = settings::SetMessageBoxPresenter(&boxes_);
}

void FormTest::TearDown() {
  // The window goes first, while the scripted boxes and the folder it writes its settings to still
  // exist.
  form_.reset();
  settings::SetMessageBoxPresenter(previous_);
  std::error_code ec;
  fs::remove_all(root_, ec);
  platform::ResetCurrentDirectories();
}

gamewindow::TChessForm& FormTest::MakeForm() {
  // Closes the old window before the new one is built, so that its settings are written before the
  // new one reads them.
  form_.reset();
  gamewindow::TProgramStart start;
  start.ProgramFile = programDir_ + "VRD16";
  start.Calibrate = false;
  form_ = std::make_unique<gamewindow::TChessForm>(start);
  // Set after construction, because building the form loads the settings.
  settings::Settings.MoveDelay = 0;
  settings::Settings.AudioType = 0;
  return *form_;
}

void FormTest::PlayMoves(const std::vector<std::string>& moves) {
  // A failed ASSERT leaves only this helper; the calling test goes on.
  for (const std::string& m : moves) ASSERT_TRUE(form_->EnterMove(m)) << m;
}

std::string FormTest::ReadText(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void FormTest::WriteText(const std::string& path, const std::string& text) const {
  std::ofstream(path, std::ios::binary) << text;
}
