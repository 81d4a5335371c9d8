# SPDX-License-Identifier: GPL-3.0-or-later
"""Court figures (jack, queen, king in each suit) and the three jokers.

A court is drawn on a 160 x 240 canvas, twice the card body at scale 1 (the card draws it at
half size). It is double-ended like a real court card: the upper figure, and the same figure
turned half way round below it. The corner indices take the top-left and bottom-right
corners, about 48 x 94 of the canvas, so the figure stands a little right of centre.
"""

import math

from suits import suit_d
from svglib import Svg, circle, circle_d, ellipse, path, poly_d, rot180

SKIN, SKIN_SHADE, CHEEK = "#fbdcc0", "#e2b08a", "#f4a0a0"
GOLD, GOLD_DARK, GOLD_LIGHT = "#f4bd38", "#9c6a0c", "#ffe7a0"
WHITE = "#ffffff"
INK = "#2a1a12"

# per suit: main, middle, light, dark, hair. Both suits of a colour share its ink, but each
# has its own cloth, hair and held thing, so that no two courts look alike.
PALETTES = [
    ("#22252e", "#3c5a9a", "#b4c4e4", "#0b0b14", "#4a3020"),  # spades: black and steel blue
    ("#1f2a22", "#3f7a44", "#b8dcb4", "#0a120c", "#16110e"),  # clubs: black and green
    ("#cf1f1f", "#f08a24", "#ffd0a0", "#6a0808", "#e0b050"),  # diamonds: red and orange
    ("#b8123a", "#8a3a9a", "#f0b8d8", "#5a0420", "#a8401c"),  # hearts: crimson and purple
]
# The four-colour deck's clubs and diamonds: the same courts in green and in blue, so that the
# suit on the chest and the frame follow the indices' colours.
FOUR_COLOUR_PALETTES = {
    1: ("#0e782a", "#3f7a44", "#b8dcb4", "#063d14", "#16110e"),  # clubs: green
    2: ("#1f4fcf", "#f08a24", "#ffd0a0", "#0a1f6a", "#e0b050"),  # diamonds: blue
}
# What each court holds in its free upper right, by suit.
PROPS = {
    "king": ("sword", "sceptre", "axe", "orb"),
    "queen": ("orb", "rose", "sceptre", "tulip"),
    "jack": ("halberd", "flag", "sword", "rose"),
}

STEEL, STEEL_DARK = "#d8dce6", "#4a5060"
HX = 88  # the figure's centre line, right of the card's centre to clear the index


class Half:
    """Collects the upper figure's shapes so they can be drawn again turned round."""

    def __init__(self):
        self.items = []  # (path, attributes)

    def add(self, d, **kw):
        self.items.append((d, kw))

    def emit(self, svg, turned):
        for d, kw in self.items:
            svg.add(path(rot180(d, 80, 120) if turned else d, **kw))


def ellipse_d(cx, cy, rx, ry):
    k = 0.5523
    return (f"M{cx - rx},{cy} C{cx - rx},{cy - ry * k} {cx - rx * k},{cy - ry} {cx},{cy - ry} "
            f"C{cx + rx * k},{cy - ry} {cx + rx},{cy - ry * k} {cx + rx},{cy} "
            f"C{cx + rx},{cy + ry * k} {cx + rx * k},{cy + ry} {cx},{cy + ry} "
            f"C{cx - rx * k},{cy + ry} {cx - rx},{cy + ry * k} {cx - rx},{cy} Z")


def line(half, d, colour, width):
    half.add(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
             stroke_linejoin="round")


ROBE = ("M32,120 C32,106 40,96 58,92 C66,90 72,86 76,80 L100,80 C104,86 110,90 118,92 "
        "C130,95 140,104 142,120 Z")
# The arm raised to hold the staff, and the other at the side.
RIGHT_SLEEVE = ("M114,91 C126,91 136,95 142,100 L148,107 C144,112 137,112 133,108 "
                "C129,104 122,102 114,101 Z")
LEFT_SLEEVE = "M58,92 C46,96 37,106 35,120 L47,120 C49,110 54,104 63,100 Z"


# How each court differs from the others of its rank: what it wears on its head, its hair and
# beard, its collar and the pattern down its front. The held thing is in PROPS below.
STYLES = {
    ("king", 0): dict(crown="spikes", beard="long", hair="#dcdce2", collar="ermine",
                      pattern="pips"),
    ("king", 1): dict(crown="arched", beard="short", hair="#7a4a22", collar="chain",
                      pattern="stripes"),
    ("king", 2): dict(crown="turban", beard="goatee", hair="#1e1612", collar="fur",
                      pattern="checks"),
    ("king", 3): dict(crown="fleur", beard="forked", hair="#c8642a", collar="ermine",
                      pattern="buttons"),
    ("queen", 0): dict(crown="tall", hair="long", collar="ruff", pattern="stripes"),
    ("queen", 1): dict(crown="tiara", hair="braids", collar="pearls", pattern="pips"),
    ("queen", 2): dict(crown="circlet", hair="veil", collar="lace", pattern="checks"),
    ("queen", 3): dict(crown="wreath", hair="curls", collar="pearls", pattern="buttons"),
    ("jack", 0): dict(hat="feather", hair="straight", collar="point", pattern="checks"),
    ("jack", 1): dict(hat="beret", hair="curls", collar="ruff", pattern="stripes",
                      moustache=True),
    ("jack", 2): dict(hat="helmet", hair="short", collar="gorget", pattern="pips"),
    ("jack", 3): dict(hat="hood", hair="fringe", collar="point", pattern="buttons"),
}
GREY_BROW = "#9a9aa2"


def moustache(h, colour):
    h.add(f"M{HX},62 C{HX - 4},60 {HX - 9},61 {HX - 11},65 C{HX - 7},64 {HX - 3},65 {HX},64 "
          f"C{HX + 3},65 {HX + 7},64 {HX + 11},65 C{HX + 9},61 {HX + 4},60 {HX},62 Z",
          fill=colour, stroke=INK, stroke_width=1.2)


