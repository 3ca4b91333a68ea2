"""The elevator operator, riding in the cabin: idles with a hand on the
control lever and waves when tapped."""

from people import WORKER_LOOKS, build_body, idle, twinkle, wave
from rig import Rig
from svgparts import Part, Writer, circle, rrect


def lever():
    p = Part(40, 74, (20, 66))
    p.toned(rrect(4, 56, 32, 14, 5), "#6E8494", offset=(2, 2), stroke=5)
    p.line("M20,58 L12,14", 8)
    p.line("M20,58 L12,14", 3, "#C9C2B0")
    p.toned(circle(12, 12, 9), "#E8483B", offset=(2, 2), stroke=5)
    p.gleam(9, 9, 3, 2, opacity=0.8)
    return p


def build(assets):
    w = Writer(assets, "Operator")
    rig = Rig()
    build_body(rig, w, WORKER_LOOKS, extra_front=[("lever", "lever", "lever")])
    rig.bone("lever", "root", x=-30, y=6)
    rig.attach("default", "lever", "lever", w.attach("lever", lever()))
    a = idle(rig)
    # The front hand rests on the lever's knob.
    a.rotate("armFront", (0, -38, "sineInOut"), (0.8, -42, "sineInOut"), (1.6, -38))
    a.rotate("lever", (0, 0, "sineInOut"), (0.8, -3, "sineInOut"), (1.6, 0))
    twinkle(a, 1.6)
    a = wave(rig)
    twinkle(a, 1.2)
    rig.write(f"{assets}/Skeletons/Operator.json")
