// The board view: the square shapes, labels and bevels of the board panel, the piece
// images on the squares and in the captured rows, their colours, captions and cursors,
// the animated move, the marker arrow, the rotation and the consistency check against
// the engine's position. Which square a control stands for is never stored: it follows
// from the control's place.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

#include "engine/board.h"
#include "engine/engine_state.h"
#include "game/core/move_hints.h"
#include "game/core/vocabulary.h"
#include "gamewindow/board_view_parts.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/board_view_rules.h"
#include "gamewindow/core/calibrated_delay.h"
#include "gamewindow/core/language_texts.h"
#include "gamewindow/square_shape.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

// Shows the engine's Board as child widgets of BoardPanel and keeps the two in step. A piece image
// carries its type, colour and captured state in its tag and its square in its position, so
// lookups walk the panel's children and compare places. RedrawBoard rebuilds the images from
// Board, MovePieceAt and ReplacePieceAt alter them one at a time, and DebugBoard compares both
// sides and lets the images win. CreateBoardControls has to run before the redraw work, and
// Background being set is the sign that it has. Control indices follow the child order, so a
// raise, insertion or deletion makes a held index stale.
int TagOf(const QObject* o) {
  if (const auto* g = dynamic_cast<const orv::TGraphicControl*>(o)) return g->tag();
  return o->property(kTagProperty).toInt();
}

// The texture and the drag image are of this class too, so a non-null result does not yet mean a
// piece. Null goes in and comes out as null, which lets a failed lookup pass through.
orv::TTransparentImage* AsPieceImage(QWidget* w) { return dynamic_cast<orv::TTransparentImage*>(w); }

// The enabled flag separates real pieces from DragPiece and Background, which are both disabled on
// creation of the controls. In Qt isEnabled is also false while a parent is disabled, so
// BoardPanel has to be enabled for its pieces to be found.
bool IsOnBoardPiece(QWidget* w) {
  auto* image = AsPieceImage(w);
  return image && image->isEnabled() && image->tag() < kTagTaken;
}

// A captured piece keeps its type and colour bits and gains kTagTaken, so the test is for the bit
// within the range below kTagBackground.
bool IsCapturedPiece(QWidget* w) {
  auto* image = AsPieceImage(w);
  return image && image->isEnabled() && (image->tag() & kTagTaken) && image->tag() < kTagBackground;
}

TRect RectOf(const QWidget* w) { return {w->x(), w->y(), w->width(), w->height()}; }

namespace {

constexpr orv::TColor kPureBlue = 0xFF0000; // 0x00BBGGRR

// Plain Qt widgets hold their tag as a dynamic property. Graphic controls have a tag of their own,
// which TagOf reads first, so one of those needs setTag instead: a value stored here would go
// unread.
void SetTag(QObject* o, int tag) { o->setProperty(kTagProperty, tag); }

QFrame* NewBevel(QWidget* parent, const char* name, QFrame::Shape shape) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameShape(shape);
  bevel->setFrameShadow(QFrame::Sunken);
  // Lets a click on the bevel reach the control that lies under it.
  bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetTag(bevel, kTagBevel);
  return bevel;
}

QLabel* NewCoordinateLabel(QWidget* parent, const QString& name, int tag) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetTag(label, tag);
  return label;
}

} // namespace

// Worked out again at each call from the settings and the present widget sizes. A caller that
// changes Settings.Rotated, as RotateBoard does, therefore asks again afterwards.
BoardGeometry TChessForm::Geometry() const { return BoardGeometry(Settings, ComponentSizes()); }

TComponentSizes TChessForm::ComponentSizes() const {
  return {NewButton->width(), NewButton->height(), TurnPanel->width(), WhiteLabel->height()};
}

