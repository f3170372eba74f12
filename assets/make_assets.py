#!/usr/bin/env python3
"""Makes Brell's images and sound: ball.png, paddle.png, paddle_green.png and hit.wav.

Standard library only (zlib, struct, wave), deterministic: running it again gives the same bytes.
    python3 assets/make_assets.py [output directory, default: this script's directory]

The sizes decide how the game plays, since the collision areas take the images' sizes:
the ball is 40 x 40, a paddle 20 x 120.
"""

import math
import os
import random
import struct
import sys
import wave
import zlib

BALL_SIZE = 40
PADDLE_WIDTH, PADDLE_HEIGHT = 20, 120
SAMPLES = 4  # supersampling per axis for smooth edges


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples; written as 8-bit RGBA, no filtering."""
    raw = b''.join(b'\x00' + bytes(c for pixel in row for c in pixel) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', header))
        f.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        f.write(chunk(b'IEND', b''))


def render(width, height, shade):
    """shade(x, y) -> (r, g, b, a) or None at a sample point; averaged over SAMPLES^2 points."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = shade(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if colour is None:
                        continue
                    r, g, b, a = colour
                    total[0] += r * a
                    total[1] += g * a
                    total[2] += b * a
                    total[3] += a
            n = SAMPLES * SAMPLES
            alpha = total[3] / n
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(total[i] / total[3]) for i in range(3)) + (round(alpha),))
        rows.append(row)
    return rows


def ball(x, y):
    """An orange ball lit from the top left, with a dark eye and a beak on its left side: the
    direction it flies in at the start, so the tilt and the turn are easy to see. Drawn on a
    32-unit grid scaled to BALL_SIZE."""
    scale = BALL_SIZE / 32
    x, y = x / scale, y / scale
    c = 16
    dx, dy = x - c, y - c
    d = math.hypot(dx, dy)
    if d > c - 0.5 / scale:
        return None
    if 1.5 <= x <= 9 and abs(y - 19) <= 3.2 * (x - 1.5) / 7.5:
        return (235, 180, 20, 255)  # beak, pointing left
    if d > c - 1.6:
        return (150, 70, 20, 255)  # outline
    light = max(0.0, 1.0 - math.hypot(dx + 5, dy + 5) / (c * 1.6))
    r, g, b = 245, 150 + 60 * light, 40 + 80 * light
    if math.hypot(x - 10, y - 12) < 3.2:
        return (35, 30, 30, 255)  # eye
    if math.hypot(x - 9, y - 11) < 4.5:
        return (250, 250, 245, 255)  # white of the eye
    return (r, min(255, g), min(255, b), 255)


def paddle(base, edge):
    def shade(x, y):
        radius = PADDLE_WIDTH / 2 - 1
        # A rounded bar: semicircular ends, straight sides.
        cy = min(max(y, radius + 1), PADDLE_HEIGHT - radius - 1)
        d = math.hypot(x - PADDLE_WIDTH / 2, y - cy)
        if d > radius + 0.5:
            return None
        if d > radius - 1.5:
            return edge + (255,)
        # A soft highlight down the left third.
        glow = max(0.0, 1.0 - abs(x - PADDLE_WIDTH * 0.35) / (PADDLE_WIDTH * 0.35))
        return tuple(min(255, round(c + 40 * glow)) for c in base) + (255,)
    return shade


def hit_sound(path):
    """A short woody knock: a falling 900 -> 500 Hz tone with a noise click, 90 ms, 44.1 kHz,
    16-bit mono."""
    rate = 44100
    length = int(rate * 0.09)
    rng = random.Random(7)
    phase = 0.0
    frames = bytearray()
    for i in range(length):
        t = i / rate
        frequency = 500 + 400 * math.exp(-t * 40)
        phase += 2 * math.pi * frequency / rate
        tone = math.sin(phase) * math.exp(-t * 45)
        click = (rng.random() * 2 - 1) * math.exp(-t * 400)
        attack = min(1.0, i / 44.0)  # 1 ms ramp, no pop
        sample = 0.8 * attack * (0.75 * tone + 0.35 * click)
        frames += struct.pack('<h', max(-32767, min(32767, int(sample * 32767))))
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(out, 'ball.png'), BALL_SIZE, BALL_SIZE, render(BALL_SIZE, BALL_SIZE, ball))
    write_png(os.path.join(out, 'paddle.png'), PADDLE_WIDTH, PADDLE_HEIGHT,
              render(PADDLE_WIDTH, PADDLE_HEIGHT, paddle((200, 205, 215), (120, 125, 140))))
    write_png(os.path.join(out, 'paddle_green.png'), PADDLE_WIDTH, PADDLE_HEIGHT,
              render(PADDLE_WIDTH, PADDLE_HEIGHT, paddle((40, 200, 80), (20, 120, 45))))
    hit_sound(os.path.join(out, 'hit.wav'))


if __name__ == '__main__':
    main()
