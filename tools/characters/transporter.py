"""The warehouse transporter: pushes a cart between the elevator house and
the warehouse. The cart gets better with the worker's rarity: a wooden
barrow, a striped metal cart, a motor cart, a golden cart; each rarity has
its own idle and walk animation showing its cart."""

from people import GOLD, GOLD_LIGHT, WORKER_LOOKS, build_body, twinkle
from rig import Rig
from svgparts import Part, Writer, circle, poly, rrect, shade

# Animation suffix → cart look.
CARTS = {
    "": dict(tub="#B9773E", trim="#8E5529", wheel="#6E4A2E"),
    "_rare": dict(tub="#9BB0C1", trim="#4EA3F0", wheel="#3A3A48"),
    "_epic": dict(tub="#B36BEB", trim="#FFFFFF", wheel="#2E2A40", motor=True),
    "_legendary": dict(tub=GOLD, trim=GOLD_LIGHT, wheel="#8E2A2A", gem=True),
}


def cart(look):
    p = Part(92, 78, (34, 66))
    p.line("M58,34 L86,10", 8, "#2B1D14")
    p.line("M58,34 L86,10", 4, shade(look["trim"], 0.1) if look.get("motor") else "#B9773E")
    if look.get("motor"):
        p.toned(rrect(54, 32, 22, 22, 6), "#3A3A48", offset=(2, 2), stroke=5)
        p.line("M70,34 V22", 5)
    p.toned("M4,24 H66 L58,56 Q56,60 52,60 H18 Q14,60 12,56 Z", look["tub"], offset=(5, 5))
    p.flat(rrect(6, 30, 58, 7, 3), look["trim"], True, 3)
    if look.get("gem"):
        p.toned(poly((28, 40), (35, 34), (42, 40), (35, 50)), "#3FD0FF", offset=(2, 2), stroke=4)
    p.gleam(16, 29, 6, 2)
    return p


def wheel(look):
    p = Part(32, 32, (16, 16))
    p.toned(circle(16, 16, 13), look["wheel"], offset=(3, 3))
    p.flat(circle(16, 16, 5), "#C9C2B0", True, 3)
    p.line("M16,5 V11 M16,21 V27 M5,16 H11 M21,16 H27", 3, "#C9C2B0")
    return p


def puff():
    p = Part(30, 26, (15, 13))
    p.toned("M6,18 Q2,10 9,8 Q12,2 18,5 Q26,4 25,12 Q29,19 21,21 H9 Q6,21 6,18 Z", "#E6EEF2", offset=(2, 2),
            stroke=4)
    return p


def build(assets):
    w = Writer(assets, "Transporter")
    rig = Rig()
    build_body(rig, w, WORKER_LOOKS, extra_front=[("cart", "cart", "cart"), ("wheel", "wheel", "wheel"), ("puff", "puff")],
               beard=True)
    rig.bone("cart", "root", x=-84, y=14)
    rig.bone("wheel", "cart")
    rig.bone("puff", "cart", x=58, y=44)
    for suffix, look in CARTS.items():
        rig.attach("default", "cart", "cart" + suffix, w.attach("cart" + suffix, cart(look)))
        rig.attach("default", "wheel", "wheel" + suffix, w.attach("wheel" + suffix, wheel(look)))
    rig.attach("default", "puff", "puff", w.attach("puff", puff()))

    for suffix, look in CARTS.items():
        # Both hands on the cart's handles.
        a = rig.animation("idle" + suffix, 1.6)
        a.show("cart", (0, "cart" + suffix)).show("wheel", (0, "wheel" + suffix))
        a.show("puff", (0, "puff" if look.get("motor") else None))
        a.translate("hip", (0, 0, 0, "sineInOut"), (0.8, 0, -1.5, "sineInOut"), (1.6, 0, 0))
        a.rotate("torso", (0, 6, "sineInOut"), (0.8, 8, "sineInOut"), (1.6, 6))
        a.rotate("head", (0, -4, "sineInOut"), (0.8, -7, "sineInOut"), (1.6, -4))
        a.rotate("armFront", (0, -64, "sineInOut"), (0.8, -62, "sineInOut"), (1.6, -64))
        a.rotate("armBack", (0, -58, "sineInOut"), (0.8, -56, "sineInOut"), (1.6, -58))
        if look.get("motor"):
            a.scale("puff", (0, 0.5, 0.5, "quadOut"), (0.8, 1, 1, "quadIn"), (1.6, 0.5, 0.5))
            a.colour("puff", (0, "#FFFFFFFF"), (0.8, "#FFFFFF60"), (1.6, "#FFFFFFFF"))
        twinkle(a, 1.6)

        a = rig.animation("walk" + suffix, 0.6)
        a.show("cart", (0, "cart" + suffix)).show("wheel", (0, "wheel" + suffix))
        a.show("puff", (0, "puff" if look.get("motor") else None))
        a.rotate("legFront", (0, -24, "sineInOut"), (0.3, 20, "sineInOut"), (0.6, -24))
        a.rotate("legBack", (0, 20, "sineInOut"), (0.3, -24, "sineInOut"), (0.6, 20))
        a.rotate("armFront", (0, -64, "sineInOut"), (0.3, -60, "sineInOut"), (0.6, -64))
        a.rotate("armBack", (0, -58, "sineInOut"), (0.3, -54, "sineInOut"), (0.6, -58))
        a.rotate("torso", (0, 10))
        a.rotate("head", (0, -6))
        a.translate("hip", (0, 0, 0, "quadOut"), (0.15, 0, 3, "quadIn"), (0.3, 0, 0, "quadOut"),
                    (0.45, 0, 3, "quadIn"), (0.6, 0, 0))
        a.translate("cart", (0, 0, 0, "quadOut"), (0.15, 0, 1.5, "quadIn"), (0.3, 0, 0, "quadOut"),
                    (0.45, 0, 1.5, "quadIn"), (0.6, 0, 0))
        a.rotate("wheel", (0, 0), (0.6, 360))  # rolling to the left: a full turn per stride pair
        if look.get("motor"):
            a.scale("puff", (0, 0.4, 0.4, "quadOut"), (0.3, 1.1, 1.1, "stepped"), (0.31, 0.4, 0.4, "quadOut"),
                    (0.6, 1.1, 1.1))
            a.translate("puff", (0, 0, 0), (0.3, 10, 8, "stepped"), (0.31, 0, 0), (0.6, 10, 8))
        a.event(0, "step").event(0.3, "step")
        twinkle(a, 0.6)

    rig.write(f"{assets}/Skeletons/Transporter.json")
