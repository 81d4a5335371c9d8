# SPDX-License-Identifier: GPL-3.0-or-later
"""Seamless table backgrounds, 512 x 512 tiles, and the card-back texture, 256 x 256.

Every speck, fibre and blotch that crosses an edge is drawn again one tile over, so the
tile repeats without a seam. The backgrounds are large and their light and dark come in many
small, faint patches rather than a few big ones, so that on a large window the repeats do
not line up into a visible grid. Each tile's randomness has its own fixed seed, so the files
come out the same on every run.
"""

import math
import random

from svglib import Svg, fmt, mix, path, rect

T = 512  # a table background's side
TEXTURE = 256  # the gold-suit back's texture


def wrapped(x, y, reach, side=T):
    """The copies of a shape at (x, y) needed for it to wrap round the tile's edges."""
    xs = [0] + ([side] if x < reach else []) + ([-side] if x > side - reach else [])
    ys = [0] + ([side] if y < reach else []) + ([-side] if y > side - reach else [])
    return [(dx, dy) for dx in xs for dy in ys]


def felt(base, seed):
    """Baize: a soft mottle of large blotches and thousands of short fibres."""
    rnd = random.Random(seed)
    svg = Svg(T, T)
    svg.add(rect(0, 0, T, T, fill=base))
    light, dark = mix(base, "#ffffff", 0.22), mix(base, "#000000", 0.3)
    # mottle: many small faint discs with soft edges, so no one patch stands out
    for _ in range(150):
        x, y, r = rnd.uniform(0, T), rnd.uniform(0, T), rnd.uniform(12, 40)
        col = light if rnd.random() < 0.5 else dark
        grad = svg.radial(0, 0, r, [(0, col, 0.07), (1, col, 0)])
        for dx, dy in wrapped(x, y, r):
            svg.add(f'<circle cx="0" cy="0" r="{fmt(r)}" fill="{grad}" '
                    f'transform="translate({fmt(x + dx)} {fmt(y + dy)})"/>')
    # fibres, grouped by colour into a few long paths
    groups = {light: [], dark: [], mix(base, "#ffffff", 0.1): []}
    keys = list(groups)
    for _ in range(4000):
        x, y = rnd.uniform(0, T), rnd.uniform(0, T)
        a, ln = rnd.uniform(0, math.pi), rnd.uniform(2, 6)
        ex, ey = ln * math.cos(a), ln * math.sin(a)
        group = groups[keys[rnd.randrange(3)]]
        for dx, dy in wrapped(x, y, 7):
            group.append(
                f"M{fmt(x + dx)},{fmt(y + dy)} l{fmt(ex)},{fmt(ey)}")
    for col, segs in groups.items():
        svg.add(path(" ".join(segs), fill="none", stroke=col, stroke_width=0.8,
                     stroke_opacity=0.35, stroke_linecap="round"))
    return svg


def wood(seed):
    """Warm planks running across, grain lines that wave with the tile's period."""
    rnd = random.Random(seed)
    svg = Svg(T, T)
    planks = 8
    plank = T / planks
    tones = ["#8a5a30", "#7a4c26", "#93643a", "#80522c", "#875730", "#7d4f29", "#8f6036",
             "#83552d"]
    for i in range(planks):
        y0 = i * plank
        top, bottom = mix(tones[i], "#ffffff", 0.08), mix(tones[i], "#000000", 0.12)
        svg.add(rect(0, y0, T, plank, fill=svg.linear(0, y0, 0, y0 + plank,
                                                        [(0, top), (1, bottom)])))
        # grain: sums of sines whose periods divide the tile's width
        for g in range(9):
            yy = y0 + 4 + g * (plank - 8) / 8 + rnd.uniform(-2, 2)
            k1, k2 = rnd.choice([1, 2]), rnd.choice([3, 4, 5])
            a1, a2 = rnd.uniform(1.5, 4), rnd.uniform(0.4, 1.2)
            p1, p2 = rnd.uniform(0, 6.28), rnd.uniform(0, 6.28)
            pts = []
            for s in range(0, 129):
                x = s * T / 128
                y = yy + a1 * math.sin(2 * math.pi * k1 * x / T + p1) \
                    + a2 * math.sin(2 * math.pi * k2 * x / T + p2)
                y = min(max(y, y0 + 1.5), y0 + plank - 1.5)
                pts.append(f"{fmt(x)},{fmt(y)}")
            col = mix(tones[i], "#000000", rnd.uniform(0.2, 0.4)) if g % 2 else \
                mix(tones[i], "#ffd8a0", 0.18)
            svg.add(path("M" + " L".join(pts), fill="none", stroke=col,
                         stroke_width=rnd.uniform(0.6, 1.6), stroke_opacity=0.6))
        # a knot now and then
        if i in (1, 4, 6):
            kx = rnd.uniform(40, T - 40)
            ky = y0 + plank / 2
            for r, op in ((9, 0.5), (6, 0.6), (3, 0.8)):
                svg.add(f'<ellipse cx="{fmt(kx)}" cy="{fmt(ky)}" rx="{fmt(r * 1.8)}" ry="{fmt(r)}" '
                        f'fill="none" stroke="#4a2a12" stroke-opacity="{op}" stroke-width="1.2"/>')
        # where one board ends and the next begins, at no regular step
        for jx in sorted(rnd.sample(range(8, T - 8), 2 if i % 3 else 1)):
            svg.add(rect(jx, y0, 1.5, plank, fill="#3a200c", fill_opacity=0.7))
            svg.add(rect(jx + 1.5, y0, 1, plank, fill="#ffd8a0", fill_opacity=0.2))
        # the seam between planks
        svg.add(rect(0, y0, T, 1.5, fill="#3a200c", fill_opacity=0.8))
        svg.add(rect(0, y0 + 1.5, T, 1, fill="#ffd8a0", fill_opacity=0.25))
    return svg


