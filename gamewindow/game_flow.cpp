// The game flow of the main window: new and restarted games, the active clock and the
// freeze, the engine strength, game states and player modes, the next move, the status
// report, undo, redo, going to a ply and board set-up.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QAction>
#include <QFrame>

#include "game/core/move_text.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/core/calibrated_delay.h"
#include "gamewindow/core/language_texts.h"
#include "gamewindow/core/status_report.h"
#include "gamewindow/idle_driver.h"
#include "settings/qt/qt_text.h"
#include "platform/beep.h"
#include "platform/ticks.h"
#include "settings/language/language_file.h"
#include "settings/messages/message_boxes.h"
#include "settings/messages/own_settings.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

// Starts an empty game whose first move is ply, and does nothing outside the setup, stopped and
// analyse states. CurrentPly is the last ply played, so it starts one lower: ply 0 gives
// CurrentPly -1 with white to move, ply 1 gives CurrentPly 0 with black to move.
void TChessForm::InitPlayer(int ply) {
  if (GameState != gsSetup && GameState != gsStopped && GameState != gsAnalyse) return;
  EngineSetSide(uint8_t(ply & 1));
  FirstPly = LastPly = std::int16_t(ply);
  CurrentPly = std::int16_t(ply - 1);
  // Any value but 0 makes StartNextMove, without AutoPress, run the clock only and leave the
  // engine alone.
  ClockPress = 2;
  MoveHistory.ClearHistory();
  ResetMoveGrid();
  ComputeHints();
  UpdateTurnStatus();
  UpdatePieces();
  UpdateTurnMenus();
  FocusGrid();
}

// The caller sets FirstPly beforehand; null arguments mean the standard start. False does not
// always mean that the old game is still there: the two checks at the end only report, after the
// new position is already in place.
bool TChessForm::InitGame(const TBoard* board, const TPositionInfo* info) {
  if (EngineInit(board, info) != 0) {
    settings::ShowErrorMsg(kMsgEngineRefusesPosition, "");
    // The engine keeps the game it had; when it had none (the caller restarted the
    // game first), the standard start takes the refused position's place, so the
    // board never shows what the engine does not hold.
    TBoard kept{};
    if (EngineGetBoard(kept) != 0) {
      FirstPly = 0;
      EngineInit(nullptr, nullptr);
      StandardStart = true;
      InitPlayer(FirstPly);
      Modified = false;
      SetStrength();
    }
    ComputeHints();
    return false;
  }
  // Decided before SetStrength, which passes it to StrengthFor. The standard board with black to
  // move, FirstPly 1, does not count as a standard start, so that game is marked modified.
  StandardStart = FirstPly == 0 && (!board || SameBoard(*board, StandardBoard)) &&
                  (!info || SamePositionInfo(*info, StandardPositionInfo));
  InitPlayer(FirstPly);
  Modified = !StandardStart;
  SetStrength();
  if (Settings.ValidateBoard && !EngineValidatePosition()) {
    settings::ShowErrorMsg(kMsgInvalidPosition, "");
    return false;
  }
  if (const int message = CheckStartPosition(Board, PositionInfo, FirstPly)) {
    settings::ShowErrorMsg(std::uint16_t(message), "");
    return false;
  }
  return true;
}

// The result of InitGame is not needed here: whether the position was taken or refused, the board
// is redrawn from what is now held.
void TChessForm::InitAndRedrawGame(const TBoard* board, const TPositionInfo* info) {
  InitGame(board, info);
  ShowPlayerNames();
  RedrawBoard();
  RedrawTaken(1);
}

void TChessForm::StartupGame() {
  if (GameState == gsStopped && PlayerMode != pmTwoPlayer) PlayerMode = PlayerModeForUserStart(FirstPly);
  if (GameState != gsStopped) EngineCancel();
  ActivateGame();
}

// Brings a game back to a state in which moves can be made or replayed: a finished one becomes
// stopped, a running one returns to play, and a stopped one is left as it is.
void TChessForm::ReactivateGame() {
  if (GameOver) {
    CancelClickMove();
    SetGameMode(gsStopped);
    ResetFreeze();
  } else if (GameState != gsStopped) {
    ActivateGame();
  }
}

