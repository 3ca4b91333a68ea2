#!/usr/bin/env python3
"""Writes the world map's pictures (assets/Images/UI/Worldmap/): the sea with
its three islands, and for each of the fifteen mines its area picture in full
colour, a blurred and faded copy (for sale, and darkened by the map while still
hidden) and a focus ring that follows its outline. Run from anywhere:
    python3 tools/worldmap/make.py
The output is checked in; edit the drawings here, then run it.

The islands stand where WorldMapController::kAreaPositions puts each
continent's five mines (centres at canvas y -480, 35 and 550); keep the two
in step."""

import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Images", "UI", "Worldmap")
INK = "#2B1D14"
W, H = 260, 210

# Per continent: rock, rock shade, ground top, ground shade, accent.
CONTINENTS = [
    dict(name="Grass", rock="#9A6A43", shade="#6E4A2E", top="#6CC24A", top_shade="#4E9A32", accent="#F2A33A"),
    dict(name="Sand", rock="#C46F3E", shade="#8F4B28", top="#E9B35F", top_shade="#C98F3D", accent="#3BA99C"),
    dict(name="Sakura", rock="#6D6A86", shade="#4A4760", top="#F49AC1", top_shade="#D86E9E", accent="#FFFFFF"),
]

# The ore of each mine (base, shade, highlight), as its rich-text icon draws it.
ORES = [
    [("#4A4A52", "#2F2F36", "#8A8A96"), ("#FFC93C", "#E0A21B", "#FFE58A"), ("#E8483B", "#B72F25", "#FFC2BC"),
     ("#CFF1FF", "#8FD9F5", "#FFFFFF"), ("#5BC236", "#3C9422", "#8FD46A")],
    [("#F2A33A", "#C9771C", "#FFE0A8"), ("#E9A23B", "#B8741E", "#FFE0A8"), ("#C9D3DC", "#95A3B0", "#FFFFFF"),
     ("#3B3350", "#221C33", "#8C80B0"), ("#B36BEB", "#7F3FB4", "#E9D0FF")],
    [("#DCE6F5", "#A9BAD6", "#FFFFFF"), ("#9FE8F0", "#5FBFCC", "#E6FCFF"), ("#4FBF8F", "#2F8F66", "#A8EBCB"),
     ("#3B6FE0", "#2A4FA8", "#C3D4FF"), ("#F8C8DC", "#F26D9B", "#FFFFFF")],
]

# Five hill outlines, one per mine number: (left foot, peak x, peak y, right foot, shoulder).
HILLS = [
    (14, 118, 40, 246, 0.55),
    (10, 140, 30, 250, 0.40),
    (16, 100, 46, 244, 0.65),
    (12, 130, 26, 248, 0.50),
    (14, 150, 36, 246, 0.45),
]
FOOT = 186


def hill_path(mine):
    left, px, py, right, shoulder = HILLS[mine]
    sx = left + (px - left) * shoulder
    return (f"M {left} {FOOT} C {left + 8} {FOOT - 70} {sx - 20} {py + 40} {px} {py} "
            f"C {px + 40} {py + 6} {right - 14} {FOOT - 90} {right} {FOOT} Z")


def shade_path(mine):
    _, px, py, right, _ = HILLS[mine]
    return (f"M {px + 12} {py + 6} C {px + 40} {py + 14} {right - 14} {FOOT - 90} {right} {FOOT} "
            f"L {px + 46} {FOOT} C {px + 50} {FOOT - 70} {px + 40} {py + 50} {px + 12} {py + 6} Z")


def crystal(x, y, size, ore, tilt):
    base, shade, light = ore
    s = size
    pts = [(0, -s), (s * 0.45, -s * 0.35), (s * 0.32, s * 0.4), (-s * 0.32, s * 0.4), (-s * 0.45, -s * 0.35)]
    poly = " ".join(f"{px:.1f},{py:.1f}" for px, py in pts)
    return (f'<g transform="translate({x} {y}) rotate({tilt})">'
            f'<polygon points="{poly}" fill="{base}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<polygon points="0,{-s:.1f} {s * 0.45:.1f},{-s * 0.35:.1f} {s * 0.32:.1f},{s * 0.4:.1f} 0,{s * 0.4:.1f}" fill="{shade}"/>'
            f'<polygon points="{-s * 0.2:.1f},{-s * 0.6:.1f} {-s * 0.05:.1f},{-s * 0.75:.1f} {-s * 0.1:.1f},{-s * 0.1:.1f}" fill="{light}"/>'
            f'<polygon points="{poly}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/></g>')


