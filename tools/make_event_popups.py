#!/usr/bin/env python3
"""Writes the popup templates of the missions, quests, login calendar, grant track and adventure
screens (content/templates/Popups/) from one description, so that their shared look (window,
title, close button, rows) stays the same everywhere. Run it from the repository root after
changing a layout; the JSON files it writes are the content the game loads.

Canvas units: the popups' canvas is 720 x 1280; y grows upwards from the bottom of a parent."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "templates", "Popups")

# ---------------------------------------------------------------- palette

DIM = "#000000B0"
WINDOW = "#263043FF"
PANEL = "#323D55FF"
ROW = "#3A4763FF"
TRACK = "#1B2232FF"
GOLD = "#FFD66BFF"
WHITE = "#FFFFFFFF"
MUTED = "#B7C0D6FF"
BLUE = "#3D8BFDFF"
GREEN = "#4CBB60FF"
RED = "#E5484DFF"
GREY = "#6E7482FF"
LOCK = "#10141ECC"
GLOW = "#FFD66B66"
PURPLE = "#9B6BFFFF"
ORANGE = "#F59E3BFF"

LEFT, CENTER, RIGHT = 0, 1, 2
TOP, MIDDLE, BOTTOM = 0, 1, 2

# ---------------------------------------------------------------- building blocks


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def stretch(inset=0):
    return rect((0, 0), (1, 1), (0, 0), (-2 * inset, -2 * inset))


def top(pos_y, size, x=0):
    """Centred horizontally, hanging from the parent's top edge by its own top edge."""
    return rect((0.5, 1), (0.5, 1), (x, pos_y), size, (0.5, 1))


def at(x, y, size, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return rect(anchor, anchor, (x, y), size, pivot)


def image(color, radius=12, fill=None, icon=False, raycast=True):
    c = {"type": "Image", "color": color, "cornerRadius": radius, "showPlaceholderIcon": icon}
    if fill is not None:
        c.update({"imageType": 1, "fillMethod": 0, "fillOrigin": 0, "fillAmount": fill})
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(value, size=30, color=WHITE, bold=False, align=CENTER, valign=MIDDLE):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "bold": bold,
            "horizontalAlign": align, "verticalAlign": valign}


def button():
    return {"type": "Button"}