void TChessForm::ActivateGame() {
  CancelClickMove();
  // Tested before SetGameMode changes the state, so the game info is set up on leaving gsStopped
  // and not on each resume.
  if (GameState == gsStopped) InitGameInfo();
  if (GameState != gsPlaying && GameState != gsHint) {
    // Entering the playing state starts ActiveClock, which may still name the side to
    // move of an earlier position.
    SelectActiveClock();
    SetGameMode(gsPlaying);
    SetStrength();
  } else {
    // Already playing or in a hint: the state is kept, and only the freeze is lifted and the
    // mover's clock set running.
    ResetFreeze();
    SetActiveTimer();
  }
}

void TChessForm::SetActiveTimer() {
  SelectActiveClock();
  StartActiveTimer();
}

// Stops the clock it leaves but does not start the one it takes; StartActiveTimer does that.
// Changing ActiveClock without stopping the old one would leave two clocks running.
void TChessForm::SelectActiveClock() {
  orv::TClockFace* clock = PlayerClocks[SideToMove()];
  if (clock == ActiveClock) return;
  if (ActiveClock) ActiveClock->setRunning(false);
  ActiveClock = clock;
}

void TChessForm::StartActiveTimer() {
  if (ActiveClock) ActiveClock->setRunning(true);
  // The status refresh of the idle handler advances the running clock.
  if (idle_->Pace() == IdleDriver::ipStopped) idle_->SetPace(IdleDriver::ipTicking);
  Freeze1->setEnabled(GameState == gsPlaying);
  FreezeButton->setEnabled(Freeze1->isEnabled());
}

void TChessForm::StopActiveTimer() {
  if (ActiveClock) ActiveClock->setRunning(false);
  // Only the ticking pace is taken back, so any other pace the idle handler has been given stays
  // in force.
  if (idle_->Pace() == IdleDriver::ipTicking) idle_->SetPace(IdleDriver::ipStopped);
  Freeze1->setEnabled(Freeze1->isChecked());
  FreezeButton->setEnabled(Freeze1->isEnabled());
}

void TChessForm::SetFreeze() {
  // Checked before StopActiveTimer, which keeps the command enabled only while it is checked. In
  // the other order the user could not lift the freeze.
  Freeze1->setChecked(true);
  FreezeButton->setChecked(true);
  StopActiveTimer();
  FreezePanel->setVisible(Settings.FreezeCoversBoard);
  if (Settings.FreezeCoversBoard) FreezePanel->raise();
}

void TChessForm::ResetFreeze() {
  FreezePanel->hide();
  Freeze1->setChecked(false);
  FreezeButton->setChecked(false);
  // SetGameMode comes through here on each change of state, so entering gsPlaying is also what
  // starts the clock.
  if (GameState == gsPlaying) StartActiveTimer();
  AutoFrozen = false;
}

void TChessForm::DoAutoFreeze() {
  if (GameState != gsPlaying || AutoFrozen) return;
  AutoFrozen = true;
  SetFreeze();
}

void TChessForm::UndoAutoFreeze() {
  if (AutoFrozen) ResetFreeze();
}

void TChessForm::SetStrength() {
  const TStrength s = StrengthFor(GameState, Settings.SearchDepth, Settings.UseOpeningLib, StandardStart);
  EngineSetBookDepth(s.BookDepth);
  EngineSetDepth(s.Depth);
}

// The qualified name reaches the free function; a plain call would find this member, which takes
// no arguments.
bool TChessForm::ComputersTurn() const { return gamewindow::ComputersTurn(GameState, PlayerMode, SideToMove()); }

void TChessForm::SetGameMode(TGameState state) {
  // Hints are completed on the way out of the silent state, while GameState still names it.
  if (GameState == gsSilent && state != gsSilent) CompleteHints();
  GameState = state;
  if ((state == gsPlaying || state == gsHint) && PlayerMode == pmNone) PlayerMode = pmTwoPlayer;
  ResetFreeze();
  UpdateModeStatus();
  UpdateTurnMenus();
  UpdateModeMenus();
}

void TChessForm::UpdateGameOver() {
  if (GameState == gsHint) return;
  UpdateTurnStatus();
  UpdateModeStatus();
  UpdateTurnMenus();
  UpdateModeMenus();
}

void TChessForm::StopAnalyseMode() { SetGameMode(PlayerMode != pmNone ? gsPlaying : gsStopped); }

