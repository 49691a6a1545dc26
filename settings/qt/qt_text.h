#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/cp1252.h"

// The boundary between the program's Windows-1252 texts and Qt.

namespace settings {

inline QString ToQString(std::string_view text) {
    return QString::fromStdString(platform::Cp1252ToUtf8(text));
}

inline std::string FromQString(const QString& text) {
    return platform::Utf8ToCp1252(text.toStdString());
}

}  // namespace settings
