# SPDX-License-Identifier: GPL-3.0-or-later
"""Menu faces, the plain button, arrows, help icon, title word, badge and score artworks."""

import math

from font import letter_paths, stroke_width, word_path, word_width
from suits import suit_d
from svglib import Svg, circle, circle_d, ellipse, path, poly_d, rounded_rect_d, transform

NAVY_TOP, NAVY_BOTTOM = "#3359b0", "#142457"
RED_TOP, RED_BOTTOM = "#c8362c", "#5e0f0c"
GOLD, GOLD_DARK, GOLD_LIGHT = "#f3c44c", "#a8741a", "#ffe9a6"
CREAM = "#fff6dc"
INK = "#0b1430"
ROUND = dict(stroke_linecap="round", stroke_linejoin="round")


def lettering(svg, word, cx, cy, height, colour=CREAM, shadow=INK, weight=1.0, gap=None):
    """A word in the stroke font with a soft drop shadow, as on every button."""
    kw = {} if gap is None else {"gap": gap}
    d = word_path(word, cx, cy, height, **kw)
    sw = stroke_width(height, weight)
    svg.add(path(transform(d, dx=height * 0.07, dy=height * 0.1), fill="none", stroke=shadow,
                 stroke_width=sw * 1.25, stroke_opacity=0.55, **ROUND))
    svg.add(path(d, fill="none", stroke=colour, stroke_width=sw, **ROUND))


