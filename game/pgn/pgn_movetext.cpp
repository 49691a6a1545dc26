#include "game/pgn/pgn_movetext.h"

#include <algorithm>
#include <cstdint>

#include "game/pgn/pgn_tags.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"
#include "settings/strings/token_functions.h"

namespace game {

namespace {

enum class Open { None, Variation, Brace, Bracket };

using settings::TrimmedLeft;
using settings::TrimmedRight;

// A separate en-passant mark after a capture ("exd6 e.p.").
bool IsEnPassantMark(std::string_view line) {
  for (std::string_view mark : {"e.p.", "ep"}) {
    if (line.size() >= mark.size() && platform::EqualsIgnoreCase(line.substr(0, mark.size()), mark) &&
        (line.size() == mark.size() || settings::IsBlank(line[mark.size()])))
      return true;
  }
  return false;
}

// What a move token may hold that starts a construct of its own, or closes one.
constexpr std::string_view kMarks = "{}()[];$";
// Where a token written against a comment, variation or glyph ends ("e4{good}", "Nf3(").
constexpr const char* kTokenEnds = "{(;$)[";

// The line being read is a view of the file's line, or of a text of the reader's own
// where a token had to be taken apart. A token is the line up to its first space; a move
// number ends at its dots, and the rest of the token is read next ("1.e4"); a token runs
// up to a comment, variation or glyph written against it. A token without such a mark is
// read in place; one with a mark is read as the text functions read a game line (the
// rest of the token, one space and the remaining line put together), so that the blanks
// of a comment begun in it stay as a game file reads them.
class MoveLine {
public:
  void Start(std::string_view line) { line_ = line; }
  std::string_view& View() { return line_; }

  std::string NextMoveToken() {
    const std::string_view line = TrimmedLeft(line_);
    line_ = line;
    const std::string_view word = settings::CutWord(line_);
    std::string_view token = word;
    std::string_view piece;
    std::size_t p = word.find('.');
    if (p != std::string_view::npos) {
      while (p + 1 < word.size() && word[p + 1] == '.') ++p;
      piece = word.substr(p + 1);
      token = word.substr(0, p + 1);
      line_ = line.substr(p + 1);
    }
    if (token.find_first_of(kTokenEnds, 1) == std::string_view::npos &&
        piece.find_first_of(kMarks) == std::string_view::npos)
      return std::string(token);
    std::string text(line);
    std::string result = settings::NextPGNToken(text);
    const std::size_t cut = result.find_first_of(kTokenEnds, 1);
    if (cut != std::string::npos) {
      text = result.substr(cut) + (text.empty() ? "" : " " + text);
      result.resize(cut);
    }
    own_ = std::move(text);
    line_ = own_;
    return result;
  }

private:
  std::string_view line_;
  std::string own_;
};

class MoveReader {
public:
  explicit MoveReader(PgnMoveSink& sink) : sink_(sink) {}

  // False when the move text has ended.
  bool ReadLine(const std::string& raw, std::size_t lineIndex) {
    if (!raw.empty() && raw.front() == '%') return true;
    line_.Start(TrimmedRight(TrimmedLeft(raw)));
    std::string_view& line = line_.View();
    if (!CloseOpen(line)) return true;
    while (!line.empty()) {
      const char c = line.front();
      if (c == '$') {
        settings::CutNumber(line);
      } else if (c == '(') {
        variationDepth_ = 0;
        comment_ = settings::TOpenComment::None;
        const int end = settings::FindVariationEnd(line, variationDepth_, comment_);
        if (end == 0) {
          Begin(Open::Variation, lineIndex);
          return true;
        }
        variationDepth_ = 0;
        line = TrimmedLeft(line.substr(std::size_t(end)));
      } else if (c == ';') {
        AddComment(TrimmedLeft(line.substr(1)));
        return true;
      } else if (c == '[') {
        const std::size_t end = line.find(']');
        if (end == std::string_view::npos) {
          Begin(Open::Bracket, lineIndex);
          return true;
        }
        line = TrimmedLeft(line.substr(end + 1));
      } else if (c == '{') {
        const std::size_t end = line.find('}');
        if (end == std::string_view::npos) {
          AddComment(TrimmedLeft(line.substr(1)));
          Begin(Open::Brace, lineIndex);
          return true;
        }
        AddComment(TrimmedRight(TrimmedLeft(line.substr(1, end - 1))));
        line = TrimmedLeft(line.substr(end + 1));
      } else if (c == ')' || c == '}' || c == ']') {
        line = TrimmedLeft(line.substr(1)); // stray closing mark
      } else if (IsEnPassantMark(line)) {
        settings::CutWord(line);
      } else {
        const std::string token = line_.NextMoveToken();
        if (token.empty() || IsPGNMoveNumber(token)) continue;
        if (IsPGNResultToken(token)) {
          sink_.Result(token, lineIndex);
          return false;
        }
        if (!sink_.PlayMove(token, lineIndex)) return false;
      }
    }
    return true;
  }

  // At the end of the game's lines: a comment or variation that never closed.
  void Finish() {
    if (open_ == Open::Brace) sink_.Unclosed('{', openLine_);
    if (open_ == Open::Variation) sink_.Unclosed('(', openLine_);
  }

private:
  void Begin(Open construct, std::size_t lineIndex) {
    open_ = construct;
    openLine_ = lineIndex;
  }

  // Finishes a construct left open by an earlier line; false when the whole line
  // belongs to it.
  bool CloseOpen(std::string_view& line) {
    switch (open_) {
    case Open::None: return true;
    case Open::Variation: {
      const int end = settings::FindVariationEnd(line, variationDepth_, comment_);
      if (end == 0) return false;
      variationDepth_ = 0;
      line = TrimmedLeft(line.substr(std::size_t(end)));
      break;
    }
    case Open::Brace: {
      const std::size_t end = line.find('}');
      if (end == std::string_view::npos) {
        AddComment(line);
        return false;
      }
      AddComment(TrimmedRight(line.substr(0, end)));
      line = TrimmedLeft(line.substr(end + 1));
      break;
    }
    case Open::Bracket: {
      const std::size_t end = line.find(']');
      if (end == std::string_view::npos) return false;
      line = TrimmedLeft(line.substr(end + 1));
      break;
    }
    }
    open_ = Open::None;
    return true;
  }

  void AddComment(std::string_view text) {
    if (!text.empty()) sink_.AddComment(std::string(text));
  }

  PgnMoveSink& sink_;
  MoveLine line_;
  Open open_ = Open::None;
  std::size_t openLine_ = 0; // where open_ began
  std::int16_t variationDepth_ = 0;
  settings::TOpenComment comment_ = settings::TOpenComment::None; // inside a variation
};

} // namespace

bool IsPGNMoveNumber(const std::string& token) {
  std::size_t i = 0;
  while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i;
  if (i == 0) return false;
  while (i < token.size() && token[i] == '.') ++i;
  return i == token.size();
}

std::size_t ReadPGNMoves(const std::vector<std::string>& lines, const TPgnGameSpan& game, PgnMoveSink& sink) {
  MoveReader reader(sink);
  const std::size_t end = std::min(game.End, lines.size());
  std::size_t i = game.TagEnd;
  while (i < end) {
    if (sink.Stopped()) return i;
    const std::size_t index = i++;
    if (!reader.ReadLine(lines[index], index)) return i;
  }
  reader.Finish();
  return i;
}

} // namespace game
