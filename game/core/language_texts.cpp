/*
 * Fetches a numbered message, the number narrowed to 16 bits, and uses that same text as the
 * template when a text argument is filled in.
 */
#include "game/core/language_texts.h"

#include "settings/language/language_file.h"
#include "settings/language/template_format.h"

namespace game {

std::string LanguageTexts::Text(int number) const { return settings::GetMessageText(uint16_t(number)); }

std::string LanguageTexts::Format(int number, const std::string& argument) const {
  return settings::FormatTemplate(Text(number), {settings::TextArg(argument)});
}

} // namespace game
