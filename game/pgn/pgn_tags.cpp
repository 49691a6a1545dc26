/*
 * Reads the tags of one PGN game into TPgnGameTags and turns game results into PGN text. In the
 * tag pass the set-up, result and variant tags fill fields of their own, and the other names are
 * looked up in one table, which callers also get through PgnInfoTags. The start position is then
 * taken from the FEN value that pass found. Separate tests tell whether a closing token is a
 * result and whether it counts as a ply.
 */
#include "game/pgn/pgn_tags.h"

#include "engine/engine_records.h"
#include "game/core/game_text_store.h"
#include "game/core/move_text.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"
#include "settings/strings/token_functions.h"

namespace game {

namespace {

// Ratings are written with the standard spelling; older files wrote "WhiteELO", which
// still reads because tag names are compared ignoring case.
const TPgnInfoTag kInfoTags[] = {
    {"Event", "Event", "?", true},
    {"Site", "Site", "?", true},
    {"Date", "Date", "????.??.??", true},
    {"Round", "Round", "-", true},
    {"White", "White", "?", true},
    {"Black", "Black", "?", true},
    {"Time", "Time", "", false},
    {"Opening", "Opening", "", false},
    {"ECO", "ECO", "", false},
    {"WhiteTitle", "WhiteTitle", "", false},
    {"WhiteELO", "WhiteElo", "", false},
    {"WhiteCountry", "WhiteCountry", "", false},
    {"BlackTitle", "BlackTitle", "", false},
    {"BlackELO", "BlackElo", "", false},
    {"BlackCountry", "BlackCountry", "", false},
    {"Annotator", "Annotator", "", false},
    {"EventDate", "EventDate", "", false},
};

} // namespace

std::span<const TPgnInfoTag> PgnInfoTags() { return kInfoTags; }

TPgnGameTags ReadPGNTags(const std::vector<std::string>& lines, const TPgnGameSpan& game) {
  TPgnGameTags tags;
  tags.Found = true;
  tags.Span = game;
  for (std::size_t i = game.TagBegin; i < game.TagEnd && i < lines.size(); ++i) {
    const std::string name = PGNTagName(lines[i]);
    // A span can hold empty or escape lines between two runs of tags.
    if (name.empty()) continue;
    const std::string value = PGNTagLineValue(settings::TrimBoth(lines[i]));
    if (platform::EqualsIgnoreCase(name, "SetUp")) {
      // Other values leave the flag alone, so a SetUp "0" does not undo a FEN tag read before it.
      if (value == "1") tags.SetUp = true;
    } else if (platform::EqualsIgnoreCase(name, "FEN")) {
      tags.SetUp = true;
      tags.Fen = value;
    } else if (platform::EqualsIgnoreCase(name, "Result")) {
      tags.Result = value;
    } else if (platform::EqualsIgnoreCase(name, "Variant")) {
      tags.Variant = value;
    } else {
      for (const TPgnInfoTag& t : kInfoTags)
        if (platform::EqualsIgnoreCase(name, t.Tag)) {
          // The value is filed under InfoKey, not under the name in the file: "WhiteElo" is kept
          // as "WhiteELO". A repeated tag adds a second entry, and a name that is not in the table
          // is dropped.
          tags.Info.emplace_back(std::string(t.InfoKey), value);
          break;
        }
    }
  }
  return tags;
}

TPgnGameTags ReadPGNTags(const std::vector<std::string>& lines, int gameIndex) {
  const std::vector<TPgnGameSpan> games = PGNGameSpans(lines);
  if (gameIndex < 0 || std::size_t(gameIndex) >= games.size()) return {};
  return ReadPGNTags(lines, games[std::size_t(gameIndex)]);
}

bool PGNStartPosition(const TPgnGameTags& tags, TFenPosition& start) {
  if (tags.Fen.empty()) return false;
  FENBoard(tags.Fen, TLetters{}, start);
  return true;
}

TPgnResult PgnGameResult(bool hasPlies, uint8_t status, int plySide, int winner) {
  if (!hasPlies) {
    const std::string text = ResultText(kResultFull, winner, status);
    return {text, text};
  }
  // A mate is won by the side that gave it; a resignation is the resigning side's ply.
  if (status == msMate) winner = plySide;
  // plySide is the side that resigned, so a resignation by White makes Black the winner, whatever
  // winner was passed in.
  if (status == msResign) winner = plySide == White ? Black : White;
  return {ResultText(kResultFull, winner, status), ResultText(kResultFinal, winner, status)};
}

bool IsStandardChessVariant(std::string_view variant) {
  return variant.empty() || platform::EqualsIgnoreCase(variant, "Standard") ||
         platform::EqualsIgnoreCase(variant, "chess");
}

bool IsPGNResultToken(std::string_view token) {
  return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

bool ResultTokenIsPly(std::string_view token, int sideToMove) {
  // With Black to move "1-0" is Black's resignation; with White to move it only closes the game.
  // "*" is never a ply.
  return (token == "1-0" && sideToMove == Black) || (token == "0-1" && sideToMove == White) ||
         token == "1/2-1/2";
}

} // namespace game
