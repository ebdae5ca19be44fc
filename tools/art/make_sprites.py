"""Draws the sprites of the confession scene and writes content/UI/SPRITES.md.

    python3 tools/art/make_sprites.py

The skins' backgrounds, top bars and clock frames; the shared clock face,
markings and hand; the gauge frame, the insight label, and for each of the
seven categories an icon and a letter (white, so the skin tints them and a
fill can colour them); the coin and the purse piles; the card's five suit
textures. Every sprite is listed with its resource path in SPRITES.md.
"""

import math

from svg import (INK, NIGHT, GOLD, RED, AMBER, PARCHMENT, PARCHMENT_DARK, OAK, OAK_DARK, OAK_DEEP, WHITE,
                 svg, linear, radial, path, ellipse, circle, rect, write)

LISTING = []  # (resource path, description)


def emit(relative, text, description):
    LISTING.append((write(relative, text), description))


# ---------------------------------------------------------------- skins

SKINS = {
    # name: (wall top, wall bottom, frame, frame dark, window light, description)
    "House": ("#6E4A2C", "#3B2414", OAK, OAK_DEEP, "#3A2B4C", "a wooden confessional in a timber house"),
    "Church": ("#6F6478", "#3A3145", "#8C8196", "#4A4155", "#523C66", "a village church of grey stone"),
    "Abbey": ("#5E5A4A", "#2F2C24", "#8A8068", "#4A4436", "#3A2B4C", "an abbey cloister of pale sandstone"),
    "Cathedral": ("#523C66", "#1E172D", GOLD, "#8A6420", "#2C2240", "a cathedral nave with a rose window"),
}

W, H = 768, 1366


def window(skin, x, y, w, h, light, frame, dark):
    """An arched window with the night and a star or two behind it."""
    arch = f"M{x} {y + h} L{x} {y + w / 2} Q{x} {y} {x + w / 2} {y} Q{x + w} {y} {x + w} {y + w / 2} L{x + w} {y + h} Z"
    out = path(arch, light, dark, 10)
    out += path(f"M{x + w / 2} {y + 4} L{x + w / 2} {y + h} M{x} {y + h * 0.55} L{x + w} {y + h * 0.55}", "none", frame, 8)
    out += circle(x + w * 0.28, y + h * 0.3, 3, "#F4E9D0", None) + circle(x + w * 0.72, y + h * 0.72, 2.5, "#F4E9D0", None)
    if skin == "Cathedral":
        cx, cy, r = x + w / 2, y + w * 0.42, w * 0.3
        out += circle(cx, cy, r, "#7A2E3A", frame, 6)
        for i in range(8):
            a = i * math.pi / 4
            out += path(f"M{cx} {cy} L{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}", "none", frame, 4)
        out += circle(cx, cy, r * 0.35, AMBER, frame, 4)
    return out


def candle(x, y, scale=1.0):
    s = scale
    return (rect(x - 9 * s, y, 18 * s, 70 * s, "#F4E9D0", INK, 3, rx=4)
            + path(f"M{x} {y - 30 * s} Q{x + 9 * s} {y - 12 * s} {x} {y - 2 * s} Q{x - 9 * s} {y - 12 * s} {x} {y - 30 * s} Z", AMBER, INK, 2)
            + ellipse(x, y - 12 * s, 3 * s, 6 * s, "#FFF0C0", None))


def background(skin):
    top, bottom, frame, dark, light, _ = SKINS[skin]
    defs = linear("wall", 0, 0, 0, H, [(0, top), (1, bottom)])
    defs += radial("glow", W / 2, 760, 620, [(0, AMBER, 0.45), (0.5, AMBER, 0.12), (1, AMBER, 0)])
    out = rect(0, 0, W, H, "url(#wall)", None)
    if skin == "House":  # planks
        for x in range(0, W, 96):
            out += path(f"M{x} 0 L{x} {H}", "none", OAK_DEEP, 4)
        out += window(skin, 84, 280, 150, 240, light, frame, dark) + window(skin, 534, 280, 150, 240, light, frame, dark)
    elif skin == "Church":  # stone courses
        for row, y in enumerate(range(0, H, 80)):
            out += path(f"M0 {y} L{W} {y}", "none", dark, 3)
            for x in range(row % 2 * 70, W, 140):
                out += path(f"M{x} {y} L{x} {y + 80}", "none", dark, 3)
        out += window(skin, 74, 220, 170, 320, light, frame, dark) + window(skin, 524, 220, 170, 320, light, frame, dark)
    elif skin == "Abbey":  # a cloister of arches
        for x in range(-40, W, 200):
            out += path(f"M{x} 760 L{x} 360 Q{x} 240 {x + 100} 240 Q{x + 200} 240 {x + 200} 360 L{x + 200} 760 Z", light, dark, 10)
            out += rect(x - 16, 240, 32, 560, frame, dark, 4)
        out += rect(0, 760, W, 40, frame, dark, 4)
    else:  # Cathedral: tall window, pillars, gold
        out += window(skin, 244, 90, 280, 560, light, frame, dark)
        for x in (60, 668):
            out += rect(x, 0, 60, H, "#3A2B4C", INK, 4) + rect(x + 18, 0, 24, H, "#4A3A60", None)
    # the confessional's grille around the person viewport
    out += circle(W / 2, 760, 620, "url(#glow)", None)
    out += path("M164 1366 L164 620 Q164 470 384 450 Q604 470 604 620 L604 1366 Z", "none", dark, 22)
    out += path("M164 1366 L164 620 Q164 470 384 450 Q604 470 604 620 L604 1366 Z", "none", frame, 12)
    out += rect(120, 1180, 528, 40, frame, dark, 6, rx=6) + rect(140, 1220, 488, 146, dark, None)
    out += candle(110, 1110) + candle(658, 1110)
    return svg(W, H, out, defs)


