// Format detection of a game file, then the program's own text format read in its two
// passes: header, start position and settings block, then the move lines replayed.
#include "game/files/format_detection.h"
#include "game/files/game_info.h"
#include "game/files/own_format.h"
#include "game/gameblock/game_settings_block.h"
#include "platform/file_io.h"
#include "settings/store/settings_defaults.h"
#include "settings/strings/text_functions.h"
#include "settings/strings/token_functions.h"
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_game.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

constexpr const char* kNames[] = {"GAME.VRD", "game.pgn", "POS.FEN", "pos.epd", "OLD.CHS", "OLD.GAM", "noext", ".hidden"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Picker in(fuzz::AsText(data, size));
  const std::string name = kNames[in.Byte() % std::size(kNames)];
  const std::string_view bytes = in.Rest();
  game::DetectGameFormat(bytes, name);
  game::UpperExtension(name);
  game::IsSettingsFileName(name);

  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  const std::string file = (drives.Drives() / name).string();
  platform::WriteFileAtomic(file, bytes);
  game::GameTextStore store;
  if (!store.OpenGameText(file)) return 0;

  settings::TSettings s;
  settings::DefaultSettings(s);
  const game::TLetters letters = game::LettersOf(s);
  game::TGameInfo info{};
  TBoard board{};
  TPositionInfo position{};
  position.WhiteCastling = position.BlackCastling = csKingSide | csQueenSide;
  int16_t firstPly = 0;
  game::TOwnFormatSections sections;
  store.SeekGameLine(1);
  while (!store.GameTextEnd()) {
    const std::string line = settings::TrimBoth(store.ReadGameLine());
    if (!sections.Take(line, firstPly)) continue;
    std::string rest = line;
    const std::string word = settings::NextWord(rest);
    double days = 0;
    bool rotated = false;
    switch (sections.Part()) {
    case game::TOwnPart::Header:
      if (!game::MatchKeyReal(word, "WhiteTime", rest, days) && !game::MatchKeyBool(word, "Rotated", rest, rotated))
        game::ReadGameInfoKey(info, word, rest);
      break;
    case game::TOwnPart::Board: game::ReadBoardLine(line, letters, board, position, firstPly); break;
    case game::TOwnPart::Settings: settings::ReadGameSetting(word, rest, s); break;
    case game::TOwnPart::Moves: break;
    }
  }
  if (firstPly < 0 || firstPly > game::kMaxFirstPly) {
    std::fprintf(stderr, "start ply %d outside the ply range\n", firstPly);
    std::abort();
  }

  fuzz::FuzzGame game;
  game.Letters = game::LettersOf(s);
  const bool boardSeen = sections.BoardSeen();
  if (!game.Start(boardSeen ? &board : nullptr, boardSeen ? &position : nullptr, firstPly)) return 0;
  bool inMoves = false;
  store.SeekGameLine(1);
  while (!store.GameTextEnd()) {
    const std::string raw = store.ReadGameLine();
    const std::string line = settings::TrimBoth(raw);
    const game::TOwnSection section = game::OwnSectionOf(line);
    if (section == game::TOwnSection::Moves) {
      inMoves = true;
      continue;
    }
    if (section != game::TOwnSection::None) {
      if (inMoves && section != game::TOwnSection::Demo) break;
      continue;
    }
    if (!inMoves || line.empty() || game::IsIndentedLine(raw)) continue;
    std::string rest = line;
    const std::string word = settings::NextWord(rest);
    if (game.GameOver() || !game.TurnIsPly(word)) continue;
    if (!game.EnterMove(settings::NextWord(rest))) break;
    if (!rest.empty() && !game.EnterMove(rest)) break;
  }
  return 0;
}
