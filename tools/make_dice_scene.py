#!/usr/bin/env python3
"""Writes the dice board's scene (content/scenes/EventDice.json), its prize pools
(content/data/dice/DicePrizes.json) and the board a first visit shows
(content/data/dice/DiceBoard.json). Run it from the repository root after changing the layout or
the prizes; the JSON files it writes are the content the game loads.

Canvas units: 720 x 1280; y grows upwards from the bottom of a parent."""

import json
import os
import random

from make_event_popups import (BLUE, GOLD, GREEN, GREY, MUTED, ORANGE, PANEL, PURPLE, RED, TRACK, WHITE, WINDOW,
                               LEFT, RIGHT, at, button, image, label, obj, rect, ref, stretch, text_button, top)

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "content")

COLUMNS, ROWS = 6, 4
CELLS = COLUMNS * ROWS
CELL = 100
STEP_X, STEP_Y = 112, 140
BOARD_W, BOARD_H = 700, 640

KIND_DESIGNBOOK, KIND_COIN, KIND_EQUIPMENT, KIND_DICE, KIND_CASH = range(5)

# ---------------------------------------------------------------- prizes

POOLS = {
    "listCoinPrizz": [{"typePrizz": KIND_COIN, "amount": a} for a in (100, 200, 500, 800, 1500)],
    "listCashPrizz": [{"typePrizz": KIND_CASH, "amount": a} for a in (30, 50, 100)],
    # The first 24 (rank C) are what early cells draw from; rank B copies only further on.
    "listEquipmentPrizz": [{"typeEquipment": k, "id": d, "rank": 0, "amount": 1} for d in range(4) for k in range(6)]
    + [{"typeEquipment": k, "id": d, "rank": 1, "amount": 1} for d in range(2) for k in range(6)],
    # The first 12 are the small ones.
    "listDesignBookPrizz": [{"typePrizz": KIND_DESIGNBOOK, "bookType": k, "amount": a} for a in (2, 4) for k in range(6)]
    + [{"typePrizz": KIND_DESIGNBOOK, "bookType": k, "amount": 10} for k in range(6)],
    "listDicePrizz": [{"typePrizz": KIND_DICE, "diceNumber": n} for n in (3, 4, 5)],
}
EARLY = {KIND_DESIGNBOOK: 12, KIND_COIN: 2, KIND_EQUIPMENT: 24}
POOL_OF = {KIND_DESIGNBOOK: "listDesignBookPrizz", KIND_COIN: "listCoinPrizz", KIND_EQUIPMENT: "listEquipmentPrizz",
           KIND_DICE: "listDicePrizz", KIND_CASH: "listCashPrizz"}
FIELD_OF = {KIND_DESIGNBOOK: "designBookPrizz", KIND_COIN: "coinPrizz", KIND_EQUIPMENT: "equipmentPrizz",
            KIND_DICE: "dicePrizz", KIND_CASH: "cashPrizz"}


def first_board(seed=7, count_turn_dice=10):
    """The board of a first visit, drawn by the game's own rule."""
    rng = random.Random(seed)
    cells = []
    count = count_turn_dice
    for i in range(CELLS):
        cell_id = i + 1
        if i == CELLS - 1:
            kind = KIND_CASH
        else:
            kind = rng.randrange(4 if count >= 14 else 3)
        pool = POOLS[POOL_OF[kind]]
        n = min(EARLY[kind], len(pool)) if cell_id <= 20 and kind in EARLY else len(pool)
        cell = {"typePrizz": kind, "id": cell_id, "filled": True, FIELD_OF[kind]: pool[rng.randrange(n)]}
        if kind == KIND_DICE:
            count = 0
        if i != CELLS - 1:
            count += 1
        cells.append(cell)
    return {"dataTurns": cells, "countTurnDice": count}


# ---------------------------------------------------------------- scene

ROOT = "EventDice/Canvas"
BOARD = ROOT + "/Board"
CONTENT_PATH = BOARD + "/View/Content"


