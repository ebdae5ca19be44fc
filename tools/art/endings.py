"""Draws the picture of every ending and the locked picture.

    python3 tools/art/endings.py

Each picture is a small scene, 600x420, seen through the same night-violet
frame with a gold rule, with one motif that tells the ending. Reads the
ArtID column of content/Data/Endings.csv and writes
content/Deaths/Graphics/<ArtID>.svg for each row, and
content/Deaths/Graphics/00 Locked.svg (the frame, blank and padlocked, for an
ending not yet met). An ArtID without a scene here is reported and the
script exits with 1. Prints each resource path with what it shows.
"""

import csv
import os
import sys

from night import crescent
from svg import (AMBER, CONTENT, GOLD, INK, NIGHT, OAK, OAK_DARK, OAK_DEEP, PARCHMENT, PARCHMENT_DARK, RED, VIOLET,
                 circle, ellipse, linear, path, radial, rect, svg, write)

W, H = 600, 420
X0, Y0, X1, Y1 = 28, 28, 572, 392  # the window inside the frame
STONE = "#9D93A8"
STONE_DARK = "#6C6280"
SNOW = "#E4E1EE"
SKIN = "#F1C9A5"
SHADE = "#2A2040"
CREAM = "#F4E7CB"
LINE = 3


# ---------------------------------------------------------------- pieces

def rounded(x, y, w, h, r):
    return (f"M{x + r} {y} H{x + w - r} A{r} {r} 0 0 1 {x + w} {y + r} V{y + h - r} A{r} {r} 0 0 1 {x + w - r} {y + h}"
            f" H{x + r} A{r} {r} 0 0 1 {x} {y + h - r} V{y + r} A{r} {r} 0 0 1 {x + r} {y} Z")


def group(body, transform):
    return f'  <g transform="{transform}">\n{body}  </g>\n'


def frame():
    """The violet frame over the scene's edges, its gold rule and corner studs."""
    body = path(rounded(0, 0, W, H, 22) + " " + rounded(X0, Y0, X1 - X0, Y1 - Y0, 14), "url(#frame)", INK, LINE,
                ' fill-rule="evenodd"')
    body += path(rounded(12, 12, W - 24, H - 24, 16), "none", GOLD, 2)
    for cx, cy in ((14, 14), (W - 14, 14), (14, H - 14), (W - 14, H - 14)):
        body += circle(cx, cy, 5, GOLD, INK, 2)
    for cx, cy in ((W / 2, 14), (W / 2, H - 14)):
        body += path(f"M{cx} {cy - 8} L{cx + 8} {cy} L{cx} {cy + 8} L{cx - 8} {cy} Z", GOLD, INK, 2)
    return body


FRAME_DEFS = (linear("frame", 0, 0, 0, H, [(0, "#6B4E86"), (0.5, VIOLET), (1, NIGHT)])
              + radial("vignette", W / 2, H / 2, 340, [(0, NIGHT, 0), (0.6, NIGHT, 0), (1, NIGHT, 0.6)])
              + '    <radialGradient id="candleglow" cx="0.5" cy="0.5" r="0.5">\n'
              f'      <stop offset="0" stop-color="{AMBER}" stop-opacity="0.5"/>\n'
              f'      <stop offset="1" stop-color="{AMBER}" stop-opacity="0"/>\n'
              '    </radialGradient>\n')


def picture(defs, body):
    body += rect(0, 0, W, H, "url(#vignette)", None)
    return svg(W, H, body + frame(), FRAME_DEFS + defs)


def sky(stops):
    return linear("sky", 0, Y0, 0, 330, stops), rect(0, 0, W, H, "url(#sky)", None)


NIGHT_SKY = [(0, NIGHT), (1, VIOLET)]
DUSK_SKY = [(0, NIGHT), (0.45, VIOLET), (0.8, "#8A4E5E"), (1, "#C7764A")]
FIRE_SKY = [(0, NIGHT), (0.5, "#5A2A3A"), (0.85, RED), (1, GOLD)]
DAWN_SKY = [(0, VIOLET), (0.55, "#A8667A"), (1, "#E8B36A")]


def stars(count, top=40, bottom=200):
    body = ""
    for i in range(count):
        x = X0 + 10 + (i * 197) % (X1 - X0 - 20)
        y = top + (i * 131) % (bottom - top)
        body += circle(x, y, 1.2 + (i % 3) * 0.7, CREAM, None, extra=f' fill-opacity="{0.35 + (i % 4) * 0.15:.2f}"')
    return body


def moon(cx, cy, r=30):
    return (circle(cx, cy, r * 2.4, "url(#halo)", None)
            + crescent(cx, cy, r, cx + r * 0.45, cy - r * 0.25, r * 0.88, CREAM))


def halo_def(cx, cy, r=72):
    return radial("halo", cx, cy, r, [(0, CREAM, 0.3), (1, CREAM, 0)])


def interior(wall="#4A3350", floor_y=300):
    """A dim room: a plank wall and a board floor, lit warm where the scene adds a glow."""
    defs = (linear("wall", 0, Y0, 0, floor_y, [(0, NIGHT), (1, wall)])
            + linear("floor", 0, floor_y, 0, Y1, [(0, OAK_DARK), (1, OAK_DEEP)]))
    body = rect(0, 0, W, floor_y, "url(#wall)", None)
    for x in range(60, W, 64):
        body += path(f"M{x} {Y0} L{x} {floor_y}", "none", NIGHT, 2, ' stroke-opacity="0.5"')
    body += rect(0, floor_y, W, H - floor_y, "url(#floor)", None)
    body += path(f"M0 {floor_y} L{W} {floor_y}", "none", INK, LINE)
    for k in range(1, 4):
        y = floor_y + k * 26
        body += path(f"M0 {y} L{W} {y}", "none", OAK_DEEP, 2, ' stroke-opacity="0.7"')
    return defs, body


def ground(y, fill=OAK_DEEP, wave=10):
    return path(f"M0 {y} Q150 {y - wave} 300 {y} Q450 {y + wave} {W} {y - wave / 2} L{W} {H} L0 {H} Z", fill, INK, LINE)


def hills(y, fill, amplitude=30):
    return path(f"M0 {y} Q120 {y - amplitude} 240 {y - 5} Q380 {y + amplitude * 0.5} 470 {y - amplitude * 0.7}"
                f" Q540 {y - amplitude} {W} {y - 10} L{W} {H} L0 {H} Z", fill, None)


def roofs(y, fill=SHADE, windows=True):
    d = (f"M0 {y} L0 {y - 40} L50 {y - 75} L100 {y - 40} L100 {y - 55} L150 {y - 95} L200 {y - 55} L200 {y - 35}"
         f" L400 {y - 35} L400 {y - 60} L450 {y - 100} L500 {y - 60} L500 {y - 45} L550 {y - 80} L{W} {y - 45}"
         f" L{W} {y} Z")
    body = path(d, fill, INK, LINE)
    if windows:
        for x, wy in ((40, y - 30), (140, y - 40), (430, y - 45), (520, y - 35)):
            body += rect(x, wy, 12, 16, AMBER, INK, 2, rx=2)
    return body


