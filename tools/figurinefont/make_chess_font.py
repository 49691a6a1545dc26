#!/usr/bin/python3
"""Makes the figurine font the printed board diagram uses: family "Chess", one glyph per
piece on a light square (lower case letters) and on a dark square (upper case), and the
empty squares, at the characters of the program's default map for "Chess":

    white  k q r b h p    black  l w t n j o    empty light "="  empty dark "+"

The pieces are the chess glyphs of DejaVu Sans (Debian's fonts-dejavu-core); a dark
square is hatched with diagonal lines that stop short of the piece. Every glyph is one
square cell, so the eight characters of a rank join into one row of the board.

    /usr/bin/python3 tools/figurinefont/make_chess_font.py data/ChessFig.ttf
"""
import os
import sys

# Fixed time stamps in the font, so that the same data makes the same file.
os.environ.setdefault("SOURCE_DATE_EPOCH", "1577836800")

import fontforge  # noqa: E402
import psMat  # noqa: E402

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
EM = 2048
CELL = EM            # advance width and height of a square
INSET = 150          # room between the piece and the square's edge
HATCH = 140          # distance between two hatch lines
HATCH_WIDTH = 38
HALO = 70            # how far the hatching keeps away from a piece

# Piece type -> (letter, white glyph, black glyph) of the default map.
PIECES = [
    ("k", "l", 0x2654, 0x265A),
    ("q", "w", 0x2655, 0x265B),
    ("r", "t", 0x2656, 0x265C),
    ("b", "n", 0x2657, 0x265D),
    ("h", "j", 0x2658, 0x265E),
    ("p", "o", 0x2659, 0x265F),
]


def rect(pen, x0, y0, x1, y1):
    pen.moveTo((x0, y0))
    pen.lineTo((x0, y1))
    pen.lineTo((x1, y1))
    pen.lineTo((x1, y0))
    pen.closePath()


def hatch_layer():
    """Diagonal stripes (lower left to upper right) filling the square."""
    layer = fontforge.layer()
    for k in range(-CELL, CELL, HATCH):
        c = fontforge.contour()
        # A band between the lines y = x - k and y = x - k - w, cut to the square later.
        c.moveTo(k, 0)
        c.lineTo(k + CELL, CELL)
        c.lineTo(k + CELL + HATCH_WIDTH, CELL)
        c.lineTo(k + HATCH_WIDTH, 0)
        c.closed = True
        layer += c
    square = fontforge.layer()
    c = fontforge.contour()
    c.moveTo(0, 0)
    c.lineTo(0, CELL)
    c.lineTo(CELL, CELL)
    c.lineTo(CELL, 0)
    c.closed = True
    square += c
    layer.removeOverlap()
    return layer, square


def fitted(src, code):
    """The source glyph's outline scaled and centred into the square, as a layer."""
    g = src[code]
    layer = g.foreground.dup()
    layer.is_quadratic = False
    xmin, ymin, xmax, ymax = layer.boundingBox()
    size = CELL - 2 * INSET
    scale = size / max(xmax - xmin, ymax - ymin)
    layer.transform(psMat.translate(-(xmin + xmax) / 2, -(ymin + ymax) / 2))
    layer.transform(psMat.scale(scale))
    layer.transform(psMat.translate(CELL / 2, CELL / 2))
    return layer


def subtract(font, a, b):
    """a with the area of b taken out. The glyph operation takes the glyph's own area out
    of the layer it is given, so b is the glyph and a the argument."""
    work = font.createChar(-1, "work")
    work.foreground = b.dup()
    work.removeOverlap()
    work.exclude(a.dup())
    result = work.foreground.dup()
    work.clear()
    return result


def put(font, char, layer):
    names = {"=": "equal", "+": "plus"}
    g = font.createChar(ord(char), names.get(char, char))
    g.clear()
    g.foreground = layer
    g.width = CELL
    g.removeOverlap()
    g.correctDirection()
    g.round()


def main(out):
    src = fontforge.open(SOURCE)
    font = fontforge.font()
    font.encoding = "UnicodeBmp"
    font.em = EM
    font.ascent = CELL
    font.descent = 0
    font.familyname = "Chess"
    font.fontname = "Chess"
    font.fullname = "Chess"
    font.weight = "Regular"
    font.version = "1.0"
    # A fixed unique name, so that the same data makes the same file.
    font.appendSFNTName("English (US)", "UniqueID", "Chess figurine font 1.0")
    font.copyright = "Pieces from DejaVu Sans (Bitstream Vera licence, public-domain changes)."
    # Absolute values, not offsets from the ascent: a line of the font is one square high.
    for flag in ("os2_winascent_add", "os2_windescent_add", "os2_typoascent_add", "os2_typodescent_add",
                 "hhea_ascent_add", "hhea_descent_add"):
        setattr(font, flag, False)
    font.os2_winascent = CELL
    font.os2_windescent = 0
    font.hhea_ascent = CELL
    font.hhea_descent = 0
    font.os2_typoascent = CELL
    font.os2_typodescent = 0
    font.os2_typolinegap = 0
    font.hhea_linegap = 0
    # The glyphs sit on Basic Latin letters: say so, or programs look for the letters in
    # another font.
    font.os2_codepages = (1, 0)
    font.os2_unicoderanges = (1, 0, 0, 0)

    hatch, square = hatch_layer()
    # The hatching of a whole dark square: the stripes cut to the square.
    full = fontforge.layer()
    for c in hatch:
        full += c
    full += square[0]
    full.intersect()

    for white, black, wcode, bcode in PIECES:
        silhouette = fitted(src, bcode)  # the solid glyph is the piece's outline
        for letter, code in ((white, wcode), (black, bcode)):
            piece = fitted(src, code)
            put(font, letter, piece)
            # On a dark square: hatching that keeps HALO away from the piece, then the piece.
            halo = silhouette.dup()
            halo.stroke("circular", 2 * HALO, "round", "round")
            halo += silhouette.dup()
            halo.removeOverlap()
            layer = subtract(font, full, halo)
            for c in piece:
                layer += c
            put(font, letter.upper(), layer)

    put(font, "=", fontforge.layer())       # an empty light square: nothing
    put(font, "+", full.dup())              # an empty dark square: the hatching
    space = font.createChar(32, "space")
    space.width = CELL
    font.removeGlyph("work")
    font.generate(out)
    print("font written to", out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "ChessFig.ttf")