def obj(name, components, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def label(name, r, value, size=30, color=WHITE, bold=False, align=CENTER, valign=MIDDLE):
    return obj(name, [r, text(value, size, color, bold, align, valign)])


def ref(path):
    return {"ref": path}


def text_button(name, r, caption, color=BLUE, size=30, radius=18):
    return obj(name, [r, image(color, radius), button()], [label("Label", stretch(), caption, size, WHITE, True)])


def red_dot(name="Noti", x=-6, y=-6):
    return obj(name, [rect((1, 1), (1, 1), (x, y), (26, 26), (1, 1)), image(RED, 13, raycast=False)], active=False)


def popup(name, component, window_size, title, children):
    """A dimmed full-screen root with the popup component and a centred window holding a title
    and a close button; `children` go into the window after them."""
    window = obj("Window", [at(0, 0, window_size), image(WINDOW, 30)], [
        label("Title", top(-22, (window_size[0] - 180, 64)), title, 42, GOLD, True),
        text_button("Close", rect((1, 1), (1, 1), (-18, -18), (72, 72), (1, 1)), "X", GREY, 34, 36),
    ] + children)
    component = dict(component)
    component = {"type": component.pop("type"), "window": ref(name + "/Window"), "animate": 4, **component}
    return {"object": obj(name, [stretch(), image(DIM, 0), component], [window], )}


def element(name, size, components, children):
    """A row or tile template: fixed size, hanging from its parent's top."""
    return {"object": obj(name, [top(0, size)] + components, children)}


def write(rel, doc):
    path = os.path.join(ROOT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


def scroll_list(name, r, content_name="Content"):
    """A vertical scroll view with a mask; rows go into its content."""
    return obj(name, [r, image(TRACK, 18), {"type": "RectMask"},
                      {"type": "ScrollRect", "content": None, "vertical": True, "horizontal": False,
                       "movementType": 2}],
               [obj(content_name, [rect((0, 1), (1, 1), (0, -10), (-20, 0), (0.5, 1))])])


def fix_scroll(node, path):
    """Points each scroll view's content reference at its own content child."""
    for c in node.get("components", []):
        if c.get("type") == "ScrollRect":
            c["content"] = ref(path + "/" + node["children"][0]["name"])
    for child in node.get("children", []):
        fix_scroll(child, path + "/" + child["name"])


# ---------------------------------------------------------------- beginner missions


def beginner_missions():
    name = "BeginnerMissionPopup"
    base = name + "/Window"
    segments, tabs = 8, 7
    seg_w, seg_gap = 74, 6
    bar_w = segments * seg_w + (segments - 1) * seg_gap
    seg_children = []
    reward_children = []
    labels = [100, 200, 300, 400, 500, 700, 1200, 1500]
    for i in range(segments):
        x = -bar_w / 2 + seg_w / 2 + i * (seg_w + seg_gap)
        seg_children.append(obj(f"Segment{i}", [at(x, 0, (seg_w, 22)), image(TRACK, 8)], [
            obj("Fill", [stretch(), image(GOLD, 8, fill=0, raycast=False)])]))
        equipment = labels[i] in (700, 1500)
        reward_children.append(obj(f"Reward{i}", [at(x, 0, (seg_w, 110)),
                                                  {"type": "ThresholdPointRewardElement",
                                                   "btn": ref(f"{base}/Rewards/Reward{i}/Box"),
                                                   "open": ref(f"{base}/Rewards/Reward{i}/Box/Open"),
                                                   "close": ref(f"{base}/Rewards/Reward{i}/Box/Closed"),
                                                   "pointText": ref(f"{base}/Rewards/Reward{i}/Points"),
                                                   "check": ref(f"{base}/Rewards/Reward{i}/Box/Check"),
                                                   "glowForRewarding": ref(f"{base}/Rewards/Reward{i}/Glow"),
                                                   "isEquipment": equipment}], [
            obj("Box", [at(0, 18, (seg_w - 6, 66)), image(PURPLE if equipment else ORANGE, 14), button()], [
                label("Closed", stretch(), "GEAR" if equipment else "BOX", 20, WHITE, True),
                label("Open", stretch(), "GEAR" if equipment else "OPEN", 20, WHITE, True),
                obj("Check", [rect((1, 0), (1, 0), (4, -4), (30, 30), (1, 0)), image(GREEN, 15, raycast=False)],
                    [label("Mark", stretch(), "\u2713", 22, WHITE, True)], active=False)]),
            # Over the box, letting taps through to it.
            obj("Glow", [at(0, 18, (seg_w - 6, 66)), image(GLOW, 14, raycast=False)],
                [label("Text", stretch(), "CLAIM", 16, "#5A3B00FF", True)], active=False),
            label("Points", at(0, -34, (seg_w + 6, 30)), str(labels[i]), 22, MUTED, True)]))
    tab_w, tab_gap = 84, 8
    tabs_w = tabs * tab_w + (tabs - 1) * tab_gap
    tab_children = []
    for d in range(tabs):
        x = -tabs_w / 2 + tab_w / 2 + d * (tab_w + tab_gap)
        tab_children.append(obj(f"Day{d}", [at(x, 0, (tab_w, 72)),
                                            {"type": "BeginnerDaySectionElement",
                                             "btn": ref(f"{base}/Days/Day{d}/Button"),
                                             "text": ref(f"{base}/Days/Day{d}/Button/Label"),
                                             "locker": ref(f"{base}/Days/Day{d}/Lock"),
                                             "noti": ref(f"{base}/Days/Day{d}/Noti")}], [
            obj("Button", [stretch(), image("#485470FF", 16), button()], [
                label("Label", stretch(), f"Day {d + 1}", 24, WHITE, True)]),
            obj("Lock", [stretch(), image("#1B2232FF", 16, raycast=False)], [
                label("Day", at(0, 12, (tab_w, 30)), f"Day {d + 1}", 22, GREY, True),
                label("Text", at(0, -16, (tab_w, 24)), "locked", 18, GREY)], active=False),
            red_dot()]))
    window = [
        obj("Points", [top(-100, (640, 60)), image(PANEL, 16)], [
            label("Caption", at(-140, 0, (320, 50)), "Mission points", 28, MUTED, False, LEFT),
            label("Value", at(150, 0, (260, 50)), "0", 36, GOLD, True, RIGHT)]),
        obj("Bar", [top(-180, (bar_w, 22))], seg_children),
        obj("Rewards", [top(-214, (bar_w, 110))], reward_children),
        obj("Days", [top(-340, (tabs_w, 72))], tab_children),
        scroll_list("Quests", top(-428, (640, 745)), "Rows"),
    ]
    component = {
        "type": name,
        "closeButton": ref(f"{base}/Close"),
        "questElementTemplate": "Popups/Elements/BeginnerQuestElement",
        "thresholdPoints": [ref(f"{base}/Rewards/Reward{i}") for i in range(segments)],
        "daySectionElements": [ref(f"{base}/Days/Day{d}") for d in range(tabs)],
        "fillRewards": [ref(f"{base}/Bar/Segment{i}/Fill") for i in range(segments)],
        "currentPoint": ref(f"{base}/Points/Value"),
        "questParentHolder": ref(f"{base}/Quests/Rows"),
        "rowSpacing": 10,
    }
    doc = popup(name, component, (680, 1190), "Beginner Missions", window)
    fix_scroll(doc["object"], name)
    write(name, doc)

    row = "BeginnerQuestElement"
    write("Elements/" + row, element(row, (620, 112), [image(ROW, 18),
                                                         {"type": row, "btn": ref(f"{row}/Action"),
                                                          "questNameText": ref(f"{row}/Name"),
                                                          "fillProgress": ref(f"{row}/Progress/Fill"),
                                                          "questProgressText": ref(f"{row}/Progress/Value"),
                                                          "rewardPoint": ref(f"{row}/Points/Value"),
                                                          "rewardCash": ref(f"{row}/Cash/Value"),
                                                          "cashGlow": ref(f"{row}/Cash/Glow"),
                                                          "btnLabel": ref(f"{row}/Action/Label")}], [
        label("Name", rect((0, 1), (0, 1), (20, -10), (310, 44), (0, 1)), "", 24, WHITE, True, LEFT),
        obj("Progress", [rect((0, 0), (0, 0), (20, 18), (300, 30), (0, 0)), image(TRACK, 12)], [
            obj("Fill", [stretch(), image(GREEN, 12, fill=0, raycast=False)]),
            label("Value", stretch(), "0/0", 22, WHITE, True)]),
        obj("Points", [at(42, 0, (70, 80))], [
            obj("Star", [at(0, 12, (44, 44)), image(GOLD, 22, raycast=False)], [label("Mark", stretch(), "\u2605", 28, "#7A5200FF", True)]),
            label("Value", at(0, -26, (70, 28)), "0", 22, GOLD, True)]),
        obj("Cash", [at(112, 0, (70, 80))], [
            obj("Glow", [at(0, 12, (50, 50)), image(GLOW, 25, raycast=False)]),
            obj("Gem", [at(0, 12, (40, 40)), image("#5BD1FFFF", 10, raycast=False)], [label("Mark", stretch(), "\u25C6", 24, "#0B4A66FF", True)]),
            label("Value", at(0, -26, (70, 28)), "x0", 22, "#8FE3FFFF", True)]),
        obj("Action", [rect((1, 0.5), (1, 0.5), (-14, 0), (134, 66), (1, 0.5)), image(BLUE, 18), button()], [
            label("Label", stretch(), "GO", 24, WHITE, True)]),
    ]))


# ---------------------------------------------------------------- quests


def slider(name, r, fill_color=GREEN, track=TRACK, children=()):
    path_hint = name  # the caller fixes the fill reference through fix_slider
    return obj(name, [r, image(track, 12), {"type": "Slider", "interactable": False, "fillRect": None}],
               [obj("Fill", [rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)), image(fill_color, 12, raycast=False)])]
               + list(children))


