"""The continents' mascots on the elevator head's roof, seen from the front:
a squirrel on Grass, a fennec on Sand and a little dragon on Sakura. One rig,
a skin each; they sit and look about ("idle"), cheer on the ore pouring out
while the transporters load ("forward") and settle down when it stops
("backward")."""

from rig import Rig
from svgparts import Part, Writer, circle, ellipse, light, poly, shade

# Skin → fur, belly, inner ear, nose. Skin names are the scene fields' names.
LOOKS = {
    "Squirrel": {"fur": "#C8743A", "belly": "#F6D7A8", "ear": "#F2A37A", "nose": "#5A3420"},
    "Voinuoc": {"fur": "#E9B35F", "belly": "#FFF1C9", "ear": "#F7C9A0", "nose": "#2B1D14"},
    "RongRoc": {"fur": "#F26D9B", "belly": "#FFE0EC", "ear": "#FFF4DC", "nose": "#B7456F"},
}


def body(look):
    p = Part(84, 84, (42, 78))
    p.toned(ellipse(42, 44, 34, 36), look["fur"], offset=(5, 5))
    p.flat(ellipse(42, 52, 20, 24), look["belly"])
    p.gleam(26, 26, 7, 5, opacity=0.35)
    return p


def feet(look):
    p = Part(84, 30, (42, 24))
    for cx in (24, 60):
        p.toned(ellipse(cx, 16, 15, 10), shade(look["fur"], 0.1), offset=(3, 3), stroke=5)
        p.line(f"M{cx - 5},10 V16 M{cx + 5},10 V16", 2.5)
    return p


def head(look, dragon=False):
    p = Part(84, 76, (42, 70))
    p.toned(ellipse(42, 40, 36, 32), look["fur"], offset=(5, 5))
    # Muzzle, eyes with a catch-light, the nose and a smile.
    p.flat(ellipse(42, 52, 18, 13), look["belly"], stroke=True, width=2.5)
    for cx in (28, 56):
        p.flat(ellipse(cx, 34, 7, 9), "#FFFFFF", stroke=True, width=2.5)
        p.flat(circle(cx + 1, 36, 4.5), "#2B1D14")
        p.flat(circle(cx - 1, 33, 1.8), "#FFFFFF")
    p.flat(ellipse(42, 46, 5, 3.5), look["nose"], stroke=True, width=2)
    p.line("M36,54 Q42,59 48,54", 2.5)
    for cx in (16, 68):
        p.flat(ellipse(cx, 48, 6, 3.5), "#FF8FA8")
    if not dragon:
        p.gleam(24, 18, 8, 4, opacity=0.35)
    return p


def eyelid(look):
    """Closed eyes, shown for a blink."""
    p = Part(84, 76, (42, 70))
    for cx in (28, 56):
        p.flat(ellipse(cx, 34, 8, 10), look["fur"])
        p.line(f"M{cx - 6},35 Q{cx},39 {cx + 6},35", 3)
    return p


def ear(skin, look, side):
    """A left ear (side -1) or a right one (1); its joint is its base."""
    if skin == "Voinuoc":  # a fennec's great ears
        p = Part(50, 70, (25, 64))
        tip = 6 if side < 0 else 44
        p.toned(poly((6, 64), (tip, 4), (44, 64)), look["fur"], offset=(3, 3))
        p.flat(poly((14, 60), (tip + (4 if side < 0 else -4), 16), (36, 60)), look["ear"])
    elif skin == "RongRoc":  # a dragon's horns
        p = Part(36, 50, (18, 46))
        tip = 8 if side < 0 else 28
        p.toned(poly((8, 46), (tip, 4), (28, 46)), look["ear"], offset=(2, 2), stroke=5)
        p.line("M11,34 H25 M13,22 H23", 2.5)
    else:  # a squirrel's pointed, tufted ears
        p = Part(40, 50, (20, 46))
        tip = 10 if side < 0 else 30
        p.toned(poly((6, 46), (tip, 6), (34, 46)), look["fur"], offset=(3, 3), stroke=5)
        p.flat(poly((12, 42), (tip, 16), (28, 42)), look["ear"])
        p.line(f"M{tip},8 L{tip + side * 6},0 M{tip},8 L{tip - side * 2},0", 3)
    return p


def arm(look):
    p = Part(24, 40, (12, 6))
    p.toned("M4,6 Q12,0 20,6 L18,32 Q12,40 6,32 Z", look["fur"], offset=(2, 2), stroke=5)
    p.flat(ellipse(12, 33, 5, 4), light(look["fur"], 0.5))
    return p


def tail(skin, look):
    if skin == "Voinuoc":
        p = Part(70, 60, (8, 50))
        d = "M8,50 Q20,20 50,14 Q70,12 66,30 Q60,46 30,50 Z"
        p.toned(d, look["fur"], offset=(4, 4))
        p.flat("M50,15 Q68,12 66,30 Q62,40 54,42 Q50,30 50,15 Z", "#FFF8E6", stroke=True, width=2.5)
    elif skin == "RongRoc":
        p = Part(72, 56, (8, 48))
        d = "M8,48 Q30,44 46,30 Q56,20 62,8 Q64,28 54,40 Q38,54 10,54 Z"
        p.toned(d, look["fur"], offset=(3, 3), stroke=5)
        for x, y in ((30, 44), (44, 34), (54, 22)):
            p.toned(poly((x - 6, y), (x + 2, y - 12), (x + 6, y + 2)), look["ear"], offset=(1, 1), stroke=4)
    else:  # a squirrel's great curling tail, standing up behind
        p = Part(70, 110, (12, 102))
        d = "M12,102 Q2,70 20,48 Q36,28 28,14 Q44,0 60,16 Q72,34 58,58 Q46,80 36,104 Z"
        p.toned(d, look["fur"], offset=(5, 5))
        p.line("M26,80 Q30,62 42,48 M40,30 Q50,24 56,30", 3, shade(look["fur"], 0.3))
        p.gleam(40, 18, 6, 4, opacity=0.35)
    return p


