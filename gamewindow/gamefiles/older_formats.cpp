// The older formats the main window reads but never writes: the two binary saved-game
// kinds, replayed through the engine's move entry, and the older program's position text.
#include <QApplication>


#include "game/oldformats/binary_game.h"
#include "game/oldformats/vintor_position.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/gamefiles/line_error_boxes.h"
#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "settings/messages/message_boxes.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

namespace {

constexpr std::uint16_t kMsgBadPositionLine = 1006;
constexpr std::uint16_t kMsgIllegalRecord = 1007;

std::optional<std::string> ReadWholeFile(const std::string& fileName) {
  const auto host = platform::ToHostPath(fileName);
  if (!host) return std::nullopt;
  return platform::ReadFileBytes(*host);
}

} // namespace

bool TChessForm::LoadVardel(const std::string& fileName, int kind) {
  const std::optional<std::string> bytes = ReadWholeFile(fileName);
  if (!bytes) return false;
  SetGameName(fileName);
  RestartGame(0);
  PlayerMode = pmNone;
  InitAndRedrawGame(nullptr, nullptr);
  GameState = !Settings.OpenToEnd ? gsSilent : Settings.FastOpen ? gsQuietReplay : gsReplay;
  bool ok = true;
  for (const std::optional<TMoveRecord>& pattern : game::ReadBinaryGame(*bytes, kind)) {
    if (GameOver || Terminating()) break;
    TMoveRecord move = pattern.value_or(TMoveRecord{});
    // A record whose bytes name no square never reaches the engine.
    if (pattern && EngineEnterMove(move)) {
      GetAcceptedMove(move);
      BoardExecuteMove(move);
      if (GameState == gsReplay) MoveDelayPause();
    } else {
      settings::ShowErrorMsg(kMsgIllegalRecord, "");
      ok = false;
    }
  }
  FinaliseLoad();
  return ok;
}

bool TChessForm::LoadVintorChess(const std::string& fileName) {
  ConnectGameFileCommands();
  if (!GameText.OpenGameText(fileName)) return false;
  SetGameName(fileName);
  RestartGame(0);
  PlayerMode = pmNone;
  const game::TVintorPosition position = game::ReadVintorPosition(GameText.Lines(), game::LettersOf(Settings));
  TLineErrorBoxes boxes;
  for (std::size_t i = 0; i < position.BadLines.size(); ++i) boxes.Show(kMsgBadPositionLine);
  Board = position.Board;
  FirstPly = std::int16_t(position.FirstPly);
  InitAndRedrawGame(&Board, nullptr);
  Modified = false; // a loaded position is a new game, not a change
  GameText.ClearGameText();
  SetGameMode(gsStopped);
  UpdatePieces();
  UpdateTurnStatus();
  return position.BadLines.empty();
}

} // namespace gamewindow