def fix_slider(node, path):
    for c in node.get("components", []):
        if c.get("type") == "Slider":
            c["fillRect"] = ref(path + "/Fill")
    for child in node.get("children", []):
        fix_slider(child, path + "/" + child["name"])


def tab_button(name, r, caption):
    """A tab with its two looks: child 0 unselected, child 1 selected, and a red dot."""
    return obj(name, [r, image("#00000000", 16), button()], [
        obj("Off", [stretch(), image("#485470FF", 16, raycast=False)], [label("Label", stretch(), caption, 24, MUTED, True)]),
        obj("On", [stretch(), image(GOLD, 16, raycast=False)], [label("Label", stretch(), caption, 24, "#3A2A00FF", True)],
            active=False),
        red_dot()])


def quests():
    name = "QuestPopup"
    base = name + "/Window"
    bar_w = 520
    chests = []
    for k in range(5):
        x = -300 + bar_w * (k + 1) / 5
        chests.append(obj(f"Chest{k}", [at(x, 0, (88, 100)),
                                         {"type": "ChestRewardTotalQuest", "id": k,
                                          "button": ref(f"{base}/Mission/Chests/Chest{k}/Box"),
                                          "objChestOpen": ref(f"{base}/Mission/Chests/Chest{k}/Box/Open"),
                                          "objChestClose": ref(f"{base}/Mission/Chests/Chest{k}/Box/Closed"),
                                          "objShinyLight": ref(f"{base}/Mission/Chests/Chest{k}/Box/Shine")}], [
            obj("Box", [at(0, 14, (80, 70)), image(ORANGE, 14), button()], [
                label("Closed", stretch(), "BOX", 22, WHITE, True),
                obj("Open", [stretch(), image(GREY, 14, raycast=False)], [label("Text", stretch(), "\u2713", 30, WHITE, True)],
                    active=False),
                obj("Shine", [stretch(), image(GOLD, 14, raycast=False)], [label("Text", stretch(), "OPEN", 22, "#5A3B00FF", True)],
                    active=False)]),
            label("Need", at(0, -36, (88, 28)), str(20 * (k + 1)), 22, MUTED, True)]))
    window = [
        obj("Tabs", [top(-100, (640, 70))], [
            tab_button("Daily", at(-214, 0, (204, 70)), "Daily"),
            tab_button("Weekly", at(0, 0, (204, 70)), "Weekly"),
            tab_button("Achievement", at(214, 0, (204, 70)), "Achievements")]),
        obj("Mission", [stretch()], [
            obj("Points", [top(-186, (640, 56)), image(PANEL, 16)], [
                label("Caption", at(-150, 0, (300, 50)), "Points today", 28, MUTED, False, LEFT),
                label("Value", at(150, 0, (260, 50)), "0", 34, GOLD, True, RIGHT)]),
            obj("Chests", [top(-252, (640, 100))], chests),
            slider("Bar", top(-360, (bar_w, 22), -40), GOLD),
            scroll_list("Quests", top(-400, (640, 765)), "Rows")]),
        obj("Achieve", [stretch()], [scroll_list("List", top(-186, (640, 980)), "Rows")], active=False),
    ]
    component = {
        "type": name,
        "chestRewardTotalQuests": [ref(f"{base}/Mission/Chests/Chest{k}") for k in range(5)],
        "textTitle": ref(f"{base}/Title"),
        "txtTotalPoint": ref(f"{base}/Mission/Points/Value"),
        "transParentElement": ref(f"{base}/Mission/Quests/Rows"),
        "transParentElementAchieve": ref(f"{base}/Achieve/List/Rows"),
        "objProgressReward": ref(f"{base}/Mission/Bar"),
        "sliProgressReward": ref(f"{base}/Mission/Bar"),
        "btnDaily": ref(f"{base}/Tabs/Daily"),
        "btnWeekly": ref(f"{base}/Tabs/Weekly"),
        "btnArchievement": ref(f"{base}/Tabs/Achievement"),
        "btnClose": ref(f"{base}/Close"),
        "dailyNoti": ref(f"{base}/Tabs/Daily/Noti"),
        "weeklyNoti": ref(f"{base}/Tabs/Weekly/Noti"),
        "achievementNoti": ref(f"{base}/Tabs/Achievement/Noti"),
        "contentAchieve": ref(f"{base}/Achieve"),
        "contentMission": ref(f"{base}/Mission"),
        "bgBorder": ref(f"{base}"),
        "spriteChest": WINDOW,
        "spriteNoChest": "#2C2640FF",
        "questElementTemplate": "Popups/Elements/QuestElementUI",
    }
    doc = popup(name, component, (680, 1190), "Daily", window)
    fix_scroll(doc["object"], name)
    fix_slider(doc["object"], name)
    write(name, doc)

    row = "QuestElementUI"
    doc = element(row, (620, 112), [image(ROW, 18),
                                    {"type": row, "btnGoNow": ref(f"{row}/GoNow"), "txtGoNow": ref(f"{row}/GoNow/Label"),
                                     "btnClaim": ref(f"{row}/Claim"), "txtDescription": ref(f"{row}/Description"),
                                     "txtPointValue": ref(f"{row}/Reward/Value"), "sliProgress": ref(f"{row}/Progress"),
                                     "txtProgressValue": ref(f"{row}/Progress/Value"), "objClaimed": ref(f"{row}/Claimed"),
                                     "imageQuestBorder": ref(row), "cashObj": ref(f"{row}/Reward/Cash"),
                                     "starObj": ref(f"{row}/Reward/Star")}], [
        label("Description", rect((0, 1), (0, 1), (20, -8), (330, 50), (0, 1)), "", 22, WHITE, True, LEFT),
        slider("Progress", rect((0, 0), (0, 0), (20, 16), (330, 30), (0, 0)), GREEN, TRACK,
               [label("Value", stretch(), "0/0", 22, WHITE, True)]),
        obj("Reward", [at(80, 0, (80, 84))], [
            obj("Star", [at(0, 14, (44, 44)), image(GOLD, 22, raycast=False)], [label("Mark", stretch(), "\u2605", 28, "#7A5200FF", True)]),
            obj("Cash", [at(0, 14, (40, 40)), image("#5BD1FFFF", 10, raycast=False)], [label("Mark", stretch(), "\u25C6", 24, "#0B4A66FF", True)],
                active=False),
            label("Value", at(0, -24, (80, 28)), "0", 22, GOLD, True)]),
        text_button("GoNow", rect((1, 0.5), (1, 0.5), (-14, 0), (134, 66), (1, 0.5)), "GO", BLUE, 24),
        text_button("Claim", rect((1, 0.5), (1, 0.5), (-14, 0), (134, 66), (1, 0.5)), "CLAIM", GREEN, 24),
        obj("Claimed", [rect((1, 0.5), (1, 0.5), (-14, 0), (134, 66), (1, 0.5)), image(GREY, 18, raycast=False)],
            [label("Label", stretch(), "CLAIMED", 22, WHITE, True)], active=False),
    ])
    fix_slider(doc["object"], row)
    write("Elements/" + row, doc)


