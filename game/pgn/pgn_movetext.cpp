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

// A separate en-passant mark after a capture ("exd6 e.p.").
bool IsEnPassantMark(const std::string& line) {
  for (std::string_view mark : {"e.p.", "ep"}) {
    if (line.size() >= mark.size() && platform::EqualsIgnoreCase(std::string_view(line).substr(0, mark.size()), mark) &&
        (line.size() == mark.size() || settings::IsBlank(line[mark.size()])))
      return true;
  }
  return false;
}

// A token runs up to the next blank, or to a comment, variation or glyph written
// against it ("e4{good}", "Nf3(").
std::string NextMoveToken(std::string& line) {
  std::string token = settings::NextPGNToken(line);
  const std::size_t cut = token.find_first_of("{(;$)[", 1);
  if (cut != std::string::npos) {
    line = token.substr(cut) + (line.empty() ? "" : " " + line);
    token.resize(cut);
  }
  return token;
}

class MoveReader {
public:
  explicit MoveReader(PgnMoveSink& sink) : sink_(sink) {}

  // False when the move text has ended.
  bool ReadLine(const std::string& raw, std::size_t lineIndex) {
    if (!raw.empty() && raw.front() == '%') return true;
    std::string line = settings::TrimBoth(raw);
    if (!CloseOpen(line)) return true;
    while (!line.empty()) {
      const char c = line.front();
      if (c == '$') {
        settings::NextNumber(line);
      } else if (c == '(') {
        variationDepth_ = 0;
        comment_ = settings::TOpenComment::None;
        const int end = settings::FindVariationEnd(line, variationDepth_, comment_);
        if (end == 0) {
          open_ = Open::Variation;
          return true;
        }
        variationDepth_ = 0;
        line = settings::TrimLeft(std::string_view(line).substr(std::size_t(end)));
      } else if (c == ';') {
        AddComment(settings::TrimLeft(std::string_view(line).substr(1)));
        return true;
      } else if (c == '[') {
        const std::size_t end = line.find(']');
        if (end == std::string::npos) {
          open_ = Open::Bracket;
          return true;
        }
        line = settings::TrimLeft(std::string_view(line).substr(end + 1));
      } else if (c == '{') {
        const std::size_t end = line.find('}');
        if (end == std::string::npos) {
          AddComment(settings::TrimLeft(std::string_view(line).substr(1)));
          open_ = Open::Brace;
          return true;
        }
        AddComment(settings::TrimBoth(std::string_view(line).substr(1, end - 1)));
        line = settings::TrimLeft(std::string_view(line).substr(end + 1));
      } else if (c == ')' || c == '}' || c == ']') {
        line = settings::TrimLeft(std::string_view(line).substr(1)); // stray closing mark
      } else if (IsEnPassantMark(line)) {
        settings::NextWord(line);
      } else {
        const std::string token = NextMoveToken(line);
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

private:
  // Finishes a construct left open by an earlier line; false when the whole line
  // belongs to it.
  bool CloseOpen(std::string& line) {
    switch (open_) {
    case Open::None: return true;
    case Open::Variation: {
      const int end = settings::FindVariationEnd(line, variationDepth_, comment_);
      if (end == 0) return false;
      variationDepth_ = 0;
      line = settings::TrimLeft(std::string_view(line).substr(std::size_t(end)));
      break;
    }
    case Open::Brace: {
      const std::size_t end = line.find('}');
      if (end == std::string::npos) {
        AddComment(line);
        return false;
      }
      AddComment(settings::TrimRight(std::string_view(line).substr(0, end)));
      line = settings::TrimLeft(std::string_view(line).substr(end + 1));
      break;
    }
    case Open::Bracket: {
      const std::size_t end = line.find(']');
      if (end == std::string::npos) return false;
      line = settings::TrimLeft(std::string_view(line).substr(end + 1));
      break;
    }
    }
    open_ = Open::None;
    return true;
  }

  void AddComment(const std::string& text) {
    if (!text.empty()) sink_.AddComment(text);
  }

  PgnMoveSink& sink_;
  Open open_ = Open::None;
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
  while (i < end && !sink.Stopped()) {
    const std::size_t index = i++;
    if (!reader.ReadLine(lines[index], index)) break;
  }
  return i;
}

} // namespace game