def top_bar(skin):
    _, bottom, frame, dark, _, _ = SKINS[skin]
    h = 300
    defs = linear("bar", 0, 0, 0, h, [(0, NIGHT), (0.7, bottom), (1, dark)])
    out = rect(0, 0, W, h, "url(#bar)", None)
    out += path(f"M0 {h - 14} L{W} {h - 14}", "none", GOLD, 6) + path(f"M0 {h - 4} L{W} {h - 4}", "none", dark, 8)
    for x in (24, W - 24):
        out += path(f"M{x} {h - 30} L{x + 10} {h - 14} L{x} {h + 2} L{x - 10} {h - 14} Z", GOLD, INK, 2)
    return svg(W, h, out, defs)


def clock_frame(skin):
    _, _, frame, dark, _, _ = SKINS[skin]
    s = 200
    out = circle(100, 100, 88, "none", dark, 22) + circle(100, 100, 88, "none", frame, 12)
    for i in range(12):
        a = i * math.pi / 6
        out += circle(100 + 88 * math.cos(a), 100 + 88 * math.sin(a), 4, GOLD, INK, 1.5)
    return svg(s, s, out)


def clock_parts():
    s = 200
    emit("UI/Sprites/Clock/Background.svg", svg(s, s, circle(100, 100, 84, AMBER, None)),
         "clock fill disc (amber; shown with a radial fill from the top as the working day passes)")
    marks = circle(100, 100, 84, "none", INK, 3)
    for i in range(5 * 4):  # five hours, quarter marks
        a = -math.pi / 2 + i * 2 * math.pi / 20
        r0 = 64 if i % 4 == 0 else 72
        marks += path(f"M{100 + r0 * math.cos(a):.1f} {100 + r0 * math.sin(a):.1f} L{100 + 80 * math.cos(a):.1f} {100 + 80 * math.sin(a):.1f}",
                      "none", INK, 6 if i % 4 == 0 else 3)
    marks += circle(100, 100, 40, "none", INK, 2, extra=' stroke-opacity="0.5"')
    emit("UI/Sprites/Clock/Markings.svg", svg(s, s, marks), "clock markings: the five working hours and their quarters")
    hand = path("M100 112 L90 100 L100 22 L110 100 Z", RED, INK, 3) + circle(100, 100, 9, GOLD, INK, 3)
    emit("UI/Sprites/Clock/Hand.svg", svg(s, s, hand), "clock hand pointing up, pivot at the centre")
    face = circle(100, 100, 84, PARCHMENT, INK, 3)
    emit("UI/Sprites/Clock/Face.svg", svg(s, s, face), "clock face under the fill (parchment disc)")


# ---------------------------------------------------------------- gauges

CATEGORIES = ["Boast", "Avarice", "Lust", "Anger", "Nonchalance", "Consumption", "Envy"]
OLD_NAMES = {"Boast": "Pride", "Anger": "Wrath", "Nonchalance": "Sloth", "Consumption": "Gluttony"}