# ---------------------------------------------------------------- login calendar

DAY_REWARDS = ["80 gems", "2,000 gold", "200 gems", "Silver chest x5", "300 gems", "20 gun books",
               "500 gems\n5,000 gold\n30 gun books\nMetal chest x5"]


def day_element(base, d, r):
    path = f"{base}/Days/Day{d}"
    return obj(f"Day{d}", [r, image(PANEL, 18),
                           {"type": "DailyRewardElementUI", "btnClaim": ref(f"{path}/Claim"), "lightImg": ref(f"{path}/Light"),
                            "finishImg": ref(f"{path}/Finish"), "opacityImg": ref(f"{path}/Dim"),
                            "rewardBtn": ref(f"{path}/Claim")}], [
        obj("Light", [stretch(), image(GLOW, 18, raycast=False)], active=False),
        label("Day", top(-10, (140, 34)), f"Day {d + 1}", 26, GOLD, True),
        label("Reward", rect((0, 0), (1, 1), (0, 6), (-16, -100)), DAY_REWARDS[d], 22 if d < 6 else 21, WHITE, True),
        obj("Dim", [stretch(), image("#10141EAA", 18, raycast=False)], active=False),
        obj("Finish", [rect((0.5, 0), (0.5, 0), (0, 10), (50, 50), (0.5, 0)), image(GREEN, 25, raycast=False)],
            [label("Mark", stretch(), "\u2713", 32, WHITE, True)], active=False),
        text_button("Claim", rect((0.5, 0), (0.5, 0), (0, 10), (130, 50), (0.5, 0)), "CLAIM", GREEN, 22, 14),
    ])


