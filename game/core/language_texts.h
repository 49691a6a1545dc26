// The message texts of the open language file, for the vocabulary and move texts.
#pragma once

#include "game/core/vocabulary.h"

namespace game {

class LanguageTexts : public MessageTexts {
public:
  std::string Text(int number) const override;
  // A template whose directives do not fit one text argument is shown as it stands.
  std::string Format(int number, const std::string& argument) const override;
};

} // namespace game
