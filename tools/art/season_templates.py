"""Writes the UI templates of the season-end sequence into content/UI/SeasonEnd/:
the container (EndSeasonScreen) and its three pages (StatsPage,
ParishGrowthPage, NextSeasonPage).

    python3 tools/art/season_templates.py

The sprites they name are drawn by tools/art/seasons.py (UI/Sprites/SeasonEnd/)
and tools/art/popups.py (the button). The written pages of the statistics
and of the growth are one parchment sheet that a landscape screen (a canvas
of 768 x 432) shows smaller; the coming-season page stretches its tiles and
weather over any screen and only moves its banner.
"""

import json
import os

from templates import STRETCH, image, obj, rect

CONTENT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content"))

INK = "#1E172D"
PARCHMENT = "#F4E7CB"
RED = "#CC512B"
SPRITES = "UI/Sprites/SeasonEnd/"
SHEET_SCALE_LANDSCAPE = [0.46, 0.46]


def text(value, size, color, alignment="MiddleCenter", wrap=False):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": alignment, "wrap": wrap,
            "raycastTarget": False}


def group(alpha=1.0):
    return {"type": "CanvasGroup", "alpha": alpha}


def landscape(**fields):
    return {"type": "LandscapePlacement", **fields}


def next_button(r):
    return obj("Next", r, [image("UI/Sprites/Popups/Button"), {"type": "Button"}],
               [obj("Label", STRETCH, [text("Onward", 36, PARCHMENT)])])


def backdrop():
    return obj("Backdrop", STRETCH, [image(SPRITES + "Backdrop")])


def sheet(children):
    """The parchment sheet in the middle of a written page."""
    return obj("Panel", rect(size=(640, 900)), [image(SPRITES + "Frame"), landscape(scale=SHEET_SCALE_LANDSCAPE)],
               children)


def heading(value):
    return [obj("Title", rect((0.5, 1), pos=(0, -78), size=(580, 70)), [text(value, 46, INK)]),
            obj("Rule", rect((0.5, 1), pos=(0, -132), size=(420, 28)), [image("UI/Sprites/GoldRule", raycast=False)])]


def animator(length, tracks):
    return {"type": "Animator", "states": {"Show": {"length": length, "tracks": tracks, "events": []}}}


STATS = [("Confessed", "Souls confessed", "totalNumber"), ("Forgiven", "Forgiven", "forgivenNumber"),
         ("Punished", "Given penance", "punishedNumber"), ("Stories", "Stories heard", "storiesNumber"),
         ("Events", "Strange happenings", "eventsNumber")]


def stats_page():
    rows = []
    refs = {}
    tracks = {}
    for i, (name, label, field) in enumerate(STATS):
        rows.append(obj(name, rect((0, 1), (1, 1), pos=(0, -190 - i * 106), size=(-100, 88), pivot=(0.5, 1)),
                        [group(0)],
                        [obj("Icon", rect((0, 0.5), pos=(40, 0), size=(72, 72)),
                             [image(SPRITES + name, raycast=False)]),
                         obj("Label", rect((0, 0), (1, 1), pos=(60, 0), size=(-140, 0)),
                             [text(label, 36, INK, "MiddleLeft")]),
                         obj("Number", rect((1, 0.5), pos=(-70, 0), size=(140, 80)),
                             [text("0", 48, RED, "MiddleRight")])]))
        refs[field] = f"Panel/{name}/Number"
        start = 0.12 * i
        tracks[f"Panel/{name}"] = {"alpha": [[start, 0], [start + 0.3, 1]],
                                   "scale": [[start, [0.92, 0.92]], [start + 0.3, [1, 1]]]}
    controller = {"type": "StatsScreen", "self": "", "animator": "", "nextButton": "Panel/Next",
                  "title": "Panel/Title", **refs}
    return obj("StatsPage", STRETCH, [group(), controller, animator(0.9, tracks)],
               [backdrop(), sheet(heading("- End of Season -") + rows +
                                  [next_button(rect((0.5, 0), pos=(0, 86), size=(316, 92)))])])


