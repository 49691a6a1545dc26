/*
 * Starts the chess window with different settings files and command-line switches and checks what
 * it reads, what it writes back and what ends a run. A test prepares its files first, because
 * MakeForm parses the switches and loads the settings; show and Flush then let the event loop
 * deliver the activation, and DestroyForm brings about the save. Settings and RunMode are shared
 * globals that describe the form made last. Message boxes go to presenter_, which records the
 * requests and replies from Answers, so a reply has to be queued before the action that asks.
 */
#include "window_fixture.h"

#include "settings/language/language_file.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QWindow>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <fstream>

#include "platform/dos_paths.h"
#include "platform/profile.h"
#include "platform/ticks.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;
using settings::Settings;
namespace fs = std::filesystem;

namespace {

using ProgramStart = WindowTest;

TEST_F(ProgramStart, NormalRunReadsAndWritesTheWindowKeys) {
  const std::string ini = ProgramDir() + "Default.ini";
  // C:\GAMES resolves to drives/c/games under the test root. The directory is created before
  // MakeForm so that it can become the current directory.
  fs::create_directories(fs::path(Root()) / "drives" / "c" / "games");
  WriteText(ini, "[Board]\r\nSquareSize=40\r\n[Window]\r\nLeft=30\r\nTop=20\r\nDirectory=C:\\GAMES\r\n"
                 "GameExt=.PGN\r\nRunTime=0\r\n");
  TChessForm& f = MakeForm();
  EXPECT_EQ(RunMode, rmNormal);
  EXPECT_EQ(f.SettingsFile(), ini);
  EXPECT_EQ(Settings.SquareSize, 40);
  EXPECT_EQ(f.GameExt, ".PGN");
  EXPECT_EQ(platform::GetCurrentDirectory(), "C:\\GAMES");
  EXPECT_EQ(f.pos(), QPoint(30, 20));
  // Position and extension are changed after the start, so the 140, 90 and .VRD read back below
  // can only come from the save, not from the text written above.
  f.move(140, 90);
  f.GameExt = ".VRD";
  DestroyForm();
  EXPECT_EQ(platform::GetPrivateProfileString("Window", "Left", "", ini), "140");
  EXPECT_EQ(platform::GetPrivateProfileString("Window", "Top", "", ini), "90");
  EXPECT_EQ(platform::GetPrivateProfileString("Window", "State", "", ini), "0");
  EXPECT_EQ(platform::GetPrivateProfileString("Window", "GameExt", "", ini), ".VRD");
  EXPECT_EQ(platform::GetPrivateProfileString("Window", "Directory", "", ini), "C:\\GAMES");
  EXPECT_EQ(platform::GetPrivateProfileString("Board", "SquareSize", "", ini), "40");
}

TEST_F(ProgramStart, WithoutASettingsFileTheDefaultsApplyAndTheFirstSaveCreatesIt) {
  MakeForm();
  EXPECT_EQ(Form().SettingsFile(), ProgramDir() + "Default.ini");
  EXPECT_TRUE(Settings.MainMenu);
  EXPECT_TRUE(Form().menuBar()->actions().front()->isVisible());
  // Starting alone must not create the file. The check before DestroyForm and the one after it pin
  // the creation to the save at the end.
  EXPECT_FALSE(fs::exists(ProgramDir() + "Default.ini"));
  DestroyForm();
  EXPECT_TRUE(fs::exists(ProgramDir() + "Default.ini"));
}

TEST_F(ProgramStart, TheProgramsOwnSettingsFileWhenNoDefaultIni) {
  // Only VRD16.ini exists here. The depth of 3 shows that the file is really loaded, not just
  // named by SettingsFile.
  WriteText(ProgramDir() + "VRD16.ini", "[Options]\r\nSearchDepth=3\r\n");
  TChessForm& f = MakeForm();
  EXPECT_EQ(f.SettingsFile(), ProgramDir() + "VRD16.ini");
  EXPECT_EQ(Settings.SearchDepth, 3);
}

TEST_F(ProgramStart, SquareSizeSwitchWinsOverTheFileAndIsClamped) {
  WriteText(ProgramDir() + "Default.ini", "[Board]\r\nSquareSize=40\r\n");
  MakeForm({"/B28"});
  EXPECT_EQ(Settings.SquareSize, 28);
  MakeForm({"-B100000"});
  // Brought within what the window can lay out (the layout may also fit it to the screen).
  EXPECT_LE(Settings.SquareSize, kMaxSquareSize);
  EXPECT_GE(Settings.SquareSize, kMinSquareSize);
  // The second minus is the number's sign, so -5 lies below the range and has to be raised to at
  // least kMinSquareSize.
  MakeForm({"-B-5"});
  EXPECT_GE(Settings.SquareSize, kMinSquareSize);
}

TEST_F(ProgramStart, VariationWindowSavesNothing) {
  const std::string ini = ProgramDir() + "Default.ini";
  // Every value here differs from what the variation run must show: limit type 2 becomes 0,
  // OpenToEnd=Y becomes false, and a window saved at 10,10 opens at 42,42, which is 32 pixels
  // further right and down.
  WriteText(ini, "[Options]\r\nTimeLimitType=2\r\n[Board]\r\nOpenToEnd=Y\r\n[Window]\r\nLeft=10\r\nTop=10\r\n");
  // The time is kept as well as the content, since a save that wrote identical bytes would pass
  // the comparison of the text alone.
  const auto before = fs::last_write_time(ini);
  const std::string content = [&] {
    std::ifstream in(ini, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  TChessForm& f = MakeForm({"/V12"});
  EXPECT_EQ(RunMode, rmVariation);
  EXPECT_EQ(f.StartPly, 12);
  EXPECT_EQ(Settings.TimeLimitType, 0);
  EXPECT_FALSE(Settings.OpenToEnd);
  EXPECT_EQ(f.pos(), QPoint(42, 42));
  EXPECT_NE(f.windowTitle().toStdString().find(settings::GetMessageText(kMsgVariationCaption)), std::string::npos);
  // Moving the window gives a save something new to write, so an unwanted one would show up in the
  // file.
  f.move(300, 300);
  DestroyForm();
  std::ifstream in(ini, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
  EXPECT_EQ(fs::last_write_time(ini), before);
}

TEST_F(ProgramStart, ScreenSaverUsesScrnSaveIniAndEndsOnAKey) {
  TChessForm& f = MakeForm({"/s"});
  EXPECT_EQ(RunMode, rmScreenSaver);
  EXPECT_EQ(f.SettingsFile(), kScreenSaverSettingsName);
  EXPECT_FALSE(Settings.MainMenu);
  EXPECT_EQ(Settings.ShowButtons, 0);
  EXPECT_TRUE(f.windowState() & Qt::WindowFullScreen);
  f.show();
  Flush();
  EXPECT_EQ(f.PlayerMode, pmAutoPlay); // activation starts auto play
  EXPECT_TRUE(f.isVisible());
  // The key goes to the central widget, not to the form itself, so the saver has to end even when
  // a child receives the key.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(f.centralWidget(), &key);
  Flush();
  EXPECT_FALSE(f.isVisible());
  DestroyForm();
  // Nothing is saved in the screen-saver run.
  const auto win = platform::ToHostPath("C:\\WINDOWS\\ScrnSave.ini");
  ASSERT_TRUE(win.has_value());
  EXPECT_FALSE(fs::exists(*win));
}

TEST_F(ProgramStart, ScreenSaverSetUpSavesIntoScrnSaveIni) {
  {
    // The block ends the life of the reference f together with the form; f must not be used after
    // DestroyForm.
    TChessForm& f = MakeForm({"/c"});
    EXPECT_EQ(RunMode, rmSaverSetup);
    EXPECT_EQ(f.SettingsFile(), kScreenSaverSettingsName);
    f.show();
    Flush(); // the Options command runs, then the window closes
    EXPECT_FALSE(f.isVisible());
    DestroyForm();
  }
  const auto win = platform::ToHostPath("C:\\WINDOWS\\ScrnSave.ini");
  ASSERT_TRUE(win.has_value());
  EXPECT_TRUE(fs::exists(*win));
  EXPECT_TRUE(platform::PrivateProfileKeyExists("Window", "Left", kScreenSaverSettingsName));
}

TEST_F(ProgramStart, RunTimeOfTheFileOverridesTheSwitch) {
  // With the clock at 0 when the form is made, the finish time equals the run time itself: 10
  // minutes give 600000 ms and /T5 gives 300000 ms.
  platform::FakeClock clock(0);
  WriteText(ProgramDir() + "Default.ini", "[Window]\r\nRunTime=10\r\n");
  TChessForm& f = MakeForm({"/T5"});
  EXPECT_EQ(f.FinishTime.FinishMs(), 10 * 60000);
  // A RunTime of 0 in the file sets no limit, so the 5 minutes of the switch stand.
  WriteText(ProgramDir() + "Default.ini", "[Window]\r\nRunTime=0\r\n");
  TChessForm& g = MakeForm({"/T5"});
  EXPECT_EQ(g.FinishTime.FinishMs(), 5 * 60000);
  EXPECT_TRUE(g.FinishTimer->isActive());
  EXPECT_EQ(g.FinishTimer->interval(), 60000);
}

TEST_F(ProgramStart, FinishTimerWarnsThenEndsTheGame) {
  platform::FakeClock clock(0);
  const std::string game = Root() + "/game.pgn";
  WriteText(game, "[Event \"Test\"]\r\n\r\n1. e4 e5 *\r\n");
  TChessForm& f = MakeForm({game, "/T5"});
  EXPECT_EQ(f.StartOptions().GameFiles, std::vector<std::string>{game});
  f.show();
  Flush();
  // The timer's handler is called by hand, so no real minute passes. The end is at 300000 ms; at
  // 180010 ms there are still 119990 ms left, which is too early for the warning.
  for (int minute = 1; minute <= 3; ++minute) {
    clock.setMs(minute * 60000 + 10);
    f.FinishTimerTimer();
  }
  EXPECT_EQ(Boxes(Message(kMsgFinishWarning)), 0);
  // Now 59990 ms are left, less than one minute, so the warning appears once and the window stays
  // open.
  clock.setMs(4 * 60000 + 10);
  f.FinishTimerTimer();
  EXPECT_EQ(Boxes(Message(kMsgFinishWarning)), 1);
  EXPECT_EQ(Boxes(Message(kMsgFinishEnd)), 0);
  EXPECT_TRUE(f.isVisible());
  // A modified game: the end closes without asking, because the game is over.
  f.Modified = true;
  f.LastPly = 2;
  f.GameState = gsPlaying;
  // At 300010 ms the finish time has passed. The handler reports the end, freezes the board, stops
  // the timer and closes the window in this one call.
  clock.setMs(5 * 60000 + 10);
  f.FinishTimerTimer();
  EXPECT_EQ(Boxes(Message(kMsgFinishEnd)), 1);
  EXPECT_EQ(Boxes(Message(kMsgCloseModified)), 0);
  EXPECT_TRUE(f.GameOver);
  EXPECT_TRUE(f.Freeze1->isChecked());
  EXPECT_FALSE(f.FinishTimer->isActive());
  EXPECT_FALSE(f.isVisible());
}

TEST_F(ProgramStart, ClosingAModifiedGameAsks) {
  TChessForm& f = MakeForm();
  f.show();
  Flush();
  ASSERT_TRUE(Play("e2e4"));
  f.StartupGame();
  ASSERT_TRUE(f.Modified);
  presenter_.Answers = {settings::mrCancel};
  f.close();
  Flush();
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(presenter_.Requests.size(), 1u);
  EXPECT_EQ(presenter_.Requests[0].text, Message(kMsgCloseModified));
  // A refused close must leave the busy count at zero, or the window would stay open with its
  // commands locked out.
  EXPECT_EQ(f.BusyCount, 0);
  presenter_.Answers = {settings::mrOk};
  f.close();
  Flush();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.BusyCount, 1); // closing keeps every command out
}

TEST_F(ProgramStart, DroppedFilesAskBeforeReplacingAModifiedGame) {
  TChessForm& f = MakeForm();
  const std::string game = Root() + "/a.pgn";
  WriteText(game, "[Event \"Test\"]\r\n\r\n1. d4 d5 *\r\n");
  f.DropFiles({game});
  EXPECT_EQ(Boxes(Message(kMsgCloseModified)), 0); // nothing to lose
  // The first drop loaded a game, so a new one is begun here to make e2e4 playable from the
  // starting position.
  f.RestartGame(0);
  f.InitGame(nullptr, nullptr);
  ASSERT_TRUE(Play("e2e4"));
  f.StartupGame();
  ASSERT_TRUE(f.Modified);
  presenter_.Answers.clear();
  // The record is emptied so that the count below covers the second drop alone.
  presenter_.Requests.clear();
  presenter_.Answers = {settings::mrCancel};
  f.DropFiles({game});
  EXPECT_EQ(Boxes(Message(kMsgCloseModified)), 1);
  EXPECT_EQ(f.CurrentPly, 0); // the game stays
  EXPECT_TRUE(f.Modified);
}

TEST_F(ProgramStart, FirstActivationOnly) {
  TChessForm& f = MakeForm();
  EXPECT_FALSE(f.FirstActivationDone());
  f.show();
  Flush();
  EXPECT_TRUE(f.FirstActivationDone());
}

TEST_F(ProgramStart, MinimisingFreezesWhenAskedAndRestoringLiftsIt) {
  TChessForm& f = MakeForm();
  // Set after MakeForm, because loading the settings there would replace the value.
  Settings.FreezeOnMinimize = true;
  f.PlayerMode = pmTwoPlayer;
  f.ActivateGame();
  f.show();
  Flush();
  f.setWindowState(Qt::WindowMinimized);
  Flush();
  EXPECT_TRUE(f.AutoFrozen);
  f.setWindowState(Qt::WindowNoState);
  Flush();
  EXPECT_FALSE(f.AutoFrozen);
}

} // namespace

namespace {

using StartSettings = WindowTest;

// A hand-edited settings file cannot make the window huge or the computer restless.
TEST_F(StartSettings, NumbersOfTheFileAreHeldToTheirControlsRange) {
  // One number lies below its range and one above: 0 is raised to 1 and 100000 is cut to 40.
  // Unclamped, the edge alone would be far wider than the 4000 pixels allowed below.
  WriteText(ProgramDir() + "Default.ini", "[Options]\r\nSecsPerTurn=0\r\n[Board]\r\nEdgeSize=100000\r\n");
  TChessForm& f = MakeForm();
  EXPECT_EQ(Settings.EdgeSize, 40);
  EXPECT_EQ(Settings.SecsPerTurn, 1);
  EXPECT_LT(f.width(), 4000);
  EXPECT_LT(f.height(), 4000);
}

// A language that cannot be used shows its texts in English after one message, not a
// number for every text.
TEST_F(StartSettings, AnUnusableLanguageFallsBackToEnglishWithOneMessage) {
  // One name matches no language; the other is a path that climbs out of its directory. Both must
  // end in the same single message.
  for (const std::string name : {"Klingon", "../../etc/passwd"}) {
    WriteText(ProgramDir() + "Default.ini", "[Text]\r\nLanguage=" + name + "\r\n[Tips]\r\nShowTips=N\r\n");
    presenter_.Requests.clear();
    TChessForm& f = MakeForm();
    f.show();
    Flush();
    ASSERT_EQ(presenter_.Requests.size(), 1u) << name;
    EXPECT_TRUE(presenter_.Showed(settings::kMsgLanguageFallback, name)) << presenter_.Requests.front().text;
    EXPECT_EQ(presenter_.Requests.front().text.find("Error/Message"), std::string::npos);
    EXPECT_EQ(settings::GetMessageText(2001), "White");
    EXPECT_EQ(Settings.Language, "English");
    // The save made here writes English over the bad name, which is what keeps the second start
    // quiet.
    DestroyForm();
    // The setting is mended, so the next start says nothing.
    presenter_.Requests.clear();
    MakeForm().show();
    Flush();
    EXPECT_TRUE(presenter_.Requests.empty()) << name;
    DestroyForm();
  }
}

} // namespace

namespace {

using StartWindow = WindowTest;

// A Linux path is longer than 255 characters as often as not; cut, it names another file.
TEST_F(StartWindow, ADroppedFileKeepsItsWholeName) {
  // The directory's 200 characters and the file name's 84 each stay under Linux's limit of 255 for
  // one name, while the whole path exceeds 255.
  const std::string dir = Root() + "/" + std::string(200, 'd');
  const std::string game = dir + "/" + std::string(80, 'g') + ".pgn";
  ASSERT_GT(game.size(), 255u);
  WriteText(game, "[Event \"Test\"]\r\n\r\n1. d4 d5 2. c4 *\r\n");
  TChessForm& f = MakeForm();
  // The events hold only a pointer to the data, so it has to outlive both of them.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(game))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&f, &enter);
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&f, &drop);
  Flush();
  EXPECT_FALSE(presenter_.Showed(1017, game.substr(0, 255)));
  EXPECT_TRUE(presenter_.Requests.empty()) << presenter_.Requests.front().text;
  // Three half-moves, d4, d5 and c4, show that the file was read to its end.
  EXPECT_EQ(f.LastPly, 3);
}

// The window opens where it was closed: what is saved is what is restored, frame or not.
TEST_F(StartWindow, TheWindowOpensWhereItWasClosed) {
  const std::string ini = ProgramDir() + "Default.ini";
  WriteText(ini, "[Tips]\r\nShowTips=N\r\n[Window]\r\nLeft=30\r\nTop=20\r\n");
  // Each run starts from the position the previous one saved. If saving counted the window frame
  // and restoring did not, the error would add up from run to run.
  for (int run = 0; run < 3; ++run) {
    TChessForm& f = MakeForm();
    f.show();
    Flush();
    DestroyForm();
    EXPECT_EQ(platform::GetPrivateProfileString("Window", "Left", "", ini), "30") << run;
    EXPECT_EQ(platform::GetPrivateProfileString("Window", "Top", "", ini), "20") << run;
  }
}

// A board too large for the screen is shrunk for the layout only; the settings keep the
// size the user chose, for a larger screen.
TEST_F(StartWindow, ASquareSizeShrunkForTheScreenIsNotSaved) {
  const std::string ini = ProgramDir() + "Default.ini";
  WriteText(ini, "[Board]\r\nSquareSize=100\r\n[Tips]\r\nShowTips=N\r\n");
  TChessForm& f = MakeForm();
  f.show();
  Flush();
  const QRect screen = f.screen()->availableGeometry();
  // Eight squares of 100 and another 100 pixels make 900. On a screen at least that high nothing
  // might need shrinking, and the test would prove nothing.
  ASSERT_LT(screen.height(), 8 * 100 + 100) << "the test screen holds the large board";
  EXPECT_LT(Settings.SquareSize, 100);
  EXPECT_LE(f.frameGeometry().height(), screen.height());
  // A second layout starts while Settings holds the shrunken size; it must not take that size for
  // the user's choice.
  f.ResizeForm(); // laid out again, the choice stays
  EXPECT_LT(Settings.SquareSize, 100);
  DestroyForm();
  EXPECT_EQ(platform::GetPrivateProfileString("Board", "SquareSize", "", ini), "100");
}

} // namespace

namespace {

using SaverRun = WindowTest;

// The user's first movement of the mouse ends the screen saver, wherever the pointer is:
// over the board, a piece or the move list, which track no mouse of their own.
TEST_F(SaverRun, TheFirstRealMovementEndsIt) {
  // The event is sent to the native window, not to a widget, so Qt passes it on to whatever lies
  // under the pointer, as it does with a real mouse.
  const auto moveTo = [](QWindow* window, QPoint to) {
    QMouseEvent move(QEvent::MouseMove, window->mapFromGlobal(to), to, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
  };
  // The zero offset must leave the saver running, while a single pixel in either direction is
  // enough to end it. Each offset needs a fresh form, since a real movement closes the window.
  for (const QPoint offset : {QPoint(0, 0), QPoint(40, 30), QPoint(1, 0), QPoint(0, -1)}) {
    TChessForm& f = MakeForm({"/s"});
    f.show();
    Flush();
    ASSERT_TRUE(f.isVisible());
    ASSERT_NE(f.windowHandle(), nullptr);
    moveTo(f.windowHandle(), QCursor::pos() + offset);
    Flush();
    // A move to where the pointer already stands is none.
    EXPECT_EQ(f.isVisible(), offset.isNull()) << offset.x() << "," << offset.y();
    DestroyForm();
  }
}

} // namespace
