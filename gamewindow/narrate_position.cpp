// The narration panel and the FEN panel after every change of the position.
#include <QPlainTextEdit>

#include "game/core/fen.h"
#include "game/core/narration.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/language_texts.h"
#include "settings/language/template_format.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

// Both panels are rebuilt from the form's current state, so nothing of their former text survives.
// The input borrows pointers to the form's board and hint arrays rather than copying them, so it
// is good only while those stay in place.
void TChessForm::NarratePosition() {
  if (!NarrateMemo || !LayoutMemo) return; // the turn status is first shown before the panels exist
  game::TNarrationInput input;
  input.Board = &Board;
  input.MoverHints = MoverHints.data();
  input.OpponentHints = OpponentHints.data();
  input.Position = PositionInfo;
  input.StandardStart = StandardStart;
  input.GameOver = GameOver;
  input.FirstPly = FirstPly;
  input.CurrentPly = CurrentPly;
  input.SideToMove = SideToMove();
  input.ShowEco = Settings.ShowECO;
  input.OpeningName = GameInfo()[game::giOpening];
  std::string text;
  for (const game::TNarrationLine& line : game::NarrateLines(input, Texts())) {
    // The break goes before a line, not after it, so the text has no trailing newline: lines a and
    // b give a, newline, b. Empty lines at the very start add nothing.
    if (!text.empty()) text += '\n';
    // Message 0 marks a line whose text is ready in Literal; other numbers pick a template of the
    // current language.
    if (line.Message != 0)
      text += settings::FormatTemplate(Texts().Text(line.Message), line.Args);
    else
      text += line.Literal;
  }
  NarrateMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  NarrateMemo->setPlainText(settings::ToQString(text));
  // A long narration is shown from its top.
  NarrateMemo->moveCursor(QTextCursor::Start);
  const std::string fen = game::BoardCurrentFEN(Board, PositionInfo, CurrentPly, game::LettersOf(Settings));
  LayoutMemo->setPlainText(
      settings::ToQString(settings::FormatTemplate(Texts().Text(game::kMsgFenPanel), {settings::TextArg(fen)})));
}

} // namespace gamewindow
