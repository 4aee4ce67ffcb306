#!/usr/bin/env python3
"""Writes assets/scenes/FrontEndDemo.json: a street at dusk (about 200 meshes)
under a HUD, an item grid, buttons in every state, a text entry, a scroll
bar and Chinese texts (about 100 interface elements, 30 of them texts).
It shows everything the desktop front end draws; run it again after changing it
(and after tools/make_city_block.py)."""
import json
import os

import make_city_block
from make_city_block import rgb
from story_ui import words

objects = []


# The camera stands over the street looking down it (+z); the street itself
# is the city scene's block, with people standing about.
objects.append({"name": "Main Camera", "position": [0, 4.2, -9], "rotation": [13, 0, 0],
                "components": [{"class": "Camera", "fov": 55, "near": 0.3, "far": 140,
                                "clearColor": rgb(0x3b2f4f)}]})
objects.append({"prefab": "CityBlock"})

people = [(0x1565c0, 0xf1c27d), (0xc62828, 0xe0ac69), (0x6a1b9a, 0xf1c27d), (0x455a64, 0x8d5524),
          (0xef6c00, 0xffdbac), (0x2e7d32, 0xc68642), (0x37474f, 0xe0ac69), (0xad1457, 0xffdbac)]
for i, (body, skin) in enumerate(people):
    x = (-8.6 if i % 2 else 8.4) + (i % 3) * 0.4
    z = i * 7 + 1
    make_city_block.mesh(f"person{i}", "capsule", (x, 0.75, z), (0.55, 0.75, 0.55), rgb(body), into=objects)
    make_city_block.mesh(f"head{i}", "sphere", (x, 1.72, z), (0.42, 0.42, 0.42), rgb(skin), into=objects)


# The interface. ui() makes an element; rect values are the engine's.
def ui(name, anchor=(0.5, 0.5), pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100), comps=(), children=(), **rect):
    r = {"anchorMin": list(rect.get("amin", anchor)), "anchorMax": list(rect.get("amax", anchor)),
         "pivot": list(pivot), "size": list(size)}
    return {"name": name, "position": list(pos), "rect": r, "components": list(comps), "children": list(children)}


def image(sprite="", color=(1, 1, 1, 1), **k):
    c = {"class": "Image", "color": list(color)}
    if sprite:
        c["sprite"] = sprite
    c.update(k)
    return c


def text(t, size=28, color=(1, 1, 1, 1), align="center"):
    return {"class": "Text", **words(t), "fontSize": size, "color": list(color), "alignment": align}


WHITE = (1, 1, 1, 1)
INK = (0.1, 0.08, 0.07, 1)

stats = []
for row, (icon, label, full) in enumerate([("image/heart", "生命", 4), ("image/food", "饱食", 3),
                                            ("image/water", "口渴", 2)]):
    y = -24 - row * 44
    stats.append(ui(f"{label}icon", (0, 1), (0, 0.5), (18, y), (38, 38), [image(icon)]))
    stats.append(ui(f"{label}label", (0, 1), (0, 0.5), (62, y), (70, 36), [text(label, 24, align="left")]))
    for p in range(5):
        stats.append(ui(f"{label}pip{p}", (0, 1), (0, 0.5), (132 + p * 34, y), (28, 28),
                        [image("image/pip_on" if p < full else "image/pip")]))
    stats.append(ui(f"{label}value", (0, 1), (0, 0.5), (306, y), (96, 36),
                    [text(f"{full * 20}/100", 22, (0.95, 0.9, 0.75, 1), "right")]))

cells = []
for i in range(24):
    cx, cy = i % 6, i // 6
    cell_children = [ui("icon", pos=(0, 0), size=(58, 58), comps=[image(f"image/item{101 + i}")])]
    if i % 4 == 0:
        cell_children.append(ui("count", (1, 0), (1, 0), (-4, 2), (40, 22), [text(f"x{i // 4 + 1}", 18, (1, 0.85, 0.3, 1), "right")]))
    cells.append(ui(f"cell{i}", (0, 1), (0, 1), (18 + cx * 72, -56 - cy * 72), (66, 66),
                    [image(color=(0, 0, 0, 0.35))], cell_children))

hints = ["摇杆 移动", "Shift 奔跑", "空格 跳跃", "F11 全屏", "E 翻找", "F 出拳", "右键 转镜头", "滚轮 缩放"]

