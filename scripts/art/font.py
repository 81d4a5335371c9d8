# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's own lettering: a rounded stroke font, drawn as centre lines with round caps.

Letters are on a grid with the cap height 10 (y down, 0 at the top); each has its width.
"""

from svglib import transform

# letter: (width, centre-line path)
LETTERS = {
    "A": (6.4, "M0,10 L3.2,0 L6.4,10 M1.2,6.6 L5.2,6.6"),
    "B": (6.0, "M0,4.8 L3,4.8 A2.4,2.4 0 0 0 3,0 L0,0 L0,10 L3.4,10 "
               "A2.6,2.6 0 0 0 3.4,4.8 L3,4.8"),
    "C": (5.8, "M5.6,1.6 A3,3 0 0 0 0,3 L0,7 A3,3 0 0 0 5.6,8.4"),
    "D": (6.0, "M0,0 L0,10 L2.6,10 A3.4,3.4 0 0 0 6,6.6 L6,3.4 A3.4,3.4 0 0 0 2.6,0 Z"),
    "E": (5.2, "M5.2,0 L0,0 L0,10 L5.2,10 M0,5 L4.4,5"),
    "G": (6.0, "M5.6,1.6 A3,3 0 0 0 0,3 L0,7 A3,3 0 0 0 6,7 L6,5.4 L3.4,5.4"),
    "H": (6.0, "M0,0 L0,10 M6,0 L6,10 M0,5 L6,5"),
    "I": (0.0, "M0,0 L0,10"),
    "K": (5.8, "M0,0 L0,10 M5.6,0 L0,6.2 M2,4 L5.8,10"),
    "L": (5.0, "M0,0 L0,10 L5,10"),
    "M": (7.4, "M0,10 L0,0 L3.7,6.4 L7.4,0 L7.4,10"),
    "N": (6.0, "M0,10 L0,0 L6,10 L6,0"),
    "O": (6.2, "M0,3.1 L0,6.9 A3.1,3.1 0 0 0 6.2,6.9 L6.2,3.1 A3.1,3.1 0 0 0 0,3.1 Z"),
    "P": (5.6, "M0,10 L0,0 L2.9,0 A2.7,2.7 0 0 1 2.9,5.4 L0,5.4"),
    "Q": (6.2, "M0,3.1 L0,6.9 A3.1,3.1 0 0 0 6.2,6.9 L6.2,3.1 A3.1,3.1 0 0 0 0,3.1 Z "
               "M3.9,7.2 L6.4,10.2"),
    "R": (5.8, "M0,10 L0,0 L2.9,0 A2.7,2.7 0 0 1 2.9,5.4 L0,5.4 M2.9,5.4 L5.8,10"),
    "S": (5.8, "M5.5,1.6 C4.9,0.5 4,0 2.9,0 C1.3,0 0.2,1 0.2,2.5 C0.2,4.2 1.8,4.6 3,5 "
               "C4.4,5.4 5.9,5.9 5.9,7.6 C5.9,9 4.7,10 2.9,10 C1.6,10 0.6,9.4 0,8.2"),
    "T": (6.0, "M0,0 L6,0 M3,0 L3,10"),
    "U": (6.0, "M0,0 L0,7 A3,3 0 0 0 6,7 L6,0"),
    "W": (8.4, "M0,0 L2.1,10 L4.2,2.6 L6.3,10 L8.4,0"),
    "Y": (6.2, "M0,0 L3.1,5 L6.2,0 M3.1,5 L3.1,10"),
    "!": (0.0, "M0,0 L0,6.4 M0,9.8 L0,9.9"),
    "?": (5.6, "M0.1,2.7 C0.3,1 1.5,0 2.9,0 C4.5,0 5.7,1.1 5.7,2.6 C5.7,4.2 4.4,4.8 3.5,5.4 "
               "C2.9,5.8 2.8,6.3 2.8,7.1 M2.8,9.8 L2.8,9.9"),
    "-": (3.6, "M0,5.4 L3.6,5.4"),
}

GAP = 2.6  # space between letters, besides the stroke


def word_width(word, gap=GAP):
    return sum(LETTERS[c][0] if c != " " else 3.0 for c in word) + gap * (len(word) - 1)


def word_path(word, cx, cy, height, gap=GAP, tilts=None, lifts=None):
    """The centre lines of `word`, centred on (cx, cy), cap height `height` pixels.

    tilts and lifts give each letter a turn in degrees and a move up in cap heights, for
    a lively title; both default to none.
    """
    return " ".join(letter_paths(word, cx, cy, height, gap, tilts, lifts))


def letter_paths(word, cx, cy, height, gap=GAP, tilts=None, lifts=None):
    """word_path's letters, one path each (spaces give none)."""
    k = height / 10.0
    x = cx - word_width(word, gap) * k / 2
    parts = []
    for i, c in enumerate(word):
        if c == " ":
            x += (3.0 + gap) * k
            continue
        w, d = LETTERS[c]
        tilt = tilts[i] if tilts else 0.0
        lift = lifts[i] if lifts else 0.0
        # Turn each letter about its own centre.
        parts.append(transform(d, scale=k, angle=tilt, dx=x, dy=cy - height / 2 - lift * height,
                               ox=w / 2, oy=5.0) if tilt else
                     transform(d, scale=k, dx=x, dy=cy - height / 2 - lift * height))
        x += (w + gap) * k
    return parts


def stroke_width(height, weight=1.0):
    """A pleasant stroke for letters of this cap height."""
    return height * 0.17 * weight
