// What a typed text means before it is read as a move: a resignation, an agreed draw or
// a move.
#pragma once

#include <string>

namespace gamewindow {

enum class TTypedResult { Move, Resign, Draw };
// sideToMove 0 white, 1 black: "1-0" resigns only for black, "0-1" only for white.
TTypedResult TypedResult(const std::string& text, int sideToMove);

} // namespace gamewindow
