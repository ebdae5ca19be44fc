"""Draws the sprites of the season-end pages into content/UI/Sprites/SeasonEnd/.

    python3 tools/art/seasons.py

- Spring, Summer, Fall, Winter: the background tiles of the coming-season
  page, 300 x 1366. The page repeats a tile across its width, every other
  copy mirrored, so nothing may depend on which way a tile faces; the
  landscape sits in the lowest 432 units, which is all a landscape screen
  shows, and the sky above is plain enough to carry the season's name.
- Backdrop: the violet night behind the statistics and growth pages.
- Frame: the parchment sheet those pages are written on.
- Ribbon: the banner that carries the season's name; Plaque: the shade
  under the line above it, which keeps it legible on a pale sky.
- Confessed, Forgiven, Punished, Stories, Events: the statistics' icons.
"""

from svg import (AMBER, GOLD, INK, OAK, OAK_DARK, PARCHMENT, PARCHMENT_DARK, RED, VIOLET, circle, ellipse, linear,
                 path, radial, rect, svg, write)

W, H = 300, 1366
FOLDER = "UI/Sprites/SeasonEnd/"


def sky(stops):
    return linear("sky", 0, 0, 0, 1100, stops)


def hills(far, near, ground, far_y=1010, near_y=1090, ground_y=1190):
    """Three bands of land; each meets both edges at the same height, so the
    band runs on smoothly into a mirrored neighbour."""
    body = path(f"M0 {far_y} C70 {far_y - 50} 150 {far_y - 44} 220 {far_y - 12} S280 {far_y + 4} 300 {far_y} "
                f"L300 {H} L0 {H} Z", far, stroke=None)
    body += path(f"M0 {near_y} C60 {near_y + 26} 140 {near_y - 46} 210 {near_y - 30} S270 {near_y - 4} 300 {near_y} "
                 f"L300 {H} L0 {H} Z", near, stroke=None)
    body += path(f"M0 {ground_y} C90 {ground_y - 18} 200 {ground_y + 16} 300 {ground_y} L300 {H} L0 {H} Z", ground,
                 stroke=None)
    return body


def cloud(cx, cy, scale, fill, opacity):
    extra = f' opacity="{opacity}"'
    return (ellipse(cx, cy, 46 * scale, 16 * scale, fill, stroke=None, extra=extra) +
            ellipse(cx - 22 * scale, cy - 8 * scale, 24 * scale, 16 * scale, fill, stroke=None, extra=extra) +
            ellipse(cx + 16 * scale, cy - 12 * scale, 28 * scale, 20 * scale, fill, stroke=None, extra=extra))


def tree(x, base, canopy, trunk=OAK_DARK, size=1.0):
    s = size
    body = path(f"M{x - 7 * s} {base} L{x - 4 * s} {base - 70 * s} L{x + 4 * s} {base - 70 * s} L{x + 7 * s} {base} Z",
                trunk, width=3)
    for dx, dy, r in ((-24, -86, 30), (22, -90, 28), (0, -116, 34)):
        body += circle(x + dx * s, base + dy * s, r * s, canopy, width=3)
    return body


def pine(x, base, fill, snow=None, size=1.0):
    s = size
    body = rect(x - 5 * s, base - 24 * s, 10 * s, 24 * s, OAK_DARK, width=3)
    for i, (half, top) in enumerate(((40, 70), (32, 110), (22, 146))):
        y0 = base - 20 * s - i * 34 * s
        body += path(f"M{x - half * s} {y0} L{x} {base - top * s - 10 * s} L{x + half * s} {y0} Z", fill, width=3)
        if snow:
            body += path(f"M{x - half * s * 0.45} {y0 - (top - 40) * s * 0.4} L{x} {base - top * s - 10 * s} "
                         f"L{x + half * s * 0.45} {y0 - (top - 40) * s * 0.4} Z", snow, stroke=None)
    return body


