// How the main window starts and ends: creation with the command line, the settings
// file and the language file, showing and first activation per run mode, the run-time
// limit, closing and destruction, the message filters, dropped files, caption and
// border, and the re-application of changed settings.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <ctime>

#include "engine/random.h"
#include "gamewindow/board_view_parts.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/printing/qt_print_surface.h"
#include "gamewindow/core/calibrated_delay.h"
#include "gamewindow/core/language_texts.h"
#include "gamewindow/idle_driver.h"
#include "platform/dos_paths.h"
#include "platform/ticks.h"
#include "settings/language/language_file.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/language_objects.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_file.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

TRunMode RunMode = rmNormal;
TChessForm* ChessForm = nullptr;

namespace {

constexpr const char* kOpenFilter =
    "Vintor Chess files (*.CHS)|*.CHS|EPD files (*.EPD)|*.EPD|FEN files (*.FEN)|*.FEN|Vardel files "
    "(*.VRD)|*.VRD|Portable Game files (*.PGN)|*.PGN|All files (*.*)|*.*";
constexpr const char* kSaveFilter =
    "EPD files (*.EPD)|*.EPD|FEN files (*.FEN)|*.FEN|Vardel Prame files (*.VRD)|*.VRD|Portable Game files "
    "(*.PGN)|*.PGN|All files (*.*)|*.*";

// Window positions from the settings file stay within what a screen can be.
int ClampPosition(int value) { return value < -32000 ? -32000 : value > 32000 ? 32000 : value; }

// A language that cannot be used is told once, in the English that replaces it.
void OpenLanguage() {
  const std::string refused = settings::OpenLanguageFile();
  if (!refused.empty()) settings::ShowErrorMsg(settings::kMsgLanguageFallback, refused);
}

} // namespace

// The global pointer is set before the components are made, so code they run can already reach the
// window. FormCreate comes last because it uses the grid, clocks and buttons that CreateComponents
// makes.
TChessForm::TChessForm(const TProgramStart& start, QWidget* parent) : QMainWindow(parent), start_(start) {
  setObjectName(QStringLiteral("ChessForm"));
  setWindowTitle(QString::fromLatin1(kApplicationTitle));
  ChessForm = this;
  CreateComponents();
  FormCreate();
}

// FormDestroy runs here while the members and child widgets still exist. The global pointer is
// cleared only if it still names this window, so a newer window keeps its own.
TChessForm::~TChessForm() {
  FormDestroy();
  if (ChessForm == this) ChessForm = nullptr;
}

// The order matters: the directories come before sounds and fonts, the command line before the
// settings because it decides the run mode, the settings before the language and layout, and the
// engine before the hints.
void TChessForm::FormCreate() {
  SizeMoveGrid(*this); // from the turn panel's height

  const settings::ProgramDirs dirs = start_.ProgramFile.empty() ? settings::FindProgramDirs()
                                                                : settings::FindProgramDirsFor(start_.ProgramFile);
  ProgramDir = dirs.ProgramDir;
  AssocDir = dirs.AssocDir;
  settings::SetLanguageDirectory(ProgramDir);
  if (start_.Calibrate)
    CalibrateDelay({}, [] { QCoreApplication::processEvents(); });
  // The clock gives the first seed. The receiver below has to be in place before the first
  // LoadSettings, which may already happen in ReadParamSwitches.
  RandomSeed(std::uint32_t(std::time(nullptr)));
  // A settings file that holds RandSeed seeds the generator again when it is loaded.
  settings::SetRandSeedReceiver([](std::int32_t seed) { RandomSeed(std::uint32_t(seed)); });
  setAcceptDrops(true);
  CreatePlaceSound();
  LoadProgramFonts(ProgramDir);

  GameState = gsStopped;
  PlayerMode = pmNone;
  GameOver = false;
  PlayerClocks = {WhiteClockFace, BlackClockFace};
  for (orv::TClockFace* clock : PlayerClocks) clock->reset();
  ActiveClock = nullptr;
  StandardStart = true;
  CurrentPly = -1;
  // Nothing thinks yet, so there is nothing to stop.
  Stop1->setEnabled(false);
  StopButton->setEnabled(false);

  // This sets RunMode and startOptions_, which the rest of the function tests.
  ReadParamSwitches();

  if (RunMode == rmNormal || RunMode == rmVariation) {
    std::string programFile = start_.ProgramFile;
    if (programFile.empty()) programFile = ProgramDir + "VRD16";
    settingsFile_ = ChooseSettingsFile(dirs, programFile);
    settings::LoadSettings(settingsFile_);
  }
  // The keys are read in each run mode, but only the normal and variation windows take their
  // position from them, and only the normal one its state.
  windowKeys_ = ReadWindowKeys(RunMode, settingsFile_);
  // Left and Top are the frame's, restored as they are saved (SavedWindowPosition).
  if (RunMode == rmNormal || RunMode == rmVariation)
    move(ClampPosition(windowKeys_.Left), ClampPosition(windowKeys_.Top));
  if (RunMode == rmNormal) {
    // The numbers are those FormDestroy writes: 2 maximized, 1 minimized, 0 normal.
    if (windowKeys_.State == 2)
      setWindowState(Qt::WindowMaximized);
    else if (windowKeys_.State == 1)
      setWindowState(Qt::WindowMinimized);
  }

  // A square size from the command line overrides the loaded one. The width changes by eight
  // squares' difference: from 40 to 50, if the clamp leaves both alone, the window grows by 80.
  // The height stays until ResizeForm lays the window out.
  if (startOptions_.SquareSize) {
    const int size = ClampSquareSize(*startOptions_.SquareSize);
    const int current = ClampSquareSize(Settings.SquareSize);
    resize(width() + 8 * (size - current), height());
    Settings.SquareSize = size;
  }
  // These changes come after loading, so they win over the file's values for a variation window.
  if (RunMode == rmVariation) {
    Settings.TimeLimitType = 0;
    Settings.OpenToEnd = false;
  }

  OpenLanguage();
  ShowMenus();

  EngineInit(nullptr, nullptr);
  InitPlayer(0);
  // The standard board and position are copied before a game from the command line or the history
  // can be loaded, since that waits for the first activation.
  EngineGetBoard(StandardBoard);
  EngineGetPositionInfo(StandardPositionInfo);

  if (!windowKeys_.Directory.empty()) platform::SetCurrentDirectory(windowKeys_.Directory);
  GameExt = windowKeys_.GameExt;
  SetFinishTime(windowKeys_.RunTime);

  ComputeHints();
  SetStrength();
  RedrawForm();
  ResizeForm();
  // The border follows the layout because a window without scaling squares is fixed at the size it
  // has at this moment, which ResizeForm has just set.
  SetFormBorder();
  SetFormCaption();
  ConnectDialogCommands();
}

