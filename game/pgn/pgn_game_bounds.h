// Where the games of a PGN text begin and end. The game list, the tag pass and the move
// pass all take the games from here, so the game chosen in the list is the game loaded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The tag name of a tag line: "[", a name of letters, digits and "_", then a blank, a
// double quote or the closing "]", and the line ends with "]" ([Event "x"], [Event"x"],
// [Event]). Empty for any other line (move text, "[%clk 0:01]"). Blanks around the
// line are ignored.
std::string PGNTagName(std::string_view line);
bool IsPGNTagLine(std::string_view line);

// One game: its run of tag lines and its move text.
struct TPgnGameSpan {
  std::size_t TagBegin = 0; // the first tag line
  std::size_t TagEnd = 0;   // one past the game's last tag line: the move text starts here
  std::size_t End = 0;      // one past the game's last line: the next game's first tag line
};

// A game is a run of tag lines (tag lines next to each other) that holds an Event tag
// line, or any run that follows move text, or the first run of the text. A run that is
// none of these (tags after a game's tags, before its moves) belongs to that game. Lines
// before the first run are no game's.
std::vector<TPgnGameSpan> PGNGameSpans(const std::vector<std::string>& lines);

} // namespace game
