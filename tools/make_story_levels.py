#!/usr/bin/env python3
"""Writes the story's playing scenes: the level scene assets/scenes/Level1.json
(all ten levels, built from the prefabs StoryLevel1 .. StoryLevel10 over the
shared district StoryDistrict, with its traffic walkers) and the free-roam
scene FreeRoam.json with the tutorial.
Run it again after changing it."""
from story_ui import BUTTON, GOLD, INK, WHITE, button, canvas, full, image, prefab, scene, text, ui
from story_world import (bystander, camera, character, controls, district, friend, lock_marker, mesh, pad_button, player,
                         rgb, thug)

G = "Gameplay"
P = "3rdPersonController"
MUTED = [0.85, 0.86, 0.9, 1]

prefab("StoryDistrict", district())


def cut_camera(pos, rot):
    """"LevelCamera": its first child is the level's cut-scene camera, hidden until a scene needs it."""
    return {"name": "LevelCamera", "children": [
        {"name": "CutCamera", "active": False, "position": list(pos), "rotation": list(rot),
         "components": [{"class": "Camera", "fov": 55, "near": 0.3, "far": 160, "clearColor": rgb(0x3b2f4f)}]}]}


def sign(height, color=0xffd54f, size=1.0):
    """A flat board with an exclamation mark on its back, which keeps
    facing the player's camera."""
    return {"name": "sign", "position": [0, height, 0], "scale": [size, size, 1],
            "components": [{"class": "lookcamera"}], "children": [
        mesh("board", "box", (0, 0, 0), (0.7, 0.7, 0.05), rgb(color)),
        mesh("bar", "box", (0, 0.07, -0.035), (0.12, 0.36, 0.02), rgb(0x2a1a10)),
        mesh("dot", "box", (0, -0.2, -0.035), (0.12, 0.1, 0.02), rgb(0x2a1a10))]}


def suitcase(name, pos, active=False):
    """A pick-up: a trigger tagged "Item", with a sign over it."""
    return {"name": name, "tag": "Item", "active": active, "position": list(pos), "components": [
        {"class": "Collider", "shape": "box", "size": [1.4, 2, 1.4], "center": [0, 0.6, 0], "isTrigger": True}],
        "children": [mesh("case", "box", (0, 0.32, 0), (0.8, 0.6, 0.28), rgb(0x7a4a24)),
                     mesh("handle", "box", (0, 0.68, 0), (0.3, 0.1, 0.08), rgb(0x2a1a10)),
                     mesh("glow", "cylinder", (0, 0.01, 0), (1.6, 0.02, 1.6), rgb(0xffd54f, 0.45)),
                     sign(1.6)]}


def group(name, children):
    return {"name": name, "children": children}


def public(animator=False):
    return group("Public", [bystander(f"walker{i}", (x, 0, z), shirt, yaw, animator) for i, (x, z, shirt, yaw) in
                            enumerate([(-8, -2, 0x6a1b9a, 90), (8.5, 3, 0x2e7d32, -90), (-8, 10, 0xef6c00, 120)])])


# How hard each level's thugs fight, rising level by level: their health,
# the damage of a punch and a kick, how long the chest shows its wind-up
# before a punch, how many may go for the player at once and how long the
# others circle before trying (seconds, least and most), and the first-aid
# kits lying about. src/story/README.md has the same table.
TUNING = {
    1: dict(health=40, punch=6, kick=10, windup=0.65, attackers=1, think=(1.0, 2.2), aid=0),
    2: dict(health=45, punch=7, kick=11, windup=0.62, attackers=1, think=(0.9, 2.0), aid=0),
    3: dict(health=50, punch=7, kick=12, windup=0.6, attackers=1, think=(0.9, 1.9), aid=0),
    4: dict(health=55, punch=8, kick=12, windup=0.6, attackers=2, think=(0.8, 1.8), aid=0),
    5: dict(health=60, punch=8, kick=13, windup=0.58, attackers=2, think=(0.8, 1.7), aid=0),
    6: dict(health=60, punch=8, kick=13, windup=0.56, attackers=2, think=(0.7, 1.6), aid=0),
    7: dict(health=65, punch=10, kick=15, windup=0.55, attackers=2, think=(0.7, 1.5), aid=1),
    8: dict(health=75, punch=13, kick=18, windup=0.55, attackers=2, think=(0.6, 1.4), aid=1),
    9: dict(health=75, punch=13, kick=19, windup=0.52, attackers=2, think=(0.6, 1.3), aid=1),
    10: dict(health=80, punch=14, kick=20, windup=0.5, attackers=2, think=(0.5, 1.2), aid=2),
}
# Where the kits lie: on the pavements beside the fights.
AID_SPOTS = [(-6.5, 0, 4), (6.5, 0, 14)]


