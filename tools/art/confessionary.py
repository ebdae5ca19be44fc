"""Draws the confessionary's own sprites.

    python3 tools/art/confessionary.py

- UI/Sprites/Confessionary/PersonShadow: the soft shadow a person casts on
  the confessional's sill.
- UI/Sprites/Confessionary/CandleLight: a white glow, tinted and flickered by
  the skins over the person viewport.
- UI/Sprites/Skins/<Skin>/BackgroundWide: each skin's scene background for
  the landscape layout (1366 x 768): the confessional's arch on the left,
  where the person stands, and the skin's wall and windows to the right,
  behind the card.
"""

from make_sprites import SKINS, candle, window
from svg import AMBER, INK, WHITE, OAK_DEEP, svg, linear, radial, path, ellipse, circle, rect, write

WIDE_W, WIDE_H = 1366, 768


def person_shadow():
    defs = radial("shade", 150, 30, 150, [(0, INK, 0.55), (0.6, INK, 0.25), (1, INK, 0)])
    return svg(300, 60, ellipse(150, 30, 150, 30, "url(#shade)", None), defs)


def candle_light():
    defs = radial("light", 200, 200, 200, [(0, WHITE, 0.9), (0.45, WHITE, 0.35), (1, WHITE, 0)])
    return svg(400, 400, circle(200, 200, 200, "url(#light)", None), defs)


def wide_background(skin):
    top, bottom, frame, dark, light, _ = SKINS[skin]
    w, h = WIDE_W, WIDE_H
    arch_x = 355  # the arch's centre, where the person stands
    defs = linear("wall", 0, 0, 0, h, [(0, top), (1, bottom)])
    defs += radial("glow", arch_x, 430, 520, [(0, AMBER, 0.45), (0.5, AMBER, 0.12), (1, AMBER, 0)])
    out = rect(0, 0, w, h, "url(#wall)", None)
    if skin == "House":
        for x in range(0, w, 96):
            out += path(f"M{x} 0 L{x} {h}", "none", OAK_DEEP, 4)
        out += window(skin, 760, 120, 130, 200, light, frame, dark) + window(skin, 1080, 120, 130, 200, light, frame, dark)
    elif skin == "Church":
        for row, y in enumerate(range(0, h, 80)):
            out += path(f"M0 {y} L{w} {y}", "none", dark, 3)
            for x in range(row % 2 * 70, w, 140):
                out += path(f"M{x} {y} L{x} {y + 80}", "none", dark, 3)
        out += window(skin, 760, 90, 150, 270, light, frame, dark) + window(skin, 1080, 90, 150, 270, light, frame, dark)
    elif skin == "Abbey":
        for x in range(-40, w, 200):
            out += path(f"M{x} 470 L{x} 230 Q{x} 130 {x + 100} 130 Q{x + 200} 130 {x + 200} 230 L{x + 200} 470 Z", light, dark, 10)
            out += rect(x - 16, 130, 32, 360, frame, dark, 4)
        out += rect(0, 470, w, 34, frame, dark, 4)
    else:
        out += window(skin, 820, 40, 260, 420, light, frame, dark)
        for x in (40, 1270):
            out += rect(x, 0, 56, h, "#3A2B4C", INK, 4) + rect(x + 16, 0, 24, h, "#4A3A60", None)
    out += circle(arch_x, 430, 520, "url(#glow)", None)
    arch = f"M{arch_x - 220} {h} L{arch_x - 220} 300 Q{arch_x - 220} 150 {arch_x} 130 Q{arch_x + 220} 150 {arch_x + 220} 300 L{arch_x + 220} {h} Z"
    out += path(arch, "none", dark, 22) + path(arch, "none", frame, 12)
    out += rect(arch_x - 264, 640, 528, 36, frame, dark, 6, rx=6) + rect(arch_x - 244, 676, 488, 92, dark, None)
    out += candle(arch_x - 274, 575, 0.9) + candle(arch_x + 274, 575, 0.9)
    return svg(w, h, out, defs)


def main():
    written = [
        write("UI/Sprites/Confessionary/PersonShadow.svg", person_shadow()),
        write("UI/Sprites/Confessionary/CandleLight.svg", candle_light()),
    ]
    for skin in SKINS:
        written.append(write(f"UI/Sprites/Skins/{skin}/BackgroundWide.svg", wide_background(skin)))
    for resource in written:
        print(resource)


if __name__ == "__main__":
    main()
