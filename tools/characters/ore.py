"""Ore pouring out (the elevator head, a shaft box being emptied): a small
heap with chunks tumbling onto it, one skin per mine's resource."""

import math

from rig import Rig
from svgparts import Part, Writer, light, poly, shade

# Skin → (colour, shape). Skin names are the ones the game asks for.
ORES = {
    "coal": ("#3A3A44", "rock"), "gold": ("#FFC93C", "nugget"), "ruby": ("#E8344A", "gem"),
    "diamond": ("#BFEFFF", "gem"), "emerald": ("#3CC26A", "gem"),
    "sunstone": ("#FF8A3D", "rock"), "amber": ("#E89A2A", "nugget"), "platinum": ("#D9DEE6", "nugget"),
    "obidian": ("#3A2E52", "rock"), "r9": ("#9B59D0", "gem"),
    "moonstone": ("#C9D6F2", "rock"), "crystal": ("#9FE8F0", "tall"), "jade": ("#4DB88A", "nugget"),
    "blue_gem": ("#2E6FE0", "gem"), "pink_fire_gem": ("#FF6FA8", "gem"),
}


def lump(cx, cy, r, bumps, seed):
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps + seed
        rr = r * (0.82 + 0.18 * math.sin(i * 2.3 + seed * 3))
        pts.append((round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a) * 0.85, 1)))
    return poly(*pts)


def chunk(colour, shape, seed):
    p = Part(44, 44, (22, 22))
    if shape == "gem":
        p.toned(poly((12, 6), (32, 6), (40, 18), (22, 40), (4, 18)), colour, offset=(3, 3), stroke=5)
        p.line("M4,18 H40 M12,6 L17,18 L22,40 L27,18 L32,6", 2.5, shade(colour, 0.3))
        p.gleam(15, 12, 4, 2.5, opacity=0.8)
    elif shape == "tall":
        p.toned(poly((16, 2), (28, 2), (34, 14), (30, 42), (14, 42), (10, 14)), colour, offset=(3, 3), stroke=5)
        p.line("M10,14 H34 M22,2 V42", 2.5, shade(colour, 0.3))
        p.gleam(17, 9, 3, 4, opacity=0.8)
    elif shape == "nugget":
        p.toned(lump(22, 23, 17, 9, seed), colour, offset=(4, 4), stroke=5)
        p.gleam(15, 16, 5, 3, opacity=0.75)
    else:
        p.toned(lump(22, 23, 18, 7, seed), colour, offset=(4, 4), stroke=5)
        p.line(f"M{14 + seed * 3:.0f},18 L22,25 L28,22", 2.5, shade(colour, 0.35))
        p.gleam(15, 15, 4, 2.5, colour=light(colour, 0.6), opacity=0.8)
    return p


def heap(colour, shape):
    """A mound of the ore with a few whole chunks lying on it."""
    p = Part(130, 70, (65, 62))
    p.toned("M6,62 Q10,26 42,20 Q65,8 88,20 Q120,26 124,62 Z", shade(colour, 0.12), offset=(6, 6))
    for x, y, k, seed in ((24, 34, 0.62, 0.3), (50, 20, 0.7, 1.1), (76, 22, 0.66, 1.9), (98, 36, 0.6, 2.6),
                          (62, 40, 0.72, 0.8)):
        c = chunk(colour, shape, seed)
        p.body.append(f'<g transform="translate({x - 22 * k},{y - 22 * k}) scale({k})">' + "".join(c.body) + "</g>")
    return p


def build(assets):
    w = Writer(assets, "Ore")
    rig = Rig()
    rig.bone("root")
    rig.bone("heap", "root", y=8)
    for i in range(3):
        rig.bone(f"chunk{i + 1}", "root")
    rig.slot("heap", "heap", "heap")
    for i in range(3):
        rig.slot(f"chunk{i + 1}", f"chunk{i + 1}", "chunk" + "ab"[i % 2])
    for skin, (colour, shape) in ORES.items():
        rig.attach(skin, "heap", "heap", w.attach(f"heap_{skin}", heap(colour, shape)))
        for i in range(3):
            rig.attach(skin, f"chunk{i + 1}", "chunk" + "ab"[i % 2],
                       w.attach(f"chunk{'ab'[i % 2]}_{skin}", chunk(colour, shape, 0.7 + (i % 2))))

    a = rig.animation("animation", 0.6)
    # Each chunk drops from the mouth above onto the heap in 0.3 s, one after another.
    for i, (start, x0, x1, spin) in enumerate(((0.0, -34, -18, 200), (0.2, -30, 16, -160), (0.3, -38, 2, 240))):
        end = start + 0.3
        bone, slot = f"chunk{i + 1}", f"chunk{i + 1}"
        before = start > 0
        a.translate(bone, *([(0, x0, 92, "stepped")] if before else []), (start, x0, 92, "quadIn"), (end, x1, 34))
        a.rotate(bone, *([(0, 0, "stepped")] if before else []), (start, 0, "quadIn"), (end, spin))
        # Seen only while it falls; it lands in the heap.
        a.colour(slot, *([(0, "#FFFFFF00", "stepped")] if before else []), (start, "#FFFFFFFF", "stepped"),
                 (end - 0.02, "#FFFFFF00"))
        a.scale(bone, (0, 1.15, 1.15))
    a.scale("heap", (0, 1, 1, "sineInOut"), (0.3, 1.04, 0.97, "sineInOut"), (0.6, 1, 1))
    rig.write(f"{assets}/Skeletons/Ore.json")