def gang(n, spots, hidden=False):
    """Level n's thugs at `spots`, tuned as TUNING says."""
    t = TUNING[n]
    brain = {"maxAttackers": t["attackers"], "thinkMin": t["think"][0], "thinkMax": t["think"][1]}
    shirts = [0x7b1f1f, 0x3e2723, 0x263238, 0x4a148c, 0x1b5e20, 0x5d4037]
    return group("Enemies", [thug(f"Thug{i}", (x, 0, z), health=t["health"], shirt=shirts[i % 6], active=not hidden,
                                  brain=brain, punch=t["punch"], kick=t["kick"], windup=t["windup"])
                             for i, (x, z) in enumerate(spots)])


def first_aid(n):
    """Level n's first-aid kits: each gives a hurt player 40 health."""
    return group("Aid", [{"name": f"Kit{i}", "position": list(pos), "components": [
        {"class": "Collider", "shape": "box", "size": [1.2, 2, 1.2], "center": [0, 0.6, 0], "isTrigger": True},
        {"class": "HealthPickup", "amount": 40}], "children": [
        mesh("box", "box", (0, 0.25, 0), (0.6, 0.4, 0.4), rgb(0xf5f5f5)),
        mesh("crossH", "box", (0, 0.3, -0.205), (0.3, 0.09, 0.02), rgb(0xd32f2f)),
        mesh("crossV", "box", (0, 0.3, -0.205), (0.09, 0.3, 0.02), rgb(0xd32f2f)),
        mesh("glow", "cylinder", (0, 0.01, 0), (1.2, 0.02, 1.2), rgb(0x66bb6a, 0.45))]}
        for i, pos in enumerate(AID_SPOTS[:TUNING[n]["aid"]])])


start = {"name": "PlayerPosition", "position": [0, 0, -24]}
levels = {
    # Level 1: the neighbour "Tony" waits up the street; reaching him starts the meeting.
    1: [start, cut_camera((0, 4.5, -2), (14, 0, 0)),
        character("Tony", 0x558b2f, 0x4e342e, 0xe0ac69, 0x9e9e9e, (0, 0, -6), 180, []),
        # Until the meeting starts a ring on the street and a sign over his
        # head show the newcomer where to go; the meeting takes them away.
        {"name": "TonyPoint", "position": [0, 0, -9],
         "components": [{"class": "Collider", "shape": "box", "size": [5, 2, 2], "center": [0, 1, 0],
                         "isTrigger": True}],
         "children": [mesh("glow", "cylinder", (0, 0.01, 0), (3, 0.02, 3), rgb(0xffd54f, 0.5)),
                      dict(sign(2.6, size=1.4), position=[0, 2.6, 3])]},
        # Where he steps aside to once the meeting is over: the pavement.
        {"name": "TonyAside", "position": [-6.5, 0, -7], "rotation": [0, 90, 0]},
        # The first fight: they come one at a time.
        public(), gang(1, [(-4, 12), (4, 14), (0, 18)]), group("Items", [])],
    # Level 2: the thugs hang about the crossing.
    2: [start, cut_camera((0, 5, -4), (16, 0, 0)), gang(2, [(-3, 8), (3, 10), (0, 15), (6, 19)]),
        group("Items", [])],
    # Level 3: the suitcase shows at the far end once the street is clear.
    3: [start, cut_camera((0, 3.5, 18), (22, 0, 0)), gang(3, [(-3, 6), (3, 9), (-2, 16), (4, 18), (0, 22)]),
        group("Items", [suitcase("Suitcase", (0, 0, 27))])],
    # Level 4: thugs round the girl at the end of the street; once they are
    # down she dances.
    4: [start, cut_camera((1.5, 2.3, 20.5), (0, -12, 0)), public(),
        bystander("Girl", (0, 0, 26), 0xd81b60, 180, True), gang(4, [(-3, 14), (3, 16), (0, 20)], hidden=True),
        group("Items", [])],
    # Level 5: the suitcase waits down the east street.
    5: [start, cut_camera((20, 3.5, -2), (22, 90, 0)), gang(5, [(-4, 4), (4, 6), (8, 0), (14, -2)]),
        group("Items", [suitcase("Suitcase", (27, 0, 0))])],
    # Level 6: the companion cheers once his street is free.
    6: [start, cut_camera((1.5, 2.3, 21.5), (0, -12, 0)), public(),
        bystander("Companion", (0, 0, 27), 0x00897b, 180, True),
        gang(6, [(-4, 10), (4, 12), (0, 16), (-6, 20)], hidden=True), group("Items", [])],
    # Level 7: six thugs, and a friend who fights them beside the player.
    7: [start, cut_camera((0, 5, -4), (16, 0, 0)), friend("Friend", (2, 0, -22)),
        gang(7, [(-3, 6), (3, 8), (0, 13), (-5, 17), (5, 19), (0, 22)]), group("Items", [])],
    # Level 8: the jobs show round the crossing while the bystanders fall.
    8: [start, cut_camera((0, 4, -6), (10, 0, 0)), public(True),
        gang(8, [(-3, 10), (3, 12), (0, 17), (6, 22), (-6, 24)]),
        group("Items", [suitcase(f"Job{i}", pos) for i, pos in enumerate([(-20, 0, 6.5), (20, 0, -6.5), (0, 0, 30)])])],
    9: [start, cut_camera((0, 4.5, 0), (14, 0, 0)), public(),
        gang(9, [(-4, 8), (4, 9), (-2, 14), (3, 16), (-5, 20), (5, 22)], hidden=True), group("Items", [])],
    # Level 10: the whole gang, ten of them, at their toughest.
    10: [start, cut_camera((0, 5, -4), (16, 0, 0)),
         gang(10, [(-4, 6), (4, 8), (-2, 12), (2, 15), (-5, 19), (5, 21), (-8, 4), (8, 5), (0, 24), (-1, 9)]),
         group("Items", [])],
}
for n, children in levels.items():
    aid = [first_aid(n)] if TUNING[n]["aid"] else []
    prefab(f"StoryLevel{n}", {"name": f"StoryLevel{n}", "children": children + aid})

