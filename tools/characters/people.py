"""The shared cut-out body of the mine's people (diggers, transporters, the
elevator operator, managers): parts drawn facing left (-x is the front), the
rig's bones, and the looks of the ten worker skins."""

import math

from svgparts import OUTLINE, DETAIL, Part, circle, ellipse, light, poly, rrect, shade

SKIN_TONE = "#F4C69A"
GOLD = "#FFB52E"
GOLD_LIGHT = "#FFE58A"
LAMP = "#FFF1A8"

# Rarity colours (docs/art.md).
COMMON, RARE, EPIC, LEGENDARY = "#9BB0C1", "#4EA3F0", "#B36BEB", "#FFB52E"

# What each worker skin wears. Better rarities are shaped better, not only
# recoloured: a lamp from rare on, crest, pads and a badge from epic on, gold
# trim, gem and sparkle for legendary.
WORKER_LOOKS = {
    "common1": dict(helmet="#F6C02B", shirt="#EFE6D2", over="#4A78B5", legs="#3E5F8E", glove="#8E5529",
                    style="overalls"),
    "common2": dict(helmet="#F28C28", shirt="#D9534F", over=None, legs="#5A4634", glove="#8E5529",
                    style="plaid"),
    "common3": dict(helmet="#EDEBE4", shirt="#5E9E4A", over=None, legs="#4A4A4A", glove="#6E4A2E",
                    style="plain"),
    "common4": dict(helmet="#9BB0C1", shirt="#C9A27A", over="#6E8494", legs="#4A3A2E", glove="#6E4A2E",
                    style="overalls"),
    "rare1": dict(helmet="#4EA3F0", shirt="#4A78B5", over="#FF8A1F", legs="#2F4F7A", glove="#3A3A3A",
                  style="vest", lamp=True),
    "rare2": dict(helmet="#4EA3F0", shirt="#3A3A48", over="#C6E83A", legs="#34343F", glove="#3A3A3A",
                  style="vest", lamp=True),
    "rare3": dict(helmet="#2F74B8", shirt="#4EA3F0", over="#F4F4F0", legs="#1F3F66", glove="#E8E8E8",
                  style="vest", lamp=True, stripe="#FFFFFF"),
    "epic1": dict(helmet="#B36BEB", shirt="#3A2A4A", over="#7F3FB4", legs="#3A2A4A", glove="#2E2A40",
                  style="armour", lamp=True, crest="#FFFFFF", pads="#B36BEB", badge="#FFC93C"),
    "epic2": dict(helmet="#2E2A40", shirt="#E8483B", over="#2E2A40", legs="#2E2A40", glove="#B36BEB",
                  style="armour", lamp=True, crest="#B36BEB", pads="#B36BEB", badge="#3FD0FF"),
    "legendary": dict(helmet=GOLD, shirt="#8E2A2A", over="#8E2A2A", legs="#3A1E1E", glove=GOLD,
                      style="royal", lamp=True, gem=True, crest=GOLD_LIGHT, pads=GOLD, badge="crown",
                      sparkle=True),
}


# --- parts -----------------------------------------------------------------

def leg(look):
    p = Part(30, 62, (15, 7))
    p.toned(rrect(7, 2, 16, 44, 8), look["legs"])
    boot = "#5A3A22" if look.get("style") != "royal" else "#2B1D14"
    p.toned(rrect(1, 40, 25, 17, 7), boot, offset=(3, 3))
    p.line("M4,52 H24", DETAIL, shade(boot))
    if look.get("style") == "royal":
        p.line("M7,42 H23", 4, GOLD)
    return p