def parish_page():
    controller = {"type": "ParishGrowthScreen", "self": "", "animator": "", "nextButton": "Panel/Next",
                  "oldParish": "Panel/Banners/Old", "newParish": "Panel/Banners/New", "upgradeText": "Panel/Message",
                  "oldParishEffect": "Panel/Banners/Old"}
    tracks = {"Panel/Banners/New": {"alpha": [[0, 0], [0.5, 1]],
                                    "scale": [[0, [0.9, 0.9]], [0.45, [1.04, 1.04]], [0.6, [1, 1]]]},
              "Panel/Message": {"alpha": [[0.35, 0], [0.9, 1]]}}
    banners = obj("Banners", rect((0.5, 1), pos=(0, -170), size=(560, 187), pivot=(0.5, 1)), None,
                  [obj("New", STRETCH, [group(0), image(raycast=False)]),
                   obj("Old", STRETCH, [image(raycast=False), {"type": "DissolveEffect", "duration": 1.6}])])
    message = obj("Message", rect((0, 1), (1, 1), pos=(0, -400), size=(-120, 300), pivot=(0.5, 1)),
                  [group(0), text("", 34, INK, "UpperCenter", wrap=True)])
    return obj("ParishGrowthPage", STRETCH, [group(), controller, animator(0.9, tracks)],
               [backdrop(), sheet(heading("The Parish Grows") + [banners, message,
                                  next_button(rect((0.5, 0), pos=(0, 86), size=(316, 92)))])])


def next_season_page():
    controller = {"type": "NextSeasonScreen", "self": "", "animator": "", "nextButton": "Next",
                  "weatherParticles": "Weather", "background": "Tiles/Tile", "label": "Ribbon/Label",
                  "spring": SPRITES + "Spring", "summer": SPRITES + "Summer", "fall": SPRITES + "Fall",
                  "winter": SPRITES + "Winter"}
    tracks = {"Ribbon": {"alpha": [[0, 0], [0.4, 1]], "scale": [[0, [0.6, 0.6]], [0.4, [1.06, 1.06]], [0.55, [1, 1]]]},
              "Caption": {"alpha": [[0.3, 0], [0.8, 1]]}}
    tiles = obj("Tiles", STRETCH, [{"type": "HorizontalLayoutGroup", "childAlignment": "LowerLeft", "spacing": -1}],
                [obj("Tile", rect(size=(300, 1366)), [{"type": "RawImage", "texture": SPRITES + "Spring",
                                                      "raycastTarget": True}])])
    weather = obj("Weather", STRETCH, [{"type": "RawImage", "raycastTarget": False}], active=False)
    caption = obj("Caption", rect((0.5, 1), pos=(0, -250), size=(460, 60)),
                  [group(0), image(SPRITES + "Plaque", raycast=False),
                   landscape(anchoredPosition=[0, -46], scale=[0.8, 0.8])],
                  [obj("Line", STRETCH, [text("And so the year turns to", 34, PARCHMENT)])])
    ribbon = obj("Ribbon", rect((0.5, 1), pos=(0, -360), size=(560, 160)),
                 [group(0), image(SPRITES + "Ribbon", raycast=False),
                  landscape(anchoredPosition=[0, -138], scale=[0.8, 0.8])],
                 [obj("Label", rect(pos=(0, 10), size=(420, 90)), [text("Spring", 64, PARCHMENT)])])
    button = next_button(rect((0.5, 0), pos=(0, 130), size=(316, 92)))
    button["components"].append(landscape(anchoredPosition=[0, 56], scale=[0.8, 0.8]))
    return obj("NextSeasonPage", STRETCH, [group(), controller, animator(0.8, tracks)],
               [tiles, weather, caption, ribbon, button])


def container():
    controller = {"type": "SeasonEndScreen", "SeasonStatsTemplate": "UI/SeasonEnd/StatsPage",
                  "ParishGrowthTemplate": "UI/SeasonEnd/ParishGrowthPage",
                  "NextSeasonTemplate": "UI/SeasonEnd/NextSeasonPage", "self": "", "cacheRoot": "Cache",
                  "parallaxExitParent": "Exit", "parallaxEnterParent": "Enter"}
    return obj("EndSeasonScreen", STRETCH, [group(), controller],
               [obj("Blocker", STRETCH, [image(color=INK)]), obj("Cache", STRETCH), obj("Exit", STRETCH),
                obj("Enter", STRETCH)])


def write(name, tree):
    full = os.path.join(CONTENT, "UI", "SeasonEnd", name + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as out:
        json.dump(tree, out, indent=1)
        out.write("\n")
    print(os.path.relpath(full, CONTENT))


def main():
    write("EndSeasonScreen", container())
    write("StatsPage", stats_page())
    write("ParishGrowthPage", parish_page())
    write("NextSeasonPage", next_season_page())


if __name__ == "__main__":
    main()
