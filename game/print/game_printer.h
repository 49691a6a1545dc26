// The game score printed in newspaper columns: a header with the job title, the page
// number and a rule on every page; the game information; the comment before the first
// move; the moves up to the current one; a board diagram in the figurine font; then the
// rest of the game.
#pragma once

#include <cstdint>
#include <string>

#include "engine/engine_records.h"
#include "game/core/move_history.h"
#include "game/core/vocabulary.h"
#include "game/files/game_info.h"
#include "game/print/print_surface.h"
#include "settings/store/settings_record.h"

namespace game {

// Everything printed, as the window holds it.
struct TPrintedGame {
  std::string Title; // the game's title: its file name or the untitled text
  const TGameInfo* Info = nullptr;
  const MoveHistory* History = nullptr;
  int FirstPly = 0;
  int CurrentPly = -1;
  const TBoard* Board = nullptr; // the current position
};

struct TPrintMetrics {
  int NarrowMargin = 0, Gutter = 0, LineHeight = 0, ColumnWidth = 0, ColumnPitch = 0, Columns = 1, Margin = 0;
  int ColumnLeft(int column) const { return (column - 1) * ColumnPitch + Margin; }
  int TextTop() const { return Margin + (5 * LineHeight) / 2; }
  int RuleY() const { return Margin + LineHeight + LineHeight / 2; }
};

TPrintMetrics ComputePrintMetrics(int pageWidth, int pageHeight, int lineHeight);

class TGamePrinter {
public:
  TGamePrinter(PrintSurface& surface, const settings::TSettings& settings, const MessageTexts& texts)
      : s_(surface), settings_(settings), texts_(texts) {}

  // Prints the game copies times, each copy its own job numbered from page 1; false when
  // a job could not start.
  bool PrintGame(const TPrintedGame& game, bool selectionOnly, int copies);

  const TPrintMetrics& Metrics() const { return m_; }
  std::string JobTitle() const { return jobTitle_; }

private:
  enum TFontKind { fkPrint = 0, fkMove = 1, fkFigure = 2 };

  void BeginPrintLayout(const TPrintedGame& game);
  void PrintNewPage();
  void NextPrintColumn();
  void EnsurePrintSpace(int height);
  void PrintPendingText();
  void PrintEndLine();
  void PrintEndWord();
  void PrintAddWord(const std::string& word);
  void PrintInfoLine(const std::string& label, const std::string& value);
  void PrintComment(const std::string* comment);
  void PrintMove(int ply);
  void PrintDiagram();
  void SetPrintFontKind(int kind);
  void SelectDiagramFont();
  TPrintFont PrintFontOf(bool fixedPitch) const;

  PrintSurface& s_;
  const settings::TSettings& settings_;
  const MessageTexts& texts_;
  const TPrintedGame* game_ = nullptr;
  TPrintMetrics m_;
  std::string jobTitle_;
  int page_ = 0, column_ = 1, y_ = 0, xOffset_ = 0;
  std::string pending_;
  int fontKind_ = fkPrint;
  bool moveFontFixed_ = false; // a comment in column layout switches to default pitch
  int figurePoints_ = 10;
};

} // namespace game