def candle(x, base, height=46, lit=True, width=14):
    top = base - height
    body = rect(x - width / 2, top, width, height, CREAM, INK, 2, rx=2)
    body += path(f"M{x} {top} L{x} {top - 6}", "none", INK, 2)
    if lit:
        body = circle(x, top - 14, 40, "url(#candleglow)", None) + body
        body += path(f"M{x} {top - 4} Q{x - 7} {top - 14} {x} {top - 28} Q{x + 7} {top - 14} {x} {top - 4} Z", GOLD,
                     INK, 1.5)
    return body


def room_glow(cx, cy, r, colour=AMBER, strength=0.55):
    """The warm light of the room around (cx, cy): a def and the disc that shows it."""
    return radial("room", cx, cy, r, [(0, colour, strength), (1, colour, 0)]), circle(cx, cy, r, "url(#room)", None)


def holder(x, base):
    return (ellipse(x, base + 4, 22, 6, GOLD, INK, 2)
            + path(f"M{x - 8} {base + 2} L{x - 6} {base - 4} L{x + 6} {base - 4} L{x + 8} {base + 2} Z", GOLD, INK, 2))


def fire(x, base, h, w):
    """A tongue of flame: red outside, gold inside."""
    outer = (f"M{x - w} {base} Q{x - w * 1.1} {base - h * 0.5} {x - w * 0.2} {base - h} Q{x + w * 0.1} {base - h * 0.6}"
             f" {x + w * 0.4} {base - h * 0.75} Q{x + w * 1.2} {base - h * 0.4} {x + w} {base} Z")
    inner = (f"M{x - w * 0.5} {base} Q{x - w * 0.6} {base - h * 0.35} {x} {base - h * 0.6}"
             f" Q{x + w * 0.6} {base - h * 0.3} {x + w * 0.5} {base} Z")
    return path(outer, RED, INK, 2) + path(inner, GOLD, None)


def priest_hat(x, y, s=1.0):
    """The priest's wide round hat, its brim's lowest point at (x, y)."""
    body = path(f"M{x - 22 * s} {y - 6 * s} Q{x - 22 * s} {y - 30 * s} {x} {y - 30 * s} Q{x + 22 * s} {y - 30 * s}"
                f" {x + 22 * s} {y - 6 * s} Z", SHADE, INK, 2.5)
    body += ellipse(x, y - 5 * s, 40 * s, 7 * s, SHADE, INK, 2.5)
    body += path(f"M{x - 21 * s} {y - 11 * s} Q{x} {y - 5 * s} {x + 21 * s} {y - 11 * s}", "none", GOLD, 3 * s)
    return body


def person(x, y, s=1.0, fill=SHADE, hair=None):
    """A villager from behind: shoulders and a head. With a hair colour the head is bowed: drawn low,
    over the shoulders, its crown and parting showing."""
    shoulders = (f"M{x - 26 * s} {y} Q{x - 28 * s} {y - 40 * s} {x} {y - 42 * s} Q{x + 28 * s} {y - 40 * s}"
                 f" {x + 26 * s} {y} Z")
    if hair is None:
        return circle(x, y - 56 * s, 14 * s, fill, INK, 2.5) + path(shoulders, fill, INK, 2.5)
    return (path(shoulders, fill, INK, 2.5) + circle(x, y - 40 * s, 14 * s, hair, INK, 2.5)
            + path(f"M{x} {y - 53 * s} Q{x + 3 * s} {y - 42 * s} {x} {y - 30 * s}", "none", INK, 1.5))


def pew(x, y, w):
    return rect(x, y, w, 16, OAK, INK, LINE, rx=3) + rect(x + 10, y + 16, 10, 24, OAK_DARK, INK, 2) + rect(
        x + w - 20, y + 16, 10, 24, OAK_DARK, INK, 2)


def snowflakes(count, top=40, bottom=380):
    body = ""
    for i in range(count):
        x = X0 + 6 + (i * 173) % (X1 - X0 - 12)
        y = top + (i * 97) % (bottom - top)
        body += circle(x, y, 1.5 + (i % 3), SNOW, None, extra=f' fill-opacity="{0.5 + (i % 3) * 0.2:.2f}"')
    return body


def cross(x, base, h, fill=STONE, lean=0):
    """A grave cross standing on base, leaning by lean degrees."""
    arm, bar = h * 0.3, base - h * 0.7
    points = [(-5, base), (-5, bar + 5), (-arm, bar + 5), (-arm, bar - 5), (-5, bar - 5), (-5, base - h),
              (5, base - h), (5, bar - 5), (arm, bar - 5), (arm, bar + 5), (5, bar + 5), (5, base)]
    shape = "M" + " L".join(f"{x + dx:.1f} {y:.1f}" for dx, y in points) + " Z"
    return group(path(shape, fill, INK, 2.5), f"rotate({lean} {x} {base})")


def plate(x, y, rx=34):
    return ellipse(x, y, rx, rx * 0.32, CREAM, INK, 2.5) + ellipse(x, y, rx * 0.62, rx * 0.18, PARCHMENT, INK, 1.5)


def bone(x, y, length, angle):
    shape = (rect(x - length / 2, y - 3, length, 6, CREAM, INK, 1.5, rx=3)
             + circle(x - length / 2, y - 4, 4, CREAM, INK, 1.5) + circle(x - length / 2, y + 4, 4, CREAM, INK, 1.5)
             + circle(x + length / 2, y - 4, 4, CREAM, INK, 1.5) + circle(x + length / 2, y + 4, 4, CREAM, INK, 1.5))
    return group(shape, f"rotate({angle} {x} {y})")


def table(y, x=70, w=460):
    return (rect(x, y, w, 18, OAK, INK, LINE, rx=3) + rect(x + 16, y + 18, 14, H - y, OAK_DARK, INK, LINE)
            + rect(x + w - 30, y + 18, 14, H - y, OAK_DARK, INK, LINE))


# ---------------------------------------------------------------- the scenes

def tallest_hat():
    defs, body = sky(DUSK_SKY)
    body += stars(14, 40, 140) + roofs(320)
    body += ground(318, "#4A3A4E", 6)
    # the plinth and the proud statue of the flock, chest out, hands on hips
    body += rect(236, 300, 128, 56, STONE_DARK, INK, LINE, rx=3) + rect(226, 292, 148, 14, STONE, INK, LINE, rx=3)
    figure = ("M270 292 L276 238 Q258 232 254 214 Q252 200 262 192 L268 198 Q266 208 276 214 L280 186"
              " Q300 176 320 186 L324 214 Q334 208 332 198 L338 192 Q348 200 346 214 Q342 232 324 238 L330 292 Z")
    body += path(figure, STONE, INK, LINE)
    body += circle(300, 168, 18, STONE, INK, LINE)
    body += path("M290 160 Q300 154 314 158", "none", STONE_DARK, 2)
    # the very tall hat, with a gold band and a feather
    body += path("M282 156 L286 56 L314 56 L318 156 Z", SHADE, INK, LINE)
    body += ellipse(300, 156, 34, 7, SHADE, INK, LINE)
    body += rect(285, 132, 30, 10, GOLD, INK, 2)
    body += path("M314 120 Q348 96 340 58 Q330 92 312 110 Z", "#3F6E6A", INK, 2)
    body += circle(336, 70, 6, GOLD, INK, 1.5) + circle(336, 70, 2.5, "#2E4F8A", None)
    # the priest's own hat, too small for the statue, left at its foot
    body += priest_hat(410, 352, 0.8)
    return picture(defs, body)