def face(h, suit, kind, brow):
    # neck and head
    h.add(poly_d([(80, 66), (96, 66), (97, 84), (79, 84)]), fill=SKIN_SHADE, stroke=INK,
          stroke_width=2)
    h.add(ellipse_d(HX, 54, 17, 19), fill=SKIN, stroke=INK, stroke_width=2.2)
    # eyes look a little to one side or the other, court by court
    look = (-0.8, 0.8, 0, 0.8)[suit] if kind != "queen" else (0.8, 0, -0.8, 0)[suit]
    for ex in (HX - 6.5, HX + 6.5):
        h.add(circle_d(ex + look, 52, 2.3), fill=INK)
        h.add(circle_d(ex + look + 0.8, 51.2, 0.8), fill=WHITE)
    for cx in (HX - 10, HX + 10):
        h.add(circle_d(cx, 60, 3.4), fill=CHEEK, fill_opacity=0.7)
    line(h, f"M{HX},55 L{HX - 1.5},60 L{HX + 1},60.6", INK, 1.4)
    if kind == "queen":
        line(h, f"M{HX - 6},47 L{HX - 8.5},45.5 M{HX + 6},47 L{HX + 8.5},45.5", INK, 1.3)
        h.add(f"M{HX - 4},64.5 C{HX - 2},66.8 {HX + 2},66.8 {HX + 4},64.5 "
              f"C{HX + 2},63.6 {HX - 2},63.6 {HX - 4},64.5 Z", fill="#d8283a")
    elif kind == "jack":
        line(h, f"M{HX - 4.5},64 C{HX - 2},66.5 {HX + 2},66.5 {HX + 4.5},64", INK, 1.5)
    # brows: a king's frown, the others' arches
    if kind == "king":
        line(h, f"M{HX - 10},45.5 L{HX - 3.5},47.5 M{HX + 10},45.5 L{HX + 3.5},47.5", brow, 2)
    else:
        line(h, f"M{HX - 9.5},47 C{HX - 7},45 {HX - 5},45 {HX - 3.5},46 "
                f"M{HX + 9.5},47 C{HX + 7},45 {HX + 5},45 {HX + 3.5},46", brow, 1.6)


def pattern(h, suit, kind_of, main, mid, light, dark):
    """What runs down the robe's front panel."""
    if kind_of == "pips":
        for x, y, s in ((HX, 97, 7), (HX - 6, 110, 6.5), (HX + 6, 110, 6.5)):
            h.add(suit_d(suit, x, y, s), fill=light, stroke=dark, stroke_width=0.8)
    elif kind_of == "stripes":
        for y in (95, 103, 111):
            line(h, f"M{HX - 13 - (y - 88) * 0.22},{y} L{HX + 13 + (y - 88) * 0.22},{y}", dark, 2.4)
    elif kind_of == "checks":
        for row, y in enumerate((94, 102, 110, 117)):
            for k in range(-2, 3):
                if (k + row) % 2 == 0:
                    h.add(circle_d(HX + k * 5.5, y, 1.8), fill=light, stroke=dark,
                          stroke_width=0.6)
    else:  # buttons
        for y in (94, 102, 110):
            h.add(circle_d(HX, y, 2.6), fill=GOLD, stroke=GOLD_DARK, stroke_width=1)
        line(h, f"M{HX - 8},91 L{HX - 12},118 M{HX + 8},91 L{HX + 12},118", light, 1.2)


def robe(h, suit, trim, kind_of):
    main, mid, light, dark, hair = PALETTES[suit]
    h.add(ROBE, fill=main, stroke=dark, stroke_width=2.2, stroke_linejoin="round")
    # a panel of lighter cloth down the front, edged in gold
    front = f"M{HX - 12},88 L{HX + 12},88 L{HX + 19},120 L{HX - 19},120 Z"
    h.add(front, fill=mid, stroke=dark, stroke_width=1.6, stroke_linejoin="round")
    pattern(h, suit, kind_of, main, mid, light, dark)
    line(h, f"M{HX - 12},89 L{HX - 19},119 M{HX + 12},89 L{HX + 19},119", trim, 2)
    h.add(LEFT_SLEEVE, fill=mid, stroke=dark, stroke_width=1.8, stroke_linejoin="round")
    h.add(RIGHT_SLEEVE, fill=main, stroke=dark, stroke_width=1.8, stroke_linejoin="round")
    line(h, "M133,108 C137,111 143,111 147,107", trim, 2.2)
    # the suit on the chest, left of the figure's centre
    h.add(circle_d(60, 108, 9.5), fill=WHITE, stroke=GOLD_DARK, stroke_width=2)
    h.add(suit_d(suit, 60, 108.5, 11), fill=main)


def hand(h, x, y):
    h.add(ellipse_d(x, y, 6, 5.2), fill=SKIN, stroke=INK, stroke_width=1.8)