def torso(look):
    """From the hips (joint, bottom centre) up to the shoulders, 50 px."""
    p = Part(60, 62, (30, 58))
    style = look["style"]
    base = look["shirt"] if style in ("plain", "plaid", "overalls", "vest") else look["over"]
    if style == "suit":
        base = look["over"]
    p.toned(rrect(5, 6, 50, 52, 17), base, offset=(5, 5))
    if style == "plaid":
        for x in (18, 30, 42):
            p.line(f"M{x},10 V52", 3, shade(base, 0.3))
        for y in (22, 36):
            p.line(f"M9,{y} H47", 3, shade(base, 0.3))
    if style == "overalls":
        p.toned(rrect(12, 26, 32, 30, 8), look["over"], offset=(3, 3), stroke=4)
        p.line("M16,27 L14,10 M40,27 L42,10", 5, look["over"])
        p.flat(circle(17, 31, 3), "#FFE58A", True, 2)
        p.flat(circle(39, 31, 3), "#FFE58A", True, 2)
    if style == "vest":
        p.toned(poly((8, 14), (22, 10), (24, 56), (8, 56)), look["over"], offset=(3, 3), stroke=4)
        p.toned(poly((48, 14), (34, 10), (32, 56), (48, 56)), look["over"], offset=(3, 3), stroke=4)
        stripe = look.get("stripe", "#E6EEF2")
        p.flat(rrect(8, 32, 16, 6, 2), stripe, True, 2).flat(rrect(32, 32, 16, 6, 2), stripe, True, 2)
    if style == "armour":
        p.toned(rrect(10, 12, 36, 30, 10), shade(look["over"], -0.5), offset=(3, 3), stroke=4)
        p.line("M28,14 V40", 3, shade(look["over"]))
        p.flat(rrect(10, 44, 36, 10, 3), look["shirt"], True, 3)
    if style == "royal":
        p.line("M11,10 C 14,30 14,44 12,56 M45,10 C 42,30 42,44 44,56", 5, GOLD)
        p.flat(poly((22, 8), (28, 20), (34, 8)), "#FFF4DC", True, 3)
    if style == "suit":
        p.flat(poly((20, 7), (30, 24), (40, 7)), look["shirt"], True, 3)  # collar
        p.toned(poly((27, 12), (33, 12), (35, 40), (30, 46), (25, 40)), look["tie"], offset=(2, 2), stroke=4)
        p.line("M20,8 L28,30 M40,8 L32,30", 4, shade(look["over"], 0.3))  # lapels
        if look.get("trim"):
            p.line("M9,14 C12,30 12,44 10,56 M51,14 C48,30 48,44 50,56", 4, look["trim"])
    belt = GOLD if style == "royal" else shade(look["over"], 0.3) if style == "suit" else "#4A2E1A"
    p.flat(rrect(6, 44, 44, 9, 3), belt, True, DETAIL)
    buckle = GOLD_LIGHT if style in ("royal", "armour") else "#C9C2B0"
    p.flat(rrect(22, 43, 12, 11, 3), buckle, True, DETAIL)
    p.gleam(16, 14, 6, 3)
    return p


def head(beard=False, hair="#5A3A22"):
    p = Part(50, 50, (25, 46))
    p.toned(rrect(19, 36, 12, 12, 4), shade(SKIN_TONE), offset=(2, 2), stroke=4)  # neck
    p.toned(circle(25, 25, 19), SKIN_TONE, offset=(4, 4))
    p.toned(circle(36, 26, 5), SKIN_TONE, offset=(2, 2), stroke=4)  # ear at the back
    p.toned(ellipse(8, 27, 6, 5), "#F0AE82", offset=(2, 2), stroke=4)  # nose at the front
    p.flat(ellipse(15, 21, 2.6, 3.4), OUTLINE)
    p.flat(circle(14.2, 20, 0.9), "#FFFFFF")
    p.line("M11,14 Q15,12 19,14", 3)  # brow
    p.flat(ellipse(19, 29, 3.5, 2.2), "#F2998A")  # cheek
    if beard:
        p.toned("M10,33 Q24,46 36,32 Q30,40 24,40 Q15,40 10,33 Z", hair, offset=(2, 2), stroke=4)
    else:
        p.line("M10,34 Q14,37 18,35", 3)  # smile
    p.gleam(20, 12, 5, 3)
    return p


