#!/usr/bin/env python3
"""Writes the arenas of the two modes without rooms: the daily scene "Daily" and the challenge
stages "00", "01" and "02" (content/scenes/). Each is one walled square with a few crates and a
ring of spawn points, and takes everything a battle needs besides its rooms (camera, pools,
heroine, HUD, skill panel, popups, the enemy templates) from the first level, so a change there
reaches the arenas when this is run again from the repository root.

It also writes the second level, "00_01": the first level's rooms with the escort, a captive
companion guarded at her spot in the second room, and two equipment pickups on the way."""

import copy
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
SOURCE = "00_00"
# What a battle scene needs besides its rooms, walls, obstacles and doors.
SHARED = ["BattleCamera", "EnemiesManager", "Pools", "EquipCostumeHolder", "Heroine", "HUD", "HealingHUD", "SkillPanel"]
# Unnamed template instances it needs too: the popups and the drafted skills' pools.
SHARED_TEMPLATES = ["PopupsRoot", "Battle/Skills"]

HALF = 22  # the arena is 44 x 44
WALL = "#5b6270"
CRATE = "#8a7a5c"
SPAWN = "#c0392b"


def box(name, tag, pos, size, color, collider=True):
    comps = [{"type": "BoxCollider", "size": size}] if collider else []
    comps.append({"type": "ShapeRenderer", "shape": 0, "size": size, "color": color, "drawOrder": 0})
    return {"name": name, "tag": tag, "layer": 0, "position": pos, "components": comps}


def arena(floor):
    level = {"name": "Level", "components": [
        {"type": "LevelGround", "layer": 0},
        {"type": "NavMeshSurface", "obstacleTags": ["Wall", "Obstacle"], "useGroundPlane": True,
         "center": [0, 0, 0], "size": [2 * HALF, 0, 2 * HALF]}]}
    ground = {"name": "Floor", "components": [
        {"type": "ShapeRenderer", "shape": 0, "center": [0, -0.05, 0], "size": [2 * HALF - 1, 0.1, 2 * HALF - 1],
         "color": floor, "drawOrder": -10}]}
    e = HALF - 0.5
    walls = {"name": "Walls", "children": [
        box("WallWest", "Wall", [-e, 1, 0], [1, 2, 2 * HALF], WALL),
        box("WallEast", "Wall", [e, 1, 0], [1, 2, 2 * HALF], WALL),
        box("WallSouth", "Wall", [0, 1, -e], [2 * HALF, 2, 1], WALL),
        box("WallNorth", "Wall", [0, 1, e], [2 * HALF, 2, 1], WALL)]}
    crates = [(-8, 6), (9, -5), (-6, -10), (7, 11), (0, 16), (-15, 0), (15, 2)]
    obstacles = {"name": "Obstacles", "children": [
        box("Crate%d" % i, "Obstacle", [x, 1, z], [2, 2, 2], CRATE) for i, (x, z) in enumerate(crates)]}
    return [level, ground, walls, obstacles]


def spawn_points(parent, count=12, radius=18.0):
    points = []
    for i in range(count):
        a = 2 * math.pi * i / count
        points.append({"name": "Spawn%d" % i, "position": [round(radius * math.cos(a), 2), 0, round(radius * math.sin(a), 2)],
                       "components": [{"type": "ShapeRenderer", "shape": 2, "radius": 0.6, "center": [0, 0.02, 0],
                                       "color": SPAWN + "80", "drawOrder": -5}]})
    refs = [{"ref": parent + "/" + p["name"]} for p in points]
    return points, refs


def scene(shared, floor, director):
    objects = arena(floor)
    objects.append({"name": "OnGameManager", "components": [
        {"type": "OnGameManager", "rooms": [], "enemiesOnLevelAsset": "data/spawn/ModeArena.json", "isHotGirlMode": False}]})
    objects += [copy.deepcopy(o) for o in shared]
    # The director last: it reaches the heroine, the run manager and the templates when created.
    objects.append(director)
    return {"objects": objects}


def daily():
    points, refs = spawn_points("DailyModeManager")
    return {"name": "DailyModeManager", "components": [
        {"type": "DailyModeManager", "distanceCheck": 15, "duration": 1.5, "listPosSpawnEnemy": refs,
         "transformMiniBoss": {"ref": "DailyModeManager/MiniBosses"}, "transformBoss": {"ref": "DailyModeManager/Bosses"}}],
        "children": points + [{"name": "MiniBosses"}, {"name": "Bosses"}]}


def challenge():
    points, refs = spawn_points("GameModeChallengeManager")
    return {"name": "GameModeChallengeManager", "components": [
        {"type": "GameModeChallengeManager", "enemySpawnPosList": refs}], "children": points}


