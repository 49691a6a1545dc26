#include "controls/colors.h"

#include <array>

namespace orv {
namespace {

// The classic scheme, by system colour index, as 0xRRGGBB.
constexpr std::array<QRgb, 21> kSystemScheme = {
    0xC0C0C0,  // 0 scroll bar
    0x008080,  // 1 desktop
    0x000080,  // 2 active caption
    0xFFFFFF,  // 3 inactive caption
    0xFFFFFF,  // 4 menu
    0xFFFFFF,  // 5 window
    0x000000,  // 6 window frame
    0x000000,  // 7 menu text
    0x000000,  // 8 window text
    0xFFFFFF,  // 9 caption text
    0xC0C0C0,  // 10 active border
    0xC0C0C0,  // 11 inactive border
    0xC0C0C0,  // 12 application workspace
    0x000080,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xC0C0C0,  // 15 button face
    0x808080,  // 16 button shadow
    0x808080,  // 17 grey text
    0x000000,  // 18 button text
    0x000000,  // 19 inactive caption text
    0xFFFFFF,  // 20 button highlight
};

}  // namespace

QColor toQColor(TColor c)
{
    if (c < 0) {
        const std::uint32_t index = static_cast<std::uint32_t>(c) & 0x7FFFFFFFu;
        if (index < kSystemScheme.size())
            return QColor::fromRgb(kSystemScheme[index]);
        return QColor(Qt::black);
    }
    const auto v = static_cast<std::uint32_t>(c);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

TColor fromQColor(const QColor& c)
{
    const QRgb rgb = c.rgb();
    return static_cast<TColor>(static_cast<std::uint32_t>(qRed(rgb)) |
                               static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
                               static_cast<std::uint32_t>(qBlue(rgb)) << 16);
}

}  // namespace orv
