# SPDX-License-Identifier: GPL-3.0-or-later
"""Small helpers for writing the game's SVG art by code.

Only what SDL2_image's SVG renderer draws is used: paths, basic shapes, linear and radial
gradients, transforms and opacity. Lettering is drawn as stroked paths from our own
stroke font (font.py), never as text elements.
"""

import math
import re

_TOKEN = re.compile(r"[MLCQAZmlcqaz]|-?\d*\.?\d+(?:e-?\d+)?")


def fmt(v):
    """A number written short: at most two decimals, no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def map_path(d, fn, scale=1.0, angle=0.0):
    """Maps the points of a path of absolute M, L, C, Q, A and Z commands through fn.

    fn is a similarity (uniform scale `scale`, rotation `angle` degrees and a move), so arc
    radii scale and the arc's axis turns with it.
    """
    toks = _TOKEN.findall(d)
    out = []
    i = 0
    cmd = None
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            out.append(t)
            i += 1
            if cmd in "Zz":
                continue
        if cmd in "MLCQ":
            x, y = float(toks[i]), float(toks[i + 1])
            px, py = fn(x, y)
            out.append(f"{fmt(px)},{fmt(py)}")
            i += 2
        elif cmd == "A":
            rx, ry, rot, large, sweep, x, y = toks[i:i + 7]
            px, py = fn(float(x), float(y))
            out.append(f"{fmt(float(rx) * scale)},{fmt(float(ry) * scale)} "
                       f"{fmt(float(rot) + angle)} {large} {sweep} {fmt(px)},{fmt(py)}")
            i += 7
        else:
            raise ValueError(f"unsupported command {cmd} in {d}")
    return " ".join(out)


def similarity(scale=1.0, angle=0.0, dx=0.0, dy=0.0, ox=0.0, oy=0.0):
    """(x, y) -> scaled by `scale` and moved by (dx, dy), and turned by angle (degrees,
    clockwise on screen) about where (ox, oy) lands."""
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def fn(x, y):
        x, y = (x - ox) * scale, (y - oy) * scale
        return ox * scale + x * c - y * s + dx, oy * scale + x * s + y * c + dy

    return fn


def transform(d, scale=1.0, angle=0.0, dx=0.0, dy=0.0, ox=0.0, oy=0.0):
    return map_path(d, similarity(scale, angle, dx, dy, ox, oy), scale, angle)


def rot180(d, cx, cy):
    """The path turned half way round about (cx, cy)."""
    return map_path(d, lambda x, y: (2 * cx - x, 2 * cy - y), 1.0, 180.0)


def attrs(**kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = fmt(v)
        parts.append(f'{k}="{v}"')
    return " ".join(parts)


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
            f'{attrs(**kw)}/>')


def rect(x, y, w, h, rx=0, **kw):
    r = f' rx="{fmt(rx)}" ry="{fmt(rx)}"' if rx else ""
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r} '
            f'{attrs(**kw)}/>')


def poly_d(points, close=True):
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return d + (" Z" if close else "")


def circle_d(cx, cy, r):
    """A circle as a path, so it can be transformed and joined with other paths."""
    return (f"M{fmt(cx - r)},{fmt(cy)} A{fmt(r)},{fmt(r)} 0 1 0 {fmt(cx + r)},{fmt(cy)} "
            f"A{fmt(r)},{fmt(r)} 0 1 0 {fmt(cx - r)},{fmt(cy)} Z")


def rounded_rect_d(x, y, w, h, r):
    return (f"M{fmt(x + r)},{fmt(y)} L{fmt(x + w - r)},{fmt(y)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} L{fmt(x + w)},{fmt(y + h - r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} L{fmt(x + r)},{fmt(y + h)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} L{fmt(x)},{fmt(y + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z")


class Svg:
    """One SVG document: its size in pixels at scale 1, gradient definitions and shapes."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs = []
        self.body = []
        self._ids = 0

    def add(self, *elements):
        self.body.extend(elements)

    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def linear(self, x1, y1, x2, y2, stops):
        """A linear gradient in user space; stops are (offset, colour[, opacity])."""
        gid = self._id("l")
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" '
            f'y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">{_stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops, fx=None, fy=None):
        gid = self._id("r")
        focus = f' fx="{fmt(fx)}" fy="{fmt(fy)}"' if fx is not None else ""
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{fmt(cx)}" '
            f'cy="{fmt(cy)}" r="{fmt(r)}"{focus}>{_stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">\n'
                f"{defs}" + "\n".join(self.body) + "\n</svg>\n")


def _stops(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = f' stop-opacity="{fmt(s[2])}"' if len(s) > 2 else ""
        out.append(f'<stop offset="{fmt(off)}" stop-color="{col}"{op}/>')
    return "".join(out)


def mix(c1, c2, t):
    """Colour c1 moved t of the way to c2 (both '#rrggbb')."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))
