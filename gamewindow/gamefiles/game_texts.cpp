/*
 * Converts game texts between stored bytes and Qt strings, choosing UTF-8 or Windows-1252 for each
 * text by its content.
 */
#include "gamewindow/gamefiles/game_texts.h"

#include "game/core/utf8_text.h"
#include "settings/qt/qt_text.h"

namespace gamewindow {

QString GameTextToQString(const std::string& text) {
  if (game::IsUtf8Text(text)) return QString::fromUtf8(text.data(), qsizetype(text.size()));
  return settings::ToQString(text);
}

std::string GameTextFromQString(const QString& text, const std::string& editedFrom) {
  const std::string cp1252 = settings::FromQString(text);
  // A character Windows-1252 lacks is lost on the way there and back, so the comparison differs.
  if (game::IsUtf8Text(editedFrom) || settings::ToQString(cp1252) != text) return text.toUtf8().toStdString();
  return cp1252;
}

} // namespace gamewindow