// The frame's top left corner in the normal state, as move() takes it back. The client
// area's corner, read back as the frame's, moved the window by its title bar on every run.
QPoint TChessForm::SavedWindowPosition() const {
  // normalGeometry() excludes the frame, so the frame's thickness is taken off. With the client at
  // (108, 130) and the frame at (100, 100), the difference is (8, 30), and a normal corner of (58,
  // 80) is saved as (50, 50).
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
    const QRect normal = normalGeometry();
    if (normal.isValid()) return normal.topLeft() - (geometry().topLeft() - frameGeometry().topLeft());
  }
  return pos();
}

// The top menus are hidden one by one and the bar itself is left alone. SetFormBorder calls this
// again after it has switched the menu off.
void TChessForm::ShowMenus() {
  for (QAction* top : menuBar()->actions()) top->setVisible(Settings.MainMenu);
  OpenDialogFilter = kOpenFilter;
  SaveDialogFilter = kSaveFilter;
}

// Runs once from FormCreate, before the settings file is chosen. The screen saver settings are
// loaded here because FormCreate loads a file only for the normal and variation modes.
void TChessForm::ReadParamSwitches() {
  screenSaverFilter_ = false;
  startOptions_ = ReadCommandLine(start_.Args);
  RunMode = startOptions_.RunMode;
  if (startOptions_.LoadScreenSaverSettings) {
    settingsFile_ = kScreenSaverSettingsName;
    settings::LoadSettings(settingsFile_);
  }
  if (startOptions_.ScreenSaverFilter) {
    screenSaverFilter_ = true;
    saverFilter_.Reset();
  }
  if (startOptions_.FinishMinutes) SetFinishTime(*startOptions_.FinishMinutes);
  // The upper bound keeps the ply within 16 bits, whose largest value is 32767.
  StartPly = std::int16_t(std::clamp(startOptions_.StartPly, 0, 32000));
  // The filter sits on the application, so it sees events for other widgets and windows too.
  // FormDestroy has to remove it before the window goes.
  qApp->installEventFilter(this);
}

void TChessForm::ReadParamFiles() {
  for (const std::string& file : startOptions_.GameFiles) LoadGame(file);
}

void TChessForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // shown_ is still false at the first show because FormShow sets it further down. The pointer's
  // place at that moment is where the filter starts from; later shows leave it alone.
  if (screenSaverFilter_ && !shown_) {
    const QPoint pointer = QCursor::pos();
    saverFilter_.Start(PackMousePosition(pointer.x(), pointer.y()));
  }
  FormShow();
  // Activation may never be reported (a window shown without focus, offscreen runs):
  // the first activation's work then starts once the window is up.
  QTimer::singleShot(0, this, [this] {
    // If changeEvent has already reported the activation, there is nothing left to do here.
    if (!activated_ && !destroyed_) FormActivate();
  });
}

