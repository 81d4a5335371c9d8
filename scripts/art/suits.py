# SPDX-License-Identifier: GPL-3.0-or-later
"""The four suit shapes as paths, drawn in a box from -1 to 1 and then placed."""

from svglib import transform

_HEART = ("M0,0.92 C-0.25,0.66 -1,0.2 -1,-0.36 C-1,-0.76 -0.72,-1 -0.46,-1 "
          "C-0.22,-1 -0.06,-0.86 0,-0.68 C0.06,-0.86 0.22,-1 0.46,-1 "
          "C0.72,-1 1,-0.76 1,-0.36 C1,0.2 0.25,0.66 0,0.92 Z")
_DIAMOND = ("M0,-1 C0.22,-0.62 0.46,-0.3 0.74,0 C0.46,0.3 0.22,0.62 0,1 "
            "C-0.22,0.62 -0.46,0.3 -0.74,0 C-0.46,-0.3 -0.22,-0.62 0,-1 Z")
_SPADE = ("M0,-1 C-0.25,-0.68 -0.96,-0.3 -0.96,0.2 C-0.96,0.54 -0.72,0.74 -0.46,0.74 "
          "C-0.28,0.74 -0.14,0.64 -0.06,0.52 C-0.09,0.74 -0.22,0.9 -0.38,1 L0.38,1 "
          "C0.22,0.9 0.09,0.74 0.06,0.52 C0.14,0.64 0.28,0.74 0.46,0.74 "
          "C0.72,0.74 0.96,0.54 0.96,0.2 C0.96,-0.3 0.25,-0.68 0,-1 Z")
# Three leaves and a stem, as one outline (the leaves overlap, so fill it non-zero).
_CLUB = ("M0,-1 A0.42,0.42 0 0 0 -0.3,-0.28 A0.42,0.42 0 1 0 -0.06,0.4 "
         "C-0.09,0.7 -0.2,0.88 -0.38,1 L0.38,1 C0.2,0.88 0.09,0.7 0.06,0.4 "
         "A0.42,0.42 0 1 0 0.3,-0.28 A0.42,0.42 0 0 0 0,-1 Z")

SHAPES = [_SPADE, _CLUB, _DIAMOND, _HEART]  # by suit code


def suit_d(suit, cx, cy, size, angle=0.0):
    """Suit 0 spades, 1 clubs, 2 diamonds, 3 hearts, `size` tall, centred on (cx, cy)."""
    return transform(SHAPES[suit], scale=size / 2, angle=angle, dx=cx, dy=cy)