# The information canvases: child n - 1 for level n. Each is named
# "Information" (only the current level's is shown); child 0 is its panel
# (title, text, then the OK button), child 1 the countdown read-out of the
# levels that show the objective.
info = {
    1: ("邻居 Tony", "“欢迎来到这条街，新来的！最近这里不太平，\n一帮二五仔天天在街上找麻烦……\n小心，他们来了！”"),
    2: ("二五仔", "二五仔就在前面的街上。"),
    3: ("皮箱", "你的皮箱就在路的尽头！\n快去把它拿回来。"),
    4: ("女孩", "二五仔围住了那个女孩，\n打倒他们救她！"),
    5: ("皮箱", "皮箱就在路口那边！\n快去把它拿回来。"),
    6: ("伙伴", "你的伙伴被困住了，\n打倒所有的二五仔！"),
    7: ("朋友", "朋友来帮你了，\n一起消灭二五仔！"),
    8: ("工作", "房子里的活要按时做完，\n把东西都找齐！"),
    9: ("警报", "二五仔都被惊动了，\n赶走他们！"),
    10: ("决战", "最后一战：\n赶走所有的人！"),
}
countdown = {1: 420, 2: 300, 3: 420, 5: 360, 7: 360, 10: 420}
canvases = []
for n in range(1, 11):
    title, body = info[n]
    ok = (P, "TonyOk") if n == 1 else (G, "InformationPanelOkBtn")
    okButton = button("ok", "好的 OK", ok[0], ok[1], pos=(0, -105), size=(240, 64))
    if n == 1:
        okButton["active"] = False  # shown 5 s into the meeting
    # Low on the screen, so the people of the scene stay in view above it.
    panel = ui("panel", (0, -160), (820, 330), [image("image/panel", [0.16, 0.18, 0.24, 0.96])], [
        ui("title", (0, 120), (700, 56), [text(title, 38, GOLD)]),
        ui("text", (0, 20), (760, 140), [text(body, 28, WHITE)]),
        okButton], active=False)
    children = [panel]
    if n in countdown:
        children.append(ui("Countdown", (0, -24), (200, 56), [
            image("", [0.08, 0.08, 0.1, 0.7]), text("", 36, WHITE),
            {"class": "timerscript", "timetext": f"InformationCanvases/#{n - 1}/Countdown", "time": countdown[n]}],
            anchor=(0.5, 1), pivot=(0.5, 1)))
    canvases.append(full("Information", children=children, active=False))


