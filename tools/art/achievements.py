"""Draws the sprites of the achievements browser and writes its templates.

    python3 tools/art/achievements.py

Sprites, under content/UI/Sprites/Achievements/:
  Frame        a thumbnail's frame, drawn pale so that its tint (gold when
               unlocked, violet when locked) gives it its colour; its dark
               window holds the picture
  Ribbon       the banner across a thumbnail's foot that carries its name
  Seal         the wax seal of a thumbnail not yet looked at
  Arrow        the pager's turn button (the previous one is its mirror)
  Bullet       a page's bullet, and BulletActive, the mark of the page shown
  IconFrame    the gold frame of the details panel's picture
  Corner       the gilt corner of the details panel
  Margin       the carved pillar at each side of a landscape screen
Templates, under content/UI/Achievements/:
  AchievementsView   the browser: the pager with its first page, the
                     details panel, the back button
  ThumbLeft, ThumbRight   the two thumbnails, whose ribbons wave to either side

The canvas is 768 units wide. In landscape (768 x 432) the pager is drawn
at 0.6 of its size over a wider logical area, so more thumbnails fit a row.
"""

import json
import math
import os

import svg
from svg import GOLD, INK, NIGHT, OAK, OAK_DARK, RED, VIOLET, circle, linear, path, radial, rect
from templates import STRETCH, image, obj, text
from templates import rect as box

SPRITES = "UI/Sprites/Achievements/"
POPUP_SPRITES = "UI/Sprites/Popups/"
TEXT_PARCHMENT = "#F4E7CB"
BROWN = "#5E3B1E"

# --- Sprites ---------------------------------------------------------------


def frame():
    # Pale greys only: the tint is the colour. The window is dark so the
    # picture reads against it whatever the tint.
    defs = linear("face", 0, 0, 0, 200, [(0, "#FFFFFF"), (1, "#D8D8D8")])
    arch = "M14 196 L14 46 Q14 12 48 12 L172 12 Q206 12 206 46 L206 196 Z"
    body = (path(arch.replace("M14 196", "M18 200"), "#000000", None, extra=' fill-opacity="0.35"')
            + path(arch, "url(#face)", "#707070", 5)
            + path("M28 184 L28 52 Q28 26 54 26 L166 26 Q192 26 192 52 L192 184 Z", "none", "#9A9A9A", 3)
            + rect(36, 40, 148, 124, "#3A3A3A", "#8A8A8A", 3, rx=10))
    for cx in (24, 196):
        body += path(f"M{cx} 176 L{cx + 8} 186 L{cx} 196 L{cx - 8} 186 Z", "#F2F2F2", "#707070", 2)
    body += path("M110 0 L120 12 L110 24 L100 12 Z", "#F2F2F2", "#707070", 2)
    return svg.svg(220, 208, body, defs)


def ribbon():
    # The band with a tail folded back at the left; the right thumbnail mirrors it.
    defs = linear("band", 0, 8, 0, 64, [(0, "#4A3766"), (1, "#2B2040")])
    body = (path("M4 18 L36 18 L36 58 L4 58 L18 38 Z", "#231A35", INK, 3)
            + path("M30 52 L36 58 L36 48 Z", "#120D1C", None)
            + path("M24 8 L236 8 Q232 34 236 52 L24 52 Q28 30 24 8 Z", "url(#band)", INK, 3)
            + path("M34 14 L226 14", "none", GOLD, 2, ' stroke-opacity="0.8"')
            + path("M34 46 L226 46", "none", GOLD, 2, ' stroke-opacity="0.8"'))
    return svg.svg(240, 62, body, defs)


def seal():
    defs = radial("wax", 20, 18, 22, [(0, "#E0653C"), (0.7, RED), (1, "#8E2F19")])
    blob = "M22 2"
    for i in range(1, 13):
        angle = i * math.pi / 6
        r = 20 if i % 2 else 17
        blob += f" L{22 + r * math.sin(angle):.1f} {22 - r * math.cos(angle):.1f}"
    body = path(blob + " Z", "url(#wax)", INK, 2) + circle(22, 22, 8, "#F0A070", "#8E2F19", 2)
    return svg.svg(44, 44, body, defs)


