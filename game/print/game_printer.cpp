/*
 * Lays out a game in columns on a print surface: header values, moves with their comments, and a
 * diagram after the current ply. Words gather in pending_ and are drawn at xOffset_ on the line at
 * y_ when the line ends or the font must change; a line that no longer fits goes to the next
 * column or page. BeginPrintLayout has to measure the page first, and PrintNewPage has to set
 * column_ and y_ before any text is placed.
 */
#include "game/print/game_printer.h"

#include <algorithm>
#include <optional>

#include "game/core/game_text_store.h"
#include "game/core/move_text.h"
#include "settings/store/figurine_maps.h"
#include "settings/strings/text_functions.h"

namespace game {

namespace {

// The figure font's size never shrinks below this to make the diagram fit its column.
constexpr int kSmallestDiagramPoints = 10;

bool PrintedValue(const std::string& value) {
  return !(value.empty() || value == "-" || value == "?" || value.rfind("??", 0) == 0);
}

} // namespace

TPrintMetrics ComputePrintMetrics(int pageWidth, int pageHeight, int lineHeight) {
  TPrintMetrics m;
  const int sum = pageHeight + pageWidth;
  m.NarrowMargin = sum / 40;
  m.Gutter = m.NarrowMargin / 3;
  m.LineHeight = std::max(1, lineHeight);
  m.ColumnWidth = 12 * m.LineHeight;
  m.ColumnPitch = m.ColumnWidth + m.Gutter;
  // One gutter is added because the last column needs none after it. A page of 2100 by 2900 with
  // line height 40 has a narrow margin of 125, a gutter of 41 and a pitch of 521, so 1891 / 521
  // gives 3 columns.
  m.Columns = std::max(1, (pageWidth + m.Gutter - 2 * m.NarrowMargin) / m.ColumnPitch);
  m.Margin = sum / 24;
  return m;
}

TPrintFont TGamePrinter::PrintFontOf(bool fixedPitch) const {
  return {settings_.PrintFont, std::clamp(settings_.PrintSize, 1, 720), settings_.PrintBold, settings_.PrintItalic,
          fixedPitch};
}

void TGamePrinter::SetPrintFontKind(int kind) {
  fontKind_ = kind;
  switch (kind) {
  case fkPrint: s_.SelectFont(PrintFontOf(false)); break;
  case fkMove: s_.SelectFont(PrintFontOf(moveFontFixed_)); break;
  default: SelectDiagramFont(); break;
  }
}

void TGamePrinter::SelectDiagramFont() {
  const std::string queen = settings_.FontChars.size() >= 8 ? settings_.FontChars.substr(7, 1) : " ";
  figurePoints_ = std::clamp(2 * settings_.PrintSize, 1, 1440);
  for (;;) {
    s_.SelectFont({settings_.FigureFont, figurePoints_, false, false, false});
    if (figurePoints_ <= kSmallestDiagramPoints) break;
    // Widths are those of the selected font, so each size is selected before it is measured. Print
    // size 12 starts at 24 points and goes down until eight squares fit the column; a size of 10
    // points or less is taken as it is.
    if (8 * s_.TextWidth(queen) + 4 < m_.ColumnWidth) break;
    --figurePoints_;
  }
}

void TGamePrinter::BeginPrintLayout(const TPrintedGame& game) {
  moveFontFixed_ = settings_.PrintFixed;
  // The print font must be selected first: the line height, and from it the column width, is
  // measured in it.
  SetPrintFontKind(fkPrint);
  m_ = ComputePrintMetrics(s_.PageWidth(), s_.PageHeight(), s_.TextHeight("A"));
  xOffset_ = 0;
  pending_.clear();
  jobTitle_ = settings::CutText(std::string("Vardel Prame 16 ") + game.Title);
}

void TGamePrinter::PrintNewPage() {
  ++page_;
  // A page can break inside a comment or before a diagram, so the font kind in use is kept here
  // and selected again at the end.
  const int kind = fontKind_;
  SetPrintFontKind(fkPrint);
  const int m = m_.Margin;
  s_.DrawText(m, m, jobTitle_);
  const std::string number = std::to_string(page_);
  s_.DrawText(s_.PageWidth() - m - s_.TextWidth(number), m, number);
  s_.DrawLine(m, m_.RuleY(), s_.PageWidth(), m_.RuleY(), 1);
  column_ = 1;
  y_ = m_.TextTop();
  SetPrintFontKind(kind);
}

void TGamePrinter::NextPrintColumn() {
  if (column_ >= m_.Columns) {
    s_.NewPage();
    PrintNewPage();
  } else {
    ++column_;
    y_ = m_.TextTop();
  }
}

void TGamePrinter::EnsurePrintSpace(int height) {
  // At the top of a column nothing moves on, so a block taller than a column does not leave an
  // empty one behind.
  if (y_ > m_.TextTop() && y_ + height > s_.PageHeight() - m_.Margin) NextPrintColumn();
}

void TGamePrinter::PrintPendingText() {
  // Once part of a line is drawn the rest must stay beside it, so space is checked only at the
  // line's start. Text is set against the bottom of the line, which keeps fonts of different
  // heights level there.
  if (xOffset_ == 0) EnsurePrintSpace(m_.LineHeight);
  s_.DrawText(m_.ColumnLeft(column_) + xOffset_, y_ + m_.LineHeight - s_.TextHeight(pending_ + " "), pending_);
}

void TGamePrinter::PrintEndLine() {
  if (!pending_.empty() || xOffset_ > 0) {
    PrintPendingText();
    y_ += m_.LineHeight;
    xOffset_ = 0;
    pending_.clear();
  }
}

void TGamePrinter::PrintEndWord() {
  if (!pending_.empty() || xOffset_ > 0) {
    PrintPendingText();
    // Only the offset advances, so text in another font can follow on the same line.
    xOffset_ += s_.TextWidth(pending_);
    pending_.clear();
  }
}

void TGamePrinter::PrintAddWord(const std::string& word) {
  if (s_.TextWidth(pending_ + " " + word) > m_.ColumnWidth - xOffset_) {
    PrintEndLine();
    pending_ = word;
  } else {
    if (!pending_.empty() && !word.empty()) pending_ += ' ';
    pending_ = settings::CutText(pending_ + word);
  }
}

void TGamePrinter::PrintInfoLine(const std::string& label, const std::string& value) {
  if (!PrintedValue(value)) return;
  PrintEndLine();
  PrintAddWord(label + ":");
  std::string rest = value;
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    PrintAddWord(rest.substr(0, blank));
    rest = blank == std::string::npos ? std::string() : settings::TrimLeft(rest.substr(blank + 1));
  }
  PrintEndLine();
}

