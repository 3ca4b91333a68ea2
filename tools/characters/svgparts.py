"""Drawing helpers for the characters' cut-out parts, in the style of docs/art.md:
#2B1D14 outlines with round joins, a base colour with a flat shade along the
lower right and a small highlight at the upper left, light from the upper left."""

import colorsys
import os

OUTLINE = "#2B1D14"
STROKE = 6      # characters' outer outline at canvas size
DETAIL = 3      # inner detail lines: half the outer width


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{round(max(0, min(1, c)) * 255):02X}" for c in rgb)


def shade(colour, amount=0.18):
    """About 18 % darker, same hue, slightly more saturated."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(colour))
    return _hex(colorsys.hls_to_rgb(h, l * (1 - amount), min(1, s * 1.08)))


def light(colour, amount=0.25):
    h, l, s = colorsys.rgb_to_hls(*_rgb(colour))
    return _hex(colorsys.hls_to_rgb(h, l + (1 - l) * amount * 1.6, s))


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{x + r},{y} H{x + w - r} A{r},{r} 0 0 1 {x + w},{y + r} V{y + h - r} "
            f"A{r},{r} 0 0 1 {x + w - r},{y + h} H{x + r} A{r},{r} 0 0 1 {x},{y + h - r} "
            f"V{y + r} A{r},{r} 0 0 1 {x + r},{y} Z")


def ellipse(cx, cy, rx, ry):
    return (f"M{cx - rx},{cy} A{rx},{ry} 0 1 0 {cx + rx},{cy} A{rx},{ry} 0 1 0 {cx - rx},{cy} Z")


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def poly(*points):
    return "M" + " L".join(f"{x},{y}" for x, y in points) + " Z"


class Part:
    """One picture: shapes drawn in order inside a w × h box. `joint` is the
    point (in the box, y down) that sits on the bone."""

    _ids = 0

    def __init__(self, w, h, joint):
        self.w, self.h, self.joint = w, h, joint
        self.body = []

    def toned(self, d, base, offset=None, stroke=STROKE, shade_colour=None):
        """A filled shape with the two-tone shade (the shape's lower-right rim) and an outline."""
        Part._ids += 1
        cid = f"c{Part._ids}"
        dx, dy = offset if offset else (4, 4)
        self.body.append(
            f'<clipPath id="{cid}"><path d="{d}"/></clipPath>'
            f'<g clip-path="url(#{cid})">'
            f'<path d="{d}" fill="{shade_colour or shade(base)}"/>'
            f'<path d="{d}" fill="{base}" transform="translate({-dx},{-dy})"/></g>'
            f'<path d="{d}" fill="none" stroke="{OUTLINE}" stroke-width="{stroke}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')
        return self

    def flat(self, d, fill, stroke=None, width=DETAIL):
        s = f' stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
        self.body.append(f'<path d="{d}" fill="{fill}"{s}/>')
        return self

    def line(self, d, width=DETAIL, colour=OUTLINE):
        self.body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
                         f'stroke-linejoin="round" stroke-linecap="round"/>')
        return self

    def gleam(self, cx, cy, rx, ry, colour="#FFFFFF", opacity=0.55):
        """The small flat highlight at the upper left."""
        self.body.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{colour}" opacity="{opacity}"/>')
        return self

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">' + "".join(self.body) + "</svg>\n")


class Writer:
    """Writes parts under assets/Images/Characters/<Character>/ and answers
    the attachment for the rig."""

    def __init__(self, assets, character):
        self.assets = assets
        self.folder = f"Images/Characters/{character}"
        os.makedirs(os.path.join(assets, self.folder), exist_ok=True)
        self.written = set()

    def attach(self, name, part, x=0, y=0, rotation=0):
        path = f"{self.folder}/{name}"
        if name not in self.written:
            with open(os.path.join(self.assets, path + ".svg"), "w") as f:
                f.write(part.svg())
            self.written.add(name)
        jx, jy = part.joint
        a = {"sprite": path, "pivot": [round(jx / part.w, 4), round(1 - jy / part.h, 4)]}
        if x:
            a["x"] = x
        if y:
            a["y"] = y
        if rotation:
            a["rotation"] = rotation
        return a