def arrow():
    defs = linear("wood", 0, 4, 0, 92, [(0, "#A06C3C"), (1, OAK_DARK)])
    body = (circle(50, 52, 44, "#000000", None, extra=' fill-opacity="0.3"')
            + circle(48, 48, 44, "url(#wood)", INK, 4)
            + circle(48, 48, 35, "none", GOLD, 3)
            + path("M40 28 L62 48 L40 68", "none", GOLD, 9)
            + path("M40 28 L62 48 L40 68", "none", "#FFE7A0", 3))
    return svg.svg(100, 100, body, defs)


def bullet():
    return svg.svg(32, 32, circle(16, 16, 11, VIOLET, GOLD, 3))


def bullet_active():
    defs = radial("lit", 14, 13, 12, [(0, "#FFE7A0"), (1, GOLD)])
    return svg.svg(32, 32, circle(16, 16, 11, "url(#lit)", INK, 2), defs)


def icon_frame():
    defs = linear("gilt", 0, 0, 0, 280, [(0, "#F6CF6A"), (0.5, GOLD), (1, "#B07E1C")])
    body = (rect(8, 10, 324, 262, "#000000", None, rx=22, extra=' fill-opacity="0.3"')
            + rect(4, 4, 324, 262, "url(#gilt)", INK, 5, rx=22)
            + rect(18, 18, 296, 234, NIGHT, INK, 3, rx=12)
            + rect(10, 10, 312, 250, "none", "#FFE7A0", 2, rx=18, extra=' stroke-opacity="0.6"'))
    for cx, cy in ((18, 18), (314, 18), (18, 252), (314, 252)):
        body += circle(cx, cy, 7, RED, INK, 2)
    return svg.svg(332, 270, body, defs)


def corner():
    body = (path("M4 60 L4 4 L60 4", "none", GOLD, 6)
            + path("M14 52 L14 14 L52 14", "none", OAK, 3)
            + path("M4 4 L20 4 L20 20 L4 20 Z", GOLD, INK, 2)
            + circle(28, 28, 5, RED, INK, 2))
    return svg.svg(64, 64, body)


def margin():
    defs = linear("pillar", 0, 0, 60, 0, [(0, OAK_DARK), (0.45, OAK), (1, "#3B2414")])
    body = (rect(0, 0, 60, 400, "url(#pillar)", None)
            + path("M8 0 L8 400", "none", GOLD, 2, ' stroke-opacity="0.7"')
            + path("M52 0 L52 400", "none", GOLD, 2, ' stroke-opacity="0.7"'))
    for y in range(20, 400, 60):
        body += path(f"M30 {y} L40 {y + 14} L30 {y + 28} L20 {y + 14} Z", GOLD, INK, 2)
    return svg.svg(60, 400, body, defs)


SPRITE_LIST = [
    ("Frame", frame, "a thumbnail's frame, tinted gold (unlocked) or violet (locked)"),
    ("Ribbon", ribbon, "the name ribbon across a thumbnail's foot"),
    ("Seal", seal, "the badge of an achievement not yet looked at"),
    ("Arrow", arrow, "the pager's turn button"),
    ("Bullet", bullet, "a page's bullet"),
    ("BulletActive", bullet_active, "the mark of the page shown"),
    ("IconFrame", icon_frame, "the gold frame of the details panel's picture"),
    ("Corner", corner, "a gilt corner of the details panel"),
    ("Margin", margin, "the carved pillar at a landscape screen's side"),
]

# --- Templates -------------------------------------------------------------


def landscape(**changes):
    c = {"type": "LandscapePlacement"}
    for key, value in changes.items():
        c[key] = list(value) if isinstance(value, tuple) else value
    return c


