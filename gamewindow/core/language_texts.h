// The vocabulary's message texts read from the open language file.
#pragma once

#include "game/core/vocabulary.h"

namespace gamewindow {

class LanguageTexts : public game::MessageTexts {
public:
  std::string Text(int number) const override;
  std::string Format(int number, const std::string& argument) const override;
};

// The one instance the window uses.
const game::MessageTexts& Texts();

} // namespace gamewindow