def dim(name, children, active=False):
    return full(name, [image("", [0, 0, 0, 0.55])], children, active)


def settings_button():
    """The pause panel's way to the settings panel over it."""
    return button("Settings", "设置", "Panels/SettingsPanel", "Open", pos=(150, 30), color=[0.6, 0.6, 0.62, 1])


def box(title, title_color, children, size=(760, 420)):
    return ui("box", (0, 0), size, [image("image/panel", [0.16, 0.18, 0.24, 0.97])],
              [ui("title", (0, size[1] / 2 - 60), (700, 70), [text(title, 48, title_color)])] + children)


nav = [button("LevelSelection", "选择关卡", G, "LevelSelection", pos=(-150, -120)),
       button("Menu", "主菜单", G, "Menu", pos=(150, -120))]
panels = canvas("Panels", order=10, children=[
    dim("ObjectivePanel", [box("任务 Objective", GOLD, [
        ui("ObjectiveText", (0, 10), (700, 200), [
            text("", 30, WHITE), {"class": "ObjectiveTextTyper", "clip": "sfx/5"}]),
        button("ok", "开始", G, "ObjectivePanelOkBtn", pos=(0, -140), size=(240, 68))], (820, 440))]),
    dim("PausePanel", [box("暂停", WHITE, [
        button("Resume", "继续", G, "Resume", pos=(-150, 30)), settings_button()] + nav)]),
    dim("LevelSucessPanel", [box("胜利！", GOLD, [
        ui("note", (0, 40), (700, 60), [text("这一关过了，下一关已经解锁。", 28, MUTED)])] + nav)]),
    dim("LevelFailedPanel", [box("失败", [0.95, 0.45, 0.4, 1], [
        ui("note", (0, 40), (700, 60), [text("再试一次吧。", 28, MUTED)])] + nav)]),
    {"prefab": "SettingsPanel"},
])


def minimap():
    return canvas("MiniMapCanvas", order=1, children=[
        ui("map", (-30, -110), (170, 170), [image("", [0.1, 0.1, 0.12, 0.7])], [
            ui("ns", (0, 0), (26, 160), [image("", [0.3, 0.31, 0.36, 1], raycast=False)]),
            ui("ew", (0, 0), (160, 26), [image("", [0.3, 0.31, 0.36, 1], raycast=False)]),
            ui("label", (0, -70), (160, 28), [text("地图", 18, [1, 1, 1, 0.7])]),
            ui("dots", size=(170, 170), comps=[{"class": "Radar", "scale": 2.3}]),
        ], anchor=(1, 1), pivot=(1, 1))])


music = {"name": "BGSound", "components": [
    {"class": "AudioSource", "clip": "music/loop", "loop": True, "playOnAwake": True}]}

scene("Level1", [
    {"name": "Level"},
    music,
    player(),
    lock_marker(),
    camera(),
    canvas("UI", children=controls(G)),
    minimap(),
    canvas("InformationCanvases", order=5, children=canvases),
    panels,
    {"name": G, "components": [
        {"class": "Gameplay", "PausePanel": "Panels/PausePanel", "LevelSucessPanel": "Panels/LevelSucessPanel",
         "LevelFailedPanel": "Panels/LevelFailedPanel", "ObjectivePanel": "Panels/ObjectivePanel",
         "environment": "StoryDistrict", "player": P, "levelToInstantiate": [f"StoryLevel{n}" for n in range(1, 11)],
         "levelInformationCanvas": "InformationCanvases", "levelRoot": "Level"},
        {"class": "PlayerDeath"}]},
])

# Free roam: the district to walk about, with the tutorial and a pause panel.
F = "FreeRoam"
KEY = [0.93, 0.93, 0.9, 1]


def keycap(label, x, width=84):
    """A picture of a keyboard key."""
    return ui(f"key {label}", (x, 0), (width, 84), [image("image/button", KEY)], [full("label", [text(label, 30, INK)])])


def pad(op, label, x):
    """A picture of the on-screen control, as it looks in the corner."""
    if op == "stick":
        return ui("stick", (x, 0), (120, 120), [image("image/stick", raycast=False)],
                  [ui("knob", (0, 0), (54, 54), [image("image/knob", raycast=False)])])
    picture = pad_button(op, label, (x, 0), anchor=(0.5, 0.5))
    picture["name"] = f"pad {op}"
    return picture


