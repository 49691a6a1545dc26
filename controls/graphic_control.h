#pragma once

#include <QCursor>
#include <QWidget>

#include "controls/control_events.h"

namespace orv {

// Common ground of the controls: a widget that paints over its parent (no background of
// its own), carries a tag, and hands mouse and drag events to the owner's handlers.
//
// A mouse event that no handler of the control takes is ignored, so it goes on to the
// parent: a control lying over others (the move arrow over the board) does not swallow
// presses it has no use for. Drags are driven by the owner, which delivers drag-over and
// drop to the control under the pointer and end-drag to the dragged control through
// dragOver(), dragDrop() and endDrag().
class TGraphicControl : public QWidget {
public:
    explicit TGraphicControl(QWidget* parent = nullptr);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    TDragMode dragMode() const { return dragMode_; }
    void setDragMode(TDragMode mode) { dragMode_ = mode; }
    const QCursor& dragCursor() const { return dragCursor_; }
    void setDragCursor(const QCursor& cursor) { dragCursor_ = cursor; }

    // Asks the control whether it takes source at (x, y); false without a drag-over handler.
    bool dragOver(QWidget* source, int x, int y, TDragState state);
    // Delivers a drop; false when the control has no drop handler.
    bool dragDrop(QWidget* source, int x, int y);
    // Tells the dragged control that its drag has ended, over target (or none).
    void endDrag(QWidget* target, int x, int y);

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;

protected:
    // Offered by the controls that publish them.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // Runs on every mouse move over the control before OnMouseMove.
    virtual void mouseMoved(int x, int y);

    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool takesButtons() const;

    int tag_ = 0;
    TDragMode dragMode_ = dmManual;
    QCursor dragCursor_{Qt::DragMoveCursor};
    bool pressed_ = false;
};

}  // namespace orv
