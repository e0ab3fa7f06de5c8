#!/usr/bin/env python3
"""Draws every inventory icon of the first case (content/item1/) in one look for the bar.

    /usr/bin/python3 tools/gen_icons_art.py [content-dir]

The bar shows an icon in a 76 x 76 box of an 88 x 88 slot, and the item's close-up at the picture's
own size. Each icon keeps the shape its room drew it in, at least 240 on its longer side: the object
fitted inside a margin, a dark outline all round and a soft shadow down and to the right (light from
the upper left, as in the rooms). Nothing reaches the edge, so nothing is clipped by the slot. The objects themselves are drawn by the scripts of the rooms they come from;
run this one after those, since they still write their own plain versions. The output is committed.
"""

import os
import sys

from PIL import Image, ImageFilter

import gen_case1_art
import gen_hallway_locks_art
import gen_level_ui_art
import gen_puzzles_b_art
import gen_radio_rooms_art
import gen_triggers_art
from gen_case1_art import INK, Canvas, key_shape

SMALLEST = 240
MARGIN = 0.09
OUTLINE_COLOUR = (46, 34, 26, 255)
SHADOW_COLOUR = (0, 0, 0, 80)


def key(tag=None):
    """A brass key lying to the right, with its room's coloured tag when it has one."""
    def draw():
        c = Canvas(160, 160)
        key_shape(c, 14, 14, 1.6)
        if tag:
            c.line([(-28, 14), (-34, -22)], INK, 3)
            c.rect(-34, -36, 36, 26, tag, INK, 3, radius=5)
        return c
    return draw


def sources():
    """Icon name -> function drawing the bare object."""
    found = {}
    for module in (gen_case1_art, gen_hallway_locks_art, gen_puzzles_b_art, gen_radio_rooms_art,
                   gen_triggers_art):
        found.update(getattr(module, "ICONS", {}))
    found["item1/g1_games_page"] = gen_puzzles_b_art.icon_page
    found["item1/g1_key"] = key()
    for name, tag in gen_hallway_locks_art.TAGS.items():
        found["item1/" + name] = key(tag)
    return found


def framed(obj, native=None):
    """The object cropped, fitted into the middle of its icon, outlined and shadowed. The icon keeps
    the shape of the drawing's canvas (`native`, else the picture's own size), at least SMALLEST
    on its longer side: the item's close-up shows it at that size."""
    obj = obj.convert("RGBA")
    w, h = native or obj.size
    grow = max(1.0, SMALLEST / max(w, h))
    size = (round(w * grow), round(h * grow))
    longer = max(size)
    margin = round(MARGIN * longer)
    outline = max(2, round(longer / 48))
    box = obj.getchannel("A").getbbox()
    if box:
        obj = obj.crop(box)
    scale = min((size[0] - 2 * margin) / obj.width, (size[1] - 2 * margin) / obj.height)
    fitted = (max(1, round(obj.width * scale)), max(1, round(obj.height * scale)))
    obj = obj.resize(fitted, Image.LANCZOS)
    at = ((size[0] - fitted[0]) // 2, (size[1] - fitted[1]) // 2)

    alpha = Image.new("L", size, 0)
    alpha.paste(obj.getchannel("A"), at)
    ring = alpha.filter(ImageFilter.MaxFilter(2 * outline + 1))
    shadow_alpha = Image.new("L", size, 0)
    shadow_alpha.paste(ring, (outline + 1, outline + 1))
    shadow_alpha = shadow_alpha.filter(ImageFilter.GaussianBlur(outline / 2))

    icon = Image.new("RGBA", size, (0, 0, 0, 0))
    shadow = Image.new("RGBA", size, SHADOW_COLOUR)
    icon.paste(shadow, (0, 0), shadow_alpha.point(lambda v: v * SHADOW_COLOUR[3] // 255))
    icon.paste(Image.new("RGBA", size, OUTLINE_COLOUR), (0, 0), ring)
    icon.alpha_composite(obj, at)
    return icon


def default_icon():
    return gen_level_ui_art.default_item().img


def main(argv=None):
    argv = sys.argv if argv is None else argv
    here = os.path.dirname(os.path.abspath(__file__))
    content = argv[1] if len(argv) > 1 else os.path.join(here, "..", "content")
    pictures = sources()
    for name, draw in sorted(pictures.items()):
        path = os.path.join(content, name + ".png")
        canvas = draw()
        framed(canvas.img, (canvas.w, canvas.h)).save(path, optimize=True)
        print("wrote", os.path.relpath(path))
    path = os.path.join(content, "item1", "default.png")
    framed(default_icon(), (80, 80)).save(path, optimize=True)
    print("wrote", os.path.relpath(path))
    return 0


if __name__ == "__main__":
    sys.exit(main())
