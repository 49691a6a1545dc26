#pragma once

#include <array>
#include <optional>

#include "controls/geometry.h"

namespace orv {

// The filled head of a line from start to stop: tip, left barb, notch, right barb.
// The head is 4 units long and 2 wide; none when the unit is 0 or less, and none for a
// line of no length, which has no direction to point in.
std::optional<std::array<IPoint, 4>> arrowHeadPolygon(IPoint start, IPoint stop, int unit);

}  // namespace orv
