#!/usr/bin/python3
"""Draws the piece sets pieces0.bmp .. pieces11.bmp and the board textures
texture1.bmp .. texture5.bmp into the data folder.

A piece set is one bitmap of 6 columns by 2 rows of equal cells: row 0 the white
pieces, row 1 the black ones, column c piece type 6 - c (pawn, knight, bishop, rook,
queen, king from left to right). Pure blue is the see-through colour, so every pixel
is either fully a piece colour or exactly blue: the glyphs are drawn four times larger,
reduced, and cut at half coverage, and the colour of an edge pixel comes from the piece
alone, never mixed with the blue.

Usage: make_piecesets.py [output folder]   (default: data/ beside tools/)
Needs Pillow (Debian python3-pil) and the fonts of fonts-dejavu-core,
fonts-dejavu-extra and fonts-freefont-ttf.
"""
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

SUPER = 4
BLUE = (0, 0, 255)

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
FREE = "/usr/share/fonts/truetype/freefont/"

# Glyph order of the sheet's columns: pawn, knight, bishop, rook, queen, king.
OUTLINE_GLYPHS = ["\u2659", "\u2658", "\u2657", "\u2656", "\u2655", "\u2654"]
FILLED_GLYPHS = ["\u265F", "\u265E", "\u265D", "\u265C", "\u265B", "\u265A"]


class Design:
    def __init__(self, name, font, cell, light, dark, detail, rim=0):
        self.name = name
        self.font = font        # font file
        self.cell = cell        # cell side in pixels
        self.light = light      # body of the white pieces
        self.dark = dark        # body of the black pieces and every outline
        self.detail = detail    # the inner lines of the black pieces
        self.rim = rim          # extra outline width around each piece, in large pixels


# The twelve sets of the options dialog, in its order.
DESIGNS = [
    Design("Modern", DEJAVU + "DejaVuSans.ttf", 32, (255, 255, 255), (24, 24, 24), (215, 215, 215), 3),
    Design("Classic", FREE + "FreeSerif.ttf", 32, (255, 255, 244), (16, 16, 16), (200, 200, 190), 2),
    Design("Tressick 8", DEJAVU + "DejaVuSans-Bold.ttf", 32, (252, 248, 236), (40, 28, 20), (210, 190, 160), 2),
    Design("Tressick 24", DEJAVU + "DejaVuSans-Bold.ttf", 40, (252, 248, 236), (40, 28, 20), (210, 190, 160), 3),
    Design("Oriental 4", DEJAVU + "DejaVuSansMono.ttf", 30, (255, 250, 230), (60, 10, 10), (230, 180, 150), 3),
    Design("Oriental 8", DEJAVU + "DejaVuSansMono-Bold.ttf", 34, (255, 250, 230), (60, 10, 10), (230, 180, 150), 3),
    Design("Std Small", FREE + "FreeSerif.ttf", 24, (255, 255, 255), (0, 0, 0), (190, 190, 190), 2),
    Design("Std Medium", FREE + "FreeSerif.ttf", 30, (255, 255, 255), (0, 0, 0), (190, 190, 190), 2),
    Design("Std Large", FREE + "FreeSerif.ttf", 40, (255, 255, 255), (0, 0, 0), (190, 190, 190), 3),
    Design("Std Xtra large", FREE + "FreeSerif.ttf", 52, (255, 255, 255), (0, 0, 0), (190, 190, 190), 4),
    Design("Rounded 4", DEJAVU + "DejaVuSansCondensed.ttf", 32, (250, 250, 250), (30, 30, 60), (200, 200, 225), 5),
    Design("Rounded 8", DEJAVU + "DejaVuSansCondensed-Bold.ttf", 36, (250, 250, 250), (30, 30, 60), (200, 200, 225), 6),
]


def glyph_mask(font, glyph, size, offset):
    """The glyph's coverage (mode L) on a size x size canvas, drawn at offset."""
    img = Image.new("L", (size, size), 0)
    ImageDraw.Draw(img).text(offset, glyph, font=font, fill=255)
    return img


def threshold(mask, level=128):
    return mask.point(lambda v: 255 if v >= level else 0)


