"""Writes the UI templates of the family page and the ledger page.

    python3 tools/art/family_templates.py

Both pages open over the end-of-day menu, below the top bar, and serve
both orientations: in portrait the title stands above the list and the
total and the button below it; in landscape (LandscapePlacement) the title
takes a column on the left of the list and the total and the button one on
its right. The frame of a page follows its scroll area, which the page
shrinks to its rows. The sprites are drawn by tools/art/family.py.
"""

from title_templates import INK, PARCHMENT, STRETCH, image, landscape, obj, rect, text, write

OAK_DARK = "#5E3B1E"
OAK_FRAME = "#4A2E17"
WINE = "#8E2F19"
BAND = "#CDB78C66"
FAMILY = "UI/Sprites/Family/"
LEDGER = "UI/Sprites/Ledger/"
COIN = "UI/Sprites/Coin"
BUTTON = "UI/Sprites/Popups/Button"

# Below the top bar (280 units of a portrait canvas, 128 of a landscape one)
# the page is centred in what is left: 1085 x 768 units, or 304 x 768.
PORTRAIT_CENTRE = -140
LANDSCAPE_CENTRE = -64
# In landscape the list stands between two columns of this width, and the
# whole page (frame included) stays inside the 304 units below the bar.
LAND_LIST_WIDTH = 390
LAND_COLUMN = 160
LAND_AREA_HEIGHT = 260
LAND_OUTSETS = (LAND_COLUMN + 8, LAND_COLUMN + 8, 10, 10)


def outset(left, right, top, bottom):
    # A rect stretched over its parent's, reaching out by these margins.
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [(right - left) / 2, (top - bottom) / 2], "sizeDelta": [left + right, top + bottom]}


def outset_landscape(left, right, top, bottom):
    r = outset(left, right, top, bottom)
    return landscape(anchoredPosition=tuple(r["anchoredPosition"]), sizeDelta=tuple(r["sizeDelta"]))


def element(name, r, components, children=None, land=None):
    return obj(name, r, components + ([landscape(**land)] if land else []), children)


def frame(portrait, wide, sheet_sprite, corner_sprite, corner_size):
    # The shadow, the oak frame with a corner ornament at each corner, and the sheet.
    p_left, p_right, p_top, p_bottom = portrait
    l_left, l_right, l_top, l_bottom = wide
    border = 10
    corners = []
    for name, anchor, rotation in (("TopLeft", (0, 1), 0), ("TopRight", (1, 1), -90), ("BottomRight", (1, 0), 180),
                                   ("BottomLeft", (0, 0), 90)):
        r = rect(anchor, pos=(corner_size / 2 if anchor[0] == 0 else -corner_size / 2,
                              corner_size / 2 if anchor[1] == 0 else -corner_size / 2), size=(corner_size, corner_size))
        r["rotation"] = rotation
        corners.append(obj(name, r, [image(corner_sprite, raycast=False)]))
    shadow = outset(p_left + border, p_right + border, p_top + border - 8, p_bottom + border + 8)
    return [
        obj("Shadow", shadow, [image(color="#00000059", raycast=False),
                               outset_landscape(l_left + border, l_right + border, l_top + border - 8,
                                                l_bottom + border + 8)]),
        obj("Frame", outset(p_left + border, p_right + border, p_top + border, p_bottom + border),
            [image(color=OAK_FRAME), outset_landscape(l_left + border, l_right + border, l_top + border,
                                                      l_bottom + border)]),
        obj("Sheet", outset(p_left, p_right, p_top, p_bottom),
            [image(sheet_sprite), outset_landscape(l_left, l_right, l_top, l_bottom)], corners),
    ]


def scroll_area(size):
    # The scroll area's own rect; the list is its viewport's child "List".
    return rect(pos=(0, PORTRAIT_CENTRE), size=size), landscape(anchoredPosition=(0, LANDSCAPE_CENTRE),
                                                                  sizeDelta=(LAND_LIST_WIDTH, LAND_AREA_HEIGHT))


def viewport(rows, padding=6, spacing=6):
    layout = {"type": "VerticalLayoutGroup", "padding": {"left": 0, "right": 0, "top": padding, "bottom": padding},
              "spacing": spacing, "childAlignment": "UpperCenter"}
    return obj("Viewport", STRETCH, [], [obj("List", rect((0, 1), (1, 1), size=(0, 600), pivot=(0.5, 1)), [layout],
                                             rows)])


