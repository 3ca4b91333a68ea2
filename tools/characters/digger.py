"""The mine-shaft digger: walks to the rock face, digs with a pickaxe (common
skins), a shovel (rare) or a drill (epic, legendary), carries the ore home in
a sack."""

from people import GOLD, GOLD_LIGHT, WORKER_LOOKS, build_body, idle, twinkle, walk
from rig import Rig
from svgparts import Part, circle, poly, rrect


def pickaxe():
    p = Part(60, 66, (30, 8))
    p.toned(rrect(25, 2, 10, 56, 5), "#B9773E", offset=(2, 2), stroke=5)
    p.toned("M3,58 Q30,40 57,58 Q30,50 3,58 Z", "#9BB0C1", offset=(2, 3), stroke=5)
    p.toned(rrect(23, 48, 14, 12, 4), "#6E8494", offset=(2, 2), stroke=4)
    return p


def shovel():
    p = Part(40, 76, (20, 8))
    p.toned(rrect(15, 2, 10, 46, 5), "#B9773E", offset=(2, 2), stroke=5)
    p.toned("M6,44 H34 V58 Q34,72 20,74 Q6,72 6,58 Z", "#C7D3DC", offset=(3, 3), stroke=5)
    p.line("M20,48 V64", 3, "#8FA1AE")
    return p


def drill(metal, body, accent):
    p = Part(50, 78, (25, 10))
    p.toned(rrect(7, 2, 36, 10, 5), "#3A3A3A", offset=(2, 2), stroke=5)       # handles
    p.toned(rrect(11, 10, 28, 36, 9), body, offset=(4, 4))
    p.flat(rrect(15, 22, 20, 6, 3), accent, True, 2)
    p.toned(poly((15, 46), (35, 46), (25, 76)), metal, offset=(2, 2), stroke=5)  # bit
    p.line("M18,54 L32,52 M20,62 L30,60", 3, "#6E8494")
    p.gleam(17, 16, 4, 3)
    return p


def sack():
    p = Part(58, 60, (29, 32))
    p.toned("M10,22 Q0,56 29,57 Q58,56 48,22 Z", "#C9A06A", offset=(5, 5))
    for x, y, r, c in ((18, 16, 9, "#4A4760"), (30, 11, 10, "#6D6A86"), (41, 17, 8, "#4A4760")):
        p.toned(circle(x, y, r), c, offset=(2, 2), stroke=4)
    p.toned(rrect(12, 20, 34, 8, 3), "#8E5529", offset=(1, 1), stroke=4)  # tied neck
    p.line("M19,38 Q29,43 39,38", 3, "#8E6A40")
    p.gleam(17, 32, 5, 3)
    return p