def heap(ore, x):
    # What the mine brings up, piled by its door.
    base, shade, light = ore
    y = FOOT - 6
    return (f'<path d="M {x - 26} {y} C {x - 22} {y - 22} {x - 8} {y - 30} {x} {y - 30} C {x + 10} {y - 30} {x + 22} {y - 20} {x + 26} {y} Z" '
            f'fill="{base}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M {x + 2} {y - 28} C {x + 14} {y - 24} {x + 22} {y - 14} {x + 24} {y - 2} L {x + 6} {y - 2} Z" fill="{shade}"/>'
            f'<circle cx="{x - 9}" cy="{y - 18}" r="5" fill="{light}"/>')


def decoration(continent, mine):
    # Something of the continent beside the entrance, on the side the hill leaves room.
    x = 40 if mine % 2 == 0 else 214
    y = FOOT - 16
    if continent == 0:  # a round tree
        return (f'<rect x="{x - 5}" y="{y - 26}" width="10" height="28" rx="4" fill="#8E5529" stroke="{INK}" stroke-width="3"/>'
                f'<circle cx="{x}" cy="{y - 40}" r="20" fill="#5BC236" stroke="{INK}" stroke-width="4"/>'
                f'<circle cx="{x + 6}" cy="{y - 34}" r="10" fill="#3C9422"/>'
                f'<circle cx="{x - 7}" cy="{y - 47}" r="6" fill="#8FD46A"/>')
    if continent == 1:  # a cactus
        return (f'<path d="M {x} {y + 4} V {y - 50} M {x} {y - 22} H {x - 14} V {y - 38} M {x} {y - 30} H {x + 14} V {y - 46}" '
                f'fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>'
                f'<path d="M {x} {y + 4} V {y - 50} M {x} {y - 22} H {x - 14} V {y - 38} M {x} {y - 30} H {x + 14} V {y - 46}" '
                f'fill="none" stroke="#3BA99C" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
    # a blossom tree
    return (f'<path d="M {x} {y + 2} C {x - 2} {y - 16} {x + 4} {y - 26} {x} {y - 34}" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M {x} {y + 2} C {x - 2} {y - 16} {x + 4} {y - 26} {x} {y - 34}" fill="none" stroke="#6D4A3A" stroke-width="5" stroke-linecap="round"/>'
            f'<circle cx="{x - 10}" cy="{y - 42}" r="13" fill="#F49AC1" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{x + 10}" cy="{y - 44}" r="13" fill="#F49AC1" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{x}" cy="{y - 56}" r="13" fill="#F8C8DC" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{x + 3}" cy="{y - 46}" r="4" fill="#FFFFFF"/>')


def entrance(c):
    accent = CONTINENTS[c]["accent"]
    trim = "#F2A33A" if c != 0 else accent
    return (f'<path d="M 104 {FOOT} L 104 {FOOT - 52} C 104 {FOOT - 80} 156 {FOOT - 80} 156 {FOOT - 52} L 156 {FOOT} Z" fill="{INK}"/>'
            f'<path d="M 96 {FOOT} V {FOOT - 60} M 164 {FOOT} V {FOOT - 60} M 90 {FOOT - 64} H 170" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M 96 {FOOT} V {FOOT - 60} M 164 {FOOT} V {FOOT - 60} M 90 {FOOT - 64} H 170" stroke="{trim}" stroke-width="8" stroke-linecap="round"/>'
            + (f'<path d="M 90 {FOOT - 64} H 170" stroke="{accent}" stroke-width="3" stroke-linecap="round"/>' if c != 0 else ""))


def area_body(c, mine):
    k = CONTINENTS[c]
    ore = ORES[c][mine]
    _, px, py, _, _ = HILLS[mine]
    parts = [
        f'<path d="{hill_path(mine)}" fill="{k["rock"]}"/>',
        f'<path d="{shade_path(mine)}" fill="{k["shade"]}"/>',
        # the ore shows through the rock: three crystals, the largest near the peak
        crystal(px - 34, py + 60, 28, ore, -14),
        crystal(px + 26, py + 46, 21, ore, 18),
        crystal(px - 70, py + 104, 17, ore, -30) if px > 110 else crystal(px + 62, py + 100, 17, ore, 24),
        f'<path d="M 8 {FOOT + 2} C 30 {FOOT - 26} 90 {FOOT - 36} 130 {FOOT - 30} C 180 {FOOT - 38} 232 {FOOT - 26} 252 {FOOT + 2} '
        f'C 252 {FOOT + 14} 8 {FOOT + 14} 8 {FOOT + 2} Z" fill="{k["top"]}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
        f'<path d="M 140 {FOOT + 10} C 190 {FOOT + 10} 240 {FOOT + 8} 250 {FOOT} C 252 {FOOT + 12} 200 {FOOT + 14} 140 {FOOT + 10} Z" fill="{k["top_shade"]}"/>',
        f'<path d="{hill_path(mine)}" fill="none" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>',
        entrance(c),
        heap(ore, 200 if mine % 2 == 0 else 60),
        decoration(c, mine),
    ]
    return "\n  ".join(parts)


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            + (f"  <defs>{defs}</defs>\n" if defs else "") + f"  {body}\n</svg>\n")