def header(icon, title, portrait_height, hint=None):
    # Above the list in portrait; the column on its left in landscape.
    children = [
        element("Icon", rect((0.5, 1), pos=(-170, -44), size=(68, 68)), [image(icon, raycast=False)],
                land={"anchoredPosition": (0, -36), "sizeDelta": (56, 56)}),
        element("Title", rect((0.5, 1), pos=(30, -44), size=(380, 60)), [text(title, 42, INK)],
                land={"anchoredPosition": (0, -110), "sizeDelta": (220, 110), "scale": (0.7, 0.7)}),
    ]
    if hint:
        children.append(element("Hint", rect((0.5, 0), pos=(0, 30), size=(560, 60), pivot=(0.5, 0.5)),
                                [text(hint, 24, OAK_DARK)],
                                land={"anchoredPosition": (0, 60), "sizeDelta": (190, 130), "scale": (0.8, 0.8)}))
    return element("Header", rect((0.5, 1), pos=(0, 6), size=(600, portrait_height), pivot=(0.5, 0)), [], children,
                   land={"anchorMin": (0, 0.5), "anchorMax": (0, 0.5), "pivot": (1, 0.5), "anchoredPosition": (-4, 0),
                         "sizeDelta": (LAND_COLUMN, LAND_AREA_HEIGHT)})


def button(name, caption, r, land):
    return element(name, r, [image(BUTTON), {"type": "Button"}],
                   [obj("Label", rect((0, 0), (1, 1), size=(-36, -12)), [text(caption, 30, PARCHMENT)])], land=land)


def footer(portrait_height, children):
    # Below the list in portrait; the column on its right in landscape.
    return element("Footer", rect((0.5, 0), pos=(0, -6), size=(600, portrait_height), pivot=(0.5, 1)), [], children,
                   land={"anchorMin": (1, 0.5), "anchorMax": (1, 0.5), "pivot": (0, 0.5), "anchoredPosition": (4, 0),
                         "sizeDelta": (LAND_COLUMN, LAND_AREA_HEIGHT)})


# --- The family page ------------------------------------------------------

FAMILY_ROW = (600, 100)
FAMILY_ROW_WIDE = (LAND_LIST_WIDTH, 78)
ENTRY = "Scroll/Viewport/List/Entry/"


def family_entry():
    switch = element("Switch", rect((1, 0.5), pos=(-72, 0), size=(124, 68)),
                     [image(FAMILY + "Plate"), {"type": "Toggle", "isOn": False, "graphic": ENTRY + "Switch/Withheld"}],
                     [obj("Coin", rect(size=(50, 50)), [{"type": "CanvasGroup"}, image(COIN, raycast=False)]),
                      obj("Withheld", rect(size=(56, 56)), [image(FAMILY + "Withheld", raycast=False)])],
                     land={"anchoredPosition": (-60, 0), "sizeDelta": (104, 58)})
    return element("Entry", rect((0.5, 1), size=FAMILY_ROW, pivot=(0.5, 1)),
                   [image(color=BAND),
                    {"type": "FamilyViewEntry", "aura": ENTRY + "Aura", "silhouette": ENTRY + "Silhouette",
                     "nameField": ENTRY + "Name", "costField": ENTRY + "Cost", "toggle": ENTRY + "Switch",
                     "toggleAlpha": ENTRY + "Switch/Coin"}],
                   [element("Aura", rect((0, 0.5), pos=(56, 0), size=(104, 104)), [image(FAMILY + "Aura", raycast=False)],
                            land={"anchoredPosition": (44, 0), "sizeDelta": (80, 80)}),
                    element("Silhouette", rect((0, 0.5), pos=(56, 0), size=(84, 84)),
                            [image(FAMILY + "Male", raycast=False)],
                            land={"anchoredPosition": (44, 0), "sizeDelta": (66, 66)}),
                    element("Name", rect((0, 0.5), (1, 0.5), pos=(-66, 0), size=(-348, 80)),
                            [text("Nobody at home tonight", 30, INK, "MiddleLeft")],
                            land={"anchoredPosition": (-56, 0), "sizeDelta": (-288, 70)}),
                    element("Cost", rect((1, 0.5), pos=(-196, 0), size=(64, 48)),
                            [text("0", 32, WINE, "MiddleRight", wrap=False)],
                            land={"anchoredPosition": (-160, 0), "sizeDelta": (52, 44)}),
                    element("CostCoin", rect((1, 0.5), pos=(-150, 0), size=(30, 30)), [image(COIN, raycast=False)],
                            land={"anchoredPosition": (-124, 0), "sizeDelta": (26, 26)}),
                    switch],
                   land={"sizeDelta": FAMILY_ROW_WIDE})