def calendar():
    name = "DailyRewardPopUp"
    base = name + "/Window"
    days = []
    w, gap = 150, 6
    for d in range(4):
        days.append(day_element(base, d, rect((0.5, 1), (0.5, 1), (-234 + d * (w + gap), 0), (w, 200), (0.5, 1))))
    for d in range(4, 6):
        days.append(day_element(base, d, rect((0.5, 1), (0.5, 1), (-234 + (d - 4) * (w + gap), -212), (w, 200), (0.5, 1))))
    days.append(day_element(base, 6, rect((0.5, 1), (0.5, 1), (156, -212), (2 * w + gap, 200), (0.5, 1))))
    bar_w = 560
    chests = []
    for k in range(5):
        x = -bar_w / 2 + bar_w * (2 * (k + 1)) / 10
        path = f"{base}/Milestones/Chest{k}"
        chests.append(obj(f"Chest{k}", [at(x - 14, 0, (84, 104)),
                                         {"type": "RewardDailyUI", "pointRequest": 2 * (k + 1),
                                          "lightImg": ref(f"{path}/Box/Light"), "canRewardImg": ref(f"{path}/Box/Chest"),
                                          "opacityImg": ref(f"{path}/Box/Dim"), "rewardBtnImg": ref(f"{path}/Box/Ready"),
                                          "btnClaim": ref(f"{path}/Box"), "txtPoint": ref(f"{path}/Need")}], [
            obj("Box", [at(0, 14, (78, 70)), image("#00000000", 14), button()], [
                obj("Light", [stretch(), image(GOLD, 14, raycast=False)], active=False),
                obj("Chest", [rect((0, 0), (1, 1), (0, 0), (-8, -8)), image(ORANGE, 12, raycast=False)],
                    [label("Text", stretch(), "BOX", 22, WHITE, True)]),
                obj("Ready", [rect((0.5, 0), (0.5, 0), (0, -4), (78, 26), (0.5, 0)), image(GREEN, 10, raycast=False)],
                    [label("Text", stretch(), "CLAIM", 16, WHITE, True)], active=False),
                obj("Dim", [stretch(), image("#10141ECC", 14, raycast=False)], [label("Mark", stretch(), "\u2713", 32, GREEN, True)],
                    active=False)]),
            label("Need", at(0, -38, (84, 26)), str(2 * (k + 1)), 22, MUTED, True)]))
    window = [
        label("Countdown", top(-88, (600, 36)), "Next Reward in: 0h 0m", 26, MUTED),
        obj("Days", [top(-136, (618, 412))], days),
        obj("Points", [top(-566, (640, 56)), image(PANEL, 16)], [
            label("Caption", at(-150, 0, (300, 50)), "Login points", 28, MUTED, False, LEFT),
            label("Value", at(150, 0, (260, 50)), "0", 34, GOLD, True, RIGHT)]),
        obj("Milestones", [top(-634, (bar_w, 104))], chests),
        slider("Bar", top(-752, (bar_w, 22)), GOLD),
    ]
    component = {
        "type": name,
        "sliderProgress": ref(f"{base}/Bar"),
        "rewardDailyRewardElementUIs": [ref(f"{base}/Days/Day{d}") for d in range(7)],
        "rewardDaily": [ref(f"{base}/Milestones/Chest{k}") for k in range(5)],
        "txtTimeReset": ref(f"{base}/Countdown"),
        "txtTotalDay": ref(f"{base}/Points/Value"),
        "closeBtn": ref(f"{base}/Close"),
    }
    doc = popup(name, component, (680, 810), "Daily Rewards", window)
    fix_slider(doc["object"], name)
    write(name, doc)


# ---------------------------------------------------------------- adventure


def arrow(name, r, caption):
    return obj(name, [r, image(BLUE, 18), button()], [label("Label", stretch(), caption, 36, WHITE, True), red_dot("Noti", -2, -2)])