// Reopens a finished game as well: GameOver is cleared and the mode is set even when state equals
// GameState, because the end of a game leaves menus and displays to be refreshed.
void TChessForm::RestoreGameMode(TGameState state) {
  if (GameOver) {
    GameOver = false;
    if (PlayerMode == pmNone || PlayerMode == pmAutoPlay) PlayerMode = pmTwoPlayer;
    SetGameMode(state);
  } else if (state != GameState) {
    SetGameMode(state);
  }
  if (GameState > gsReplay && GameState != gsHint) UpdateTurnStatus();
}

void TChessForm::SetGamePlay(TPlayerMode mode) {
  // Choosing the mode that is already in play changes nothing, but the same choice in a stopped
  // game starts it.
  if (GameOver || (mode == PlayerMode && (GameState == gsPlaying || GameState == gsHint))) return;
  PlayerMode = mode;
  ActivateGame();
  if (BoardTurnsFor(mode, Settings.Rotated)) RotateBoard();
  ClockChange();
  StartNextMove();
  UpdatePieces();
}

void TChessForm::StartNextMove() {
  BoardPanel->unsetCursor();
  if (GameState <= gsReplay || GameState == gsHint || GameOver) return;
  // Without AutoPress the engine gets to work only when ClockPress is 0. Setting it to 1 below
  // means that the next move needs a new press; until then only the mover's clock runs.
  if (Settings.AutoPress || ClockPress == 0) {
    SetGameMode(gsPlaying);
    SetActiveTimer();
    ClockPress = 1;
    EngineCancel();
    if (ComputersTurn())
      StartComputerMove();
    else if (Settings.AllowThinkAhead)
      EnginePonder();
  } else {
    StartActiveTimer();
  }
}

void TChessForm::RefreshGameState() {
  if (GameOver) return;
  // The status counts 18 ticks a second.
  const std::int64_t elapsed = (platform::MonotonicMs() - LastStatusTime) * 18 / 1000;
  // For example, 500 ms make 500 * 18 / 1000 = 9 ticks, so a RefreshRate of 9 reports about twice
  // a second.
  if (elapsed >= Settings.RefreshRate) ReportGameState(0);
}

// Works out the game's status and carries its consequences, up to ending the game. A level above 1
// lets pending events run first when audio is on, and a level above 2 may also speak the last
// move. Once GameOver is set, further calls return at once.
void TChessForm::ReportGameState(int level) {
  if (GameOver || GameState == gsSilent || GameState == gsSetup) return;
  LastStatusTime = platform::MonotonicMs();
  // The running clock is brought up to date here, so the time limits see the present
  // reading whether or not a clock display is shown.
  if (ActiveClock) ActiveClock->updateTime();
  std::int16_t n = 0;
  const std::uint8_t s = CurrentGameStatus(n);
  // An unchanged status refreshes the time display only, so the periodic calls from
  // RefreshGameState do not repeat messages and sounds.
  if (ReportIsRepeat(level, s, SideToMove(), LastStatus, LastStatusSide)) {
    UpdateTimeStatus();
    return;
  }
  StatusLine = StatusMoveText();
  StatusMessage.clear();
  TTimeExpiry expiry;
  if (s == msTimeExpired) {
    // At most one of the three flags is set, with game time before turn time before hour time: if
    // the game and hour limits have both run out, only GameTime is true.
    expiry.GameTime = GameTimeExpired();
    expiry.TurnTime = !expiry.GameTime && TurnTimeExpired();
    expiry.HourTime = !expiry.GameTime && !expiry.TurnTime && HourTimeExpired();
    expiry.LeastTimeSide = PlayedLeastTime();
    // The expired side is the one whose clock is active; the side to move serves only when neither
    // player's clock is.
    expiry.ExpiredSide = ActiveClock == PlayerClocks[1] ? 1 : ActiveClock == PlayerClocks[0] ? 0 : SideToMove();
  }
  const TStatusOutcome outcome = StatusOutcome(s, n, GameState, CurrentPly, expiry, Texts());
  if (outcome.GameOver) GameOver = true;
  if (outcome.WinnerSet && Winner != outcome.Winner) {
    Winner = std::uint8_t(outcome.Winner);
    // The move list's cell after the last ply shows the result by the winner, and the
    // list may have been painted since the ply was made.
    DrawGrid->viewport()->update();
  }
  if (outcome.Message) StatusMessage = StatusMessageText(outcome, settings::GetMessageText(std::uint16_t(outcome.Message)));
  // Assigned directly, so the engine, clock and menus are settled in the GameOver branch below. It
  // also takes the state out of gsQuietReplay, so a game that ends during a quiet replay is still
  // reported.
  if (GameOver) GameState = gsStopped;
  if (GameState != gsQuietReplay) {
    ResetSquares();
    MessageMemo->setPlainText(settings::ToQString(StatusLine + StatusMessage));
    SetFormCaption();
    if (level > 1 && Settings.AudioType > 0) {
      IdleDriver::WaitScope wait(idle_.get());
      const TBusyScope busy(*this);
      QApplication::processEvents();
    }
    if (level > 2 && Settings.AudioType >= 3) SpeakLastMove();
    // AudioType 1 gives a plain beep, higher values the status sound; a normal status and an
    // announced mate stay silent.
    if (Settings.AudioType > 0 && s != msNormal && s != msMateAnnounced) {
      if (Settings.AudioType > 1)
        PlayStatusSound(s);
      else
        platform::MessageBeep(GameOver ? platform::TBeep::Asterisk : platform::TBeep::Default);
    }
    if (GameOver) {
      BoardPanel->unsetCursor();
      EngineCancel();
      StopActiveTimer();
      if (PlayerMode == pmAutoPlay) PlayerMode = pmTwoPlayer;
      UpdateGameOver();
      if (RunMode != rmScreenSaver)
        settings::LanguageMessageDlg(StatusMessage, settings::mtInformation, settings::Buttons({settings::mbOK}));
    } else {
      UpdateGameOver();
    }
  }
  LastStatus = s;
  LastStatusSide = SideToMove();
  if (RunMode == rmScreenSaver && GameOver) {
    WaitWithRefresh(1000);
    New1Click();
    AutoPlay1Click();
  }
}