def icon_shape(category):
    """The category's emblem as a white filled shape in 128 units."""
    white = WHITE
    if category == "Boast":  # a crown
        return path("M18 98 L14 40 L40 64 L64 26 L88 64 L114 40 L110 98 Z", white, None) + rect(16, 102, 96, 14, white, None, rx=4)
    if category == "Avarice":  # a tied money bag
        return (path("M46 40 Q20 62 22 90 Q24 118 64 118 Q104 118 106 90 Q108 62 82 40 Z", white, None)
                + path("M44 30 L54 14 L64 24 L74 14 L84 30 Z", white, None) + rect(42, 32, 44, 10, white, None, rx=4))
    if category == "Lust":  # a heart
        return path("M64 114 Q10 74 14 44 Q18 16 44 16 Q58 16 64 32 Q70 16 84 16 Q110 16 114 44 Q118 74 64 114 Z", white, None)
    if category == "Anger":  # a flame
        return path("M64 8 Q74 36 94 50 Q114 68 108 92 Q100 120 64 120 Q28 120 20 92 Q14 68 36 52 Q40 70 52 72 Q44 40 64 8 Z", white, None)
    if category == "Nonchalance":  # a crescent moon
        return path("M84 10 Q34 16 24 62 Q20 108 66 120 Q100 126 118 96 Q68 104 58 62 Q52 30 84 10 Z", white, None)
    if category == "Consumption":  # a goblet
        return (path("M24 14 L104 14 Q104 62 70 74 L70 100 L92 110 L92 118 L36 118 L36 110 L58 100 L58 74 Q24 62 24 14 Z", white, None))
    if category == "Envy":  # an eye
        return path("M6 64 Q64 4 122 64 Q64 124 6 64 Z M64 40 A24 24 0 1 0 64.1 40 Z", white, None, extra=' fill-rule="evenodd"') + circle(64, 64, 11, white, None)
    raise ValueError(category)


LETTERS = {  # the initials of the display names spell BALANCE; drawn as strokes in 128 units
    "Boast": "M38 18 L38 110 M38 18 L70 18 Q94 18 94 40 Q94 62 70 62 L38 62 M70 62 Q100 62 100 86 Q100 110 70 110 L38 110",
    "Avarice": "M18 112 L64 16 L110 112 M36 76 L92 76",
    "Lust": "M40 16 L40 110 L100 110",
    "Anger": "M18 112 L64 16 L110 112 M36 76 L92 76",
    "Nonchalance": "M30 112 L30 16 L98 112 L98 16",
    "Consumption": "M104 34 Q90 14 66 14 Q24 14 24 64 Q24 114 66 114 Q90 114 104 94",
    "Envy": "M96 16 L36 16 L36 112 L96 112 M36 62 L84 62",
}


def letter(category):
    return path(LETTERS[category], "none", WHITE, 16)


def gauge_parts():
    for category in CATEGORIES:
        old = f" (old name {OLD_NAMES[category]})" if category in OLD_NAMES else ""
        emit(f"UI/Sprites/Gauges/Icons/{category}.svg", svg(128, 128, icon_shape(category)),
             f"{category}{old}: gauge icon and icon fill, white to be tinted")
        emit(f"UI/Sprites/Gauges/Letters/{category}.svg", svg(128, 128, letter(category)),
             f"{category}{old}: gauge letter and letter fill ({'BALANCE'[CATEGORIES.index(category)]}), white to be tinted")
    frame = (rect(6, 6, 116, 156, "#2C2240", INK, 4, rx=18) + rect(14, 14, 100, 140, "none", GOLD, 4, rx=13)
             + path("M64 2 L72 10 L64 18 L56 10 Z", GOLD, INK, 2) + path("M64 150 L72 158 L64 166 L56 158 Z", GOLD, INK, 2))
    emit("UI/Sprites/Gauges/Frame.svg", svg(128, 168, frame), "gauge frame (dark violet, gold inner rule); one for all seven")
    emit("UI/Sprites/Gauges/InsightThumb.svg", svg(128, 48, rect(3, 3, 122, 42, PARCHMENT, INK, 3, rx=21)),
         "background of a gauge's insight label (parchment pill)")


# ---------------------------------------------------------------- coins

def coin_shape(cx, cy, r):
    return (circle(cx, cy, r, GOLD, INK, 3) + circle(cx, cy, r * 0.72, "none", "#B8861E", 3)
            + path(f"M{cx} {cy - r * 0.42} L{cx} {cy + r * 0.42} M{cx - r * 0.3} {cy - r * 0.12} L{cx + r * 0.3} {cy - r * 0.12}", "none", "#8A6420", 4)
            + ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.16, r * 0.1, "#FFE7A8", None))


def flat_coin(cx, cy):
    return ellipse(cx, cy + 5, 30, 10, "#B8861E", INK, 3) + ellipse(cx, cy, 30, 10, GOLD, INK, 3)