// The controls of the board panel that the form holds besides those made at start-up:
// squares, coordinate labels, the move cursor, the texture and the bevels, in the order
// in which they lie on each other (texture lowest).
void TChessForm::CreateBoardControls() {
  // Makes the call repeatable: RedrawBoard and RedrawTaken both start with it, and only the first
  // call builds anything.
  if (Background) return;
  // A delay that was installed earlier is kept; otherwise the animation waits in a busy loop.
  if (!AnimationDelay) AnimationDelay = [](std::int32_t ms) { BusyDelay(ms); };
  const int size = ClampSquareSize(Settings.SquareSize > 0 ? Settings.SquareSize : kDefaultSquareSize);
  const int edge = std::max(0, Settings.EdgeSize);
  // The player names need a strip above the squares: an edge of 20 gives a top edge of 36 with
  // names shown and 20 without.
  const int edgeHeight = edge + (Settings.ShowPlayers ? 16 : 0);
  SetTag(BoardPanel, kTagBoardPanel);
  SetTag(FreezePanel, kTagFreezePanel);
  // The dragged piece never counts as a piece on the board.
  DragPiece->setEnabled(false);

  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 8; ++column) {
      // Row 0, column 0 has an even sum and is light, row 7, column 0 has the sum 7 and is dark.
      // The object name gives the square of the unrotated board and stays as it is when the board
      // turns, so it must not be used to find a square.
      auto* square = new TSquareShape(BoardPanel);
      const char file = char('A' + column), rank = char('8' - row);
      square->setObjectName(QStringLiteral("Square") + QChar(file) + QChar(rank));
      square->setTag((row + column) % 2 ? kTagDarkSquare : kTagLightSquare);
      square->setGeometry(edge + column * size, edgeHeight + row * size, size, size);
      square->show();
    }
  Background = new orv::TTransparentImage(BoardPanel);
  Background->setObjectName(QStringLiteral("Background"));
  Background->setTag(kTagBackground);
  Background->setTile(true);
  // Disabled so that the piece filters pass it over, although it is the same kind of control as a
  // piece.
  Background->setEnabled(false);
  Background->hide();
  Background->lower();

  for (int column = 0; column < 8; ++column)
    for (int side = 1; side <= 2; ++side) {
      QLabel* label = NewCoordinateLabel(
          BoardPanel, QStringLiteral("Label") + QChar('A' + column) + QChar('0' + side), kTagFileLabel);
      // Turned, the letters run from h in column 0 to a in column 7. Side 1 lies below the squares
      // and side 2 at the top of the panel.
      label->setText(QString(QChar(char(Settings.Rotated ? 'h' - column : 'a' + column))));
      label->setGeometry(edge + column * size, side == 2 ? 0 : edgeHeight + 8 * size + 1, size, 14);
    }
  for (int row = 0; row < 8; ++row)
    for (int side = 1; side <= 2; ++side) {
      const int rank = 8 - row;
      QLabel* label = NewCoordinateLabel(
          BoardPanel, QStringLiteral("Label") + QChar('0' + rank) + QChar('0' + side), kTagRankLabel);
      // Turned, row 0 reads 1 and row 7 reads 8; otherwise row 0 reads 8. The width set below
      // stays at least 8, so the digit has room even when the edge is 0.
      label->setText(QString(QChar(char(Settings.Rotated ? '1' + row : '0' + rank))));
      label->setGeometry(side == 1 ? 0 : edge + 8 * size + 1, edgeHeight + row * size, std::max(edge, 8), 14);
    }

  // The same class as the squares, so only its tag tells it from them in the loops that look for
  // squares. It starts on the lower left square.
  MoveCursor = new TSquareShape(BoardPanel);
  MoveCursor->setObjectName(QStringLiteral("MoveCursor"));
  MoveCursor->setTag(kTagFileLabel);
  MoveCursor->setBrushClear(true);
  MoveCursor->setGeometry(edge, edgeHeight + 7 * size, size, size);
  MoveCursor->hide();

  for (QLabel* player : {WhiteLabel, BlackLabel}) {
    // Qt hides a widget when its parent changes, hence the show at the end of this loop.
    player->setParent(BoardPanel);
    player->setAlignment(Qt::AlignCenter);
    player->setGeometry(edge, 0, 8 * size, 14);
    player->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTag(player, kTagPlayerLabel);
    player->show();
  }
  BoardBevelInner = NewBevel(BoardPanel, "BoardBevelInner", QFrame::Box);
  BoardBevelOuter = NewBevel(BoardPanel, "BoardBevelOuter", QFrame::VLine);
  BoardBevelOuter->setGeometry(0, 0, 2, 10);
  TakenBevel = NewBevel(BoardPanel, "TakenBevel", QFrame::HLine);
  TakenBevel->setGeometry(0, 0, 10, 2);
  for (QFrame* bevel : {BoardBevelInner, BoardBevelOuter, TakenBevel}) bevel->show();

  // The status panel's own sizes, as the form designer left them: one column 200 wide.
  TurnPanel->setGeometry(8, 8, 200, 24);
  // This label serves as a frame only. ModeLabel lies 2 pixels inside it on each side (10 = 8 + 2,
  // 196 = 200 - 4), and the lowering keeps the frame behind that text.
  ModeBevel = new QLabel(StatusPanel);
  ModeBevel->setObjectName(QStringLiteral("ModeBevel"));
  ModeBevel->setFrameShape(QFrame::Panel);
  ModeBevel->setFrameShadow(QFrame::Sunken);
  ModeBevel->setGeometry(8, 36, 200, 22);
  ModeBevel->lower();
  ModeLabel->setGeometry(10, 38, 196, 18);
  MovesPanel->setGeometry(8, 140, 200, 120);
  WorkingPanel->setGeometry(8, 0, 200, 64);
  SearchLabel->setGeometry(4, 2, 192, 16);
  ValueLabel->setGeometry(4, 18, 192, 16);
  BestLineLabel->setGeometry(4, 34, 192, 28);
  BestLineLabel->setWordWrap(true);
  BestLineLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  CommentMemo->setGeometry(2, 2, 196, 60);
  MessagePanel->setGeometry(8, 0, 200, 44);
  MessageMemo->setGeometry(2, 2, 196, 40);
  // Builds one framed memo of the second column and hands both controls back through the pointer
  // references. The column starts at 216, which is 8 + 200 for the first one and a gap of 8.
  const auto column = [this](const char* bevelName, const char* memoName, int height, QFrame*& bevel,
                             QPlainTextEdit*& memo) {
    bevel = new QFrame(StatusPanel);
    bevel->setObjectName(QString::fromLatin1(bevelName));
    bevel->setFrameShape(QFrame::Panel);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(216, 8, 200, height);
    memo = new QPlainTextEdit(StatusPanel);
    memo->setObjectName(QString::fromLatin1(memoName));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
  };
  column("NarrateBevel", "NarrateMemo", 200, NarrateBevel, NarrateMemo);
  column("LayoutBevel", "LayoutMemo", 140, LayoutBevel, LayoutMemo);

  // UpdateModeMenus and RotateBoard set the check marks of these items and of the buttons below,
  // which have to be checkable for that.
  for (QAction* item : {BoardSetup1, AutoPlay1, PlayWhite1, PlayBlack1, TwoPlayer1, Analyse1, Rotate1})
    item->setCheckable(true);
  for (QToolButton* button : {SetupButton, AutoPlayButton, PlayWhiteButton, PlayBlackButton, TwoPlayerButton,
                              AnalyseButton, RotateButton})
    button->setCheckable(true);
  InstallMoveGrid(*this);
  InstallResizeWatch(*this);
}