def bowed_heads():
    defs, body = interior("#5A4060", 250)
    glow, disc = room_glow(300, 120, 200)
    defs += glow
    body += disc
    # the pulpit nobody looks at
    body += path("M250 150 L350 150 L340 230 L260 230 Z", OAK, INK, LINE)
    body += rect(240, 140, 120, 14, OAK_DARK, INK, LINE, rx=3) + rect(288, 230, 24, 24, OAK_DARK, INK, LINE)
    body += path("M266 170 L334 170 M270 200 L330 200", "none", OAK_DARK, 2)
    body += candle(345, 140, 30)
    # rows of bowed heads, the nearest largest
    hair = (OAK_DARK, PARCHMENT_DARK, "#C79A4A", OAK_DEEP, STONE, "#8E4A2A")
    for row, (y, s, count, shade) in enumerate(((262, 0.55, 9, "#3C2E4A"), (306, 0.75, 7, "#33273F"),
                                                (370, 1.0, 5, SHADE))):
        step = 520 / count
        for k in range(count):
            body += person(40 + step * (k + 0.5) + (row % 2) * 10, y, s, shade, hair[(k * 5 + row * 2) % len(hair)])
        body += pew(30, y, 540)
    return picture(defs, body)


def counting_house():
    defs, body = interior("#5A3F3A", 330)
    glow, disc = room_glow(300, 150, 240)
    defs += glow
    body += disc
    # the balance: a church on one pan, the fair price on the other
    body += rect(292, 110, 16, 210, OAK_DARK, INK, LINE) + path("M250 330 L350 330 L320 310 L280 310 Z", OAK, INK, LINE)
    body += rect(140, 100, 320, 12, GOLD, INK, LINE, rx=5) + circle(300, 106, 10, GOLD, INK, LINE)
    for x in (160, 440):
        body += path(f"M{x} 112 L{x - 56} 250 M{x} 112 L{x + 56} 250", "none", INK, 2)
        body += path(f"M{x - 70} 250 L{x + 70} 250 Q{x + 56} 274 {x} 276 Q{x - 56} 274 {x - 70} 250 Z", GOLD, INK,
                     LINE)
    # the little church, its pews and its priest's hat on top
    body += rect(122, 196, 76, 54, PARCHMENT, INK, LINE) + path("M114 198 L160 160 L206 198 Z", RED, INK, LINE)
    body += path("M160 160 L160 136 M150 144 L170 144", "none", INK, LINE)
    body += path("M150 250 L150 226 Q160 214 170 226 L170 250", OAK_DARK, INK, 2)
    body += priest_hat(182, 180, 0.45)
    # the price tag on a string
    body += path("M198 212 Q222 226 226 240", "none", CREAM, 2)
    body += path("M216 240 L236 236 L246 262 L226 270 Z", CREAM, INK, 2) + circle(231, 253, 5, GOLD, INK, 1.5)
    # the coins
    for k in range(6):
        body += ellipse(440 + (k % 2) * 4 - 2, 244 - k * 9, 26, 7, GOLD, INK, 2)
    body += ellipse(404, 246, 14, 5, GOLD, INK, 2) + ellipse(476, 246, 14, 5, GOLD, INK, 2)
    return picture(defs, body)


def empty_coffers():
    defs, body = sky(NIGHT_SKY)
    body += hills(300, "#3A2C4C")
    body += ground(330, OAK_DEEP, 4)
    # the church without its roof: bare walls and rafters against the rain
    body += path("M150 330 L150 190 L300 110 L450 190 L450 330 Z", STONE, INK, LINE)
    body += path("M180 330 L180 205 L300 142 L420 205 L420 330 Z", "#3A2C4C", INK, 2)
    for x in (210, 255, 300, 345, 390):
        top = 110 + abs(x - 300) * 80 / 150
        body += path(f"M{x} {top + 6} L{x} {top + 26}", "none", OAK_DARK, 6)
    body += path("M270 330 L270 270 Q300 240 330 270 L330 330", OAK_DEEP, INK, 2)
    # rain
    for i in range(70):
        x = X0 + (i * 89) % (X1 - X0)
        y = Y0 + (i * 53) % 330
        body += path(f"M{x} {y} L{x - 6} {y + 18}", "none", "#B9B2D6", 2, ' stroke-opacity="0.55"')
    # the open, empty coffer
    body += path("M360 350 L380 300 L480 300 L500 350 Z", OAK_DEEP, INK, LINE)
    body += path("M372 300 L388 262 L492 262 L480 300 Z", OAK, INK, LINE)
    body += rect(360, 350, 140, 36, OAK, INK, LINE, rx=3) + rect(420, 346, 20, 18, GOLD, INK, 2, rx=2)
    for x, y in ((120, 372), (250, 380), (530, 372)):
        body += ellipse(x, y, 30, 5, "#7A6E9A", None, extra=' fill-opacity="0.6"')
    return picture(defs, body)


def merry_vestry():
    defs, body = interior("#4E3350", 300)
    defs += linear("spill", 300, 110, 300, 390, [(0, GOLD), (1, AMBER)])
    glow, disc = room_glow(300, 200, 190, AMBER, 0.5)
    defs += glow
    body += disc
    # the door ajar, warm light spilling over the floor
    body += path("M240 300 L240 110 Q300 70 360 110 L360 300 Z", OAK_DEEP, INK, LINE)
    body += path("M250 300 L250 116 Q300 84 350 116 L350 300 Z", "url(#spill)", None)
    body += path("M250 300 L200 390 L420 390 L350 300 Z", GOLD, None, extra=' fill-opacity="0.35"')
    body += path("M250 300 L250 116 Q264 107 280 102 L292 96 L292 310 Z", OAK, INK, LINE)
    body += circle(282, 210, 5, GOLD, INK, 2)
    # a garland of hearts over the door
    body += path("M210 96 Q300 140 390 96", "none", CREAM, 2)
    for x, y in ((236, 108), (268, 120), (300, 124), (332, 120), (364, 108)):
        body += path(f"M{x} {y + 8} L{x - 8} {y} Q{x - 8} {y - 6} {x - 4} {y - 6} Q{x} {y - 6} {x} {y - 2}"
                     f" Q{x} {y - 6} {x + 4} {y - 6} Q{x + 8} {y - 6} {x + 8} {y} Z", RED, INK, 1.5)
    # the candle held once too often, and the dropped key
    body += holder(150, 336) + candle(150, 332, 40)
    key = ""
    for colour, width in ((INK, 9), (GOLD, 5)):  # an outline, then the gold over it
        key += circle(0, 0, 12, "none", colour, width) + path("M12 0 L58 0 M46 0 L46 12 M56 0 L56 10", "none", colour,
                                                              width)
    body += group(key, "translate(400 356) rotate(-12)")
    body += path("M460 360 Q474 340 470 330", "none", "#3F6E6A", 3) + circle(470, 326, 8, RED, INK, 2)
    return picture(defs, body)