def board_point(i):
    """Snake path: rows alternate direction, from the top left."""
    row, col = divmod(i, COLUMNS)
    if row % 2:
        col = COLUMNS - 1 - col
    return 70 + col * STEP_X, -150 - row * STEP_Y


def on_board(x, y, size):
    """Cells, the start mark and the heroine share one anchoring, so a cell's place is hers."""
    return rect((0, 1), (0, 1), (x, y), size)


def cell(i):
    x, y = board_point(i)
    path = f"{CONTENT_PATH}/Cell{i}"
    last = i == CELLS - 1
    return obj(f"Cell{i}", [on_board(x, y, (CELL, CELL)),
                            {"type": "ItemPrizzDice", "iconRank": ref(path + "/Frame"), "iconPreview": ref(path + "/Frame/Picture"),
                             "txtAmount": ref(path + "/Frame/Amount"), "bgLight": ref(path + "/Light"),
                             "txtName": ref(path + "/Frame/Name")}], [
        obj("Light", [at(0, 0, (CELL + 14, CELL + 14)), image("#FFD66B88", 20, raycast=False)], active=False),
        obj("Frame", [stretch(), image("#485470FF", 16, raycast=False) | {"showPlaceholderIcon": False}], [
            label("Name", top(-4, (CELL - 6, 22)), "", 16, WHITE, True),
            obj("Picture", [at(0, 4, (46, 46)), image("#FFFFFF40", 10, raycast=False)]),
            label("Amount", rect((0.5, 0), (0.5, 0), (0, 4), (CELL - 6, 26), (0.5, 0)), "", 22, WHITE, True),
            label("Number", rect((0, 1), (0, 1), (4, -2), (30, 18), (0, 1)), str(i + 1), 13, "#FFFFFFA0", False, LEFT)]),
        *([label("Goal", rect((0.5, 0), (0.5, 0), (0, -24), (CELL + 20, 22), (0.5, 0)), "FINISH", 18, GOLD, True)] if last else []),
    ])


def heroine():
    path = CONTENT_PATH + "/Heroine"
    guns = ["SCAR-L", "M4A1", "Shotgun", "Gatling", "Infinity"]

    def model(name, color, letter):
        return obj(name, [stretch(), image(color, 22, raycast=False) | {"showPlaceholderIcon": False},
                          {"type": "Animator", "defaultState": "Idle"}], [
            label("Letter", stretch(), letter, 24, WHITE, True),
            # In the gap below the cell she stands on.
            *[label(f"Gun{g}", rect((0.5, 0.5), (0.5, 0.5), (0, -61), (110, 18), (0.5, 0.5)), gun, 14, GOLD, True)
              | {"active": False} for g, gun in enumerate(guns)]])

    x, y = board_point(0)
    # As big as a cell's picture and over it, so the cell's caption and amount stay in view.
    return obj("Heroine", [on_board(x, y + 90, (44, 44)),
                           {"type": "PlayerMovementInDice", "playerT": ref(path + "/Body"),
                            "animator": ref(path + "/Body/Ryder"), "girlAnimator": ref(path + "/Body/Cassia"),
                            "weaponsPlayer": [ref(f"{path}/Body/Ryder/Gun{g}") for g in range(5)],
                            "weaponsGirl": [ref(f"{path}/Body/Cassia/Gun{g}") for g in range(5)],
                            "facing": ref(path + "/Facing"), "facingRadius": 26}], [
        obj("Facing", [at(0, -26, (12, 12)), image(GOLD, 6, raycast=False)]),
        obj("Body", [stretch()], [model("Ryder", "#3D8BFDFF", "R"), model("Cassia", "#E0559BFF", "C")]),
    ])


