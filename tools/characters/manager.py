"""The managers in their slots: junior, senior and executive, who idle and
wave, and glow with an aura of their rank while their skill is active."""

from people import COMMON, EPIC, GOLD, RARE, build_body, idle, wave
from rig import Rig
from svgparts import Part, Writer, ellipse, rrect, shade


def cap(look):
    p = Part(62, 34, (31, 30))
    p.toned("M12,28 C12,8 50,8 50,28 Z", look["hatColour"], offset=(4, 4))
    p.toned(rrect(2, 24, 24, 6, 3), shade(look["hatColour"], 0.1), offset=(2, 2), stroke=4)  # peak at the front
    p.gleam(26, 14, 7, 3)
    return p


def hair(look):
    p = Part(62, 34, (31, 30))
    p.toned("M12,30 C8,6 40,0 52,18 Q54,30 48,32 Q44,18 30,18 Q18,20 16,32 Z", look["hatColour"], offset=(3, 3))
    p.line("M22,12 Q30,8 40,12", 3, shade(look["hatColour"], 0.3))
    return p


def top_hat(look):
    p = Part(64, 62, (32, 58))
    p.toned(rrect(14, 4, 36, 48, 6), look["hatColour"], offset=(4, 4))
    p.flat(rrect(14, 36, 36, 9, 2), GOLD, True, 3)
    p.toned(rrect(2, 50, 60, 9, 4), shade(look["hatColour"], 0.1), offset=(2, 2), stroke=5)
    p.gleam(22, 12, 4, 6, opacity=0.35)
    return p


LOOKS = {
    "1_junior": dict(shirt="#FFFFFF", over="#6E8494", tie="#E8483B", legs="#4A5A68", glove="#F4C69A",
                     style="suit", hat=cap, hatColour="#9BB0C1"),
    "2_senior": dict(shirt="#FFFFFF", over="#2F74B8", tie="#FFC93C", legs="#1F3F66", glove="#F4C69A",
                     style="suit", hat=hair, hatColour="#5A3A22", badge="#FFFFFF"),
    "3_executive": dict(shirt="#FFF4DC", over="#5A2E86", tie=GOLD, legs="#2E1F40", glove="#FFFFFF",
                        style="suit", hat=top_hat, hatColour="#2B2238", trim=GOLD, badge="crown", pads=None),
}

AURAS = {"jun": COMMON, "sen": RARE, "exe": EPIC}


def aura():
    """White, so the slot colour gives it the rank's colour."""
    p = Part(190, 200, (95, 190))
    p.body.append(f'<path d="{ellipse(95, 100, 90, 96)}" fill="#FFFFFF" opacity="0.35"/>')
    p.body.append(f'<path d="{ellipse(95, 100, 66, 80)}" fill="#FFFFFF" opacity="0.55"/>')
    p.body.append(f'<path d="{ellipse(95, 100, 66, 80)}" fill="none" stroke="#FFFFFF" stroke-width="6"/>')
    return p


def build(assets):
    w = Writer(assets, "Manager")
    rig = Rig()
    build_body(rig, w, LOOKS)
    rig.bone("aura", "root", y=-6)
    rig.slots.insert(0, {"name": "aura", "bone": "aura"})
    rig.attach("default", "aura", "aura", w.attach("aura", aura()))
    idle(rig)
    wave(rig)
    for rank, colour in AURAS.items():
        for base, make in (("idle", idle), ("wave", wave)):
            a = make(rig, f"{rank}_aura_{base}")
            d = a.duration
            a.show("aura", (0, "aura"))
            a.colour("aura", (0, colour + "FF", "sineInOut"), (d / 2, colour + "90", "sineInOut"), (d, colour + "FF"))
            a.scale("aura", (0, 1, 1, "sineInOut"), (d / 2, 1.06, 1.06, "sineInOut"), (d, 1, 1))
    rig.write(f"{assets}/Skeletons/Manager.json")
