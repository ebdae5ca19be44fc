"""Writes the templates of the new-season page and of the history timeline.

    python3 tools/art/newseason_templates.py

Writes content/UI/NewSeasonScreen.json and, under content/UI/Histogram/,
Histogram.json (the timeline page), HistogramSeason.json (one season's cell)
and HistogramPeriod.json (one priest's bracket). The sprites come from
tools/art/newseason.py.
"""

import json
import os

CONTENT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content"))
ART = "UI/Sprites/NewSeason/"
INK = "#1E172D"
LIGHT = "#F4E7CB"
GOLD = "#EAAF2E"
BROWN = "#5E3B1E"


def obj(name, rect=None, components=(), children=(), active=True):
    node = {"name": name}
    if not active:
        node["active"] = False
    if rect:
        node["rect"] = rect
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def stretch(left=0, right=0, top=0, bottom=0):
    """A rect filling the parent less the margins."""
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-(left + right), -(top + bottom)],
            "anchoredPosition": [(left - right) / 2, (bottom - top) / 2]}


def at(anchor, position, size, pivot=None):
    rect = {"anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": position, "sizeDelta": size}
    if pivot:
        rect["pivot"] = pivot
    return rect


def image(sprite=None, color=None, **extra):
    component = {"type": "Image", "raycastTarget": False}
    if sprite:
        component["sprite"] = sprite
    if color:
        component["color"] = color
    component.update(extra)
    return component


def text(value, size, color=INK, alignment="UpperLeft", **extra):
    component = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": alignment,
                 "raycastTarget": False}
    component.update(extra)
    return component


def landscape(**placement):
    component = {"type": "LandscapePlacement"}
    component.update(placement)
    return component


def button(label, portrait_rect, landscape_placement):
    return obj("Continue" if label == "Continue" else "Close", portrait_rect,
               [{"type": "CanvasGroup"}, {"type": "Image", "sprite": "UI/Sprites/Popups/Button"}, {"type": "Button"},
                landscape(**landscape_placement)],
               [obj("Label", stretch(), [text(label, 36, LIGHT, "MiddleCenter", wrap=False)])])


# The blocks of the new-season page: a parchment card with an icon on the left.

def block(name, height, icon, children, active=True):
    return obj(name, at([0.5, 1], [0, 0], [640, height]), [image(ART + "Sheet")],
               [obj("Icon", at([0, 1], [78, -70], [96, 96]), [image(icon)])] + children, active)


def heading(value):
    return obj("Heading", at([0, 1], [150, -28], [460, 40], [0, 1]), [text(value, 30, BROWN, wrap=False)])


def body(name, value, top, height, size=26):
    return obj(name, at([0, 1], [150, -top], [450, height], [0, 1]), [text(value, size, INK, lineSpacing=1.1)])


