#!/usr/bin/env python3
"""Writes the workshop's and the chests' pictures: the thirty worker-card
portraits (each station's worker in each of the ten skins), the card
backgrounds and ribbons of the four rarities, the card's lock, check and
level-up marks, and the four chests (closed body, lid, open) with the light
behind them. Run from anywhere:
    python3 tools/characters/workshop_art.py
The output is checked in; edit the drawings here, then run it."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from manager_art import place, write  # noqa: E402
from people import COMMON, EPIC, GOLD, GOLD_LIGHT, LEGENDARY, RARE, WORKER_LOOKS, head, helmet, sparkle, torso  # noqa: E402
from svgparts import OUTLINE, Part, circle, ellipse, light, poly, rrect, shade  # noqa: E402

CREAM = "#FFF4DC"
WOOD = "#B9773E"
RARITIES = (("common", COMMON), ("rare", RARE), ("epic", EPIC), ("legendary", LEGENDARY))
# Behind the bust, the station's own material, as on the managers' avatars.
STATIONS = {"mineshaft": "#9A6A43", "warehouse": "#C8453A", "elevator": "#5E84A4"}
SKINS = ("common1", "common2", "common3", "common4", "rare1", "rare2", "rare3", "epic1", "epic2", "legendary")


def portrait(station_colour, look):
    """Head and shoulders of a worker in its skin, helmet on, on the station's colour."""
    p = Part(160, 160, (80, 80))
    p.toned(rrect(10, 10, 140, 140, 26), station_colour, offset=(-6, -6), stroke=6)
    p.body.append(f'<path d="{ellipse(80, 58, 50, 32)}" fill="#FFFFFF" opacity="0.16"/>')
    s = 1.45
    tx, ty = 80 - 30 * s, 100
    hx, hy = tx + 5 * s, ty - 34 * s
    p.body.append('<clipPath id="card_bust"><path d="' + rrect(10, 10, 140, 140, 26) + '"/></clipPath>'
                  '<g clip-path="url(#card_bust)">')
    place(p, torso(look), tx, ty, s)
    place(p, head(), hx, hy, s)
    hat = helmet(look)
    place(p, hat, hx + (26 - hat.joint[0]) * s, hy + (12 - hat.joint[1]) * s, s)
    p.body.append("</g>")
    p.body.append(f'<path d="{rrect(10, 10, 140, 140, 26)}" fill="none" stroke="{OUTLINE}" stroke-width="6"/>')
    if look.get("sparkle"):
        place(p, sparkle(), 118, 16)
    return p


def card_background(colour, rank):
    """The card: a frame in the rarity's colour around a cream face; better
    rarities get more trim (corner studs, a top gem, a gold rim)."""
    p = Part(220, 300, (110, 150))
    p.toned(rrect(6, 6, 208, 288, 28), colour, offset=(6, 8))
    p.toned(rrect(22, 22, 176, 256, 18), CREAM, offset=(-4, -4), stroke=5, shade_colour="#F0DDB4")
    if rank >= 1:
        for x, y in ((22, 22), (198, 22), (22, 278), (198, 278)):
            p.toned(circle(x, y, 9), light(colour), offset=(2, 2), stroke=4)
    if rank >= 2:
        for x in (14, 206):
            p.toned(poly((x, 128), (x + 12, 150), (x, 172), (x - 12, 150)), light(colour, 0.45), offset=(2, 3),
                    stroke=4)
    if rank >= 3:
        p.line(rrect(13, 13, 194, 274, 23), 4, GOLD_LIGHT)
        place(p, sparkle(), 180, 240)
    p.gleam(46, 16, 18, 4)
    return p


def ribbon(colour):
    """A banner with folded ends, under the chest's name."""
    p = Part(640, 130, (320, 65))
    dark = shade(colour, 0.3)
    p.toned(poly((4, 40), (90, 40), (90, 118), (4, 118), (36, 79)), dark, offset=(3, 3), stroke=6)
    p.toned(poly((636, 40), (550, 40), (550, 118), (636, 118), (604, 79)), dark, offset=(3, 3), stroke=6)
    p.toned("M70,18 Q320,-2 570,18 L570,100 Q320,80 70,100 Z", colour, offset=(6, 8))
    p.line("M90,30 Q320,12 550,30", 4, light(colour, 0.5))
    return p


def lock():
    p = Part(128, 128, (64, 64))
    p.line("M40,58 V42 Q40,18 64,18 Q88,18 88,42 V58", 14, OUTLINE)
    p.line("M40,58 V42 Q40,18 64,18 Q88,18 88,42 V58", 6, "#C7D3DC")
    p.toned(rrect(26, 54, 76, 60, 14), "#FFC93C", offset=(6, 6))
    p.toned(circle(64, 78, 8), OUTLINE, offset=(0, 0), stroke=2)
    p.flat(rrect(60, 80, 8, 20, 3), OUTLINE)
    return p


def check():
    p = Part(96, 96, (48, 48))
    p.toned(circle(48, 48, 42), "#5BC236", offset=(5, 5))
    p.line("M26,50 L42,66 L72,32", 14, OUTLINE)
    p.line("M26,50 L42,66 L72,32", 7, "#FFFFFF")
    return p


def level_up():
    """A green arrow on a disc: this card's level just rose."""
    p = Part(96, 96, (48, 48))
    p.toned(circle(48, 48, 42), "#FFC93C", offset=(5, 5))
    p.toned(poly((48, 14), (76, 46), (60, 46), (60, 78), (36, 78), (36, 46), (20, 46)), "#5BC236",
            offset=(3, 4), stroke=5)
    return p


