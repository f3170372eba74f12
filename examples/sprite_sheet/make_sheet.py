#!/usr/bin/env python3
"""Makes critter.png, the sprite sheet of this example: four 32 x 32 frames of a walking
critter side by side (128 x 32). Deterministic; standard library only.
    python3 examples/sprite_sheet/make_sheet.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "assets"))
from make_assets import write_png  # noqa: E402  (the repository's one PNG writer)

FRAME, FRAMES = 32, 4
BODY, DARK, EYE = (90, 170, 60, 255), (40, 90, 30, 255), (255, 255, 255, 255)


def pixel(frame, x, y):
    step = frame * math.pi / 2
    bob = round(math.sin(step) * 1.5)
    cx, cy = 16, 14 + bob
    # Two legs swinging in opposite directions.
    for side, phase in ((-1, 0), (1, math.pi)):
        foot_x = 16 + side * 5 + round(math.sin(step + phase) * 4)
        if 22 + bob <= y <= 29 and abs(x - foot_x) <= 1:
            return DARK
    distance = math.hypot(x - cx, y - cy)
    if distance <= 10:
        if math.hypot(x - (cx + 4), y - (cy - 3)) <= 2.5:
            return (0, 0, 0, 255) if math.hypot(x - (cx + 5), y - (cy - 3)) <= 1.2 else EYE
        return DARK if distance > 9 else BODY
    return (0, 0, 0, 0)


def main():
    rows = [[pixel(x // FRAME, x % FRAME, y) for x in range(FRAME * FRAMES)] for y in range(FRAME)]
    write_png(os.path.join(HERE, "critter.png"), FRAME * FRAMES, FRAME, rows)


if __name__ == "__main__":
    main()