def cold_beds():
    defs, body = sky([(0, NIGHT), (1, "#4A4470")])
    defs += halo_def(460, 96)
    body += stars(20, 40, 180) + moon(460, 96, 26)
    body += hills(290, "#2E2A48", 20)
    body += path("M0 310 Q150 290 300 306 Q450 322 600 300 L600 420 L0 420 Z", SNOW, INK, LINE)
    # old crosses in the snow, leaning, and a grave nobody was young enough to dig
    for x, h, lean in ((110, 90, -8), (190, 70, 5), (420, 80, -4), (500, 96, 7)):
        body += cross(x, 320, h, STONE, lean)
        body += ellipse(x, 322, 30, 6, "#C9C4DA", None)
    body += path("M220 364 Q300 318 380 364 Z", "#C9C4DA", INK, 2)
    spade = (rect(-5, -120, 10, 110, OAK, INK, 2, rx=3) + rect(-14, -128, 28, 8, OAK_DARK, INK, 2)
             + path("M-16 -10 L16 -10 L14 30 Q0 40 -14 30 Z", STONE_DARK, INK, LINE))
    body += group(spade, "translate(300 330) rotate(10)")
    body += snowflakes(46, 40, 390)
    return picture(defs, body)


def pitchforks():
    defs, body = sky(FIRE_SKY)
    body += hills(290, "#4A2232", 24)
    body += ground(320, OAK_DEEP, 6)
    # the priest's door, with a lamp, on the right
    body += path("M430 330 L430 150 L560 150 L560 330 Z", STONE_DARK, INK, LINE)
    body += path("M462 330 L462 220 Q495 190 528 220 L528 330 Z", OAK, INK, LINE)
    body += path("M495 206 L495 330 M470 260 L520 260", "none", OAK_DARK, 2) + circle(515, 280, 4, GOLD, INK, 1.5)
    # the crowd: pitchforks and torches raised
    for k, (x, s) in enumerate(((70, 1.0), (130, 1.15), (190, 0.95), (250, 1.1), (320, 1.0), (375, 0.9))):
        tool_x = x + (14 if k % 2 else -14) * s
        if k % 2 == 0:
            body += path(f"M{tool_x} 380 L{tool_x} {150 + k * 6}", "none", OAK_DARK, 6)
            t = 150 + k * 6
            body += path(f"M{tool_x - 14} {t} L{tool_x - 14} {t + 16} Q{tool_x} {t + 24} {tool_x + 14} {t + 16}"
                         f" L{tool_x + 14} {t} M{tool_x} {t - 4} L{tool_x} {t + 20}", "none", "#B9B2D6", 4)
        else:
            t = 170 + k * 4
            body += path(f"M{tool_x} 380 L{tool_x} {t}", "none", OAK, 7)
            body += fire(tool_x, t + 4, 42, 13)
        body += person(x, 392, s * 1.3, "#1E172D")
    for i in range(14):
        body += circle(90 + (i * 53) % 300, 70 + (i * 37) % 90, 1.5 + i % 2, GOLD, None, extra=' fill-opacity="0.7"')
    return picture(defs, body)


def sheep(x, y, s=1.0, facing=-1):
    body = ""
    for dx in (-12, 12):
        body += path(f"M{x + dx * s} {y + 10 * s} L{x + dx * s} {y + 34 * s}", "none", STONE_DARK, 5 * s)
    for dx, dy, r in ((-18, -4, 14), (-4, -10, 15), (12, -6, 14), (20, 4, 12), (-12, 8, 13), (6, 8, 14)):
        body += circle(x + dx * s, y + dy * s, r * s, CREAM, INK, 2)
    body += ellipse(x + facing * 30 * s, y + 6 * s, 9 * s, 12 * s, STONE_DARK, INK, 2)  # the head hung low
    body += ellipse(x + facing * 24 * s, y - 4 * s, 6 * s, 3 * s, STONE_DARK, INK, 1.5)
    return body


def wolf(x, y, s=1.0):
    d = (f"M{x - 40 * s} {y} L{x - 36 * s} {y - 22 * s} Q{x - 10 * s} {y - 30 * s} {x + 20 * s} {y - 26 * s}"
         f" L{x + 28 * s} {y - 40 * s} L{x + 32 * s} {y - 30 * s} L{x + 38 * s} {y - 42 * s} L{x + 40 * s} {y - 28 * s}"
         f" L{x + 52 * s} {y - 20 * s} L{x + 40 * s} {y - 14 * s} L{x + 34 * s} {y} L{x + 26 * s} {y}"
         f" L{x + 24 * s} {y - 10 * s} L{x - 24 * s} {y - 10 * s} L{x - 28 * s} {y} Z")
    tail = f"M{x - 36 * s} {y - 20 * s} Q{x - 56 * s} {y - 16 * s} {x - 60 * s} {y - 2 * s}"
    return (path(tail, "none", NIGHT, 6 * s) + path(d, NIGHT, INK, 2)
            + circle(x + 36 * s, y - 27 * s, 2.5 * s, GOLD, None))


def patient_flock():
    defs, body = sky(NIGHT_SKY)
    defs += halo_def(150, 90)
    body += stars(22, 40, 170) + moon(150, 90, 28)
    body += path("M0 250 Q140 230 260 214 Q380 200 460 214 Q540 228 600 240 L600 420 L0 420 Z", "#3A2C4C", INK, LINE)
    body += wolf(330, 214, 0.9) + wolf(420, 212, 1.0) + wolf(500, 226, 0.8)
    # the silent flock below, every head down
    body += path("M0 320 Q300 300 600 322 L600 420 L0 420 Z", "#2A2040", INK, LINE)
    for x, y, s in ((110, 326, 1.0), (210, 340, 1.1), (320, 330, 0.95), (430, 344, 1.1), (520, 330, 0.9)):
        body += sheep(x, y, s)
    # eyes in the dark bushes
    for x, y in ((70, 270), (250, 262), (560, 272)):
        body += ellipse(x, y + 6, 34, 16, NIGHT, None)
        body += circle(x - 6, y + 4, 2.5, GOLD, None) + circle(x + 6, y + 4, 2.5, GOLD, None)
    return picture(defs, body)


