// Raster operations against their bit formulas, pixel by pixel.
#include <gtest/gtest.h>

#include <QPainter>

#include "controls/colors.h"
#include "controls/raster_ops.h"
#include "qt_test_support.h"

namespace orv {
namespace {

// Compares each raster operation with its bit formula on every pixel of a small image, then checks
// stretching, the numbered copy modes and the colour conversions. Expected pixels are computed
// from untouched source and target images, so drawing goes to a copy.
TEST(RasterOps, EachOperationFollowsItsFormula)
{
    testApp();
    QImage src(16, 16, QImage::Format_RGB32);
    QImage dst(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Both images vary from pixel to pixel to give the formulas different bits. At (1, 2)
            // the blues are 48 and 170, so SRCINVERT gives 154 and SRCERASE 16.
            src.setPixel(x, y, qRgb(x * 16, y * 16, (x ^ y) * 16));
            dst.setPixel(x, y, qRgb(255 - y * 13, x * 15, 170));
        }
    }
    // Only MERGECOPY reads the brush in this table.
    const QRgb brush = qRgb(0xF0, 0x0F, 0x3C);
    const struct {
        const char* name;
        TRasterOp rop;
        std::function<QRgb(QRgb s, QRgb d)> expect;
    } ops[] = {
        {"SRCCOPY", SRCCOPY, [](QRgb s, QRgb) { return s; }},
        {"SRCPAINT", SRCPAINT, [](QRgb s, QRgb d) { return s | d; }},
        {"SRCAND", SRCAND, [](QRgb s, QRgb d) { return s & d; }},
        {"SRCINVERT", SRCINVERT, [](QRgb s, QRgb d) { return s ^ d; }},
        {"SRCERASE", SRCERASE, [](QRgb s, QRgb d) { return s & ~d; }},
        {"NOTSRCCOPY", NOTSRCCOPY, [](QRgb s, QRgb) { return ~s; }},
        {"NOTSRCERASE", NOTSRCERASE, [](QRgb s, QRgb d) { return ~(s | d); }},
        {"MERGECOPY", MERGECOPY, [&](QRgb s, QRgb) { return s & brush; }},
        {"MERGEPAINT", MERGEPAINT, [](QRgb s, QRgb d) { return ~s | d; }},
        {"DSTINVERT", DSTINVERT, [](QRgb, QRgb d) { return ~d; }},
        {"BLACKNESS", BLACKNESS, [](QRgb, QRgb) { return QRgb{0}; }},
        {"WHITENESS", WHITENESS, [](QRgb, QRgb) { return QRgb{0xFFFFFF}; }},
        {"unknown draws as a copy", 0x00123456, [](QRgb s, QRgb) { return s; }},
    };
    for (const auto& op : ops) {
        QImage out = dst.copy();
        {
            // The inner scope ends the painter before the pixels of its image are read.
            QPainter p(&out);
            drawImageRop(p, QRect(0, 0, 16, 16), src, op.rop, QColor(brush));
        }
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(out.pixel(x, y) & 0xFFFFFF, op.expect(src.pixel(x, y), dst.pixel(x, y)) & 0xFFFFFF)
                    << op.name << " at " << x << "," << y;
    }
}

TEST(RasterOps, StretchingRepeatsPixels)
{
    testApp();
    QImage src(2, 1, QImage::Format_RGB32);
    src.setPixel(0, 0, qRgb(255, 0, 0));
    src.setPixel(1, 0, qRgb(0, 0, 255));
    QImage out(8, 2, QImage::Format_RGB32);
    out.fill(Qt::black);
    {
        QPainter p(&out);
        drawImageRop(p, QRect(0, 0, 8, 2), src, SRCPAINT);
    }
    // Each source pixel fills four columns, so the colour changes between x = 3 and x = 4;
    // smoothing would blend the two there. Painting over black leaves the source colours
    // unchanged, as OR with 0 does nothing.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(out.pixel(x, 1) & 0xFFFFFF, (x < 4 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) & 0xFFFFFF) << x;
}

TEST(RasterOps, NumberedCopyModes)
{
    const TRasterOp want[] = {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT, NOTSRCCOPY, SRCERASE, NOTSRCERASE, MERGEPAINT, MERGECOPY};
    // The modes are numbered from 1 and the array from 0, hence n - 1.
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(rasterOpOfNumber(n), want[n - 1]) << n;
        EXPECT_TRUE(isSupportedRasterOp(want[n - 1]));
    }
    EXPECT_FALSE(rasterOpOfNumber(0));
    EXPECT_FALSE(rasterOpOfNumber(10));
    // A code reported as unsupported is still drawn, as a plain copy.
    EXPECT_FALSE(isSupportedRasterOp(0x00123456));
}

TEST(Colours, ConversionBothWays)
{
    EXPECT_EQ(toQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(clBlue), QColor(0, 0, 255));
    EXPECT_EQ(toQColor(clAqua), QColor(0, 255, 255));
    // The lowest byte is red: 0x00336699 splits into red 0x99, green 0x66 and blue 0x33.
    EXPECT_EQ(toQColor(0x00336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(toQColor(clBtnShadow), QColor(128, 128, 128));
    EXPECT_EQ(toQColor(clBtnFace), QColor(192, 192, 192));
    EXPECT_EQ(fromQColor(QColor(0x99, 0x66, 0x33)), 0x00336699);
    EXPECT_EQ(fromQColor(toQColor(clFuchsia)), clFuchsia);
    EXPECT_FALSE(isRgbColor(clNone));
    // A system colour such as clBtnShadow converts to a fixed grey, yet does not count as an RGB
    // value itself.
    EXPECT_FALSE(isRgbColor(clBtnShadow));
    EXPECT_TRUE(isRgbColor(clWhite));
}

}  // namespace
}  // namespace orv