// Counts widgets alone, since the panel's children may include other objects. LocatePieceAt and
// LocateSquareAt count in the same way, and their results fit only while the child order is
// unchanged. An index of -1 or past the end gives null.
QWidget* TChessForm::BoardControl(int index) const {
  int i = 0;
  for (QObject* child : BoardPanel->children())
    if (auto* w = qobject_cast<QWidget*>(child)) {
      if (i == index) return w;
      ++i;
    }
  return nullptr;
}

int TChessForm::BoardControlCount() const {
  int n = 0;
  for (QObject* child : BoardPanel->children())
    if (qobject_cast<QWidget*>(child)) ++n;
  return n;
}

// Returns a list of its own rather than walking the children in the caller, so the caller may
// delete or move the images while it goes through them.
std::vector<orv::TTransparentImage*> TChessForm::BoardPieces() const {
  std::vector<orv::TTransparentImage*> pieces;
  for (QObject* child : BoardPanel->children())
    if (auto* w = qobject_cast<QWidget*>(child); w && IsOnBoardPiece(w)) pieces.push_back(AsPieceImage(w));
  return pieces;
}

std::vector<orv::TTransparentImage*> TChessForm::TakenPieces() const {
  std::vector<orv::TTransparentImage*> pieces;
  for (QObject* child : BoardPanel->children())
    if (auto* w = qobject_cast<QWidget*>(child); w && IsCapturedPiece(w)) pieces.push_back(AsPieceImage(w));
  return pieces;
}

// Deleting a widget takes it out of its parent's child list, so the images are gathered first.
// Captured pieces stay; ClearTakenPanel removes those.
void TChessForm::ClearBoard() {
  for (orv::TTransparentImage* image : BoardPieces()) delete image;
}

void TChessForm::ClearTakenPanel() {
  for (orv::TTransparentImage* image : TakenPieces()) delete image;
}

// The low four bits hold type and colour, so the captured flag does not disturb the name. With
// captions off the empty hint clears a tip set earlier.
void TChessForm::SetPieceCaption(orv::TTransparentImage* image, const std::string& suffix) {
  const std::string hint = Settings.ShowCaptions ? game::PieceCodeName(Texts(), image->tag() & 15) + suffix : "";
  image->setToolTip(settings::ToQString(hint));
}

// Sets colours, borders and tips without moving or reordering a control, which is why it may walk
// the live child list. The attack tips read MoverHints and OpponentHints, so ComputeHints has to
// have run for the present position.
void TChessForm::RedrawSquares() {
  const BoardGeometry g = Geometry();
  // isHidden reports whether the control itself was hidden, so it gives the right answer even
  // before the window is shown, when isVisible would be false.
  const bool textured = Background && !Background->isHidden();
  for (QObject* child : BoardPanel->children()) {
    auto* square = dynamic_cast<TSquareShape*>(child);
    if (!square || square->tag() >= kTagBoardPanel) continue;
    // Opaque painting would hide the texture the square tints.
    if (Settings.ReduceFlicker && !textured) square->setAttribute(Qt::WA_OpaquePaintEvent);
    // Takes back the attribute that an earlier pass may have set while no texture was shown.
    if (textured) square->setAttribute(Qt::WA_OpaquePaintEvent, false);
    const bool dark = square->tag() == kTagDarkSquare;
    square->setBrushColor(orv::TColor(dark ? Settings.BlackColor : Settings.WhiteColor));
    const std::int16_t code = g.ControlSquare(RectOf(square));
    const int file = SquareFile(code), rank = SquareRank(code);
    // Board.At is indexed from 1 to 8, so a control whose place gives no board square is left out
    // before the board is read.
    if (file < 1 || file > 8 || rank < 1 || rank > 8) continue;
    const TSquareBorder border = SquareBorder(Settings, dark, Board.At(file, rank).Highlight);
    square->setPenColor(orv::TColor(border.Color));
    square->setPenWidth(border.Width);
    const int index = LocatePieceAt(code);
    if (index < 0) continue;
    auto* image = AsPieceImage(BoardControl(index));
    const int colour = PieceColourOfTag(image->tag());
    std::string suffix;
    // The mover's move list tells which enemy pieces are under attack, and the opponent's list
    // which of the mover's own pieces are. Each note has its own setting.
    if (Settings.ShowAttacks && colour == OtherSide() && game::SquareAttackedBy(MoverHints.data(), code))
      suffix = " " + Texts().Text(2015);
    else if (Settings.ShowJeopardies && colour == SideToMove() && game::SquareAttackedBy(OpponentHints.data(), code))
      suffix = " " + Texts().Text(2016);
    // Done without a suffix as well, so that a note from the previous position disappears.
    SetPieceCaption(image, suffix);
  }
  MarkerLine->setPenColor(orv::TColor(Settings.MarkerColor));
}

