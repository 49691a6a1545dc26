// The lines of the program's own text game format that need no window: the start
// position section, the move lines and their numbers, the sections a reader recognises,
// and the file-dialog filter helpers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/engine_records.h"
#include "game/core/fen.h"
#include "game/core/game_text_store.h"
#include "game/core/vocabulary.h"

namespace game {

inline constexpr const char* kOwnFormatHeader = "[Vardel Game]";

// Messages of the game files.
inline constexpr uint16_t kMsgUnknownFormat = 1005;
inline constexpr uint16_t kMsgBadBoardLine = 1006;
inline constexpr uint16_t kMsgNoSuchFile = 1017;
inline constexpr uint16_t kMsgReplaceFile = 1018;
inline constexpr uint16_t kMsgAppendOrReplace = 1019;

// Sections of a reader, from a trimmed line upper-cased.
enum class TOwnSection { None, WhiteToPlay, BlackToPlay, Board, Settings, Moves, Demo, OtherBracket };
TOwnSection OwnSectionOf(std::string_view trimmedLine);

// The part of the file the lines of the first pass belong to, followed line by line.
enum class TOwnPart { Header, Board, Settings, Moves };
class TOwnFormatSections {
public:
  // Takes the next trimmed line: false for a section line (a side line sets firstPly to
  // 0 or 1) and an empty one; true for a line of content of Part().
  bool Take(std::string_view trimmedLine, int16_t& firstPly);
  TOwnPart Part() const { return part_; }
  bool BoardSeen() const { return boardSeen_; }

private:
  TOwnPart part_ = TOwnPart::Header;
  bool boardSeen_ = false;
};

// --- the start position ---
// "WK WQ BK BQ" for the rights that remain, "-" for none, empty when all four remain
// (no line is written then).
std::string CastlingLineValue(const TPositionInfo& info);
void ReadCastlingValue(std::string_view value, TPositionInfo& info);
// "WK e1" style lines, a1, b1 .. h1, a2 .. h8.
std::vector<std::string> PieceLines(const TBoard& board, const TLetters& letters);
// [Board] and its lines for a game whose start position is board and info.
void WriteBoardSection(GameTextStore& store, const TBoard& board, const TPositionInfo& info, int firstPly,
                       const TLetters& letters);

// The last ply a game may start at: black's turn at the highest move number.
inline constexpr int32_t kMaxFirstPly = 2 * kMaxFenMoveNumber - 1;

// One line of the [Board] section read into the start position. False for a line that
// is neither a key of the section nor a piece line, and for a FirstMove beyond the ply
// range (which then changes nothing).
bool ReadBoardLine(std::string_view line, const TLetters& letters, TBoard& board, TPositionInfo& info,
                   int16_t& firstPly);

// --- the moves ---
// "n." cut to 5 characters before a white ply, "n..." cut to 14 before a black ply.
std::string MoveNumberPrefix(int ply);
// The move lines for plies firstPly .. lastPly - 1: plyText gives a ply's padded move,
// plyComment its comment (nullptr for none).
void WriteMoveLines(GameTextStore& store, int firstPly, int lastPly, const std::function<std::string(int)>& plyText,
                    const std::function<const std::string*(int)>& plyComment);
// Whether word is the number of the ply after lastPly: "n", or "n." before a white ply,
// "n..." before a black one, n = lastPly div 2 + 1.
bool TurnIsPly(std::string_view word, int lastPly);
// A line of the move section that continues a comment of an older file: indented.
bool IsIndentedLine(std::string_view line);

// --- file dialogs ---
// The 1-based index of the first ")"-piece of the filter that ends with gameExt (case
// ignored) or with "*.*"; the number of pieces when none does.
int16_t FilterIndexOfExt(std::string_view filter, std::string_view gameExt);
// gameExt without a leading ".".
std::string DefaultExtension(std::string_view gameExt);
// "Text (*.A)|*.A|..." as Qt's "Text (*.A);;..." list; the index picks one of them
// (1-based, clamped).
std::vector<std::string> DialogFilterNames(std::string_view filter);
// The extension of a filter name's first pattern without its dot ("Games (*.vrd)" gives
// "vrd"); empty for "*.*" or none.
std::string FilterExtension(std::string_view filterName);
// A file name whose last part has no extension gets the filter's; any other stays.
std::string NameWithFilterExtension(const std::string& fileName, std::string_view filterName);

} // namespace game
