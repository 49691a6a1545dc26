// The main window's side of the move history: whose turn it is, the status at the
// current ply, the engine's move filtered by the settings, one ply's move and comment,
// the game title, the taken pieces and the wait that keeps the window alive.
#include <QApplication>
#include <QThread>

#include "game/core/game_status.h"
#include "game/core/taken_pieces.h"
#include "game/core/vocabulary.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/core/language_texts.h"
#include "gamewindow/idle_driver.h"
#include "platform/ticks.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

std::uint8_t TChessForm::SideToMove() const { return game::SideToMove(CurrentPly); }

std::uint8_t TChessForm::OtherSide() const { return game::OtherSide(CurrentPly); }

std::uint8_t TChessForm::CurrentGameStatus(std::int16_t& mateIn) {
  const bool expired = TimeExpired();
  return game::CurrentGameStatus(MoveHistory, FirstPly, CurrentPly, PositionInfo.Status, expired, mateIn);
}

void TChessForm::GetAcceptedMove(TMoveRecord& move) {
  EngineLastMove(move);
  game::FilterAcceptedMove(move, settings::Settings.AllowResign, settings::Settings.AllowDraw, GameState);
}

void TChessForm::GetPlyMove(int ply, TMoveRecord& move) const { MoveHistory.GetPlyMove(FirstPly, ply, move); }

const std::string* TChessForm::PlyComment(int ply) const { return MoveHistory.PlyComment(FirstPly, ply); }

std::string TChessForm::GameTitle() const { return game::GameTitle(GameName, Texts().Text(game::kMsgUntitled)); }

void TChessForm::AddTakenPiece(int colour, int type) { game::AddTakenPiece(Taken, colour, type); }

void TChessForm::RemoveTakenPiece(int colour, int type) { game::RemoveTakenPiece(Taken, colour, type); }

void TChessForm::WaitWithRefresh(std::int32_t ms) {
  IdleDriver::WaitScope wait(idle_.get());
  const TBusyScope busy(*this);
  const std::int32_t start = platform::GetTickCount();
  for (;;) {
    RefreshGameState();
    QApplication::processEvents(QEventLoop::AllEvents);
    const std::int32_t left = ms - std::int32_t(std::uint32_t(platform::GetTickCount()) - std::uint32_t(start));
    if (left <= 0 || Terminating()) break;
    // Sleep between passes so that the wait does not spin.
    QThread::msleep(std::uint32_t(std::min(left, 10)));
  }
}

} // namespace gamewindow