// Refreshes the squares first, then gives each piece the cursor that tells whether it can be
// picked up. It depends on current hints, as RedrawSquares does, and does nothing before the
// controls exist.
void TChessForm::UpdatePieces() {
  if (!Background) return;
  RedrawSquares();
  const BoardGeometry g = Geometry();
  const bool computer = ComputersTurn();
  for (QObject* child : BoardPanel->children()) {
    auto* image = dynamic_cast<orv::TTransparentImage*>(child);
    if (!image || image->tag() >= kTagDragging || !image->isEnabled()) continue;
    TCursorInput in;
    in.State = GameState;
    in.ComputersTurn = computer;
    in.GameOver = GameOver;
    in.Captured = (image->tag() & kTagTaken) != 0;
    in.PieceColour = PieceColourOfTag(image->tag());
    in.SideToMove = SideToMove();
    // The captured test comes first because a piece in the captured rows stands on no square that
    // could be looked up in the move lists.
    in.SquareHasMoves = !in.Captured && game::SquareInMoveLists(MoverHints.data(), OpponentHints.data(),
                                                                g.ControlSquare(RectOf(image)));
    const int cursor = PieceCursor(in);
    // The number is stored beside the Qt cursor because each non-zero value gets the same open
    // hand, from which the number could not be read back.
    image->setProperty(kCursorProperty, cursor);
    if (cursor)
      image->setCursor(Qt::OpenHandCursor);
    else
      image->unsetCursor();
  }
}

namespace {
void SetItem(QAction* item, bool enabled) { item->setEnabled(enabled); }
void SetButton(QToolButton* button, bool enabled) { button->setEnabled(enabled); }
// Keeps the menu item and its button alike. In Qt setChecked does not emit triggered or clicked,
// so showing a state here does not count as a user's choice.
void SetModeItem(QAction* item, QToolButton* button, const TItemState& state) {
  item->setEnabled(state.Enabled);
  item->setChecked(state.Checked);
  button->setEnabled(state.Enabled);
  button->setChecked(state.Checked);
}
} // namespace

// Gathers the game's state and leaves the decisions to TurnMenuStates. One flag serves a whole
// group: the replay controls follow Undo, and the computer move and hint follow EnterMove.
void TChessForm::UpdateTurnMenus() {
  TMenuInput in;
  in.State = GameState;
  in.Mode = PlayerMode;
  in.GameOver = GameOver;
  in.ComputersTurn = ComputersTurn();
  in.StandardStart = StandardStart;
  in.TimeExpired = TimeExpired();
  in.FirstPly = FirstPly;
  in.LastPly = LastPly;
  in.CurrentPly = CurrentPly;
  const TTurnMenus m = TurnMenuStates(in);
  SetItem(SetBoardState1, m.SetBoardState);
  SetItem(Opening1, m.Opening);
  SetItem(SpeakMove1, m.SpeakMove);
  for (QAction* item : {Undo1, UndoAll1, Replay1}) SetItem(item, m.Undo);
  for (QToolButton* button : {UndoButton, UndoAllButton, ReplayButton}) SetButton(button, m.Undo);
  for (QAction* item : {Redo1, RedoAll1}) SetItem(item, m.Redo);
  for (QToolButton* button : {RedoButton, RedoAllButton}) SetButton(button, m.Redo);
  for (QAction* item : {EnterMove1, ComputerMove1, Hint1}) SetItem(item, m.EnterMove);
  for (QToolButton* button : {ComputerButton, HintButton}) SetButton(button, m.EnterMove);
  for (QAction* item : {Resign1, OfferDraw1}) SetItem(item, m.Resign);
}

// Passes on only the state, the mode and the game-over flag. A mode rule that comes to need
// another field must have it filled in here.
void TChessForm::UpdateModeMenus() {
  TMenuInput in;
  in.State = GameState;
  in.Mode = PlayerMode;
  in.GameOver = GameOver;
  const TModeMenus m = ModeMenuStates(in);
  SetModeItem(BoardSetup1, SetupButton, m.BoardSetup);
  SetModeItem(AutoPlay1, AutoPlayButton, m.AutoPlay);
  SetModeItem(PlayWhite1, PlayWhiteButton, m.PlayWhite);
  SetModeItem(PlayBlack1, PlayBlackButton, m.PlayBlack);
  SetModeItem(TwoPlayer1, TwoPlayerButton, m.TwoPlayer);
  SetModeItem(Analyse1, AnalyseButton, m.Analyse);
}

// ---- Piece controls ---------------------------------------------------------------

void TChessForm::CreatePiece(orv::TTransparentImage*& image, std::int16_t square, int type, int colour) {
  // The image has no parent yet, so the caller owns it until Insert hands it to the panel. The tag
  // is set before ConfigurePieceImage, in the same order as in ChangePiece.
  const BoardGeometry g = Geometry();
  image = new orv::TTransparentImage(nullptr);
  image->setTag(PieceCode(type, colour));
  ConfigurePieceImage(image);
  image->move(g.PieceLeft(SquareFile(square)), g.PieceTop(SquareRank(square)));
}

namespace {
void Insert(QWidget* panel, QWidget* image) {
  // Setting the parent hides the image, so it is shown afterwards. It also becomes the last child
  // and lies on top, and callers that insert pieces then call RaiseBoardOverlays.
  image->setParent(panel);
  image->show();
}
} // namespace

void TChessForm::InsertPieceAt(std::int16_t square, int type, int colour) {
  // Type 0 stands for an empty square, for which no control is made.
  if (type == 0) return;
  orv::TTransparentImage* image = nullptr;
  CreatePiece(image, square, type, colour);
  Insert(BoardPanel, image);
}

// Gives the child index for BoardControl, or -1 for an empty square. The index advances for each
// widget, piece or not, to match BoardControl's count. Should two images share the square, the
// later one in the list, which lies higher, is returned.
int TChessForm::LocatePieceAt(std::int16_t square) const {
  const BoardGeometry g = Geometry();
  int found = -1, index = 0;
  for (QObject* child : BoardPanel->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w) continue;
    if (IsOnBoardPiece(w) && g.ControlSquare(RectOf(w)) == square) found = index;
    ++index;
  }
  return found;
}

