// Message texts for the tests: "#n" for every number, a template "%s" for formatting.
#pragma once

#include <string>

#include "game/core/vocabulary.h"

class FakeTexts : public game::MessageTexts {
public:
  std::string Text(int number) const override {
    switch (number) {
    case 2001: return "White";
    case 2002: return "Black";
    case 2003: return "Empty";
    case 2004: return "King";
    case 2005: return "Queen";
    case 2006: return "Rook";
    case 2007: return "Bishop";
    case 2008: return "Knight";
    case 2009: return "Pawn";
    default: return "#" + std::to_string(number);
    }
  }
  std::string Format(int number, const std::string& argument) const override {
    return Text(number) + "(" + argument + ")";
  }
};