void TChessForm::SetGameName(const std::string& name) {
  GameName = name;
  const auto dot = name.rfind('.');
  const auto slash = name.find_last_of("\\/");
  // A dot counts only after the last slash: "games/match.pgn" gives .PGN, while "games.old/match"
  // has no extension and leaves GameExt as it was.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    std::string ext = name.substr(dot);
    for (char& c : ext)
      if (c >= 'a' && c <= 'z') c = char(c - 32);
    GameExt = ext;
  }
  if (!name.empty()) AddGameHistory(name);
}

void TChessForm::RestartGame(int ply) {
  settings::RestoreOwnSettings([this] { ResizeForm(); });
  Modified = false;
  DragPiece->hide();
  MarkerLine->hide();
  ResetSquares();
  StatusLine.clear();
  StatusMessage.clear();
  MessageMemo->clear();
  SetFormCaption();
  // Reads GameName, so a caller that changes the name calls SetGameName before RestartGame.
  FileReopen1->setEnabled(!GameName.empty());
  // From here the engine holds no game until the next EngineInit; InitGame relies on this to tell
  // whether a refused position left an older game in place.
  EngineDone();
  ClearGameInfo();
  StopActiveTimer();
  for (orv::TClockFace* clock : PlayerClocks) clock->reset();
  MoveHistory.ClearHistory();
  ResetMoveGrid();
  CommentMemo->clear();
  FirstPly = LastPly = std::int16_t(ply);
  CurrentPly = std::int16_t(ply - 1);
  GameOver = false;
  if (PlayerMode == pmAutoPlay) PlayerMode = pmTwoPlayer;
  SetGameMode(gsStopped);
  FocusGrid();
  Stop1->setEnabled(false);
  StopButton->setEnabled(false);
  BoardPanel->unsetCursor();
  DescriptiveInput = false;
}

bool TChessForm::UndoMove() {
  if (CurrentPly < FirstPly) return false;
  EngineCancel();
  TMoveRecord move{};
  GetPlyMove(CurrentPly, move);
  // Resignations and agreed draws are recorded as plies but are not moves for the engine, so they
  // skip it. The two engine calls report in opposite ways: EngineTakeBack returns 0 on success,
  // EngineEnterMove in RedoMove a nonzero value.
  if (move.Status == msResign || move.Status == msDrawAgreed || EngineTakeBack(move) == 0) {
    BoardRetractMove(move);
    return true;
  }
  settings::ShowErrorMsg(1011, MoveText(Settings.Notation, move, CurrentPly & 1));
  DebugBoard();
  Undo1->setEnabled(false);
  UndoButton->setEnabled(false);
  return false;
}

