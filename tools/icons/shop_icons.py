#!/usr/bin/env python3
"""Draws the boost-item pictures and the instant-cash coin pile of the shops.

One medallion per multiple and duration band (DataUtils::GetItemBoostImage:
band 1 up to an hour, 2 up to a day, 3 up to two weeks): bronze, silver and
gold, with the multiple written in stroke digits so it reads at 40 px.
Run from the repository root: python3 tools/icons/shop_icons.py
"""
import os

OUT = "assets/Images/UI/Shop/Boost"
OUTLINE = "#2B1D14"
MULTIPLES = [2, 4, 10, 20, 50, 100, 1000]
# (fill, shade, highlight) per duration band.
BANDS = {
    1: ("#E39B5A", "#B96F35", "#F4C391"),
    2: ("#C9D3DC", "#93A2B0", "#EEF3F7"),
    3: ("#FFC93C", "#E0A21B", "#FFE58A"),
}
# Stroke glyphs on a 10 x 16 cell, y down.
GLYPHS = {
    "0": "M5 0 Q10 0 10 8 Q10 16 5 16 Q0 16 0 8 Q0 0 5 0 Z",
    "1": "M2 3 L6 0 V16",
    "2": "M0 4 Q0 0 5 0 Q10 0 10 5 Q10 9 0 16 H10",
    "4": "M7 16 V0 L0 11 H10",
    "5": "M10 0 H1 L0 7 Q3 6 5 6 Q10 6 10 11 Q10 16 5 16 Q1 16 0 13",
    "x": "M0 6 L7 16 M7 6 L0 16",
}
ADVANCE = {"x": 10, "1": 9}


def text_paths(text, box_w, box_h, cx, cy):
    width = sum(ADVANCE.get(c, 13) for c in text) - 3
    scale = min(box_w / width, box_h / 16)
    x0 = cx - width * scale / 2
    y0 = cy - 8 * scale
    parts, x = [], 0
    for c in text:
        parts.append(f'<path transform="translate({x0 + x * scale:.1f} {y0:.1f}) scale({scale:.3f})" d="{GLYPHS[c]}"/>')
        x += ADVANCE.get(c, 13)
    return "".join(parts), scale


def medallion(multiple, band):
    fill, shade, light = BANDS[band]
    glyphs, scale = text_paths(f"x{multiple}", 84, 44, 64, 60)
    # Pixel widths at 128: bold where the number is short, thinner for four digits.
    white = max(5.0, min(9.0, 3.4 * scale))
    dark = white + 6
    rays = "".join(
        f'<path d="M64 64 L{64 + 62 * c:.1f} {64 + 62 * s:.1f}" />'
        for c, s in [(1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71), (0, -1), (0.71, -0.71)]
    )
    marks = "".join(
        f'<circle cx="{64 + (i - (band - 1) / 2) * 18:.0f}" cy="96" r="6" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="3"/>'
        for i in range(band)
    )
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <g stroke="{light}" stroke-width="5" stroke-linecap="round" opacity="0.55">{rays}</g>
  <circle cx="64" cy="64" r="50" fill="{fill}" stroke="{OUTLINE}" stroke-width="6"/>
  <path d="M104 40 A47 47 0 0 1 40 104 A50 50 0 0 0 104 40 Z" fill="{shade}"/>
  <ellipse cx="46" cy="36" rx="14" ry="8" fill="{light}" transform="rotate(-30 46 36)"/>
  <g fill="none" stroke="{OUTLINE}" stroke-linecap="round" stroke-linejoin="round">{glyphs.replace('<path ', f'<path stroke-width="{dark / scale:.2f}" ')}</g>
  <g fill="none" stroke="#FFFFFF" stroke-linecap="round" stroke-linejoin="round">{glyphs.replace('<path ', f'<path stroke-width="{white / scale:.2f}" ')}</g>
  {marks}
</svg>
'''


def coin(cx, cy):
    return (f'<ellipse cx="{cx}" cy="{cy + 5}" rx="22" ry="9" fill="#E0A21B" stroke="{OUTLINE}" stroke-width="5"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="22" ry="9" fill="#FFC93C" stroke="{OUTLINE}" stroke-width="5"/>')


def coin_group():
    stacks = [(38, [100, 88, 76]), (90, [100, 88, 76, 64]), (64, [104, 92, 80, 68, 56, 44])]
    body = "".join(coin(x, y) for x, ys in stacks for y in ys)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  {body}
  <ellipse cx="58" cy="42" rx="8" ry="3" fill="#FFE58A"/>
</svg>
'''


def main():
    os.makedirs(OUT, exist_ok=True)
    for m in MULTIPLES:
        for band in BANDS:
            with open(f"{OUT}/x{m}_{band}.svg", "w") as f:
                f.write(medallion(m, band))
    with open(f"{OUT}/CoinGroup.svg", "w") as f:
        f.write(coin_group())


if __name__ == "__main__":
    main()
