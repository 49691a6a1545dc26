// Windows-1252 texts at the Qt boundary of the installer's dialogs and window.
#pragma once

#include <QString>
#include <string>

#include "settings/qt/qt_text.h"

// Message texts break lines with CR LF; a Qt label wants LF alone.
inline QString ToQtLines(const std::string& text) {
    return settings::ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