void TGamePrinter::PrintComment(const std::string* comment) {
  if (!comment || comment->empty()) return;
  if (settings_.PrintFixed) {
    // The pending text belongs to the fixed font and must be drawn before the switch. The
    // comment's own text is likewise drawn, by ending the line, before the fixed font returns.
    PrintEndWord();
    moveFontFixed_ = false;
    SetPrintFontKind(fontKind_);
  }
  std::optional<std::string_view> cursor = std::string_view(*comment);
  bool first = true;
  while (cursor) {
    const std::string word = settings::TrimBoth(NextWrappedLine(cursor, 1));
    if (word.empty()) continue;
    PrintAddWord(first ? "{" + word : word);
    first = false;
  }
  pending_ += "}";
  if (settings_.PrintFixed) {
    PrintEndLine();
    moveFontFixed_ = true;
    SetPrintFontKind(fontKind_);
  }
}

void TGamePrinter::PrintMove(int ply) {
  const TLetters letters = LettersOf(settings_);
  const bool white = ply % 2 == 0;
  const std::string number = std::to_string(ply / 2 + 1);
  const MoveHistory& history = *game_->History;
  if (settings_.PrintFixed) {
    // Black's move normally joins White's pending text. Nothing is pending when the game starts
    // with Black or a comment has ended the line; the move then gets its own number, "2..." for
    // ply 3, padded to 14 characters.
    if (pending_.empty()) pending_ = white ? (number + ".   ").substr(0, 5) : (number + "...          ").substr(0, 14);
    pending_ += PlyMoveColumnText(letters, settings_.Notation, ply, history, game_->FirstPly, "");
    PrintComment(history.PlyComment(game_->FirstPly, ply));
    if (!white) PrintEndLine();
  } else {
    if (white) PrintAddWord(number + ".");
    PrintAddWord(PlyMoveText(letters, settings_.Notation, ply, history, game_->FirstPly, ""));
    PrintComment(history.PlyComment(game_->FirstPly, ply));
  }
  s_.ProcessMessages();
}

