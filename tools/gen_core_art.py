#!/usr/bin/env python3
"""Draws the game core's generated pictures into content/.

    python3 tools/gen_core_art.py [content-dir]

Needs Pillow (Debian: python3-pil). The output is deterministic, so running it again leaves the
committed files unchanged.
"""
import math
import sys
from pathlib import Path

from PIL import Image

SIZE = 96
RING_RADIUS = 34.0
RING_WIDTH = 5.0
GLOW_WIDTH = 12.0
COLOUR = (255, 236, 170)  # warm white, readable on dark and light scenes


def tap_ring(size=SIZE):
    """A soft ring: full alpha on the ring line, fading glow on both sides, clear elsewhere."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    pixels = img.load()
    centre = (size - 1) / 2.0
    for y in range(size):
        for x in range(size):
            off = abs(math.hypot(x - centre, y - centre) - RING_RADIUS)
            if off <= RING_WIDTH / 2:
                alpha = 1.0
            else:
                alpha = max(0.0, 1.0 - (off - RING_WIDTH / 2) / GLOW_WIDTH) ** 2 * 0.6
            if alpha > 0:
                pixels[x, y] = COLOUR + (round(alpha * 255),)
    return img


def main():
    content = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content"
    out = content / "ui" / "clickEffect.png"
    out.parent.mkdir(parents=True, exist_ok=True)
    tap_ring().save(out, optimize=True)
    print(out)


if __name__ == "__main__":
    main()
