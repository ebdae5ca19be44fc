"""Writes the UI templates of the title screen, the graveyard pages, the
tombstone close-up, the credits, the social-links popup, the pause screen
and its two confirmations.

    python3 tools/art/title_templates.py

The sprites they name are drawn by tools/art/title.py (UI/Sprites/MainMenu/)
and tools/art/popups.py (UI/Sprites/Popups/). Every popup fits a landscape
canvas (768 x 432) as well as a portrait one.
"""

import json
import os

from templates import STRETCH, image, obj, rect, text

CONTENT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content"))

INK = "#1E172D"
PARCHMENT = "#F4E7CB"
GOLD = "#EAAF2E"
SHADE = "#1E172DB3"
SPRITES = "UI/Sprites/MainMenu/"


def label(value, size=32, color=PARCHMENT):
    return obj("Label", STRETCH, [text(value, size, color, wrap=False)])


def wide_button(name, caption, r, size=32, extra=None):
    return obj(name, r, [image("UI/Sprites/Popups/Button"), {"type": "Button"}] + (extra or []), [label(caption, size)])


def icon_button(name, icon, r, children=None):
    kids = [obj("Icon", rect(size=(72, 72)), [image(SPRITES + icon, raycast=False)])] + (children or [])
    return obj(name, r, [image(SPRITES + "IconButton"), {"type": "Button"}], kids)


def landscape(**changes):
    # What moves when the screen is wider than tall (LandscapePlacement).
    c = {"type": "LandscapePlacement"}
    for key, value in changes.items():
        c[key] = list(value) if isinstance(value, tuple) else value
    return c


def shade(color=SHADE):
    return obj("Shade", STRETCH, [image(color=color)])


def popup_states(panel="Panel", unwrap=True):
    show = {"length": 0.35, "tracks": {"": {"alpha": [[0, 0], [0.25, 1]]},
                                       panel: {"scale": [[0, [0.8, 0.8]], [0.25, [1.04, 1.04]], [0.35, [1, 1]]]}},
            "events": [[0, "PlayUnwrap"]] if unwrap else []}
    hide = {"length": 0.25, "tracks": {"": {"alpha": [[0, 1], [0.25, 0]]},
                                       panel: {"scale": [[0, [1, 1]], [0.25, [0.9, 0.9]]]}}, "events": []}
    return {"type": "Animator", "states": {"Show": show, "Hide": hide}}


def write(relative, tree):
    full = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as out:
        json.dump(tree, out, indent=1, ensure_ascii=False)
        out.write("\n")
    print(os.path.splitext(relative)[0])


# --- The graveyard -------------------------------------------------------

PAGE = (768, 360)
STONE = (170, 238)


def tombstone_template(sprite):
    # One stone; the pages include it, so its references stay its own.
    return obj("TombStone", rect(size=STONE),
               [image(SPRITES + sprite), {"type": "Button"},
                {"type": "TombStone", "image": "", "priestName": "Name", "deathReason": "Reason",
                 "duration": "Duration", "button": ""}],
               [obj("Name", rect((0, 1), (1, 1), pos=(0, -100), size=(-36, 54), pivot=(0.5, 1)),
                    [text("", 21, INK)]),
                obj("Reason", rect((0, 1), (1, 1), pos=(0, -154), size=(-44, 40), pivot=(0.5, 1)),
                    [text("", 15, "#3B2A4A")]),
                obj("Duration", rect((0, 1), (1, 1), pos=(0, -196), size=(-44, 22), pivot=(0.5, 1)),
                    [text("", 15, "#3B2A4A", wrap=False)])])


def tombstone(name, x, top, sprite):
    # x: the stone's centre from the page's left; top: its top edge from the page's top.
    return {"name": name, "template": "UI/MainMenu/" + sprite,
            "rect": rect((0, 1), pos=(x, -top), size=STONE, pivot=(0.5, 1))}


def page(name, back_sprite, front_sprite, ground):
    back = [tombstone(f"Stone{i + 1}", 96 + 192 * i, 0, back_sprite) for i in range(4)]
    front = [tombstone(f"Stone{i + 5}", 192 + 192 * i, 122, front_sprite) for i in range(3)]
    return obj(name, rect((0, 1), size=PAGE, pivot=(0, 1)), [{"type": "DeathPage"}],
               [obj("Ground", rect((0, 0), (1, 0), size=(0, 120), pivot=(0.5, 0)), [image(color=ground, raycast=False)])]
               + back + front)