def build(assets):
    from svgparts import Writer
    w = Writer(assets, "Digger")
    rig = Rig()
    build_body(rig, w, WORKER_LOOKS,
               extra_back=[("bag", "back")],
               extra_front=[("tool", "handFront")])
    rig.attach("default", "bag", "bag", w.attach("sack", sack()))
    rig.attach("default", "tool", "pick", w.attach("pickaxe", pickaxe()))
    rig.attach("default", "tool", "shovel", w.attach("shovel", shovel()))
    rig.attach("default", "tool", "drill", w.attach("drill", drill("#C7D3DC", "#7F3FB4", "#B36BEB")))
    rig.attach("legendary", "tool", "drill", w.attach("drill_legendary", drill(GOLD_LIGHT, GOLD, "#3FD0FF")))

    a = idle(rig)
    twinkle(a, 1.6)
    a = walk(rig)
    twinkle(a, 0.6)

    a = walk(rig, "walk_bag", 0.7, stride=18, swing=12, lean=10, bob=2)
    a.rotate("armBack", (0, 165))  # holds the sack over the shoulder
    a.show("bag", (0, "bag"))
    twinkle(a, 0.7)

    a = rig.animation("smash", 0.8)
    a.show("tool", (0, "pick"))
    a.rotate("armFront", (0, -165, "quadIn"), (0.3, -50), (0.45, -58, "sineInOut"), (0.8, -165))
    a.rotate("armBack", (0, -150, "quadIn"), (0.3, -40), (0.45, -48, "sineInOut"), (0.8, -150))
    a.rotate("torso", (0, -5, "quadIn"), (0.3, 10, "sineInOut"), (0.8, -5))
    a.rotate("head", (0, -6, "quadIn"), (0.3, 6, "sineInOut"), (0.8, -6))
    a.translate("hip", (0, 0, 0, "quadIn"), (0.3, 0, -3, "sineInOut"), (0.8, 0, 0))
    a.rotate("legFront", (0, -10))
    a.rotate("legBack", (0, 8))
    a.event(0.3, "hit")
    twinkle(a, 0.8)

    a = rig.animation("dig", 0.9)
    a.show("tool", (0, "shovel"))
    a.rotate("armFront", (0, -40, "quadOut"), (0.35, -78, "sineInOut"), (0.6, -25, "sineInOut"), (0.9, -40))
    a.rotate("armBack", (0, -30, "quadOut"), (0.35, -66, "sineInOut"), (0.6, -15, "sineInOut"), (0.9, -30))
    a.rotate("torso", (0, 10, "quadOut"), (0.35, 18, "sineInOut"), (0.6, 4, "sineInOut"), (0.9, 10))
    a.translate("hip", (0, 0, 0, "quadOut"), (0.35, 0, -4, "sineInOut"), (0.6, 0, 0))
    a.rotate("legFront", (0, -14))
    a.rotate("legBack", (0, 10))
    a.event(0.35, "hit")
    twinkle(a, 0.9)

    a = rig.animation("drill", 0.3)
    a.show("tool", (0, "drill"))
    a.rotate("armFront", (0, -78, "stepped"), (0.075, -82, "stepped"), (0.15, -78, "stepped"),
             (0.225, -82, "stepped"), (0.3, -78))
    a.rotate("armBack", (0, -68, "stepped"), (0.075, -72, "stepped"), (0.15, -68, "stepped"),
             (0.225, -72, "stepped"), (0.3, -68))
    a.translate("hip", (0, 0, 0, "stepped"), (0.075, 1, -1, "stepped"), (0.15, 0, 0, "stepped"),
                (0.225, -1, -1, "stepped"), (0.3, 0, 0))
    a.rotate("torso", (0, 8))
    a.rotate("head", (0, 0, "stepped"), (0.15, 2, "stepped"), (0.3, 0))
    a.rotate("legFront", (0, -16))
    a.rotate("legBack", (0, 12))
    a.event(0, "hit").event(0.15, "hit")
    twinkle(a, 0.3)

    # Transitions: each ends where the loop after it begins.
    a = rig.animation("T_idle_walk", 0.2)
    a.rotate("legFront", (0, 0, "quadOut"), (0.2, -25))
    a.rotate("legBack", (0, 0, "quadOut"), (0.2, 25))
    a.rotate("armFront", (0, -4, "quadOut"), (0.2, 20))
    a.rotate("armBack", (0, 4, "quadOut"), (0.2, -20))
    a.rotate("torso", (0, 0, "quadOut"), (0.2, 4))
    a.rotate("head", (0, 0, "quadOut"), (0.2, -2))

    a = rig.animation("T_walk_dig", 0.25)
    a.rotate("legFront", (0, -25, "quadOut"), (0.25, -12))
    a.rotate("legBack", (0, 25, "quadOut"), (0.25, 10))
    a.rotate("armFront", (0, 20, "quadOut"), (0.25, -70))
    a.rotate("armBack", (0, -20, "quadOut"), (0.25, -60))
    a.rotate("torso", (0, 4, "quadOut"), (0.25, 9))
    a.translate("hip", (0, 0, 0, "quadOut"), (0.12, 0, -3, "quadIn"), (0.25, 0, -1))

    a = rig.animation("T_bag_idle", 0.3)
    a.show("bag", (0, "bag"), (0.18, None))
    a.translate("back", (0, 0, 0, "quadIn"), (0.18, 6, -30))
    a.rotate("armBack", (0, 165, "quadOut"), (0.3, 4))
    a.rotate("armFront", (0, 12, "quadOut"), (0.3, -4))
    a.rotate("torso", (0, 10, "backOut"), (0.3, 0))
    a.rotate("legFront", (0, -18, "quadOut"), (0.3, 0))
    a.rotate("legBack", (0, 18, "quadOut"), (0.3, 0))
    a.event(0.18, "drop")

    rig.write(f"{assets}/Skeletons/Digger.json")