int TChessForm::LocateSquareAt(std::int16_t square) const {
  const BoardGeometry g = Geometry();
  int found = -1, index = 0;
  for (QObject* child : BoardPanel->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w) continue;
    auto* shape = dynamic_cast<TSquareShape*>(w);
    // The tag limit leaves out shapes that are not squares of the board.
    if (shape && shape->tag() < kTagBoardPanel && g.ControlSquare(RectOf(w)) == square) found = index;
    ++index;
  }
  return found;
}

// Replaces the low three bits and keeps colour and captured state: tag 9 changed to type 5 becomes
// 8 + 5 = 13. The type must fit in three bits, or it would spill into the colour.
void TChessForm::ChangePiece(orv::TTransparentImage* image, int type) {
  image->setTag((image->tag() & ~7) + type);
  ConfigurePieceImage(image);
}

void TChessForm::ChangePieceAt(std::int16_t square, int type) {
  const int index = LocatePieceAt(square);
  if (index >= 0) ChangePiece(AsPieceImage(BoardControl(index)), type);
}

// The check covers both an index of -1 and a control that is no piece on the board. After the
// deletion the indices of all later controls are one lower.
void TChessForm::DeletePieceNo(int index) {
  QWidget* w = BoardControl(index);
  if (w && IsOnBoardPiece(w)) delete w;
}

void TChessForm::DeletePieceAt(std::int16_t square) { DeletePieceNo(LocatePieceAt(square)); }

// Enters the piece in the captured record and then moves its image. RedrawTaken calls TakePiece
// directly, since there the record already holds the piece.
void TChessForm::TakePieceNo(int index) {
  QWidget* w = BoardControl(index);
  if (!w || !IsOnBoardPiece(w)) return;
  auto* image = AsPieceImage(w);
  const int type = PieceTypeOfTag(image->tag());
  if (type < 1 || type > 6) return;
  AddTakenPiece(PieceColourOfTag(image->tag()), type);
  TakePiece(image);
}

void TChessForm::TakePieceAt(std::int16_t square) { TakePieceNo(LocatePieceAt(square)); }

// Moves an image into its colour's captured row and marks it as captured, without touching the
// record. The image must not be captured yet, because the flag is added rather than merged and a
// second call would corrupt the tag.
void TChessForm::TakePiece(orv::TTransparentImage* image) {
  const BoardGeometry g = Geometry();
  const int step = g.TakenStep();
  const int colour = PieceColourOfTag(image->tag());
  int left = 4;
  const int top = TakenRowTop(g.BoardHeight(), Settings.PieceMetrics.PieceHeight, colour);
  for (orv::TTransparentImage* other : TakenPieces()) {
    if (other == image || other->y() != top || other->x() < left) continue;
    // Unsorted, the image goes one step past the rightmost piece. Sorted, lower and equal tags
    // push it right and higher ones make room: with a step of 20 and tags ending in 1 at 4 and 5
    // at 24, a new 3 lands at 24 and the 5 moves to 44. The flag is added for the comparison
    // because the others already carry it.
    if (!Settings.SortTaken || other->tag() <= image->tag() + kTagTaken)
      left = other->x() + step;
    else
      other->move(other->x() + step, other->y());
  }
  image->move(left, top);
  image->setTag(image->tag() + kTagTaken);
  SetPieceCaption(image, " " + Texts().Text(2017));
}

// Undoes a capture: takes the rightmost captured image of this type and colour back to the square.
// If there is none, neither the row nor the record changes.
void TChessForm::ReplacePieceAt(std::int16_t square, int type, int colour) {
  const int code = PieceCode(type, colour) + kTagTaken;
  orv::TTransparentImage* chosen = nullptr;
  for (QObject* child : BoardPanel->children()) {
    auto* image = dynamic_cast<orv::TTransparentImage*>(child);
    if (image && image->tag() == code && (!chosen || image->x() > chosen->x())) chosen = image;
  }
  if (!chosen) return;
  const BoardGeometry g = Geometry();
  // Closes the gap while the chosen image still stands in the row, since its place decides which
  // others move. With a step of 20 and the image at 24 taken out, the one at 44 moves to 24.
  for (orv::TTransparentImage* other : TakenPieces())
    if (other != chosen && other->y() == chosen->y() && other->x() > chosen->x())
      other->move(other->x() - g.TakenStep(), other->y());
  chosen->move(g.PieceLeft(SquareFile(square)), g.PieceTop(SquareRank(square)));
  chosen->setTag(chosen->tag() & ~kTagTaken);
  if (type >= 1 && type <= 6) RemoveTakenPiece(colour, type);
}