def main_menu():
    top = obj("Top", rect((0, 1), (1, 1), pos=(0, -12), size=(0, 96), pivot=(0.5, 1)), children=[
        icon_button("ExitGame", "Door", rect((0, 0.5), pos=(64, 0), size=(96, 96))),
        icon_button("Achievements", "Laurel", rect((1, 0.5), pos=(-388, 0), size=(96, 96)), [
            obj("Notifications", rect((1, 1), pos=(-14, -14), size=(32, 32)), [image(SPRITES + "Badge", raycast=False)],
                active=False)]),
        icon_button("Sound", "SoundOn", rect((1, 0.5), pos=(-280, 0), size=(96, 96))),
        icon_button("Credits", "Quill", rect((1, 0.5), pos=(-172, 0), size=(96, 96))),
        icon_button("Social", "Globe", rect((1, 0.5), pos=(-64, 0), size=(96, 96))),
    ])
    title = obj("Title", rect((0.5, 1), pos=(0, -132), size=(560, 132), pivot=(0.5, 1)),
                [image(SPRITES + "Banner", raycast=False), landscape(shown=False)],
                [obj("Name", rect((0, 0), (1, 1), pos=(0, 10), size=(-120, -40)), [text("Vaskor", 58, PARCHMENT)]),
                 obj("Subtitle", rect((0.5, 0), pos=(0, -26), size=(560, 40), pivot=(0.5, 1)),
                     [text("Here lie the fathers of the parish", 26, PARCHMENT, wrap=False)])])
    strip = obj("Graveyard", rect((0, 0), (1, 0), pos=(0, 104), size=(0, PAGE[1]), pivot=(0.5, 0)),
                [image(color="#00000000"), {"type": "ScrollRect", "content": "Viewport/Graveyard/Pages",
                                            "horizontal": True, "vertical": False},
                 landscape(anchoredPosition=(0, 0), scale=(0.9, 0.9))],
                [obj("Pages", rect((0, 1), pos=(0, 0), size=(0, PAGE[1]), pivot=(0, 1)),
                     [{"type": "HorizontalLayoutGroup", "padding": {"left": -768, "right": -768}}])])
    new_game = wide_button("NewGame", "A new priest", rect((0.5, 0), pos=(0, 56), size=(316, 92)), 34,
                           [landscape(anchorMin=(0, 1), anchorMax=(0, 1), pivot=(0, 1), anchoredPosition=(120, -22),
                                      sizeDelta=(204, 76))])
    root = obj("MainMenu", STRETCH, [
        {"type": "CanvasGroup"},
        {"type": "MainMenu", "PageOdd": "UI/MainMenu/DeathPageOdd", "PageEven": "UI/MainMenu/DeathPageEven",
         "group": "", "scroller": "Viewport/Graveyard", "pageParent": "Viewport/Graveyard/Pages",
         "contentLayout": "Viewport/Graveyard/Pages", "soundSprite": "Viewport/Top/Sound/Icon",
         "soundEnabled": SPRITES + "SoundOn", "soundMuted": SPRITES + "SoundOff",
         "notifications": "Viewport/Top/Achievements/Notifications", "newGameBtn": "Viewport/NewGame",
         "achievementsBtn": "Viewport/Top/Achievements", "soundBtn": "Viewport/Top/Sound",
         "creditsBtn": "Viewport/Top/Credits", "socialBtn": "Viewport/Top/Social", "exitBtn": "Viewport/Top/ExitGame"},
    ], [
        obj("Backdrop", STRETCH, [image(SPRITES + "Graveyard")]),
        obj("Viewport", STRETCH, children=[title, strip, top, new_game]),
    ])
    return root


