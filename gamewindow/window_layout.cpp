// The window laid out from the display settings: the button bar, the board with its
// squares, labels and bevels, the captured rows, and the status panel with the turn
// panel, the clocks, the move list, the working panel and the message panel.
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

#include "gamewindow/board_view_parts.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/core/board_view_rules.h"
#include "gamewindow/core/window_layout.h"
#include "gamewindow/square_shape.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

namespace {

// Qt delivers resizes after the layout has changed the window, sometimes long after; the
// watch passes them on only once the layout has installed the handler, and the busy
// counter keeps a relayout from starting inside another.
class ResizeWatch : public QObject {
public:
  // The form is also the QObject parent, so the watch is deleted with it and form_ does not
  // outlive its target.
  explicit ResizeWatch(TChessForm& form) : QObject(&form), form_(form) {}
  // Returning false lets the watched widget handle the event as usual.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize && form_.ResizeHandlerInstalled) form_.FormResize();
    return false;
  }

private:
  TChessForm& form_;
};

int MenuHeight(QMainWindow& window) {
  QWidget* menu = window.menuWidget();
  // isHidden() tests for an explicit hide, so a menu in a window not yet shown still counts.
  if (!menu || menu->isHidden()) return 0;
  return menu->sizeHint().height();
}

} // namespace

void SizeMoveGrid(TChessForm& form) {
  QTableWidget* grid = form.DrawGrid;
  const QFontMetrics metrics(grid->font());
  TGridFont font;
  font.LineHeight = metrics.height();
  font.NumberTextWidth = metrics.horizontalAdvance(QStringLiteral("100."));
  font.MoveTextWidth = metrics.horizontalAdvance(QStringLiteral("a7-a8=Q+"));
  // The scroll bar's room is kept whether it shows or not, so the columns never move.
  const int frame = 2 * grid->frameWidth();
  const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
  const QWidget* panel = grid->parentWidget();
  const int width = std::max(0, panel->width() - 4);
  const TGridSizes sizes = MoveGridSizes(form.TurnPanel->height(), width - frame - scrollBar, font);
  // The header's own minimum follows its font, not the grid's.
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setDefaultSectionSize(sizes.RowHeight);
  grid->horizontalHeader()->setMinimumSectionSize(1);
  grid->horizontalHeader()->setDefaultSectionSize(sizes.MoveWidth);
  grid->setColumnWidth(0, sizes.NumberWidth);
  grid->setColumnWidth(1, sizes.MoveWidth);
  grid->setColumnWidth(2, sizes.MoveWidth);
  // Whole rows only: a grid scrolled to its end shows its top row whole too.
  grid->setGeometry(2, 2, width, WholeRowsHeight(std::max(0, panel->height() - 4), frame, sizes.RowHeight));
}

// The central widget is watched rather than the window, because FormResize measures the client
// area. It must be set before this call.
void InstallResizeWatch(TChessForm& form) { form.centralWidget()->installEventFilter(new ResizeWatch(form)); }

void TChessForm::FormResize() {
  if (BusyCount > 0 || !Settings.ScaleSquares) return;
  const QWidget* client = centralWidget();
  const int size = SquareSizeFromClient(Geometry(), client->width(), client->height(), isMaximized());
  if (size == Settings.SquareSize) return;
  FollowWindowSquareSize(SquareSizeChoice, Settings.SquareSize, size);
  Settings.SquareSize = size;
  ResizeForm();
}

// Lines the tool buttons up in child order, taking the size of NewButton as the cell for each.
// ShowButtons 1 stacks them in a column, other values put them in a row, and the panel spans at
// least the client height or width.
void TChessForm::ResetButtonBar() {
  const int w = NewButton->width(), h = NewButton->height();
  int i = 0;
  for (QObject* child : ButtonPanel->children()) {
    auto* button = qobject_cast<QToolButton*>(child);
    // Other children are skipped without using up a cell, so no gap appears.
    if (!button) continue;
    if (Settings.ShowButtons == 1)
      button->move(0, i * h);
    else
      button->move(i * w, 0);
    ++i;
  }
  if (Settings.ShowButtons == 1)
    ButtonPanel->setGeometry(0, 0, w, std::max(i * h, centralWidget()->height()));
  else
    ButtonPanel->setGeometry(0, 0, std::max(i * w, centralWidget()->width()), h);
  ButtonPanel->setMinimumSize(0, 0);
  ButtonPanel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  ButtonPanel->setVisible(Settings.ShowButtons >= 1);
}

// bottom() is the last row inside the bevel, so + 1 gives its edge and + 4 the gap: a bevel at y
// 40 with height 20 gives 64.
int TChessForm::ClocksTop() const { return ModeBevel->geometry().bottom() + 1 + 4; }