def helmet(look):
    p = Part(62, 42, (31, 36))
    base = look["helmet"]
    if look.get("crest"):
        p.toned("M20,16 Q31,-2 44,16 Z", look["crest"], offset=(2, 2), stroke=4)
    p.toned("M10,32 C10,8 52,8 52,32 Z", base, offset=(5, 5))
    p.toned(rrect(2, 28, 56, 9, 4), shade(base, 0.1), offset=(2, 2), stroke=5)  # brim, longer at the front
    if look.get("style") == "royal":
        p.line("M14,24 C22,12 40,12 48,24", 4, GOLD_LIGHT)
    if look.get("lamp"):
        lamp_base = "#3A3A3A" if not look.get("gem") else GOLD
        p.toned(rrect(6, 14, 10, 14, 4), lamp_base, offset=(2, 2), stroke=4)
        glass = "#3FD0FF" if look.get("gem") else LAMP
        p.toned(circle(8, 21, 6 if not look.get("gem") else 7), glass, offset=(2, 2), stroke=4)
        p.gleam(6, 19, 2, 1.5, opacity=0.9)
    p.gleam(24, 14, 8, 3.5)
    return p


def arm(look):
    """From the shoulder (joint) down to the glove, 31 px."""
    p = Part(28, 50, (14, 8))
    sleeve = look["shirt"] if look["style"] not in ("armour", "suit") else look["over"]
    p.toned(rrect(6, 2, 16, 24, 8), sleeve, offset=(3, 3))
    p.toned(rrect(8, 22, 12, 12, 5), SKIN_TONE, offset=(2, 2), stroke=5)
    p.toned(circle(14, 39, 8), look["glove"], offset=(3, 3))
    if look.get("pads"):
        p.toned(ellipse(14, 8, 12, 8), look["pads"], offset=(3, 3), stroke=5)
    if look.get("style") == "royal":
        p.line("M7,22 H21", 4, GOLD)
    return p


def badge(kind):
    p = Part(26, 26, (13, 13))
    if kind == "crown":
        p.toned(poly((3, 21), (3, 7), (8, 13), (13, 4), (18, 13), (23, 7), (23, 21)), GOLD_LIGHT,
                offset=(2, 2), stroke=4)
        p.flat(circle(13, 15, 2.5), "#E8483B")
    else:
        star = poly(*[(round(13 + (10 if i % 2 == 0 else 4.5) * math.sin(i * math.pi / 5), 2),
                       round(13 - (10 if i % 2 == 0 else 4.5) * math.cos(i * math.pi / 5), 2))
                      for i in range(10)])
        p.toned(star, kind, offset=(2, 2), stroke=4)
    return p


def sparkle():
    p = Part(28, 28, (14, 14))
    p.flat("M14,1 Q16,12 27,14 Q16,16 14,27 Q12,16 1,14 Q12,12 14,1 Z", "#FFF4B0", True, 3)
    p.flat(circle(14, 14, 2.5), "#FFFFFF")
    return p


# --- the rig ---------------------------------------------------------------

# Facing left. Rotating a hanging limb by a negative angle swings it forward.
SHOULDER_Y = 40


def build_body(rig, w, looks, extra_back=(), extra_front=(), beard=False):
    """Bones and slots of a person; per-skin parts for every look. Slots in
    `extra_back` go behind the body, `extra_front` in front of the front arm."""
    rig.bone("root")
    rig.bone("hip", "root", y=52)
    rig.bone("legBack", "hip", x=5)
    rig.bone("legFront", "hip", x=-5)
    rig.bone("torso", "hip", y=-4)
    rig.bone("head", "torso", y=46)
    rig.bone("armBack", "torso", x=10, y=SHOULDER_Y)
    rig.bone("armFront", "torso", x=-9, y=SHOULDER_Y)
    rig.bone("handFront", "armFront", y=-31)
    rig.bone("handBack", "armBack", y=-31)
    rig.bone("back", "torso", x=26, y=40)
    rig.bone("chest", "torso", x=6, y=30)

    rig.slot("armBack", "armBack", "arm", color="#D8D0C8")
    rig.slot("legBack", "legBack", "leg", color="#D8D0C8")
    for s in extra_back:
        rig.slot(*s)
    rig.slot("legFront", "legFront", "leg")
    rig.slot("torso", "torso", "torso")
    def worn(key):
        return any(look.get(key) for look in looks.values())

    rig.slot("badge", "chest", "badge" if worn("badge") else None)
    rig.slot("head", "head", "head")
    rig.slot("helmet", "head", "helmet" if worn("helmet") or worn("hat") else None)
    rig.slot("sparkle", "head", "sparkle" if worn("sparkle") else None)
    for s in extra_front:
        rig.slot(*s)
    rig.slot("armFront", "armFront", "arm")

    rig.attach("default", "head", "head", w.attach("head", head(beard)))
    for name, look in looks.items():
        rig.attach(name, "legFront", "leg", w.attach(f"leg_{name}", leg(look)))
        rig.attach(name, "legBack", "leg", w.attach(f"leg_{name}", leg(look)))
        rig.attach(name, "torso", "torso", w.attach(f"torso_{name}", torso(look)))
        rig.attach(name, "armFront", "arm", w.attach(f"arm_{name}", arm(look)))
        rig.attach(name, "armBack", "arm", w.attach(f"arm_{name}", arm(look)))
        if look.get("hat"):
            rig.attach(name, "helmet", "helmet", w.attach(f"hat_{name}", look["hat"](look), x=1, y=36))
        elif look.get("helmet"):
            rig.attach(name, "helmet", "helmet", w.attach(f"helmet_{name}", helmet(look), x=1, y=35))
        if look.get("badge"):
            rig.attach(name, "badge", "badge", w.attach(f"badge_{name}", badge(look["badge"])))
        if look.get("sparkle"):
            rig.attach(name, "sparkle", "sparkle", w.attach("sparkle", sparkle(), x=26, y=50))