def spring():
    defs = sky([(0, "#8FB8D8"), (0.7, "#CFE0E6"), (1, "#F4D9B8")])
    body = rect(0, 0, W, H, "url(#sky)", stroke=None)
    for cx, cy, scale, opacity in ((80, 380, 1.2, 0.7), (230, 620, 0.9, 0.6), (140, 820, 0.7, 0.5)):
        body += cloud(cx, cy, scale, "#FFFFFF", opacity)
    body += hills("#9DBB7A", "#7DA35A", "#5E8A44")
    body += tree(82, 1200, "#F2B7C6", size=1.1)
    for x, y in ((60, 1110), (100, 1090), (74, 1075), (110, 1120)):
        body += circle(x, y, 5, "#FFFFFF", stroke=None)
    for x, y, colour in ((170, 1260, "#F4E7CB"), (210, 1300, GOLD), (250, 1240, "#F2B7C6"), (40, 1320, GOLD),
                         (130, 1335, "#F4E7CB"), (280, 1310, "#F2B7C6")):
        body += circle(x, y, 6, colour, width=2)
    return svg(W, H, body, defs)


def summer():
    defs = sky([(0, "#4F86C0"), (0.7, "#9CC6E0"), (1, "#F2D488")])
    body = rect(0, 0, W, H, "url(#sky)", stroke=None)
    body += cloud(200, 440, 1.0, "#FFFFFF", 0.8) + cloud(70, 760, 0.8, "#FFFFFF", 0.6)
    body += hills("#A5B25C", "#C9A53E", "#B08A2E")
    for i in range(7):
        y = 1214 + i * 22
        body += path(f"M0 {y} C100 {y - 8} 200 {y + 8} 300 {y}", "none", stroke="#8A6A22", width=3)
    body += path("M190 1196 C190 1130 270 1130 270 1196 Z", "#E3B84A", width=3)
    body += path("M200 1170 L262 1170 M206 1150 L256 1150", "none", stroke="#A07C2A", width=3)
    body += tree(60, 1150, "#5E8A44", size=0.8)
    return svg(W, H, body, defs)


def fall():
    defs = sky([(0, "#5C5873"), (0.7, "#8E8598"), (1, "#C9A27A")])
    body = rect(0, 0, W, H, "url(#sky)", stroke=None)
    for cx, cy, scale, colour, opacity in ((90, 300, 1.6, "#3E3A52", 0.55), (230, 520, 1.3, "#3E3A52", 0.45),
                                           (120, 780, 1.0, "#4A4560", 0.4)):
        body += cloud(cx, cy, scale, colour, opacity)
    body += hills("#8C6B4A", "#A65A2C", "#6E4A2A")
    body += tree(210, 1205, "#D9792E", size=1.05)
    body += tree(60, 1150, RED, size=0.7)
    for x, y, r in ((150, 1160, 20), (250, 1260, 35), (100, 1290, -25), (180, 1320, 60), (30, 1240, 10)):
        body += ellipse(x, y, 8, 4, AMBER, width=2, extra=f' transform="rotate({r} {x} {y})"')
    return svg(W, H, body, defs)


def winter():
    defs = sky([(0, "#1E172D"), (0.6, "#523C66"), (1, "#8A7AA6")])
    body = rect(0, 0, W, H, "url(#sky)", stroke=None)
    for x, y, r in ((40, 120, 2.5), (130, 210, 2), (250, 90, 3), (200, 330, 2), (70, 460, 2.5), (270, 560, 2),
                    (150, 640, 1.8), (30, 760, 2), (230, 820, 1.6)):
        body += circle(x, y, r, "#F4E7CB", stroke=None)
    body += hills("#A9B4CF", "#D5DCEB", "#EEF1F7")
    body += pine(60, 1160, "#2F4A48", snow="#EEF1F7", size=1.0)
    body += pine(250, 1215, "#2F4A48", snow="#EEF1F7", size=0.8)
    # A cottage with a lit window and snow on its roof.
    body += rect(130, 1150, 84, 60, OAK, width=3)
    body += path("M122 1154 L172 1112 L222 1154 Z", "#EEF1F7", width=3)
    body += rect(162, 1168, 22, 22, AMBER, width=3)
    body += rect(190, 1110, 12, 28, OAK_DARK, width=3)
    return svg(W, H, body, defs)


def backdrop():
    width, height = 768, 1366
    defs = linear("night", 0, 0, 0, height, [(0, "#1E172D"), (0.55, VIOLET), (1, "#1E172D")])
    defs += radial("glow", width / 2, height * 0.45, 520, [(0, AMBER, 0.28), (1, AMBER, 0)])
    body = rect(0, 0, width, height, "url(#night)", stroke=None)
    body += rect(0, 0, width, height, "url(#glow)", stroke=None)
    return svg(width, height, body, defs)