def plaque(svg, top=NAVY_TOP, bottom=NAVY_BOTTOM, size=256, r=44):
    """The rounded square every menu button stands on: a glossy tile with a gold rim."""
    m = 8
    w = size - 2 * m
    svg.add(path(rounded_rect_d(m + 2, m + 5, w, w, r), fill="#000000", fill_opacity=0.35))
    svg.add(path(rounded_rect_d(m, m, w, w, r), fill=svg.linear(0, m, 0, m + w, [
        (0, top), (1, bottom)]), stroke=svg.linear(0, m, 0, m + w, [
            (0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]), stroke_width=7))
    svg.add(path(rounded_rect_d(m + 9, m + 9, w - 18, w - 18, r - 9), fill="none",
                 stroke="#ffffff", stroke_opacity=0.22, stroke_width=2.5))
    # Gloss over the upper half.
    svg.add(path(f"M{m + 12},{m + 60} C{m + 12},{m + 24} {m + 30},{m + 12} {m + 56},{m + 12} "
                 f"L{m + w - 56},{m + 12} C{m + w - 30},{m + 12} {m + w - 12},{m + 24} "
                 f"{m + w - 12},{m + 60} C{m + w * 0.66},{m + 84} {m + w * 0.34},{m + 84} "
                 f"{m + 12},{m + 60} Z", fill="#ffffff", fill_opacity=0.10))


def label_well(svg, x, y, w, h):
    """A dark inset where the game writes a number or a name."""
    svg.add(path(rounded_rect_d(x, y, w, h, h / 2.6), fill="#081030", fill_opacity=0.75,
                 stroke="#ffffff", stroke_opacity=0.18, stroke_width=2))


# ---- icons, each drawn around (cx, cy) in a box of about `s` ----

def icon_shadow(d, s):
    return path(transform(d, dx=s * 0.03, dy=s * 0.05), fill="#000000", fill_opacity=0.35)


def icon_play(svg, cx, cy, s):
    h = s * 0.5
    d = (f"M{cx - h * 0.62},{cy - h * 0.86} C{cx - h * 0.62},{cy - h} {cx - h * 0.5},{cy - h * 1.06} "
         f"{cx - h * 0.36},{cy - h * 0.98} L{cx + h * 0.84},{cy - h * 0.14} "
         f"C{cx + h * 0.98},{cy - h * 0.06} {cx + h * 0.98},{cy + h * 0.06} {cx + h * 0.84},{cy + h * 0.14} "
         f"L{cx - h * 0.36},{cy + h * 0.98} C{cx - h * 0.5},{cy + h * 1.06} {cx - h * 0.62},{cy + h} "
         f"{cx - h * 0.62},{cy + h * 0.86} Z")
    svg.add(icon_shadow(d, s))
    svg.add(path(d, fill=svg.linear(0, cy - h, 0, cy + h, [(0, "#9df07c"), (1, "#2f9e36")]),
                 stroke="#1d5e22", stroke_width=s * 0.03))


def icon_gear(svg, cx, cy, s, colour_top="#e8eef8", colour_bottom="#9aa8c0"):
    teeth, ro, ri = 9, s * 0.48, s * 0.37
    pts = []
    for i in range(teeth * 4):
        a = math.pi * 2 * (i - 0.5) / (teeth * 4)
        r = ro if (i % 4) in (1, 2) else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = poly_d(pts) + " " + circle_d(cx, cy, s * 0.15)
    svg.add(path(d, fill="#000000", fill_opacity=0.35, fill_rule="evenodd",
                 transform=f"translate({s * 0.03:.1f} {s * 0.05:.1f})"))
    svg.add(path(d, fill=svg.linear(0, cy - ro, 0, cy + ro, [(0, colour_top), (1, colour_bottom)]),
                 fill_rule="evenodd", stroke="#3c4a66", stroke_width=s * 0.025,
                 stroke_linejoin="round"))
    svg.add(circle(cx, cy, s * 0.25, fill="none", stroke="#3c4a66", stroke_width=s * 0.02,
                   stroke_opacity=0.5))


def icon_question(svg, cx, cy, s):
    svg.add(circle(cx + s * 0.03, cy + s * 0.05, s * 0.46, fill="#000000", fill_opacity=0.35))
    svg.add(circle(cx, cy, s * 0.46, fill=svg.linear(0, cy - s / 2, 0, cy + s / 2, [
        (0, "#ffe27a"), (1, "#e79a12")]), stroke="#8a5a08", stroke_width=s * 0.03))
    d = word_path("?", cx + s * 0.01, cy, s * 0.52)
    svg.add(path(d, fill="none", stroke="#5a3a04", stroke_width=s * 0.12, **ROUND))


def icon_bolt(svg, cx, cy, s):
    pts = [(0.12, -0.5), (-0.3, 0.08), (-0.02, 0.08), (-0.14, 0.5), (0.3, -0.1), (0.02, -0.1)]
    d = poly_d([(cx + x * s, cy + y * s) for x, y in pts])
    svg.add(icon_shadow(d, s))
    svg.add(path(d, fill=svg.linear(0, cy - s / 2, 0, cy + s / 2, [
        (0, "#fff27a"), (1, "#f29a12")]), stroke="#8a4a04", stroke_width=s * 0.03,
        stroke_linejoin="round"))


def mini_card(svg, cx, cy, w, angle=0.0, suit=None, back=False):
    """A small playing card for icons: a face with one suit, or a back."""
    h = w * 1.45
    d = transform(rounded_rect_d(-w / 2, -h / 2, w, h, w * 0.14), angle=angle, dx=cx, dy=cy)
    svg.add(path(transform(d, dx=w * 0.05, dy=w * 0.07), fill="#000000", fill_opacity=0.3))
    svg.add(path(d, fill="#fffdf6" if not back else "#ffffff", stroke="#33415e",
                 stroke_width=w * 0.04))
    if back:
        inner = transform(rounded_rect_d(-w * 0.38, -h * 0.4, w * 0.76, h * 0.8, w * 0.08),
                          angle=angle, dx=cx, dy=cy)
        svg.add(path(inner, fill=svg.linear(cx, cy - h / 2, cx, cy + h / 2, [
            (0, "#e0463a"), (1, "#9a1a14")])))
        svg.add(path(suit_d(3, 0, 0, w * 0.4, 0), fill="#ffd7a0", fill_opacity=0.9,
                     transform=f"translate({cx:.1f} {cy:.1f}) rotate({angle:.1f})"))
    elif suit is not None:
        col = "#1b1b22" if suit < 2 else "#d81e1e"
        svg.add(path(transform(suit_d(suit, 0, 0, w * 0.55), angle=angle, dx=cx, dy=cy),
                     fill=col))


def pawn_d(cx, cy, s):
    """A player pawn: a round head on rounded shoulders, `s` tall, centred."""
    head = circle_d(cx, cy - s * 0.24, s * 0.22)
    body = (f"M{cx - s * 0.4},{cy + s * 0.5} C{cx - s * 0.4},{cy + s * 0.12} {cx - s * 0.22},{cy} "
            f"{cx},{cy} C{cx + s * 0.22},{cy} {cx + s * 0.4},{cy + s * 0.12} {cx + s * 0.4},{cy + s * 0.5} Z")
    return head + " " + body


def icon_pawns(svg, cx, cy, s, colours):
    n = len(colours)
    step = s * 0.36
    for i, (top, bottom) in enumerate(colours):
        x = cx + (i - (n - 1) / 2) * step
        d = pawn_d(x, cy, s * 0.62)
        svg.add(icon_shadow(d, s * 0.6))
        svg.add(path(d, fill=svg.linear(0, cy - s * 0.3, 0, cy + s * 0.3, [(0, top), (1, bottom)]),
                     stroke="#0b1430", stroke_width=s * 0.025))


def icon_sliders(svg, cx, cy, s):
    for i, k in enumerate((0.25, -0.2, 0.1)):
        x = cx + (i - 1) * s * 0.3
        svg.add(path(f"M{x:.1f},{cy - s * 0.42:.1f} L{x:.1f},{cy + s * 0.42:.1f}", stroke="#0a1433",
                     stroke_width=s * 0.1, stroke_linecap="round", stroke_opacity=0.7))
        svg.add(path(f"M{x:.1f},{cy - s * 0.42:.1f} L{x:.1f},{cy + s * 0.42:.1f}", stroke="#9fb4dc",
                     stroke_width=s * 0.05, stroke_linecap="round"))
        y = cy + k * s
        svg.add(circle(x + s * 0.02, y + s * 0.04, s * 0.1, fill="#000000", fill_opacity=0.35))
        svg.add(circle(x, y, s * 0.1, fill=svg.linear(0, y - s * 0.1, 0, y + s * 0.1, [
            (0, "#ffd36a"), (1, "#e0801a")]), stroke="#6a3a04", stroke_width=s * 0.02))


def icon_cycle(svg, cx, cy, s, colour="#8fe0ff"):
    """Two arrows chasing round a circle: rounds."""
    r = s * 0.34
    for k in (0, 1):
        a0, a1 = math.radians(200 + 180 * k), math.radians(340 + 180 * k)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        arc = f"M{x0:.1f},{y0:.1f} A{r:.1f},{r:.1f} 0 0 1 {x1:.1f},{y1:.1f}"
        svg.add(path(arc, fill="none", stroke=colour, stroke_width=s * 0.12, stroke_linecap="round"))
        # Arrow head at the end, pointing along the circle.
        tx, ty = -math.sin(a1), math.cos(a1)
        nx, ny = math.cos(a1), math.sin(a1)
        hs = s * 0.16
        tip = (x1 + tx * hs * 1.2, y1 + ty * hs * 1.2)
        head = poly_d([tip, (x1 + nx * hs, y1 + ny * hs), (x1 - nx * hs, y1 - ny * hs)])
        svg.add(path(head, fill=colour, stroke=colour, stroke_width=s * 0.04, stroke_linejoin="round"))


def icon_flag(svg, cx, cy, s):
    pole = f"M{cx - s * 0.3},{cy + s * 0.48} L{cx - s * 0.3},{cy - s * 0.46}"
    svg.add(path(pole, stroke="#000000", stroke_opacity=0.35, stroke_width=s * 0.07,
                 stroke_linecap="round", transform=f"translate({s * 0.03:.1f} {s * 0.05:.1f})"))
    svg.add(path(pole, stroke="#e8e0c8", stroke_width=s * 0.07, stroke_linecap="round"))
    x0, y0, w, h = cx - s * 0.27, cy - s * 0.44, s * 0.66, s * 0.46
    n, m = 4, 3
    for i in range(n):
        for j in range(m):
            def pt(u, v):
                return (x0 + u * w, y0 + v * h + math.sin(u * math.pi * 2) * s * 0.05)
            q = [pt(i / n, j / m), pt((i + 1) / n, j / m), pt((i + 1) / n, (j + 1) / m),
                 pt(i / n, (j + 1) / m)]
            svg.add(path(poly_d(q), fill="#ffffff" if (i + j) % 2 == 0 else "#1b1b22"))
    outline = [(x0 + u / 8 * w, y0 + math.sin(u / 8 * math.pi * 2) * s * 0.05) for u in range(9)]
    outline += [(x0 + u / 8 * w, y0 + h + math.sin(u / 8 * math.pi * 2) * s * 0.05)
                for u in range(8, -1, -1)]
    svg.add(path(poly_d(outline), fill="none", stroke="#0b1430", stroke_width=s * 0.025,
                 stroke_linejoin="round"))


def icon_table(svg, cx, cy, s):
    """A little card table seen from above, with two cards on it: backgrounds."""
    svg.add(ellipse(cx + s * 0.03, cy + s * 0.05, s * 0.5, s * 0.32, fill="#000000", fill_opacity=0.35))
    svg.add(ellipse(cx, cy, s * 0.5, s * 0.32, fill=svg.linear(0, cy - s * 0.3, 0, cy + s * 0.3, [
        (0, "#c98a4a"), (1, "#6e3f1a")])))
    svg.add(ellipse(cx, cy, s * 0.42, s * 0.25, fill=svg.radial(cx, cy, s * 0.42, [
        (0, "#3fae5a"), (1, "#1d6b33")])))
    mini_card(svg, cx - s * 0.1, cy, s * 0.18, -12, suit=3)
    mini_card(svg, cx + s * 0.12, cy - s * 0.02, s * 0.18, 10, back=True)


def icon_cards(svg, cx, cy, s):
    mini_card(svg, cx - s * 0.18, cy + s * 0.04, s * 0.42, -14, back=True)
    mini_card(svg, cx + s * 0.18, cy + s * 0.02, s * 0.42, 12, back=True)


def icon_person(svg, cx, cy, s):
    d = pawn_d(cx, cy, s)
    svg.add(icon_shadow(d, s))
    svg.add(path(d, fill=svg.linear(0, cy - s / 2, 0, cy + s / 2, [(0, "#ffe08a"), (1, "#e5921c")]),
                 stroke="#0b1430", stroke_width=s * 0.03))


def icon_door(svg, cx, cy, s):
    """An open door with an arrow going out: leave the match."""
    svg.add(path(rounded_rect_d(cx - s * 0.36, cy - s * 0.46, s * 0.48, s * 0.92, s * 0.06),
                 fill="#3a0806", fill_opacity=0.7, stroke=CREAM, stroke_width=s * 0.05))
    svg.add(path(poly_d([(cx - s * 0.36, cy - s * 0.46), (cx - s * 0.06, cy - s * 0.36),
                         (cx - s * 0.06, cy + s * 0.52), (cx - s * 0.36, cy + s * 0.46)]),
                 fill=svg.linear(0, cy - s / 2, 0, cy + s / 2, [(0, "#f4c98a"), (1, "#b8742e")]),
                 stroke="#3a1a04", stroke_width=s * 0.03, stroke_linejoin="round"))
    arrow = f"M{cx + s * 0.02},{cy} L{cx + s * 0.44},{cy} M{cx + s * 0.3},{cy - s * 0.14} " \
            f"L{cx + s * 0.46},{cy} L{cx + s * 0.3},{cy + s * 0.14}"
    svg.add(path(arrow, fill="none", stroke=GOLD, stroke_width=s * 0.09, **ROUND))


def icon_elimination(svg, cx, cy, s):
    icon_pawns(svg, cx - s * 0.12, cy, s, [("#8fe0ff", "#2f7fc0"), ("#9df07c", "#2f9e36"),
                                          ("#ffe08a", "#e5921c")])
    # The fourth, knocked over and crossed out.
    x, y = cx + s * 0.42, cy + s * 0.18
    d = transform(pawn_d(0, 0, s * 0.5), angle=70, dx=x, dy=y)
    svg.add(path(d, fill="#c84a40", stroke="#0b1430", stroke_width=s * 0.025))


# ---- the sprites ----

def menu_face(icon, word, word_height=30, well=None, top_icon=False, red=False):
    """A button face: an icon and a word; or, where the game writes a label on the button's
    centre, a small icon above a dark well for it (and the word below, if any)."""
    svg = Svg(256, 256)
    plaque(svg, *((RED_TOP, RED_BOTTOM) if red else (NAVY_TOP, NAVY_BOTTOM)))
    if well:
        label_well(svg, *well)
    if icon:
        if top_icon:
            icon(svg, 128, 52 if word else 48, 68 if word else 56)
        else:
            icon(svg, 128, 102, 104)
    if word:
        lettering(svg, word, 128, 202, word_height)
    return svg


# The faces' words in Dutch, each no wider than the English word it stands for.
DUTCH_WORDS = {
    "menu_play": "SPELEN", "menu_settings": "OPTIES", "menu_help": "REGELS",
    "menu_quick_game": "SNEL", "menu_elimination": "ELIMINATIE", "menu_custom_game": "EIGEN",
    "menu_rounds": "RONDES", "menu_players": "SPELERS", "menu_backgrounds": "ACHTERGROND",
    "menu_card_backs": "KAARTEN", "menu_name": "NAAM",
}


def menu_faces():
    """The faces with their English words, and as menu_..._nl with their Dutch ones."""
    faces = menu_faces_in(lambda name, word: word)
    dutch = menu_faces_in(lambda name, word: DUTCH_WORDS[name])
    faces.update({name + "_nl": dutch[name] for name in DUTCH_WORDS})
    return faces


def fitted(english, word, height):
    """The height at which `word` is no wider than `english` at `height`."""
    return min(height, height * word_width(english) / word_width(word))


# The kinds of match share a row, so their words share one size: the longest, ELIMINATION,
# as wide as BACKGROUND, the widest word on any face.
MATCH_WORD_HEIGHT = 22


def menu_faces_in(words):
    def face(name, icon, word, word_height=30, **kw):
        shown = words(name, word)
        return menu_face(icon, shown, fitted(word, shown, word_height), **kw)
    return {
        "menu_play": face("menu_play", icon_play, "PLAY", 34),
        "menu_settings": face("menu_settings", icon_gear, "SETTINGS", 25),
        "menu_help": face("menu_help", icon_question, "HELP", 34),
        "menu_quick_game": face("menu_quick_game",
                                lambda s, x, y, z: (icon_cards_fast(s, x, y, z)), "QUICK",
                                MATCH_WORD_HEIGHT),
        "menu_elimination": face("menu_elimination", icon_elimination, "ELIMINATION",
                                 MATCH_WORD_HEIGHT),
        "menu_custom_game": face("menu_custom_game", icon_sliders, "CUSTOM", MATCH_WORD_HEIGHT),
        "menu_rounds": face("menu_rounds", icon_cycle, "ROUNDS", 28, well=(64, 96, 128, 72),
                            top_icon=True),
        "menu_players": face("menu_players", lambda s, x, y, z: icon_pawns(s, x, y + 4, z, [
            ("#8fe0ff", "#2f7fc0"), ("#ffe08a", "#e5921c")]), "PLAYERS", 26,
            well=(64, 96, 128, 72), top_icon=True),
        "menu_start": menu_face(icon_flag, "START", 32),
        "menu_backgrounds": face("menu_backgrounds", icon_table, "BACKGROUND", 20),
        "menu_card_backs": face("menu_card_backs", icon_cards, "CARDS", 32),
        "menu_name": face("menu_name", icon_person, "NAME", 30, well=(12, 98, 232, 64),
                          top_icon=True),
        "menu_end_game": menu_face(icon_door, None, red=True, well=(36, 86, 184, 84),
                                   top_icon=True),
    }


def icon_cards_fast(svg, cx, cy, s):
    mini_card(svg, cx - s * 0.12, cy + s * 0.05, s * 0.4, -10, suit=3)
    icon_bolt(svg, cx + s * 0.2, cy - s * 0.02, s * 0.75)


def button():
    """The plain face under a preview: tighter corners, so the rim frames the square
    preview of a table background."""
    svg = Svg(256, 256)
    plaque(svg, r=18)
    return svg


def arrow():
    """A chunky arrow pointing right, gold with a dark rim."""
    svg = Svg(240, 180)
    pts = [(18, 62), (124, 62), (124, 20), (224, 90), (124, 160), (124, 118), (18, 118)]
    d = poly_d(pts)
    svg.add(path(transform(d, dx=4, dy=6), fill="#000000", fill_opacity=0.35,
                 stroke="#000000", stroke_opacity=0.35, stroke_width=22, stroke_linejoin="round"))
    svg.add(path(d, fill="none", stroke="#5a3404", stroke_width=24, stroke_linejoin="round"))
    svg.add(path(d, fill=svg.linear(0, 20, 0, 160, [(0, "#fff0a0"), (0.45, "#f7c63a"),
                                                    (1, "#d27c0c")]),
                 stroke=svg.linear(0, 20, 0, 160, [(0, "#fff0a0"), (0.45, "#f7c63a"),
                                                   (1, "#d27c0c")]),
                 stroke_width=12, stroke_linejoin="round"))
    svg.add(path("M24,70 L130,70 L130,38 L206,90", fill="none", stroke="#ffffff",
                 stroke_opacity=0.45, stroke_width=6, **ROUND))
    return svg


def help_icon():
    svg = Svg(240, 240)
    svg.add(circle(124, 126, 104, fill="#000000", fill_opacity=0.3))
    svg.add(circle(120, 120, 104, fill=svg.linear(0, 16, 0, 224, [(0, "#5f8fe8"), (1, "#1c3380")]),
                   stroke=svg.linear(0, 16, 0, 224, [(0, GOLD_LIGHT), (1, GOLD_DARK)]),
                   stroke_width=10))
    svg.add(path("M40,100 C46,54 84,26 120,26 C156,26 194,54 200,100 C160,84 80,84 40,100 Z",
                 fill="#ffffff", fill_opacity=0.15))
    d = word_path("?", 120, 122, 120)
    svg.add(path(transform(d, dx=4, dy=6), fill="none", stroke=INK, stroke_opacity=0.5,
                 stroke_width=26, **ROUND))
    svg.add(path(d, fill="none", stroke=CREAM, stroke_width=22, **ROUND))
    return svg


# Where the menu puts the title's two halves: each centred 128 (at scale 1) either side of
# the title's centre and turned 10 degrees counter-clockwise about its own centre. The
# halves pop up and settle at 0.95 of their size, so at rest a half's centre lies 128 / 0.95
# of its own units from the title's centre.
TITLE_HALF_OFFSET, TITLE_TURN = 128 / 0.95, 10
# The halves drawn a little towards each other: the T's open sides make the gap between S
# and T look wider than the others.
TITLE_JOIN = 2


def title_halves():
    """The title word as two pictures, "PES" and "TEN", drawn side by side by the menu and one
    above the other on the blue card back.

    Each half is turned about its own centre, so each half's letters sit off its centre by
    just as much as puts them on one straight line through the title's centre: side by side
    they read as one word, not as a repeated one.
    """
    word, height, gap = "PESTEN", 60, 3.2
    tilts = [-5, 4, -3, 5, -4, 3]
    lifts = [0.04, -0.03, 0.05, -0.04, 0.03, -0.02]
    # The word with the middle of the gap between S and T at (0, 0).
    k = height / 10.0
    cx = (word_width(word, gap) / 2 - word_width("PES", gap) - gap / 2) * k
    letters = letter_paths(word, cx, 0, height, gap, tilts, lifts)
    a = math.radians(TITLE_TURN)
    # A half's centre, seen from the title's centre along the turned word (y down).
    ox, oy = TITLE_HALF_OFFSET * math.cos(a), TITLE_HALF_OFFSET * math.sin(a)
    sw = stroke_width(height, 1.35)
    w, h = 310, 170
    out = []
    for side, part in ((-1, letters[:3]), (1, letters[3:])):
        svg = Svg(w, h)
        dx, dy = w / 2 - side * (ox + TITLE_JOIN), h / 2 - side * oy
        shape = transform(" ".join(part), dx=dx, dy=dy)
        top, bottom = dy - height / 2, dy + height / 2
        svg.add(path(transform(shape, dx=3, dy=4), fill="none", stroke="#000000",
                     stroke_opacity=0.4, stroke_width=sw + 8, **ROUND))
        svg.add(path(shape, fill="none", stroke="#3b1c02", stroke_width=sw + 8, **ROUND))
        svg.add(path(shape, fill="none", stroke=svg.linear(0, top, 0, bottom, [
            (0, "#fff6b0"), (0.5, "#ffc832"), (1, "#e86a10")]), stroke_width=sw, **ROUND))
        svg.add(path(transform(shape, dx=-1, dy=-2.5), fill="none", stroke="#ffffff",
                     stroke_opacity=0.35, stroke_width=3, **ROUND))
        out.append(svg)
    return out


def badge():
    """A small shield with the four suits, shown faintly in the corner of the menu."""
    svg = Svg(320, 416)
    d = ("M160,12 C210,40 260,44 304,40 C310,200 270,330 160,404 C50,330 10,200 16,40 "
         "C60,44 110,40 160,12 Z")
    svg.add(path(d, fill="#ffffff", stroke="#ffffff", stroke_width=4))
    svg.add(path(transform(d, scale=0.86, dx=160 * 0.14, dy=208 * 0.14), fill="none",
                 stroke="#000000", stroke_width=10, stroke_opacity=0.8))
    for i, (x, y) in enumerate([(112, 140), (208, 140), (112, 250), (208, 250)]):
        svg.add(path(suit_d(i, x, y, 80), fill="#000000" if i < 2 else "#d81e1e"))
    return svg
