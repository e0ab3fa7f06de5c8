#!/usr/bin/env python3
"""Draws the six speakers' portraits of the dialogue panel (content/avatar/avatar_<code>.png) as one set.

    /usr/bin/python3 tools/gen_portraits_art.py [content-dir]

2 the manager Mrs. Lin, 3 the detective, 4 the porter Zhou, 5 Mrs. Wren, 6 Miss Lark, 7 Captain Moss.
Every card is the same: 380 x 520, the person from the chest up at one scale and height, hat and
hair clear of the top, the bust cut by the card's own edge and the border drawn over it, so nothing
pokes out of the frame. The people are the ones their rooms draw (gen_story_art.py,
gen_radio_rooms_art.py, gen_rooms2425_art.py), which no longer write portraits of their own. The
output is committed.
"""

import os
import sys

from PIL import Image, ImageDraw

import gen_radio_rooms_art as radio
import gen_rooms2425_art as captain
from gen_case1_art import BRASS, Canvas
from gen_story_art import PORTER, PORTRAIT, WREN, figure

CARD = (246, 238, 220, 235)
BORDER = (120, 92, 60)
BORDER_WIDTH = 6
RADIUS = 30
BASE = -300
SCALE = 1.0


def person(coat, hair, accent=None, hat=None, shawl=None):
    return lambda c, base, s: figure(c, 0, base, coat, hair, accent, hat, s, shawl)


def lark(c, base, s):
    figure(c, 0, base, radio.COAT, radio.HAIR, None, None, s, radio.SHAWL)
    for side in (-1, 1):
        c.ellipse(side * 80 * s, base + 380 * s, 22 * s, 110 * s, radio.HAIR)
    radio.headphones(c, 0, base, s)


SPEAKERS = {
    2: person((150, 50, 60), (40, 30, 28), BRASS),
    3: person((70, 80, 70), (50, 40, 34), None, (90, 80, 60)),
    4: person(*PORTER),
    5: person(WREN[0], WREN[1], None, None, WREN[3]),
    6: lark,
    7: lambda c, base, s: captain.moss(c, 0, base, s),
}


def card(draw_person):
    w, h = PORTRAIT
    people = Canvas(w, h)
    draw_person(people, BASE, SCALE)
    inside = Image.new("L", (w, h), 0)
    ImageDraw.Draw(inside).rounded_rectangle((0, 0, w - 1, h - 1), RADIUS, fill=255)

    c = Canvas(w, h)
    c.rect(0, 0, w, h, CARD, radius=RADIUS)
    c.img.paste(people.img, (0, 0), Image.composite(people.img.getchannel("A"),
                                                    Image.new("L", (w, h), 0), inside))
    c.rect(0, 0, w, h, None, BORDER, BORDER_WIDTH, radius=RADIUS)
    return c


def main(argv=None):
    argv = sys.argv if argv is None else argv
    here = os.path.dirname(os.path.abspath(__file__))
    content = argv[1] if len(argv) > 1 else os.path.join(here, "..", "content")
    for code, draw_person in SPEAKERS.items():
        card(draw_person).save(content, "avatar/avatar_%d" % code)
    return 0


if __name__ == "__main__":
    sys.exit(main())