# Logical sizes inside the pager.
THUMB = (220, 250)
GRID_SPACING = (20, 16)
HEADER = 116        # the back button and the heading, portrait
NAV = 104           # the arrows and bullets under the pages
PAGE_TITLE = 84     # a page's title row
LANDSCAPE_SCALE = 0.6
LANDSCAPE_HEADER = 64


def thumbnail(name, mirrored):
    ribbon_scale = (-1, 1) if mirrored else None
    return obj(name, box(size=THUMB), [
        {"type": "Button"},
        {"type": "AchievementItemView", "button": "", "thumbBackground": "Frame", "thumbIcon": "Frame/Icon",
         "ribbon": "Ribbon", "shortName": "Name", "notification": "Seal"},
    ], [
        obj("Frame", box((0.5, 1), pos=(0, -4), size=(200, 190), pivot=(0.5, 1)), [image(SPRITES + "Frame")], [
            obj("Icon", box(pos=(0, 8), size=(134, 112)), [image(raycast=False)]),
        ]),
        obj("Ribbon", box((0.5, 0), pos=(0, 8), size=(220, 62), pivot=(0.5, 0), scale=ribbon_scale),
            [{"type": "RawImage", "texture": SPRITES + "Ribbon", "raycastTarget": False}]),
        obj("Name", box((0.5, 0), pos=(8 if not mirrored else -8, 14), size=(196, 46), pivot=(0.5, 0)),
            [{**text("", 17, GOLD), "lineSpacing": 0.9}]),
        obj("Seal", box((1, 1), pos=(-12, -10), size=(40, 40)), [image(SPRITES + "Seal", raycast=False)], active=False),
    ])


def button(name, caption, r, size=30):
    return obj(name, r, [image(POPUP_SPRITES + "Button"), {"type": "Button"}],
               [obj("Label", STRETCH, [text(caption, size, TEXT_PARCHMENT, wrap=False)])])


def details_panel():
    # Stretched over a page's list; its parts sit top down in portrait and
    # picture-left, words-right in landscape.
    # Each corner is the top left one mirrored about its own centre.
    corners = []
    for i, (x, y) in enumerate(((0, 1), (1, 1), (0, 0), (1, 0))):
        flip = (1 if x == 0 else -1, 1 if y == 1 else -1)
        corners.append(obj(f"Corner{i}", box((x, y), pos=(32 * flip[0], -32 * flip[1]), size=(64, 64), scale=flip),
                           [image(SPRITES + "Corner", raycast=False)]))
    return obj("Details", box((0, 0), (1, 1), pos=(0, -PAGE_TITLE / 2), size=(-48, -PAGE_TITLE)),
               [image(color=GOLD)], [
        obj("Sheet", box((0, 0), (1, 1), size=(-12, -12)), [image(color="#EFE0BF")]),
        *corners,
        obj("IconFrame", box((0.5, 1), pos=(0, -48), size=(332, 270), pivot=(0.5, 1)),
            [image(SPRITES + "IconFrame", raycast=False),
             landscape(anchorMin=(0, 0.5), anchorMax=(0, 0.5), pivot=(0, 0.5), anchoredPosition=(56, 0))], [
            obj("Icon", box(pos=(0, 0), size=(292, 230)), [image(raycast=False)]),
        ]),
        obj("Title", box((0, 1), (1, 1), pos=(0, -346), size=(-80, 96), pivot=(0.5, 1)),
            [text("", 40, INK), landscape(anchoredPosition=(210, -44), sizeDelta=(-520, 96))]),
        obj("Rule", box((0.5, 1), pos=(0, -448), size=(420, 24), pivot=(0.5, 1)),
            [image("UI/Sprites/GoldRule", raycast=False),
             landscape(anchoredPosition=(210, -146))]),
        obj("Description", box((0, 1), (1, 1), pos=(0, -490), size=(-96, 250), pivot=(0.5, 1)),
            [text("", 28, "#3B2A4A", "UpperCenter"), landscape(anchoredPosition=(210, -184), sizeDelta=(-540, 150))]),
        obj("Reward", box((0, 0), (1, 0), pos=(0, 56), size=(-96, 120), pivot=(0.5, 0)),
            [text("", 26, "#8E2F19", "UpperCenter"), landscape(anchoredPosition=(210, 24), sizeDelta=(-540, 84))], [
            obj("Label", box((0.5, 1), pos=(0, 8), size=(400, 36), pivot=(0.5, 0)),
                [text("The first time, it brought", 22, BROWN, wrap=False)]),
        ]),
    ], active=False)