def board():
    sx, sy = board_point(0)
    content = obj("Content", [rect((0, 1), (1, 1), (0, 0), (0, BOARD_H), (0.5, 1))], [
        obj("Start", [on_board(sx, sy + 90, (84, 44)), image("#2C3650FF", 14, raycast=False)],
            [label("Label", stretch(), "START", 18, MUTED, True)]),
        *[cell(i) for i in range(CELLS)],
        heroine(),
    ])
    view = obj("View", [stretch(), {"type": "RectMask"}], [content])
    return obj("Board", [top(-330, (BOARD_W, BOARD_H)), image(TRACK, 24),
                         {"type": "ScrollRect", "content": ref(CONTENT_PATH), "viewport": ref(BOARD + "/View"),
                          "vertical": True, "horizontal": False, "movementType": 2},
                         manager()], [view])


def manager():
    c = ROOT + "/Controls"
    return {"type": "ManagerPrizzDice",
            "dataDiceAsset": "data/dice/DicePrizes.json", "dataDiceBoardAsset": "data/dice/DiceBoard.json",
            "listItem": [ref(f"{CONTENT_PATH}/Cell{i}") for i in range(CELLS)],
            "managerPrizzClaimed": ref(ROOT + "/Won"),
            "playerMovement": ref(CONTENT_PATH + "/Heroine"),
            "txtAmountDice": ref(ROOT + "/Bonus/Window/Amount"), "panelGetDice": ref(ROOT + "/Bonus"),
            "goStart": ref(c + "/Roll"), "goStop": ref(c + "/Stop"),
            "btStartDice": ref(c + "/Roll"), "btStopDice": ref(c + "/Stop"),
            "animDice": ref(c + "/Die"), "diceFace": ref(c + "/Die/Face"),
            "imageDice": ref(c + "/DieIcon"), "dicePos": ref(c + "/DieSpot"),
            "playerStartPos": ref(CONTENT_PATH + "/Start"),
            "scrollRect": ref(BOARD),
            "btnAds": ref(c + "/Video"), "txtTimer": ref(c + "/Video/Cover/Timer"), "fadeObj": ref(c + "/Video/Cover"),
            "txtTimeLeft": ref(c + "/VideoLeft"),
            "coinIcon": "coin", "diceIcons": ["dice_3", "dice_4", "dice_5"], "bgDiceIcons": "dice_frame",
            "listDiceFace": [[0, 0, 0], [90, 0, 0], [0, 90, 0], [0, -90, 0], [-90, 0, 0], [180, 0, 0]]}


def top_bar():
    path = ROOT + "/TopBar"
    return obj("TopBar", [top(0, (720, 120)), image(PANEL, 0),
                          {"type": "UIDiceManager", "txtDiceCoin": ref(path + "/Coins/Value"), "btnHome": ref(path + "/Home"),
                           "btnShopDice": ref(path + "/Coins/Add"), "shopDice": ref(ROOT + "/Shop")}], [
        text_button("Home", rect((0, 0.5), (0, 0.5), (20, 0), (150, 76), (0, 0.5)), "HOME", GREY, 28),
        label("Title", at(-20, 0, (260, 60)), "Dice Board", 40, GOLD, True),
        obj("Coins", [rect((1, 0.5), (1, 0.5), (-20, 0), (230, 76), (1, 0.5)), image(TRACK, 20)], [
            obj("Die", [rect((0, 0.5), (0, 0.5), (10, 0), (52, 52), (0, 0.5)), image(WHITE, 10, raycast=False)],
                [label("Pips", stretch(), "\u2684", 40, "#263043FF", True)]),
            label("Value", rect((0, 0.5), (0, 0.5), (70, 0), (90, 60), (0, 0.5)), "0", 34, WHITE, True, LEFT),
            text_button("Add", rect((1, 0.5), (1, 0.5), (-8, 0), (60, 60), (1, 0.5)), "+", GREEN, 40, 30)]),
    ])


