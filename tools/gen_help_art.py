#!/usr/bin/env python3
"""Draws the walkthrough pages of case 1: the screen before each step with the spot to tap ringed.

    /usr/bin/python3 tools/gen_help_art.py [build-dir]

Plays tools/help_shots.txt headless with the built game (build/app/sleuth by default), which takes
a picture before each step (tools/help_shots_rooms.txt goes on with rooms 22 to 25 and
tools/help_shots_rooms2.txt with rooms 26 to 28), then rings the spots below and writes
content/help/1/<step>.png at half size. Needs Pillow (Debian: python3-pil).
Run it again when a step's screen changes; the output is committed.
"""

import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SCREEN = (1334, 750)
RING = (255, 214, 64, 255)
RING_SHADOW = (40, 24, 0, 200)

# Step -> spots to tap, in canvas units (origin at the centre, y up): x, y, width, height.
SPOTS = {
    1: [(250, 130, 160, 140)],                      # the bell on the desk
    2: [(0, -190, 100, 100)],                       # the key in the drawer
    3: [(140, -20, 120, 160)],                      # the lock, the key selected in the bar
    4: [(0, -10, 160, 200)],                        # the wardrobe's handle
    5: [(0, 120, 110, 110)],                        # the guest book
    6: [(120, -110, 520, 150), (-380, 20, 120, 120), (150, -245, 90, 60),
        (330, -110, 220, 420)],                     # body, rope, badge, Mrs. Wren
    7: [(-250, -110, 220, 420)],                    # the night porter
    8: [(0, 0, 0, 0)],                              # the first answer (placed below)
    9: [(345, -10, 220, 380)],                      # the front door
    # tools/help_shots_rooms.txt: rooms 22 to 25 and room 12's typewriter
    10: [(0, 60, 160, 120)],                        # the nightstand's knob
    11: [(100, 30, 80, 60), (-100, 30, 80, 60), (-100, -45, 80, 60)],  # the radio's 3, 1, 4
    12: [(150, 0, 160, 200)],                       # the connecting door's handle
    13: [(170, -190, 300, 70)],                     # "look under the bed"
    14: [(-420, 220, 140, 160)],                    # the easel's lamp
    15: [(-315, -171, 80, 60), (-225, -171, 80, 60)],  # the typewriter's 2 and 3
    16: [(523, -251, 90, 90)],                      # the third piece, last in the bar
    17: [(-120, 0, 300, 300), (300, 60, 162, 162)],  # the lighthouse tiles, the postcard
    18: [(-120, 0, 300, 300), (300, 60, 162, 162)],  # the ship tiles, the postcard
    19: [(-60, -210, 880, 70), (-30, 40, 960, 200)],  # the chest's pieces, its gold-marked slots
    20: [(0, 0, 480, 150)],                         # the safe's four wheels
    21: [(-100, -20, 90, 90), (200, -20, 90, 90), (-200, -20, 90, 90), (100, -120, 90, 90)],  # 2519
    22: [(0, 0, 300, 150)],                         # the padlock's wheels
    23: [(-30, 40, 720, 120), (-60, -150, 480, 120)],  # the arrows, the card below
    24: [(-120, 0, 320, 320), (300, 60, 160, 160)],  # the compass rose, the card
    25: [(-150, 60, 450, 150)],                     # the coloured arrows
    26: [(0, 0, 560, 300), (-420, 220, 220, 150)],  # the beads, the chalk sketch
    27: [(-60, -10, 420, 440), (300, 40, 220, 240)],  # the knobs, the sketch in the lid
    28: [(0, 0, 640, 140)],                         # the jars' labels
    29: [(-150, -20, 160, 80), (150, -20, 260, 80)],  # the hour and the year
    30: [(0, 0, 640, 140)],                         # the tins' labels
    # tools/help_shots_rooms2.txt: rooms 26 to 28, each step's spot in the room and its clue
    31: [(-450, -120, 240, 170), (-450, 170, 150, 150)],  # the block box, the picture above
    32: [(-130, 40, 170, 200), (-130, 200, 150, 80)],  # the safe, the note above
    33: [(100, -110, 200, 200), (100, 120, 150, 90)],  # the knob cabinet, the card above
    34: [(330, 110, 140, 170), (330, 230, 130, 60)],  # the fuse box, the strip above
    35: [(330, -170, 200, 150)],                    # the gauge machine
    36: [(-250, -250, 160, 100)],                   # the shuffled block box
    37: [(-470, 0, 200, 260), (-470, 200, 130, 100)],  # the lamp cabinet, the sketch above
    38: [(-170, 120, 220, 160), (-170, -100, 150, 100)],  # the painting, the postcard
    39: [(330, -190, 140, 150)],                    # the book on the lectern
    40: [(-350, -80, 240, 220), (-350, 200, 150, 100)],  # the stove, the drawing above
    41: [(100, -60, 260, 200), (360, 20, 160, 320)],  # the mixing desk, the garden door
    42: [(130, -150, 240, 140), (130, 40, 150, 90)],  # the ball rings, the chart above
    43: [(330, 100, 160, 180), (330, 235, 150, 70)],  # the wire box, the diagram above
}
STEPS = len(SPOTS)
# Every step's screen shows words in the player's language (signs, the selected item, in-game
# labels), so each gets a picture per language group, from a run in that language.
LOCALIZED = set(range(1, 44))
LANGUAGES = {"en": "en", "cn": "zh-CN", "jp": "ja"}


