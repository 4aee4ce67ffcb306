#!/usr/bin/env python3
"""Writes the story mode's front screens: assets/scenes/Splash.json,
MainMenu.json, ModeSelection.json and LevelSelection.json, with the level
button prefab. Run it again after changing it."""
from story_ui import (BUTTON, GOLD, INK, NIGHT, WHITE, button, canvas, full, image, loading, prefab, scene, text, ui,
                      words)

MUTED = [0.8, 0.82, 0.88, 1]


def music(play_on_awake):
    return {"name": "BGSound", "components": [
        {"class": "AudioSource", "clip": "music/loop", "loop": True, "playOnAwake": play_on_awake}]}


def slide(axis, to, delay, seconds=0.9):
    """Slides the element's anchored `axis` coordinate to `to` as its screen opens."""
    return {"class": "PositionAnim", "endPoint": to, "delayTime": delay, "animationSpeed": seconds, axis + "Axis": True}


def backdrop():
    return full("background", [image("", NIGHT)], [
        ui("street", (0, 0), (0, 110), [image("", [0.17, 0.18, 0.22, 1])], amin=(0, 0), amax=(1, 0), pivot=(0.5, 0)),
        ui("kerb", (0, 110), (0, 8), [image("", [0.98, 0.72, 0.3, 1])], amin=(0, 0), amax=(1, 0), pivot=(0.5, 0)),
    ])


# Splash: the story mode's first scene; the first-run set-up lives here too.
scene("Splash", [
    {"name": "LockInApps", "components": [{"class": "LockInApps"}]},
    canvas("Canvas", [{"class": "Splash"}], [
        backdrop(),
        ui("title", (0, 90), (1000, 120), [text("街头求生", 96, GOLD)]),
        ui("subtitle", (0, -10), (1000, 60), [text("故事模式 · Story", 40, MUTED)]),
        ui("studio", (0, 40), (800, 40), [text("larkspurworks", 26, [0.6, 0.62, 0.7, 1])], anchor=(0.5, 0),
           pivot=(0.5, 0)),
    ]),
])

# Main menu.
C = "Canvas"
scene("MainMenu", [
    music(False),
    canvas(C, [{"class": "MainMenu", "loading": "Canvas/loading"}], [
        backdrop(),
        ui("title", (0, 460), (1000, 110), [text("街头求生", 88, GOLD), slide("y", 220, 0.2)]),
        ui("subtitle", (0, 150), (1000, 50), [text("故事模式", 36, MUTED)]),
        button("Play", "开始 Play", C, "Play", pos=(0, 40), size=(340, 84), font=34),
        button("More", "更多游戏", C, "More", pos=(-190, -70)),
        button("RateUs", "评分 Rate", C, "RateUs", pos=(190, -70)),
        button("CrossPromo", "推荐游戏", C, "CrossPromo", pos=(-190, -160)),
        button("Quit", "退出 Quit", C, "Quit", pos=(190, -160), color=[0.85, 0.4, 0.33, 1]),
        button("Settings", "设置", "Canvas/SettingsPanel", "Open", pos=(0, -250), color=[0.6, 0.6, 0.62, 1]),
        ui("Btn_Sound", (-40, -40), (96, 96),
           [image("on"), {"class": "Button", "onClick": [{"target": C, "op": "Sound_On_Off"}]}],
           anchor=(1, 1), pivot=(1, 1)),
        ui("soundLabel", (-40, -140), (140, 36), [text("声音", 24, MUTED)], anchor=(1, 1), pivot=(1, 1)),
        {"prefab": "SettingsPanel"},
        loading(),
    ]),
])

# Mode choice.
scene("ModeSelection", [
    canvas(C, [{"class": "ModeSelection", "loading": "Canvas/loading"}], [
        backdrop(),
        ui("title", (0, 230), (1000, 90), [text("选择模式", 64, GOLD)]),
        ui("freeRoamCard", (-900, 20), (420, 300), [image("image/panel", [0.2, 0.3, 0.42, 1]), slide("x", -260, 0)], [
            ui("caption", (0, 90), (380, 60), [text("自由漫步", 44, WHITE)]),
            ui("about", (0, 20), (380, 60), [text("Free roam: walk the district", 24, MUTED)]),
            button("FreeRoam", "进入", C, "FreeRoam", pos=(0, -80)),
        ]),
        ui("storyCard", (900, 20), (420, 300), [image("image/panel", [0.38, 0.22, 0.24, 1]), slide("x", 260, 0.15)], [
            ui("caption", (0, 90), (380, 60), [text("故事关卡", 44, WHITE)]),
            ui("about", (0, 20), (380, 60), [text("Story: ten levels", 24, MUTED)]),
            button("StoryMode", "进入", C, "StoryMode", pos=(0, -80)),
        ]),
        button("Back", "返回 Back", C, "Back", pos=(40, 40), size=(220, 64), anchor=(0, 0), pivot=(0, 0)),
        loading(),
    ]),
])

# Level choice: ten buttons under "Levels", child n - 1 for level n.
prefab("LevelButton", ui("LevelButton", size=(170, 150), comps=[image("image/levelbutton"), {"class": "Button"}],
                         children=[
                             ui("label", (0, 18), (160, 80), [text("", 64, WHITE)]),
                             ui("caption", (0, -42), (160, 36), [text("", 22, WHITE)]),
                             full("lock", [image("image/panel", [0.1, 0.1, 0.13, 0.96], raycast=False)], [
                                 ui("padlock", (0, 14), (84, 84), [image("image/padlock", raycast=False)]),
                                 ui("word", (0, -48), (160, 36), [text("未解锁", 24, [0.85, 0.85, 0.9, 1])]),
                             ], active=False),
                         ]))

levels = []
for n in range(1, 11):
    col, row = (n - 1) % 5, (n - 1) // 5
    levels.append({"prefab": "LevelButton", "name": f"Level{n}", "position": [(col - 2) * 200, 90 - row * 190],
                   "components": [{"class": "Button", "onClick": [{"target": C, "op": "levelToLoad", "args": [n]}]}],
                   "patch": {"label": {"components": [{"class": "Text", "text": str(n)}]},
                             "caption": {"components": [{"class": "Text", **words(f"第 {n} 关")}]}}})

scene("LevelSelection", [
    music(True),
    canvas(C, [{"class": "LevelSelection", "loading": "Canvas/loading"}], [
        backdrop(),
        ui("title", (0, 270), (1000, 90), [text("选择关卡", 64, GOLD)]),
        ui("Levels", (0, 0), (1000, 400), children=levels),
        button("Back", "返回 Back", C, "Back", pos=(40, 40), size=(220, 64), anchor=(0, 0), pivot=(0, 0)),
        loading(),
    ]),
])