PAGE_PATH = "PageScroller/Scaler/Viewport/Strip/Page/"


def page():
    return obj("Page", box((0, 1), pos=(0, 0), size=(768, 900), pivot=(0, 1)), [
        image(color="#00000000"),
        {"type": "AchievementsPage", "title": PAGE_PATH + "TitleRow/Title", "thumbContainer": PAGE_PATH + "Scroll/Thumbs",
         "notifications": PAGE_PATH + "TitleRow/Notifications", "parent": "",
         "LeftItemTemplate": "UI/Achievements/ThumbLeft", "RightItemTemplate": "UI/Achievements/ThumbRight"},
    ], [
        obj("Scroll", box((0, 0), (1, 1), pos=(0, -PAGE_TITLE / 2), size=(0, -PAGE_TITLE)),
            [image(color="#00000000"), {"type": "ScrollRect", "content": PAGE_PATH + "Scroll/Thumbs", "horizontal": False,
                                        "vertical": True}], [
            obj("Thumbs", box((0, 1), (1, 1), pos=(0, 0), size=(0, 0), pivot=(0.5, 1)),
                [{"type": "GridLayoutGroup", "cellSize": list(THUMB), "spacing": list(GRID_SPACING),
                  "padding": {"left": 24, "right": 24, "top": 12, "bottom": 24}, "childAlignment": "UpperCenter"}]),
        ]),
        # Over the list, so that thumbnails scrolled out of view take no taps here.
        obj("TitleRow", box((0, 1), (1, 1), pos=(0, 0), size=(0, PAGE_TITLE), pivot=(0.5, 1)),
            [image(color="#00000000")], [
            obj("Title", box((0, 0), (1, 1), pos=(0, 0), size=(-140, 0)), [text("", 38, GOLD, wrap=False)]),
            obj("Notifications", box((0.5, 0.5), pos=(250, 4), size=(40, 40)), [image(SPRITES + "Seal", raycast=False)],
                active=False),
        ]),
    ])