def new_season_screen():
    all_good = block("AllGood", 140, "UI/Sprites/Missions/Check", [
        heading("All is well"),
        body("Label", "No one new at the table, no word from the bishop. A quiet season, if you can keep it.", 70,
             60, 24)])
    mission = block("Mission", 170, "UI/Sprites/DayEnd/Missions", [
        heading("A mission fulfilled"), body("Label", "", 70, 90)])
    upkeep = block("Upkeep", 250, "UI/Sprites/DayEnd/Family", [
        heading("The family grows"),
        body("Message", "", 70, 110, 24),
        obj("Upkeep", at([0, 0], [150, 24], [460, 44], [0, 0]), children=[
            obj("Caption", at([0, 0.5], [0, 0], [200, 44], [0, 0.5]),
                [text("Daily upkeep", 26, BROWN, "MiddleLeft", wrap=False)]),
            obj("Old", at([0, 0.5], [200, 0], [80, 44], [0, 0.5]),
                [text("0", 32, INK, "MiddleRight", wrap=False)]),
            obj("Arrow", at([0, 0.5], [322, 0], [54, 33]), [image(ART + "Arrow")]),
            obj("New", at([0, 0.5], [360, 0], [60, 44], [0, 0.5]),
                [text("0", 32, "#CC512B", "MiddleLeft", wrap=False)]),
            obj("Coin", at([0, 0.5], [438, 0], [34, 34]), [image("UI/Sprites/Coin")])])])
    improve = block("Improve", 330, "UI/Sprites/DayEnd/Parish", [
        heading("The parish grows"),
        body("Reason", "", 70, 90, 24),
        obj("Caption", at([0, 1], [150, -170], [460, 34], [0, 1]),
            [text("Moving in:", 24, BROWN, wrap=False)]),
        obj("Joins", at([0, 1], [150, -206], [460, 112], [0, 1]),
            [{"type": "GridLayoutGroup", "cellSize": [150, 34], "spacing": [4, 2], "constraintCount": 3}],
            [obj("Line", at([0, 1], [0, 0], [150, 34]), [text("", 23, INK, "MiddleLeft", wrap=False)])])])
    omen = block("Omen", 170, ART + "Omen", [heading("A bad omen"), body("Label", "", 70, 90, 25)])
    next_season = block("NextSeason", 150, ART + "Wheel", [
        obj("Title", at([0, 1], [150, -30], [460, 44], [0, 1]), [text("Next Season", 34, BROWN, wrap=False)]),
        body("Sub", "The bell will ring for the first confession at nine.", 82, 50, 24)])

    content = obj("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                              "anchoredPosition": [0, 0], "sizeDelta": [0, 900]},
                  [{"type": "VerticalLayoutGroup", "padding": {"top": 12, "bottom": 12}, "spacing": 20,
                    "childAlignment": "UpperCenter"}],
                  [all_good, mission, upkeep, improve, omen, next_season])
    scroll = obj("Scroll", stretch(top=210, bottom=196),
                 [{"type": "ScrollRect", "content": "Scroll/Content", "horizontal": False, "vertical": True},
                  landscape(anchoredPosition=[0, -29], sizeDelta=[471, 42], scale=[0.62, 0.62])],
                 [content])
    top = obj("TopPanel", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0],
                           "sizeDelta": [0, 210]},
              [landscape(sizeDelta=[0, 98])],
              [obj("Banner", at([0.5, 0.5], [0, -8], [600, 116]),
                   [image(ART + "Banner"), landscape(scale=[0.72, 0.72], anchoredPosition=[0, 0])],
                   [obj("Label", stretch(left=80, right=80, top=14, bottom=22),
                        [text("Season 1", 52, LIGHT, "MiddleCenter", wrap=False)])])])
    return obj("NewSeasonScreen", stretch(),
               [{"type": "CanvasGroup"},
                {"type": "NewSeasonScreen", "selfCG": "", "seasonLabel": "TopPanel/Banner/Label",
                 "allGoodParent": "Scroll/Content/AllGood", "missionParent": "Scroll/Content/Mission",
                 "upkeepParent": "Scroll/Content/Upkeep", "improveParent": "Scroll/Content/Improve",
                 "omenParent": "Scroll/Content/Omen", "nextSeason": "Scroll/Content/NextSeason",
                 "continueBtn": "Continue", "scroller": "Scroll"}],
               [obj("Sky", stretch(), [image(ART + "Sky", raycastTarget=True)]),
                obj("Horizon", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                "anchoredPosition": [0, 0], "sizeDelta": [0, 340]},
                    [image(ART + "Horizon"), landscape(sizeDelta=[0, 170])]),
                top, scroll,
                button("Continue", at([0.5, 0], [0, 96], [316, 92]),
                       {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [-12, 10],
                        "scale": [0.55, 0.55]})])


# The history timeline: cells 640 wide, the spine at x 300, brackets left of it.

SPINE_X = 300
CELL_HEIGHT = 72


