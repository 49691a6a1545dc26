/*
 * Passes the game vocabulary's text requests on to the settings library's message functions,
 * narrowing each number to 16 bits.
 */
#include "gamewindow/core/language_texts.h"

#include "settings/language/language_file.h"
#include "settings/messages/message_boxes.h"

namespace gamewindow {

std::string LanguageTexts::Text(int number) const { return settings::GetMessageText(std::uint16_t(number)); }

std::string LanguageTexts::Format(int number, const std::string& argument) const {
  return settings::FormatMessageText(std::uint16_t(number), argument);
}

// The instance is created at the first call and lives until the program ends, so callers may keep
// the reference.
const game::MessageTexts& Texts() {
  static const LanguageTexts texts;
  return texts;
}

} // namespace gamewindow