def row(title, x, pictures):
    return ui(title, (x, 40), (360, 180), [], [ui("caption", (0, 70), (360, 36), [text(title, 24, MUTED)])] + pictures)


# child n of "Canvas": (name, title, keys, on-screen controls, what to do, OK operation)
lessons = [
    ("PunchDialogue", "出拳 Punch", [("J", -50), ("K", 50)], [("Punch", "拳 J", -60), ("Kick", "踢 K", 60)],
     "按 J 出拳，按 K 踢腿；也可以点右下角的「拳」和「踢」。\n连着打中三下，对手就会被打得踉跄后退。", "PunchOk"),
    ("JumpDialogue", "跳跃 Jump", [("空格 Space", 0, 200)], [("Jump", "跳 空格", 0)],
     "按空格键，或者点右下角的「跳」，就能跳起来。", "JumpOk"),
    ("BlockDialogue", "格挡 Block", [("L", -50), ("U", 50)], [("Block", "挡 L", -60), ("Roll", "滚 U", 60)],
     "二五仔出手前胸口会闪橙色：按住 L，或者按住「挡」，就能挡下这一击；\n按 U 或「滚」翻滚躲开，翻滚的一瞬间什么都打不到你。", "BlockOk"),
    ("AimDialogue", "瞄准 Aim", [("Q", 0)], [("Aim", "瞄 Q", 0)],
     "按住 Q 对准最近的二五仔，镜头会移到肩膀后面；\n点一下「瞄」打开，再点一下关上。", "AimOk"),
    ("RunDialogue", "奔跑 Run", [("W A S D", -60, 170), ("Shift", 90, 110)], [("stick", "", -70), ("Run", "跑 R", 80)],
     "W A S D 或左下角的摇杆走路；按住 Shift 或 R，\n或者点「跑」，就能跑起来。", "RunOk"),
]
dialogues = []
for name, title, keys, pads, body, op in lessons:
    keys_row = [keycap(k[0], k[1], *(k[2:] or [])) for k in keys]
    pads_row = [pad(op, label, x) for op, label, x in pads]
    dialogues.append(dim(name, [ui("box", (0, 0), (900, 460), [image("image/panel", [0.2, 0.23, 0.3, 0.98])], [
        ui("title", (0, 172), (800, 70), [text(title, 48, GOLD)]),
        row("键盘", -210, keys_row), row("屏幕按钮", 210, pads_row),
        ui("text", (0, -85), (840, 100), [text(body, 26, WHITE)]),
        button("ok", "好的 OK", P, op, pos=(0, -170), size=(240, 64))])]))
tutorial_canvas = canvas("Canvas", order=8, children=[
    ui("hint", (0, -40), (700, 40), [text("自由漫步 · Free roam", 24, GOLD)], anchor=(0.5, 1), pivot=(0.5, 1)),
] + dialogues)

tutorial_point = {"name": "TutorialPoint", "position": [0, 0, -9], "components": [
    {"class": "Collider", "shape": "box", "size": [8, 2, 2], "center": [0, 1, 0], "isTrigger": True}],
    "children": [mesh("glow", "cylinder", (0, 0.01, 0), (2.4, 0.02, 2.4), rgb(0xffd54f, 0.5)), sign(2.4, size=1.8)]}

hero = player(pos=(0, 0, -20), story=False)
hero["components"].append({"class": "Tutorial"})
scene("FreeRoam", [
    {"name": "Environment", "components": [{"class": "EnvironmentInstantiate", "env": "StoryDistrict"}]},
    {"name": "BGSound", "components": [{"class": "AudioSource", "clip": "music/loop", "loop": True,
                                        "playOnAwake": True}]},
    hero,
    lock_marker(),
    camera(),
    public(),
    tutorial_point,
    canvas("UI", children=controls(F)),
    tutorial_canvas,
    canvas("Panels", order=10, children=[
        dim("PausePanel", [box("暂停", WHITE, [
            button("Resume", "继续", F, "Resume", pos=(-150, 30)),
            settings_button(),
            button("Levels", "模式选择", F, "Levels", pos=(-150, -120)),
            button("Menu", "主菜单", F, "Menu", pos=(150, -120))])]),
        {"prefab": "SettingsPanel"}]),
    {"name": F, "components": [{"class": "FreeRoamGameplay", "PausePanel": "Panels/PausePanel"}]},
])