def collar(h, kind_of, main, mid, dark):
    if kind_of == "ermine":
        h.add("M50,95 C62,91 70,87 75,80 L101,80 C106,87 114,91 126,95 L120,105 "
              "C108,100 98,97 88,97 C78,97 68,100 56,105 Z", fill=WHITE, stroke=INK,
              stroke_width=1.8)
        for x, y in ((62, 97), (76, 91), (100, 91), (114, 97), (88, 89)):
            h.add(f"M{x - 1.6},{y - 2} L{x + 1.6},{y - 2} L{x},{y + 3} Z", fill="#111111")
    elif kind_of == "chain":
        h.add(f"M{HX - 14},80 L{HX + 14},80 L{HX + 12},88 C{HX + 4},91 {HX - 4},91 {HX - 12},88 Z",
              fill=mid, stroke=dark, stroke_width=1.4)
        for i in range(9):
            t = i / 8
            x = 64 + 48 * t
            y = 90 + 14 * (1 - (2 * t - 1) ** 2)
            h.add(circle_d(x, y, 2.6), fill=GOLD, stroke=GOLD_DARK, stroke_width=1)
        h.add(circle_d(HX, 110, 5.5), fill=GOLD, stroke=GOLD_DARK, stroke_width=1.4)
        h.add(circle_d(HX, 110, 2.4), fill="#d8283a")
    elif kind_of == "fur":
        bumps = " ".join(f"A5,5 0 0 1 {56 + 8 * (i + 1)},{96 - 10 * math.sin(math.pi * (i + 1) / 8)}"
                         for i in range(8))
        h.add(f"M56,96 {bumps} L118,104 C106,98 96,96 88,96 C80,96 70,98 58,104 Z",
              fill="#8a5a32", stroke="#3a2412", stroke_width=1.6)
    elif kind_of == "ruff":
        pts = []
        for i in range(24):
            a = math.pi * 2 * i / 24
            r = 1 if i % 2 == 0 else 0.78
            pts.append((HX + 24 * r * math.cos(a), 84 + 8 * r * math.sin(a)))
        h.add(poly_d(pts), fill=WHITE, stroke=INK, stroke_width=1.4, stroke_linejoin="round")
        h.add(ellipse_d(HX, 83, 10, 3), fill=SKIN_SHADE)
    elif kind_of == "pearls":
        h.add(f"M{HX - 14},82 C{HX - 8},92 {HX + 8},92 {HX + 14},82 Z", fill=SKIN_SHADE)
        for i in range(7):
            x = HX - 13 + i * 26 / 6
            y = 84 + 6 * (1 - ((i - 3) / 3) ** 2)
            h.add(circle_d(x, y, 2.2), fill=WHITE, stroke="#8a8a96", stroke_width=0.8)
    elif kind_of == "lace":
        scallops = " ".join(f"A3.5,3.5 0 0 0 {HX - 21 + 7 * (i + 1)},{92 + (3 if i % 2 else 0)}"
                            for i in range(6))
        h.add(f"M{HX - 21},82 L{HX + 21},82 L{HX + 21},92 {scallops} Z", fill=WHITE, stroke=INK,
              stroke_width=1.2)
        h.add(f"M{HX - 10},82 C{HX - 6},89 {HX + 6},89 {HX + 10},82 Z", fill=SKIN_SHADE)
        h.add(suit_d(2, HX, 88, 6), fill=GOLD, stroke=GOLD_DARK, stroke_width=0.8)
    elif kind_of == "gorget":
        h.add(f"M{HX - 20},80 L{HX + 20},80 L{HX + 24},92 C{HX + 10},98 {HX - 10},98 {HX - 24},92 Z",
              fill=STEEL, stroke=STEEL_DARK, stroke_width=1.6, stroke_linejoin="round")
        line(h, f"M{HX - 21},86 C{HX - 8},91 {HX + 8},91 {HX + 21},86", STEEL_DARK, 1.2)
        for x in (HX - 16, HX + 16):
            h.add(circle_d(x, 90, 1.6), fill=STEEL_DARK)
    else:  # a white collar with a point
        h.add(f"M{HX - 18},82 L{HX + 18},82 L{HX + 8},96 L{HX},88 L{HX - 8},96 Z", fill=WHITE,
              stroke=INK, stroke_width=1.6, stroke_linejoin="round")


def beard(h, kind_of, colour, shade):
    if kind_of == "long":
        h.add(f"M{HX - 15},58 C{HX - 15},76 {HX - 8},86 {HX},88 C{HX + 8},86 {HX + 15},76 "
              f"{HX + 15},58 C{HX + 10},66 {HX + 5},67 {HX},67 C{HX - 5},67 {HX - 10},66 "
              f"{HX - 15},58 Z", fill=colour, stroke=INK, stroke_width=1.8)
        line(h, f"M{HX - 6},74 C{HX - 5},79 {HX - 3},83 {HX - 1},85 M{HX + 6},74 "
                f"C{HX + 5},79 {HX + 3},83 {HX + 1},85", shade, 1.2)
    elif kind_of == "forked":
        h.add(f"M{HX - 16},56 C{HX - 16},74 {HX - 12},88 {HX - 6},98 C{HX - 3},92 {HX - 1},88 {HX},86 "
              f"C{HX + 1},88 {HX + 3},92 {HX + 6},98 C{HX + 12},88 {HX + 16},74 {HX + 16},56 "
              f"C{HX + 10},66 {HX + 5},67 {HX},67 C{HX - 5},67 {HX - 10},66 {HX - 16},56 Z",
              fill=colour, stroke=INK, stroke_width=1.8)
    elif kind_of == "short":
        h.add(f"M{HX - 17},52 C{HX - 18},68 {HX - 10},79 {HX},79 C{HX + 10},79 {HX + 18},68 "
              f"{HX + 17},52 C{HX + 14},62 {HX + 8},68 {HX},68 C{HX - 8},68 {HX - 14},62 "
              f"{HX - 17},52 Z", fill=colour, stroke=INK, stroke_width=1.8)
    else:  # goatee: a pointed tuft under the lip
        h.add(f"M{HX - 5},67 C{HX - 4},73 {HX - 1},78 {HX},82 C{HX + 1},78 {HX + 4},73 {HX + 5},67 "
              f"C{HX + 2},68.5 {HX - 2},68.5 {HX - 5},67 Z", fill=colour, stroke=INK,
              stroke_width=1.4)
        # the moustache's ends curl up
        h.add(f"M{HX},62 C{HX - 5},60 {HX - 10},62 {HX - 14},57 C{HX - 13},63 {HX - 6},66 {HX},64 "
              f"C{HX + 6},66 {HX + 13},63 {HX + 14},57 C{HX + 10},62 {HX + 5},60 {HX},62 Z",
              fill=colour, stroke=INK, stroke_width=1.2)
        return
    moustache(h, shade)


