"""Draws the sprites of the title screen (the graveyard) and the pause menu.

    python3 tools/art/title.py

Writes, under content/UI/Sprites/MainMenu/:
  Graveyard   one page of the graveyard at night: sky, moon, hill, fence, grass
  Stone       a rounded headstone
  StoneCross  a headstone with a cross on top
  Banner      the ribbon behind the game's name
  IconButton  the round oak button behind every icon
  SoundOn     a bell ringing
  SoundOff    a bell struck through
  Laurel      the achievements' wreath
  Quill       the credits' quill
  Globe       the social links' globe
  Door        the way out
  Badge       the red dot of something unseen
and prints each resource path with what it is.
"""

import math

from svg import (AMBER, GOLD, INK, NIGHT, OAK, OAK_DARK, PARCHMENT, PARCHMENT_DARK, RED, VIOLET, circle, ellipse,
                 linear, path, radial, rect, svg, write)

STONE = "#9C98A6"
STONE_DARK = "#6E6A7A"
MOSS = "#4E6B3A"


def graveyard():
    defs = (linear("sky", 0, 0, 0, 1100, [(0, NIGHT), (0.55, VIOLET), (1, "#6B4F78")])
            + radial("moon", 600, 170, 150, [(0, "#FFF4D6", 0.55), (1, "#FFF4D6", 0)])
            + linear("hill", 0, 620, 0, 1100, [(0, "#2F3B2A"), (1, "#1C2419")]))
    body = rect(0, 0, 768, 1100, "url(#sky)", None)
    for i in range(28):
        x = (i * 137) % 760 + 4
        y = (i * 89) % 520 + 12
        body += circle(x, y, 1.5 + (i % 3) * 0.8, "#F4E7CB", None, extra=' fill-opacity="0.7"')
    body += circle(600, 170, 150, "url(#moon)", None) + circle(600, 170, 52, "#F4E7CB", None)
    body += circle(622, 156, 44, "#E9D8B4", None, extra=' fill-opacity="0.35"')
    body += path("M0 700 Q190 610 400 660 Q600 710 768 630 L768 1100 L0 1100 Z", "url(#hill)", None)
    # The chapel on the hill.
    body += path("M90 640 L90 560 L130 520 L170 560 L170 640 Z", "#241C30", None)
    body += path("M122 520 L122 480 M110 494 L134 494", "none", "#241C30", 6)
    body += rect(120, 590, 20, 30, AMBER, None, rx=10, extra=' fill-opacity="0.8"')
    # The fence along the back of the graves.
    body += path("M0 745 L768 715", "none", "#1A1422", 6)
    for i in range(17):
        x = i * 48 + 8
        y = 745 - x * 30 / 768
        body += path(f"M{x} {y + 20} L{x} {y - 38} L{x + 6} {y - 48} L{x + 12} {y - 38} L{x + 12} {y + 20} Z",
                     "#1A1422", None)
    # Tufts of grass over the ground.
    for i in range(40):
        x = (i * 71) % 768
        y = 800 + (i * 53) % 280
        body += path(f"M{x} {y} l6 -18 l4 18 l6 -14 l3 14", "none", MOSS, 3)
    return svg(768, 1100, body, defs)


def stone(cross):
    defs = linear("face", 0, 0, 200, 260, [(0, "#B8B4C2"), (0.6, STONE), (1, STONE_DARK)])
    body = ellipse(100, 262, 92, 14, "#000000", None, extra=' fill-opacity="0.35"')
    if cross:
        body += path("M86 4 L114 4 L114 40 L146 40 L146 66 L114 66 L114 96 L86 96 L86 66 L54 66 L54 40 L86 40 Z",
                     "url(#face)", INK, 4)
        body += path("M24 262 L24 100 Q24 84 40 84 L160 84 Q176 84 176 100 L176 262 Z", "url(#face)", INK, 5)
    else:
        body += path("M20 262 L20 100 Q20 20 100 20 Q180 20 180 100 L180 262 Z", "url(#face)", INK, 5)
    body += path("M40 250 Q60 236 84 248 Q110 238 130 250 Q150 240 166 250 L166 258 L34 258 Z", MOSS, None,
                 extra=' fill-opacity="0.85"')
    body += path("M150 130 L142 160 L152 176", "none", STONE_DARK, 3)
    return svg(200, 280, body, defs)


