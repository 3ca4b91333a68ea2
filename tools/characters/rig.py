"""Builds a rig file in the format of docs/skeleton.md."""

import json
import os


class Rig:
    def __init__(self):
        self.bones, self.slots = [], []
        self.skins = {"default": {}}
        self.animations = {}

    def bone(self, name, parent=None, x=0, y=0, rotation=0):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x:
            b["x"] = x
        if y:
            b["y"] = y
        if rotation:
            b["rotation"] = rotation
        self.bones.append(b)

    def slot(self, name, bone, attachment=None, color=None):
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        if color:
            s["color"] = color
        self.slots.append(s)

    def attach(self, skin, slot, name, attachment):
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name] = attachment

    def animation(self, name, duration=None):
        a = Animation()
        self.animations[name] = a
        a.duration = duration
        return a

    def write(self, path):
        out = {"bones": self.bones, "slots": self.slots,
               "skins": {k: v for k, v in self.skins.items() if v or k == "default"},
               "animations": {n: a.json() for n, a in self.animations.items()}}
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(out, f, indent=1)
            f.write("\n")


def _keys(points, make, arity):
    """points: (time, value × arity, [curve]) tuples."""
    keys = []
    for p in points:
        values = p[1:1 + arity]
        curve = p[1 + arity] if len(p) > 1 + arity else None
        k = {"time": round(p[0], 4)}
        k.update(make(*values))
        if curve:
            k["curve"] = curve
        keys.append(k)
    return keys


class Animation:
    def __init__(self):
        self.duration = None
        self.bones, self.slots, self.events = {}, {}, []

    def rotate(self, bone, *points):
        self.bones.setdefault(bone, {})["rotate"] = _keys(points, lambda a: {"angle": a}, 1)
        return self

    def translate(self, bone, *points):
        self.bones.setdefault(bone, {})["translate"] = _keys(points, lambda x, y: {"x": x, "y": y}, 2)
        return self

    def scale(self, bone, *points):
        self.bones.setdefault(bone, {})["scale"] = _keys(points, lambda x, y: {"x": x, "y": y}, 2)
        return self

    def show(self, slot, *points):
        """(time, attachment name or None) keys."""
        self.slots.setdefault(slot, {})["attachment"] = [{"time": t, "name": n} for t, n in points]
        return self

    def colour(self, slot, *points):
        self.slots.setdefault(slot, {})["color"] = _keys(points, lambda c: {"color": c}, 1)
        return self

    def event(self, time, name):
        self.events.append({"time": time, "name": name})
        return self

    def json(self):
        out = {}
        if self.duration is not None:
            out["duration"] = self.duration
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        if self.events:
            out["events"] = sorted(self.events, key=lambda e: e["time"])
        return out
