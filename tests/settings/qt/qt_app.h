#pragma once

#include <QApplication>

// One application object for the tests of this executable.
inline QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "settings_qt_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