def season_cell():
    return obj("HistogramSeason", at([0.5, 1], [0, 0], [640, CELL_HEIGHT]), [{"type": "HistogramSeasonView"}], [
        obj("Track", {"anchorMin": [0, 0], "anchorMax": [0, 1], "anchoredPosition": [SPINE_X, 0],
                      "sizeDelta": [22, 0]}, [image(color="#140E1E")]),
        obj("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "anchoredPosition": [SPINE_X, 0],
                     "sizeDelta": [14, 0]}, [image(fillMethod="Vertical", fillOrigin=0)]),
        obj("MarkerOn", at([0, 0.5], [SPINE_X, 0], [34, 34]),
            [{"type": "RawImage", "texture": ART + "Knot", "raycastTarget": False}]),
        obj("Label", at([0, 0.5], [SPINE_X + 36, 0], [290, 44], [0, 0.5]),
            [text("", 30, LIGHT, "MiddleLeft", wrap=False)])])


def period():
    return obj("HistogramPeriod", at([0, 1], [16, 0], [268, CELL_HEIGHT], [0, 1]),
               [{"type": "CanvasGroup"}, {"type": "HistogramPeriodView"}], [
                   obj("Graphic", {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5],
                                   "anchoredPosition": [0, 0], "sizeDelta": [12, -14]}, [image(ART + "Bracket")]),
                   obj("Marker", at([1, 1], [-6, -10], [36, 32]), [image(ART + "Cap")]),
                   obj("Priest", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                  "anchoredPosition": [-20, -10], "sizeDelta": [-40, 60]},
                       [text("", 26, LIGHT, "UpperRight")])])


def histogram():
    content = obj("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                              "anchoredPosition": [0, 0], "sizeDelta": [0, 720]},
                  [{"type": "VerticalLayoutGroup", "padding": {"top": 16, "bottom": 16}, "spacing": 0,
                    "childAlignment": "UpperCenter"}])
    title = obj("Title", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0],
                          "sizeDelta": [0, 170]},
                [landscape(sizeDelta=[0, 84])],
                [obj("Heading", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                 "anchoredPosition": [0, -40], "sizeDelta": [-60, 60]},
                     [text("The Parish Registry", 48, GOLD, "UpperCenter", wrap=False),
                      landscape(anchoredPosition=[0, -12], scale=[0.8, 0.8])]),
                 obj("Sub", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                             "anchoredPosition": [0, -104], "sizeDelta": [-80, 40]},
                     [text("Every priest who kept this parish, season by season.", 24, LIGHT, "UpperCenter",
                           wrap=False),
                      landscape(anchoredPosition=[0, -58], scale=[0.8, 0.8])])])
    return obj("Histogram", stretch(),
               [{"type": "CanvasGroup"},
                {"type": "Histogram", "seasonTemplate": "UI/Histogram/HistogramSeason",
                 "periodTemplate": "UI/Histogram/HistogramPeriod", "scroller": "Scroll", "content": "Scroll/Content",
                 "closeBtn": "Close"}],
               [obj("Backdrop", stretch(), [image(ART + "Registry", raycastTarget=True)]),
                title,
                obj("Scroll", stretch(top=176, bottom=176),
                    [{"type": "ScrollRect", "content": "Scroll/Content", "horizontal": False, "vertical": True},
                     landscape(anchoredPosition=[0, -7], sizeDelta=[512, 31], scale=[0.6, 0.6])],
                    [content]),
                button("Close", at([0.5, 0], [0, 80], [316, 92]),
                       {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [-20, 10],
                        "scale": [0.62, 0.62]})])


def write(relative, tree):
    full = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as out:
        json.dump(tree, out, indent=1)
        out.write("\n")
    print(relative)


def main():
    write("UI/NewSeasonScreen.json", new_season_screen())
    write("UI/Histogram/Histogram.json", histogram())
    write("UI/Histogram/HistogramSeason.json", season_cell())
    write("UI/Histogram/HistogramPeriod.json", period())


if __name__ == "__main__":
    main()