def silhouette(outline):
    """Everything inside the outer contour of an outline glyph: the canvas less what a
    flood fill from the border reaches."""
    size = outline.size[0]
    walls = threshold(outline, 96)
    # One pixel of free border so the fill reaches round the whole glyph.
    framed = Image.new("L", (size + 2, size + 2), 0)
    framed.paste(walls, (1, 1))
    ImageDraw.floodfill(framed, (0, 0), 128)
    inside = framed.crop((1, 1, size + 1, size + 1)).point(lambda v: 0 if v == 128 else 255)
    return inside


def grow(mask, radius):
    if radius <= 0:
        return mask
    return mask.filter(ImageFilter.MaxFilter(2 * radius + 1))


def layout(font, big):
    """One offset for every glyph of the font so the pieces stand on a common base line
    and each is centred across: measured from the union of the six outlines."""
    boxes = [font.getbbox(g) for g in OUTLINE_GLYPHS + FILLED_GLYPHS]
    bottom = max(b[3] for b in boxes)
    offsets = []
    for g in OUTLINE_GLYPHS:
        b = font.getbbox(g)
        width = b[2] - b[0]
        offsets.append(((big - width) // 2 - b[0], big - SUPER * 2 - bottom))
    return offsets


def fit_font(design, big):
    """The largest size at which every glyph, with its rim, fits the large cell."""
    margin = SUPER * 2 + design.rim
    size = big
    while size > 8:
        font = ImageFont.truetype(design.font, size)
        boxes = [font.getbbox(g) for g in OUTLINE_GLYPHS + FILLED_GLYPHS]
        top = min(b[1] for b in boxes)
        bottom = max(b[3] for b in boxes)
        width = max(b[2] - b[0] for b in boxes)
        if bottom - top <= big - 2 * margin and width <= big - 2 * margin:
            return font
        size -= 1
    return ImageFont.truetype(design.font, size)


def compose(layers, big):
    """Paints (colour, mask) layers in order onto a large RGB canvas; returns it."""
    img = Image.new("RGB", (big, big), (128, 128, 128))
    for colour, mask in layers:
        img.paste(colour, (0, 0, big, big), mask)
    return img


def reduce_cell(colour, coverage, cell):
    """Shrinks the large picture; keeps a pixel where at least half of it was covered.
    The colour is averaged over the covered part only, so no blue bleeds in."""
    premul = Image.composite(colour, Image.new("RGB", colour.size, (0, 0, 0)), coverage)
    small_colour = premul.resize((cell, cell), Image.BOX)
    small_cover = coverage.resize((cell, cell), Image.BOX)
    out = Image.new("RGB", (cell, cell), BLUE)
    cp = small_colour.load()
    cv = small_cover.load()
    op = out.load()
    for y in range(cell):
        for x in range(cell):
            a = cv[x, y]
            if a >= 128:
                r, g, b = cp[x, y]
                pixel = tuple(min(255, (c * 255 + a // 2) // a) for c in (r, g, b))
                # Pure blue is the key; a piece pixel may never equal it.
                if pixel == BLUE:
                    pixel = (0, 0, 254)
                op[x, y] = pixel
    return out


def draw_piece(design, font, offset, column, black, big):
    outline = glyph_mask(font, OUTLINE_GLYPHS[column], big, offset)
    filled = glyph_mask(font, FILLED_GLYPHS[column], big, offset)
    body = silhouette(outline)
    # The rim rounds the contour off and gives every piece a dark edge against any square.
    shape = grow(body, design.rim)
    if black:
        layers = [(design.dark, shape), (design.detail, body), (design.dark, filled), (design.dark, outline)]
    else:
        # Inside a white piece the glyph's lines are drawn thinner, so that small pieces
        # stay white rather than a tangle of dark strokes.
        inner = threshold(outline, 200).filter(ImageFilter.MinFilter(3))
        layers = [(design.dark, shape), (design.light, body), (design.dark, inner)]
    colour = compose(layers, big)
    # Pixels of the outline that the silhouette does not hold still belong to the piece.
    coverage = Image.composite(Image.new("L", (big, big), 255), shape, outline)
    return reduce_cell(colour, coverage, design.cell)


def make_piece_set(design):
    big = design.cell * SUPER
    font = fit_font(design, big)
    offsets = layout(font, big)
    sheet = Image.new("RGB", (6 * design.cell, 2 * design.cell), BLUE)
    for row, black in enumerate((False, True)):
        for column in range(6):
            cell = draw_piece(design, font, offsets[column], column, black, big)
            sheet.paste(cell, (column * design.cell, row * design.cell))
    return sheet


# ---- Textures ------------------------------------------------------------------------

def periodic_noise(size, blur, seed, low=0, high=255):
    """Random grey values smoothed with wrap-around, so the tile repeats without seams."""
    rnd = random.Random(seed)
    base = Image.new("L", (size, size))
    base.putdata([rnd.randint(low, high) for _ in range(size * size)])
    tiled = Image.new("L", (size * 3, size * 3))
    for i in range(3):
        for j in range(3):
            tiled.paste(base, (i * size, j * size))
    tiled = tiled.filter(ImageFilter.GaussianBlur(blur))
    return tiled.crop((size, size, 2 * size, 2 * size))


def stretch(img, low, high):
    """Maps the picture's own range onto low..high."""
    lo, hi = img.getextrema()
    span = max(1, hi - lo)
    return img.point(lambda v: low + (v - lo) * (high - low) // span)


def tint(grey, colour_low, colour_high):
    lut = []
    for ch in range(3):
        lut += [colour_low[ch] + (colour_high[ch] - colour_low[ch]) * v // 255 for v in range(256)]
    return Image.merge("RGB", (grey, grey, grey)).point(lut)


def texture_granite(size):
    fine = stretch(periodic_noise(size, 0.7, 11), 0, 255)
    coarse = stretch(periodic_noise(size, 3, 12), 0, 255)
    grey = Image.blend(fine, coarse, 0.4)
    return tint(stretch(grey, 0, 255), (196, 196, 204), (255, 255, 255))


def texture_marble(size):
    import math
    warp = stretch(periodic_noise(size, 6, 21), 0, 255).load()
    img = Image.new("L", (size, size))
    px = img.load()
    for y in range(size):
        for x in range(size):
            t = 2 * math.pi * (x + y) / size * 2 + warp[x, y] / 255 * 6
            vein = abs(math.sin(t)) ** 0.3
            px[x, y] = int(255 * vein)
    return tint(img, (200, 200, 196), (255, 255, 252))


def texture_stone(size):
    coarse = stretch(periodic_noise(size, 5, 31), 0, 255)
    fine = stretch(periodic_noise(size, 1, 32), 0, 255)
    grey = Image.blend(coarse, fine, 0.3).point(lambda v: (v // 32) * 32 + 16)
    grey = grey.filter(ImageFilter.SMOOTH)
    return tint(stretch(grey, 0, 255), (206, 200, 188), (255, 252, 244))


def texture_tiles(size):
    grain = stretch(periodic_noise(size, 1.2, 41), 232, 255)
    img = tint(grain, (0, 0, 0), (255, 255, 255))
    draw = ImageDraw.Draw(img)
    step = size // 4
    for i in range(0, size, step):
        draw.line([(i, 0), (i, size - 1)], fill=(200, 200, 200), width=2)
        draw.line([(0, i), (size - 1, i)], fill=(200, 200, 200), width=2)
    return img


def texture_timber(size):
    import math
    warp = stretch(periodic_noise(size, 8, 51), 0, 255).load()
    fine = stretch(periodic_noise(size, 0.8, 52), 0, 255).load()
    img = Image.new("L", (size, size))
    px = img.load()
    for y in range(size):
        for x in range(size):
            t = 2 * math.pi * 6 * y / size + warp[x, y] / 255 * 5
            ring = (math.sin(t) + 1) / 2
            px[x, y] = int(200 * ring ** 2 + 55 * fine[x, y] / 255)
    return tint(img, (214, 190, 160), (255, 244, 226))


TEXTURES = [texture_granite, texture_marble, texture_stone, texture_tiles, texture_timber]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data")
    os.makedirs(out, exist_ok=True)
    for number, design in enumerate(DESIGNS):
        make_piece_set(design).save(os.path.join(out, "pieces%d.bmp" % number))
    for number, make in enumerate(TEXTURES, start=1):
        make(128).save(os.path.join(out, "texture%d.bmp" % number))


if __name__ == "__main__":
    main()