def tombstone_view():
    return obj("TombstoneView", STRETCH, [{"type": "TombstoneView", "container": "Container", "closeBtn": "Close"}], [
        shade("#1E172DD9"),
        obj("Container", rect(pos=(0, 70), size=STONE, scale=(1.5, 1.5)),
            [landscape(anchoredPosition=(-90, 0), scale=(1.3, 1.3))]),
        wide_button("Close", "Rest in peace", rect((0.5, 0.5), pos=(0, -170), size=(316, 80)), 30,
                    [landscape(anchoredPosition=(250, -120), sizeDelta=(240, 72))]),
    ])


# --- Credits and links ---------------------------------------------------

CREDITS = ("A village priest, a wooden confessional, and a parish of small sins.\n\n"
           "Written, drawn and rung by the studio of the long winter.\n"
           "Set in EB Garamond.\n\n"
           "For everyone who ever weighed bread with a thumb.")


def panel(children, size=(632, 400)):
    return obj("Panel", rect(size=size), [image("UI/Sprites/Popups/Panel")], children)


def credits_view():
    return obj("CreditsView", STRETCH, [{"type": "CreditsView", "versionString": "Panel/Version", "backBtn": "Panel/Back"}],
               [shade("#1E172DE6"), panel([
                   obj("Heading", rect((0.5, 1), pos=(0, -34), size=(540, 44), pivot=(0.5, 1)), [text("Credits", 36)]),
                   obj("Text", rect((0, 1), (1, 1), pos=(0, -84), size=(-96, 190), pivot=(0.5, 1)),
                       [text(CREDITS, 22, INK, "UpperCenter")]),
                   obj("Version", rect((0.5, 0), pos=(0, 112), size=(540, 28)), [text("", 20, "#5E3B1E", wrap=False)]),
                   wide_button("Back", "Back", rect((0.5, 0), pos=(0, 56), size=(240, 72)), 30),
               ])])


def social_popup():
    links = []
    names = ["Website", "Facebook", "Twitter", "Instagram", "Discord", "Reddit"]
    for action, name in enumerate(names):
        column, row = action % 3, action // 3
        links.append(wide_button(name, name, rect((0.5, 1), pos=(-196 + 196 * column, -120 - 76 * row), size=(184, 64)),
                                 24, [{"type": "SocialLinkButton", "action": action}]))
    return obj("SocialPopup", STRETCH, [
        {"type": "CanvasGroup"},
        {"type": "SocialPopup", "animator": "", "continueButton": "Panel/Continue", "group": ""},
        popup_states(),
    ], [shade(), panel([
        obj("Heading", rect((0.5, 1), pos=(0, -34), size=(540, 48), pivot=(0.5, 1)),
            [text("News from the parish", 34)]),
    ] + links + [wide_button("Continue", "Amen", rect((0.5, 0), pos=(0, 60), size=(260, 80)), 32)])])


# --- Confirmations -------------------------------------------------------

def confirmation(name, component, question, yes, no):
    return obj(name, STRETCH, [component], [shade(), panel([
        obj("Question", rect((0, 1), (1, 1), pos=(0, -46), size=(-96, 170), pivot=(0.5, 1)),
            [text(question, 30, INK, "UpperCenter")]),
        wide_button(yes[0], yes[1], rect((0.5, 0), pos=(-142, 64), size=(256, 80)), 28),
        wide_button(no[0], no[1], rect((0.5, 0), pos=(142, 64), size=(256, 80)), 28),
    ], size=(632, 340))])


def exit_confirmation():
    return confirmation("ExitConfirmationPopup",
                        {"type": "ExitConfirmationPopup", "exitBtn": "Panel/Exit", "nevermindBtn": "Panel/Nevermind"},
                        "Blow out the candles and leave the parish for tonight?", ("Exit", "Leave"), ("Nevermind", "Stay"))


def hard_reset_confirmation():
    return confirmation("HardResetConfirmationPopup",
                        {"type": "HardResetConfirmationPopup", "agreeBtn": "Panel/Agree",
                         "nevermindBtn": "Panel/Nevermind"},
                        "Forget every priest, every ending and every lesson? The graveyard will be bare.",
                        ("Agree", "Forget all"), ("Nevermind", "Keep them"))


# --- The pause screen ----------------------------------------------------

