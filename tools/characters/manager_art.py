#!/usr/bin/env python3
"""Writes the managers' pictures beside their rig: the dialog avatars of every
station and rank, the skill icons (the slot's skill button, the dialog's
active, inactive and filter icons) and the slot's empty spot and aura. Run
from anywhere:
    python3 tools/characters/manager_art.py
The output is checked in; edit the drawings here, then run it."""

import colorsys
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from manager import LOOKS  # noqa: E402
from people import COMMON, EPIC, GOLD, RARE, head, torso  # noqa: E402
from svgparts import OUTLINE, Part, circle, ellipse, poly, rrect, shade  # noqa: E402

ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))

GREEN = "#5BC236"
CREAM = "#FFF4DC"
RANKS = (("junior", "1_junior", COMMON), ("senior", "2_senior", RARE), ("executive", "3_executive", EPIC))
# Behind the bust: the station's own material, so the three kinds of manager
# tell apart in a list at a glance.
STATIONS = {"corridor": "#9A6A43", "elevator": "#5E84A4", "ground": "#C8453A"}


def write(path, part):
    full = os.path.join(ASSETS, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(part.svg())


def place(target, part, x, y, scale=1.0):
    """Draws `part` inside `target` with its top left at (x, y)."""
    target.body.append(f'<g transform="translate({x},{y}) scale({scale})">' + "".join(part.body) + "</g>")


def grey(colour):
    """The same drawing without its colour, for the inactive icons."""
    h = colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))
    _, lum, _ = colorsys.rgb_to_hls(r, g, b)
    v = round((0.35 + 0.55 * lum) * 255)
    return f"#{v:02X}{v:02X}{v:02X}"


# --- pictograms, drawn in a 128 box around (64, 64) -------------------------

def crate_up(c):
    """Capacity: a full crate with an arrow up."""
    p = Part(128, 128, (64, 64))
    p.toned(rrect(22, 52, 64, 52, 8), c("#B9773E"), offset=(5, 5))
    p.line("M22,78 H86 M54,52 V104", 4, OUTLINE)
    p.toned(poly((92, 20), (118, 50), (104, 50), (104, 78), (80, 78), (80, 50), (66, 50)), c(GREEN),
            offset=(3, 3))
    p.gleam(36, 62, 8, 4)
    return p


def coin_down(c):
    """Upgrade cost: a coin with an arrow down."""
    p = Part(128, 128, (64, 64))
    p.toned(circle(52, 62, 36), c("#FFC93C"), offset=(5, 5))
    p.toned(circle(52, 62, 22), c("#E0A21B"), offset=(-3, -3), stroke=4)
    p.line("M52,50 V74 M44,56 Q52,48 60,56", 5, c("#8E5529"))
    p.toned(poly((100, 112), (124, 84), (111, 84), (111, 52), (89, 52), (89, 84), (76, 84)), c("#E8483B"),
            offset=(3, 3))
    p.gleam(38, 44, 8, 5)
    return p


def cart_load(c):
    """Loading speed: ore pouring into a cart."""
    p = Part(128, 128, (64, 64))
    for x, y, r in ((50, 26, 10), (70, 18, 9), (66, 38, 8)):
        p.toned(circle(x, y, r), c("#6D6A86"), offset=(2, 2), stroke=5)
    p.toned(poly((14, 56), (114, 56), (100, 98), (28, 98)), c("#9BB0C1"), offset=(5, 5))
    p.line("M24,70 H104", 4, c("#6E8494"))
    for x in (40, 88):
        p.toned(circle(x, 104, 11), c("#3A3A3A"), offset=(2, 2), stroke=5)
    p.gleam(34, 64, 8, 3)
    return p