void TChessForm::MovePieceAt(std::int16_t from, std::int16_t to) {
  const int index = LocatePieceAt(from);
  // The window and the board disagree here, so the error is shown and DebugBoard brings them
  // together instead of moving anything.
  if (index < 0) {
    settings::ShowErrorMsg(kMsgNoPieceToMove, SquareText(std::uint16_t(from)));
    DebugBoard();
    return;
  }
  auto* image = AsPieceImage(BoardControl(index));
  // Looked up before the animation, while the mover is still on its own square; later the mover
  // itself could be found on the target. The victim is kept as a pointer, which the raise below
  // does not affect.
  const int targetIndex = LocatePieceAt(to);
  QWidget* victim = targetIndex >= 0 ? BoardControl(targetIndex) : nullptr;
  // With equal squares the lookup finds the moving piece, which must not capture itself.
  if (victim == image) victim = nullptr;
  image->raise();
  const BoardGeometry g = Geometry();
  // Both ends come from the squares and not from the image, so the path is the same wherever the
  // image happens to stand.
  const TPoint start{g.PieceLeft(SquareFile(from)), g.PieceTop(SquareRank(from))};
  const TPoint end{g.PieceLeft(SquareFile(to)), g.PieceTop(SquareRank(to))};
  const int n = AnimationSteps(Settings.MoveSpeed, GameState, image->isVisible());
  // Draws the points between the ends only; the last place is set after the loop. A count of 4
  // gives three points, and a count of 1 or less moves the piece at once.
  for (int i = 1; i < n; ++i) {
    const TPoint p = AnimationPoint(start, end, i, n);
    image->move(p.X, p.Y);
    // Painted immediately, because the loop does not return to the event loop, where a mere update
    // request would wait.
    BoardPanel->repaint();
    AnimationDelay(AnimationWait(i, n));
  }
  // Raising reordered the control list, so the victim's index is taken now.
  if (victim) {
    // The victim leaves the square before the mover is put on it, so the two never rest there
    // together. TakePieceNo retags the image without deleting it, so the count stays right.
    for (int i = 0, n = BoardControlCount(); i < n; ++i)
      if (BoardControl(i) == victim) TakePieceNo(i);
  }
  image->move(end.X, end.Y);
  image->show();
  BoardPanel->repaint();
  // States up to and including gsQuietReplay make no sound, so the order of the state values
  // matters here.
  if (Settings.AudioType > 0 && GameState > gsQuietReplay) PlayPlaceSound();
}

void TChessForm::UpdateMarkerLine(std::int16_t from, std::int16_t to) {
  const BoardGeometry g = Geometry();
  const int head = MarkerLine->arrowHead();
  const TMarkerPlacement m =
      MarkerPlacement(g.SquareCentreX(SquareFile(from)), g.SquareCentreY(SquareRank(from)),
                      g.SquareCentreX(SquareFile(to)), g.SquareCentreY(SquareRank(to)), head);
  // The placement is worked out from the corner of the squares, so the edges are added to reach
  // panel coordinates. Start and stop count from the marker's own corner and need no such shift.
  MarkerLine->setGeometry(m.Bounds.Left + g.EdgeWidth(), m.Bounds.Top + g.EdgeHeight(), m.Bounds.Width,
                          m.Bounds.Height);
  MarkerLine->setStartX(m.Start.X);
  MarkerLine->setStartY(m.Start.Y);
  MarkerLine->setStopX(m.Stop.X);
  MarkerLine->setStopY(m.Stop.Y);
  // The geometry above is set even when the marker stays hidden, so RotateBoard can read the ends
  // back in either case.
  MarkerLine->setVisible(MarkerVisible(Settings.MoveMarker, CurrentPly, GameState));
  MarkerLine->raise();
}

// Turns the view by half a turn. The square shapes stay put, because the half turn maps light
// squares on light and dark on dark; pieces are drawn again, labels are mirrored and the arrow is
// rebuilt. Its ends are read before the flip, while they still fit the old layout.
void TChessForm::RotateBoard() {
  const BoardGeometry g = Geometry();
  const int width = g.BoardWidth(), height = g.BoardHeight();
  const QPoint start = MarkerLine->pos() + QPoint(MarkerLine->startX(), MarkerLine->startY());
  const QPoint stop = MarkerLine->pos() + QPoint(MarkerLine->stopX(), MarkerLine->stopY());
  Settings.Rotated = !Settings.Rotated;
  // Has to follow the flip, since the new images get their places from the turned geometry.
  RedrawBoard();
  for (QObject* child : BoardPanel->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || (!qobject_cast<QLabel*>(w) && w != MoveCursor)) continue;
    if (w == FreezePanel) continue;
    // Mirrors the control through the panel's centre with its text unchanged: in a width of 400, a
    // label 45 wide at 20 goes to 335.
    w->move(width - w->x() - w->width(), height - w->y() - w->height());
  }
  const BoardGeometry turned = Geometry();
  // The mirrored point in the turned layout names the same square as the old point did before: a1,
  // once at the lower left, is now at the upper right.
  const std::int16_t from = turned.PointSquare(width - start.x(), height - start.y());
  const std::int16_t to = turned.PointSquare(width - stop.x(), height - stop.y());
  UpdateMarkerLine(from, to);
  Rotate1->setChecked(Settings.Rotated);
  RotateButton->setChecked(Settings.Rotated);
}

// Reads the position off the piece images. Starting from an empty board clears squares without an
// image, along with their highlights. Only Board changes; SetupBoard and RepairEngineBoard pass it
// on to the engine.
void TChessForm::SetupCurrentBoard() {
  Board = TBoard{};
  const BoardGeometry g = Geometry();
  for (orv::TTransparentImage* image : BoardPieces()) {
    const std::int16_t square = g.ControlSquare(RectOf(image));
    const int file = SquareFile(square), rank = SquareRank(square);
    if (file < 1 || file > 8 || rank < 1 || rank > 8) continue;
    Board.At(file, rank).Piece = std::uint8_t(PieceTypeOfTag(image->tag()));
    Board.At(file, rank).Colour = std::uint8_t(PieceColourOfTag(image->tag()));
  }
}