def crown(h, kind_of, suit):
    main, mid, light, dark, hair = PALETTES[suit]
    gem = main if suit >= 2 else "#3d6fe0"
    if kind_of == "spikes":
        h.add(f"M{HX - 20},40 L{HX - 22},13 L{HX - 11},25 L{HX},7 L{HX + 11},25 L{HX + 22},13 "
              f"L{HX + 20},40 Z", fill=GOLD, stroke=GOLD_DARK, stroke_width=2,
              stroke_linejoin="round")
        h.add(poly_d([(HX - 21, 33), (HX + 21, 33), (HX + 20.5, 41), (HX - 20.5, 41)]),
              fill=GOLD_DARK)
        for x in (HX - 11, HX, HX + 11):
            h.add(circle_d(x, 37, 2.6), fill=gem, stroke=WHITE, stroke_width=0.8)
        for x, y in ((HX - 22, 13), (HX, 7), (HX + 22, 13)):
            h.add(circle_d(x, y, 3), fill=GOLD_LIGHT, stroke=GOLD_DARK, stroke_width=1.4)
    elif kind_of == "arched":
        # a velvet cap under two arches, an orb and cross on top
        h.add(f"M{HX - 19},36 C{HX - 19},16 {HX + 19},16 {HX + 19},36 Z", fill=mid, stroke=dark,
              stroke_width=1.6)
        line(h, f"M{HX - 19},35 C{HX - 17},18 {HX - 6},14 {HX},15 C{HX + 6},14 {HX + 17},18 "
                f"{HX + 19},35 M{HX},15 L{HX},34", GOLD_DARK, 4.4)
        line(h, f"M{HX - 19},35 C{HX - 17},18 {HX - 6},14 {HX},15 C{HX + 6},14 {HX + 17},18 "
                f"{HX + 19},35 M{HX},15 L{HX},34", GOLD, 2.4)
        h.add(circle_d(HX, 12, 4), fill=GOLD, stroke=GOLD_DARK, stroke_width=1.4)
        line(h, f"M{HX},8 L{HX},2 M{HX - 3},4.5 L{HX + 3},4.5", GOLD_DARK, 2)
        h.add(f"M{HX - 22},34 L{HX + 22},34 L{HX + 21},43 L{HX - 21},43 Z", fill=GOLD,
              stroke=GOLD_DARK, stroke_width=1.8)
        for x in (HX - 12, HX, HX + 12):
            h.add(ellipse_d(x, 38.5, 3.4, 2.4), fill=gem, stroke=WHITE, stroke_width=0.8)
    elif kind_of == "turban":
        h.add(ellipse_d(HX, 32, 25, 13), fill=light, stroke=dark, stroke_width=2)
        for k in (-1, 1):
            line(h, f"M{HX - 22},{34 + 3 * k} C{HX - 8},{24 + 4 * k} {HX + 8},{28 + 4 * k} "
                    f"{HX + 22},{30 + 3 * k}", dark, 1.2)
        h.add(f"M{HX - 20},40 L{HX + 20},40 L{HX + 18},45 L{HX - 18},45 Z", fill=GOLD,
              stroke=GOLD_DARK, stroke_width=1.4)
        # a plume standing up from a jewel
        h.add(f"M{HX},30 C{HX - 6},20 {HX - 4},8 {HX + 4},4 C{HX + 2},14 {HX + 6},22 {HX + 2},30 Z",
              fill=WHITE, stroke=INK, stroke_width=1.4)
        h.add(circle_d(HX + 1, 31, 4.2), fill=gem, stroke=GOLD, stroke_width=1.8)
    elif kind_of == "fleur":
        h.add(f"M{HX - 21},43 L{HX - 21},31 L{HX + 21},31 L{HX + 21},43 Z", fill=GOLD,
              stroke=GOLD_DARK, stroke_width=2)
        for x, top in ((HX - 16, 22), (HX, 16), (HX + 16, 22)):
            h.add(f"M{x - 3},31 C{x - 3},{top + 6} {x},{top + 4} {x},{top} "
                  f"C{x},{top + 4} {x + 3},{top + 6} {x + 3},31 Z", fill=GOLD, stroke=GOLD_DARK,
                  stroke_width=1.4)
            for dx, dy in ((-4, 4), (4, 4), (0, -1)):
                h.add(circle_d(x + dx, top + dy, 2.8), fill=GOLD, stroke=GOLD_DARK,
                      stroke_width=1.2)
        for x in (HX - 8, HX + 8):
            h.add(circle_d(x, 27, 2.2), fill=GOLD_LIGHT, stroke=GOLD_DARK, stroke_width=1)
        h.add(suit_d(3, HX, 37, 8), fill=gem, stroke=WHITE, stroke_width=0.8)
    elif kind_of == "tall":
        h.add(f"M{HX - 15},38 L{HX - 18},14 L{HX - 9},24 L{HX - 4},8 L{HX},20 L{HX + 4},8 "
              f"L{HX + 9},24 L{HX + 18},14 L{HX + 15},38 Z", fill=GOLD, stroke=GOLD_DARK,
              stroke_width=1.8, stroke_linejoin="round")
        for x, y in ((HX - 18, 14), (HX - 4, 8), (HX + 4, 8), (HX + 18, 14)):
            h.add(circle_d(x, y, 2.4), fill=WHITE, stroke="#8a8a96", stroke_width=0.8)
        h.add(ellipse_d(HX, 32, 4, 3), fill=gem, stroke=WHITE, stroke_width=0.8)
    elif kind_of == "tiara":
        h.add(f"M{HX - 16},35 C{HX - 14},27 {HX - 9},29 {HX - 8},22 C{HX - 5},28 {HX - 3},26 {HX},14 "
              f"C{HX + 3},26 {HX + 5},28 {HX + 8},22 C{HX + 9},29 {HX + 14},27 {HX + 16},35 "
              f"C{HX + 6},32 {HX - 6},32 {HX - 16},35 Z", fill=GOLD, stroke=GOLD_DARK,
              stroke_width=1.8, stroke_linejoin="round")
        h.add(circle_d(HX, 27, 3), fill=gem, stroke=WHITE, stroke_width=0.8)
        for x, y in ((HX - 8, 22), (HX, 14), (HX + 8, 22)):
            h.add(circle_d(x, y, 2.2), fill=GOLD_LIGHT, stroke=GOLD_DARK, stroke_width=1)
    elif kind_of == "circlet":
        line(h, f"M{HX - 18},40 C{HX - 8},35 {HX + 8},35 {HX + 18},40", GOLD_DARK, 4.6)
        line(h, f"M{HX - 18},40 C{HX - 8},35 {HX + 8},35 {HX + 18},40", GOLD, 2.6)
        h.add(suit_d(2, HX, 34, 11), fill=gem, stroke=GOLD, stroke_width=1.6)
    else:  # a wreath of small flowers
        for k in range(7):
            a = math.radians(200 + k * 140 / 6)
            x, y = HX + 19 * math.cos(a), 44 + 15 * math.sin(a)
            h.add(circle_d(x, y, 5), fill=light if k % 2 else WHITE, stroke=dark,
                  stroke_width=1.2)
            h.add(circle_d(x, y, 1.8), fill=GOLD)


