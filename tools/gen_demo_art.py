#!/usr/bin/env python3
"""Draws the pictures of the demo scene into content/ui/ (run from anywhere)."""
import pathlib

from PIL import Image, ImageDraw

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "ui"
SUPERSAMPLE = 4  # drawn large, then scaled down for smooth edges


def smooth(size, draw_fn):
    w, h = size
    big = Image.new("RGBA", (w * SUPERSAMPLE, h * SUPERSAMPLE), (0, 0, 0, 0))
    draw_fn(ImageDraw.Draw(big), SUPERSAMPLE)
    return big.resize((w, h), Image.LANCZOS)


def panel(d, s):
    w, h = 900 * s, 560 * s
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=36 * s, fill=(58, 46, 38, 255))
    d.rounded_rectangle([10 * s, 10 * s, w - 10 * s, h - 10 * s], radius=28 * s,
                        fill=(238, 226, 198, 255), outline=(150, 112, 66, 255), width=6 * s)
    for i in range(1, 12):  # faint ruled lines, like a case file
        y = h * i // 12
        d.line([60 * s, y, w - 60 * s, y], fill=(214, 198, 166, 255), width=2 * s)


def button(d, s):
    w, h = 280 * s, 80 * s
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=40 * s, fill=(120, 44, 36, 255))
    d.rounded_rectangle([4 * s, 4 * s, w - 4 * s, h - 8 * s], radius=36 * s,
                        fill=(176, 70, 52, 255))


def magnifier(d, s):
    r = 52 * s
    cx, cy = 66 * s, 66 * s
    d.line([cx + 36 * s, cy + 36 * s, 150 * s, 150 * s], fill=(92, 58, 30, 255), width=22 * s)
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(190, 222, 236, 200),
              outline=(70, 70, 78, 255), width=12 * s)
    d.arc([cx - r + 20 * s, cy - r + 20 * s, cx + 10 * s, cy + 10 * s], 190, 260,
          fill=(255, 255, 255, 230), width=7 * s)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, size, fn in [("demo_panel", (900, 560), panel), ("demo_button", (280, 80), button),
                           ("magnifier", (160, 160), magnifier)]:
        smooth(size, fn).save(OUT / f"{name}.png", optimize=True)
        print(f"wrote {OUT / name}.png")


if __name__ == "__main__":
    main()