def long_nap():
    defs, body = sky(DUSK_SKY)
    defs += halo_def(470, 90)
    body += stars(16, 40, 140) + moon(470, 90, 24)
    body += ground(330, "#4A3A4E", 6)
    # the cottage walls, and the thatch fallen in on the sleeper
    body += path("M140 330 L140 230 L460 230 L460 330 Z", PARCHMENT_DARK, INK, LINE)
    body += path("M160 330 L160 270 M440 330 L440 270", "none", OAK_DARK, 6)
    body += path("M110 250 Q150 190 230 196 L280 150 L320 168 Q420 180 490 250 Q470 300 400 310 Q300 326 200 308"
                 " Q130 296 110 250 Z", "#C79A4A", INK, LINE)
    for i in range(16):
        x = 130 + i * 22
        body += path(f"M{x} {262 + (i % 3) * 8} L{x + 12} {286 + (i % 2) * 10}", "none", "#8E6A2A", 3)
    body += path("M230 196 L196 150 M320 168 L360 126 M280 150 L280 120", "none", OAK_DARK, 8)
    # the slippers and the nightcap sticking out
    for x, y, angle in ((446, 300, -16), (452, 322, -4)):
        body += group(path("M0 0 L0 -16 Q22 -22 38 -16 Q50 -18 54 -32 Q60 -14 48 -3 Q40 0 30 0 Z", RED, INK, 2.5)
                      + path("M2 -2 L36 -2", "none", CREAM, 3) + circle(54, -33, 5, GOLD, INK, 1.5),
                      f"translate({x} {y}) rotate({angle})")
    body += path("M150 300 Q118 296 96 320 Q124 318 140 314 Z", CREAM, INK, 2.5) + circle(94, 322, 7, CREAM, INK, 2)
    # the candle that went out
    body += holder(530, 360) + candle(530, 356, 30, False)
    body += path("M530 318 Q524 304 532 294 Q540 284 532 270", "none", STONE, 2, ' stroke-opacity="0.7"')
    return picture(defs, body)


def ceaseless_bell():
    defs, body = interior("#4E3A5C", 300)
    glow, disc = room_glow(300, 110, 220, CREAM, 0.35)
    defs += glow
    body += disc
    # the pulpit and the bracket where the priest stood
    body += path("M220 200 L380 200 L364 300 L236 300 Z", OAK, INK, LINE) + rect(206, 188, 188, 16, OAK_DARK, INK, LINE,
                                                                                 rx=3)
    body += path("M240 224 L360 224 M246 260 L354 260", "none", OAK_DARK, 2)
    body += path("M300 188 L300 60 L360 60", "none", OAK_DEEP, 10) + path("M300 188 L300 60 L360 60", "none", OAK, 5)
    # the bell, swinging, in the priest's place
    bell_shape = ("M0 0 Q-30 4 -34 44 Q-36 66 -50 74 L50 74 Q36 66 34 44 Q30 4 0 0 Z")
    body += group(path("M0 -6 L0 4", "none", INK, 6) + path(bell_shape, GOLD, INK, LINE)
                  + circle(0, 82, 9, OAK_DARK, INK, 2) + path("M-24 60 L24 60", "none", "#B77A23", 3),
                  "translate(360 64) rotate(-14)")
    for x, bulge in ((430, 12), (450, 12), (250, -12), (230, -12)):
        body += path(f"M{x} 90 Q{x + bulge} 130 {x} 170", "none", CREAM, 3, ' stroke-opacity="0.6"')
    # an hourglass on the pulpit's edge, and tools waiting by the wall
    body += path("M214 150 L246 150 L232 168 L246 186 L214 186 L228 168 Z", CREAM, INK, 2)
    body += path("M220 154 L240 154 L230 166 Z M230 170 L242 184 L218 184 Z", GOLD, None)
    body += rect(210, 144, 40, 6, OAK_DARK, INK, 2) + rect(210, 186, 40, 6, OAK_DARK, INK, 2)
    body += path("M480 300 L500 130 M500 130 Q540 130 552 160", "none", OAK, 6) + path("M500 130 Q540 130 552 160",
                                                                                        "none", STONE, 4)
    body += path("M90 300 L100 150 M86 156 L114 150", "none", OAK, 6) + path("M84 158 L116 150 L118 162 L86 168 Z",
                                                                             STONE, INK, 2)
    return picture(defs, body)


def last_feast():
    defs, body = interior("#5A3B3A", 260)
    glow, disc = room_glow(300, 160, 260)
    defs += glow
    body += disc
    # a long table after the last course
    body += rect(50, 300, 20, 100, OAK_DEEP, INK, LINE) + rect(530, 300, 20, 100, OAK_DEEP, INK, LINE)
    body += path("M60 220 L540 220 L570 296 L30 296 Z", OAK, INK, LINE) + rect(30, 296, 540, 18, OAK_DARK, INK, LINE)
    body += path("M90 236 Q300 226 510 236", "none", CREAM, 2, ' stroke-opacity="0.6"')
    for x in (110, 490):
        body += holder(x, 232) + candle(x, 228, 24, True, 12)
    body += plate(170, 250, 40) + bone(170, 248, 30, 20) + plate(430, 250, 40) + bone(436, 247, 26, -30)
    # the goblet knocked over
    goblet = (path("M-14 -30 L14 -30 L8 -8 Q0 -2 -8 -8 Z", GOLD, INK, 2) + rect(-2, -4, 4, 14, GOLD, INK, 1.5)
              + ellipse(0, 12, 10, 3, GOLD, INK, 1.5))
    body += group(goblet, "translate(520 236) rotate(80)")
    # the great platter, the cover lifted, only the apple left waiting
    body += ellipse(300, 246, 96, 22, "#C8C4D2", INK, LINE) + ellipse(300, 242, 76, 15, "#E4E1EE", INK, 2)
    cover = path("M-68 0 Q-64 -70 0 -74 Q64 -70 68 0 Z", "#D8D4E2", INK, LINE) + circle(0, -80, 8, "#C8C4D2", INK, 2)
    body += group(cover, "translate(300 196) rotate(-24) translate(-30 -40)")
    body += circle(300, 226, 16, RED, INK, 2.5) + path("M300 212 Q302 202 308 198", "none", OAK_DARK, 3)
    body += path("M304 206 Q316 196 320 204 Q312 210 304 206 Z", "#3F6E6A", INK, 1.5)
    # knife and fork waiting at the empty place
    fork = rect(-3, 0, 6, 40, STONE, INK, 1.5, rx=2) + path("M-6 0 L-6 -12 M0 0 L0 -12 M6 0 L6 -12", "none", STONE, 2.5)
    body += group(fork, "translate(226 262) rotate(-70)")
    body += group(rect(-3, -12, 6, 52, STONE, INK, 1.5, rx=2), "translate(380 268) rotate(70)")
    return picture(defs, body)


