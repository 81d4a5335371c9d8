#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the game's pictures: assets/sprites/*.svg and assets/icon/pesten*.svg.

Run from anywhere: python3 scripts/art/make_art.py. The output is deterministic, so the
committed files change only when the drawing code does.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import courts  # noqa: E402
import scoreart  # noqa: E402
import tiles  # noqa: E402
import ui  # noqa: E402
from suits import suit_d  # noqa: E402
from svglib import Svg, path, rect, rounded_rect_d, transform  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def icon(maskable=False):
    """The desktop icon: two cards fanned over a round green table. The maskable one (for a
    phone's home screen, which crops it to its own shape) fills the whole square and keeps the
    cards inside the middle 80%."""
    svg = Svg(256, 256)
    green = svg.linear(0, 8, 0, 248, [(0, "#2f9a52"), (1, "#145a2c")])
    if maskable:
        svg.add(rect(0, 0, 256, 256, fill=green))
    else:
        svg.add(path(rounded_rect_d(8, 8, 240, 240, 52), fill=green, stroke="#0c3a1c",
                     stroke_width=4))
    k = 0.72 if maskable else 1.0

    def fit(d):
        return transform(d, scale=k, dx=128 * (1 - k), dy=132 * (1 - k)) if maskable else d

    for ang, suit, dx in ((-16, 0, -34), (14, 3, 34)):
        card = transform(rounded_rect_d(-52, -76, 104, 152, 14), angle=ang, dx=128 + dx, dy=132)
        svg.add(path(fit(transform(card, dx=4, dy=6)), fill="#000000", fill_opacity=0.3))
        svg.add(path(fit(card), fill="#ffffff", stroke="#2a3450", stroke_width=3))
        col = "#1b1b22" if suit < 2 else "#d81e1e"
        a = math.radians(ang)
        cx, cy = 128 + dx, 132
        svg.add(path(fit(suit_d(suit, cx, cy, 70, ang)), fill=col))
        # corner pip
        px, py = -32, -50
        svg.add(path(fit(suit_d(suit, cx + px * math.cos(a) - py * math.sin(a),
                                cy + px * math.sin(a) + py * math.cos(a), 24, ang)), fill=col))
    return svg


def sprites():
    out = {}
    for kind in ("jack", "queen", "king"):
        for suit in range(4):
            out[f"{kind}_{suit}"] = courts.court(kind, suit)
        # frames 4 and 5: the four-colour deck's clubs and diamonds
        for suit in courts.FOUR_COLOUR_PALETTES:
            out[f"{kind}_{suit + 3}"] = courts.court(kind, suit, four_colours=True)
    for k in range(len(courts.JOKER_COLOURS)):
        out[f"joker_{k}"] = courts.joker(k)
    out["arrow"] = ui.arrow()
    out["help"] = ui.help_icon()
    out["button"] = ui.button()
    for k, half in enumerate(ui.title_halves()):
        out[f"zub_{k}"] = half
    out["badge"] = ui.badge()
    out["win_left"] = scoreart.win_left()
    out["win_right"] = scoreart.win_right()
    out["lose_left"] = scoreart.lose_left()
    out["lose_right"] = scoreart.lose_right()
    for half in ("win_left", "win_right", "lose_left", "lose_right"):
        out[half + "_nl"] = getattr(scoreart, half)("nl")
    out["neutral"] = scoreart.neutral()
    out.update(ui.menu_faces())
    out.update(tiles.tiles())
    return out


def write(rel, svg):
    full = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(svg.text())


def main():
    for name, svg in sprites().items():
        write(f"assets/sprites/{name}.svg", svg)
    write("assets/icon/pesten.svg", icon())
    write("assets/icon/pesten-maskable.svg", icon(maskable=True))


if __name__ == "__main__":
    main()
