#!/usr/bin/env python3
"""Draws the walkthrough pages of case 1: the screen before each step with the spot to tap ringed.

    /usr/bin/python3 tools/gen_help_art.py [build-dir]

Plays tools/help_shots.txt headless with the built game (build/app/sleuth by default), once per
language group, and writes content/help/1/<page>_<cn|jp|en>.png at half size, the spots of PAGES
ringed. Page N is PAGES[N - 1]: its row in Data/config and the OverChangeHelpPage of the step that
finishes it follow the same order. Needs Pillow (Debian: python3-pil).

A shots script takes a page's picture with `screenshot help-shots/<shot>.png`, or asks for it with
a comment the game skips,

    # shot radio before: tap Canvas_scene/PanelRoot/s31_guizi1/keypad/3

which takes it just before the next step of that text, also inside an included script (the
rooms' solve scripts play the steps; the shots come between them). Run the tool again when a
step's screen changes; the output is committed.
"""

import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
CONTENT = os.path.join(ROOT, "content")
SCREEN = (1334, 750)
RING = (255, 214, 64, 255)
RING_SHADOW = (40, 24, 0, 200)
SHOT_BEFORE = re.compile(r"#\s*shot\s+(\S+)\s+before:\s*(.+)$")


def node(panel, path):
    """The rect of a node of a case panel, from its content file (canvas units, y up)."""
    return ("node", panel, path)


def answer(n):
    """The n-th option of the question panel."""
    return ("node", "Prefabs/public/selePanel", f"info/{n}")


def bar_slot(n):
    """The n-th slot of the inventory bar, from the top."""
    return (524, 220 - 94 * (n - 1), 90, 90)


# Page -> (its shot, the spots to ring): x, y, width, height in canvas units (origin at the
# centre, y up), or a node whose rect is read from the content.
PAGES = [
    # The lobby and room 12.
    ("bell", [node("s27_guizi1", "bell/click")]),
    ("desk_key", [(0, -190, 100, 100)]),
    ("door12", [node("s27_guizi2", "lock/click")]),
    ("wardrobe", [(0, -10, 160, 200)]),
    ("guestbook", [(0, 120, 110, 110)]),
    ("typewriter", [(-315, -171, 80, 60), (-225, -171, 80, 60)]),
    # Room 21.
    ("room21", [node("scene30", "body"), node("scene30", "rope"), node("scene30", "badge")]),
    ("wren", [node("scene30", "wren")]),
    ("porter", [node("scene30", "porter")]),
    ("coat", [node("scene30", "getItemRoot/coat")]),
    # Rooms 22 and 23.
    ("lock22", [node("s29_guizi2", "lock/click")]),
    ("lark", [answer(2)]),
    ("nightstand", [(0, 60, 160, 120)]),
    ("radio", [(100, 30, 80, 60), (-100, 30, 80, 60), (-100, -45, 80, 60)]),
    ("connecting", [(150, 0, 160, 200)]),
    ("balcony", [(170, -190, 300, 70)]),
    ("note", [bar_slot(2)]),
    ("easel", [(-420, 220, 140, 160)]),
    # Room 24.
    ("lock24", [node("s29_guizi4", "lock/click")]),
    ("moss", [answer(2)]),
    ("safe24", [(0, 0, 480, 150)]),
    ("cabinet24", [(-100, -20, 90, 90), (200, -20, 90, 90), (-200, -20, 90, 90),
                   (100, -120, 90, 90)]),
    # Room 25.
    ("lock25", [node("s29_guizi5", "lock/click")]),
    ("clocks", [node("s34_guizi5", "clocks")]),
    ("ledger", [(-150, -20, 160, 80), (150, -20, 260, 80)]),
    # Room 26.
    ("lock26", [node("s29_guizi6", "lock/click")]),
    ("fuse", [(330, 110, 140, 170), (330, 230, 130, 60)]),
    ("blockbox", [(-450, -120, 240, 170), (-450, 170, 150, 150)]),
    ("safe26", [(-130, 40, 170, 200), (-130, 200, 150, 80)]),
    # Room 27.
    ("lock27", [node("s29_guizi7", "lock/click")]),
    ("book", [(330, -190, 140, 150)]),
    # Room 28.
    ("lock28", [node("s29_guizi8", "lock/click")]),
    ("stove", [(-350, -80, 240, 220), (-350, 200, 150, 100)]),
    # The end.
    ("accusation", [answer(1)]),
    ("frontdoor", [(345, -10, 220, 380)]),
    # The puzzles off the way through, room by room.
    ("lighthouse", [(-120, 0, 300, 300), (300, 60, 162, 162)]),
    ("ship", [(-120, 0, 300, 300), (300, 60, 162, 162)]),
    ("chest", [(-60, -210, 880, 70), (-30, 40, 960, 200)]),
    ("trunk", [(0, 0, 300, 150)]),
    ("signal", [(-30, 40, 720, 120), (-60, -150, 480, 120)]),
    ("compass", [(-120, 0, 320, 320), (300, 60, 160, 160)]),
    ("vane", [(-150, 60, 450, 150)]),
    ("beads", [(0, 0, 560, 300), (-420, 220, 220, 150)]),
    ("levers", [(-60, -10, 420, 440), (300, 40, 220, 240)]),
    ("jars", [(0, 0, 640, 140)]),
    ("tins", [(0, 0, 640, 140)]),
    ("knobs", [(100, -110, 200, 200), (100, 120, 150, 90)]),
    ("gauges", [(330, -170, 200, 150)]),
    ("blocks", [(-250, -250, 160, 100)]),
    ("lamps", [(-470, 0, 200, 260), (-470, 200, 130, 100)]),
    ("painting", [(-170, 120, 220, 160), (-170, -100, 150, 100)]),
    ("balls", [(130, -150, 240, 140), (130, 40, 150, 90)]),
    ("wires", [(330, 100, 160, 180), (330, 235, 150, 70)]),
    ("mixer", [(100, -60, 260, 200), (360, 20, 160, 320)]),
]
# Every step's screen shows words in the player's language (signs, the selected item, in-game
# labels), so each page gets a picture per language group, from a run in that language.
LANGUAGES = {"en": "en", "cn": "zh-CN", "jp": "ja"}