def adventure():
    name = "AdventureChestPopup"
    base = name + "/Window"
    cards = []
    for i in range(3):
        path = f"{base}/Goals/Goal{i}"
        cards.append(obj(f"Goal{i}", [rect((0.5, 1), (0.5, 1), (0, -i * 142), (640, 132), (0.5, 1)), image(ROW, 18),
                                       {"type": "AdventureChestUI", "txtTimeSurvival": ref(f"{path}/Survive/Time"),
                                        "txtCurrencyValue": ref(f"{path}/Reward/Value"), "buttonClaim": ref(f"{path}/Claim"),
                                        "buttonStart": ref(f"{path}/Start"), "survivalTxtObj": ref(f"{path}/Survive"),
                                        "clearLevelTxtObj": ref(f"{path}/Clear"), "gemObj": ref(f"{path}/Reward/Gem"),
                                        "goldObj": ref(f"{path}/Reward/Gold")}], [
            obj("Survive", [rect((0, 0.5), (0, 0.5), (24, 0), (300, 90), (0, 0.5))], [
                label("Caption", top(0, (300, 40)), "Survive within (s)", 26, WHITE, True, LEFT),
                label("Time", rect((0, 0), (0, 0), (0, 4), (300, 40), (0, 0)), "0", 26, GOLD, True, LEFT)]),
            obj("Clear", [rect((0, 0.5), (0, 0.5), (24, 0), (300, 90), (0, 0.5))], [
                label("Caption", stretch(), "Clear the level", 26, WHITE, True, LEFT)], active=False),
            obj("Reward", [at(70, 0, (120, 90))], [
                obj("Gem", [at(0, 14, (44, 44)), image("#5BD1FFFF", 10, raycast=False)], [label("Mark", stretch(), "\u25C6", 26, "#0B4A66FF", True)]),
                obj("Gold", [at(0, 14, (44, 44)), image(GOLD, 22, raycast=False)], [label("Mark", stretch(), "G", 26, "#7A5200FF", True)],
                    active=False),
                label("Value", at(0, -28, (120, 30)), "0", 24, WHITE, True)]),
            text_button("Start", rect((1, 0.5), (1, 0.5), (-18, 0), (150, 70), (1, 0.5)), "PLAY -5", BLUE, 24),
            text_button("Claim", rect((1, 0.5), (1, 0.5), (-18, 0), (150, 70), (1, 0.5)), "CLAIM", GREEN, 24),
        ]))
    reward_items = [("Exp", "EXP", "#9BE37BFF"), ("Gold", "GOLD", GOLD), ("Gem", "GEMS", "#8FE3FFFF"), ("Book", "BOOKS", ORANGE)]
    item_children = []
    for j, (key, caption, color) in enumerate(reward_items):
        item_children.append(obj(key, [at(-225 + j * 110, 0, (100, 90)), image(TRACK, 14, raycast=False)], [
            label("Caption", top(-6, (100, 30)), caption, 20, color, True),
            label("Value", rect((0.5, 0), (0.5, 0), (0, 8), (100, 36), (0.5, 0)), "X0", 24, WHITE, True)]))
    item_children.append(obj("Item", [at(225, 0, (100, 90)), image(GREY, 14, raycast=False)], [
        obj("Picture", [rect((0, 0), (1, 1), (0, 0), (-16, -16)), image(PANEL, 10, icon=True, raycast=False)])]))
    reward_block = obj("StageReward", [top(-708, (640, 300)), image(PANEL, 20)], [
        label("Caption", top(-12, (600, 40)), "Stage clear reward", 28, GOLD, True),
        obj("Items", [top(-60, (560, 90))], item_children),
        text_button("Claim", rect((0.5, 0), (0.5, 0), (0, 24), (240, 70), (0.5, 0)), "CLAIM", GREEN, 26),
        obj("Cover", [stretch(), image("#10141E99", 20, raycast=False)], active=False),
        obj("Lock", [rect((0.5, 0), (0.5, 0), (0, 24), (520, 70), (0.5, 0)), image(TRACK, 16, raycast=False)],
            [label("Text", stretch(), "Clear all five levels to unlock", 24, MUTED, True)], active=False),
    ])
    result = obj("Result", [stretch(), image("#0B0E16F2", 30)], [
        label("Caption", top(-200, (600, 60)), "Stage reward claimed!", 36, GOLD, True),
        obj("Tiles", [top(-300, (620, 150))]),
        text_button("Ok", rect((0.5, 0), (0.5, 0), (0, 120), (240, 80), (0.5, 0)), "OK", BLUE, 30),
    ], active=False)
    window = [
        obj("Stage", [top(-96, (640, 80)), image(PANEL, 18)], [
            arrow("Prev", rect((0, 0.5), (0, 0.5), (10, 0), (90, 64), (0, 0.5)), "<"),
            label("Caption", at(-70, 0, (200, 60)), "Stage", 32, MUTED, True, RIGHT),
            label("Value", at(100, 0, (120, 60)), "1", 40, WHITE, True, LEFT),
            arrow("Next", rect((1, 0.5), (1, 0.5), (-10, 0), (90, 64), (1, 0.5)), ">")]),
        obj("Level", [top(-186, (640, 80)), image(PANEL, 18)], [
            arrow("Prev", rect((0, 0.5), (0, 0.5), (10, 0), (90, 64), (0, 0.5)), "<"),
            label("Caption", at(-70, 0, (200, 60)), "Level", 32, MUTED, True, RIGHT),
            label("Value", at(100, 0, (120, 60)), "1/5", 40, WHITE, True, LEFT),
            arrow("Next", rect((1, 0.5), (1, 0.5), (-10, 0), (90, 64), (1, 0.5)), ">")]),
        obj("Goals", [top(-276, (640, 410))], cards),
        reward_block,
        result,
    ]
    component = {
        "type": name,
        "txtStage": ref(f"{base}/Stage/Value"),
        "txtLevel": ref(f"{base}/Level/Value"),
        "listChestUI": [ref(f"{base}/Goals/Goal{i}") for i in range(3)],
        "chestNoties": ref(f"{base}/Goals"),
        "lockObj": ref(f"{base}/StageReward/Lock"),
        "stageRewardPanel": ref(f"{base}/Result"),
        "fadeObj": ref(f"{base}/StageReward/Cover"),
        "stageRewardBlock": ref(f"{base}/StageReward"),
        "txtGem": ref(f"{base}/StageReward/Items/Gem/Value"),
        "txtGold": ref(f"{base}/StageReward/Items/Gold/Value"),
        "txtExp": ref(f"{base}/StageReward/Items/Exp/Value"),
        "txtBook": ref(f"{base}/StageReward/Items/Book/Value"),
        "prevLevelBtn": ref(f"{base}/Level/Prev"),
        "nextLevelBtn": ref(f"{base}/Level/Next"),
        "prevStageBtn": ref(f"{base}/Stage/Prev"),
        "nextStageBtn": ref(f"{base}/Stage/Next"),
        "claimStageBtn": ref(f"{base}/StageReward/Claim"),
        "colorStateShow": BLUE,
        "colorLevelShow": GREEN,
        "closePanel": ref(f"{base}/Result/Ok"),
        "btnClose": ref(f"{base}/Close"),
        "itemEquipmentRankWillClaim": ref(f"{base}/StageReward/Items/Item"),
        "itemEquipmentWillClaim": ref(f"{base}/StageReward/Items/Item/Picture"),
        "equipmentReward": "Popups/Elements/AdventureRewardTile",
        "contentReward": ref(f"{base}/Result/Tiles"),
    }
    doc = popup(name, component, (680, 1044), "Adventure", window)
    # The arrow badges sit on the goal list's object.
    goals = doc["object"]["children"][0]["children"][4]
    assert goals["name"] == "Goals"
    goals["components"].append({"type": "AdventureChestNoties", "stageNotiLeft": ref(f"{base}/Stage/Prev/Noti"),
                                "stageNotiRight": ref(f"{base}/Stage/Next/Noti"), "levelNotiLeft": ref(f"{base}/Level/Prev/Noti"),
                                "levelNotiRight": ref(f"{base}/Level/Next/Noti")})
    write(name, doc)

    tile = "AdventureRewardTile"
    write("Elements/" + tile, {"object": obj(tile, [at(0, 0, (110, 146)),
                                                    {"type": "IEquipmentReward", "itemBg": ref(f"{tile}/Back"),
                                                     "itemPreview": ref(f"{tile}/Back/Picture"), "iconBook": ref(f"{tile}/Back/Book"),
                                                     "lvText": ref(f"{tile}/Name"), "quantityText": ref(f"{tile}/Back/Count")}], [
        obj("Back", [top(0, (110, 110)), image(WHITE, 16, raycast=False)], [
            obj("Picture", [rect((0, 0), (1, 1), (0, 0), (-16, -16)), image(PANEL, 10, icon=True, raycast=False)]),
            obj("Book", [rect((0, 0), (1, 1), (0, 0), (-16, -16)), image(ORANGE, 10, icon=True, raycast=False)], active=False),
            label("Count", rect((1, 0), (1, 0), (-6, 4), (60, 30), (1, 0)), "", 22, WHITE, True, RIGHT)]),
        label("Name", rect((0.5, 0), (0.5, 0), (0, 0), (130, 32), (0.5, 0)), "", 18, WHITE, True)])})


