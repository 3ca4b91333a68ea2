#!/usr/bin/env python3
"""Writes the characters' rigs (assets/Skeletons/*.json) and their SVG parts
(assets/Images/Characters/<Character>/). Run from anywhere:
    python3 tools/characters/make.py
The output is checked in; edit the drawings and motions here, then run it."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import digger  # noqa: E402
import ore  # noqa: E402
import elevator_operator  # noqa: E402
import manager  # noqa: E402
import mascots  # noqa: E402
import transporter  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")

if __name__ == "__main__":
    assets = os.path.normpath(ASSETS)
    for character in (digger, ore, transporter, elevator_operator, manager, mascots):
        character.build(assets)