def pause_screen():
    center = obj("CenterButtons", rect(pos=(0, 40), size=(420, 260)), [landscape(anchoredPosition=(0, -6),
                                                                                 scale=(0.85, 0.85))], children=[
        wide_button("ResumeBtn", "Back to work", rect((0.5, 1), pos=(0, -40), size=(400, 76)), 30),
        wide_button("SuicideBtn", "Resign the priesthood", rect((0.5, 0.5), pos=(0, 0), size=(400, 76)), 28),
        wide_button("AchievementsBtn", "Achievements", rect((0.5, 0), pos=(0, 40), size=(400, 76)), 30),
    ])
    center["children"][2]["children"].append(
        obj("Notifications", rect((1, 1), pos=(-18, -14), size=(32, 32)), [image(SPRITES + "Badge", raycast=False)],
            active=False))
    bottom = obj("BottomButtons", rect((0.5, 0), pos=(0, 16), size=(560, 96), pivot=(0.5, 0)), children=[
        icon_button("SoundBtn", "SoundOn", rect((0, 0.5), pos=(48, 0), size=(96, 96))),
        icon_button("SocialBtn", "Globe", rect((0, 0.5), pos=(156, 0), size=(96, 96))),
        wide_button("HardResetBtn", "Hard reset", rect((1, 0.5), pos=(-130, 0), size=(260, 72)), 26),
    ])
    decorator = obj("BottomDecorator", rect((0, 1), (1, 1), pos=(0, -12), size=(0, 96), pivot=(0.5, 1)), children=[
        obj("GameLabel", rect((0, 0.5), pos=(140, 0), size=(260, 60)), [text("Vaskor", 40, GOLD)]),
        icon_button("ExitGameButton", "Door", rect((0, 0.5), pos=(64, 0), size=(96, 96))),
    ])
    dev = obj("DevTools", rect((1, 1), pos=(-16, -120), size=(200, 150), pivot=(1, 1)), children=[
        wide_button("FlagASinBtn", "Flag a sin", rect((0.5, 1), pos=(0, 0), size=(200, 64), pivot=(0.5, 1)), 22),
        wide_button("CheatsBtn", "Cheats", rect((0.5, 0), pos=(0, 0), size=(200, 64), pivot=(0.5, 0)), 22),
    ])
    return obj("PauseScreen", STRETCH, [
        {"type": "PauseScreen", "devToolsPanel": "DevTools", "flagASinBtn": "DevTools/FlagASinBtn",
         "cheatsBtn": "DevTools/CheatsBtn", "soundSprite": "BottomButtons/SoundBtn/Icon",
         "soundEnabled": SPRITES + "SoundOn", "soundMuted": SPRITES + "SoundOff",
         "notifications": "CenterButtons/AchievementsBtn/Notifications", "resumeBtn": "CenterButtons/ResumeBtn",
         "achievementsBtn": "CenterButtons/AchievementsBtn", "socialBtn": "BottomButtons/SocialBtn",
         "soundBtn": "BottomButtons/SoundBtn", "exitBtn": "BottomDecorator/ExitGameButton"},
    ], [
        shade("#1E172DE6"),
        obj("Heading", rect((0.5, 0.5), pos=(0, 200), size=(600, 60)),
            [text("The clock stands still", 38, PARCHMENT), landscape(shown=False)]),
        center, bottom, decorator, dev,
    ])


def main():
    write("UI/MainMenu/MainMenu.json", main_menu())
    write("UI/MainMenu/Stone.json", tombstone_template("Stone"))
    write("UI/MainMenu/StoneCross.json", tombstone_template("StoneCross"))
    write("UI/MainMenu/DeathPageOdd.json", page("DeathPageOdd", "Stone", "StoneCross", "#1C241980"))
    write("UI/MainMenu/DeathPageEven.json", page("DeathPageEven", "StoneCross", "Stone", "#24301F80"))
    write("UI/MainMenu/TombstoneView.json", tombstone_view())
    write("UI/CreditsView.json", credits_view())
    write("UI/Popups/SocialPopup.json", social_popup())
    write("UI/Popups/ExitConfirmationPopup.json", exit_confirmation())
    write("UI/Popups/HardResetConfirmationPopup.json", hard_reset_confirmation())
    write("UI/PauseScreen.json", pause_screen())


if __name__ == "__main__":
    main()