// Takes the shown pieces as the new game's position. The turn status is refreshed even if InitGame
// refuses the position, and the caller learns of that from the result.
bool TChessForm::SetupBoard() {
  SetupCurrentBoard();
  const bool ok = InitGame(&Board, &PositionInfo);
  UpdateTurnStatus();
  return ok;
}

namespace {
// Puts the shown board on the engine and keeps it there: the engine reloads its stored
// state on every call, so the repair is stored as well. A running search is ended first,
// since it works on the board being replaced.
void RepairEngineBoard(const TBoard& board) {
  if (EngineStatus() == esThinking || EngineStatus() == esPondering) EngineCancel();
  // Without a stored state to load, nothing is changed. A board that SetupEngineBoard refuses is
  // not stored, so the state stored before remains.
  if (!LoadEngineState()) return;
  if (SetupEngineBoard(&board)) StoreEngineState();
}
} // namespace

void TChessForm::DebugBoard() {
  // A silent replay (a game being loaded) has just listed the moves of this position
  // while executing or retracting the move, and shows no board to check.
  if (GameState == gsSilent) return;
  // Comes before the test for controls, so the hints are brought up to date even when there is no
  // board to check.
  ComputeHints();
  if (!Background) return;
  bool reported = false;
  // Notes a mismatch even when debug messages are off, so the repair and the redraw at the end do
  // not depend on that setting. The general heading appears once, before the first detail.
  const auto report = [&](const std::string& text) {
    if (Settings.Debug) {
      if (!reported) settings::ShowErrorMsg(kMsgInternalError, "");
      settings::ShowErrorText(text);
    }
    reported = true;
  };
  const BoardGeometry g = Geometry();
  if (!DragPiece->isHidden()) {
    report("Internal Error V1: Drag piece is not hidden.");
    DragPiece->hide();
  }
  bool repair = false;
  // The first pass goes from the images to Board and finds pieces that are wrong or too many. A
  // missing image cannot show up here; the second pass, over the squares, catches it.
  for (QObject* child : BoardPanel->children()) {
    auto* image = dynamic_cast<orv::TTransparentImage*>(child);
    if (!image || image == DragPiece || image == Background || !image->isEnabled()) continue;
    TBoardCell piece{std::uint8_t(PieceTypeOfTag(image->tag())), std::uint8_t(PieceColourOfTag(image->tag())), 0, 0};
    const std::string name = game::PieceFullName(Texts(), piece);
    const std::int16_t square = g.ControlSquare(RectOf(image));
    // The piece being dragged is the drag's source; DragPiece only shows it.
    if (image == DragSource) {
      if (image->tag() & kTagTaken)
        report("Internal Error D1: Taken " + name + " is still in drag mode.");
      else
        report("Internal Error D2: " + name + " on " + SquareText(std::uint16_t(square)) + " is still in drag mode.");
      EndPieceDrag();
    }
    // Captured pieces were needed for the drag check only; they have no cell to be compared with.
    if (!IsOnBoardPiece(image)) continue;
    const int file = SquareFile(square), rank = SquareRank(square);
    if (file < 1 || file > 8 || rank < 1 || rank > 8) continue;
    const TBoardCell& cell = Board.At(file, rank);
    if (cell.Piece != piece.Piece || cell.Colour != piece.Colour) {
      report("Internal Error C1: " + name + " on " + SquareText(std::uint16_t(square)) +
             " does not match internal board layout (board says " + game::PieceFullName(Texts(), cell) +
             " in that position).");
      repair = true;
    }
  }
  if (repair) {
    // Board takes over what the window shows before the engine gets it, so that the second pass
    // and the engine work from the same position.
    SetupCurrentBoard();
    RepairEngineBoard(Board);
  }
  repair = false;
  for (int file = 1; file <= 8; ++file)
    for (int rank = 1; rank <= 8; ++rank) {
      const TBoardCell& cell = Board.At(file, rank);
      // Begins as an empty square with the cell's own colour, so that a missing image differs in
      // the piece alone.
      TBoardCell shown{0, cell.Colour, 0, 0};
      const int index = LocatePieceAt(MakeSquare(file, rank));
      if (index >= 0) {
        const int tag = AsPieceImage(BoardControl(index))->tag();
        shown.Piece = std::uint8_t(PieceTypeOfTag(tag));
        shown.Colour = std::uint8_t(PieceColourOfTag(tag));
      }
      // Colour counts only where the cell holds a piece, because the colour field of an empty cell
      // carries no meaning.
      if (shown.Piece != cell.Piece || (cell.Piece != 0 && shown.Colour != cell.Colour)) {
        report("Internal Error B1: " + game::PieceFullName(Texts(), cell) + " on " +
               SquareText(MakeSquare(file, rank)) + " does not match board window (window says " +
               game::PieceFullName(Texts(), shown) + " in that position). Change internal board layout?");
        repair = true;
      }
    }
  if (repair) {
    SetupCurrentBoard();
    RepairEngineBoard(Board);
  }
  if (reported) {
    // The hints go first, because the redraw takes its tips and cursors from them and the repair
    // may have changed the position.
    ComputeHints();
    RedrawBoard();
  }
}

// ---- Redrawing --------------------------------------------------------------------

void TChessForm::RedrawBoard() {
  CreateBoardControls();
  // Old images go before new ones come, or each square would hold two. The captured rows are not
  // touched.
  ClearBoard();
  for (int rank = 8; rank >= 1; --rank)
    for (int file = 8; file >= 1; --file) {
      const TBoardCell& cell = Board.At(file, rank);
      if (cell.Piece) InsertPieceAt(MakeSquare(file, rank), cell.Piece, cell.Colour);
    }
  // The new images lie on top of all else at this point, so the overlays are raised again.
  // UpdatePieces follows because tips and cursors belong to the single image and were lost with
  // the old ones.
  RaiseBoardOverlays(*this);
  UpdatePieces();
  UpdateTurnStatus();
}