def load_json(path):
    with open(os.path.join(CONTENT, path + ".json"), encoding="utf-8") as f:
        return json.load(f)


def resolve(spot):
    if spot[0] != "node":
        return spot
    _, panel, path = spot
    tree = load_json(panel if "/" in panel else f"game1/scene/{panel}")
    x = y = 0.0
    for part in path.split("/"):
        children = tree.get("children", [])
        if not children and "template" in tree:
            children = load_json(tree["template"]).get("children", [])
        found = [c for c in children if c.get("name") == part]
        if not found:
            sys.exit(f"gen_help_art: {panel} has no node {path}")
        tree = found[0]
        rect = tree.get("rect") or [0, 0, 0, 0]
        position = tree.get("position") or rect[:2]
        x, y = x + position[0], y + position[1]
    rect = tree.get("rect") or [0, 0, 0, 0]
    size = tree.get("size") or rect[2:4]
    return (x, y, size[0], size[1])


def step_of(line):
    return line.split(" #")[0].strip()


def expand(path, out, pending):
    """Writes the script at `path` into `out` with its includes in place and the shots asked for
    by `# shot NAME before: STEP` comments taken before their steps."""
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            asked = SHOT_BEFORE.match(line.strip())
            if asked:
                pending.append((asked.group(1), step_of(asked.group(2))))
                continue
            step = step_of(line)
            if step.startswith("include "):
                expand(os.path.join(os.path.dirname(path), step[len("include "):].strip()), out,
                       pending)
                continue
            for shot in [p for p in pending if p[1] == step]:
                out.append(f"screenshot help-shots/{shot[0]}.png")
                pending.remove(shot)
            out.append(line)


def shots_script(work):
    lines, pending = [], []
    expand(os.path.join(HERE, "help_shots.txt"), lines, pending)
    if pending:
        sys.exit("gen_help_art: steps never reached for shots " +
                 ", ".join(f"{name} ({step})" for name, step in pending))
    path = os.path.join(work, "help_shots.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return path


def play(build, work, language):
    os.makedirs(os.path.join(work, "help-shots"))
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    subprocess.run([os.path.join(build, "app", "sleuth"), "--headless", "--quiet", "--lang", language,
                    "--script", shots_script(work), "--data-dir", os.path.join(work, "data")],
                   cwd=work, env=env, check=True, stderr=subprocess.DEVNULL)
    return os.path.join(work, "help-shots")


def ring(draw, spot):
    x, y, w, h = spot
    cx, cy = SCREEN[0] / 2 + x, SCREEN[1] / 2 - y
    rx, ry = max(w, 60) / 2 + 14, max(h, 60) / 2 + 14
    for width, colour, grow in ((16, RING_SHADOW, 3), (10, RING, 0)):
        draw.ellipse((cx - rx - grow, cy - ry - grow, cx + rx + grow, cy + ry + grow),
                     outline=colour, width=width)


def write_page(shot_file, spots, path):
    if not os.path.exists(shot_file):
        sys.exit(f"gen_help_art: the shots script took no {os.path.basename(shot_file)}")
    shot = Image.open(shot_file).convert("RGBA")
    draw = ImageDraw.Draw(shot)
    for spot in spots:
        ring(draw, spot)
    page = shot.resize((SCREEN[0] // 2, SCREEN[1] // 2), Image.LANCZOS).convert("RGB")
    page.save(path + ".png", optimize=True)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    names = [name for name, _ in PAGES]
    if len(set(names)) != len(names):
        sys.exit("gen_help_art: a shot names two pages")
    pages = [(number, name, [resolve(s) for s in spots])
             for number, (name, spots) in enumerate(PAGES, start=1)]
    out = os.path.join(CONTENT, "help", "1")
    with tempfile.TemporaryDirectory() as staging:
        for variant, tag in LANGUAGES.items():
            with tempfile.TemporaryDirectory() as work:
                shots = play(build, work, tag)
                for number, name, spots in pages:
                    write_page(os.path.join(shots, f"{name}.png"), spots,
                               os.path.join(staging, f"{number}_{variant}"))
        # Pages renumber: the old pictures go, once every new one is drawn.
        os.makedirs(out, exist_ok=True)
        for old in glob.glob(os.path.join(out, "*.png")):
            os.remove(old)
        for page in sorted(os.listdir(staging)):
            shutil.move(os.path.join(staging, page), os.path.join(out, page))
            print("wrote", os.path.relpath(os.path.join(out, page), ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