def king(suit):
    main, mid, light, dark, hair = PALETTES[suit]
    st = STYLES[("king", suit)]
    h = Half()
    robe(h, suit, GOLD, st["pattern"])
    collar(h, st["collar"], main, mid, dark)
    face(h, suit, "king", GREY_BROW if st["hair"] == "#dcdce2" else st["hair"])
    # hair at the sides, then the beard
    for x in (HX - 16, HX + 16):
        h.add(ellipse_d(x, 52, 5, 9), fill=st["hair"], stroke=INK, stroke_width=1.6)
    shade = "#c8c8d0" if st["hair"] == "#dcdce2" else st["hair"]
    beard(h, st["beard"], "#eeeef2" if st["hair"] == "#dcdce2" else st["hair"], shade)
    crown(h, st["crown"], suit)
    hold(h, "king", suit)
    return h


def queen_hair_behind(h, kind_of, hair, dark):
    if kind_of == "long":
        h.add(f"M{HX - 20},56 C{HX - 24},30 {HX - 12},30 {HX},30 C{HX + 12},30 {HX + 24},30 "
              f"{HX + 20},56 L{HX + 26},88 C{HX + 18},92 {HX + 12},88 {HX + 10},82 L{HX - 10},82 "
              f"C{HX - 12},88 {HX - 18},92 {HX - 26},88 Z", fill=hair, stroke=dark,
              stroke_width=1.8)
    elif kind_of == "braids":
        h.add(ellipse_d(HX, 50, 21, 20), fill=hair, stroke=dark, stroke_width=1.8)
    elif kind_of == "veil":
        h.add(f"M{HX - 22},50 C{HX - 24},24 {HX + 24},24 {HX + 22},50 L{HX + 30},94 "
              f"C{HX + 14},90 {HX - 14},90 {HX - 30},94 Z", fill=WHITE, stroke=INK,
              stroke_width=1.8, stroke_linejoin="round")
    else:  # curls: a mane of round locks down to the shoulders
        for k in range(11):
            a = math.radians(150 + k * 240 / 10)
            h.add(circle_d(HX + 21 * math.cos(a) * 1.05, 56 - 22 * math.sin(a) * 0.95, 7.5),
                  fill=hair, stroke=dark, stroke_width=1.4)
        for x in (HX - 22, HX + 22):
            h.add(circle_d(x, 80, 7), fill=hair, stroke=dark, stroke_width=1.4)


def queen_hair_front(h, kind_of, hair, dark):
    if kind_of == "long":
        h.add(f"M{HX - 17},48 C{HX - 16},36 {HX - 8},33 {HX},34 C{HX + 8},33 {HX + 16},36 "
              f"{HX + 17},48 C{HX + 10},42 {HX + 4},38 {HX - 2},39 C{HX - 8},40 {HX - 13},44 "
              f"{HX - 17},48 Z", fill=hair, stroke=dark, stroke_width=1.4)
    elif kind_of == "braids":
        # parted in the middle, a braid over each shoulder
        h.add(f"M{HX - 18},52 C{HX - 18},36 {HX - 8},33 {HX},36 C{HX + 8},33 {HX + 18},36 "
              f"{HX + 18},52 C{HX + 12},44 {HX + 4},40 {HX},38 C{HX - 4},40 {HX - 12},44 "
              f"{HX - 18},52 Z", fill=hair, stroke=dark, stroke_width=1.4)
        for side in (-1, 1):
            for k in range(6):
                h.add(ellipse_d(HX + side * (19 + k * 0.8), 60 + k * 7, 4.6, 4.4), fill=hair,
                      stroke=dark, stroke_width=1.2)
            h.add(circle_d(HX + side * 24, 102, 2.6), fill=GOLD, stroke=GOLD_DARK,
                  stroke_width=1)
    elif kind_of == "veil":
        # the wimple round the face and under the chin
        h.add(f"M{HX - 19},44 C{HX - 20},64 {HX - 12},78 {HX},79 C{HX + 12},78 {HX + 20},64 "
              f"{HX + 19},44 L{HX + 16},46 C{HX + 16},64 {HX + 9},74 {HX},74 "
              f"C{HX - 9},74 {HX - 16},64 {HX - 16},46 Z", fill=WHITE, stroke=INK,
              stroke_width=1.4)
        h.add(f"M{HX - 18},44 C{HX - 12},36 {HX + 12},36 {HX + 18},44 C{HX + 10},41 {HX - 10},41 "
              f"{HX - 18},44 Z", fill=WHITE, stroke=INK, stroke_width=1.2)
    else:
        for x in (HX - 10, HX, HX + 10):
            h.add(circle_d(x, 38, 5.5), fill=hair, stroke=dark, stroke_width=1.2)


def queen(suit):
    main, mid, light, dark, hair = PALETTES[suit]
    st = STYLES[("queen", suit)]
    h = Half()
    queen_hair_behind(h, st["hair"], hair, dark)
    robe(h, suit, GOLD, st["pattern"])
    collar(h, st["collar"], main, mid, dark)
    face(h, suit, "queen", hair if st["hair"] != "veil" else "#6a4a2a")
    queen_hair_front(h, st["hair"], hair, dark)
    crown(h, st["crown"], suit)
    hold(h, "queen", suit)
    return h