# ---------------------------------------------------------------- level grant track


def grant_button(path, name, r):
    return obj(name, [r, image(GREY, 14),
                      {"type": "ExpansionButtonUI", "lockObj": ref(f"{path}/Lock"), "claimedObj": ref(f"{path}/Claimed"),
                       "coinObj": ref(f"{path}/Coin"), "cashObj": ref(f"{path}/Cash"), "txtValue": ref(f"{path}/Value"),
                       "selfButton": ref(path)}, button()], [
        obj("Coin", [at(-44, 8, (30, 30)), image(GOLD, 15, raycast=False)], [label("Mark", stretch(), "G", 18, "#7A5200FF", True)],
            active=False),
        obj("Cash", [at(-44, 8, (30, 30)), image("#5BD1FFFF", 8, raycast=False)], [label("Mark", stretch(), "\u25C6", 18, "#0B4A66FF", True)],
            active=False),
        label("Value", at(18, 8, (88, 34)), "", 22, WHITE, True, LEFT),
        obj("Lock", [rect((0, 0), (1, 0), (0, 0), (0, 22), (0.5, 0)), image("#10141EE0", 10, raycast=False)],
            [label("Text", stretch(), "LOCKED", 14, MUTED, True)], active=False),
        obj("Claimed", [stretch(), image("#10141E99", 14, raycast=False)], [
            obj("Mark", [rect((1, 0.5), (1, 0.5), (-6, 0), (34, 34), (1, 0.5)), image(GREEN, 17, raycast=False)],
                [label("Text", stretch(), "\u2713", 22, WHITE, True)])], active=False)])


