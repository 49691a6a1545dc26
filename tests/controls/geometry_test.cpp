// Pure drawing geometry of the controls: arrow head, sprite cells and placement.
#include <gtest/gtest.h>

#include "controls/arrow_geometry.h"
#include "controls/sprite_geometry.h"

namespace orv {
namespace {

// Checks the integer geometry used for drawing against tables of worked cases: the outline of an
// arrow head, the cell cut from a sheet of frames, where frames are placed in a control, and which
// frame pixel lies under a control point. Each case struct holds the inputs with the expected
// result, and an empty optional stands for a refused input. No widget or application object is
// needed.
struct ArrowCase {
    IPoint start, stop;
    int unit;
    std::array<IPoint, 4> head;
};

TEST(ArrowHead, PolygonOfTheNewLineAndOfAHorizontalLine)
{
    const ArrowCase cases[] = {
        {{5, 5}, {45, 45}, 8, {{{45, 45}, {27, 15}, {33, 33}, {15, 27}}}},
        {{5, 20}, {45, 20}, 8, {{{45, 20}, {13, 12}, {29, 20}, {13, 28}}}},
        // Pointing left and up: the head turns with the line.
        {{45, 20}, {5, 20}, 8, {{{5, 20}, {37, 28}, {21, 20}, {37, 12}}}},
        {{10, 50}, {10, 10}, 6, {{{10, 10}, {4, 34}, {10, 22}, {16, 34}}}},
    };
    for (const ArrowCase& c : cases) {
        const auto head = arrowHeadPolygon(c.start, c.stop, c.unit);
        ASSERT_TRUE(head.has_value());
        EXPECT_EQ(*head, c.head) << c.start.x << "," << c.start.y << " -> " << c.stop.x << "," << c.stop.y;
    }
}

TEST(ArrowHead, NoHeadWithoutUnitOrWithoutLength)
{
    EXPECT_FALSE(arrowHeadPolygon({5, 5}, {45, 45}, 0));
    EXPECT_FALSE(arrowHeadPolygon({5, 5}, {45, 45}, -3));
    // Equal end points give no direction, and scaling by the length would divide by zero.
    EXPECT_FALSE(arrowHeadPolygon({20, 20}, {20, 20}, 8));
}

TEST(ArrowHead, HugeCoordinatesDoNotOverflow)
{
    // Each difference is 4000000000, too big for an int32, and its square of 1.6e19 is too big
    // even for an int64.
    const auto h = arrowHeadPolygon({-2000000000, -2000000000}, {2000000000, 2000000000}, 1000);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ((*h)[0], (IPoint{2000000000, 2000000000}));
}

struct CellCase {
    int sheetW, sheetH;
    SheetGrid grid;
    std::optional<IRect> cell;
};

TEST(FrameCell, CutTable)
{
    // The grid reads frames across, filmstrips down, then the zero-based column and row to show.
    // Cell size is a truncating division: 245 / 6 is 40, while a sheet 5 wide gives cells of width
    // 0 and is refused. Right and bottom lie one past the cell.
    const CellCase cases[] = {
        {240, 80, {6, 2, 2, 1}, IRect{80, 40, 120, 80}},
        {240, 80, {6, 2, 0, 0}, IRect{0, 0, 40, 40}},
        {240, 80, {6, 2, 5, 1}, IRect{200, 40, 240, 80}},
        // 245 wide: same cells, the last 5 columns never show.
        {245, 80, {6, 2, 2, 1}, IRect{80, 40, 120, 80}},
        {245, 80, {6, 2, 5, 0}, IRect{200, 0, 240, 40}},
        // 1 x 1: the whole picture.
        {245, 80, {1, 1, 0, 0}, IRect{0, 0, 245, 80}},
        {32, 32, {1, 1, 0, 0}, IRect{0, 0, 32, 32}},
        // A single row or column of cells.
        {240, 80, {6, 1, 3, 0}, IRect{120, 0, 160, 80}},
        {240, 80, {1, 2, 0, 1}, IRect{0, 40, 240, 80}},
        // Refused: no grid, cells outside the grid, cells of no size, empty sheets.
        {240, 80, {0, 2, 0, 0}, std::nullopt},
        {240, 80, {6, 0, 0, 0}, std::nullopt},
        {240, 80, {-6, 2, 0, 0}, std::nullopt},
        {240, 80, {6, 2, 6, 0}, std::nullopt},
        {240, 80, {6, 2, 0, 2}, std::nullopt},
        {240, 80, {6, 2, -1, 0}, std::nullopt},
        {5, 80, {6, 2, 0, 0}, std::nullopt},
        {0, 80, {1, 1, 0, 0}, std::nullopt},
    };
    for (const CellCase& c : cases) {
        const auto cell = frameCell(c.sheetW, c.sheetH, c.grid);
        EXPECT_EQ(cell, c.cell) << c.sheetW << "x" << c.sheetH << " grid " << c.grid.frames << "x"
                                << c.grid.filmstrips << " cell " << c.grid.showFrame << "," << c.grid.showFilmstrip;
    }
}

TEST(FramePositions, TilingCoversThePartlyVisibleLastRowAndColumn)
{
    const std::vector<IPoint> want = {{0, 0}, {0, 32}, {0, 64}, {0, 96}};
    EXPECT_EQ(framePositions(Placement::Tile, 30, 120, 32, 32), want);
    // The count is size div frame + 1 on each axis, so an exact fit still gets a spare column and
    // row: 64 div 32 + 1 = 3 and 32 div 32 + 1 = 2.
    EXPECT_EQ(framePositions(Placement::Tile, 64, 32, 32, 32).size(), 6u);  // 3 x 2
    EXPECT_EQ(framePositions(Placement::Center, 105, 105, 40, 40), (std::vector<IPoint>{{32, 32}}));
    // A frame larger than the control gets a negative origin, (30 - 40) div 2 = -5, and is cut
    // evenly on both sides.
    EXPECT_EQ(framePositions(Placement::Center, 30, 30, 40, 40), (std::vector<IPoint>{{-5, -5}}));
    EXPECT_EQ(framePositions(Placement::Plain, 105, 105, 40, 40), (std::vector<IPoint>{{0, 0}}));
    EXPECT_EQ(framePositions(Placement::Stretch, 105, 105, 40, 40), (std::vector<IPoint>{{0, 0}}));
    // A frame of zero width would never advance the tiling, so the answer is no positions at all.
    EXPECT_TRUE(framePositions(Placement::Tile, 30, 120, 0, 32).empty());
}

struct HitCase {
    Placement placement;
    IPoint p;
    int w, h, fw, fh;
    std::optional<IPoint> hit;
};

TEST(FrameHitPoint, MapsControlPointsIntoTheFrame)
{
    // Centre subtracts the origin (52 - 32 = 20), Stretch scales down (104 * 40 div 105 = 39), and
    // Tile takes the remainder (70 mod 32 = 6). The far edge is outside: 72 - 32 = 40 misses a 40
    // wide frame. The huge Stretch case needs a 64-bit product, 4e15, before dividing.
    const HitCase cases[] = {
        {Placement::Center, {10, 10}, 105, 105, 40, 40, std::nullopt},
        {Placement::Center, {52, 52}, 105, 105, 40, 40, IPoint{20, 20}},
        {Placement::Center, {32, 32}, 105, 105, 40, 40, IPoint{0, 0}},
        {Placement::Center, {72, 72}, 105, 105, 40, 40, std::nullopt},
        {Placement::Stretch, {104, 104}, 105, 105, 40, 40, IPoint{39, 39}},
        {Placement::Stretch, {52, 0}, 105, 105, 40, 40, IPoint{19, 0}},
        {Placement::Stretch, {2000000000, 5}, 2100000000, 10, 2000000, 10, IPoint{1904761, 5}},
        {Placement::Tile, {70, 100}, 105, 105, 32, 32, IPoint{6, 4}},
        {Placement::Plain, {5, 30}, 105, 105, 10, 40, IPoint{5, 30}},
        {Placement::Plain, {10, 30}, 105, 105, 10, 40, std::nullopt},
        {Placement::Plain, {5, 40}, 105, 105, 10, 40, std::nullopt},
        {Placement::Plain, {-1, 3}, 105, 105, 10, 40, std::nullopt},
        {Placement::Plain, {0, 0}, 105, 105, 0, 0, std::nullopt},
    };
    for (const HitCase& c : cases) {
        EXPECT_EQ(frameHitPoint(c.placement, c.p, c.w, c.h, c.fw, c.fh), c.hit)
            << static_cast<int>(c.placement) << " at " << c.p.x << "," << c.p.y;
    }
}

}  // namespace
}  // namespace orv