def idle(rig, name="idle", duration=1.6):
    a = rig.animation(name, duration)
    h = duration / 2
    a.translate("hip", (0, 0, 0, "sineInOut"), (h, 0, -1.5, "sineInOut"), (duration, 0, 0))
    a.rotate("torso", (0, 0, "sineInOut"), (h, 2, "sineInOut"), (duration, 0))
    a.rotate("head", (0, 0, "sineInOut"), (h, -3, "sineInOut"), (duration, 0))
    a.rotate("armFront", (0, -4, "sineInOut"), (h, -8, "sineInOut"), (duration, -4))
    a.rotate("armBack", (0, 4, "sineInOut"), (h, 8, "sineInOut"), (duration, 4))
    return a


def walk(rig, name="walk", duration=0.6, stride=25, swing=20, lean=4, bob=3):
    a = rig.animation(name, duration)
    h, q = duration / 2, duration / 4
    a.rotate("legFront", (0, -stride, "sineInOut"), (h, stride, "sineInOut"), (duration, -stride))
    a.rotate("legBack", (0, stride, "sineInOut"), (h, -stride, "sineInOut"), (duration, stride))
    a.rotate("armFront", (0, swing, "sineInOut"), (h, -swing, "sineInOut"), (duration, swing))
    a.rotate("armBack", (0, -swing, "sineInOut"), (h, swing, "sineInOut"), (duration, -swing))
    a.translate("hip", (0, 0, 0, "quadOut"), (q, 0, bob, "quadIn"), (h, 0, 0, "quadOut"),
                (h + q, 0, bob, "quadIn"), (duration, 0, 0))
    a.rotate("torso", (0, lean))
    a.rotate("head", (0, -lean / 2))
    a.event(0, "step").event(h, "step")
    return a


def wave(rig, name="wave", duration=1.2):
    a = rig.animation(name, duration)
    # Held out in front, so the waving hand does not cover the face (the arm has no elbow).
    a.rotate("armFront", (0, -4, "quadOut"), (0.2, -140, "sineInOut"), (0.4, -112, "sineInOut"),
             (0.6, -142, "sineInOut"), (0.8, -112, "sineInOut"), (1.0, -140, "quadIn"), (duration, -4))
    a.rotate("head", (0, 0, "sineInOut"), (0.3, -6, "sineInOut"), (0.9, -6, "sineInOut"), (duration, 0))
    a.rotate("torso", (0, 0, "sineInOut"), (0.3, -3, "sineInOut"), (0.9, -3, "sineInOut"), (duration, 0))
    a.translate("hip", (0, 0, 0, "sineInOut"), (0.6, 0, 1.5, "sineInOut"), (duration, 0, 0))
    return a


def twinkle(animation, duration):
    """The legendary sparkle pulses through any animation (other skins have none)."""
    h = duration / 2
    animation.colour("sparkle", (0, "#FFFFFFFF", "sineInOut"), (h, "#FFFFFF40", "sineInOut"),
                     (duration, "#FFFFFFFF"))