def wings(look):
    p = Part(130, 60, (65, 48))
    for flip in (-1, 1):
        x0 = 65 + flip * 18
        tip = 65 + flip * 62
        p.toned(poly((x0, 48), (tip, 6), (65 + flip * 56, 36), (65 + flip * 40, 30), (65 + flip * 34, 52)),
                "#F49AC1", offset=(2, 2), stroke=5)
    return p


def build(assets):
    w = Writer(assets, "Mascot")
    rig = Rig()
    rig.bone("root")
    rig.bone("body", "root", y=18)
    rig.bone("tail", "body", x=22, y=14)
    rig.bone("wings", "body", y=52)
    rig.bone("head", "body", y=64)
    rig.bone("earLeft", "head", x=-20, y=56, rotation=12)
    rig.bone("earRight", "head", x=20, y=56, rotation=-12)
    rig.bone("armLeft", "body", x=-30, y=44, rotation=-20)
    rig.bone("armRight", "body", x=30, y=44, rotation=20)
    # Back to front.
    rig.slot("tail", "tail", "tail")
    rig.slot("wings", "wings", "wings")
    rig.slot("earLeft", "earLeft", "ear")
    rig.slot("earRight", "earRight", "ear")
    rig.slot("feet", "root", "feet")
    rig.slot("body", "body", "body")
    rig.slot("head", "head", "head")
    rig.slot("eyelid", "head", None)
    rig.slot("armLeft", "armLeft", "arm")
    rig.slot("armRight", "armRight", "arm")
    for skin, look in LOOKS.items():
        dragon = skin == "RongRoc"
        rig.attach(skin, "tail", "tail", w.attach(f"tail_{skin}", tail(skin, look)))
        if dragon:
            rig.attach(skin, "wings", "wings", w.attach(f"wings_{skin}", wings(look)))
        rig.attach(skin, "earLeft", "ear", w.attach(f"earLeft_{skin}", ear(skin, look, -1)))
        rig.attach(skin, "earRight", "ear", w.attach(f"earRight_{skin}", ear(skin, look, 1)))
        rig.attach(skin, "feet", "feet", w.attach(f"feet_{skin}", feet(look)))
        rig.attach(skin, "body", "body", w.attach(f"body_{skin}", body(look)))
        rig.attach(skin, "head", "head", w.attach(f"head_{skin}", head(look, dragon)))
        rig.attach(skin, "eyelid", "eyelid", w.attach(f"eyelid_{skin}", eyelid(look)))
        rig.attach(skin, "armLeft", "arm", w.attach(f"arm_{skin}", arm(look)))
        rig.attach(skin, "armRight", "arm", w.attach(f"arm_{skin}", arm(look)))

    # Sitting: it breathes, its tail sways, it looks about and blinks.
    a = rig.animation("idle", 2.4)
    a.scale("body", (0, 1, 1, "sineInOut"), (1.2, 1.03, 0.98, "sineInOut"), (2.4, 1, 1))
    a.rotate("tail", (0, 0, "sineInOut"), (1.2, -8, "sineInOut"), (2.4, 0))
    a.rotate("head", (0, 0, "sineInOut"), (0.6, 6, "sineInOut"), (1.4, -6, "sineInOut"), (2.4, 0))
    a.rotate("earLeft", (0, 0, "stepped"), (1.8, 10, "sineInOut"), (2.0, 0))
    a.scale("wings", (0, 1, 1, "sineInOut"), (1.2, 0.92, 1, "sineInOut"), (2.4, 1, 1))
    a.show("eyelid", (0, None), (2.1, "eyelid"), (2.22, None))

    # Cheering the ore on: hops with both arms up, the tail beating time.
    a = rig.animation("forward", 0.6)
    a.translate("body", (0, 0, 0, "quadOut"), (0.3, 0, 16, "quadIn"), (0.6, 0, 0))
    a.scale("body", (0, 1.06, 0.94, "quadOut"), (0.12, 1, 1, "quadOut"), (0.5, 1, 1, "quadIn"),
            (0.6, 1.06, 0.94))
    a.rotate("armLeft", (0, -20, "quadOut"), (0.3, -150, "quadIn"), (0.6, -20))
    a.rotate("armRight", (0, 20, "quadOut"), (0.3, 150, "quadIn"), (0.6, 20))
    a.rotate("tail", (0, 6, "sineInOut"), (0.3, -14, "sineInOut"), (0.6, 6))
    a.rotate("earLeft", (0, 0, "sineInOut"), (0.3, 10, "sineInOut"), (0.6, 0))
    a.rotate("earRight", (0, 0, "sineInOut"), (0.3, -10, "sineInOut"), (0.6, 0))
    a.scale("wings", (0, 1, 1, "sineInOut"), (0.3, 1.15, 1.1, "sineInOut"), (0.6, 1, 1))

    # The arms come down from the cheer and it sits back.
    a = rig.animation("backward", 0.4)
    a.rotate("armLeft", (0, -150, "quadOut"), (0.4, 0))
    a.rotate("armRight", (0, 150, "quadOut"), (0.4, 0))
    a.translate("body", (0, 0, 10, "quadIn"), (0.25, 0, 0))
    a.scale("body", (0.25, 1.06, 0.94, "quadOut"), (0.4, 1, 1))
    rig.write(f"{assets}/Skeletons/Mascot.json")
