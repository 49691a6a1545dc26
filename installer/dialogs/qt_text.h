// Windows-1252 texts at the Qt boundary of the installer's dialogs and window.
#pragma once

#include <QString>
#include <string>

#include "platform/cp1252.h"

inline QString ToQt(const std::string& text) {
    return QString::fromUtf8(platform::Cp1252ToUtf8(text));
}
inline std::string FromQt(const QString& text) {
    return platform::Utf8ToCp1252(text.toUtf8().toStdString());
}
// Message texts break lines with CR LF; a Qt label wants LF alone.
inline QString ToQtLines(const std::string& text) {
    return ToQt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