def jack_hair(h, kind_of, hair, dark):
    if kind_of == "straight":
        for x in (HX - 16, HX + 16):
            h.add(ellipse_d(x, 56, 5, 13), fill=hair, stroke=dark, stroke_width=1.4)
    elif kind_of == "curls":
        for x, y in ((HX - 17, 46), (HX - 18, 56), (HX - 16, 65), (HX + 17, 46), (HX + 18, 56),
                     (HX + 16, 65)):
            h.add(circle_d(x, y, 5), fill=hair, stroke=dark, stroke_width=1.3)
    elif kind_of == "short":
        for x in (HX - 15, HX + 15):
            h.add(ellipse_d(x, 48, 3.5, 5), fill=hair, stroke=dark, stroke_width=1.2)
    else:  # a straight fringe across the brow
        h.add(f"M{HX - 16},46 C{HX - 16},36 {HX + 16},36 {HX + 16},46 L{HX + 12},42 L{HX + 7},46 "
              f"L{HX + 2},42 L{HX - 3},46 L{HX - 8},42 L{HX - 12},46 Z", fill=hair, stroke=dark,
              stroke_width=1.3, stroke_linejoin="round")


def jack_hat(h, kind_of, suit):
    main, mid, light, dark, hair = PALETTES[suit]
    if kind_of == "feather":
        h.add(f"M{HX + 12},32 C{HX + 22},22 {HX + 34},12 {HX + 40},6 C{HX + 36},18 {HX + 28},28 "
              f"{HX + 16},36 Z", fill=GOLD, stroke=GOLD_DARK, stroke_width=1.6)
        line(h, f"M{HX + 15},34 C{HX + 24},24 {HX + 32},16 {HX + 38},9", GOLD_DARK, 1.2)
        h.add(f"M{HX - 22},42 C{HX - 24},28 {HX - 10},20 {HX + 2},20 C{HX + 16},20 {HX + 26},28 "
              f"{HX + 22},40 C{HX + 10},35 {HX - 10},36 {HX - 22},42 Z", fill=main, stroke=dark,
              stroke_width=2)
        h.add(f"M{HX - 22},42 C{HX - 10},36 {HX + 10},35 {HX + 22},40 L{HX + 21},44 "
              f"C{HX + 10},39.5 {HX - 10},40.5 {HX - 21},46 Z", fill=GOLD, stroke=GOLD_DARK,
              stroke_width=1.2)
    elif kind_of == "beret":
        # a wide flat cap tilted to the left, a plume falling from it
        h.add(f"M{HX - 16},26 C{HX - 28},12 {HX - 34},8 {HX - 30},22 C{HX - 28},28 {HX - 24},30 "
              f"{HX - 18},32 Z", fill=light, stroke=dark, stroke_width=1.4)
        h.add(f"M{HX - 28},38 C{HX - 34},24 {HX - 6},14 {HX + 12},18 C{HX + 28},22 {HX + 30},34 "
              f"{HX + 20},40 C{HX + 6},36 {HX - 14},36 {HX - 28},38 Z", fill=main, stroke=dark,
              stroke_width=2)
        h.add(f"M{HX - 20},40 C{HX - 8},35 {HX + 8},35 {HX + 20},40 L{HX + 19},44 "
              f"C{HX + 8},40 {HX - 8},40 {HX - 19},45 Z", fill=mid, stroke=dark, stroke_width=1.2)
        h.add(circle_d(HX - 14, 33, 3.4), fill=GOLD, stroke=GOLD_DARK, stroke_width=1.2)
    elif kind_of == "helmet":
        h.add(f"M{HX - 19},40 C{HX - 20},16 {HX + 20},16 {HX + 19},40 Z", fill=STEEL,
              stroke=STEEL_DARK, stroke_width=2)
        line(h, f"M{HX},19 L{HX},40", STEEL_DARK, 1.6)
        h.add(ellipse_d(HX, 41, 29, 5.5), fill=STEEL, stroke=STEEL_DARK, stroke_width=2)
        for x in (HX - 12, HX + 12):
            h.add(circle_d(x, 34, 1.6), fill=STEEL_DARK)
        line(h, f"M{HX - 8},24 C{HX - 4},21 {HX + 2},21 {HX + 5},22", WHITE, 1.6)
    else:  # hood: drawn over the head, the face cut out by drawing it again
        h.add(f"M{HX - 24},80 C{HX - 30},50 {HX - 22},26 {HX},24 C{HX + 18},24 {HX + 26},36 "
              f"{HX + 26},50 C{HX + 36},40 {HX + 44},24 {HX + 46},14 C{HX + 46},34 {HX + 34},52 "
              f"{HX + 24},80 Z", fill=main, stroke=dark, stroke_width=2, stroke_linejoin="round")


def jack(suit):
    main, mid, light, dark, hair = PALETTES[suit]
    st = STYLES[("jack", suit)]
    h = Half()
    robe(h, suit, GOLD, st["pattern"])
    if st["hat"] == "hood":
        jack_hat(h, "hood", suit)
    collar(h, st["collar"], main, mid, dark)
    face(h, suit, "jack", hair)
    if st.get("moustache"):
        moustache(h, hair)
    jack_hair(h, st["hair"], hair, dark)
    if st["hat"] != "hood":
        jack_hat(h, st["hat"], suit)
    else:
        line(h, f"M{HX - 18},70 C{HX - 22},48 {HX - 14},34 {HX},33 C{HX + 14},34 {HX + 22},48 "
                f"{HX + 18},70", GOLD, 2.4)
    hold(h, "jack", suit)
    return h


# ---- what the courts hold, standing in the upper right beside the figure ----

WOOD, WOOD_LIGHT = "#6a4a2a", "#b8875a"