def won_row():
    path = ROOT + "/Won"
    slots = []
    for s in range(6):
        sp = f"{path}/Slot{s}"
        slots.append(obj(f"Slot{s}", [at(-275 + s * 110, -18, (96, 110)),
                                      {"type": "ItemPrizzClaimed", "txtAmount": ref(sp + "/Frame/Amount"),
                                       "iconPreview": ref(sp + "/Frame/Picture"), "iconRank": ref(sp + "/Frame"),
                                       "txtName": ref(sp + "/Name")}], [
            obj("Frame", [top(0, (90, 84)), image("#485470FF", 14, raycast=False) | {"showPlaceholderIcon": False}], [
                obj("Picture", [at(0, 8, (44, 44)), image("#FFFFFF40", 10, raycast=False)]),
                label("Amount", rect((0.5, 0), (0.5, 0), (0, 2), (88, 26), (0.5, 0)), "", 20, WHITE, True)]),
            label("Name", rect((0.5, 0), (0.5, 0), (0, 0), (104, 22), (0.5, 0)), "", 15, MUTED, True)], active=False))
    return obj("Won", [top(-132, (700, 180)), image(WINDOW, 20),
                       {"type": "ManagerPrizzClaimed", "listItemClaimed": [ref(f"{path}/Slot{s}") for s in range(6)],
                        "iconRankDefault": "frame_default", "iconCash": "cash"}], [
        label("Caption", top(-6, (660, 30)), "Won this visit", 22, MUTED, True, LEFT),
        obj("Slots", [stretch()], []),
        *slots])


def controls():
    return obj("Controls", [rect((0.5, 0), (0.5, 0), (0, 20), (700, 290), (0.5, 0))], [
        obj("DieSpot", [at(-40, 70, (10, 10))]),
        obj("DieIcon", [at(-270, 70, (70, 70)), image(WHITE, 14, raycast=False) | {"showPlaceholderIcon": False}],
            [label("Pips", stretch(), "\u2685", 56, "#263043FF", True)]),
        obj("Die", [at(-40, 70, (124, 124)), image(WHITE, 22, raycast=False) | {"showPlaceholderIcon": False},
                    {"type": "Animator", "defaultState": "Idle"}],
            [label("Face", stretch(), "?", 72, "#263043FF", True)], active=False),
        obj("Roll", [rect((0.5, 0), (0.5, 0), (-40, 150), (300, 110), (0.5, 0)), image(BLUE, 26), button()], [
            label("Label", at(0, 14, (280, 50)), "ROLL", 40, WHITE, True),
            label("Cost", at(0, -28, (280, 30)), "1 dice coin", 22, "#DDE8FFFF", False)]),
        obj("Stop", [rect((0.5, 0), (0.5, 0), (-40, 150), (300, 110), (0.5, 0)), image(RED, 26), button()],
            [label("Label", stretch(), "STOP", 40, WHITE, True)], active=False),
        obj("Video", [rect((0.5, 0), (0.5, 0), (250, 150), (180, 110), (0.5, 0)), image(PURPLE, 26), button()], [
            label("Label", at(0, 14, (170, 44)), "FREE ROLL", 26, WHITE, True),
            label("Hint", at(0, -26, (170, 30)), "\u25B6 video", 20, "#EBDDFFFF", False),
            obj("Cover", [stretch(), image("#10141ECC", 26, raycast=True)],
                [label("Timer", stretch(), "", 30, WHITE, True)], active=False)]),
        label("VideoLeft", rect((0.5, 0), (0.5, 0), (250, 110), (200, 32), (0.5, 0)), "", 20, MUTED, False),
        label("Hint", rect((0.5, 0), (0.5, 0), (0, 10), (680, 60), (0.5, 0)),
              "Land on a cell to win its prize. The last cell pays cash and starts a new board.", 20, MUTED, False),
    ])


def bonus():
    return obj("Bonus", [stretch(), image("#00000080", 0, raycast=False)], [
        obj("Window", [at(0, 60, (460, 220)), image(WINDOW, 30)], [
            label("Title", top(-18, (420, 50)), "Bonus move!", 38, GOLD, True),
            label("Amount", at(0, -20, (420, 90)), "", 72, WHITE, True),
            label("Cells", rect((0.5, 0), (0.5, 0), (0, 14), (420, 30), (0.5, 0)), "cells, free", 22, MUTED, False)])],
        active=False)


