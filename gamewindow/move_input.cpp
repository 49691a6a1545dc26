// Moves made with the mouse and the keyboard on the board: a piece dragged by our own
// press, move and release handling (the control under the pointer is asked whether it
// takes the piece), two-click moves with the chosen square flashing, square and piece
// hints, the keyboard's square cursor and typed moves, and in board set-up the captured
// rows as a palette. The engine decides every move's legality.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include "game/core/move_hints.h"
#include "game/core/vocabulary.h"
#include "gamewindow/board_view_parts.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/board_view_rules.h"
#include "gamewindow/dialogs/entry_dialogs.h"
#include "gamewindow/square_shape.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

namespace {

// The chosen square toggles once per 320 ms, so a full cycle of lit and plain takes 640 ms.
constexpr int kFlashMs = 320;
// A dynamic property on the control itself marks it as wired, so its handlers are set once, and a
// control created later counts as not yet wired.
constexpr const char* kWiredProperty = "MoveInputWired";

// A drop here means taking the piece off the board: PieceDragOver accepts it in board set-up and
// refuses it in play.
bool RemovesPiece(int tag) { return (tag & kTagTaken) || (tag & kTagBoardPanel); }

int CursorOf(const QWidget* w) { return w ? w->property(kCursorProperty).toInt() : 0; }

bool IsPawnImage(const QWidget* w) { return PieceTypeOfTag(TagOf(w)) == ptPawn; }

// A pawn image dropped on the first or last rank is a promotion.
bool PromotesAt(const QWidget* piece, std::int16_t square) {
  // The pawn's colour is not looked at. In play the engine's test of the pattern rejects a pawn
  // that has no business on that rank.
  const int rank = SquareRank(square);
  return IsPawnImage(piece) && (rank == 1 || rank == 8);
}

// The engine's move pattern for a piece dropped from one square on another.
TMoveRecord DropPattern(std::int16_t from, std::int16_t to, std::uint8_t promotion) {
  // Fields not set below stay zero. The piece field carries just the promotion choice, and 0
  // stands for a move that promotes nothing.
  TMoveRecord pattern{};
  pattern.FromFile = std::uint8_t(SquareFile(from));
  pattern.FromRank = std::uint8_t(SquareRank(from));
  pattern.ToFile = std::uint8_t(SquareFile(to));
  pattern.ToRank = std::uint8_t(SquareRank(to));
  pattern.Piece = promotion;
  return pattern;
}

// The application's filter that gives the main window its key preview, wires the board's
// controls before their first press and serves presses on the panels.
class MoveInputFilter : public QObject {
public:
  using QObject::QObject;
  // Installed on the application, this sees events of other windows and of non-widgets too, so the
  // cheap refusals come first. Returning true swallows an event; returning false lets it go on to
  // its target.
  bool eventFilter(QObject* target, QEvent* event) override {
    TChessForm* form = ChessForm;
    // Events arrive before the form is built. The flash timer must exist because ConnectMoveInput
    // connects to it, and the widget test is what makes the cast below valid.
    if (!form || !form->FlashTimer || !target->isWidgetType()) return false;
    if (!form->MoveInputConnected) form->ConnectMoveInput();
    auto* widget = static_cast<QWidget*>(target);
    switch (event->type()) {
    case QEvent::KeyPress:
      // Keys typed in a dialog belong to another window and must not be taken for moves.
      if (widget->window() != form) return false;
      return form->PreviewKey(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      // While a piece is dragged the board panel follows the pointer, whichever of its
      // controls the window system hands the event to.
      if (!form->DragSource || (widget != form->BoardPanel && !form->BoardPanel->isAncestorOf(widget))) return false;
      // The event's position is relative to the widget that got it, while the drag methods expect
      // panel coordinates.
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint p = widget->mapTo(form->BoardPanel, mouse->position().toPoint());
      if (event->type() == QEvent::MouseMove)
        form->DragMoved(p);
      else if (mouse->button() == Qt::LeftButton)
        form->DragReleased(p);
      // The event ends here, so a control's own mouse-up handler does not run during a drag;
      // DragReleased calls ShapeMouseUp itself for that reason.
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // The filter runs before the control gets the event, so handlers set now already serve this
      // very press. Pieces that appear during the game are thus wired when first pressed.
      if (widget->parentWidget() == form->BoardPanel) form->WireBoardControl(widget);
      if (widget == form->BoardPanel && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
          const QPoint p = mouse->position().toPoint();
          form->BoardPanelMouseDown(widget, orv::mbLeft, 0, p.x(), p.y());
        }
      }
      // The clock faces press the clock themselves; of the rest of the status panel only
      // the panel itself does, so a click into the move list or the comment never passes
      // the turn.
      if (widget == form->StatusPanel && event->type() == QEvent::MouseButtonPress) form->ClockClick(widget);
      // The press must travel on, or the handler just wired would not be called.
      return false;
    default:
      return false;
    }
  }
};

void InstallMoveInputFilter() { qApp->installEventFilter(new MoveInputFilter(qApp)); }

} // namespace

