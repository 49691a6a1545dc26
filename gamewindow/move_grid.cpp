// The move list: three columns (move number, white, black), one row a move, drawn from
// the move history; its selected cell is the ply the board waits for, and a click on a
// move goes to the position before it.
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "gamewindow/board_view_parts.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/window_layout.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

namespace {

class GridDelegate : public QStyledItemDelegate {
public:
  GridDelegate(TChessForm& form, QObject* parent) : QStyledItemDelegate(parent), form_(form) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = index == form_.DrawGrid->currentIndex() && index.column() > 0;
    painter->save();
    if (selected) {
      painter->fillRect(option.rect, option.palette.highlight());
      painter->setPen(option.palette.highlightedText().color());
    } else {
      painter->setPen(option.palette.text().color());
    }
    painter->setFont(form_.DrawGrid->font());
    form_.GridDrawCell(*painter, index.column(), index.row(), option.rect);
    painter->restore();
  }

private:
  TChessForm& form_;
};

// Presses go no further (the grid's selection is the form's to set); releases are the
// grid's mouse-up handler.
class GridMouse : public QObject {
public:
  explicit GridMouse(TChessForm& form) : QObject(&form), form_(form) {}
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return true;
    case QEvent::MouseButtonRelease: {
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      form_.DrawGridMouseUp(p.x(), p.y());
      return true;
    }
    default: return false;
    }
  }

private:
  TChessForm& form_;
};

} // namespace

void InstallMoveGrid(TChessForm& form) {
  QTableWidget* grid = form.DrawGrid;
  grid->setItemDelegate(new GridDelegate(form, grid));
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->setShowGrid(true);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->viewport()->installEventFilter(new GridMouse(form));
}

bool TChessForm::GridSelectCell(int column, int row) const { return GridCellSelectable(column, row, LastPly); }

void TChessForm::GridDrawCell(QPainter& painter, int column, int row, const QRect& rect) {
  if (!GridRowShown(row, LastPly)) return;
  std::string text;
  if (column == 0) {
    text = std::to_string(GridMoveNumber(row, FirstPly)) + ".";
  } else {
    const int ply = GridCellPly(column, row, FirstPly);
    text = DrawGrid->font().fixedPitch() ? PlyMoveColumnText(Settings.Notation, ply)
                                         : PlyMoveText(Settings.Notation, ply);
  }
  painter.save();
  painter.setClipRect(rect);
  const QRect area = rect.adjusted(3, 1, 0, 0);
  painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, settings::ToQString(text));
  painter.restore();
}

void TChessForm::DrawGridMouseUp(int x, int y) {
  if (BusyCount > 0) return;
  ++BusyCount;
  const int column = DrawGrid->columnAt(x), row = DrawGrid->rowAt(y);
  const bool allowed = GameState >= gsStopped && GameState <= gsPlaying && PlayerMode != pmAutoPlay && !TimeExpired();
  std::optional<int> ply;
  if (allowed && column >= 0 && row >= 0) ply = GridClickPly(column, row, FirstPly, LastPly);
  // The count stays raised through the replay, whose pauses handle messages.
  if (ply) GotoMove(*ply, false);
  --BusyCount;
}

void TChessForm::FocusGrid() {
  const TGridFocus focus = GridFocus(CurrentPly, FirstPly);
  if (DrawGrid->rowCount() < focus.RowCount) DrawGrid->setRowCount(focus.RowCount);
  if (DrawGrid->horizontalScrollBar()->value() != 0) {
    DrawGrid->setColumnWidth(0, std::max(0, DrawGrid->columnWidth(0) - 1));
    DrawGrid->horizontalScrollBar()->setValue(0);
  }
  // The grid shows one selected cell, the current one, drawn by its delegate.
  DrawGrid->clearSelection();
  if (focus.Cell.Row >= 0) DrawGrid->setCurrentCell(focus.Cell.Row, focus.Cell.Column);
  DrawGrid->scrollTo(DrawGrid->currentIndex());
  DrawGrid->viewport()->update();
  ShowPlyComment();
}

void TChessForm::ResetMoveGrid() {
  DrawGrid->setRowCount(std::max(1, GridFocus(LastPly - 1, FirstPly).RowCount));
  DrawGrid->viewport()->update();
}

} // namespace gamewindow