PACKAGES = [(1, 25), (5, 100), (12, 220)]


def shop():
    path = ROOT + "/Shop"
    rows = []
    for p, (amount, price) in enumerate(PACKAGES):
        rp = f"{path}/Window/Package{p}"
        rows.append(obj(f"Package{p}", [top(-200 - p * 150, (540, 130)), image(PANEL, 22),
                                        {"type": "ItemShopDice", "amount": amount, "priceCash": price,
                                         "btnBuy": ref(rp + "/Buy"), "txtPrice": ref(rp + "/Buy/Price"),
                                         "txtAmountDiceCoin": ref(rp + "/Amount")}], [
            obj("Die", [rect((0, 0.5), (0, 0.5), (24, 0), (76, 76), (0, 0.5)), image(WHITE, 14, raycast=False)],
                [label("Pips", stretch(), "\u2684", 58, "#263043FF", True)]),
            label("Amount", rect((0, 0.5), (0, 0.5), (116, 10), (120, 56), (0, 0.5)), str(amount), 44, WHITE, True, LEFT),
            label("Unit", rect((0, 0.5), (0, 0.5), (116, -32), (170, 28), (0, 0.5)), "dice coins", 22, MUTED, False, LEFT),
            obj("Buy", [rect((1, 0.5), (1, 0.5), (-20, 0), (200, 84), (1, 0.5)), image(GREEN, 22), button()], [
                obj("Gem", [rect((0, 0.5), (0, 0.5), (18, 0), (36, 36), (0, 0.5)), image("#5BD1FFFF", 8, raycast=False)]),
                label("Price", rect((0, 0.5), (0, 0.5), (64, 0), (120, 60), (0, 0.5)), str(price), 34, WHITE, True, LEFT)])]))
    return obj("Shop", [stretch(), image("#000000B0", 0),
                        {"type": "ShopDice", "txtDiceCoinOwner": ref(path + "/Window/Owned/Value"),
                         "btnClose": ref(path + "/Window/Close"),
                         "listPackages": [ref(f"{path}/Window/Package{p}") for p in range(len(PACKAGES))]}], [
        obj("Window", [at(0, 0, (600, 720)), image(WINDOW, 30)], [
            label("Title", top(-22, (420, 64)), "Dice Shop", 42, GOLD, True),
            text_button("Close", rect((1, 1), (1, 1), (-18, -18), (72, 72), (1, 1)), "X", GREY, 34, 36),
            obj("Owned", [top(-110, (540, 60)), image(TRACK, 18)], [
                label("Caption", rect((0, 0.5), (0, 0.5), (20, 0), (300, 50), (0, 0.5)), "Your dice coins", 26, MUTED, False, LEFT),
                label("Value", rect((1, 0.5), (1, 0.5), (-20, 0), (160, 50), (1, 0.5)), "0", 34, WHITE, True, RIGHT)]),
            *rows,
            label("Note", rect((0.5, 0), (0.5, 0), (0, 24), (540, 30), (0.5, 0)), "Paid with cash", 22, MUTED, False)])],
        active=False)


def scene():
    canvas = obj("Canvas", [{"type": "Canvas", "sortOrder": 0, "matchWidthOrHeight": 1}], [
        obj("Background", [stretch(), image("#1A2030FF", 0, raycast=False)]),
        top_bar(), won_row(), board(), controls(), bonus(), shop()])
    canvas["layer"] = "UI"
    return {"objects": [obj("EventDice", [], [canvas])]}


def write(rel, doc):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    write("data/dice/DicePrizes.json", POOLS)
    write("data/dice/DiceBoard.json", first_board())
    write("scenes/EventDice.json", scene())
