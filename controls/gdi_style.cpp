/*
 * Turns the plain pen and brush values into Qt ones, looking the style up in a table by its enum
 * number.
 */
#include "controls/gdi_style.h"

#include <array>

namespace orv {
namespace {

// Indexed by TPenStyle, so the order must follow the enum; psInsideFrame draws as a solid line.
constexpr std::array<Qt::PenStyle, 7> kPenStyles = {
    Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine,
};

constexpr std::array<Qt::BrushStyle, 8> kBrushStyles = {
    Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
    Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
};

}  // namespace

QPen toQPen(const TPen& pen)
{
    // The cast makes a negative style huge, so one comparison catches both ends and falls back to
    // solid.
    const auto style = static_cast<std::size_t>(pen.style) < kPenStyles.size() ? kPenStyles[pen.style] : Qt::SolidLine;
    QPen q(toQColor(pen.color));
    q.setStyle(style);
    q.setWidth(pen.width < 1 ? 1 : pen.width);
    q.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::FlatCap);
    q.setJoinStyle(pen.width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    return q;
}

QBrush toQBrush(const TBrush& brush)
{
    const auto style = static_cast<std::size_t>(brush.style) < kBrushStyles.size() ? kBrushStyles[brush.style] : Qt::SolidPattern;
    return QBrush(toQColor(brush.color), style);
}

}  // namespace orv