def frame():
    width, height = 640, 900
    defs = linear("sheet", 0, 0, 0, height, [(0, "#F4E7CB"), (0.6, PARCHMENT), (1, PARCHMENT_DARK)])
    body = rect(6, 6, width - 12, height - 12, "url(#sheet)", width=6, rx=26)
    body += rect(26, 26, width - 52, height - 52, "none", stroke=GOLD, width=4, rx=16)
    for cx, cy in ((26, 26), (width - 26, 26), (26, height - 26), (width - 26, height - 26)):
        body += path(f"M{cx - 14} {cy} L{cx} {cy - 14} L{cx + 14} {cy} L{cx} {cy + 14} Z", GOLD, width=3)
    return svg(width, height, body, defs)


def ribbon():
    width, height = 560, 160
    defs = linear("cloth", 0, 20, 0, 130, [(0, "#E0663A"), (1, "#9C3A1E")])
    body = path("M10 50 L90 50 L90 140 L10 140 L40 95 Z", "#8E3219", width=4)
    body += path(f"M{width - 10} 50 L{width - 90} 50 L{width - 90} 140 L{width - 10} 140 L{width - 40} 95 Z",
                 "#8E3219", width=4)
    body += rect(60, 20, width - 120, 100, "url(#cloth)", width=4, rx=6)
    body += path(f"M72 34 L{width - 72} 34 M72 106 L{width - 72} 106", "none", stroke=GOLD, width=3)
    return svg(width, height, body, defs)


def plaque():
    width, height = 460, 60
    return svg(width, height, rect(2, 2, width - 4, height - 4, INK, stroke=None, rx=28, extra=' fill-opacity="0.5"'))


def icon(body):
    return svg(72, 72, body)


def confessed():
    # The confessional's grille.
    body = rect(10, 8, 52, 58, OAK, rx=8)
    body += rect(20, 18, 32, 36, "#3B2414", width=3, rx=4)
    body += path("M28 18 L28 54 M36 18 L36 54 M44 18 L44 54 M20 30 L52 30 M20 42 L52 42", "none", stroke=GOLD, width=3)
    return icon(body)


def forgiven():
    # An open hand of light: a white dove's wing.
    body = path("M10 44 C22 20 44 14 62 16 C52 26 48 34 50 46 C38 56 22 58 10 44 Z", "#F4E7CB")
    body += path("M22 46 C30 40 38 38 46 40", "none", width=3)
    body += circle(56, 22, 3, INK, stroke=None)
    return icon(body)


def punished():
    # A bundle of birch rods.
    body = ""
    for dx in (-10, -3, 4, 11):
        body += path(f"M{30 + dx} 64 L{40 + dx} 8", "none", stroke=OAK_DARK, width=5)
    body += rect(24, 40, 26, 10, RED, width=3, rx=3)
    return icon(body)


def stories():
    # An open book.
    body = path("M36 18 C26 12 14 12 6 16 L6 60 C14 56 26 56 36 62 Z", "#F4E7CB")
    body += path("M36 18 C46 12 58 12 66 16 L66 60 C58 56 46 56 36 62 Z", "#F4E7CB")
    body += path("M14 28 L28 28 M14 38 L28 38 M44 28 L58 28 M44 38 L58 38", "none", width=2)
    return icon(body)


def events():
    # A gold star.
    body = path("M36 6 L44 27 L66 28 L49 42 L55 64 L36 51 L17 64 L23 42 L6 28 L28 27 Z", GOLD)
    return icon(body)


def main():
    for name, draw in (("Spring", spring), ("Summer", summer), ("Fall", fall), ("Winter", winter),
                       ("Backdrop", backdrop), ("Frame", frame), ("Ribbon", ribbon), ("Plaque", plaque),
                       ("Confessed", confessed), ("Forgiven", forgiven), ("Punished", punished), ("Stories", stories),
                       ("Events", events)):
        print(write(f"{FOLDER}{name}.svg", draw()))


if __name__ == "__main__":
    main()