def browser():
    viewport = obj("Viewport", box((0, 0), (1, 1), pos=(0, NAV / 2), size=(0, -NAV)),
                   [{"type": "PageScrollerContent", "firstPage": "PageScroller/Scaler/Viewport/Strip/Page"}], [
        obj("Strip", box((0, 1), pos=(0, 0), size=(768, 900), pivot=(0, 1)), children=[page()]),
    ])
    nav = obj("Nav", box((0, 0), (1, 0), pos=(0, 0), size=(0, NAV), pivot=(0.5, 0)), [image(color="#00000000")], [
        obj("Prev", box((0, 0.5), pos=(72, 0), size=(88, 88), scale=(-1, 1)),
            [image(SPRITES + "Arrow"), {"type": "Button"}]),
        obj("Bullets", box(pos=(0, 0), size=(300, 40)),
            [{"type": "HorizontalLayoutGroup", "spacing": 14, "childAlignment": "MiddleCenter"}], [
            obj("Point", box(size=(32, 32)), [image(SPRITES + "Bullet", raycast=False)], [
                obj("PointActive", STRETCH, [image(SPRITES + "BulletActive", raycast=False)]),
            ]),
        ]),
        obj("Next", box((1, 0.5), pos=(-72, 0), size=(88, 88)), [image(SPRITES + "Arrow"), {"type": "Button"}]),
    ])
    # In landscape the scaler is drawn at LANDSCAPE_SCALE over a logical area
    # that much larger, filling the same rectangle.
    landscape_width = 768 - 2 * 48
    landscape_height = 432 - LANDSCAPE_HEADER
    scaler = obj("Scaler", STRETCH, [
        landscape(sizeDelta=(landscape_width / LANDSCAPE_SCALE - landscape_width,
                             landscape_height / LANDSCAPE_SCALE - landscape_height),
                  scale=(LANDSCAPE_SCALE, LANDSCAPE_SCALE)),
    ], [viewport, nav, details_panel()])
    pager = obj("PageScroller", box((0, 0), (1, 1), pos=(0, -HEADER / 2), size=(0, -HEADER)), [
        image(color="#00000000"),
        {"type": "PageScrollerPanel", "content": "PageScroller/Scaler/Viewport",
         "prevPageButton": "PageScroller/Scaler/Nav/Prev", "nextPageButton": "PageScroller/Scaler/Nav/Next",
         "firstPoint": "PageScroller/Scaler/Nav/Bullets/Point"},
        landscape(anchoredPosition=(0, -LANDSCAPE_HEADER / 2), sizeDelta=(-96, -LANDSCAPE_HEADER)),
    ], [scaler])
    header = obj("Header", box((0, 1), (1, 1), pos=(0, 0), size=(0, HEADER), pivot=(0.5, 1)),
                 [image(color="#1E172DF2"), landscape(sizeDelta=(0, LANDSCAPE_HEADER))], [
        button("Back", "Back", box((0, 0.5), pos=(28, 0), size=(180, 76), pivot=(0, 0.5))),
        obj("Heading", box(pos=(60, 0), size=(440, 70)), [text("Achievements", 46, TEXT_PARCHMENT, wrap=False)]),
        obj("Rule", box((0, 0), (1, 0), pos=(0, 0), size=(0, 4), pivot=(0.5, 0)), [image(color=GOLD, raycast=False)]),
    ])
    header["children"][0]["components"].append(landscape(anchoredPosition=(56, 0), scale=(0.7, 0.7)))
    header["children"][1]["components"].append(landscape(scale=(0.75, 0.75)))
    margins = obj("LandscapeMargins", STRETCH, children=[
        obj("Left", box((0, 0), (0, 1), pos=(24, -LANDSCAPE_HEADER / 2), size=(48, -LANDSCAPE_HEADER)),
            [image(SPRITES + "Margin")]),
        obj("Right", box((1, 0), (1, 1), pos=(-24, -LANDSCAPE_HEADER / 2), size=(48, -LANDSCAPE_HEADER), scale=(-1, 1)),
            [image(SPRITES + "Margin")]),
    ], active=False)
    return obj("AchievementsView", STRETCH, [
        {"type": "AchievementView", "pageScroller": "PageScroller", "detailsPanel": "PageScroller/Scaler/Details",
         "detailsTitle": "PageScroller/Scaler/Details/Title", "detailsIcon": "PageScroller/Scaler/Details/IconFrame/Icon",
         "detailsDescription": "PageScroller/Scaler/Details/Description",
         "detailsReward": "PageScroller/Scaler/Details/Reward", "landscapeMargins": "LandscapeMargins",
         "backBtn": "Header/Back"},
    ], [
        obj("Backdrop", STRETCH, [image(color="#231A33")]),
        obj("Glow", box((0.5, 1), pos=(0, 0), size=(900, 700), pivot=(0.5, 1)),
            [image(color="#52406614", raycast=False)]),
        pager, margins, header,
    ])


def main():
    for name, draw, description in SPRITE_LIST:
        resource = svg.write(f"{SPRITES}{name}.svg", draw())
        print(f"- `{resource}`: {description}")
    for relative, tree in (("UI/Achievements/AchievementsView.json", browser()),
                           ("UI/Achievements/ThumbLeft.json", thumbnail("ThumbLeft", False)),
                           ("UI/Achievements/ThumbRight.json", thumbnail("ThumbRight", True))):
        full = os.path.join(svg.CONTENT, relative)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as out:
            json.dump(tree, out, indent=1, ensure_ascii=False)
            out.write("\n")
        print(os.path.splitext(relative)[0])


if __name__ == "__main__":
    main()