def thin_winter():
    defs, body = interior("#463458", 280)
    # the frosted window on the night
    defs += linear("pane", 0, 60, 0, 240, [(0, NIGHT), (1, "#4A4470")])
    body += rect(190, 60, 220, 180, OAK_DARK, INK, LINE, rx=6)
    body += rect(204, 74, 192, 152, "url(#pane)", INK, 2)
    for i in range(14):
        x, y = 212 + (i * 53) % 176, 84 + (i * 37) % 132
        body += circle(x, y, 2 + i % 2, SNOW, None, extra=' fill-opacity="0.8"')
    for cx, cy, sx, sy in ((204, 74, 1, 1), (396, 74, -1, 1), (204, 226, 1, -1), (396, 226, -1, -1)):
        body += path(f"M{cx} {cy} L{cx + 28 * sx} {cy} Q{cx + 8 * sx} {cy + 8 * sy} {cx} {cy + 28 * sy} Z", SNOW,
                     None, extra=' fill-opacity="0.8"')
    body += path("M300 74 L300 226 M204 150 L396 150", "none", OAK_DARK, 8)
    body += rect(176, 240, 248, 14, OAK, INK, LINE, rx=3)
    # the bare table: an empty bowl, a spoon and one crust
    body += table(300, 90, 420)
    body += path("M240 300 Q240 268 300 268 Q360 268 360 300 Z", PARCHMENT_DARK, INK, LINE)
    body += ellipse(300, 270, 60, 10, "#3B2A32", INK, LINE)
    body += group(ellipse(0, 0, 9, 6, STONE, INK, 1.5) + rect(9, -2, 52, 4, STONE, INK, 1.5, rx=2),
                  "translate(386 292) rotate(-8)")
    body += path("M190 296 Q196 284 214 286 Q226 290 222 298 Z", "#C79A4A", INK, 2)
    body += holder(150, 296) + candle(150, 292, 50, True, 8)
    return picture(defs, body)


def neighbours_field():
    defs, body = sky(FIRE_SKY)
    body += hills(300, "#4A2232", 20)
    body += ground(326, "#2E3426", 6)
    # the last roof standing, burning
    body += rect(200, 220, 200, 110, PARCHMENT_DARK, INK, LINE)
    body += path("M180 224 L300 140 L420 224 Z", "#6B4A2A", INK, LINE)
    body += rect(236, 252, 34, 34, AMBER, INK, 2) + rect(330, 252, 34, 34, AMBER, INK, 2)
    body += path("M290 330 L290 280 L316 280 L316 330", OAK_DARK, INK, 2)
    for x, h, w in ((214, 60, 22), (252, 96, 28), (300, 120, 32), (350, 90, 26), (392, 58, 20)):
        base = 224 - (84 - abs(x - 300) * 84 / 120) * 0.9
        body += fire(x, base + 12, h, w)
    for i in range(18):
        body += circle(180 + (i * 47) % 260, 50 + (i * 29) % 90, 1.5 + i % 2, GOLD, None, extra=' fill-opacity="0.8"')
    # the burnt fences in front
    for x, h in ((50, 50), (90, 38), (130, 56), (470, 48), (510, 30), (550, 52)):
        body += path(f"M{x} 370 L{x} {370 - h} L{x + 6} {364 - h} L{x + 12} {370 - h} L{x + 12} 370 Z", NIGHT, INK, 2)
    body += path("M40 340 L142 348 M462 346 L560 338", "none", NIGHT, 6)
    body += ellipse(300, 380, 80, 8, NIGHT, None, extra=' fill-opacity="0.5"')
    return picture(defs, body)


def open_door():
    defs, body = sky(DAWN_SKY)
    body += hills(250, "#6E5A88", 26) + hills(280, "#54406E", 18)
    # the road to the next valley
    body += path("M0 290 Q300 276 600 292 L600 420 L0 420 Z", "#4A3A4E", INK, LINE)
    body += path("M250 420 Q300 360 380 320 Q440 296 470 282 L480 284 Q460 300 420 324 Q360 364 360 420 Z",
                 PARCHMENT_DARK, INK, 2)
    body += rect(494, 236, 8, 60, OAK_DARK, INK, 2)
    body += path("M502 242 L540 242 L552 252 L540 262 L502 262 Z", OAK, INK, 2)
    # the open door of the church, its light on the step
    body += path("M40 392 L40 80 L190 80 L190 392 Z", STONE_DARK, INK, LINE)
    body += path("M66 392 L66 130 Q115 92 164 130 L164 392 Z", GOLD, INK, LINE)
    body += path("M164 392 L164 130 L196 150 L196 400 Z", OAK, INK, LINE)
    body += path("M66 392 L40 420 L210 420 L164 392 Z", GOLD, None, extra=' fill-opacity="0.4"')
    # the priest's hat on a basket of eggs, ready to go
    body += path("M238 368 L250 330 L350 330 L362 368 Z", "#B07A3A", INK, LINE)
    body += path("M252 330 Q300 270 348 330", "none", "#8A5A30", 5)
    for x, y in ((268, 322), (288, 318), (312, 318), (332, 322), (300, 310)):
        body += ellipse(x, y, 11, 14, CREAM, INK, 2)
    for y in (342, 356):
        body += path(f"M246 {y} L354 {y}", "none", OAK_DARK, 2)
    body += priest_hat(410, 372, 0.75)
    return picture(defs, body)


def poverty():
    defs, body = interior("#4E3A50", 290)
    glow, disc = room_glow(300, 150, 180)
    defs += glow
    body += disc
    # the empty altar: where the candlesticks were, only rings in the dust
    body += rect(150, 210, 300, 20, OAK, INK, LINE, rx=3) + rect(166, 230, 268, 100, OAK_DARK, INK, LINE)
    body += ellipse(196, 210, 18, 4, "none", CREAM, 2, ' stroke-opacity="0.5"')
    body += ellipse(404, 210, 18, 4, "none", CREAM, 2, ' stroke-opacity="0.5"')
    body += holder(300, 206) + candle(300, 202, 34, True, 10)
    # the long bill, unrolled over the altar and down to the floor
    body += path("M330 214 L380 214 Q384 270 374 330 Q370 360 392 380 L330 380 Q318 350 330 300 Q336 250 330 214 Z",
                 CREAM, INK, 2)
    for k in range(9):
        y = 232 + k * 16
        body += path(f"M{338 + (k % 2) * 2} {y} L{368 - (k % 3) * 3} {y}", "none", OAK, 2)
    body += ellipse(362, 382, 32, 8, PARCHMENT_DARK, INK, 2)
    # the empty purse, slack on the floor
    body += path("M170 370 Q160 342 184 336 L200 330 L214 336 Q240 344 230 370 Q200 380 170 370 Z", "#7A3A2A", INK,
                 LINE)
    body += path("M188 334 Q200 326 212 334", "none", GOLD, 2)
    return picture(defs, body)


