/*
 * Translates Qt mouse events into the owner's handler calls and passes on the drag calls the owner
 * makes. Button events are accepted only if some button handler is set and the button is left,
 * right or middle; otherwise they are ignored. A click is put together from two events: a left
 * press sets pressed_, and the release checks and clears it. Moves go through the mouseMoved hook
 * first, whether or not a move handler is set.
 */
#include "controls/graphic_control.h"

#include <QMouseEvent>

namespace orv {
namespace {

TShiftState shiftOf(const QMouseEvent* e)
{
    TShiftState s = 0;
    const Qt::KeyboardModifiers m = e->modifiers();
    if (m & Qt::ShiftModifier)
        s |= ssShift;
    if (m & Qt::AltModifier)
        s |= ssAlt;
    if (m & Qt::ControlModifier)
        s |= ssCtrl;
    // buttons() holds the buttons still down, so on a release the released button is no longer in
    // the set.
    const Qt::MouseButtons b = e->buttons();
    if (b & Qt::LeftButton)
        s |= ssLeft;
    if (b & Qt::RightButton)
        s |= ssRight;
    if (b & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

// On false, out is left unset, so callers must not read it.
bool buttonOf(const QMouseEvent* e, TMouseButton& out)
{
    switch (e->button()) {
    case Qt::LeftButton: out = mbLeft; return true;
    case Qt::RightButton: out = mbRight; return true;
    case Qt::MiddleButton: out = mbMiddle; return true;
    default: return false;
    }
}

}  // namespace

TGraphicControl::TGraphicControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
}

bool TGraphicControl::dragOver(QWidget* source, int x, int y, TDragState state)
{
    if (!OnDragOver)
        return false;
    // The handler starts from acceptance and has to clear the flag to refuse.
    bool accept = true;
    OnDragOver(this, source, x, y, state, accept);
    return accept;
}

bool TGraphicControl::dragDrop(QWidget* source, int x, int y)
{
    if (!OnDragDrop)
        return false;
    OnDragDrop(this, source, x, y);
    return true;
}

void TGraphicControl::endDrag(QWidget* target, int x, int y)
{
    if (OnEndDrag)
        OnEndDrag(this, target, x, y);
}

void TGraphicControl::mouseMoved(int, int) {}

// One handler is enough to claim all three buttons: with just OnClick set, a right press is
// accepted too.
bool TGraphicControl::takesButtons() const
{
    return OnMouseDown || OnMouseUp || OnClick || OnDblClick;
}

void TGraphicControl::mousePressEvent(QMouseEvent* e)
{
    TMouseButton b;
    if (!takesButtons() || !buttonOf(e, b)) {
        e->ignore();
        return;
    }
    e->accept();
    if (b == mbLeft)
        pressed_ = true;
    if (OnMouseDown) {
        const QPoint p = e->position().toPoint();
        OnMouseDown(this, b, shiftOf(e), p.x(), p.y());
    }
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent* e)
{
    TMouseButton b;
    if (!takesButtons() || !buttonOf(e, b)) {
        e->ignore();
        return;
    }
    e->accept();
    if (b == mbLeft) {
        // Qt sends this event in place of the second press, so pressed_ must be set here for the
        // second release to count as a click as well.
        pressed_ = true;
        if (OnDblClick)
            OnDblClick(this);
    }
    if (OnMouseDown) {
        const QPoint p = e->position().toPoint();
        OnMouseDown(this, b, static_cast<TShiftState>(shiftOf(e) | ssDouble), p.x(), p.y());
    }
}

void TGraphicControl::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // Runs before the handler test, so a subclass can update its state even when the event is then
    // ignored.
    mouseMoved(p.x(), p.y());
    if (!OnMouseMove) {
        e->ignore();
        return;
    }
    e->accept();
    OnMouseMove(this, shiftOf(e), p.x(), p.y());
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent* e)
{
    TMouseButton b;
    if (!takesButtons() || !buttonOf(e, b)) {
        e->ignore();
        return;
    }
    e->accept();
    const QPoint p = e->position().toPoint();
    // Decided before pressed_ is cleared; a release outside the control cancels the click. OnClick
    // then runs before OnMouseUp.
    const bool click = b == mbLeft && pressed_ && rect().contains(p);
    if (b == mbLeft)
        pressed_ = false;
    if (click && OnClick)
        OnClick(this);
    if (OnMouseUp)
        OnMouseUp(this, b, shiftOf(e), p.x(), p.y());
}

}  // namespace orv