def staff(h, top, dark, light):
    line(h, f"M141,112 L141,{top}", dark, 5.5)
    line(h, f"M141,112 L141,{top}", light, 3)


def prop_sceptre(h, suit):
    staff(h, 34, GOLD_DARK, GOLD)
    h.add(circle_d(141, 26, 8), fill=GOLD, stroke=GOLD_DARK, stroke_width=2)
    line(h, "M141,18 L141,9 M137,12.5 L145,12.5", GOLD_DARK, 2.4)
    h.add(circle_d(139, 23.5, 2.4), fill=GOLD_LIGHT)


def prop_sword(h, suit):
    h.add("M138,96 L138,22 L141,10 L144,22 L144,96 Z", fill=STEEL, stroke=STEEL_DARK,
          stroke_width=1.6, stroke_linejoin="round")
    line(h, "M141,92 L141,24", "#ffffff", 1)
    line(h, "M130,96 L152,96", GOLD_DARK, 5)
    line(h, "M130,96 L152,96", GOLD, 2.6)
    h.add(circle_d(141, 112, 3.4), fill=GOLD, stroke=GOLD_DARK, stroke_width=1.2)


def prop_axe(h, suit):
    staff(h, 18, WOOD, WOOD_LIGHT)
    h.add("M141,22 C150,14 158,20 158,32 C158,44 150,50 141,42 Z", fill=STEEL,
          stroke=STEEL_DARK, stroke_width=1.6, stroke_linejoin="round")
    h.add("M141,24 C136,22 132,26 132,32 C132,38 136,42 141,40 Z", fill=STEEL,
          stroke=STEEL_DARK, stroke_width=1.4)


def prop_halberd(h, suit):
    staff(h, 30, WOOD, WOOD_LIGHT)
    h.add("M141,8 L146,22 L141,32 L136,22 Z", fill=STEEL, stroke=STEEL_DARK, stroke_width=1.6)
    h.add("M141,30 C150,28 156,34 156,42 C150,40 146,38 141,40 Z", fill=STEEL,
          stroke=STEEL_DARK, stroke_width=1.6)


def prop_orb(h, suit):
    main, mid, light, dark, hair = PALETTES[suit]
    h.add(circle_d(141, 84, 11), fill=GOLD, stroke=GOLD_DARK, stroke_width=2)
    line(h, "M130,84 L152,84 M141,73 L141,95", GOLD_DARK, 1.6)
    h.add(circle_d(137, 80, 3), fill=GOLD_LIGHT)
    line(h, "M141,73 L141,62 M136,66 L146,66", GOLD_DARK, 3)
    h.add(circle_d(141, 84, 3), fill=mid, stroke=WHITE, stroke_width=0.8)


def prop_flag(h, suit):
    main, mid, light, dark, hair = PALETTES[suit]
    staff(h, 12, WOOD, WOOD_LIGHT)
    h.add("M141,14 C148,10 152,18 160,14 L158,42 C150,46 146,38 141,42 Z", fill=mid,
          stroke=dark, stroke_width=1.6, stroke_linejoin="round")
    h.add(suit_d(suit, 150, 28, 12), fill=WHITE)
    h.add(circle_d(141, 10, 3), fill=GOLD, stroke=GOLD_DARK, stroke_width=1)


def flower(h, suit, petals, radius, colours):
    petal, middle, heart = colours
    main, mid, light, dark, hair = PALETTES[suit]
    line(h, "M140,110 C138,90 144,70 140,44", "#2f6e2a", 3.4)
    h.add("M140,78 C148,70 154,72 156,76 C150,80 146,80 140,78 Z", fill="#3f8a36",
          stroke="#1f4e1a", stroke_width=1.2)
    for k in range(petals):
        a = math.radians(90 + k * 360 / petals)
        h.add(circle_d(140 + radius * math.cos(a), 36 - radius * math.sin(a), 6.5), fill=petal,
              stroke=dark, stroke_width=1.4)
    h.add(circle_d(140, 36, 5), fill=middle, stroke=dark, stroke_width=1.2)
    h.add(circle_d(140, 36, 2), fill=heart)


def prop_rose(h, suit):
    main, mid, light, dark, hair = PALETTES[suit]
    flower(h, suit, 5, 7, (light, main, GOLD))


def prop_tulip(h, suit):
    main, mid, light, dark, hair = PALETTES[suit]
    line(h, "M140,110 C138,90 144,70 140,46", "#2f6e2a", 3.4)
    h.add("M140,88 C130,80 126,70 130,62 C136,70 138,78 140,88 Z", fill="#3f8a36",
          stroke="#1f4e1a", stroke_width=1.2)
    h.add("M130,26 L135,34 L140,22 L145,34 L150,26 C152,40 148,48 140,48 C132,48 128,40 130,26 Z",
          fill=mid, stroke=dark, stroke_width=1.6, stroke_linejoin="round")


def hold(h, kind, suit):
    {"sceptre": prop_sceptre, "sword": prop_sword, "axe": prop_axe, "halberd": prop_halberd,
     "orb": prop_orb, "flag": prop_flag, "rose": prop_rose,
     "tulip": prop_tulip}[PROPS[kind][suit]](h, suit)
    hand(h, 141, 104)


# The picture's frame: the card's inside less the two index corners, the same turned round.
PANEL = [(54, 8), (152, 8), (152, 144), (106, 144), (106, 232), (8, 232), (8, 96), (54, 96)]


def rounded_poly_d(points, r):
    """A closed polygon with its corners rounded by r."""
    n = len(points)
    parts = []
    for i in range(n):
        px, py = points[i - 1]
        cx, cy = points[i]
        nx, ny = points[(i + 1) % n]
        a = math.hypot(px - cx, py - cy)
        b = math.hypot(nx - cx, ny - cy)
        p1 = (cx + (px - cx) * r / a, cy + (py - cy) * r / a)
        p2 = (cx + (nx - cx) * r / b, cy + (ny - cy) * r / b)
        parts.append(f"{'M' if i == 0 else 'L'}{p1[0]:.1f},{p1[1]:.1f} "
                     f"Q{cx},{cy} {p2[0]:.1f},{p2[1]:.1f}")
    return " ".join(parts) + " Z"