def banner():
    defs = linear("cloth", 0, 0, 0, 150, [(0, "#D8683E"), (1, "#8E2F19")])
    body = (path("M10 40 L80 40 L80 130 L10 130 L40 85 Z", "#7A2714", INK, 4)
            + path("M630 40 L560 40 L560 130 L630 130 L600 85 Z", "#7A2714", INK, 4)
            + path("M60 20 L580 20 L580 116 L60 116 Z", "url(#cloth)", INK, 5)
            + path("M76 32 L564 32 M76 104 L564 104", "none", GOLD, 3))
    return svg(640, 150, body, defs)


def icon_button():
    defs = radial("wood", 52, 44, 64, [(0, "#A06C3C"), (1, OAK_DARK)])
    body = (circle(58, 62, 50, "#000000", None, extra=' fill-opacity="0.3"')
            + circle(56, 56, 50, "url(#wood)", INK, 4)
            + circle(56, 56, 40, "none", GOLD, 3))
    return svg(112, 116, body, defs)


def bell(struck):
    body = (path("M32 70 Q32 30 56 24 Q80 30 80 70 L88 80 L24 80 Z", GOLD, INK, 4)
            + circle(56, 88, 8, GOLD, INK, 4) + path("M56 24 L56 14", "none", INK, 4))
    if struck:
        body += path("M20 100 L92 12", "none", RED, 9)
    else:
        body += path("M90 40 Q100 56 90 72 M18 40 Q8 56 18 72", "none", PARCHMENT, 5)
    return svg(112, 112, body)


def laurel():
    body = ""
    for side in (-1, 1):
        body += path(f"M56 96 Q{56 + side * 40} 80 {56 + side * 34} 24", "none", GOLD, 5)
        for i in range(5):
            a = math.radians(110 - i * 18)
            x = 56 + side * (34 * math.cos(a) + 6)
            y = 92 - i * 15
            body += ellipse(x, y, 9, 5, GOLD, INK, 2, extra=f' transform="rotate({side * (40 - i * 10)} {x} {y})"')
    body += circle(56, 50, 10, RED, INK, 3)
    return svg(112, 112, body)


def quill():
    body = (path("M86 10 Q40 30 30 92 L40 88 Q56 44 86 10 Z", PARCHMENT, INK, 4)
            + path("M30 92 L22 104", "none", INK, 5)
            + path("M80 20 Q54 40 40 80", "none", PARCHMENT_DARK, 2))
    return svg(112, 112, body)


def globe():
    body = (circle(56, 56, 38, "#5C7FA8", INK, 4)
            + path("M56 18 Q30 56 56 94 Q82 56 56 18 M18 56 L94 56 M24 36 Q56 46 88 36 M24 76 Q56 66 88 76", "none",
                   PARCHMENT, 3))
    return svg(112, 112, body)


def door():
    body = (path("M30 98 L30 30 Q30 12 56 12 Q82 12 82 30 L82 98 Z", OAK, INK, 4)
            + path("M44 98 L44 34 Q44 26 56 26 Q68 26 68 34 L68 98", "none", OAK_DARK, 3)
            + circle(74, 62, 4, GOLD, INK, 2) + path("M20 98 L92 98", "none", INK, 5))
    return svg(112, 112, body)


def badge():
    return svg(40, 40, circle(20, 20, 16, RED, INK, 3) + circle(15, 14, 4, "#F29A6E", None))


SPRITES = [
    ("Graveyard", graveyard, "one page of the graveyard at night"),
    ("Stone", lambda: stone(False), "a rounded headstone"),
    ("StoneCross", lambda: stone(True), "a headstone with a cross"),
    ("Banner", banner, "the ribbon behind the game's name"),
    ("IconButton", icon_button, "the round oak icon button"),
    ("SoundOn", lambda: bell(False), "a bell ringing"),
    ("SoundOff", lambda: bell(True), "a bell struck through"),
    ("Laurel", laurel, "the achievements' wreath"),
    ("Quill", quill, "the credits' quill"),
    ("Globe", globe, "the social links' globe"),
    ("Door", door, "the way out"),
    ("Badge", badge, "the dot of something unseen"),
]


def main():
    for name, draw, what in SPRITES:
        print(write(f"UI/Sprites/MainMenu/{name}.svg", draw()), "-", what)


if __name__ == "__main__":
    main()
