#!/usr/bin/env python3
"""Writes the hub's daily-mode panel and challenge tab (content/templates/Home/): the panel with
its three difficulty cards and their reward tile, and the challenge page with its stage row and
play panel. Run it from the repository root after changing a layout.

Canvas units: 720 x 1280; y grows upwards from the bottom of a parent."""

import json
import os

from make_event_popups import (BLUE, GOLD, GREEN, GREY, MUTED, ORANGE, PANEL, PURPLE, RED, ROW, TRACK, WHITE, WINDOW,
                               LEFT, RIGHT, at, button, image, label, obj, rect, ref, stretch, text_button, top)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "content", "templates", "Home")

DIFFICULTIES = [("Easy", "Attack books", GREEN), ("Normal", "Health books", BLUE), ("Hard", "Gold, cash and books", RED)]


def write(rel, doc):
    doc["object"]["layer"] = "UI"
    path = os.path.join(ROOT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


def left(x, y, size):
    return rect((0, 0.5), (0, 0.5), (x, y), size, (0, 0.5))


def right(x, y, size):
    return rect((1, 0.5), (1, 0.5), (x, y), size, (1, 0.5))


# ---------------------------------------------------------------- daily-mode panel


def card(d, base):
    name, what, color = DIFFICULTIES[d]
    path = f"{base}/Card{d}"
    hard = d == 2
    rewards = [obj("Tiles", [left(20, -40, (400, 96))])]
    if hard:
        rewards += [
            obj("Coin", [left(250, -40, (150, 44)), image(TRACK, 14, raycast=False)], [
                obj("Icon", [left(8, 0, (30, 30)), image(GOLD, 15, raycast=False)]),
                label("Value", left(46, 0, (100, 40)), "x0", 24, GOLD, True, LEFT)], active=False),
            obj("Cash", [left(250, -88, (150, 44)), image(TRACK, 14, raycast=False)], [
                obj("Icon", [left(8, 0, (30, 30)), image("#5BD1FFFF", 8, raycast=False)]),
                label("Value", left(46, 0, (100, 40)), "x0", 24, "#8FE3FFFF", True, LEFT)], active=False),
        ]
    component = {"type": "DailyMissionElement", "id": d,
                 "spriteTitle": [f"daily_{name.lower()}_{lv}" for lv in range(6)],
                 "imgTitle": ref(path + "/Title"),
                 "btnAds": ref(path + "/Video"), "btnFree": ref(path + "/Free"),
                 "btnNext": ref(path + "/Level/Next"), "btnPrevious": ref(path + "/Level/Previous"),
                 "txtLevel": ref(path + "/Level/Value"),
                 "rwElementUIDailyMode": "Home/DailyRewardTile", "parent": ref(path + "/Tiles"),
                 "spriteRandomBook": "book_random"}
    if hard:
        component["txtValueCoin"] = ref(path + "/Coin/Value")
        component["txtValueCash"] = ref(path + "/Cash/Value")
    return obj(f"Card{d}", [top(-110 - d * 330, (660, 310)), image(ROW, 24), component], [
        obj("Title", [rect((0, 1), (0, 1), (20, -16), (300, 60), (0, 1)), image(color, 16, raycast=False)
                      | {"showPlaceholderIcon": False}], [label("Name", stretch(), name, 32, WHITE, True)]),
        label("What", rect((0, 1), (0, 1), (24, -82), (360, 30), (0, 1)), what, 22, MUTED, False, LEFT),
        obj("Level", [rect((1, 1), (1, 1), (-20, -16), (250, 60), (1, 1))], [
            text_button("Previous", left(0, 0, (60, 60)), "<", GREY, 34, 30),
            label("Caption", at(0, 14, (120, 24)), "Level", 18, MUTED, False),
            label("Value", at(0, -10, (120, 36)), "1/6", 28, WHITE, True),
            text_button("Next", right(0, 0, (60, 60)), ">", GREY, 34, 30)]),
        *rewards,
        obj("Free", [right(-20, -60, (190, 96)), image(GREEN, 22), button()], [
            label("Label", at(0, 14, (180, 40)), "PLAY", 32, WHITE, True),
            label("Hint", at(0, -24, (180, 28)), "free today", 20, "#E3FFE8FF", False)]),
        obj("Video", [right(-20, -60, (190, 96)), image(PURPLE, 22), button()], [
            label("Label", at(0, 14, (180, 40)), "PLAY", 32, WHITE, True),
            label("Hint", at(0, -24, (180, 28)), "\u25B6 video", 20, "#EBDDFFFF", False)], active=False),
    ])


def daily_panel():
    name = "DailyEvent"
    base = name + "/Window"
    window = obj("Window", [at(0, 40, (700, 1130)), image(WINDOW, 30)], [
        label("Title", top(-22, (520, 64)), "Daily Missions", 42, GOLD, True),
        text_button("Close", rect((1, 1), (1, 1), (-18, -18), (72, 72), (1, 1)), "X", GREY, 34, 36),
        *[card(d, base) for d in range(3)],
        label("Note", rect((0.5, 0), (0.5, 0), (0, 14), (660, 28), (0.5, 0)),
              "A win raises the level; a level already passed pays half.", 20, MUTED, False),
    ])
    doc = {"object": obj(name, [stretch(), image("#0E1220F2", 0),
                                {"type": "DailyEventPopup", "durationAnim": 0.3, "btnClose": ref(base + "/Close"),
                                 "listMission": [ref(f"{base}/Card{d}") for d in range(3)]}], [window])}
    write("DailyEventPanel", doc)
    write("DailyRewardTile", {"object": obj("DailyRewardTile", [left(0, 0, (96, 96)), image(TRACK, 16, raycast=False),
                                                                 {"type": "RwElementUIDailyMode",
                                                                  "preview": ref("DailyRewardTile/Preview"),
                                                                  "value": ref("DailyRewardTile/Value")}], [
        obj("Preview", [at(0, 12, (56, 56)), image("#7C5CD6FF", 12, raycast=False)]),
        label("Value", rect((0.5, 0), (0.5, 0), (0, 2), (92, 28), (0.5, 0)), "x0", 22, WHITE, True)])})


# ---------------------------------------------------------------- challenge tab


def difficulty_button(row, d):
    path = f"{row}/Mode{d}"
    x = -215 + d * 215
    return obj(f"Mode{d}", [at(x, -24, (200, 130)),
                            {"type": "RewardChallengeBtnUI", "btnClaim": ref(path + "/Claim"), "btnPlay": ref(path + "/Play"),
                             "claimedObj": ref(path + "/Claimed"), "openObj": ref(path + "/Won"),
                             "lockObj": ref(path + "/Lock"), "bg": ref(path + "/Bg")}], [
        obj("Bg", [stretch(), image(PANEL, 18, raycast=False) | {"showPlaceholderIcon": False}]),
        label("Name", top(-6, (190, 30)), ["Easy", "Normal", "Hard"][d], 22, MUTED, True),
        text_button("Play", rect((0.5, 0), (0.5, 0), (0, 10), (170, 56), (0.5, 0)), "PLAY", BLUE, 28),
        text_button("Claim", rect((0.5, 0), (0.5, 0), (0, 10), (170, 56), (0.5, 0)), "CLAIM", GREEN, 28),
        obj("Won", [rect((0.5, 1), (0.5, 1), (0, -38), (170, 24), (0.5, 1))], [label("Text", stretch(), "WON", 18, GOLD, True)]),
        obj("Claimed", [rect((0.5, 0), (0.5, 0), (0, 10), (170, 56), (0.5, 0)), image(GREY, 18, raycast=False)],
            [label("Label", stretch(), "CLAIMED", 24, WHITE, True)], active=False),
        obj("Lock", [stretch(), image("#10141ECC", 18, raycast=False)],
            [label("Label", at(0, -10, (190, 40)), "LOCKED", 24, GREY, True)], active=False),
    ])


def challenge_row():
    name = "ChallengeLevelRow"
    doc = {"object": obj(name, [top(0, (660, 200)), image(ROW, 22),
                                {"type": "ChallengeLevelUI", "txtLevel": ref(name + "/Title"),
                                 "listChallengeMode": [ref(f"{name}/Mode{d}") for d in range(3)]}], [
        label("Title", rect((0, 1), (0, 1), (20, -8), (620, 40), (0, 1)), "", 28, GOLD, True, LEFT),
        *[difficulty_button(name, d) for d in range(3)]])}
    write(name, doc)


def challenge_tab():
    name = "Challenge"
    play = name + "/Play/Window"
    lines = [("Enemy health", 0), ("Enemy speed", 1), ("Enemy attack", 2)]
    window = obj("Window", [at(0, 0, (600, 640)), image(WINDOW, 30)], [
        label("Caption", top(-24, (300, 40)), "Stage", 26, MUTED, False),
        label("Stage", top(-60, (300, 70)), "1", 56, GOLD, True),
        text_button("Close", rect((1, 1), (1, 1), (-18, -18), (72, 72), (1, 1)), "X", GREY, 34, 36),
        *[obj(f"Line{i}", [top(-150 - i * 64, (520, 54)), image(PANEL, 14, raycast=False)], [
            label("Caption", left(20, 0, (320, 44)), caption, 26, MUTED, False, LEFT),
            label("Value", right(-20, 0, (160, 44)), "0%", 30, WHITE, True, RIGHT)]) for caption, i in lines],
        label("Rewards", top(-350, (520, 36)), "Rewards", 26, MUTED, False, LEFT),
        obj("Cash", [top(-392, (250, 64), -135), image(TRACK, 16, raycast=False)], [
            obj("Icon", [left(12, 0, (36, 36)), image("#5BD1FFFF", 8, raycast=False)]),
            label("Value", left(60, 0, (180, 50)), "0", 30, "#8FE3FFFF", True, LEFT)]),
        obj("Evo", [top(-392, (250, 64), 135), image(TRACK, 16, raycast=False)], [
            obj("Icon", [left(12, 0, (36, 36)), image(ORANGE, 18, raycast=False)]),
            label("Value", left(60, 0, (180, 50)), "0", 30, ORANGE, True, LEFT)]),
        obj("Start", [rect((0.5, 0), (0.5, 0), (0, 36), (320, 100), (0.5, 0)), image(GREEN, 26), button()], [
            label("Label", at(0, 14, (300, 44)), "PLAY", 36, WHITE, True),
            label("Cost", at(0, -26, (300, 28)), "10 energy", 22, "#E3FFE8FF", False)]),
    ])
    component = {"type": "ChallengePanel", "content": ref(name + "/List/Rows"), "challengeElement": "Home/ChallengeLevelRow",
                 "scrollObj": ref(name + "/List"), "playPanel": ref(name + "/Play"),
                 "btnPlay": ref(play + "/Start"), "btnClose": ref(play + "/Close"),
                 "textCashReward": ref(play + "/Cash/Value"), "textEvoTokenReward": ref(play + "/Evo/Value"),
                 "listTxtDescript": [ref(f"{play}/Line{i}/Value") for i in range(3)],
                 "txtLevel": ref(play + "/Stage"),
                 "mapSprite": [f"stage_{s}" for s in range(6)], "rowSpacing": 16}
    doc = {"object": obj(name, [stretch(), image("#00000000", 0) | {"showPlaceholderIcon": False}, component], [
        label("Title", top(-16, (660, 60)), "Challenges", 40, GOLD, True),
        label("Hint", top(-70, (660, 30)), "Win a difficulty to open the next; claim its reward here.", 20, MUTED, False),
        obj("List", [top(-110, (680, 870)), image(TRACK, 18), {"type": "RectMask"},
                     {"type": "ScrollRect", "content": ref(name + "/List/Rows"), "vertical": True, "horizontal": False,
                      "movementType": 2}],
            [obj("Rows", [rect((0, 1), (1, 1), (0, -10), (-20, 0), (0.5, 1))])]),
        obj("Play", [stretch(), image("#000000B0", 0)], [window], active=False),
    ])}
    write("Tabs/Challenge", doc)


if __name__ == "__main__":
    daily_panel()
    challenge_row()
    challenge_tab()
