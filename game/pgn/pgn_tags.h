// The tags of a PGN game: which game-information values travel as tags, the tag pass
// that reads the chosen game's tags, and the result of a finished or unfinished game.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/fen.h"
#include "game/pgn/pgn_game_bounds.h"

namespace game {

// One value of the game information and the PGN tag that carries it.
struct TPgnInfoTag {
  std::string_view InfoKey; // the game-information key
  std::string_view Tag;     // the tag written; reading ignores case
  std::string_view Default; // written when the value is empty; empty: the tag is left out
  bool Roster;              // one of the seven tags written before Result
};

// The tags in the order they are written (Result comes after the roster, the others
// after it).
std::span<const TPgnInfoTag> PgnInfoTags();

// A key-value list of game-information values, keyed by TPgnInfoTag::InfoKey.
using TGameInfoValues = std::vector<std::pair<std::string, std::string>>;

// What the tag pass found of one game of a PGN text.
struct TPgnGameTags {
  bool Found = false;
  TPgnGameSpan Span;         // the game's lines
  TGameInfoValues Info;      // the information tags present, in file order
  bool SetUp = false;        // SetUp "1" or a FEN tag
  std::string Fen;           // the FEN tag's value
  std::string Result;        // the Result tag's value
  std::string Variant;       // the Variant tag's value; empty without one
};

// The tag pass: the tags of one game of the text (see PGNGameSpans).
TPgnGameTags ReadPGNTags(const std::vector<std::string>& lines, const TPgnGameSpan& game);
// The same for the gameIndex-th game (from 0); Found is false when there is none.
TPgnGameTags ReadPGNTags(const std::vector<std::string>& lines, int gameIndex);

// The position a game starts from, as a loaded game is set up: its FEN tag in the English
// letters, read as far as it goes (a move number out of range counts as 1). False when
// the game has no FEN tag: it starts from the standard start, also with SetUp "1".
bool PGNStartPosition(const TPgnGameTags& tags, TFenPosition& start);

// The text of a game's result: the Result tag and the closing token of the move text,
// which always agree. A closing token is empty when the last ply is itself the result
// (a resignation or an agreed draw).
struct TPgnResult {
  std::string Tag;
  std::string FinalToken;
};
// status: the status after the game's last ply (TMoveStatus); plySide: the colour that
// made that ply; winner: the colour that won when the status alone does not tell (time).
TPgnResult PgnGameResult(bool hasPlies, uint8_t status, int plySide, int winner);

// Whether a Variant tag's value names standard chess: empty, "Standard" or "chess",
// ignoring case. Games of any other variant are played by rules the engine lacks.
bool IsStandardChessVariant(std::string_view variant);

// "1-0", "0-1", "1/2-1/2" or "*".
bool IsPGNResultToken(std::string_view token);
// Whether a result token read at the end of the move text is itself a ply of the game:
// the resignation of the side to move or an agreed draw.
bool ResultTokenIsPly(std::string_view token, int sideToMove);

} // namespace game