def write(name, text):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def areas():
    blur = ('<filter id="fog" x="-10%" y="-10%" width="120%" height="120%">'
            '<feGaussianBlur stdDeviation="3.5"/>'
            '<feColorMatrix type="saturate" values="0.25"/></filter>')
    for c in range(3):
        for mine in range(5):
            order = c * 5 + mine
            body = area_body(c, mine)
            write(f"Area/{order}.svg", svg(W, H, f"<!-- mine {order}: {CONTINENTS[c]['name']} {mine} -->\n  " + body))
            # Not yet the player's: out of focus and washed out, so the padlock and the price read first.
            write(f"Area/{order}_blur.svg",
                  svg(W, H, f'<g filter="url(#fog)" opacity="0.92">\n  {body}\n  </g>', blur))
            # The selected mine: a gold ring along the hill and the ground it stands on.
            ring = (f'<path d="{hill_path(mine)}" fill="none" stroke="{INK}" stroke-width="20" stroke-linejoin="round"/>'
                    f'<path d="{hill_path(mine)}" fill="none" stroke="#FFC93C" stroke-width="11" stroke-linejoin="round"/>'
                    f'<path d="{hill_path(mine)}" fill="none" stroke="#FFE58A" stroke-width="3" stroke-linejoin="round"/>')
            write(f"Area/{order}_focus.svg", svg(W, H, ring))


def island_path(cx, cy, rx, ry, wobble):
    import math
    pts = []
    n = 16
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1 + wobble[i % len(wobble)]
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    # Catmull-Rom through the points, as cubic Béziers
    d = f"M {pts[0][0]:.0f} {pts[0][1]:.0f} "
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f"C {c1[0]:.0f} {c1[1]:.0f} {c2[0]:.0f} {c2[1]:.0f} {p2[0]:.0f} {p2[1]:.0f} "
    return d + "Z"