def grant():
    name = "ExpansionGrantPopup"
    base = name + "/Window"
    tabs = []
    for t, caption in enumerate(["Levels I", "Levels II", "Levels III"]):
        tabs.append(obj(f"Tab{t}", [at(-214 + t * 214, 0, (204, 64)), image("#485470FF", 16), button()], [
            label("Label", stretch(), caption, 24, WHITE, True), red_dot()]))
    cols_x = [-95, 55, 205]
    header = obj("Header", [top(-176, (640, 44))], [
        label("Level", at(-250, 0, (120, 40)), "Level", 22, MUTED, True),
        label("Free", at(cols_x[0], 0, (140, 40)), "Free", 22, "#9BE37BFF", True),
        label("Expansion", at(cols_x[1], 0, (140, 40)), "Expansion", 22, "#8FB8FFFF", True),
        label("Elite", at(cols_x[2], 0, (140, 40)), "Elite", 22, "#C9B0FFFF", True)])

    def buy(col, x):
        return obj(f"Buy{col}", [at(x, 0, (140, 56))], [
            obj("Button", [stretch(), image(BLUE if col == 2 else PURPLE, 14), button()], [
                label("Price1", stretch(), "", 20, WHITE, True), label("Price2", stretch(), "", 20, WHITE, True)]),
            obj("Bought", [stretch(), image(GREEN, 14, raycast=False)], [label("Text", stretch(), "OWNED", 20, WHITE, True)],
                active=False)])
    buy_row = obj("Buy", [top(-224, (640, 56))], [
        obj("Chest", [at(-200, 0, (150, 56)), image(ORANGE, 12, raycast=False)], [label("Text", stretch(), "Unlock tiers", 20, WHITE, True)]),
        buy(2, cols_x[1]), buy(3, cols_x[2])])
    lst = scroll_list("Rows", top(-292, (640, 870)), "Content")
    lst["children"][0]["children"] = [
        obj("Top", [top(0, (600, 0))]),
        obj("Crossbar", [top(0, (600, 14))], [obj("Line", [stretch(), image(GOLD, 7, raycast=False)])], active=False)]
    window = [obj("Tabs", [top(-96, (640, 64))], tabs), header, buy_row, lst]
    component = {
        "type": name,
        "crossbar": ref(f"{base}/Rows/Content/Crossbar"),
        "expansionRowElement": "Popups/Elements/ExpansionRowElement",
        "content": ref(f"{base}/Rows/Content"),
        "btnTab": [ref(f"{base}/Tabs/Tab{t}") for t in range(3)],
        "notiTab": [ref(f"{base}/Tabs/Tab{t}/Noti") for t in range(3)],
        "imageTab": [ref(f"{base}/Tabs/Tab{t}") for t in range(3)],
        "btnClose": ref(f"{base}/Close"),
        "chestImg": ref(f"{base}/Buy/Chest"),
        "btnBuyIapCol2": ref(f"{base}/Buy/Buy2/Button"),
        "btnBuyIapCol3": ref(f"{base}/Buy/Buy3/Button"),
        "txtPriceBtnCol2_1": ref(f"{base}/Buy/Buy2/Button/Price1"),
        "txtPriceBtnCol2_2": ref(f"{base}/Buy/Buy2/Button/Price2"),
        "txtPriceBtnCol3_1": ref(f"{base}/Buy/Buy3/Button/Price1"),
        "txtPriceBtnCol3_2": ref(f"{base}/Buy/Buy3/Button/Price2"),
        "boughtCol2": ref(f"{base}/Buy/Buy2/Bought"),
        "boughtCol3": ref(f"{base}/Buy/Buy3/Bought"),
    }
    doc = popup(name, component, (680, 1190), "Level Rewards", window)
    fix_scroll(doc["object"], name)
    write(name, doc)

    row = "ExpansionRowElement"
    write("Elements/" + row, element(row, (600, 84), [image(ROW, 16),
                                                   {"type": row, "fill": ref(f"{row}/Track/Fill"), "txtLevel": ref(f"{row}/Badge/Level"),
                                                    "buttons": [ref(f"{row}/Col{c}") for c in range(3)],
                                                    "imgButtons": [ref(f"{row}/Col{c}") for c in range(3)],
                                                    "imgLevel": ref(f"{row}/Badge")}], [
        obj("Track", [rect((0, 0), (0, 1), (70, 0), (8, 0), (0.5, 0.5)), image(TRACK, 4, raycast=False)], [
            obj("Fill", [stretch(), image(GOLD, 4, fill=0, raycast=False) | {"fillMethod": 1}])]),
        obj("Badge", [at(-230, 0, (84, 60)), image("#485470FF", 30, raycast=False)], [label("Level", stretch(), "0", 28, "#2B2000FF", True)]),
        grant_button(f"{row}/Col0", "Col0", at(cols_x[0], 0, (140, 64))),
        grant_button(f"{row}/Col1", "Col1", at(cols_x[1], 0, (140, 64))),
        grant_button(f"{row}/Col2", "Col2", at(cols_x[2], 0, (140, 64))),
    ]))


if __name__ == "__main__":
    beginner_missions()
    quests()
    calendar()
    adventure()
    grant()
