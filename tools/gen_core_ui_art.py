#!/usr/bin/env python3
"""Writes the flat placeholder pictures of the shared panels under content/ui/.

Run with a Python that has PIL (Debian: python3-pil, so /usr/bin/python3):
    /usr/bin/python3 tools/gen_core_ui_art.py
The output is committed; run again only to change the pictures.
"""

import os
import sys

from PIL import Image, ImageDraw

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "ui")

# name: (width, height, corner radius, fill, border, border width)
PICTURES = {
    "panel": (640, 380, 28, (246, 238, 220, 255), (120, 92, 60, 255), 6),
    "button": (220, 72, 20, (196, 120, 60, 255), (110, 62, 30, 255), 4),
    "spinner": (96, 96, 48, (240, 230, 210, 230), (120, 92, 60, 255), 8),
}


def rounded(width, height, radius, fill, border, border_width):
    # Drawn at four times the size and scaled down, for smooth corners.
    k = 4
    big = Image.new("RGBA", (width * k, height * k), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    draw.rounded_rectangle((0, 0, width * k - 1, height * k - 1), radius * k, fill=border)
    inset = border_width * k
    draw.rounded_rectangle((inset, inset, width * k - 1 - inset, height * k - 1 - inset),
                           max(0, radius - border_width) * k, fill=fill)
    return big.resize((width, height), Image.LANCZOS)


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, spec in PICTURES.items():
        path = os.path.join(ROOT, name + ".png")
        rounded(*spec).save(path, optimize=True)
        print("wrote", os.path.relpath(path))
    return 0


if __name__ == "__main__":
    sys.exit(main())