void TGamePrinter::PrintDiagram() {
  SetPrintFontKind(fkFigure);
  const std::string queen = settings_.FontChars.size() >= 8 ? settings_.FontChars.substr(7, 1) : " ";
  const int cw = std::max(1, s_.TextWidth(queen));
  // Eight rows and half a square above and below make nine. This may change the column, so the
  // left edge is taken afterwards.
  EnsurePrintSpace(9 * cw);
  y_ += cw / 2;
  const int left = m_.ColumnLeft(column_);
  s_.DrawFrame(left, y_ - 2, 8 * cw + 4, 2);
  const bool chess = s_.FontName() == "Chess";
  if (chess) y_ += 2;
  for (int rank = 8; rank >= 1; --rank) {
    std::string line;
    for (int file = 1; file <= 8; ++file) {
      const TBoardCell& cell = game_->Board->At(file, rank);
      // a1 gives (1 + 1 + 1) % 2 = 1, a dark square; h1 gives 0, a light one.
      line += settings::FigureChar(settings_.FontChars, (file + rank + 1) % 2, cell.Colour, cell.Piece);
    }
    s_.DrawText(left + 2, y_, line);
    y_ += cw;
  }
  y_ += cw / 2;
  if (chess) y_ -= 2;
  SetPrintFontKind(fkMove);
}

bool TGamePrinter::PrintGame(const TPrintedGame& game, bool selectionOnly, int copies) {
  if (!game.Info || !game.History || !game.Board) return false;
  game_ = &game;
  BeginPrintLayout(game);
  const TGameInfo& info = *game.Info;
  const std::string white = texts_.Text(kMsgColorName), black = texts_.Text(kMsgColorName + 1);
  const std::string date = texts_.Text(2304), title = texts_.Text(2307), country = texts_.Text(2308);
  const struct {
    std::string Label;
    TGameInfoIndex Value;
  } header[] = {
      {texts_.Text(2301), giEvent},       {texts_.Text(2301) + " " + date, giEventDate},
      {texts_.Text(2302), giSite},        {texts_.Text(2303), giRound},
      {date, giDate},                     {texts_.Text(2305), giTime},
      {texts_.Text(2306), giOpening},     {"ECO", giECO},
      {white, giWhite},                   {white + " " + title, giWhiteTitle},
      {white + " ELO", giWhiteELO},       {white + " " + country, giWhiteCountry},
      {black, giBlack},                   {black + " " + title, giBlackTitle},
      {black + " ELO", giBlackELO},       {black + " " + country, giBlackCountry},
      {texts_.Text(2309), giAnnotator},
  };
  // Only plies that have an entry: after a resignation or a draw the history's ply count
  // runs one past them.
  const int lastEntry = game.FirstPly + game.History->Count() - 1;
  const int current = std::min(game.CurrentPly, lastEntry);
  for (int copy = 0; copy < std::max(1, copies); ++copy) {
    // Each copy is a document of its own with pages numbered from 1. If one cannot be started, the
    // remaining copies are given up too.
    page_ = 0;
    if (!s_.BeginDocument(jobTitle_)) return false;
    PrintNewPage();
    for (const auto& line : header) PrintInfoLine(line.Label, info[std::size_t(line.Value)]);
    y_ += m_.LineHeight / 2;
    SetPrintFontKind(fkMove);
    PrintComment(&game.History->InitialComment);
    for (int ply = game.FirstPly; ply <= current; ++ply) PrintMove(ply);
    // PrintDiagram does not draw pending text, so the line is ended first. Without the figure font
    // the diagram is left out and the moves run on.
    if (s_.HasFont(settings_.FigureFont)) {
      PrintEndLine();
      PrintDiagram();
    }
    if (!selectionOnly)
      for (int ply = current + 1; ply <= lastEntry; ++ply) PrintMove(ply);
    PrintEndLine();
    s_.EndDocument();
    SetPrintFontKind(fkPrint);
  }
  return true;
}

} // namespace game