void TChessForm::RedrawTaken(int rebuild) {
  CreateBoardControls();
  ClearTakenPanel();
  // With rebuild set, the record is reset and each piece on the board is then struck from it,
  // leaving the missing ones as captured. If the reset record holds two knights of a colour and
  // one is on the board, one remains. Without it, the present record is just drawn again.
  if (rebuild) {
    game::ResetTakenPieces(Taken);
    for (int rank = 1; rank <= 8; ++rank)
      for (int file = 1; file <= 8; ++file) {
        const TBoardCell& cell = Board.At(file, rank);
        if (cell.Piece) RemoveTakenPiece(cell.Colour, cell.Piece);
      }
  }
  const auto place = [this](int type, int colour) {
    orv::TTransparentImage* image = nullptr;
    // Square 0 is only a filler, since TakePiece sets the real place at once.
    CreatePiece(image, 0, type, colour);
    Insert(BoardPanel, image);
    TakePiece(image);
  };
  for (int colour = 0; colour <= 1; ++colour) {
    // Sorted rows come from the counts by rising type. Unsorted ones keep the order of the list,
    // whose slots are read from 1 to kTakenSlots with empty ones passed over.
    if (Settings.SortTaken) {
      for (int type = 1; type <= 6; ++type)
        for (int n = 0; n < Taken.Count[colour][type]; ++n) place(type, colour);
    } else {
      for (int slot = 1; slot <= game::kTakenSlots; ++slot)
        if (const int type = Taken.List[colour][slot]) place(type, colour);
    }
  }
  RaiseBoardOverlays(*this);
}

void TChessForm::RedrawClocks() {
  const int left = TurnPanel->x(), width = TurnPanel->width(), height = TurnPanel->height();
  const int top = ClocksTop();
  const std::array<orv::TClockFace*, 3> clocks{GameClockFace, WhiteClockFace, BlackClockFace};
  if (!Settings.ShowAnalogue && !Settings.ShowDigital) {
    for (orv::TClockFace* clock : clocks) clock->hide();
    return;
  }
  for (orv::TClockFace* clock : clocks) {
    clock->setDigital(Settings.ShowDigital);
    clock->show();
  }
  if (Settings.ShowAnalogue) {
    // With the panel at 8, 200 wide and 24 high, White's clock spans 8 to 60, the game clock 64 to
    // 152 and Black's starts at 156, which leaves gaps of 4.
    GameClockFace->setGeometry(left + 2 * height + 8, top - 2, width - 4 * height - 16, 2 * height + 8);
    WhiteClockFace->setGeometry(left, top, 2 * height + 4, 2 * height + 4);
  } else {
    for (orv::TClockFace* clock : clocks) clock->setShowHunds(Settings.ShowHundredths);
    GameClockFace->setGeometry(left, top, width, height);
    // QRect's bottom is the last pixel inside, so 1 reaches the lower edge and 4 is the gap. Half
    // the width less 2 on either side leaves 4 between the players' clocks.
    WhiteClockFace->setGeometry(left, GameClockFace->geometry().bottom() + 1 + 4, width / 2 - 2, height);
  }
  // Takes size and height from White's clock, so it has to come after that clock is placed in
  // either layout.
  BlackClockFace->setGeometry(left + width - WhiteClockFace->width(), WhiteClockFace->y(), WhiteClockFace->width(),
                              WhiteClockFace->height());
}

void TChessForm::RedrawText() {
  const QString family = settings::ToQString(Settings.BoardFont);
  for (QWidget* w : std::initializer_list<QWidget*>{BoardPanel, TurnPanel, GameClockFace, WhiteClockFace,
                                                    BlackClockFace}) {
    QFont font = w->font();
    // With no font name set, each control keeps the family it has.
    if (!family.isEmpty()) font.setFamily(family);
    w->setFont(font);
  }
  QFont grid = DrawGrid->font();
  if (Settings.BoardFixed) {
    grid.setFamily(QStringLiteral("Courier New"));
    grid.setStyleHint(QFont::TypeWriter);
    grid.setFixedPitch(true);
  } else {
    if (!family.isEmpty()) grid.setFamily(family);
    // The font is copied from the grid, so the hint and pitch of an earlier fixed setting have to
    // be undone explicitly.
    grid.setStyleHint(QFont::AnyStyle);
    grid.setFixedPitch(false);
  }
  DrawGrid->setFont(grid);
}

void TChessForm::ResetSquare(TSquareShape* square) {
  // Over a visible texture the square is drawn as a mask that lets it show through, otherwise as
  // plain colour. It has to be applied again whenever Background is shown or hidden.
  square->setPenMode(Background && !Background->isHidden() ? TPenMode::Mask : TPenMode::Copy);
}

void TChessForm::ResetSquares() {
  for (QObject* child : BoardPanel->children()) {
    auto* square = dynamic_cast<TSquareShape*>(child);
    if (square && square->tag() < kTagBoardPanel) ResetSquare(square);
  }
}

// The last one raised lies highest: FreezePanel covers everything, and the dragged piece passes
// over the arrow. The raises reorder the panel's children, so an index found earlier no longer
// holds.
void RaiseBoardOverlays(TChessForm& form) {
  form.MarkerLine->raise();
  form.DragPiece->raise();
  form.FreezePanel->raise();
}

} // namespace gamewindow
