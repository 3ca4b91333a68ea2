#!/usr/bin/env python3
"""Draws the expedition dialog's moving picture: a road seen from above with
its verges and rows of trees (each tiles upward with a copy of itself, so
the top edge meets the bottom one), two scenery trees, a cloud, the grass
under them and the card ribbon (light grey, tinted by rarity in the game).
Run from the repository root: python3 tools/icons/expedition_art.py
"""
import math
import random

OUT = "assets/Images/UI/Expedition"
LINE = "#2B1D14"
H = 620


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'


def ground():
    return svg(900, H, f'''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#7FCB58"/><stop offset="1" stop-color="#5DB33E"/></linearGradient></defs>
  <rect width="900" height="{H}" fill="url(#g)"/>''')


def road():
    rnd = random.Random(4)
    pebbles = "".join(
        f'<ellipse cx="{rnd.randint(30, 230)}" cy="{rnd.randint(30, H - 30)}" rx="{rnd.randint(5, 9)}" ry="{rnd.randint(4, 6)}" fill="#A87543"/>'
        for _ in range(14))
    dashes = "".join(f'<rect x="124" y="{y}" width="12" height="60" rx="6" fill="#E9C38F"/>' for y in range(25, H, 155))
    return svg(260, H, f'''  <rect width="260" height="{H}" fill="#C9955E"/>
  <rect x="0" width="18" height="{H}" fill="#A87543"/><rect x="242" width="18" height="{H}" fill="#A87543"/>
  <rect x="62" width="14" height="{H}" fill="#B6834F"/><rect x="184" width="14" height="{H}" fill="#B6834F"/>
  {dashes}{pebbles}''')


def verge(flip):
    rnd = random.Random(7 if flip else 8)
    tufts = ""
    for y in range(40, H - 40, 70):
        x = rnd.randint(20, 70)
        tufts += (f'<path d="M{x - 14} {y + 10} L{x - 6} {y - 12} L{x} {y + 6} L{x + 7} {y - 14} L{x + 14} {y + 10} Z" '
                  f'fill="#4E9A32" stroke="{LINE}" stroke-width="3" stroke-linejoin="round"/>')
    stones = "".join(
        f'<ellipse cx="{rnd.randint(15, 75)}" cy="{y}" rx="11" ry="8" fill="#B9B2A6" stroke="{LINE}" stroke-width="3"/>'
        for y in range(75, H - 40, 140))
    edge = '<rect x="82" width="8" height="620" fill="#3C9422"/>' if not flip else '<rect x="0" width="8" height="620" fill="#3C9422"/>'
    body = f'  <rect width="90" height="{H}" fill="#6CC24A"/>{edge}{tufts}{stones}'
    return svg(90, H, body)


def tree(cx, cy, r, dark="#3C7F25", light="#5DB33E", top="#86D35F"):
    return (f'<rect x="{cx - r * 0.16:.0f}" y="{cy + r * 0.35:.0f}" width="{r * 0.32:.0f}" height="{r * 0.75:.0f}" rx="6" fill="#8E5529" stroke="{LINE}" stroke-width="4"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{light}" stroke="{LINE}" stroke-width="4"/>'
            f'<path d="M{cx + r * 0.95:.0f} {cy + r * 0.3:.0f} A{r} {r} 0 0 1 {cx - r * 0.3:.0f} {cy + r * 0.95:.0f} A{r * 0.9:.0f} {r * 0.9:.0f} 0 0 0 {cx + r * 0.95:.0f} {cy + r * 0.3:.0f} Z" fill="{dark}"/>'
            f'<circle cx="{cx - r * 0.35:.0f}" cy="{cy - r * 0.35:.0f}" r="{r * 0.22:.0f}" fill="{top}"/>')


def tree_row(flip):
    xs = [70, 100, 65] if not flip else [90, 60, 95]
    body = "".join(tree(x, y, 52) for x, y in zip(xs, [95, 310, 525]))
    return svg(160, H, body)


def scenery(flip):
    body = tree(120, 130, 95, dark="#2F6E1E", light="#4E9A32", top="#6CC24A")
    body += f'<ellipse cx="{60 if not flip else 180}" cy="255" rx="46" ry="22" fill="#5DB33E" stroke="{LINE}" stroke-width="4"/>'
    return svg(240, 300, body)


def cloud():
    puffs = [(80, 85, 48), (140, 62, 60), (205, 84, 46), (150, 100, 44)]
    outline = "".join(f'<circle cx="{x}" cy="{y}" r="{r + 4}" fill="{LINE}"/>' for x, y, r in puffs)
    fill = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF"/>' for x, y, r in puffs)
    shade = '<ellipse cx="150" cy="116" rx="92" ry="18" fill="#DDEAF2"/>'
    return svg(300, 160, outline + fill + shade)


def ribbon():
    return svg(620, 120, f'''  <path d="M10 30 L60 30 L60 100 L10 100 L34 65 Z" fill="#A8A8A8" stroke="{LINE}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M610 30 L560 30 L560 100 L610 100 L586 65 Z" fill="#A8A8A8" stroke="{LINE}" stroke-width="6" stroke-linejoin="round"/>
  <rect x="48" y="12" width="524" height="82" rx="14" fill="#F2F2F2" stroke="{LINE}" stroke-width="6"/>
  <rect x="54" y="70" width="512" height="18" rx="6" fill="#C8C8C8"/>''')


def main():
    pictures = {
        "ground": ground(), "road": road(), "road_left": verge(False), "road_right": verge(True),
        "trees_left": tree_row(False), "trees_right": tree_row(True),
        "scenery_left": scenery(False), "scenery_right": scenery(True), "cloud": cloud(), "ribbon": ribbon(),
    }
    for name, text in pictures.items():
        with open(f"{OUT}/{name}.svg", "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
