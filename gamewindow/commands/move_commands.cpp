// The Move menu's commands: undo and redo by one or two plies, hint, typed and computer
// moves, stop, replay, resignation, the draw offer and the comment.
#include <QAction>
#include <QPlainTextEdit>
#include <QToolButton>

#include "game/core/move_hints.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/core/command_rules.h"
#include "settings/messages/message_boxes.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

namespace {
constexpr int kReplayPauseMs = 350;
constexpr std::uint16_t kMsgDrawDeclined = 1024;

TPlyCounters Plies(const TChessForm& form) { return {form.FirstPly, form.LastPly, form.CurrentPly}; }

void GoTo(TChessForm& form, std::optional<int> ply) {
  TCommandGuard guard(form);
  if (guard && ply) form.GotoMove(*ply, false);
}
} // namespace

void TChessForm::Undo1Click() {
  if (BusyCount > 0) return;
  GoTo(*this, Undo1Target(Plies(*this), PlaysAgainstComputer(PlayerMode, GameState)));
}

void TChessForm::Redo1Click() {
  if (BusyCount > 0) return;
  GoTo(*this, Redo1Target(Plies(*this), PlaysAgainstComputer(PlayerMode, GameState)));
}

void TChessForm::Undo2Click() {
  if (BusyCount > 0) return;
  GoTo(*this, Undo2Target(Plies(*this)));
}

void TChessForm::Redo2Click() {
  if (BusyCount > 0) return;
  GoTo(*this, Redo2Target(Plies(*this)));
}

void TChessForm::UndoAll1Click() { GoTo(*this, FirstPly); }

void TChessForm::RedoAll1Click() { GoTo(*this, LastPly); }

void TChessForm::Hint1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  SetGameMode(gsHint);
  DoComputerMove();
}

void TChessForm::EnterMove1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  std::string text;
  if (AskMoveText(0, text)) StartupAndEnterMove(text);
}

void TChessForm::ComputerMove1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  // From a stopped game the computer takes the side that moves first.
  if (GameState == gsStopped && PlayerMode != pmTwoPlayer) PlayerMode = ComputerMoveMode(FirstPly);
  DoComputerMove();
  UpdateModeMenus();
}

void TChessForm::Stop1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  if (GameState == gsAnalyse) {
    StopAnalyseMode();
    // The analysis has no time limit: left running it would end, perhaps much later,
    // in a move played for whichever side is to move.
    EngineCancel();
    if (GameState == gsPlaying) StartNextMove();
  } else {
    // The engine moves now with what it has found.
    if (EngineStatus() == esThinking) EngineStop();
    if (PlayerMode == pmAutoPlay) {
      PlayerMode = StopAutoPlayMode(SideToMove());
      UpdateModeStatus();
    }
  }
  Stop1->setEnabled(false);
  StopButton->setEnabled(false);
  UpdateModeMenus();
}

void TChessForm::Replay1Click() {
  TCommandGuard guard(*this);
  if (!guard || CurrentPly < FirstPly) return;
  const TGameState remembered = GameState;
  ReactivateGame();
  GameState = gsQuietReplay;
  UndoMove();
  GameState = remembered;
  repaint();
  WaitWithRefresh(kReplayPauseMs);
  RedoMove();
  if (GameState != gsStopped) StartNextMove();
}

void TChessForm::Resign1Click() {
  TCommandGuard guard(*this);
  if (guard) StartupAndEnterMove("Resign");
}

void TChessForm::OfferDraw1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  StartupGame();
  if (game::AcceptsDrawOffer(PlayerMode, Board, MoveHistory, FirstPly, CurrentPly, StandardStart))
    EnterMove("Draw");
  else
    settings::ShowInfoMsg(kMsgDrawDeclined, "");
}

void TChessForm::Comment1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  settings::Settings.ShowComment = true;
  ResetWorkingPanel();
  ShowCommentMemo();
}

} // namespace gamewindow