def world_map():
    # Island centres in the picture (y down): canvas y -470, 40 and 550.
    islands = [
        (0, 1440, [0.02, -0.03, 0.04, 0.0, -0.02, 0.05, 0.01, -0.04]),
        (1, 925, [-0.02, 0.04, 0.0, -0.05, 0.03, 0.0, 0.05, -0.02]),
        (2, 410, [0.04, 0.0, -0.03, 0.05, -0.02, 0.02, -0.04, 0.03]),
    ]
    parts = ['<rect width="1080" height="1920" fill="url(#sea)"/>']
    # waves, scattered where no island lies
    for x, y in [(80, 200), (900, 130), (60, 690), (960, 700), (120, 1180), (930, 1190), (500, 1175), (470, 675),
                 (990, 1750), (40, 1760)]:
        parts.append(f'<path d="M {x - 40} {y} q 20 -14 40 0 t 40 0" fill="none" stroke="#FFFFFF" stroke-width="6" '
                     f'stroke-linecap="round" opacity="0.7"/>')
    for c, cy, wobble in islands:
        k = CONTINENTS[c]
        outline = island_path(540, cy, 500, 250, wobble)
        parts.append(f'<path d="{island_path(540, cy + 26, 505, 252, wobble)}" fill="#2E9CC8" opacity="0.55"/>')
        parts.append(f'<path d="{island_path(540, cy + 14, 504, 254, wobble)}" fill="{k["shade"]}" stroke="{INK}" stroke-width="4"/>')
        parts.append(f'<path d="{outline}" fill="{k["top"]}" stroke="{INK}" stroke-width="4"/>')
        parts.append(f'<path d="{island_path(560, cy + 20, 440, 200, wobble)}" fill="{k["top_shade"]}" opacity="0.35"/>')
        parts.append(f'<path d="{island_path(520, cy - 12, 430, 200, wobble)}" fill="{k["top"]}"/>')
    # Per continent, scenery between the mines: tufts, dunes and an oasis, blossom and a shrine gate.
    for x, y in [(90, 1380), (1000, 1420), (540, 1290), (420, 1660), (760, 1660)]:
        parts.append(f'<path d="M {x - 14} {y} l 6 -18 l 6 14 l 6 -20 l 6 16 l 6 -12 l 4 20 Z" fill="#4E9A32" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    # The island centres stay free for the continent's price box until it is bought.
    parts.append(f'<ellipse cx="540" cy="932" rx="80" ry="28" fill="#3BA99C" stroke="{INK}" stroke-width="4"/>'
                 f'<ellipse cx="522" cy="926" rx="34" ry="8" fill="#8FE0D6"/>')
    for x, y in [(470, 912), (612, 916)]:
        parts.append(f'<path d="M {x} {y} C {x + 2} {y - 30} {x - 2} {y - 50} {x + 6} {y - 70}" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
                     f'<path d="M {x} {y} C {x + 2} {y - 30} {x - 2} {y - 50} {x + 6} {y - 70}" fill="none" stroke="#B9773E" stroke-width="4" stroke-linecap="round"/>'
                     f'<path d="M {x + 6} {y - 70} q -30 -6 -40 14 M {x + 6} {y - 70} q 30 -6 40 14 M {x + 6} {y - 70} q -10 -24 -34 -26 M {x + 6} {y - 70} q 12 -24 36 -24" '
                     f'fill="none" stroke="#3C9422" stroke-width="9" stroke-linecap="round"/>')
    # a windmill in the middle of the Grass
    parts.append(f'<g stroke="{INK}" stroke-width="4" stroke-linejoin="round">'
                 f'<path d="M 520 1480 L 528 1410 H 552 L 560 1480 Z" fill="#FFF4DC"/>'
                 f'<path d="M 540 1410 l -8 -44 l 16 0 Z M 540 1410 l 44 -8 l 0 16 Z M 540 1410 l 8 44 l -16 0 Z M 540 1410 l -44 8 l 0 -16 Z" fill="#E8483B"/>'
                 f'<circle cx="540" cy="1410" r="7" fill="#F2A33A"/><rect x="533" y="1456" width="14" height="24" fill="#8E5529"/></g>')
    for x, y in [(110, 880), (990, 940), (330, 1110), (760, 720)]:
        parts.append(f'<path d="M {x - 50} {y} q 50 -40 100 0 Z" fill="#F5CC85" stroke="{INK}" stroke-width="3"/>')
    parts.append(f'<g stroke="{INK}" stroke-width="4" stroke-linejoin="round">'
                 f'<rect x="500" y="314" width="14" height="70" fill="#E8483B"/><rect x="566" y="314" width="14" height="70" fill="#E8483B"/>'
                 f'<rect x="482" y="300" width="116" height="16" rx="4" fill="#E8483B"/><rect x="494" y="326" width="92" height="10" fill="#B72F25"/></g>')
    for x, y in [(80, 400), (1000, 430), (300, 620), (770, 615), (420, 200), (700, 190)]:
        parts.append(f'<circle cx="{x}" cy="{y}" r="20" fill="#F8C8DC" stroke="{INK}" stroke-width="3"/>'
                     f'<circle cx="{x + 4}" cy="{y - 4}" r="6" fill="#FFFFFF"/>')
    # rope bridges from island to island, the way the player travels
    for x, y0, y1 in [(200, 1160, 1215), (880, 645, 700)]:
        parts.append(f'<path d="M {x} {y0} V {y1}" stroke="{INK}" stroke-width="34" stroke-linecap="butt"/>'
                     f'<path d="M {x} {y0} V {y1}" stroke="#B9773E" stroke-width="26" stroke-dasharray="8 5"/>')
    defs = ('<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#4FBDE8"/><stop offset="1" stop-color="#8FD9F5"/></linearGradient>')
    write("Map.svg", svg(1080, 1920, "\n  ".join(parts), defs))


if __name__ == "__main__":
    areas()
    world_map()
