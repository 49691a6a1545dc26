#pragma once

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QWidget>

// One application object for every test of an executable, and a counter of the paint
// events a widget receives.

inline QApplication& testApp()
{
    static int argc = 1;
    static char name[] = "controls_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline void flushEvents()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Shows w in a top-level window of its own and lets the first paint pass.
inline void showAndSettle(QWidget& w)
{
    w.show();
    flushEvents();
}