def suicide():
    defs, body = interior("#3E3050", 310)
    glow, disc = room_glow(300, 60, 260, CREAM, 0.25)
    defs += glow
    body += disc
    # the confessional, its curtain drawn and still
    body += path("M180 310 L180 110 Q300 60 420 110 L420 310 Z", OAK, INK, LINE)
    body += path("M206 310 L206 128 Q300 92 394 128 L394 310 Z", OAK_DARK, INK, 2)
    body += path("M220 310 L220 132 Q256 118 300 114 L300 310 Z", "#6B3F5A", INK, 2)
    body += path("M300 310 L300 114 Q344 118 380 132 L380 310 Z", "#6B3F5A", INK, 2)
    for x in (240, 264, 320, 344, 364):
        body += path(f"M{x} 134 L{x} 308", "none", "#4E2E44", 2)
    body += path("M290 64 L310 64 M300 54 L300 84", "none", GOLD, 4)
    body += rect(170, 310, 260, 14, OAK_DARK, INK, LINE, rx=3)
    # the stole laid down on the step
    body += path("M200 322 Q260 336 300 318 Q350 300 420 330 L416 344 Q350 316 300 334 Q258 352 196 336 Z", VIOLET, INK,
                 2.5)
    for x, y in ((226, 334), (392, 328)):
        body += path(f"M{x - 6} {y} L{x + 6} {y} M{x} {y - 6} L{x} {y + 6}", "none", GOLD, 2.5)
    # a candle put out, its smoke rising
    body += holder(490, 360) + candle(490, 356, 40, False, 12)
    body += path("M490 310 Q482 290 492 276 Q502 262 492 244 Q486 232 492 220", "none", STONE, 2,
                 ' stroke-opacity="0.6"')
    return picture(defs, body)


def starved():
    defs, body = interior("#4A3450", 290)
    glow, disc = room_glow(180, 200, 200)
    defs += glow
    body += disc
    # the old cassock on its peg, hanging loose
    body += circle(440, 84, 6, OAK, INK, 2)
    body += path("M440 84 Q418 90 410 110 L396 250 Q440 262 486 250 L470 110 Q462 90 440 84 Z", SHADE, INK, LINE)
    body += path("M440 96 L440 246", "none", INK, 1.5)
    for y in (120, 150, 180, 210):
        body += circle(440, y, 2.5, GOLD, None)
    # the poor box, well fed
    body += rect(60, 200, 56, 90, OAK, INK, LINE, rx=3) + rect(76, 206, 24, 5, INK, None) + rect(
        64, 240, 48, 8, GOLD, INK, 1.5)
    # the priest's empty plate on the table
    body += table(250, 150, 220)
    body += plate(230, 250, 38) + rect(280, 240, 5, 20, STONE, INK, 1.5, rx=2)
    body += holder(330, 246) + candle(330, 242, 30, True, 10)
    # the parish cat at a full bowl
    body += path("M420 372 Q444 346 470 372 Z", OAK, INK, 2.5) + ellipse(445, 364, 22, 5, "#C79A4A", INK, 1.5)
    cat = ("M490 380 Q486 330 520 322 Q548 320 552 350 Q556 380 540 384 Z")
    ginger = "#C7764A"
    body += path("M552 372 Q582 370 574 340", "none", INK, 11) + path("M552 372 Q582 370 574 340", "none", ginger, 6)
    body += path(cat, ginger, INK, 2.5) + path("M512 330 Q520 350 512 372 M532 326 Q540 350 534 376", "none",
                                               "#8E4A2A", 3)
    body += path("M470 352 L466 336 L478 346 Z M482 346 L486 332 L492 346 Z", ginger, INK, 1.5)
    body += path("M492 356 Q482 342 468 352 Q464 368 478 372 Q490 370 492 356 Z", ginger, INK, 2)
    return picture(defs, body)


def chair(x, y, s=1.0, fill=OAK):
    back = (f"M{x - 30 * s} {y} L{x - 30 * s} {y - 110 * s} Q{x} {y - 124 * s} {x + 30 * s} {y - 110 * s}"
            f" L{x + 30 * s} {y} Z")
    body = path(back, fill, INK, LINE)
    body += path(f"M{x - 16 * s} {y - 24 * s} L{x - 16 * s} {y - 94 * s} M{x + 16 * s} {y - 24 * s} L{x + 16 * s}"
                 f" {y - 94 * s} M{x} {y - 24 * s} L{x} {y - 100 * s}", "none", OAK_DARK, 3)
    body += rect(x - 38 * s, y, 76 * s, 12 * s, OAK_DARK, INK, LINE, rx=3)
    body += path(f"M{x - 32 * s} {y + 12 * s} L{x - 32 * s} {y + 64 * s} M{x + 32 * s} {y + 12 * s} L{x + 32 * s}"
                 f" {y + 64 * s}", "none", OAK_DEEP, 6)
    return body


def empty_chair():
    defs, body = interior("#503A58", 300)
    glow, disc = room_glow(300, 210, 230)
    defs += glow
    body += disc
    # her chair, empty, her shawl over its back
    body += chair(300, 270, 1.0)
    body += path("M272 166 Q300 176 328 166 L334 206 Q316 214 312 236 L300 212 L288 236 Q284 214 266 206 Z", RED,
                 INK, 2.5)
    # the table laid for two, one place untouched
    body += table(300, 80, 440)
    body += plate(160, 300, 40) + rect(204, 284, 5, 22, STONE, INK, 1.5, rx=2) + bone(160, 298, 24, 12)
    body += plate(300, 300, 40) + rect(344, 284, 5, 22, STONE, INK, 1.5, rx=2)
    body += holder(450, 296) + candle(450, 292, 40)
    body += holder(240, 296) + candle(240, 292, 26, False, 10)
    return picture(defs, body)


def runaway():
    defs, body = sky(DAWN_SKY)
    body += stars(6, 40, 100)
    body += hills(250, "#6E5A88", 24)
    body += path("M0 270 Q300 256 600 274 L600 420 L0 420 Z", "#4A3A4E", INK, LINE)
    body += path("M180 420 Q260 340 320 296 Q350 276 370 266 L380 268 Q364 282 346 300 Q304 346 320 420 Z",
                 PARCHMENT_DARK, INK, 2)
    # the tinker's cart, small on the road, pans swinging, a chalice glinting at its tail
    cart = (rect(-40, -50, 80, 44, "#8A4E5E", INK, 2.5, rx=4) + path("M-44 -50 Q0 -78 44 -50 Z", PARCHMENT, INK, 2.5)
            + circle(-24, 0, 12, OAK, INK, 2.5) + circle(24, 0, 12, OAK, INK, 2.5)
            + circle(-24, 0, 3, INK, None) + circle(24, 0, 3, INK, None))
    for dx in (-28, -12, 4):
        cart += path(f"M{dx} -6 L{dx} 4", "none", INK, 1.5) + circle(dx, 8, 5, STONE, INK, 1.5)
    cart += path("M40 -30 L52 -30 L48 -18 Q46 -14 46 -10 L50 -6 L42 -6 L44 -10 Q44 -14 42 -18 Z", GOLD, INK, 1.5)
    body += group(cart, "translate(356 262) scale(0.9)")
    for r in (10, 16):
        body += path(f"M{356 + 44 + r} 238 L{356 + 44 + r + 6} 234 M{356 + 44} {226 - r} L{356 + 44} {220 - r}", "none",
                     GOLD, 2)
    # the gate she left by, her ribbon on the post
    body += rect(90, 250, 22, 140, OAK, INK, LINE, rx=3) + rect(150, 250, 22, 140, OAK, INK, LINE, rx=3)
    body += group(path("M0 0 L120 -10 M0 30 L120 20 M0 0 L120 20", "none", OAK_DARK, 8), "translate(172 300)")
    body += path("M101 280 L82 268 L84 294 Z M101 280 L120 268 L118 294 Z", RED, INK, 2)
    body += path("M101 282 Q94 300 100 318 M101 282 Q110 300 106 320", "none", RED, 4)
    body += circle(101, 281, 5, RED, INK, 2)
    return picture(defs, body)