def slate(seed):
    """Dark slate: cool grey-blue stone with soft clouds and fine scratches."""
    rnd = random.Random(seed)
    base = "#2c333d"
    svg = Svg(T, T)
    svg.add(rect(0, 0, T, T, fill=base))
    for _ in range(150):
        x, y, r = rnd.uniform(0, T), rnd.uniform(0, T), rnd.uniform(14, 44)
        col = rnd.choice(["#4a5564", "#1a1f26", "#3a4450"])
        grad = svg.radial(0, 0, r, [(0, col, 0.16), (1, col, 0)])
        sx = rnd.uniform(1.0, 1.8)
        for dx, dy in wrapped(x, y, r * sx):
            svg.add(f'<ellipse cx="0" cy="0" rx="{fmt(r * sx)}" ry="{fmt(r)}" fill="{grad}" '
                    f'transform="translate({fmt(x + dx)} {fmt(y + dy)})"/>')
    segs = []
    for _ in range(640):
        x, y = rnd.uniform(0, T), rnd.uniform(0, T)
        a, ln = rnd.uniform(-0.3, 0.3), rnd.uniform(6, 22)
        ex, ey = ln * math.cos(a), ln * math.sin(a)
        for dx, dy in wrapped(x, y, 24):
            segs.append(f"M{fmt(x + dx)},{fmt(y + dy)} l{fmt(ex)},{fmt(ey)}")
    svg.add(path(" ".join(segs), fill="none", stroke="#8090a4", stroke_width=0.6,
                 stroke_opacity=0.18, stroke_linecap="round"))
    return svg


def back_texture(seed):
    """Deep plum damask: a lattice of small diamonds with dots, for the gold-suit back."""
    svg = Svg(TEXTURE, TEXTURE)
    svg.add(rect(0, 0, TEXTURE, TEXTURE, fill="#3a1030"))
    n = 16
    step = TEXTURE / n
    segs = []
    for i in range(-n, 2 * n + 1):
        segs.append(f"M{fmt(i * step)},0 L{fmt(i * step + TEXTURE)},{TEXTURE}")
        segs.append(f"M{fmt(i * step)},0 L{fmt(i * step - TEXTURE)},{TEXTURE}")
    svg.add(path(" ".join(segs), fill="none", stroke="#6a2a58", stroke_width=1.2,
                 stroke_opacity=0.7))
    dots = []
    # A dot in every diamond; those on the left edge are drawn again on the right, halves
    # that meet when the tile repeats.
    for i in range(n + 1):
        for j in range(n):
            cx, cy = i * step, (j + 0.5) * step
            dots.append(f"M{fmt(cx - 1.4)},{fmt(cy)} a1.4,1.4 0 1 0 2.8,0 a1.4,1.4 0 1 0 -2.8,0 Z")
    svg.add(path(" ".join(dots), fill="#b0507a", fill_opacity=0.55))
    return svg


def tiles():
    return {
        "background_table_0": felt("#1f7a3c", 10),
        "background_table_1": felt("#1d4f8e", 11),
        "background_table_2": felt("#8e1f2a", 12),
        "background_table_3": wood(13),
        "background_table_4": slate(14),
        "background_back_texture": back_texture(15),
    }
