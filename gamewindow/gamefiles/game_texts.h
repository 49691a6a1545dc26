// Texts of games at the Qt boundary. Game files from elsewhere mostly hold UTF-8; such a
// text is shown as UTF-8 and its bytes stay as they were, while the program's own texts
// are Windows-1252.
#pragma once

#include <QString>

#include <string>

namespace gamewindow {

// UTF-8 when the text is valid UTF-8 beyond ASCII, Windows-1252 otherwise.
QString GameTextToQString(const std::string& text);

// What an edited text becomes: UTF-8 when the text it was edited from was UTF-8 or when
// it holds a character Windows-1252 lacks, Windows-1252 otherwise.
std::string GameTextFromQString(const QString& text, const std::string& editedFrom);

} // namespace gamewindow
