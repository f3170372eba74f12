#!/usr/bin/env python3
"""Writes the small image and font files the media tests read (tests/fixtures/images and
tests/fixtures/fonts) and the bunnymark sprite (bench/bunnymark.png). Standard library only, every byte spelled out here, so the fixtures
are reproducible:  python3 tools/make_media_fixtures.py

The JPEG fixtures are the exception: they come from ImageMagick, see jpeg_fixtures() below.
"""
import os
import struct
import subprocess
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAGES = os.path.join(ROOT, "tests", "fixtures", "images")
FONTS = os.path.join(ROOT, "tests", "fixtures", "fonts")

# The 2x3 RGBA picture most tests use, row by row from the top left.
RGBA_2X3 = [
    (255, 0, 0, 255), (0, 255, 0, 128),
    (0, 0, 255, 0), (10, 20, 30, 40),
    (255, 255, 255, 255), (1, 2, 3, 4),
]


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)


# ---------------------------------------------------------------------------------------------
# PNG

def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width, height, colour_type, rows, bit_depth=8, extra=b""):
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + extra +
            png_chunk(b"IDAT", zlib.compress(raw)) + png_chunk(b"IEND", b""))


def png_fixtures():
    rgba = png(2, 3, 6, [sum(RGBA_2X3[y * 2:y * 2 + 2], ()) for y in range(3)])
    write(os.path.join(IMAGES, "rgba_2x3.png"), rgba)
    # 4x4 in 2x2 quadrants: red, green on top; blue, white below. The drawing tests' texture.
    quadrant = lambda y: ((255, 0, 0, 255) * 2 + (0, 255, 0, 255) * 2) if y < 2 else ((0, 0, 255, 255) * 2 + (255, 255, 255, 255) * 2)
    write(os.path.join(IMAGES, "quadrants_4x4.png"), png(4, 4, 6, [quadrant(y) for y in range(4)]))
    write(os.path.join(IMAGES, "grey_2x2.png"), png(2, 2, 0, [(0, 255), (100, 200)]))
    write(os.path.join(IMAGES, "grey_alpha_2x2.png"), png(2, 2, 4, [(0, 10, 255, 20), (100, 30, 200, 40)]))
    write(os.path.join(IMAGES, "rgb_3x1.png"), png(3, 1, 2, [(1, 2, 3, 4, 5, 6, 7, 8, 9)]))
    # Palette of three colours, the second one transparent through tRNS: four channels.
    palette = png_chunk(b"PLTE", bytes((255, 0, 0, 0, 255, 0, 0, 0, 255)))
    transparency = png_chunk(b"tRNS", bytes((255, 0)))
    write(os.path.join(IMAGES, "palette_3x1.png"), png(3, 1, 3, [(0, 1, 2)], extra=palette + transparency))
    # 16-bit RGB: the high byte of each sample is kept.
    write(os.path.join(IMAGES, "rgb16_1x1.png"), png(1, 1, 2, [(0x12, 0x34, 0xAB, 0xCD, 0xFF, 0x00)], bit_depth=16))
    write(os.path.join(IMAGES, "truncated.png"), rgba[:len(rgba) // 2])
    write(os.path.join(IMAGES, "garbage.png"), b"\x89PNG\r\n\x1a\n" + bytes((i * 37 + 11) % 256 for i in range(200)))
    # A header that claims a huge picture with almost no data behind it.
    huge = struct.pack(">IIBBBBB", 100000, 100000, 8, 6, 0, 0, 0)
    write(os.path.join(IMAGES, "huge_header.png"),
          b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", huge) + png_chunk(b"IDAT", zlib.compress(b"\x00" * 64)))
    write(os.path.join(IMAGES, "empty.png"), b"")
    write(os.path.join(IMAGES, "not_an_image.xyz"), b"hello")


# ---------------------------------------------------------------------------------------------
# BMP (24-bit, bottom-up rows padded to four bytes)

def bmp_fixtures():
    width, height = 3, 2
    pixels = [[(255, 0, 0), (0, 255, 0), (0, 0, 255)], [(10, 20, 30), (40, 50, 60), (70, 80, 90)]]
    row_size = (width * 3 + 3) & ~3
    body = b""
    for row in reversed(pixels):
        line = b"".join(bytes((b, g, r)) for r, g, b in row)
        body += line + b"\x00" * (row_size - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    data = b"BM" + struct.pack("<IHHI", 14 + 40 + len(body), 0, 0, 14 + 40) + info + body
    write(os.path.join(IMAGES, "rgb_3x2.bmp"), data)
    write(os.path.join(IMAGES, "truncated.bmp"), data[:40])
    write(os.path.join(IMAGES, "short_pixels.bmp"), data[:-6])
    huge = struct.pack("<IiiHHIIiiII", 40, 16384, 16384, 1, 32, 0, 0, 2835, 2835, 0, 0)
    write(os.path.join(IMAGES, "huge_header.bmp"), b"BM" + struct.pack("<IHHI", 54, 0, 0, 54) + huge)
    write(os.path.join(IMAGES, "garbage.bmp"), b"BM" + bytes((i * 91 + 7) % 256 for i in range(120)))
    # A header alone that declares 16384 x 768 pixels at 32 bits (found by the BMP fuzz target).
    write(os.path.join(IMAGES, "header_only.bmp"), bytes.fromhex(
        "424d36000000000000003600000028000000004000000003000001002000000000000000006000130b0000130b00000000000000000000"))


# ---------------------------------------------------------------------------------------------
# HDR (Radiance RGBE, flat and run-length scanlines)

def hdr_fixtures():
    # (1.0, 0.5, 0.25) and (2.0, 0, 0): mantissa/256 * 2^(exponent-128)
    pixels = bytes((128, 64, 32, 129, 128, 0, 0, 130))
    data = b"#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 2\n" + pixels
    write(os.path.join(IMAGES, "float_2x1.hdr"), data)
    write(os.path.join(IMAGES, "truncated.hdr"), data[:-5])
    write(os.path.join(IMAGES, "garbage.hdr"), b"#?RADIANCE\n" + bytes(range(40)))

    # Run-length scanlines, 10x2: each component as a run (count above 128, one byte repeated)
    # or a literal (count up to 128, bytes copied). Row 0: R literal 0..9 scaled, G run of 64,
    # B literal then run, exponent run of 129. Row 1: every component one run of 10.
    header = b"#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 2 +X 10\n"
    row0 = (bytes((2, 2, 0, 10)) + bytes((10,)) + bytes(range(0, 100, 10)) + bytes((128 + 10, 64)) +
            bytes((3, 1, 2, 3)) + bytes((128 + 7, 200)) + bytes((128 + 10, 129)))
    row1 = bytes((2, 2, 0, 10)) + bytes((128 + 10, 128, 128 + 10, 0, 128 + 10, 0, 128 + 10, 130))
    write(os.path.join(IMAGES, "rle_10x2.hdr"), header + row0 + row1)
    # Damaged run-length data. The 49-byte file ends its green component with a zero count, which
    # once made a decoder loop for ever.
    damaged = b"#?RGBE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 10\n" + bytes((2, 2, 0, 10, 128 + 10, 7, 0))
    assert len(damaged) == 49
    write(os.path.join(IMAGES, "rle_zero_count.hdr"), damaged)
    write(os.path.join(IMAGES, "rle_long_run.hdr"), header + bytes((2, 2, 0, 10, 128 + 11, 1)) + bytes(64))
    write(os.path.join(IMAGES, "rle_long_literal.hdr"), header + bytes((2, 2, 0, 10, 11)) + bytes(80))
    write(os.path.join(IMAGES, "rle_wrong_width.hdr"), header + bytes((2, 2, 0, 9)) + bytes(80))
    write(os.path.join(IMAGES, "rle_truncated.hdr"), header + row0 + row1[:-3])
    write(os.path.join(IMAGES, "huge_header.hdr"), b"#?RADIANCE\n\n-Y 16384 +X 2048\n" + bytes(64))


# ---------------------------------------------------------------------------------------------
# GIF (two frames; only the first counts; index 3 transparent)

def lzw_compress(indices, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    width = min_code_size + 1
    # Send a clear code before every symbol so the code width never changes: valid, if not small.
    codes = []
    for index in indices:
        codes += [clear, index]
    codes.append(end)
    bits, count, out = 0, 0, bytearray()
    for code in codes:
        bits |= code << count
        count += width
        while count >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        out.append(bits & 0xFF)
    blocks = b"".join(bytes((len(out[i:i + 255]),)) + bytes(out[i:i + 255]) for i in range(0, len(out), 255))
    return bytes((min_code_size,)) + blocks + b"\x00"


def gif_frame(indices, left, top, width, height, transparent=None, interlaced=False):
    control = b""
    if transparent is not None:
        control = b"\x21\xF9\x04" + bytes((1, 0, 0, transparent, 0))
    descriptor = b"\x2C" + struct.pack("<HHHHB", left, top, width, height, 0x40 if interlaced else 0)
    return control + descriptor + lzw_compress(indices, 2)


def gif_fixtures():
    palette = bytes((255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9))
    screen = b"GIF89a" + struct.pack("<HHBBB", 3, 2, 0x81, 0, 0) + palette
    first = gif_frame([0, 1, 2, 3, 0, 1], 0, 0, 3, 2, transparent=3)
    second = gif_frame([2, 2, 2, 2, 2, 2], 0, 0, 3, 2)
    data = screen + first + second + b"\x3B"
    write(os.path.join(IMAGES, "frames_3x2.gif"), data)
    write(os.path.join(IMAGES, "truncated.gif"), data[:30])
    # 1x8, interlaced: row y has colour index y % 4, stored in the order rows 0, 4, 2, 6, 1, 3, 5, 7.
    stored = [y % 4 for y in (0, 4, 2, 6, 1, 3, 5, 7)]
    write(os.path.join(IMAGES, "interlaced_1x8.gif"),
          b"GIF89a" + struct.pack("<HHBBB", 1, 8, 0x81, 0, 0) + palette + gif_frame(stored, 0, 0, 1, 8, interlaced=True) + b"\x3B")
    # A 4x4 screen whose frame claims 60000x60000 pixels.
    write(os.path.join(IMAGES, "huge_frame.gif"),
          b"GIF89a" + struct.pack("<HHBBB", 4, 4, 0x81, 0, 0) + palette + gif_frame([0] * 4, 0, 0, 60000, 60000) + b"\x3B")
    write(os.path.join(IMAGES, "garbage.gif"), b"GIF89a" + bytes((i * 53 + 3) % 256 for i in range(64)))


# ---------------------------------------------------------------------------------------------
# DDS

def dds(width, height, mipmaps, flags, fourcc, bits, masks, body):
    pixel_format = struct.pack("<II4sIIIII", 32, flags, fourcc, bits, *masks)
    header = struct.pack("<IIIIIII", 124, 0x1007 | (0x20000 if mipmaps > 1 else 0), height, width, 0, 0, mipmaps)
    header += b"\x00" * 44 + pixel_format + struct.pack("<IIIII", 0x1000, 0, 0, 0, 0)
    assert len(header) == 124
    return b"DDS " + header + body


def dds_fixtures():
    # 32-bit BGRA, 2x1: red then half-transparent blue.
    write(os.path.join(IMAGES, "bgra_2x1.dds"),
          dds(2, 1, 1, 0x41, b"\0\0\0\0", 32, (0xFF0000, 0xFF00, 0xFF, 0xFF000000), bytes((0, 0, 255, 255, 255, 0, 0, 128))))
    # 24-bit BGR, 2x1: red, green.
    write(os.path.join(IMAGES, "bgr_2x1.dds"),
          dds(2, 1, 1, 0x40, b"\0\0\0\0", 24, (0xFF0000, 0xFF00, 0xFF, 0), bytes((0, 0, 255, 0, 255, 0))))
    # 16-bit R5G6B5: white, pure red.
    write(os.path.join(IMAGES, "r5g6b5_2x1.dds"),
          dds(2, 1, 1, 0x40, b"\0\0\0\0", 16, (0xF800, 0x7E0, 0x1F, 0), struct.pack("<HH", 0xFFFF, 0xF800)))
    # 16-bit A1R5G5B5: opaque green, transparent white.
    write(os.path.join(IMAGES, "a1r5g5b5_2x1.dds"),
          dds(2, 1, 1, 0x41, b"\0\0\0\0", 16, (0x7C00, 0x3E0, 0x1F, 0x8000), struct.pack("<HH", 0x83E0, 0x7FFF)))
    # 16-bit A4R4G4B4: (r15, g0, b0, a8)
    write(os.path.join(IMAGES, "a4r4g4b4_1x1.dds"),
          dds(1, 1, 1, 0x41, b"\0\0\0\0", 16, (0xF00, 0xF0, 0xF, 0xF000), struct.pack("<H", 0x8F00)))
    # DXT1 4x4 with three levels (4x4, 2x2, 1x1): the top level all red, then all blue twice.
    red, blue = 0xF800, 0x001F
    level = lambda c: struct.pack("<HHI", c, c, 0)
    write(os.path.join(IMAGES, "dxt1_mips_4x4.dds"),
          dds(4, 4, 3, 0x04, b"DXT1", 0, (0, 0, 0, 0), level(red) + level(blue) + level(blue)))
    # DXT5 4x4: colour white, alpha endpoints 255 and 0 with every texel on index 1 (alpha 0).
    alpha = bytes((255, 0)) + (0o1111111111111111).to_bytes(6, "little")
    write(os.path.join(IMAGES, "dxt5_4x4.dds"),
          dds(4, 4, 1, 0x04, b"DXT5", 0, (0, 0, 0, 0), alpha + struct.pack("<HHI", 0xFFFF, 0xFFFF, 0)))
    # A header that promises 64x64 RGBA with 8 bytes behind it.
    write(os.path.join(IMAGES, "truncated.dds"),
          dds(64, 64, 1, 0x41, b"\0\0\0\0", 32, (0xFF0000, 0xFF00, 0xFF, 0xFF000000), bytes(8)))
    # A header that promises many mipmaps of a 1x1 picture: only the real chain is read.
    write(os.path.join(IMAGES, "short_header.dds"), b"DDS " + bytes(60))
    write(os.path.join(IMAGES, "bad_magic.dds"), b"SDD " + bytes(200))
    write(os.path.join(IMAGES, "unknown_fourcc.dds"), dds(4, 4, 1, 0x04, b"ATI2", 0, (0, 0, 0, 0), bytes(16)))


# ---------------------------------------------------------------------------------------------
# JPEG (ImageMagick, checked in): an 16x8 picture, red on the left half, blue on the right;
# and an 8x8 grey one.

def jpeg_fixtures():
    target = os.path.join(IMAGES, "halves_16x8.jpg")
    grey = os.path.join(IMAGES, "grey_8x8.jpg")
    try:
        subprocess.run(["convert", "-size", "8x8", "xc:#ff0000", "-size", "8x8", "xc:#0000ff", "+append",
                        "-quality", "95", target], check=True)
        subprocess.run(["convert", "-size", "8x8", "xc:#808080", "-colorspace", "Gray", "-quality", "95", grey],
                       check=True)
    except (OSError, subprocess.CalledProcessError):
        print("ImageMagick not found: keeping the checked-in JPEG fixtures")
        return
    with open(target, "rb") as source:
        data = source.read()
    write(os.path.join(IMAGES, "truncated.jpg"), data[:len(data) // 3])
    write(os.path.join(IMAGES, "garbage.jpg"), b"\xFF\xD8\xFF\xE0" + bytes((i * 29 + 5) % 256 for i in range(100)))


# ---------------------------------------------------------------------------------------------
# Fonts: a BMFont description with a grey page, and an image font with a magenta key.

def font_fixtures():
    # Page 16x8, grey: glyph 'A' a 3x5 box at (1, 1), glyph 'B' a 2x5 box at (6, 1).
    page = [[0] * 16 for _ in range(8)]
    for y in range(1, 6):
        for x in range(1, 4):
            page[y][x] = 255
        for x in range(6, 8):
            page[y][x] = 200
    write(os.path.join(FONTS, "tiny_page.png"), png(16, 8, 0, page))
    fnt = "\n".join([
        'info face="Tiny" size=8 bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=0 aa=1 padding=0,0,0,0 spacing=1,1',
        "common lineHeight=8 base=6 scaleW=16 scaleH=8 pages=1 packed=0",
        'page id=0 file="tiny_page.png"',
        "chars count=2",
        "char id=65   x=1     y=1     width=3     height=5     xoffset=0     yoffset=1     xadvance=4     page=0  chnl=15",
        "char id=66   x=6     y=1     width=2     height=5     xoffset=0     yoffset=1     xadvance=3     page=0  chnl=15",
        "kernings count=0",
        "",
    ])
    write(os.path.join(FONTS, "tiny.fnt"), fnt.encode())
    write(os.path.join(FONTS, "missing_page.fnt"), fnt.replace("tiny_page.png", "no_such_page.png").encode())

    # Image font 12x7: key magenta; glyphs 2 pixels apart from x=2, one line from y=1, 5 high:
    # widths 3, 2, 1 (code points 32, 33, 34); the glyph pixels are white.
    key, white = (255, 0, 255, 255), (255, 255, 255, 255)
    rows = [[key] * 12 for _ in range(7)]
    for y in range(1, 6):
        for x in (2, 3, 4, 7, 8, 11):
            rows[y][x] = white
    write(os.path.join(FONTS, "image_font.png"), png(12, 7, 6, [sum(row, ()) for row in rows]))


# ---------------------------------------------------------------------------------------------
# The bunnymark sprite: a white disc (distance <= 14 from the pixel centre to (16, 16)) with a
# dark grey ring out to 15.5, transparent elsewhere, 32x32 RGBA.

def bench_sprite():
    rows = []
    for y in range(32):
        row = ()
        for x in range(32):
            d = ((x + 0.5 - 16) ** 2 + (y + 0.5 - 16) ** 2) ** 0.5
            row += (255, 255, 255, 255) if d <= 14 else (40, 40, 40, 255) if d <= 15.5 else (0, 0, 0, 0)
        rows.append(row)
    write(os.path.join(ROOT, "bench", "bunnymark.png"), png(32, 32, 6, rows))


if __name__ == "__main__":
    os.makedirs(IMAGES, exist_ok=True)
    os.makedirs(FONTS, exist_ok=True)
    png_fixtures()
    bmp_fixtures()
    hdr_fixtures()
    gif_fixtures()
    dds_fixtures()
    jpeg_fixtures()
    font_fixtures()
    bench_sprite()