// Qt sends a show event again whenever a hidden window is shown, so loading the variation and
// opening the options are tied to the first one. The language texts and player names are renewed
// on each show.
void TChessForm::FormShow() {
  const bool first = !shown_;
  shown_ = true;
  if (first && RunMode == rmVariation) {
    LoadPGN("");
    GotoMove(StartPly, true);
  }
  if (first && RunMode == rmSaverSetup) {
    // The dialog is modal: it runs once the window is up, and the window closes after it.
    QTimer::singleShot(0, this, [this] {
      Options1Click();
      close();
    });
  }
  settings::ApplyLanguageObjects();
  ShowPlayerNames();
}

void TChessForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    FormActivate();
  } else if (event->type() == QEvent::WindowStateChange) {
    // The cast is valid because Qt sends this event type with a QWindowStateChangeEvent, which
    // also carries the state before the change.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (isMinimized()) {
      if (Settings.FreezeOnMinimize) DoAutoFreeze();
    } else if ((change->oldState() & Qt::WindowMinimized) || isMaximized()) {
      // FreezeOnMinimize is not asked here, so switching it off while the window is minimized
      // cannot leave the game frozen for want of this call.
      UndoAutoFreeze();
    }
  }
}

// Called from changeEvent and from the timer of showEvent. activated_ is set before the work
// starts, so an activation that arrives while a game loads or the tip dialog closes does not load
// the history and files again. The screen saver branch runs on each activation.
void TChessForm::FormActivate() {
  if (destroyed_) return;
  const bool first = !activated_;
  activated_ = true;
  if (RunMode == rmScreenSaver) {
    AutoPlay1Click();
  } else if (RunMode == rmNormal && first) {
    LoadGameHistory();
    // The files of the command line come after the history, one after another in the order given.
    ReadParamFiles();
    if (Settings.ShowTips) ShowTipOfTheDay();
  }
}

// The timer starts only when Set returns true; otherwise a timer that already runs keeps running.
void TChessForm::SetFinishTime(std::int32_t minutes) {
  if (FinishTime.Set(minutes, platform::MonotonicMs())) FinishTimer->start(kFinishTimerMs);
}

void TChessForm::FinishTimerTimer() {
  switch (FinishTime.Tick(platform::MonotonicMs())) {
  case FinishLimit::faEnd:
    // The timer stops before the message is shown, so no further tick can end the run a second
    // time while the message is up.
    FinishTimer->stop();
    SetFreeze();
    settings::ShowInfoMsg(kMsgFinishEnd, "");
    // GameOver is set before close() because FormCloseQuery hands it to CloseNeedsQuestion.
    GameOver = true;
    close();
    break;
  case FinishLimit::faWarn:
    settings::ShowInfoMsg(kMsgFinishWarning, "");
    break;
  case FinishLimit::faNone:
    break;
  }
}

// Returns true when the game on the board may be given up. Both closing the window and loading
// dropped files ask this.
bool TChessForm::FormCloseQuery() {
  if (!CloseNeedsQuestion(GameState, RunMode, GameOver, FirstPly, LastPly, Modified)) return true;
  return settings::ConfirmMsg(kMsgCloseModified, "");
}

bool TChessForm::OkToCloseForm() { return FormCloseQuery(); }

void TChessForm::closeEvent(QCloseEvent* event) {
  // Once FormClose has run, a repeated close is accepted without asking again or raising the busy
  // count twice.
  if (closing_) {
    event->accept();
    return;
  }
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TChessForm::FormClose() {
  closing_ = true;
  // The count is not lowered here again, so FormResize does nothing from now on.
  ++BusyCount;
  idle_->SetPace(IdleDriver::ipStopped);
}

// Safe to reach twice, as destroyed_ lets the body run once. The flag is set first because
// FormActivate and the timer of showEvent test it.
void TChessForm::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  qApp->removeEventFilter(this);
  setAcceptDrops(false);
  FinishTimer->stop();
  idle_->SetPace(IdleDriver::ipStopped);
  if (SavesAtExit(RunMode)) {
    // SaveSettings takes no argument and writes the shared record, so the size to save is put
    // there for the call and the size in use is put back afterwards.
    const std::int32_t laidOut = Settings.SquareSize;
    Settings.SquareSize = SquareSizeToSave(SquareSizeChoice, laidOut);
    settings::SaveSettings();
    Settings.SquareSize = laidOut;
    // Starting from the keys as they were read keeps the fields not set below, such as RunTime, at
    // their old values in the file.
    TWindowKeys keys = windowKeys_;
    const QPoint at = SavedWindowPosition();
    keys.Left = at.x();
    keys.Top = at.y();
    keys.State = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    keys.Directory = platform::GetCurrentDirectory();
    keys.GameExt = GameExt;
    WriteWindowKeys(keys, settingsFile_.empty() ? settings::SettingsFileName : settingsFile_);
  }
  // The engine ends only after the settings are written. Sounds are stopped before the place
  // sound's buffer is released.
  EngineDone();
  StopSounds();
  FreePlaceSound();
  MoveHistory.ClearHistory();
  settings::CloseLanguageFile();
}