canvas = ui("Canvas", amin=(0, 0), amax=(1, 1), size=(0, 0), comps=[{"class": "Canvas"}], children=[
    ui("title shadow", (0.5, 1), (0.5, 1), (2, -14), (700, 60), [text("Curbside 街头求生", 44, (0, 0, 0, 0.6))]),
    ui("title", (0.5, 1), (0.5, 1), (0, -12), (700, 60), [text("Curbside 街头求生", 44, (1, 0.93, 0.7, 1))]),
    ui("stats", (0, 1), (0, 1), (16, -16), (420, 150), [image("image/panel")], stats),
    ui("money", (1, 1), (1, 1), (-16, -16), (230, 56), [image("image/panel")], [
        ui("coin", (0, 0.5), (0, 0.5), (10, 0), (40, 40), [image("image/coin")]),
        ui("amount", (0, 0.5), (0, 0.5), (58, 0), (160, 44), [text("¥ 1,280", 30, (1, 0.85, 0.3, 1), "left")]),
    ]),
    ui("notice", (0.5, 1), (0.5, 1), (0, -86), (400, 92), [image("image/panel", (1, 0.9, 0.9, 1))], [
        ui("text", amin=(0, 0), amax=(1, 1), size=(-44, -16),
           comps=[text("饱食度过低，生命值正在下降！请尽快找点吃的。Eat something soon.", 22, (1, 0.8, 0.75, 1))]),
    ]),
    ui("bag", (1, 0.5), (1, 0.5), (-16, 40), (460, 370), [image("image/panel")], [
        ui("heading", (0.5, 1), (0.5, 1), (0, -8), (300, 40), [text("物品 Items", 28)]),
    ] + cells),
    ui("bagbutton", (0, 0), (0, 0), (20, 20), (150, 64), [image("image/button"), {"class": "Button"}], [
        ui("icon", (0, 0.5), (0, 0.5), (10, 0), (44, 44), [image("image/bag")]),
        ui("label", (1, 0.5), (1, 0.5), (-12, 0), (80, 40), [text("背包", 28, INK)]),
    ]),
    ui("searchbutton", (0, 0), (0, 0), (186, 20), (150, 64), [image("image/button"), {"class": "Button"}], [
        ui("icon", (0, 0.5), (0, 0.5), (10, 0), (44, 44), [image("image/trash")]),
        ui("label", (1, 0.5), (1, 0.5), (-12, 0), (80, 40), [text("翻找", 28, INK)]),
    ]),
    ui("shopbutton", (0, 0), (0, 0), (352, 20), (170, 64),
       [image("image/button"), {"class": "Button", "interactable": False}], [
        ui("label", amin=(0, 0), amax=(1, 1), size=(0, 0), comps=[text("商店 (关门)", 26, INK)]),
    ]),
    ui("sound", (0, 0), (0, 0), (540, 24), (56, 56), [image("on"), {"class": "Button"}]),
    ui("mute", (0, 0), (0, 0), (604, 24), (56, 56), [image("off"), {"class": "Button"}]),
    ui("nameentry", (0, 0), (0, 0), (20, 104), (320, 52),
       [image(color=(0.08, 0.08, 0.1, 0.85)),
        {"class": "TextEntry", "textComponent": "Canvas/nameentry/text", "placeholder": "Canvas/nameentry/placeholder",
         "characterLimit": 12}], [
        ui("placeholder", amin=(0, 0), amax=(1, 1), size=(-24, 0),
           comps=[text("输入名字…", 26, (0.6, 0.6, 0.65, 1), "left")]),
        ui("text", amin=(0, 0), amax=(1, 1), size=(-24, 0), comps=[text("", 26, WHITE, "left")]),
    ]),
    ui("scrollbar", (1, 0.5), (1, 0.5), (-484, 40), (18, 370),
       [image(color=(0.1, 0.1, 0.12, 0.8)),
        {"class": "ScrollBar", "vertical": True, "value": 0.7, "size": 0.25, "handle": "Canvas/scrollbar/handle"}], [
        ui("handle", amin=(0, 0.5), amax=(1, 0.75), size=(0, 0), comps=[image(color=(0.9, 0.65, 0.25, 1))]),
    ]),
    ui("hints", (0.5, 0), (0.5, 0), (160, 100), (760, 40), [image(color=(0, 0, 0, 0.4))], [
        ui(f"hint{i}", (0, 0.5), (0, 0.5), (8 + i * 94, 0), (92, 36), [text(h, 16, (0.9, 0.9, 0.9, 1))])
        for i, h in enumerate(hints)
    ]),
])
objects.append(canvas)

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
with open(os.path.join(root, "assets/scenes/FrontEndDemo.json"), "w", encoding="utf-8") as f:
    json.dump({"objects": objects}, f, ensure_ascii=False, indent=1)
    f.write("\n")


def count(o, pred):
    return pred(o) + sum(count(c, pred) for c in o.get("children", []))


meshes = sum(1 for o in objects if o.get("components") and o["components"][0]["class"] == "MeshRenderer")
meshes += sum(1 for o in make_city_block.objects if o["components"][0]["class"] == "MeshRenderer")
elements = count(canvas, lambda o: 1) - 1
texts = count(canvas, lambda o: any(c["class"] == "Text" for c in o["components"]))
print(f"meshes={meshes} ui_elements={elements} texts={texts}")
