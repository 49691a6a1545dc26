/*
 * Does the arithmetic for showing one cell of a sprite sheet. frameCell picks the cell,
 * framePositions lists where it is drawn, and frameHitPoint maps a control point back to a frame
 * pixel. The last two must agree on each placement, or hits would not match the picture.
 */
#include "controls/sprite_geometry.h"

#include <cstdint>

namespace orv {

std::optional<IRect> frameCell(int sheetWidth, int sheetHeight, const SheetGrid& g)
{
    if (sheetWidth <= 0 || sheetHeight <= 0 || g.frames < 1 || g.filmstrips < 1)
        return std::nullopt;
    // The shown cell's numbers are not looked at for a 1 x 1 grid.
    if (g.frames == 1 && g.filmstrips == 1)
        return IRect{0, 0, sheetWidth, sheetHeight};
    if (g.showFrame < 0 || g.showFrame >= g.frames || g.showFilmstrip < 0 ||
        g.showFilmstrip >= g.filmstrips)
        return std::nullopt;
    // Division drops the remainder: a sheet 100 wide with 3 frames has cells of 33, and column 99
    // is unused.
    const int cw = sheetWidth / g.frames;
    const int ch = sheetHeight / g.filmstrips;
    if (cw <= 0 || ch <= 0)
        return std::nullopt;
    return IRect{cw * g.showFrame, ch * g.showFilmstrip, cw * (g.showFrame + 1),
                 ch * (g.showFilmstrip + 1)};
}

std::vector<IPoint> framePositions(Placement placement, int width, int height, int fw, int fh)
{
    std::vector<IPoint> at;
    if (fw <= 0 || fh <= 0)
        return at;
    switch (placement) {
    case Placement::Tile:
        // The <= adds the partly visible tile: width 105 with fw 50 gives x = 0, 50 and 100.
        for (int i = 0; i <= width / fw; ++i)
            for (int j = 0; j <= height / fh; ++j)
                at.push_back({fw * i, fh * j});
        break;
    case Placement::Center:
        // A frame larger than the control gets a negative corner, so it is cut on both sides.
        at.push_back({(width - fw) / 2, (height - fh) / 2});
        break;
    case Placement::Plain:
    case Placement::Stretch:
        at.push_back({0, 0});
        break;
    }
    return at;
}

std::optional<IPoint> frameHitPoint(Placement placement, IPoint p, int width, int height,
                                    int fw, int fh)
{
    if (fw <= 0 || fh <= 0)
        return std::nullopt;
    std::int64_t fx = p.x;
    std::int64_t fy = p.y;
    switch (placement) {
    case Placement::Center:
        fx = p.x - (width - fw) / 2;
        fy = p.y - (height - fh) / 2;
        break;
    case Placement::Stretch:
        if (width <= 0 || height <= 0)
            return std::nullopt;
        // Scales back in 64 bits: fw 50 in a width of 200 maps x = 199 to 49.
        fx = std::int64_t{fw} * p.x / width;
        fy = std::int64_t{fh} * p.y / height;
        break;
    case Placement::Tile:
        fx = p.x % fw;
        fy = p.y % fh;
        break;
    case Placement::Plain:
        break;
    }
    if (fx < 0 || fx >= fw || fy < 0 || fy >= fh)
        return std::nullopt;
    return IPoint{static_cast<int>(fx), static_cast<int>(fy)};
}

}  // namespace orv
