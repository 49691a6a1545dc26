// The three status texts: whose turn it is (the turn panel), what the window is doing
// (the mode label), and the clocks with the search information.
#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

#include <algorithm>

#include "engine/engine_api.h"
#include "game/core/vocabulary.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/language_texts.h"
#include "settings/language/template_format.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

namespace {
constexpr int kMsgMoveNumber = 2076;
constexpr int kMsgSideToPlay = 2077;
constexpr int kMsgComputerToMove = 2074;
constexpr int kMsgYourMove = 2075;
constexpr int kMsgScore = 2091;
constexpr int kMsgNodes = 2092;
constexpr int kMsgBestLine = 2093;
// The limit holds for the moves requested from the engine and for those shown.
constexpr int kBestLineMoves = 23;

// A status text is shown whole: a font wider than the panel was made for gets smaller,
// never below 6 points, rather than cut at both ends.
void SetWholeText(QLabel& label, const QString& text) {
  QFont font = label.font();
  // The label's first size is kept as a property. Without it each long text would shrink the font
  // further, and a short one could not bring it back.
  const QVariant base = label.property("BasePointSize");
  const qreal basePoints = base.isValid() ? base.toReal() : font.pointSizeF();
  if (!base.isValid()) label.setProperty("BasePointSize", basePoints);
  font.setPointSizeF(basePoints);
  const int room = label.contentsRect().width() - 2;
  // The size falls by half a point at a time, 10, 9.5, 9 and so on, until the text fits or 6 is
  // reached. A label that has no width yet keeps its base size.
  while (room > 0 && font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > room)
    font.setPointSizeF(std::max<qreal>(6, font.pointSizeF() - 0.5));
  if (font != label.font()) label.setFont(font);
  label.setText(text);
}
} // namespace

// Starts a chain: this calls UpdateModeStatus, which calls UpdateTimeStatus, so one call renews
// the three texts. The later two can also be called alone for a smaller update.
void TChessForm::UpdateTurnStatus() {
  const int side = SideToMove();
  // Without this the label would not paint the palette's window colour behind its text.
  TurnPanel->setAutoFillBackground(true);
  QPalette palette = TurnPanel->palette();
  palette.setColor(QPalette::Window, side == 0 ? Qt::white : Qt::black);
  palette.setColor(QPalette::WindowText, side == 0 ? Qt::black : Qt::white);
  TurnPanel->setPalette(palette);
  // CurrentPly is the last move made, -1 at the start. Plies -1 and 0 both give move 1, for White
  // and then Black, and ply 1 gives (1 + 3) / 2 = 2.
  std::string text = settings::FormatTemplate(Texts().Text(kMsgMoveNumber), {settings::IntArg((CurrentPly + 3) / 2)});
  if (!GameOver)
    text += " - " + settings::FormatTemplate(Texts().Text(kMsgSideToPlay),
                                             {settings::TextArg(game::ColorName(Texts(), side))});
  SetWholeText(*TurnPanel, settings::ToQString(text));
  NarratePosition();
  UpdateModeStatus();
}

void TChessForm::UpdateModeStatus() {
  std::string text;
  // A message number of 0 means that there is no mode text.
  if (const int message = ModeLabelMessage(GameState, PlayerMode, GameOver)) text = Texts().Text(message);
  if (!GameOver && (GameState == gsPlaying || GameState == gsHint))
    text += " - " + Texts().Text(ComputersTurn() ? kMsgComputerToMove : kMsgYourMove);
  SetWholeText(*ModeLabel, settings::ToQString(text));
  UpdateTimeStatus();
}

void TChessForm::UpdateTimeStatus() {
  const TEngineStatus status = EngineStatus();
  // The clocks come before the ShowWorking test, so they go on when the search information is
  // switched off.
  if (Settings.ShowAnalogue || Settings.ShowDigital) {
    if (ActiveClock) ActiveClock->updateTime();
    GameClockFace->setFullTime(WhiteClockFace->fullTime() + BlackClockFace->fullTime());
  }
  if (!Settings.ShowWorking) return;
  SearchLabel->setText(settings::ToQString(StatusTypeText(status)));
  // The records start zeroed, and a Piece of 0 marks the end of the line in the loop below.
  std::array<TMoveRecord, kBestLineMoves + 2> line{};
  std::int16_t score = 0;
  EngineBestLine(score, line.data(), kBestLineMoves);
  const std::int32_t nodes = EngineNodeCount();
  std::string value;
  // A score of 0 is shown only once nodes have been counted, so an even position differs from no
  // search.
  if (score != 0 || nodes > 0) value = settings::FormatTemplate(Texts().Text(kMsgScore), {settings::IntArg(score)});
  // Nodes are shown in whole thousands: 12345 becomes 12, and 999 becomes 0.
  if (nodes > 0) value += "   " + settings::FormatTemplate(Texts().Text(kMsgNodes), {settings::IntArg(nodes / 1000)});
  ValueLabel->setText(settings::ToQString(value));
  const int side = SideToMove();
  std::string moves;
  if (status == esPondering) {
    // While pondering, the reply the engine expects goes in front of its line, but only if the
    // call returns 0 and gives a piece.
    TMoveRecord predicted{};
    if (EnginePredictedMove(predicted) == 0 && predicted.Piece != 0) moves += WorkingMoveText(predicted, side) + " ";
  }
  // The colours alternate from the side to move: with side 1 the moves belong to 1, 0, 1 and so
  // on.
  for (int i = 0; i < kBestLineMoves && line[i].Piece != 0; ++i) moves += WorkingMoveText(line[i], (side + i) % 2) + " ";
  // With no moves the label is cleared, so an old line does not stay on show.
  BestLineLabel->setText(
      moves.empty() ? QString()
                    : settings::ToQString(settings::FormatTemplate(Texts().Text(kMsgBestLine), {settings::TextArg(moves)})));
}

} // namespace gamewindow