def ring(draw, spot):
    x, y, w, h = spot
    cx, cy = SCREEN[0] / 2 + x, SCREEN[1] / 2 - y
    rx, ry = max(w, 60) / 2 + 14, max(h, 60) / 2 + 14
    for width, colour, grow in ((16, RING_SHADOW, 3), (10, RING, 0)):
        draw.ellipse((cx - rx - grow, cy - ry - grow, cx + rx + grow, cy + ry + grow),
                     outline=colour, width=width)


def answer_spot(build):
    """Where the first answer of the question panel sits, from its template."""
    import json
    with open(os.path.join(ROOT, "content", "Prefabs", "public", "selePanel.json")) as f:
        panel = json.load(f)

    def walk(node, path, x=0.0, y=0.0):
        for part in path:
            node = next(c for c in node.get("children", []) if c.get("name") == part)
            rect = node.get("rect") or [0, 0, 0, 0]
            pos = node.get("position") or rect[:2]
            x, y = x + pos[0], y + pos[1]
        rect = node.get("rect") or [0, 0, 0, 0]
        return (x, y, rect[2], rect[3])
    try:
        return walk(panel, ["info", "1"])
    except StopIteration:
        return (0, 0, 400, 80)


def play(build, work, language):
    os.makedirs(os.path.join(work, "help-shots"))
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    subprocess.run([os.path.join(build, "app", "sleuth"), "--headless", "--quiet", "--lang", language,
                    "--script", os.path.join(HERE, "help_shots.txt"),
                    "--data-dir", os.path.join(work, "data")],
                   cwd=work, env=env, check=True, stderr=subprocess.DEVNULL)
    return os.path.join(work, "help-shots")


def write_page(shot_file, spots, path):
    shot = Image.open(shot_file).convert("RGBA")
    draw = ImageDraw.Draw(shot)
    for spot in spots:
        ring(draw, spot)
    page = shot.resize((SCREEN[0] // 2, SCREEN[1] // 2), Image.LANCZOS).convert("RGB")
    page.save(path + ".png", optimize=True)
    print("wrote", os.path.relpath(path + ".png", ROOT))


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    SPOTS[8] = [answer_spot(build)]
    out = os.path.join(ROOT, "content", "help", "1")
    os.makedirs(out, exist_ok=True)
    for variant, tag in LANGUAGES.items():
        with tempfile.TemporaryDirectory() as work:
            shots = play(build, work, tag)
            for step, spots in SPOTS.items():
                if variant != "en" and step not in LOCALIZED:
                    continue
                name = f"{step}_{variant}" if step in LOCALIZED else f"{step}"
                write_page(os.path.join(shots, f"{step}.png"), spots, os.path.join(out, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