bool TChessForm::RedoMove() {
  // LastPly is one past the last recorded ply: with plies 0 to 3 it is 4, and at CurrentPly 3
  // nothing is left to redo.
  if (CurrentPly + 1 >= LastPly) return false;
  // The move's disambiguation reads the moves of the position before it.
  CompleteHints(game::TListed::Mover);
  EngineCancel();
  TMoveRecord move{};
  GetPlyMove(CurrentPly + 1, move);
  if (move.Status == msResign || move.Status == msDrawAgreed || EngineEnterMove(move)) {
    BoardExecuteMove(move);
    return true;
  }
  settings::ShowErrorMsg(1015, MoveText(Settings.Notation, move, SideToMove()));
  DebugBoard();
  Redo1->setEnabled(false);
  RedoButton->setEnabled(false);
  return false;
}

// Ends with ply as the next one to play, so CurrentPly becomes ply - 1. From CurrentPly 9, ply 6
// takes back 9, 8, 7 and 6 and stops at 5. A refused move ends the loop early.
void TChessForm::GotoMove(int ply, bool silent) {
  const TBusyScope busy(*this);
  // Taken before ReactivateGame, which may turn another state into gsPlaying; the old state is put
  // back after the replay.
  const TGameState remembered = GameState;
  ReactivateGame();
  if (silent) {
    StoreComment();
    GameState = gsSilent;
  } else if (Settings.FastUndo) {
    GameState = gsQuietReplay;
  }
  auto pause = [this] {
    if (GameState > gsQuietReplay) MoveDelayPause();
  };
  while (CurrentPly >= ply && UndoMove()) {
    // Pauses fall between steps, not after the last one.
    if (CurrentPly >= ply) {
      pause();
      if (Terminating()) break;
    }
  }
  // Chosen anew because fast undo and fast redo are separate settings.
  GameState = silent ? gsSilent : Settings.FastRedo ? gsQuietReplay : remembered;
  while (CurrentPly < ply - 1 && RedoMove()) {
    if (CurrentPly < ply - 1) {
      pause();
      if (Terminating()) break;
    }
  }
  if (silent) {
    CompleteHints();
    FocusGrid();
    RedrawBoard();
    RedrawTaken(0);
  } else {
    UpdatePieces();
  }
  if (GameState != remembered) SetGameMode(remembered);
  if (GameState > gsReplay && GameState != gsHint) {
    UpdateTurnStatus();
    ReportGameState(1);
    UpdateTurnMenus();
  }
  if (GameState != gsStopped) {
    if (ComputersTurn())
      StartNextMove();
    else
      SetActiveTimer();
  }
}

bool TChessForm::Terminating() const { return closing_ || QCoreApplication::closingDown(); }

void TChessForm::BoardSetupMode(bool clear) {
  if (!OkToCloseForm()) return;
  SetGameName("");
  // The next ply becomes the first, which keeps the side to move: after ply 4 the set-up position
  // starts at ply 5, with black to move.
  RestartGame(CurrentPly + 1);
  // RestartGame has ended the engine's game, so the board still held by the window is handed over
  // again.
  EngineInit(&Board, &PositionInfo);
  SetGameMode(gsSetup);
  if (clear) {
    // Piece images are the board panel's sprites with a tag below 16; the tag's low
    // three bits are the piece type.
    // TakePieceNo counts every widget on the panel, not only the images, so the index
    // runs over the panel's controls; taking a piece keeps their order.
    for (int index = 0, n = BoardControlCount(); index < n; ++index) {
      auto* image = dynamic_cast<orv::TTransparentImage*>(BoardControl(index));
      // Kings stay on the board when it is cleared, and the drag image is not a piece standing on
      // it.
      if (image && image != DragPiece && image->tag() < 16 && image->isEnabled() && image->tag() % 8 != ptKing)
        TakePieceNo(index);
    }
  }
  SetupBoard();
  UpdatePieces();
}

} // namespace gamewindow