def pickaxe(c):
    """Mining speed: a pickaxe striking."""
    p = Part(128, 128, (64, 64))
    p.toned("M30,110 L44,116 L94,40 L82,32 Z", c("#B9773E"), offset=(3, 3))
    p.toned("M20,40 Q62,-2 112,34 Q110,44 104,42 Q64,16 28,50 Q20,48 20,40 Z", c("#C7D3DC"), offset=(3, 4))
    p.toned(rrect(78, 22, 20, 20, 5), c("#6E8494"), offset=(2, 2), stroke=5)
    p.line("M14,96 L4,100 M18,108 L8,118 M30,120 L28,126", 5, c("#FFC93C"))
    return p


def chevrons(c):
    """Walking and moving speed: two chevrons with speed lines."""
    p = Part(128, 128, (64, 64))
    p.toned(poly((44, 22), (84, 64), (44, 106), (26, 88), (48, 64), (26, 40)), c("#3FD0FF"), offset=(4, 4))
    p.toned(poly((78, 22), (118, 64), (78, 106), (60, 88), (82, 64), (60, 40)), c("#3FD0FF"), offset=(4, 4))
    p.line("M6,48 H22 M2,64 H30 M6,80 H22", 6, c("#FFFFFF"))
    p.line("M6,48 H22 M2,64 H30 M6,80 H22", 2, OUTLINE)
    return p


# By the icon kind of an effect: Capacity, Cost, Load, Mine, Speed.
PICTOGRAMS = {"Capacity": crate_up, "Cost": coin_down, "Load": cart_load, "Mine": pickaxe, "Speed": chevrons}


def skill_button(kind):
    """The slot's skill button: a green disc that says tap me, the effect on it."""
    p = Part(128, 128, (64, 64))
    p.toned(circle(64, 64, 56), GREEN, offset=(6, 6))
    p.body.append(f'<path d="{circle(64, 64, 47)}" fill="none" stroke="#8FE06A" stroke-width="4"/>')
    place(p, PICTOGRAMS[kind](lambda x: x), 22, 20, 0.66)
    p.gleam(40, 30, 12, 6, opacity=0.6)
    return p


def dialog_icon(kind, active):
    """The dialog's skill icons: a cream tile, greyed out while the skill cannot start."""
    c = (lambda x: x) if active else grey
    p = Part(128, 128, (64, 64))
    p.toned(rrect(8, 8, 112, 112, 26), CREAM if active else "#D9D4CC", offset=(6, 6))
    place(p, PICTOGRAMS[kind](c), 18, 18, 0.72)
    return p


def filter_icon(kind):
    """The dialog's filter tabs show the effect alone."""
    p = Part(128, 128, (64, 64))
    place(p, PICTOGRAMS[kind](lambda x: x), 8, 8, 0.875)
    return p


# --- avatars ----------------------------------------------------------------

def avatar(station_colour, look, rank_colour):
    """Head and shoulders of the manager, framed in the rank's colour."""
    p = Part(160, 160, (80, 80))
    p.toned(rrect(6, 6, 148, 148, 30), rank_colour, offset=(6, 6))
    p.toned(rrect(20, 20, 120, 120, 20), station_colour, offset=(-5, -5), stroke=5)
    p.body.append(f'<path d="{ellipse(80, 60, 44, 30)}" fill="#FFFFFF" opacity="0.18"/>')
    # The parts fit as on the rig: the head's joint 46 px above the torso's,
    # the hat's joint 36 px above the head's and 1 px forward.
    s = 1.25
    tx, ty = 80 - 30 * s, 104
    hx, hy = tx + 5 * s, ty - 34 * s
    p.body.append('<clipPath id="bust"><path d="' + rrect(20, 20, 120, 120, 20) + '"/></clipPath>'
                  '<g clip-path="url(#bust)">')
    place(p, torso(look), tx, ty, s)
    place(p, head(), hx, hy, s)
    p.body.append("</g>")
    p.body.append(f'<path d="{rrect(20, 20, 120, 120, 20)}" fill="none" stroke="{OUTLINE}" stroke-width="5"/>')
    # The hat is drawn over the frame: an executive's top hat stands out of it.
    hat = look["hat"](look)
    place(p, hat, hx + (26 - hat.joint[0]) * s, hy + (10 - hat.joint[1]) * s, s)
    return p