// Qt runs the function when the application object is constructed, so no start-up code has to call
// it. The filter is a child of the application and is deleted with it.
Q_COREAPP_STARTUP_FUNCTION(InstallMoveInputFilter)

// ---- Wiring -------------------------------------------------------------------------

void TChessForm::ConnectMoveInput() {
  MoveInputConnected = true;
  connect(FlashTimer, &QTimer::timeout, this, [this] { FlashTimerTimer(); });
  for (orv::TClockFace* clock : {WhiteClockFace, BlackClockFace, GameClockFace})
    clock->OnMouseDown = [this](QWidget* sender, orv::TMouseButton, orv::TShiftState, int, int) { ClockClick(sender); };
}

// Gives a control the press handler for its kind, once. The arrow is compared by identity first;
// the floating drag image and the background are images too but are no pieces, so they get no
// handlers. Mouse-up leads to ShapeMouseUp for all three kinds, which clears hint squares.
void TChessForm::WireBoardControl(QWidget* w) {
  auto* control = dynamic_cast<orv::TGraphicControl*>(w);
  if (!control || control->property(kWiredProperty).toBool()) return;
  control->setProperty(kWiredProperty, true);
  if (control == MarkerLine) {
    control->OnMouseDown = [this](QWidget* s, orv::TMouseButton b, orv::TShiftState sh, int x, int y) {
      ShapeMouseDown(s, b, sh, x, y);
    };
    control->OnMouseUp = [this](QWidget*, orv::TMouseButton, orv::TShiftState, int, int) { ShapeMouseUp(); };
    return;
  }
  if (dynamic_cast<orv::TTransparentImage*>(w) && w != DragPiece && w != Background) {
    control->OnMouseDown = [this](QWidget* s, orv::TMouseButton b, orv::TShiftState sh, int x, int y) {
      PieceMouseDown(s, b, sh, x, y);
    };
    control->OnMouseUp = [this](QWidget*, orv::TMouseButton, orv::TShiftState, int, int) { ShapeMouseUp(); };
    return;
  }
  if (dynamic_cast<TSquareShape*>(w)) {
    control->OnMouseDown = [this](QWidget* s, orv::TMouseButton b, orv::TShiftState sh, int x, int y) {
      SquareMouseDown(s, b, sh, x, y);
    };
    control->OnMouseUp = [this](QWidget*, orv::TMouseButton, orv::TShiftState, int, int) { ShapeMouseUp(); };
  }
}

// ---- Dragging -----------------------------------------------------------------------

QWidget* TChessForm::BoardControlAt(QPoint p) const {
  // The panel holds the mouse while a piece is dragged, so the point may lie beyond it,
  // where nothing takes a drop.
  if (!BoardPanel->rect().contains(p)) return nullptr;
  // Qt keeps siblings in stacking order with the topmost last, so walking backwards finds the
  // uppermost control at the point first.
  const QObjectList& children = BoardPanel->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* w = qobject_cast<QWidget*>(*it);
    // These lie over the board without being drop targets. The floating image in particular is
    // under the pointer during a drag and would otherwise hide the real target.
    if (!w || w->isHidden() || w == DragPiece || w == DragSource || w == MarkerLine || w == MoveCursor ||
        w == FreezePanel || w == Background || !w->geometry().contains(p))
      continue;
    const int tag = TagOf(w);
    if (tag == kTagBackground || tag == kTagBevel) continue;
    if (dynamic_cast<orv::TTransparentImage*>(w) || dynamic_cast<TSquareShape*>(w) || qobject_cast<QLabel*>(w)) return w;
  }
  // A point on the panel that meets no piece, square or label falls to the panel, and its tag then
  // decides what a drop means.
  return BoardPanel;
}

