#!/usr/bin/env python3
"""Turns the built-in font's glyph source (font_default.txt) into font_default_data.h.

Run from anywhere:  python3 engine/src/text/font_default_gen.py
Each glyph becomes its code point, its width and ten row bytes; bit x of a row byte is column x.
A composed glyph ("char é = e acute") is its base glyph with a mark placed above it.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "font_default.txt")
OUTPUT = os.path.join(HERE, "font_default_data.h")
RANGES = [(32, 126), (160, 255)]      # printable ASCII and printable Latin-1
HEIGHT = 10
BASELINE = 7                          # the last row of capitals and small letters
NAMES = {32: "space", 160: "nbsp", 173: "shy"}


def glyph_name(code):
    return NAMES.get(code, chr(code))


def read_source(path):
    """Answers the glyph entries in file order and the marks by name. An entry is
    (name, rows) for a drawn glyph or (name, (base, mark)) for a composed one."""
    entries, marks = [], {}
    kind, name, rows = None, None, []

    def finish():
        if kind == "char":
            entries.append((name, rows))
        elif kind == "mark":
            marks.setdefault(name, []).append(rows)

    with open(path, encoding="utf-8") as source:
        lines = [line.rstrip("\n") for line in source]
    for number, line in enumerate(lines + [""], start=1):
        if line.startswith("//"):
            continue
        if line.startswith("char ") and " = " in line:
            finish()
            kind = None
            target, recipe = line[5:].split(" = ", 1)
            parts = recipe.split()
            if not 1 <= len(parts) <= 2:
                sys.exit(f"{path}:{number}: a composition is 'char <c> = <base> [<mark>]'")
            entries.append((target, (parts[0], parts[1] if len(parts) == 2 else None)))
            continue
        if line.startswith("char ") or line.startswith("mark "):
            finish()
            kind, name, rows = line[:4], line[5:], []
            continue
        if kind is None:
            continue
        if line.strip() == "":
            if rows:
                finish()
                kind = None
            continue
        if set(line) - set("#."):
            sys.exit(f"{path}:{number}: only '#' and '.' may draw a glyph")
        rows.append(line)
    return entries, marks


def top_of_ink(rows):
    return next((r for r, row in enumerate(rows) if "#" in row), BASELINE)


def compose(name, base_rows, mark_variants):
    """The base glyph with the mark centred above its ink and one clear row between where
    there is room. A base reaching above the small letters (a capital) first loses its last
    repeated row, so that its top moves down one row and the mark fits."""
    rows = list(base_rows)
    width = len(rows[0])
    if mark_variants is None:
        return rows
    fitting = [m for m in mark_variants if len(m[0]) <= width]
    if not fitting:
        sys.exit(f"glyph '{name}': no width of its mark fits a base {width} wide")
    mark = [row for row in max(fitting, key=lambda m: len(m[0])) if "#" in row]   # its ink rows
    top = top_of_ink(rows)
    if top < 3:
        repeated = [r for r in range(top, BASELINE) if rows[r] == rows[r + 1]]
        if not repeated:
            sys.exit(f"glyph '{name}': its base has no repeated row to give up for the mark")
        del rows[repeated[-1]]
        rows.insert(0, "." * width)
        top += 1
    bottom = top - 2 if top - 2 - (len(mark) - 1) >= 0 else top - 1
    first = bottom - (len(mark) - 1)
    if first < 0:
        sys.exit(f"glyph '{name}': its mark does not fit above the base")
    left = (width - len(mark[0])) // 2
    for i, mark_row in enumerate(mark):
        row = list(rows[first + i])
        for x, c in enumerate(mark_row):
            if c == "#":
                row[left + x] = "#"
        rows[first + i] = "".join(row)
    return rows


def main():
    entries, marks = read_source(SOURCE)
    codes = [code for first, last in RANGES for code in range(first, last + 1)]
    if len(entries) != len(codes):
        sys.exit(f"expected {len(codes)} glyphs, found {len(entries)}")
    drawn = {}
    glyphs = []
    for code, (name, body) in zip(codes, entries):
        if name != glyph_name(code):
            sys.exit(f"glyph for {code} is '{name}', expected '{glyph_name(code)}'")
        if isinstance(body, tuple):
            base, mark = body
            if base not in drawn:
                sys.exit(f"glyph '{name}' is made from '{base}', which comes later or not at all")
            if mark is not None and mark not in marks:
                sys.exit(f"glyph '{name}' uses the unknown mark '{mark}'")
            rows = compose(name, drawn[base], marks.get(mark))
        else:
            rows = body
        if len(rows) != HEIGHT or len({len(r) for r in rows}) != 1 or not 1 <= len(rows[0]) <= 8:
            sys.exit(f"glyph '{name}' needs {HEIGHT} rows of one width from 1 to 8")
        drawn[name] = rows
        glyphs.append((code, name, rows))

    def table(values):
        return ["    " + ", ".join(values[start:start + 16]) + "," for start in range(0, len(values), 16)]

    out = [
        "// Generated by font_default_gen.py from font_default.txt: edit those, not this file.",
        "#pragma once",
        "",
        "#include <cstdint>",
        "",
        f"constexpr int FONT_DEFAULT_COUNT = {len(glyphs)};",
        f"constexpr int FONT_DEFAULT_HEIGHT = {HEIGHT};",
        "",
        "// Code point of each glyph",
        "static const uint16_t FONT_DEFAULT_CODEPOINTS[FONT_DEFAULT_COUNT] = {",
    ]
    out += table([str(code) for code, _, _ in glyphs])
    out += ["};", "", "// Advance (and bitmap width) of each glyph, in pixels",
            "static const uint8_t FONT_DEFAULT_WIDTHS[FONT_DEFAULT_COUNT] = {"]
    out += table([str(len(rows[0])) for _, _, rows in glyphs])
    out += ["};", "", "// Ten rows per glyph, top first; bit x is column x",
            "static const uint8_t FONT_DEFAULT_ROWS[FONT_DEFAULT_COUNT][FONT_DEFAULT_HEIGHT] = {"]
    for code, name, rows in glyphs:
        bits = [sum(1 << x for x, c in enumerate(row) if c == "#") for row in rows]
        label = "backslash" if code == 92 else name if code < 128 else f"U+{code:04X} {name}"
        out.append("    { " + ", ".join(f"0x{b:02x}" for b in bits) + " },   // " + label)
    out += ["};", ""]
    with open(OUTPUT, "w", encoding="utf-8") as header:
        header.write("\n".join(out))


if __name__ == "__main__":
    main()