// Applies changed settings to a running window. The language file is closed and opened again
// first, because the names, board and status texts drawn afterwards take their words from it.
void TChessForm::EffectOptions() {
  CancelClickMove();
  settings::CloseLanguageFile();
  OpenLanguage();
  settings::ApplyLanguageObjects();
  ShowPlayerNames();
  RedrawForm();
  SetStrength();
  ReportGameState(1);
  DrawGrid->viewport()->update();
}

std::string TChessForm::BuildFormCaption() const {
  TCaptionInput in;
  in.RunMode = RunMode;
  if (RunMode == rmVariation) in.VariationText = settings::GetMessageText(kMsgVariationCaption);
  in.GameName = GameName;
  in.ShowStatus = Settings.ShowStatus;
  in.StatusMessage = StatusMessage;
  in.Modified = Modified;
  // The namespace is needed: without it the name would find this member function, which takes no
  // arguments.
  return gamewindow::BuildFormCaption(in);
}

void TChessForm::SetFormCaption() { setWindowTitle(settings::ToQString(BuildFormCaption())); }

// A screen saver covers the primary screen without a frame, a window with scaling squares may grow
// freely, and the rest are fixed at their present size.
void TChessForm::SetFormBorder() {
  if (RunMode == rmScreenSaver) {
    // The shared settings are changed before ShowMenus, which reads MainMenu from them; the layout
    // likewise reads ShowButtons.
    Settings.MainMenu = false;
    Settings.ShowButtons = 0;
    ShowMenus();
    ButtonPanel->hide();
    if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
    // Qt hides a visible window when its flags change. FormCreate calls this before the first
    // show, so nothing is lost there.
    setWindowFlag(Qt::FramelessWindowHint, true);
    setWindowState(Qt::WindowFullScreen);
  } else if (Settings.ScaleSquares) {
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(size());
  }
}

void TChessForm::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// URLs that are not local files are passed over. If none is left, the drop is still accepted and
// DropFiles gets an empty list.
void TChessForm::dropEvent(QDropEvent* event) {
  std::vector<std::string> files;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) files.push_back(settings::FromQString(url.toLocalFile())); // a cut path names another file
  event->acceptProposedAction();
  DropFiles(files);
}

void TChessForm::DropFiles(const std::vector<std::string>& files) {
  // The guard is held for the whole list, so the files load as one command; if it is refused, none
  // of them loads.
  TCommandGuard guard(*this);
  if (!guard) return;
  // Each dropped game replaces the one on the board only when losing it is all right.
  for (const std::string& file : files)
    if (OkToCloseForm()) LoadGame(file);
}

// Returning true keeps the event from its target; false lets it go on.
bool TChessForm::eventFilter(QObject* target, QEvent* event) {
  if (screenSaverFilter_) return AppMessageScreenSaver(target, event);
  return AppMessageNormal(target, event);
}

bool TChessForm::AppMessageNormal(QObject*, QEvent*) {
  // Maximising and restoring lift an automatic freeze; the window's state change
  // (changeEvent) sees them.
  return false;
}

bool TChessForm::AppMessageScreenSaver(QObject*, QEvent* event) {
  ScreenSaverFilter::TEvent kind = ScreenSaverFilter::evOther;
  std::int32_t packed = 0;
  switch (event->type()) {
  case QEvent::KeyPress:
    kind = ScreenSaverFilter::evKeyDown;
    break;
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
    kind = ScreenSaverFilter::evMouseButton;
    break;
  case QEvent::MouseMove: {
    // The window gets every move, whichever widget lies under the pointer and whether or
    // not it tracks the mouse.
    const QPoint p = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    kind = ScreenSaverFilter::evMouseMove;
    packed = PackMousePosition(p.x(), p.y());
    break;
  }
  default:
    // Events of other kinds, key releases and timers among them, go on without asking the filter.
    return false;
  }
  switch (saverFilter_.OnEvent(kind, packed)) {
  case ScreenSaverFilter::vClose:
    // The close waits for the next pass of the event loop, so the window does not close while this
    // event is still being delivered.
    QTimer::singleShot(0, this, [this] { close(); });
    return true;
  case ScreenSaverFilter::vHandled:
    return true;
  case ScreenSaverFilter::vPass:
    return false;
  }
  return false;
}

} // namespace gamewindow
