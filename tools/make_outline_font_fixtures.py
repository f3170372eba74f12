#!/usr/bin/env python3
"""Writes two tiny outline fonts for the font loader's fuzz seeds (tests/fixtures/fonts):
subset.ttf (TrueType outlines) and subset.otf (the same glyphs as CFF outlines), the glyphs
"A", "b" and "1" of DejaVu Sans (fonts-dejavu-core). Needs python3-fonttools:
    /usr/bin/python3 tools/make_outline_font_fixtures.py
"""
import os

from fontTools import subset
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.ttLib import TTFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONTS = os.path.join(ROOT, "tests", "fixtures", "fonts")
DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def main():
    options = subset.Options()
    options.hinting = False
    options.drop_tables += ["FFTM"]
    font = TTFont(DEJAVU)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="Ab1")
    subsetter.subset(font)
    ttf = os.path.join(FONTS, "subset.ttf")
    font.save(ttf)

    font = TTFont(ttf)
    order = font.getGlyphOrder()
    glyphs = font.getGlyphSet()
    charstrings = {}
    for name in order:
        pen = T2CharStringPen(glyphs[name].width, glyphs)
        glyphs[name].draw(pen)
        charstrings[name] = pen.getCharString()
    builder = FontBuilder(font["head"].unitsPerEm, isTTF=False)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(font.getBestCmap())
    builder.setupCFF("Subset", {"FullName": "Subset"}, charstrings, {})
    builder.setupHorizontalMetrics({name: font["hmtx"][name] for name in order})
    builder.setupHorizontalHeader(ascent=font["hhea"].ascent, descent=font["hhea"].descent)
    builder.setupNameTable({"familyName": "Subset", "styleName": "Regular"})
    builder.setupOS2()
    builder.setupPost()
    builder.save(os.path.join(FONTS, "subset.otf"))


if __name__ == "__main__":
    main()
