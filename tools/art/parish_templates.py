"""Writes the UI templates of the parish page and the mission page of the
end-of-day menu, with their rows and the framed sheet they share.

    python3 tools/art/parish_templates.py

Writes content/UI/Progress/ParishView, Progress/BuildingRow, Progress/Sheet,
UI/MissionView and UI/MissionThumb. The sprites they name are drawn by
tools/art/parish.py (UI/Sprites/Parish/, UI/Sprites/Missions/); the decks'
banners and icons are the decks' own. Both pages stand below the top bar and
take another placement on a wide screen (LandscapePlacement): the canvas is
768 units wide, so a landscape screen is only 432 units tall.
"""

import json
import os

CONTENT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content"))
INK = "#1E172D"
DEEP = "#3B2414"   # the oak-deep brown of the texts on parchment
OAKC = "#8A5A30"   # the oak of the captions
CREAM = "#F4E7CB"  # the texts on the oak buttons


# Terse builders of the template tree: a rect, an object, a landscape placement,
# an image and a text.
def R(amin, amax, pos=(0, 0), size=(100, 100), pivot=None, scale=None):
    r = {"anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot: r["pivot"] = list(pivot)
    if scale: r["scale"] = list(scale)
    return r


def O(name, rect, components=(), children=(), active=True, template=None):
    o = {"name": name}
    if template: o["template"] = template
    if not active: o["active"] = False
    o["rect"] = rect
    if components: o["components"] = list(components)
    if children: o["children"] = list(children)
    return o


def LP(**kw):
    c = {"type": "LandscapePlacement"}
    for k, v in kw.items(): c[k] = list(v) if isinstance(v, tuple) else v
    return c


def IMG(sprite=None, color=None, ray=False):
    c = {"type": "Image"}
    if sprite: c["sprite"] = sprite
    if color: c["color"] = color
    c["raycastTarget"] = ray
    return c


def TXT(text, size, color=INK, align="MiddleCenter", wrap=False):
    return {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": align, "wrap": wrap,
            "raycastTarget": False}

FULL = R((0, 0), (1, 1), size=(0, 0))
TOP = ((0.5, 1), (0.5, 1))


def top(pos_y, size):
    """A rect hanging from the top centre of its parent."""
    return R(*TOP, pos=(0, pos_y), size=size, pivot=(0.5, 1))


def shade():
    return O("Shade", FULL, [IMG(color="#1E172DB8", ray=True)])


def page(children):
    # Below the top bar: 292 units of a tall screen, 136 of a wide one (the bar shrinks there).
    return O("Page", R((0, 0), (1, 1), pos=(0, -134), size=(-48, -316)),
             [LP(sizeDelta=(-120, -144), anchoredPosition=(0, -64))],
             [O("Frame", FULL, template="UI/Progress/Sheet")] + children)


def button(name, label, rect, landscape, icon=None):
    kids = []
    if icon:
        kids.append(O("Icon", R((0, 0.5), (0, 0.5), pos=(54, 0), size=(60, 60)), [IMG("UI/Sprites/Parish/" + icon)]))
        kids.append(O("Label", R((0, 0), (1, 0), pos=(36, 44), size=(-120, 60)), [TXT(label, 34, CREAM)]))
    else:
        kids.append(O("Label", R((0, 0), (1, 0), pos=(0, 42), size=(-40, 60)), [TXT(label, 34, CREAM)]))
    return O(name, rect, [IMG("UI/Sprites/Parish/Button", ray=True), {"type": "Button"}, landscape], kids)


def close_button():
    return button("Close", "Close", R((0.5, 0), (0.5, 0), pos=(0, 28), size=(300, 84), pivot=(0.5, 0)),
                  LP(anchoredPosition=(0, 14), scale=(0.6, 0.6)))


def sheet():
    edge = "UI/Sprites/Parish/"
    kids = [
        O("Top", R((0, 1), (1, 1), pos=(0, -12), size=(0, 24)), [IMG(edge + "EdgeH")]),
        O("Bottom", R((0, 0), (1, 0), pos=(0, 12), size=(0, 24), scale=(1, -1)), [IMG(edge + "EdgeH")]),
        O("Left", R((0, 0), (0, 1), pos=(12, 0), size=(24, 0)), [IMG(edge + "EdgeV")]),
        O("Right", R((1, 0), (1, 1), pos=(-12, 0), size=(24, 0), scale=(-1, 1)), [IMG(edge + "EdgeV")]),
    ]
    for name, a, p in (("TopLeft", (0, 1), (22, -22)), ("TopRight", (1, 1), (-22, -22)),
                       ("BottomLeft", (0, 0), (22, 22)), ("BottomRight", (1, 0), (-22, 22))):
        kids.append(O(name, R(a, a, pos=p, size=(44, 44)), [IMG(edge + "Corner")]))
    return O("Sheet", FULL, [IMG(edge + "Parchment", ray=True)], kids)


def scroll(name, list_name, top_inset, bottom_inset, land_top, land_bottom, rows, spacing):
    def placed(t, b):
        return {"size": (-60, -(t + b)), "pos": (0, (b - t) / 2)}
    p, l = placed(top_inset, bottom_inset), placed(land_top, land_bottom)
    return O(name, R((0, 0), (1, 1), pos=p["pos"], size=p["size"]),
             [{"type": "ScrollRect", "content": list_name, "horizontal": False, "vertical": True},
              IMG(color="#00000000", ray=True),
              LP(sizeDelta=l["size"], anchoredPosition=l["pos"])],
             [O(list_name.split("/")[-1], R((0, 1), (1, 1), pos=(0, 0), size=(0, 100), pivot=(0.5, 1)),
                [{"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter",
                  "padding": {"left": 0, "right": 0, "top": 4, "bottom": 4}}], rows)])


def building_row():
    return O("BuildingRow", R(*TOP, size=(620, 100)),
             [IMG("UI/Sprites/Parish/Row", ray=True), {"type": "Button"}, LP(sizeDelta=(560, 60))],
             [O("Sprite", R((0, 0.5), (0, 0.5), pos=(58, 0), size=(76, 76)), [IMG("Decks/Icons/Hamlet"),
                LP(sizeDelta=(46, 46), anchoredPosition=(40, 0))]),
              O("Text", R((0, 0), (1, 1), pos=(50, 0), size=(-140, 0)), [TXT("The Hamlet", 34, DEEP, "MiddleLeft"),
                LP(anchoredPosition=(20, 0), sizeDelta=(-40, 15), scale=(0.8, 0.8))])])


def mission_thumb():
    return O("MissionThumb", R(*TOP, size=(620, 112)),
             [IMG("UI/Sprites/Missions/Row"), {"type": "MissionThumb", "description": "Description", "completed": "Mark"},
              LP(sizeDelta=(560, 64))],
             [O("Mark", R((0, 0.5), (0, 0.5), pos=(54, 0), size=(58, 58)),
                [IMG("UI/Sprites/Missions/Box"), {"type": "Toggle", "interactable": False, "graphic": "Mark/Check"},
                 LP(sizeDelta=(44, 44), anchoredPosition=(42, 0))],
                [O("Check", R((0, 0), (1, 1), pos=(4, 6), size=(8, 8)), [IMG("UI/Sprites/Missions/Check")])]),
              O("Description", R((0, 0), (1, 1), pos=(48, 0), size=(-140, -16)),
                [TXT("Hear Hedda out at the end of your first day.", 28, DEEP, "MiddleLeft", True),
                 LP(anchoredPosition=(20, 0), sizeDelta=(-40, 11), scale=(0.8, 0.8))])])


def parish_view():
    main = O("Main", FULL, [], [
        O("Banner", top(-70, (600, 200)), [IMG("Decks/headers/Hamlet"),
          LP(anchorMin=(0, 1), anchorMax=(0, 1), pivot=(0, 1), anchoredPosition=(40, -40), sizeDelta=(264, 88))]),
        O("Title", top(-296, (660, 64)), [TXT("Your Parish", 48, DEEP),
          LP(anchorMin=(0, 1), anchorMax=(0, 1), pivot=(0, 1), anchoredPosition=(346, -34), sizeDelta=(360, 56),
             scale=(0.78, 0.78))]),
        O("Ornament", top(-368, (320, 24)), [IMG("UI/Sprites/Parish/Ornament"),
          LP(anchorMin=(0, 1), anchorMax=(0, 1), pivot=(0, 1), anchoredPosition=(352, -82), sizeDelta=(260, 20))]),
        O("Confessions", top(-408, (480, 60)),
          [LP(anchorMin=(0, 1), anchorMax=(0, 1), pivot=(0, 1), anchoredPosition=(336, -110), sizeDelta=(360, 52),
              scale=(0.78, 0.78))],
          [O("Kneeler", R((0, 0.5), (0, 0.5), pos=(30, 0), size=(56, 56)), [IMG("UI/Sprites/Parish/Kneeler")]),
           O("Label", R((0, 0), (1, 1), pos=(34, 0), size=(-68, 0)), [TXT("0/0 people confessed", 34, DEEP, "MiddleLeft")])]),
        button("Buildings", "Buildings", top(-560, (440, 88)),
               LP(anchorMin=(0, 0), anchorMax=(0, 0), pivot=(0, 0), anchoredPosition=(44, 80), scale=(0.58, 0.58)),
               icon="Buildings"),
        button("Employees", "Employees", top(-672, (440, 88)),
               LP(anchorMin=(1, 0), anchorMax=(1, 0), pivot=(1, 0), anchoredPosition=(-44, 80), scale=(0.58, 0.58)),
               icon="Employees"),
    ])
    buildings = O("BuildingsPanel", FULL, [], [
        O("Heading", top(-40, (660, 64)), [TXT("Buildings of the Parish", 44, DEEP),
          LP(anchoredPosition=(0, -26), scale=(0.62, 0.62))]),
        O("Ornament", top(-108, (320, 24)), [IMG("UI/Sprites/Parish/Ornament"),
          LP(shown=False)]),
        scroll("Scroll", "Page/BuildingsPanel/Scroll/List", 146, 130, 62, 66,
               [O("Entry", R(*TOP, size=(620, 100)), template="UI/Progress/BuildingRow")], 12),
    ], active=False)
    root = O("ParishView", FULL, [{"type": "ParishView", "rootParent": "Page/Main", "parishIcon": "Page/Main/Banner",
              "buildingsBtn": "Page/Main/Buildings", "employeesBtn": "Page/Main/Employees", "title": "Page/Main/Title",
              "confessionsLabel": "Page/Main/Confessions/Label", "buildingsPanel": "Page/BuildingsPanel",
              "buildingContainer": "Page/BuildingsPanel/Scroll/List", "buildingEntry": "Page/BuildingsPanel/Scroll/List/Entry",
              "closeBtn": "Page/Close"}],
             [shade(), page([main, buildings, close_button()])])
    return root


def mission_view():
    children = [
        O("Caption", top(-34, (640, 40)), [TXT("The mission of the parish", 30, OAKC),
          LP(anchoredPosition=(0, -27), scale=(0.55, 0.55))]),
        O("Title", top(-76, (660, 64)), [TXT("The Nine Roofs", 46, DEEP),
          LP(anchoredPosition=(0, -46), scale=(0.62, 0.62))]),
        O("Ornament", top(-146, (320, 24)), [IMG("UI/Sprites/Parish/Ornament"),
          LP(shown=False)]),
        scroll("Scroll", "Page/Scroll/List", 184, 130, 86, 66,
               [O("Thumb", R(*TOP, size=(620, 112)), template="UI/MissionThumb", active=False)], 14),
        O("AllDone", R((0.5, 0.5), (0.5, 0.5), pos=(0, 10), size=(620, 420)),
          [LP(anchoredPosition=(0, -16), sizeDelta=(560, 130))],
          [O("Picture", R((0.5, 1), (0.5, 1), pos=(0, 0), size=(240, 216), pivot=(0.5, 1)),
             [IMG("UI/Sprites/Missions/AllDone"),
              LP(anchorMin=(0, 0.5), anchorMax=(0, 0.5), pivot=(0, 0.5), anchoredPosition=(10, 0), sizeDelta=(140, 126))]),
           O("Line", R((0, 0), (1, 0), pos=(0, 80), size=(0, 160)),
             [TXT("The parish asks nothing more of you. Sleep, Father; by morning they will have thought of something.",
                  32, DEEP, "MiddleCenter", True),
              LP(anchorMin=(0, 0), anchorMax=(1, 1), anchoredPosition=(80, 0), sizeDelta=(-85, 32), scale=(0.8, 0.8))])],
          active=False),
        O("Mask", R((0, 0), (1, 1), pos=(0, -27), size=(-60, -314)),
          [IMG(color="#F4E7CB99"), LP(sizeDelta=(-60, -152), anchoredPosition=(0, -10))],
          [O("Seal", R((0.5, 0.5), (0.5, 0.5), size=(160, 160)), [IMG("UI/Sprites/Missions/Seal")])], active=False),
        close_button(),
    ]
    return O("MissionView", FULL, [{"type": "MissionView", "missionThumbTemplate": "Page/Scroll/List/Thumb",
              "title": "Page/Title", "scroller": "Page/Scroll", "missionContainer": "Page/Scroll/List",
              "allQuestsDone": "Page/AllDone", "mask": "Page/Mask", "closeBtn": "Page/Close"}],
             [shade(), page(children)])


def write(rel, obj):
    full = os.path.join(CONTENT, rel + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def main():
    for path, build in (("UI/Progress/Sheet", sheet), ("UI/Progress/BuildingRow", building_row),
                        ("UI/Progress/ParishView", parish_view), ("UI/MissionThumb", mission_thumb),
                        ("UI/MissionView", mission_view)):
        write(path, build())
        print(f"- `{path}`")


if __name__ == "__main__":
    main()