def coin_parts():
    emit("UI/Sprites/Coin.svg", svg(64, 64, coin_shape(32, 32, 28)), "a flying coin")
    stack = "".join(flat_coin(64, 100 - i * 13) for i in range(5))
    emit("UI/Sprites/Purse/Stack.svg", svg(128, 128, stack), "purse pile: a stack of five coins")
    emit("UI/Sprites/Purse/Pair1.svg", svg(128, 128, flat_coin(50, 104) + flat_coin(72, 92)), "purse pile: the first pair of coins")
    emit("UI/Sprites/Purse/Pair2.svg", svg(128, 128, flat_coin(80, 104) + flat_coin(58, 92)), "purse pile: the second pair of coins")
    emit("UI/Sprites/Purse/Single.svg", svg(128, 128, flat_coin(64, 100)), "purse pile: a single coin")
    bag = (path("M40 50 Q10 74 14 100 Q18 124 64 124 Q110 124 114 100 Q118 74 88 50 Z", OAK, INK, 4)
           + path("M40 50 Q64 38 88 50", "none", OAK_DEEP, 6) + path("M48 46 L40 22 Q64 30 88 22 L80 46 Z", OAK_DARK, INK, 4)
           + path("M46 48 Q64 58 82 48", "none", RED, 5) + coin_shape(64, 92, 16))
    emit("UI/Sprites/Purse/Purse.svg", svg(128, 128, bag), "purse pile: the full leather purse")
    emit("UI/Sprites/Purse/Icon.svg", svg(64, 64, coin_shape(22, 34, 16) + coin_shape(42, 28, 16)),
         "purse icon beside the gold amount in the top bar")


# ---------------------------------------------------------------- suits

SUITS = {
    "Neutral": (PARCHMENT_DARK, "M64 24 L64 104 M30 52 L98 52"),
    "Spades": ("#8A6FA8", "M64 14 Q20 56 22 78 Q24 100 52 92 L44 114 L84 114 L76 92 Q104 100 106 78 Q108 56 64 14 Z"),
    "Hearts": (RED, "M64 112 Q14 74 18 46 Q22 20 46 20 Q58 20 64 34 Q70 20 82 20 Q106 20 110 46 Q114 74 64 112 Z"),
    "Clubs": ("#4F6B38", "M64 16 A20 20 0 1 1 63.9 16 Z M34 52 A20 20 0 1 1 33.9 52 Z M94 52 A20 20 0 1 1 93.9 52 Z M58 70 L50 114 L78 114 L70 70 Z"),
    "Diamonds": (GOLD, "M64 12 L104 64 L64 116 L24 64 Z"),
}


def suit(name):
    colour, d = SUITS[name]
    size = 256
    out = rect(6, 6, 244, 244, "none", colour, 6, rx=22, extra=' stroke-opacity="0.8"')
    out += rect(18, 18, 220, 220, "none", colour, 2, rx=14, extra=' stroke-opacity="0.6"')
    for cx, cy in ((40, 40), (216, 40), (40, 216), (216, 216)):
        out += circle(cx, cy, 6, colour, None)
    if name == "Neutral":
        pip = path(d, "none", colour, 12)
    else:
        pip = path(d, colour, INK, 3)
    out += f'  <g transform="translate(32 32) scale(1.5)" opacity="0.9">\n{pip}  </g>\n'
    return svg(size, size, out)


def suit_parts():
    for name in SUITS:
        emit(f"UI/Sprites/Suits/{name}.svg", suit(name), f"card suit texture {name}: framed pip, transparent around it")


def main():
    for skin, (*_, description) in SKINS.items():
        emit(f"UI/Sprites/Skins/{skin}/Background.svg", background(skin), f"skin {skin}: scene background, {description}")
        emit(f"UI/Sprites/Skins/{skin}/TopBar.svg", top_bar(skin), f"skin {skin}: top-bar background (also the notched-screen one)")
        emit(f"UI/Sprites/Skins/{skin}/ClockFrame.svg", clock_frame(skin), f"skin {skin}: clock frame ring")
    clock_parts()
    gauge_parts()
    coin_parts()
    suit_parts()
    LISTING.append(("MiscImages/RandomPerson", "portrait of a villager not yet named (hooded, no face); from make_portraits.py"))
    lines = ["# Sprites", "", "Generated by tools/art/make_sprites.py and tools/art/make_portraits.py; do not edit by hand.",
             "Resource paths without the extension; every file is an SVG.", "",
             "Portraits: Portraits/Sprites/<Slug>_<Male|Female><1|2>, where the slug is the profession without spaces and",
             "apostrophes (\"Lord's Steward\" is LordsSteward). They are listed per profession in the pools",
             "Portraits/Pools/<Slug> (JSON: \"name\", the profession and the pool's own name; \"maleIcons\", \"femaleIcons\"),",
             "which Portraits/Pools/ToC names one per line.", "",
             "Gauge order (the code's category order): Boast, Avarice, Lust, Anger, Nonchalance, Consumption, Envy.", ""]
    lines += [f"- `{resource}`: {description}" for resource, description in LISTING]
    write("UI/SPRITES.md", "\n".join(lines) + "\n")
    print(f"{len(LISTING)} sprites")


if __name__ == "__main__":
    main()
