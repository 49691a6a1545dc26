/*
 * Computes the four corners of an arrow head by scaling the line's direction to the unit and
 * stepping back from the tip.
 */
#include "controls/arrow_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orv {
namespace {

int clampToInt(double v)
{
    // Clamping comes first because casting an out-of-range double to int is undefined.
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v, lo, hi));
}

}  // namespace

std::optional<std::array<IPoint, 4>> arrowHeadPolygon(IPoint start, IPoint stop, int unit)
{
    if (unit <= 0)
        return std::nullopt;
    // Subtracting in 64 bits avoids int overflow for far-apart points.
    const double dx = static_cast<double>(std::int64_t{stop.x} - start.x);
    const double dy = static_cast<double>(std::int64_t{stop.y} - start.y);
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0.0)
        return std::nullopt;
    // Halves round to the even neighbour (the default rounding mode).
    const double ux = std::nearbyint(dx * unit / len);
    const double uy = std::nearbyint(dy * unit / len);
    const double sx = stop.x;
    const double sy = stop.y;
    // From (0,0) to (100,0) with unit 5, the corners are (100,0), (80,-5), (90,0), (80,5).
    return std::array<IPoint, 4>{
        IPoint{stop.x, stop.y},
        IPoint{clampToInt(sx - 4 * ux + uy), clampToInt(sy - 4 * uy - ux)},
        IPoint{clampToInt(sx - 2 * ux), clampToInt(sy - 2 * uy)},
        IPoint{clampToInt(sx - 4 * ux - uy), clampToInt(sy - 4 * uy + ux)},
    };
}

}  // namespace orv
