"""Tiny helpers for writing SVG art by code. Only features the game's SVG reader draws: shapes, paths,
linear and radial gradients in userSpaceOnUse or objectBoundingBox units, strokes and opacity."""
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets")

PALETTE = {
    "ground": "#0B1630",
    "panel": "#16264D",
    "turf": "#1FA463",
    "action": "#FF7A1A",
    "gold": "#F9DF74",
    "danger": "#E5484D",
    "text": "#FFFFFF",
    "muted": "#9FB0D6",
    "panel_edge": "#2A4177",
    "panel_light": "#213663",
    "deep": "#081024",
}


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, prefix="g"):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self.uid("lg")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in _stops(stops))
        if user:
            self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>{s}</linearGradient>')
        else:
            self.defs.append(f'<linearGradient id="{gid}" x1="{x1*100}%" y1="{y1*100}%" x2="{x2*100}%" y2="{y2*100}%">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx, cy, r):
        gid = self.uid("rg")
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in _stops(stops))
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" gradientUnits="userSpaceOnUse">{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, element):
        self.body.append(element)
        return self

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, sw=0, opacity=1):
        st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
        return self.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" ry="{rx}" fill="{fill}"{st} opacity="{opacity}"/>')

    def circle(self, cx, cy, r, fill, stroke=None, sw=0, opacity=1):
        st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
        return self.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{st} opacity="{opacity}"/>')

    def ellipse(self, cx, cy, rx, ry, fill, opacity=1, stroke=None, sw=0):
        st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
        return self.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{st} opacity="{opacity}"/>')

    def path(self, d, fill="none", stroke=None, sw=0, opacity=1, cap="round", join="round"):
        st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linecap="{cap}" stroke-linejoin="{join}"' if stroke else ""
        return self.add(f'<path d="{d}" fill="{fill}"{st} opacity="{opacity}"/>')

    def poly(self, points, fill, opacity=1, stroke=None, sw=0):
        pts = " ".join(f"{x},{y}" for x, y in points)
        st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
        return self.add(f'<polygon points="{pts}" fill="{fill}"{st} opacity="{opacity}"/>')

    def line(self, x1, y1, x2, y2, stroke, sw, opacity=1):
        return self.add(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="{sw}" stroke-linecap="round" opacity="{opacity}"/>')

    def text(self):
        d = "".join(self.defs)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">'
                f"<defs>{d}</defs>{''.join(self.body)}</svg>\n")

    def save(self, relpath):
        path = os.path.join(ROOT, relpath + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(self.text())
        return path


def _stops(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append((s[0], s[1], 1))
        else:
            out.append(s)
    return out
