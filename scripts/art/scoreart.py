"""The score board's pop-up artworks: a word pair for a win or a loss, cards for neither."""

import math

from font import word_path, word_width
from svglib import Svg, circle_d, path, poly_d, transform
from ui import ROUND, mini_card


def star_d(cx, cy, r, points=5, inner=0.45, angle=-90):
    pts = []
    for i in range(points * 2):
        a = math.radians(angle + 180 * i / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly_d(pts)


def word_art(word, top, middle, bottom, rim, decorate):
    svg = Svg(220, 150)
    decorate(svg, behind=True)
    # As tall as fits: 64 pixels, or less for a long word, inside the rims.
    height = min(64.0, (220 - 36) / (word_width(word, 3.0) / 10))
    d = word_path(word, 110, 78, height, gap=3.0)
    sw = 13
    svg.add(path(transform(d, dx=4, dy=5), fill="none", stroke="#000000", stroke_opacity=0.4,
                 stroke_width=sw + 9, **ROUND))
    svg.add(path(d, fill="none", stroke=rim, stroke_width=sw + 9, **ROUND))
    svg.add(path(d, fill="none", stroke=svg.linear(0, 46, 0, 110, [
        (0, top), (0.5, middle), (1, bottom)]), stroke_width=sw, **ROUND))
    svg.add(path(transform(d, dx=-1.2, dy=-3), fill="none", stroke="#ffffff", stroke_opacity=0.4,
                 stroke_width=3.5, **ROUND))
    decorate(svg, behind=False)
    return svg


def stars(places):
    def decorate(svg, behind):
        if behind:
            return
        for x, y, r, col in places:
            d = star_d(x, y, r)
            svg.add(path(d, fill=col, stroke="#5a3404", stroke_width=2.5, stroke_linejoin="round"))
    return decorate


def cloud(cx, cy, k):
    """A small rain cloud with three drops, over a corner of the word."""
    def decorate(svg, behind):
        if behind:
            return
        for i, dx in enumerate((-14, 0, 14)):
            x, y, r = cx + dx * k, cy + (26 + 6 * (i % 2)) * k, 5 * k
            svg.add(path(drop_d(x, y, r), fill="#9cc8ff", stroke="#1c3a6a", stroke_width=2.2))
        d = " ".join(circle_d(cx + x * k, cy + y * k, r * k)
                     for x, y, r in ((-16, 6, 11), (0, -2, 15), (16, 6, 11), (0, 8, 11)))
        svg.add(path(transform(d, dx=2, dy=3), fill="#000000", fill_opacity=0.3))
        svg.add(path(d, fill="#4a5a74", stroke="#4a5a74", stroke_width=5))
        svg.add(path(d, fill=svg.linear(0, cy - 17 * k, 0, cy + 19 * k, [
            (0, "#e8eef6"), (1, "#98a8c0")])))
    return decorate


def drop_d(x, y, r):
    return (f"M{x},{y - r * 1.6} C{x + r * 0.4},{y - r * 0.8} {x + r},{y - r * 0.2} {x + r},{y + r * 0.3} "
            f"C{x + r},{y + r * 0.9} {x + r * 0.5},{y + r * 1.2} {x},{y + r * 1.2} "
            f"C{x - r * 0.5},{y + r * 1.2} {x - r},{y + r * 0.9} {x - r},{y + r * 0.3} "
            f"C{x - r},{y - r * 0.2} {x - r * 0.4},{y - r * 0.8} {x},{y - r * 1.6} Z")


def drops(places):
    def decorate(svg, behind):
        if not behind:
            return
        for x, y, r in places:
            d = (f"M{x},{y - r * 1.6} C{x + r * 0.4},{y - r * 0.8} {x + r},{y - r * 0.2} {x + r},{y + r * 0.3} "
                 f"C{x + r},{y + r * 0.9} {x + r * 0.5},{y + r * 1.2} {x},{y + r * 1.2} "
                 f"C{x - r * 0.5},{y + r * 1.2} {x - r},{y + r * 0.9} {x - r},{y + r * 0.3} "
                 f"C{x - r},{y - r * 0.2} {x - r * 0.4},{y - r * 0.8} {x},{y - r * 1.6} Z")
            svg.add(path(d, fill="#9cc8ff", stroke="#1c3a6a", stroke_width=2.5))
    return decorate


WIN = ("#fff6b0", "#ffc832", "#e86a10", "#3b1c02")
LOSE = ("#e4ecf6", "#9fb0c8", "#5a6a86", "#141c2c")


# The two halves' words: "you win!" and "you lose", and in Dutch "goed gedaan!" (well done)
# and "helaas, pech" (bad luck).
WORDS = {"en": ("YOU", "WIN!", "YOU", "LOSE"), "nl": ("GOED", "GEDAAN!", "HELAAS", "PECH")}


def win_left(language="en"):
    return word_art(WORDS[language][0], *WIN,
                    stars([(24, 28, 16, "#fff27a"), (196, 128, 12, "#ffd040")]))


def win_right(language="en"):
    return word_art(WORDS[language][1], *WIN,
                    stars([(200, 26, 16, "#fff27a"), (26, 128, 12, "#ffd040"),
                           (186, 130, 9, "#fff6c0")]))


def lose_left(language="en"):
    return word_art(WORDS[language][2], *LOSE, cloud(34, 24, 1.15))


def lose_right(language="en"):
    return word_art(WORDS[language][3], *LOSE, cloud(186, 24, 1.15))


def neutral():
    """A small fan of cards: the deal is over, the match goes on."""
    svg = Svg(220, 150)
    for i, (suit, ang) in enumerate([(0, -24), (2, -8), (1, 8), (3, 24)]):
        a = math.radians(ang)
        cx, cy = 110 + 120 * math.sin(a), 150 - 120 * math.cos(a) + 20
        mini_card(svg, cx, cy, 52, ang, suit=suit)
    return svg