def family_view():
    scroll_rect, scroll_land = scroll_area((600, 660))
    scroll = obj("Scroll", scroll_rect,
                 [{"type": "ScrollRect", "content": "Scroll/Viewport/List", "viewport": "Scroll/Viewport",
                   "horizontal": False, "vertical": True}, scroll_land],
                 frame((24, 24, 160, 196), LAND_OUTSETS, FAMILY + "Sheet", FAMILY + "Stud", 28)
                 + [header("UI/Sprites/DayEnd/Family", "The household", 146,
                           hint="Tap a coin to hold back that allowance tonight."),
                    viewport([family_entry()]),
                    footer(184, [
                        element("Caption", rect((0.5, 1), pos=(-70, -40), size=(320, 48)),
                                [text("Upkeep tonight", 30, INK, "MiddleRight", wrap=False)],
                                land={"anchoredPosition": (0, -40), "sizeDelta": (190, 44), "scale": (0.8, 0.8)}),
                        element("Coin", rect((0.5, 1), pos=(116, -40), size=(40, 40)), [image(COIN, raycast=False)],
                                land={"anchoredPosition": (-30, -92), "sizeDelta": (36, 36)}),
                        element("Total", rect((0.5, 1), pos=(186, -40), size=(90, 52)),
                                [text("0", 40, WINE, "MiddleLeft", wrap=False)],
                                land={"anchoredPosition": (30, -92), "sizeDelta": (70, 48)}),
                        button("Close", "Back to the evening", rect((0.5, 1), pos=(0, -126), size=(320, 84)),
                               land={"anchoredPosition": (0, -196), "sizeDelta": (230, 96), "scale": (0.66, 0.66)}),
                    ])])
    return obj("FamilyView", STRETCH,
               [{"type": "FamilyView", "upkeepCostLabel": "Scroll/Footer/Total", "scrollParent": "Scroll",
                 "scrollContainer": "Scroll/Viewport/List", "entryTemplate": "Scroll/Viewport/List/Entry",
                 "tutorialHint": "Scroll/Header/Hint", "maleSilhouette": FAMILY + "Male",
                 "femaleSilhouette": FAMILY + "Female", "closeBtn": "Scroll/Footer/Close"}],
               [obj("Shade", STRETCH, [image(color="#1E172DA6")]), scroll])


# --- The ledger page ------------------------------------------------------

LEDGER_ROW = (600, 58)
LEDGER_ROW_WIDE = (LAND_LIST_WIDTH, 40)
BALANCE_ROW = (600, 70)
BALANCE_ROW_WIDE = (LAND_LIST_WIDTH, 48)
RULE = "#7F9DB8"


def ledger_row(name, label, amount, size, land_size, band=None, font=28):
    components = [image(color=band or "#00000000")]
    return element(name, rect((0.5, 1), size=size, pivot=(0.5, 1)), components,
                   [obj("Rule", rect((0, 0), (1, 0), size=(0, 2), pivot=(0.5, 0)), [image(color=RULE, raycast=False)]),
                    element("Name", rect((0, 0.5), (1, 0.5), pos=(-66, 0), size=(-172, 48)),
                            [text(label, font, INK, "MiddleLeft", wrap=False)],
                            land={"anchoredPosition": (-56, 0), "sizeDelta": (-148, 40)}),
                    element("Amount", rect((1, 0.5), pos=(-84, 0), size=(140, 48)), [],
                            [obj("Number", rect((0, 0), (1, 1), pos=(-22, 0), size=(-44, 0)),
                                 [text(amount, font + 2, WINE, "MiddleRight", wrap=False)]),
                             obj("Coin", rect((1, 0.5), pos=(-16, 0), size=(30, 30)), [image(COIN, raycast=False)])],
                            land={"anchoredPosition": (-70, 0), "sizeDelta": (120, 40)})],
                   land={"sizeDelta": land_size})


def ledger():
    scroll_rect, scroll_land = scroll_area((600, 680))
    gold_band = "#EAAF2E40"
    rows = [ledger_row("Start", "Start of day", "0", BALANCE_ROW, BALANCE_ROW_WIDE, gold_band, 30),
            ledger_row("Entry", "Not a coin changed hands today", "0", LEDGER_ROW, LEDGER_ROW_WIDE),
            ledger_row("End", "End of Day", "0", BALANCE_ROW, BALANCE_ROW_WIDE, gold_band, 30)]
    margins = [obj(name, rect((0, 0), (0, 1), pos=(x, 0), size=(2, 0)), [image(color="#C0584A", raycast=False)])
               for name, x in (("Margin", 12), ("MarginInner", 17))]
    scroll = obj("Scroll", scroll_rect,
                 [{"type": "ScrollRect", "content": "Scroll/Viewport/List", "viewport": "Scroll/Viewport",
                   "horizontal": False, "vertical": True}, scroll_land],
                 frame((24, 24, 140, 130), LAND_OUTSETS, LEDGER + "Paper", LEDGER + "Corner", 44)
                 + margins
                 + [header(LEDGER + "Quill", "The day's accounts", 126),
                    viewport(rows, padding=8, spacing=0),
                    footer(118, [button("Continue", "Close the book", rect((0.5, 1), pos=(0, -60), size=(320, 84)),
                                        land={"anchoredPosition": (0, -130), "sizeDelta": (230, 96),
                                              "scale": (0.66, 0.66)})])])
    return obj("Ledger", STRETCH,
               [{"type": "Ledger", "scrollParent": "Scroll", "scrollContainer": "Scroll/Viewport/List",
                 "startAmount": "Scroll/Viewport/List/Start", "entryTemplate": "Scroll/Viewport/List/Entry",
                 "endAmount": "Scroll/Viewport/List/End", "continueBtn": "Scroll/Footer/Continue"}],
               [obj("Shade", STRETCH, [image(color="#1E172DA6")]), scroll])


def main():
    write("UI/DayEnd/FamilyView.json", family_view())
    write("UI/DayEnd/Ledger.json", ledger())


if __name__ == "__main__":
    main()