def court(kind, suit, four_colours=False):
    """The court; with four_colours, clubs and diamonds in their four-colour palette."""
    if not four_colours or suit not in FOUR_COLOUR_PALETTES:
        return court_in(kind, suit)
    # Every part of the figure reads its suit's palette, so it is swapped for the drawing.
    saved = PALETTES[suit]
    PALETTES[suit] = FOUR_COLOUR_PALETTES[suit]
    try:
        return court_in(kind, suit)
    finally:
        PALETTES[suit] = saved


def court_in(kind, suit):
    svg = Svg(160, 240)
    main, mid, light, dark, hair = PALETTES[suit]
    d = rounded_poly_d(PANEL, 8)
    svg.add(path(d, fill=svg.linear(0, 8, 0, 232, [(0, light), (0.5, "#ffffff"), (1, light)]),
                 fill_opacity=0.4 if suit >= 2 else 0.3, stroke=main, stroke_width=2))
    h = {"jack": jack, "queen": queen, "king": king}[kind](suit)
    # lower figure first, so the upper one's shoulders lie over the join
    h.emit(svg, turned=True)
    h.emit(svg, turned=False)
    svg.add(path("M14,120 L146,120", stroke=GOLD_DARK, stroke_width=2.2, stroke_linecap="round"))
    return svg


# ---- jokers: a jester, 120 x 280 (the card draws it at 0.4 of that) ----

JOKER_COLOURS = [  # main, light, dark
    ("#26262e", "#9aa0ae", "#0b0b10"),
    ("#d21e1e", "#f7a49a", "#6a0808"),
    ("#1d44c8", "#9cb6ff", "#0b1e60"),
    # the four-colour deck's "blue" joker, violet so that it stands apart from the blue diamonds
    ("#762cb8", "#d4b0f2", "#36105e"),
]


def joker(k):
    main, light, dark = JOKER_COLOURS[k]
    svg = Svg(120, 280)
    sw = 2.4

    def add(d, fill, stroke=dark, width=sw):
        svg.add(path(d, fill=fill, stroke=stroke, stroke_width=width, stroke_linejoin="round"))

    # legs, particoloured, and curled shoes with bells
    add("M42,196 L58,196 L57,254 L44,254 Z", main)
    add("M62,196 L78,196 L76,254 L63,254 Z", light)
    add("M44,252 L58,252 C56,264 44,268 30,266 C24,265 22,258 28,258 C34,258 40,258 44,252 Z", light)
    add("M62,252 L76,252 C80,258 86,258 92,258 C98,258 96,265 90,266 C76,268 64,264 62,252 Z", main)
    for x, y in ((27, 259), (93, 259)):
        svg.add(circle(x, y, 4.2, fill=GOLD, stroke=GOLD_DARK, stroke_width=1.5))
    # arms out to the sides, waving
    add("M36,128 C26,134 18,148 12,162 L22,168 C28,156 34,146 42,140 Z", light)
    add("M84,128 C94,134 102,148 108,162 L98,168 C92,156 86,146 78,140 Z", main)
    for x, y in ((16, 168), (104, 168)):
        svg.add(circle(x, y, 6.5, fill=SKIN, stroke=INK, stroke_width=1.8))
    # tunic with harlequin diamonds
    tunic = "M36,126 L84,126 C88,150 90,176 86,200 L34,200 C30,176 32,150 36,126 Z"
    add(tunic, main)
    for row in range(3):
        for col in range(3):
            cx, cy = 44 + col * 16, 138 + row * 24
            if (row + col) % 2 == 0:
                svg.add(path(poly_d([(cx, cy - 11), (cx + 7.5, cy), (cx, cy + 11), (cx - 7.5, cy)]),
                             fill=light))
    add(tunic, "none")
    # belt with a buckle
    add("M33,184 L87,184 L87,192 L33,192 Z", GOLD, GOLD_DARK, 1.6)
    # ruff collar
    pts = []
    for i in range(13):
        a = i / 12
        x = 28 + 64 * a
        pts.append((x, 124 if i % 2 == 0 else 112))
    add(poly_d([(28, 116)] + pts + [(92, 116)]), WHITE, INK, 1.8)
    # face
    svg.add(ellipse(60, 92, 19, 21, fill=SKIN, stroke=INK, stroke_width=2.2))
    for ex in (53, 67):
        svg.add(circle(ex, 88, 2.5, fill=INK))
        svg.add(circle(ex + 0.8, 87.2, 0.9, fill=WHITE))
    for cx in (48, 72):
        svg.add(circle(cx, 97, 3.8, fill=CHEEK, fill_opacity=0.8))
    svg.add(path("M50,98 C54,108 66,108 70,98 C64,101 56,101 50,98 Z", fill="#b8202a",
                 stroke=INK, stroke_width=1.4))
    svg.add(circle(60, 93, 3, fill=main if k else "#d21e1e"))
    # jester's cap: three floppy points with bells
    add("M40,80 C30,60 18,52 8,54 C18,44 34,48 46,64 Z", light)
    add("M80,80 C90,60 102,52 112,54 C102,44 86,48 74,64 Z", light)
    add("M42,78 C44,50 52,26 60,12 C68,26 76,50 78,78 Z", main)
    add("M40,80 C34,66 24,56 14,52 C28,50 42,58 50,70 Z", main)
    add("M80,80 C86,66 96,56 106,52 C92,50 78,58 70,70 Z", main)
    add("M38,76 C50,70 70,70 82,76 L80,84 C68,79 52,79 40,84 Z", GOLD, GOLD_DARK, 1.6)
    for x, y in ((10, 53), (110, 53), (60, 11)):
        svg.add(circle(x, y, 5.5, fill=GOLD, stroke=GOLD_DARK, stroke_width=1.6))
        svg.add(circle(x - 1.5, y - 1.5, 1.6, fill=GOLD_LIGHT))
    return svg