def unavailable():
    """No manager: an empty seat in grey."""
    p = Part(160, 160, (80, 80))
    p.toned(rrect(6, 6, 148, 148, 30), "#B8B2A8", offset=(6, 6))
    p.toned(rrect(20, 20, 120, 120, 20), "#8C867D", offset=(-5, -5), stroke=5)
    p.body.append(f'<g fill="none" stroke="{CREAM}" stroke-width="6" stroke-dasharray="12 8" '
                  f'stroke-linecap="round" opacity="0.8">'
                  f'<path d="{circle(80, 64, 20)}"/>'
                  f'<path d="M44,138 L44,118 Q44,92 80,92 Q116,92 116,118 L116,138"/></g>')
    return p


# --- the slot in the scene --------------------------------------------------

def empty_spot():
    """A dashed figure waiting to be filled, with a plus: tap to hire."""
    p = Part(120, 150, (60, 150))
    p.body.append(f'<path d="{ellipse(60, 143, 40, 6)}" fill="{OUTLINE}" opacity="0.35"/>')
    p.body.append(f'<g fill="{CREAM}" fill-opacity="0.45" stroke="{CREAM}" stroke-width="6" '
                  f'stroke-dasharray="12 8" stroke-linecap="round" stroke-linejoin="round">'
                  f'<path d="{circle(60, 38, 22)}"/>'
                  f'<path d="M26,140 L26,96 Q26,68 60,68 Q94,68 94,96 L94,140 Z"/></g>')
    p.toned(circle(88, 108, 24), GREEN, offset=(4, 4))
    p.line("M88,96 V120 M76,108 H100", 8, "#FFFFFF")
    return p


def aura_rays():
    """Rays behind a manager whose skill runs; white, the slot tints them in the rank's colour."""
    p = Part(240, 200, (120, 100))
    rays = []
    for i in range(12):
        import math
        a = i * math.pi / 6
        w = 0.13
        rays.append(poly((120, 100),
                         (round(120 + 118 * math.cos(a - w), 1), round(100 + 98 * math.sin(a - w), 1)),
                         (round(120 + 118 * math.cos(a + w), 1), round(100 + 98 * math.sin(a + w), 1))))
    p.body.append('<g fill="#FFFFFF" opacity="0.4">' + "".join(f'<path d="{r}"/>' for r in rays) + "</g>")
    return p


def build():
    sprites = ("Capacity", "Cost", "Load", "Mine", "Speed")
    buttons = ("b_storageboost", "b_active", "b_loadingboost", "b_miningboost", "b_speedboost")
    for kind, name in zip(sprites, buttons):
        write(f"Images/UI/Buttons/{name}", skill_button(kind))
    # Load and Mine share one dialog icon: the tables name the same picture for both.
    for kind, name in (("Capacity", "icon_0003_Layer-2"), ("Cost", "icon_0002_Layer-3"),
                       ("Mine", "icon_0004_Layer-1"), ("Speed", "icon_0001_Layer-4")):
        write(f"Images/UI/Managers/{name}", dialog_icon(kind, True))
    for kind, n in zip(sprites, (2, 3, 1, 5, 4)):
        write(f"Images/UI/Managers/Icon_na{n}", dialog_icon(kind, False))
        write(f"Images/UI/Managers/icon_{n}", filter_icon(kind))
    for station, colour in STATIONS.items():
        for rank, skin, rank_colour in RANKS:
            write(f"Images/UI/avatar/{station}_{rank}", avatar(colour, LOOKS[skin], rank_colour))
    write("Images/UI/avatar/unavailable", unavailable())
    write("Images/Gameplay/Manager/empty", empty_spot())
    write("Images/Gameplay/Manager/aura", aura_rays())


if __name__ == "__main__":
    build()