def travelling_circus():
    defs, body = sky(DUSK_SKY)
    body += stars(16, 40, 140)
    body += ground(320, "#4A3A4E", 6)
    # the tent, striped, with its pennant
    stripes = ""
    for k in range(8):
        x0, x1 = 60 + k * 40, 100 + k * 40
        fill = RED if k % 2 == 0 else CREAM
        stripes += path(f"M210 90 L{x0} 230 L{x1} 230 Z", fill, INK, 2)
    body += stripes
    for k in range(8):
        x0, x1 = 60 + k * 40, 100 + k * 40
        fill = RED if k % 2 == 0 else CREAM
        body += path(f"M{x0} 230 L{x1} 230 L{x1} 320 L{x0} 320 Z", fill, INK, 2)
    body += path("M60 230 Q80 246 100 230 Q120 246 140 230 Q160 246 180 230 Q200 246 220 230 Q240 246 260 230"
                 " Q280 246 300 230 Q320 246 340 230 Q360 246 380 230", GOLD, INK, 2)
    body += path("M190 320 L190 260 Q210 244 230 260 L230 320 Z", NIGHT, INK, 2)
    body += path("M210 90 L210 56", "none", INK, 3) + path("M210 56 L244 64 L210 74 Z", GOLD, INK, 2)
    # the wagon with the bells on, rolling away, the priest's hat on top
    wagon = (rect(-70, -76, 140, 66, VIOLET, INK, LINE, rx=6) + rect(-56, -64, 112, 42, "#6B4E86", GOLD, 2, rx=4)
             + path("M-78 -76 Q0 -110 78 -76 Z", RED, INK, LINE)
             + circle(-42, 0, 20, GOLD, INK, LINE) + circle(42, 0, 20, GOLD, INK, LINE)
             + circle(-42, 0, 5, INK, None) + circle(42, 0, 5, INK, None))
    for k in range(7):
        x = -66 + k * 22
        wagon += path(f"M{x} -78 L{x} -70", "none", INK, 1.5) + circle(x, -66, 5, GOLD, INK, 1.5)
    for dx, dy in ((-30, -44), (0, -44), (30, -44)):
        wagon += circle(dx, dy, 6, GOLD, INK, 1.5)
    body += group(wagon, "translate(466 330)")
    body += priest_hat(466, 238, 0.7)
    body += path("M490 224 Q508 214 512 228", "none", INK, 2) + circle(512, 232, 5, GOLD, INK, 1.5)
    return picture(defs, body)


def locked():
    """The frame, blank, and a padlock: an ending not yet met."""
    defs = linear("blank", 0, Y0, 0, Y1, [(0, "#4A3A5C"), (1, NIGHT)])
    body = rect(0, 0, W, H, "url(#blank)", None)
    body += path("M256 196 L256 150 Q256 108 300 108 Q344 108 344 150 L344 196", "none", INK, 22)
    body += path("M256 196 L256 150 Q256 108 300 108 Q344 108 344 150 L344 196", "none", STONE, 14)
    body += rect(232, 190, 136, 116, GOLD, INK, LINE, rx=14) + rect(244, 202, 112, 92, "none", "#B77A23", 2, rx=8)
    body += circle(300, 236, 14, INK, None) + path("M292 240 L286 276 L314 276 L308 240 Z", INK, None)
    return picture(defs, body)


SCENES = {
    "TallestHat": (tallest_hat, "a statue of the proud flock in a very tall hat; the priest's small hat at its foot"),
    "BowedHeads": (bowed_heads, "rows of bowed heads in the pews before an empty pulpit"),
    "CountingHouse": (counting_house, "a balance: the little church, price tag on, weighed against coins"),
    "EmptyCoffers": (empty_coffers, "a roofless church in the rain and an open, empty coffer"),
    "MerryVestry": (merry_vestry, "the vestry door ajar, warm light, hearts, a candle and a dropped key"),
    "ColdBeds": (cold_beds, "a snowy churchyard, leaning crosses and a spade by an undug grave"),
    "Pitchforks": (pitchforks, "a crowd with pitchforks and torches before the priest's door under a red sky"),
    "PatientFlock": (patient_flock, "a silent flock below, wolves on the ridge under the moon"),
    "LongNap": (long_nap, "a cottage whose thatch has fallen in, slippers and a nightcap sticking out"),
    "CeaselessBell": (ceaseless_bell, "a bell swinging where the priest stood in the pulpit, an hourglass"),
    "LastFeast": (last_feast, "a long table after the feast, bones, and a great platter with only an apple"),
    "ThinWinter": (thin_winter, "an empty bowl and one crust under a frosted window, a thin candle"),
    "NeighboursField": (neighbours_field, "the last roof standing, ablaze, behind burnt fences"),
    "OpenDoor": (open_door, "an open church door, a basket of eggs with the priest's hat, a road away"),
    "Poverty": (poverty, "a bare altar with one candle and a long bill unrolled to the floor, an empty purse"),
    "Suicide": (suicide, "the confessional with its curtain drawn, a stole laid on the step, a candle put out"),
    "Starved": (starved, "an empty plate, a loose cassock on its peg and the parish cat at a full bowl"),
    "EmptyChair": (empty_chair, "an empty chair with a shawl at a table laid for two"),
    "Runaway": (runaway, "a tinker's cart on the dawn road, a chalice glinting; a ribbon on the gate"),
    "TravellingCircus": (travelling_circus, "a striped circus tent and the wagon with bells, the priest's hat on it"),
}


def art_ids():
    with open(os.path.join(CONTENT, "Data", "Endings.csv"), encoding="utf-8", newline="") as source:
        return [row["ArtID"].strip() for row in csv.DictReader(source) if row.get("ArtID", "").strip()]


def main():
    missing = 0
    for art in art_ids():
        if art not in SCENES:
            print(f"no scene for ending art {art}")
            missing += 1
            continue
        draw, description = SCENES[art]
        resource = write(f"Deaths/Graphics/{art}.svg", draw())
        print(f"- `{resource}`: {description}")
    resource = write("Deaths/Graphics/00 Locked.svg", locked())
    print(f"- `{resource}`: the frame, blank and padlocked, for an ending not yet met")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