def escort_level(source):
    level = copy.deepcopy(source)
    for o in level["objects"]:
        if o.get("name") == "OnGameManager":
            o["components"][0]["isHotGirlMode"] = True
            o["components"][0]["enemiesOnLevelAsset"] = "data/spawn/Level00_01.json"
    # Clear of the room's own spawn points, just past its door.
    spot_at = [0, 0, 9.5]
    # The guards' points are children of the spot: their positions are the spot's own offsets.
    guards = [{"name": "Guard%d" % i, "position": [dx, 0, dz]}
              for i, (dx, dz) in enumerate([(-2.5, 1.5), (2.5, 1.5), (0, 3)])]
    spot = {"name": "HandleGirl", "position": spot_at, "components": [
        {"type": "HandleGirl", "listSpawnPoint": [{"ref": "HandleGirl/" + g["name"]} for g in guards]},
        {"type": "SphereCollider", "isTrigger": True, "radius": 1.6, "center": [0, 1, 0]},
        {"type": "ShapeRenderer", "shape": 2, "radius": 1.6, "center": [0, 0.02, 0], "color": "#f4d03f40", "drawOrder": -5}],
        "children": guards}
    girl = {"name": "HotGirl", "tag": "GirlPlayer", "position": spot_at, "components": [
        {"type": "HotGirl", "enemyAnim": {"ref": "HotGirl"}, "agent": {"ref": "HotGirl"}, "handleGirl": {"ref": "HandleGirl"},
         "help": {"ref": "HotGirl/Help"}, "iconHelp": {"ref": "HotGirl/Help/Icon"}, "chainGo": {"ref": "HotGirl/Chains"}},
        {"type": "AnimationController", "animator": {"ref": "HotGirl"}},
        {"type": "Animator", "defaultState": "Idle", "transitions": [
            {"to": "Move", "boolParameter": "move"}, {"to": "Idle", "boolParameter": "idle"}]},
        {"type": "NavMeshAgent", "speed": 5.0, "radius": 0.45, "acceleration": 16},
        {"type": "BoxCollider", "enabled": False, "isTrigger": True, "center": [0, 0.9, 0], "size": [0.9, 1.8, 0.9]}],
        "children": [
            {"name": "Model", "components": [{"type": "ShapeRenderer", "shape": 1, "color": "#f48fb1", "radius": 0.45, "height": 1.8}]},
            {"name": "Chains", "components": [{"type": "ShapeRenderer", "shape": 0, "color": "#9e9e9e", "center": [0, 0.9, 0],
                                               "size": [1.1, 0.15, 1.1]}]},
            {"name": "Help", "position": [0, 2.6, 0], "children": [
                {"name": "Icon", "components": [{"type": "ShapeRenderer", "shape": 3, "color": "#ffeb3b", "radius": 0.35}]}]}]}
    def pickup(name, pos, kind, ident, rank, color):
        return {"name": name, "position": pos, "components": [
            {"type": "ItemInGame", "equipment": {"id": ident, "level": 1, "rank": rank, "type": kind}, "spinSpeed": 5},
            {"type": "SphereCollider", "isTrigger": True, "radius": 0.8, "center": [0, 0.6, 0]},
            {"type": "ShapeRenderer", "shape": 0, "size": [0.7, 0.7, 0.7], "center": [0, 0.6, 0], "color": color}]}
    pickups = {"name": "Pickups", "children": [
        pickup("Helmet", [-4, 0, 21], 1, 1, 1, "#4fc3f7"),
        pickup("Gun", [4, 0, 40], 0, 2, 2, "#ffb74d")]}
    level["objects"] += [spot, girl, pickups]
    return level


# The daily hard arena draws each boss once per run: three more beside the first level's three,
# the same fighters, heavier and in other colours. (new id, source id, health, damage, speed,
# body colour, detail colour)
BOSS_VARIANTS = [(3, 0, 5500, 55, 2.6, "#bf360c", "#3e1505"),
                 (4, 1, 6000, 60, 2.5, "#1a237e", "#0b103a"),
                 (5, 2, 6500, 65, 2.4, "#33691e", "#ffab00")]
ENEMIES = os.path.join(ROOT, "templates", "Battle", "Enemies")


def boss_variants():
    names = []
    for new, source, hp, damage, speed, body, detail in BOSS_VARIANTS:
        with open(os.path.join(ENEMIES, "Boss%d.json" % source)) as f:
            # The object's name starts every reference inside it.
            doc = json.loads(f.read().replace('"EnemyBoss%d' % source, '"EnemyBoss%d' % new))
        boss = doc["object"]
        for c in boss["components"]:
            if c["type"] == "EnemyData":
                c.update(base_hp=hp, base_damage=damage, Speed=speed)
            elif c["type"] == "NavMeshAgent":
                c["speed"] = speed

        def paint(o, colour):
            for c in o.get("components", []):
                if c.get("type") == "ShapeRenderer":
                    c["color"] = colour
            for child in o.get("children", []):
                if child["name"] != "Crown":
                    paint(child, detail)
        for child in boss["children"]:
            if child["name"] == "Model":
                paint(child, body)
        with open(os.path.join(ENEMIES, "Boss%d.json" % new), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
        names.append("Battle/Enemies/Boss%d" % new)
    return names


def main():
    with open(os.path.join(ROOT, "scenes", SOURCE + ".json")) as f:
        source = json.load(f)
    variants = boss_variants()
    # In the first level's order (the popups' root among them).
    shared = [copy.deepcopy(o) for o in source["objects"]
              if o.get("name") in SHARED or ("name" not in o and o.get("template") in SHARED_TEMPLATES)]
    for o in shared:
        if o.get("name") == "EnemiesManager":
            o["components"][0]["Bosses"] += variants
    out = {"Daily": scene(shared, "#2f3b4a", daily()),
           "00": scene(shared, "#34443a", challenge()),
           "01": scene(shared, "#443a34", challenge()),
           "02": scene(shared, "#3a3444", challenge())}
    out["00_01"] = escort_level(source)
    for name, doc in out.items():
        with open(os.path.join(ROOT, "scenes", name + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
    arena_set = {"meleEnemies": list(range(7)), "rangeEnemies": list(range(3)), "BossID": 0,
                 "timer_spawn_per_room": 60, "mele": 10, "range": 1}
    with open(os.path.join(ROOT, "data", "spawn", "ModeArena.json"), "w") as f:
        json.dump(arena_set, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