// Without clocks this is 0, and ResizeForm moves the move list up to ClocksTop.
int TChessForm::ClocksHeight() const {
  return Settings.ShowAnalogue || Settings.ShowDigital ? 2 * TurnPanel->height() + 8 : 0;
}

void TChessForm::ResetWorkingPanel() {
  const int rowHeight = DrawGrid->verticalHeader()->defaultSectionSize();
  const bool shown =
      WorkingPanelShown(Settings.ShowWorking, Settings.ShowComment, WorkingPanel->y(), MovesPanel->y(), rowHeight);
  WorkingPanel->setVisible(shown);
  CommentPanelWarned = false;
  const int bottom = (shown ? WorkingPanel->y() : MessagePanel->y()) - 4;
  MovesPanel->setGeometry(TurnPanel->x(), MovesPanel->y(), TurnPanel->width(), std::max(0, bottom - MovesPanel->y()));
  SizeMoveGrid(*this);
}

void TChessForm::ResizeForm() {
  // The layout resizes the window, whose resize handler would lay it out again. Only
  // that is kept out: a command or a load (new settings, a game's own) lays it out too.
  if (resizing_) return;
  const QScopedValueRollback<bool> resizing(resizing_, true);
  const TBusyScope busy(*this);
  CreateBoardControls();
  auto* a1 = BoardPanel->findChild<TSquareShape*>(QStringLiteral("SquareA1"), Qt::FindDirectChildrenOnly);
  auto* a8 = BoardPanel->findChild<TSquareShape*>(QStringLiteral("SquareA8"), Qt::FindDirectChildrenOnly);
  const int o = std::max(1, a1->width()), l0 = a1->x(), t0 = a8->y();

  int screenMax = kMaxSquareSize;
  if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    screenMax = MaxSquareSizeForScreen(Geometry(), area.width(), area.height() - MenuHeight(*this));
  }
  Settings.SquareSize = FitSquareSize(SquareSizeChoice, Settings.SquareSize, screenMax);
  const int size = Settings.SquareSize;
  ResetButtonBar();
  BoardGeometry g = Geometry();
  const TLabelStyle labels = CoordinateLabelStyle(Settings.ShowLabels, Settings.EdgeSize);

  for (QObject* child : BoardPanel->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w) continue;
    if (auto* shape = dynamic_cast<TSquareShape*>(w)) {
      shape->setGeometry(g.EdgeWidth() + ((shape->x() - l0) / o) * size, g.EdgeHeight() + ((shape->y() - t0) / o) * size,
                         size, size);
      continue;
    }
    auto* label = qobject_cast<QLabel*>(w);
    if (!label || w == FreezePanel) continue;
    const int tag = TagOf(label);
    if (tag == kTagPlayerLabel) {
      label->setVisible(Settings.ShowPlayers);
      continue;
    }
    label->setVisible(labels.Visible);
    const int height = labels.Height;
    if (labels.OwnFont) {
      QFont font(QStringLiteral("Arial"));
      font.setPointSize(std::max(1, labels.FontSize));
      label->setFont(font);
    } else {
      label->setFont(BoardPanel->font());
    }
    const int edge = Settings.EdgeSize;
    if (tag == kTagFileLabel) {
      const int width = size;
      const int left = g.EdgeWidth() + ((label->x() - l0) / o) * size + (size - width) / 2;
      const int top = label->y() <= t0 ? g.EdgeHeight() - (edge - height) / 2 - height
                                       : g.EdgeHeight() + 8 * size + (edge - height) / 2;
      label->setGeometry(left, top, width, height);
    } else if (tag == kTagRankLabel) {
      const int width = std::max(1, edge);
      const int top = g.EdgeHeight() + ((label->y() - t0) / o) * size + (size - height) / 2;
      const int left = label->x() <= l0 ? (edge - width) / 2 : 8 * size + g.EdgeWidth() + (edge - width) / 2;
      label->setGeometry(left, top, width, height);
    }
  }

  LoadPieceSet();
  // g reads the settings as they stand, so the captured band follows the new piece height.
  Background->setGeometry(g.EdgeWidth(), g.EdgeHeight(), 8 * size, 8 * size);
  const QPoint markerStart = MarkerLine->pos() + QPoint(MarkerLine->startX(), MarkerLine->startY());
  const QPoint markerStop = MarkerLine->pos() + QPoint(MarkerLine->stopX(), MarkerLine->stopY());
  RedrawBoard();
  RedrawTaken(1);

  const int labelHeight = WhiteLabel->height() > 0 ? WhiteLabel->height() : 14;
  WhiteLabel->setGeometry(g.EdgeWidth(), g.PlayerLabelTop(0), 8 * size, labelHeight);
  BlackLabel->setGeometry(g.EdgeWidth(), g.PlayerLabelTop(1), 8 * size, labelHeight);
  MoveCursor->setPenWidth(size / 16 + 1);
  MarkerLine->setPenWidth(size / 16 + 1);
  MarkerLine->setArrowHead(size / 16 + 3);
  if (!MarkerLine->isHidden()) {
    const auto relocate = [&](QPoint p) {
      return g.PointSquare(g.EdgeWidth() + ((p.x() - l0) / o) * size, g.EdgeHeight() + ((p.y() - t0) / o) * size);
    };
    UpdateMarkerLine(relocate(markerStart), relocate(markerStop));
  }
  // The panel hides every square: a margin of a quarter square let the edge squares and
  // the pieces on them show through a frozen game.
  FreezePanel->setGeometry(g.EdgeWidth(), g.EdgeHeight(), 8 * size, 8 * size);
  BoardBevelOuter->setGeometry(g.BoardWidth() - 1, 0, 2, g.BoardHeight());
  if (Settings.EdgeSize > 2)
    BoardBevelInner->setGeometry(g.EdgeWidth() - 2, g.EdgeHeight() - 2, 8 * size + 4, 8 * size + 4);
  else
    BoardBevelInner->setGeometry(0, 0, g.BoardWidth(), g.BoardHeight());
  TakenBevel->setGeometry(0, g.BoardHeight() - 1, g.BoardWidth(), 2);
  TakenBevel->setVisible(Settings.ShowTaken);

  // The board panel fills the client area beside or below the button bar; the status
  // panel lies in the client area at the board's right.
  const QPoint origin(g.ButtonBarWidth(), g.ButtonBarHeight());
  StatusPanel->setVisible(Settings.ShowStatus);
  if (isMaximized()) {
    const QSize client = centralWidget()->size();
    BoardPanel->setGeometry(QRect(origin, client - QSize(origin.x(), origin.y())));
    const int width = Settings.ShowNarration ? BoardPanel->width() - g.BoardWidth() : TurnPanel->width() + 16;
    StatusPanel->setGeometry(origin.x() + g.BoardWidth(), origin.y(), width, g.BoardHeight());
  } else {
    const int clientWidth = g.BoardClientWidth(), clientHeight = g.BoardClientHeight();
    BoardPanel->setGeometry(origin.x(), origin.y(), clientWidth - origin.x(), clientHeight - origin.y());
    const QSize target(clientWidth, clientHeight + MenuHeight(*this));
    if (RunMode != rmScreenSaver && !isFullScreen()) {
      // A window of fixed size keeps being one, at its new size.
      const bool fixed = !Settings.ScaleSquares;
      setMinimumSize(0, 0);
      setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      resize(target);
      if (fixed) setFixedSize(target);
    }
    // The window's own layout does the same when it next runs; the rest of the layout
    // needs the client size now.
    centralWidget()->resize(clientWidth, clientHeight);
    if (Settings.ShowStatus)
      StatusPanel->setGeometry(origin.x() + g.BoardWidth(), origin.y(), g.StatusWidth(), g.BoardHeight());
  }
  StatusPanel->raise();

  RedrawClocks();
  MovesPanel->move(MovesPanel->x(), ClocksTop() + ClocksHeight());
  WorkingPanel->move(WorkingPanel->x(), StatusPanel->height() - MessagePanel->height() - WorkingPanel->height() - 12);
  MessagePanel->move(MessagePanel->x(), StatusPanel->height() - MessagePanel->height() - 8);
  ResetWorkingPanel();
  for (QLabel* label : {SearchLabel, ValueLabel, BestLineLabel}) label->setVisible(Settings.ShowWorking);

  for (QWidget* w : std::initializer_list<QWidget*>{NarrateBevel, NarrateMemo, LayoutBevel, LayoutMemo})
    w->setVisible(Settings.ShowNarration);
  if (Settings.ShowNarration) {
    const int width = StatusPanel->width() - TurnPanel->width() - 24;
    LayoutBevel->setGeometry(LayoutBevel->x(), g.BoardHeight() - LayoutBevel->height() - 8, width, LayoutBevel->height());
    LayoutMemo->setGeometry(LayoutBevel->geometry().adjusted(2, 2, -2, -2));
    NarrateBevel->setGeometry(NarrateBevel->x(), 8, width, g.BoardHeight() - LayoutBevel->height() - 20);
    NarrateMemo->setGeometry(NarrateBevel->geometry().adjusted(2, 2, -2, -2));
  }

  const int rowHeight = std::max(1, DrawGrid->verticalHeader()->defaultSectionSize());
  const int visibleRows = std::max(1, DrawGrid->viewport()->height() / rowHeight);
  const int selected = std::max(0, DrawGrid->currentRow());
  const int top = std::max(0, DrawGrid->rowAt(0));
  const int newTop = GridTopRowFor(selected, top, visibleRows);
  // The grid scrolls by whole rows: the scroll bar's value is the top row.
  if (newTop != top) DrawGrid->verticalScrollBar()->setValue(newTop);

  ResizeHandlerInstalled = true;
}

} // namespace gamewindow