// Setting DragSource is what makes the event filter route moves and releases here. The mouse grab
// must be undone by DragReleased or EndPieceDrag, which also bring the hidden piece back through
// PieceEndDrag.
void TChessForm::BeginDrag(QWidget* piece, int x, int y) {
  DragSource = piece;
  BoardPanel->grabMouse();
  if (Settings.DragPieces) {
    DragPiece->setTag(TagOf(piece) + kTagDragging);
    ConfigurePieceImage(DragPiece);
    DragPiece->setTransparent(true);
    // Centres the image on the pointer. With the piece at 100, pressed 20 pixels in, and a piece
    // width of 50, the left edge becomes 100 + 20 - 25 = 95, which puts the centre at 120.
    DragPiece->move(piece->x() + x - Settings.PieceMetrics.PieceWidth / 2,
                    piece->y() + y - Settings.PieceMetrics.PieceHeight / 2);
    DragPiece->raise();
    DragPiece->show();
    piece->hide();
  }
}

// Asking whether the target accepts the piece also moves the floating image, as PieceDragOver does
// both. Beyond the panel there is no target, so the image stays where it was last and the cursor
// shows a refusal.
void TChessForm::DragMoved(QPoint p) {
  if (!DragSource) return;
  QWidget* target = BoardControlAt(p);
  bool accept = false;
  if (target) {
    const QPoint local = target->mapFrom(BoardPanel, p);
    accept = DragOverAt(target, DragSource, local.x(), local.y());
  }
  BoardPanel->setCursor(accept ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void TChessForm::DragReleased(QPoint p) {
  if (!DragSource) return;
  // The drop can remove the dragged piece or its target, for example in set-up or when a game
  // starts, so both are held by pointers that turn null with the widget.
  QPointer<QWidget> source = DragSource;
  // Cleared before the drop, since a promotion dialog or the next move may process messages, and
  // mouse events arriving then must not be handled as part of this drag.
  DragSource = nullptr;
  BoardPanel->releaseMouse();
  QPointer<QWidget> target = BoardControlAt(p);
  const QPoint local = target ? target->mapFrom(BoardPanel, p) : p;
  const bool dropped = BusyCount <= 0 && target && DragOverAt(target, source, local.x(), local.y());
  if (dropped) PieceDragDrop(target, source, local.x(), local.y());
  // Only a release on the piece's own square is a click that chooses it for a second
  // click; a drag refused elsewhere leaves nothing chosen and nothing flashing.
  const BoardGeometry g = Geometry();
  if (!dropped && source && source == ClickPiece && g.PointSquare(p.x(), p.y()) != g.ControlSquare(RectOf(source)))
    CancelClickMove();
  if (source) PieceEndDrag(source, target, local.x(), local.y());
  ShapeMouseUp();
}

// Gives up a drag without a drop: the mouse is released and the piece shown again where it stood.
// Does nothing when no drag is on.
void TChessForm::EndPieceDrag() {
  QWidget* source = DragSource;
  if (!source) return;
  DragSource = nullptr;
  BoardPanel->releaseMouse();
  PieceEndDrag(source, nullptr, 0, 0);
}

bool TChessForm::DragOverAt(QWidget* sender, QWidget* source, int x, int y) {
  if (sender == MarkerLine) return ShapeDragOver(sender, source, x, y);
  return PieceDragOver(sender, source, x, y);
}

// The one test of whether a drop is acceptable, used for drags, second clicks and the space bar.
// While a floating image is shown, it also moves that image to the pointer, so it is not a pure
// query.
bool TChessForm::PieceDragOver(QWidget* sender, QWidget* source, int x, int y) {
  auto* piece = AsPieceImage(source);
  if (!piece || piece == DragPiece) return false;
  if (Settings.DragPieces && DragPiece->isVisible()) {
    const QPoint p = BoardPanelPoint(sender, QPoint(x, y));
    DragPiece->move(p.x() - Settings.PieceMetrics.PieceWidth / 2, p.y() - Settings.PieceMetrics.PieceHeight / 2);
  }
  const int senderTag = TagOf(sender);
  const BoardGeometry g = Geometry();
  if (GameState == gsSetup) {
    if (RemovesPiece(senderTag))
      return !(Settings.ValidateBoard && PieceTypeOfTag(piece->tag()) == ptKing && !IsTakenPieceTag(piece->tag()));
    const std::int16_t to = g.ControlSquare(RectOf(sender));
    if (LocatePieceAt(to) >= 0) return false;
    if (IsPawnImage(piece)) {
      const int rank = SquareRank(to);
      // Colour 0 may stand on ranks 2 to 8 and the other colour on 1 to 7. The far rank is allowed
      // because PieceDragDrop then asks for a promotion piece; a pawn of colour 0 on rank 1 is
      // refused.
      return PieceColourOfTag(piece->tag()) == 0 ? rank >= 2 && rank <= 8 : rank >= 1 && rank <= 7;
    }
    return true;
  }
  if (RemovesPiece(senderTag) || IsTakenPieceTag(piece->tag())) return false;
  const std::int16_t from = g.ControlSquare(RectOf(piece));
  const std::int16_t to = g.ControlSquare(RectOf(sender));
  // Whether a promotion is legal does not depend on the piece chosen, so a queen serves for the
  // test and the player is asked only when the piece is really dropped.
  const TMoveRecord pattern = DropPattern(from, to, PromotesAt(piece, to) ? ptQueen : 0);
  // A drop on the piece's own square is refused without asking the engine, which is how a plain
  // click ends up as no move. An engine result of 0 means the move is possible.
  return from != to && EngineTestMove(pattern) == 0;
}

void TChessForm::PieceDragDrop(QWidget* sender, QWidget* source, int x, int y) {
  // Every way of dropping (drag, second click, space bar) passes the drag test first.
  if (!PieceDragOver(sender, source, x, y)) return;
  auto* piece = AsPieceImage(source);
  const BoardGeometry g = Geometry();
  if (GameState == gsSetup) {
    if (RemovesPiece(TagOf(sender))) {
      // A piece from the captured rows dropped back off the board changes nothing.
      if (!IsTakenPieceTag(piece->tag())) TakePieceAt(g.ControlSquare(RectOf(piece)));
    } else {
      const std::int16_t to = g.ControlSquare(RectOf(sender));
      // Captured-row pieces act as a palette: a piece of the same type and colour is put on the
      // square, while a piece already on the board is simply moved.
      if (IsTakenPieceTag(piece->tag()))
        ReplacePieceAt(to, PieceTypeOfTag(piece->tag()), PieceColourOfTag(piece->tag()));
      else
        piece->move(g.PieceLeft(g.ControlFile(RectOf(sender))), g.PieceTop(g.ControlRank(RectOf(sender))));
      if (PromotesAt(piece, to)) {
        // The pawn is looked up by its square, because after a palette drop the one on the board
        // is not the control that was dragged.
        const int index = LocatePieceAt(to);
        if (index >= 0) ChangePiece(AsPieceImage(BoardControl(index)), ChoosePromotion());
      }
    }
    CancelClickMove();
    SetupBoard();
    RedrawSquares();
    return;
  }
  // StartupGame may rebuild the pieces. If the dragged one is gone, its square can no longer be
  // read and the move is dropped.
  QPointer<orv::TTransparentImage> guard = piece;
  StartupGame();
  if (!guard) return;
  const std::int16_t from = g.ControlSquare(RectOf(piece));
  const std::int16_t to = g.ControlSquare(RectOf(sender));
  const TMoveRecord pattern = DropPattern(from, to, PromotesAt(piece, to) ? ChoosePromotion() : 0);
  if (EngineMakeMove(pattern) != 0) return;
  // Hidden before the move is accepted, because AcceptLastMove goes on to the next move and the
  // image would hang over the board meanwhile.
  DragPiece->hide();
  AcceptLastMove();
}

void TChessForm::PieceEndDrag(QWidget* sender, QWidget*, int, int) {
  DragPiece->hide();
  if (sender) sender->show();
  BoardPanel->unsetCursor();
  // A piece still chosen for a two-click move keeps the drag cursor as a sign that a second click
  // is awaited.
  if (ClickPiece) BoardPanel->setCursor(Qt::DragMoveCursor);
}

// ---- The marker arrow passes events to what lies beneath ----------------------------

// The arrow is no ancestor of the squares and pieces it lies over, so its points go
// through the board panel's coordinates (through the screen should the arrow ever lie
// outside the panel).
QPoint TChessForm::BoardPanelPoint(const QWidget* w, QPoint p) const {
  if (w == BoardPanel) return p;
  if (BoardPanel->isAncestorOf(w)) return w->mapTo(BoardPanel, p);
  return BoardPanel->mapFromGlobal(w->mapToGlobal(p));
}

// Finds what lies beneath a point of the arrow. With pieces set, a piece on the square wins over
// the square; otherwise only squares are looked for. The local point is written just when a
// control is returned, so callers test the result first.
QWidget* TChessForm::ControlUnderArrow(QWidget* arrow, int x, int y, bool pieces, QPoint& local) const {
  const QPoint onPanel = BoardPanelPoint(arrow, QPoint(x, y));
  const std::int16_t square = Geometry().PointSquare(onPanel.x(), onPanel.y());
  int index = pieces ? LocatePieceAt(square) : -1;
  if (index < 0) index = LocateSquareAt(square);
  if (index < 0) return nullptr;
  QWidget* control = BoardControl(index);
  local = control->mapFrom(BoardPanel, onPanel);
  return control;
}

QWidget* TChessForm::SquareUnderArrow(QWidget* arrow, int x, int y, QPoint& local) const {
  return ControlUnderArrow(arrow, x, y, false, local);
}

bool TChessForm::ShapeDragOver(QWidget* sender, QWidget* source, int x, int y) {
  QPoint local;
  QWidget* shape = SquareUnderArrow(sender, x, y, local);
  return shape && PieceDragOver(shape, source, local.x(), local.y());
}

void TChessForm::ShapeDragDrop(QWidget* sender, QWidget* source, int x, int y) {
  QPoint local;
  if (QWidget* shape = SquareUnderArrow(sender, x, y, local)) PieceDragDrop(shape, source, local.x(), local.y());
}

void TChessForm::ShapeMouseDown(QWidget* sender, orv::TMouseButton button, orv::TShiftState shift, int x, int y) {
  QPoint local;
  // A press looks for pieces first, so a piece beneath the arrow can still be picked up, whereas
  // drops through the arrow go to the square.
  QWidget* control = ControlUnderArrow(sender, x, y, true, local);
  if (!control) return;
  if (IsOnBoardPiece(control))
    PieceMouseDown(control, button, shift, local.x(), local.y());
  else
    SquareMouseDown(control, button, shift, local.x(), local.y());
}

// ---- Presses --------------------------------------------------------------------------

void TChessForm::PieceMouseDown(QWidget* sender, orv::TMouseButton button, orv::TShiftState shift, int x, int y) {
  if (button == orv::mbRight) {
    SquareMouseDown(sender, button, shift, x, y);
    return;
  }
  auto* piece = AsPieceImage(sender);
  // A move made in a pause of a replay would cut the rest of the replay off the record.
  if (button != orv::mbLeft || !piece || Freeze1->isChecked() || BusyCount > 0) return;
  const int cursor = CursorOf(piece);
  // Only a piece carrying one of these two cursor numbers can be picked up. A press on another
  // piece counts as a press on its square, which lets a second click capture it.
  if (cursor == 888 || cursor == 889) {
    if (Settings.TwoClickMove) {
      // With two-click moves on, one press both chooses the piece and starts a drag. The release
      // decides: on the piece's own square the choice stays, elsewhere it becomes a drop or is
      // cancelled.
      ClickPiece = piece;
      StartClickMove();
    }
    BeginDrag(piece, x, y);
  } else {
    SquareMouseDown(sender, button, shift, x, y);
  }
  if (Settings.PieceHints && IsBoardPieceTag(piece->tag())) {
    const std::int16_t square = Geometry().ControlSquare(RectOf(piece));
    for (const game::THintList* list : {&MoverHints, &OpponentHints})
      for (const TMoveRecord& m : *list) {
        // A hint list ends at its first entry with piece 0. The break leaves just the inner loop,
        // so the opponent's list is still read and either side's piece shows its targets.
        if (m.Piece == 0) break;
        if (MakeSquare(m.FromFile, m.FromRank) == square) LightSquare(MakeSquare(m.ToFile, m.ToRank));
      }
  }
}

void TChessForm::SquareMouseDown(QWidget* sender, orv::TMouseButton button, orv::TShiftState, int x, int y) {
  if (Freeze1->isChecked()) return;
  if (button == orv::mbRight) {
    if (!Settings.SquareHints) return;
    // Flashing and hints both use the square's pen mode, so a pending choice is ended before hints
    // are lit.
    CancelClickMove();
    const std::int16_t square = Geometry().ControlSquare(RectOf(sender));
    for (const TMoveRecord& m : MoverHints) {
      if (m.Piece == 0) break;
      if (game::IsPlainMoveTo(m, std::uint16_t(square))) LightSquare(MakeSquare(m.FromFile, m.FromRank));
    }
    for (const TMoveRecord& m : OpponentHints) {
      if (m.Piece == 0) break;
      if (game::IsMoveTo(m, std::uint16_t(square))) LightSquare(MakeSquare(m.FromFile, m.FromRank));
    }
    return;
  }
  // The second click of a two-click move. If PieceDragDrop refuses the square, the piece stays
  // chosen and another target can be tried.
  if (button == orv::mbLeft && ClickPiece && BusyCount <= 0) PieceDragDrop(sender, ClickPiece, x, y);
}

void TChessForm::BoardPanelMouseDown(QWidget* sender, orv::TMouseButton button, orv::TShiftState shift, int x, int y) {
  if (button != orv::mbLeft || !Settings.TwoClickMove || Freeze1->isChecked() || !ClickPiece || BusyCount > 0) return;
  if (PieceDragOver(sender, ClickPiece, x, y)) SquareMouseDown(sender, button, shift, x, y);
}

// Hints last as long as the button is held; with both hint settings off no squares need resetting.
void TChessForm::ShapeMouseUp() {
  if (Settings.PieceHints || Settings.SquareHints) ResetSquares();
}

void TChessForm::LightSquare(std::int16_t square) {
  const int index = LocateSquareAt(square);
  if (auto* shape = index >= 0 ? dynamic_cast<TSquareShape*>(BoardControl(index)) : nullptr)
    shape->setPenMode(TPenMode::MaskPenNot);
}

// ---- Two-click moves ------------------------------------------------------------------

void TChessForm::StartClickMove() {
  BoardPanel->setCursor(Qt::DragMoveCursor);
  // Choosing another piece would otherwise leave the former square lit, since the timer toggles
  // only the current one.
  if (FlashSquare) ResetSquare(FlashSquare);
  FlashSquare = nullptr;
  if (ClickPiece) {
    const int index = LocateSquareAt(Geometry().ControlSquare(RectOf(ClickPiece)));
    FlashSquare = index >= 0 ? dynamic_cast<TSquareShape*>(BoardControl(index)) : nullptr;
  }
  // Called once directly so that the square lights at once rather than after the first 320 ms.
  FlashTimerTimer();
  FlashTimer->start(kFlashMs);
}

void TChessForm::FlashTimerTimer() {
  if (!FlashSquare) return;
  // The pen mode itself records the flash phase, so no separate flag is kept.
  if (FlashSquare->penMode() == TPenMode::MaskPenNot)
    ResetSquare(FlashSquare);
  else
    FlashSquare->setPenMode(TPenMode::MaskPenNot);
}

// Returns the two-click state to nothing chosen. It also hides the keyboard cursor, so Escape and
// a space on an empty square put that away as well.
void TChessForm::CancelClickMove() {
  FlashTimer->stop();
  if (FlashSquare) ResetSquare(FlashSquare);
  FlashSquare = nullptr;
  ClickPiece = nullptr;
  ClickFrom = {0, 0};
  ClickTo = {0, 0};
  if (MoveCursor) MoveCursor->hide();
  BoardPanel->unsetCursor();
}

// ---- Keyboard ---------------------------------------------------------------------------

bool TChessForm::PreviewKey(const QKeyEvent& event) {
  // Keys typed into the comment belong to the comment.
  if (CommentMemo->hasFocus()) return false;
  // Navigation keys are tried first; only a key not used there and giving exactly one character is
  // read as typed input.
  if (FormKeyDown(event.key())) return true;
  const QString text = event.text();
  return text.size() == 1 && FormKeyPress(text.at(0).toLatin1());
}

bool TChessForm::FormKeyDown(int key) {
  if (CommentMemo->hasFocus()) return false;
  const BoardGeometry g = Geometry();
  const int s = Settings.SquareSize;
  const bool cursorShown = MoveCursor && MoveCursor->isVisible() && !MoveCursor->isHidden();
  // Moves by whole squares and wraps at the board's edge. A step back is written as seven forward
  // because % keeps the sign of a negative operand. With squares of 40 and an edge of 20, going up
  // from 20 gives 20 + (0 + 280) % 320 = 300, the bottom row.
  auto wrap = [s](int pos, int edge, int step) { return edge + (pos - edge + step) % (8 * s); };
  // The arrow keys steer the square cursor while it is shown and step through the game otherwise.
  // Home and End are swallowed without effect while it is shown.
  switch (key) {
  case Qt::Key_Up:
    if (cursorShown) MoveCursor->move(MoveCursor->x(), wrap(MoveCursor->y(), g.EdgeHeight(), 7 * s));
    else Undo2Click();
    return true;
  case Qt::Key_Down:
    if (cursorShown) MoveCursor->move(MoveCursor->x(), wrap(MoveCursor->y(), g.EdgeHeight(), s));
    else Redo2Click();
    return true;
  case Qt::Key_Left:
    if (cursorShown) MoveCursor->move(wrap(MoveCursor->x(), g.EdgeWidth(), 7 * s), MoveCursor->y());
    else Undo1Click();
    return true;
  case Qt::Key_Right:
    if (cursorShown) MoveCursor->move(wrap(MoveCursor->x(), g.EdgeWidth(), s), MoveCursor->y());
    else Redo1Click();
    return true;
  case Qt::Key_Home:
    if (!cursorShown) UndoAll1Click();
    return true;
  case Qt::Key_End:
    if (!cursorShown) RedoAll1Click();
    return true;
  case Qt::Key_F12:
    ComputeHints();
    RedrawBoard();
    RedrawTaken(1);
    DebugBoard();
    // The key is reported as unhandled, so it still reaches the focused widget after the refresh.
    return false;
  default:
    return false;
  }
}

bool TChessForm::FormKeyPress(char key) {
  if (BusyCount > 0 || CommentMemo->hasFocus()) return false;
  // The dialogs below process messages; the raised count keeps a further key or a board click from
  // starting a second action meanwhile.
  ++BusyCount;
  bool handled = true;
  const char upper = key >= 'a' && key <= 'z' ? char(key - 32) : key;
  // Characters that can begin a move: ranks, files, K and O whatever the language, and the piece
  // letters of the current settings. Space is kept out because it works the square cursor.
  const bool moveChar = (key >= '1' && key <= '8') || (upper >= 'A' && upper <= 'H') || upper == 'K' ||
                        upper == 'O' || (key != ' ' && game::PieceOfLetter(game::LettersOf(Settings), key) != 0);
  std::string text;
  if (moveChar) {
    if (GameState == gsSetup) {
      if (AskPositionText(key, text)) EnterFENPosition(text);
    } else if (AskMoveText(key, text)) {
      // The count is lowered before the move is played, so the move does not run as part of a busy
      // action, and the direct return avoids lowering it twice.
      --BusyCount;
      StartupAndEnterMove(text);
      return true;
    }
  } else if (key == 27) {
    CancelClickMove();
  } else if (key == ' ' && Settings.MoveCursor && MoveCursor) {
    // Space goes through three stages: it shows the cursor, then chooses the piece beneath it,
    // then drops that piece on the cursor's square. The choice is not checked for side to move;
    // PieceDragOver refuses an impossible move at the drop, and the piece stays chosen.
    if (MoveCursor->isHidden()) {
      MoveCursor->show();
      MoveCursor->raise();
    } else if (ClickPiece) {
      PieceDragDrop(MoveCursor, ClickPiece, 0, 0);
    } else {
      const int index = LocatePieceAt(Geometry().ControlSquare(RectOf(MoveCursor)));
      if (index >= 0) {
        ClickPiece = AsPieceImage(BoardControl(index));
        StartClickMove();
      } else {
        CancelClickMove();
      }
    }
  } else {
    handled = false;
  }
  --BusyCount;
  return handled;
}

} // namespace gamewindow