def focus():
    """The frame round the card shown in the detail panel."""
    p = Part(240, 320, (120, 160))
    p.line(rrect(6, 6, 228, 308, 32), 12, "#FFE14D")
    p.line(rrect(6, 6, 228, 308, 32), 4, "#FFFFFF")
    return p


def arrow(right=True):
    """A paging button; the light falls from the upper left on both."""
    p = Part(128, 128, (64, 64))
    p.toned(circle(64, 64, 56), "#5BC236", offset=(6, 6))
    chevron = "M52,36 L80,64 L52,92" if right else "M76,36 L48,64 L76,92"
    p.line(chevron, 18, OUTLINE)
    p.line(chevron, 9, "#FFFFFF")
    return p


# --- chests, 320 x 280, the lid on top of the body --------------------------

CHEST_LOOK = {
    # wood, trim, lock
    "normal": ("#B9773E", "#9BB0C1", "#E0A21B"),
    "rare": ("#8E5529", "#4EA3F0", "#FFC93C"),
    "epic": ("#6E3A8E", "#B36BEB", "#FFC93C"),
    "legendary": ("#A8322A", GOLD, "#3FD0FF"),
}


def chest_body(wood, trim, gem, rank):
    p = Part(320, 280, (160, 140))
    p.toned(rrect(30, 120, 260, 140, 18), wood, offset=(8, 8))
    for x in (70, 250):
        p.toned(rrect(x - 14, 120, 28, 140, 6), trim, offset=(3, 3), stroke=5)
    p.line("M40,190 H280", 3, shade(wood, 0.3))
    p.toned(rrect(132, 120, 56, 62, 12), gem, offset=(4, 4), stroke=5)
    p.flat(rrect(155, 140, 10, 22, 4), OUTLINE)
    if rank >= 3:
        p.line("M36,252 H284", 4, GOLD_LIGHT)
    return p


def chest_lid(wood, trim, gem, rank):
    p = Part(320, 280, (160, 140))
    p.toned("M22,128 Q22,40 160,40 Q298,40 298,128 Z", wood, offset=(8, 8))
    for x in (70, 250):
        p.toned(f"M{x - 14},{128} V{60 if x == 70 else 60} Q{x},{52} {x + 14},{60} V128 Z", trim,
                offset=(3, 3), stroke=5)
    p.toned(rrect(18, 118, 284, 20, 8), shade(trim, 0.05), offset=(2, 3), stroke=5)
    if rank >= 2:
        p.toned(poly((160, 50), (178, 72), (160, 94), (142, 72)), gem, offset=(2, 3), stroke=4)
    if rank >= 3:
        place(p, sparkle(), 226, 58)
    p.gleam(100, 60, 30, 8)
    return p


def chest_open(wood, trim, gem, rank):
    """The chest thrown open: the lid tipped back, light pouring out."""
    p = Part(320, 280, (160, 140))
    p.toned("M40,30 Q40,0 160,0 Q280,0 280,30 L290,90 H30 Z", shade(wood, 0.1), offset=(6, 6))
    p.toned(rrect(30, 84, 260, 20, 8), trim, offset=(2, 3), stroke=5)
    p.flat("M46,120 Q160,40 274,120 Z", "#FFF1A8")
    p.body.append('<path d="M70,120 L40,20 M160,110 V10 M250,120 L280,20" stroke="#FFF8D2" '
                  'stroke-width="14" stroke-linecap="round" opacity="0.7"/>')
    body = chest_body(wood, trim, gem, rank)
    p.body.extend(body.body)
    return p


def chest_light():
    """Rays behind a chest, white: the dialog turns them slowly."""
    p = Part(560, 560, (280, 280))
    rays = []
    for i in range(16):
        a = i * math.pi / 8
        w = 0.09
        rays.append(poly((280, 280),
                         (round(280 + 276 * math.cos(a - w), 1), round(280 + 276 * math.sin(a - w), 1)),
                         (round(280 + 276 * math.cos(a + w), 1), round(280 + 276 * math.sin(a + w), 1))))
    p.body.append('<g fill="#FFF6C8" opacity="0.55">' + "".join(f'<path d="{r}"/>' for r in rays) + "</g>")
    p.body.append(f'<path d="{circle(280, 280, 120)}" fill="#FFF6C8" opacity="0.35"/>')
    return p


def build():
    for station, colour in STATIONS.items():
        for skin in SKINS:
            write(f"Images/UI/workshop/worker/{station}/{skin}", portrait(colour, WORKER_LOOKS[skin]))
    for rank, (name, colour) in enumerate(RARITIES):
        write(f"Images/UI/workshop/{name}", card_background(colour, rank))
        write(f"Images/UI/workshop/ribbon/ribbon{rank + 1}", ribbon(colour))
    write("Images/UI/workshop/lock", lock())
    write("Images/UI/workshop/check", check())
    write("Images/UI/workshop/level_up", level_up())
    write("Images/UI/workshop/focus", focus())
    write("Images/UI/workshop/arrow", arrow())
    write("Images/UI/workshop/arrow_left", arrow(False))
    for rank, (name, (wood, trim, gem)) in enumerate(CHEST_LOOK.items()):
        write(f"Images/UI/Chest/{name}/body", chest_body(wood, trim, gem, rank))
        write(f"Images/UI/Chest/{name}/lid", chest_lid(wood, trim, gem, rank))
        write(f"Images/UI/Chest/{name}/open", chest_open(wood, trim, gem, rank))
    write("Images/UI/Chest/light", chest_light())


if __name__ == "__main__":
    build()
