#!/usr/bin/env python3
"""Draws the thought bubble of a tap that finds nothing (content/ui/bubble/thought.png): a soft
paper cloud with two small puffs trailing down towards the finger. Its words are a text drawn
over it from the tables.

Run with a Python that has PIL (Debian: python3-pil, so /usr/bin/python3):
    /usr/bin/python3 tools/gen_bubble_art.py [content-dir]
The output is deterministic and committed; run again only to change the picture.
"""

import os
import sys

from PIL import Image, ImageDraw

K = 4  # drawn at four times the size and scaled down, for smooth edges
W, H = 380, 110
PAPER = (250, 246, 234, 236)
EDGE = (96, 80, 64, 255)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    img = Image.new("RGBA", (W * K, H * K), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    line = 3 * K
    # The cloud: a rounded body with bumps along its top and bottom edges.
    body = (14 * K, 10 * K, (W - 14) * K, (H - 30) * K)
    bumps = [(x, 16) for x in range(40, W - 30, 48)] + [(x, H - 36) for x in range(64, W - 40, 56)]
    for outline, fill, grow in ((EDGE, EDGE, line), (PAPER, PAPER, 0)):
        d.rounded_rectangle((body[0] - grow, body[1] - grow, body[2] + grow, body[3] + grow),
                            radius=34 * K, fill=fill)
        for x, y in bumps:
            r = 18 * K + grow
            d.ellipse((x * K - r, y * K - r, x * K + r, y * K + r), fill=fill)
        # Two puffs trailing down to the left of centre, where the tap was.
        for cx, cy, r in ((W // 2 - 30, H - 18, 9), (W // 2 - 44, H - 6, 5)):
            rr = r * K + grow
            d.ellipse((cx * K - rr, cy * K - rr, cx * K + rr, cy * K + rr), fill=fill)
    out = os.path.join(content, "ui", "bubble", "thought.png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    img.resize((W, H), Image.LANCZOS).save(out, optimize=True)
    print("wrote", os.path.relpath(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
