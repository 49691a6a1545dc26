// The main window's move texts: the four notation styles with the letters in force, one
// ply of the history, the result, the status line's move part and the engine status.
#include "game/core/move_text.h"
#include "game/core/vocabulary.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/language_texts.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

namespace {
// Read from the live settings at each call, so a changed set of letters, or one loaded with a
// game, counts from the next text on.
game::TLetters Letters() { return game::LettersOf(settings::Settings); }
} // namespace

std::string TChessForm::MoveText(int style, const TMoveRecord& move, int side) const {
  return game::MoveText(Letters(), style, move, side);
}

std::string TChessForm::MoveColumnText(int style, const TMoveRecord& move, int side) const {
  return game::MoveColumnText(Letters(), style, move, side);
}

std::string TChessForm::WorkingMoveText(const TMoveRecord& move, int side) const {
  return game::WorkingMoveText(Letters(), settings::Settings.Notation, move, side);
}

std::string TChessForm::ResultText(int form, int winner) {
  // CurrentGameStatus demands this output; the result text does not use it.
  std::int16_t mateIn = 0;
  return game::ResultText(form, winner, CurrentGameStatus(mateIn));
}

std::string TChessForm::PlyMoveText(int style, int ply) {
  // Only the ply that lies Count() plies after FirstPly gets the result: with FirstPly 10 and 5
  // moves, ply 15. Other plies pass an empty string and skip the status check.
  const std::string result = ply - FirstPly == MoveHistory.Count() ? ResultText(game::kResultMoveList, Winner) : "";
  return game::PlyMoveText(Letters(), style, ply, MoveHistory, FirstPly, result);
}

// The column form follows the same rule for the result. SaveVardel3 writes its move lines through
// this method.
std::string TChessForm::PlyMoveColumnText(int style, int ply) {
  const std::string result = ply - FirstPly == MoveHistory.Count() ? ResultText(game::kResultMoveList, Winner) : "";
  return game::PlyMoveColumnText(Letters(), style, ply, MoveHistory, FirstPly, result);
}

std::string TChessForm::StatusMoveText() const {
  // Takes the notation from the settings, where the ply texts take it from their caller.
  return game::StatusMoveText(Letters(), settings::Settings.Notation, MoveHistory, FirstPly, CurrentPly, Texts());
}

std::string TChessForm::StatusTypeText(int engineStatus) const { return game::StatusTypeText(Texts(), engineStatus); }

} // namespace gamewindow
