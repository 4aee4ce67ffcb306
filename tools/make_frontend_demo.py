#!/usr/bin/env python3
"""Writes assets/scenes/FrontEndDemo.json: a street at dusk (about 200 meshes)
under a HUD, an item grid, buttons in every state, a text entry, a scroll
bar and Chinese texts (about 100 interface elements, 30 of them texts).
It shows everything the desktop front end draws; run it again after changing it."""
import json
import os

objects = []


def mesh(name, kind, pos, scale, color, rot=(0, 0, 0)):
    objects.append({"name": name, "position": list(pos), "rotation": list(rot), "scale": list(scale),
                    "components": [{"class": "MeshRenderer", "mesh": kind, "color": list(color)}]})


def rgb(h, a=1.0):
    return [round(((h >> 16) & 255) / 255, 3), round(((h >> 8) & 255) / 255, 3), round((h & 255) / 255, 3), a]


# The camera stands over the street looking down it (+z); the light is a low dusk sun.
objects.append({"name": "Main Camera", "position": [0, 4.2, -9], "rotation": [13, 0, 0],
                "components": [{"class": "Camera", "fov": 55, "near": 0.3, "far": 140,
                                "clearColor": rgb(0x3b2f4f)}]})
objects.append({"name": "Sun", "rotation": [35, -40, 0],
                "components": [{"class": "Light", "color": rgb(0xffd9b0), "ambient": rgb(0x4a4866)}]})

mesh("street", "plane", (0, 0, 30), (14, 1, 120), rgb(0x2b2d33))
for i in range(15):
    mesh(f"line{i}", "box", (0, 0.01, i * 5 - 6), (0.18, 0.02, 2), rgb(0xe8d27a))
for side in (-1, 1):
    mesh(f"pavement{side}", "box", (side * 9, 0.1, 30), (4, 0.2, 120), rgb(0x6d6a70))

facades = [0x8d5b4c, 0x5e6b7d, 0xa38b6d, 0x6f7f6a, 0x7d5a78, 0x9a7b4f, 0x596d80, 0x8a6d5a]
awnings = [0xc0392b, 0x2e86c1, 0x27ae60, 0xd68910]
for side in (-1, 1):
    for b in range(8):
        h = 7 + (b * 5 + (3 if side > 0 else 0)) % 11
        z = b * 9
        x = side * 15
        mesh(f"building{side}_{b}", "box", (x, h / 2, z), (8, h, 8.6), rgb(facades[(b + (side > 0)) % 8]))
        if b % 2 == 0:
            mesh(f"awning{side}_{b}", "box", (side * 10.8, 3.2, z), (0.6, 0.2, 6), rgb(awnings[b % 4]))
        for row in range(2):
            for col in range(3):
                lit = (b + row + col) % 3 != 0
                mesh(f"window{side}_{b}_{row}{col}", "box", (side * 10.95, 4.5 + row * 2.2, z - 2.6 + col * 2.6),
                     (0.1, 1.2, 1.4), rgb(0xffd27f if lit else 0x2c3440))

for side in (-1, 1):
    for i in range(6):
        z = i * 12 + 4
        mesh(f"lamppost{side}_{i}", "cylinder", (side * 7.6, 2.5, z), (0.18, 5, 0.18), rgb(0x3a3d42))
        mesh(f"lamp{side}_{i}", "sphere", (side * 7.6, 5.2, z), (0.6, 0.6, 0.6), rgb(0xfff1b8))

for i in range(6):
    side = -1 if i % 2 else 1
    mesh(f"bin{i}", "cylinder", (side * 8.2, 0.65, i * 10 + 3), (0.8, 0.9, 0.8), rgb(0x2e7d32))
for i in range(4):
    side = 1 if i % 2 else -1
    mesh(f"trashbox{i}", "box", (side * 9.8, 0.6, i * 14 + 8), (1.4, 0.8, 1), rgb(0x8d6e63))

people = [(0x1565c0, 0xf1c27d), (0xc62828, 0xe0ac69), (0x6a1b9a, 0xf1c27d), (0x455a64, 0x8d5524),
          (0xef6c00, 0xffdbac), (0x2e7d32, 0xc68642), (0x37474f, 0xe0ac69), (0xad1457, 0xffdbac)]
for i, (body, skin) in enumerate(people):
    x = (-8.6 if i % 2 else 8.4) + (i % 3) * 0.4
    z = i * 7 + 1
    mesh(f"person{i}", "capsule", (x, 0.75, z), (0.55, 0.75, 0.55), rgb(body))
    mesh(f"head{i}", "sphere", (x, 1.72, z), (0.42, 0.42, 0.42), rgb(skin))

for c, (x, z, color) in enumerate([(-3, 14, 0xd32f2f), (3.2, 30, 0xfbc02d)]):
    mesh(f"car{c}", "box", (x, 0.7, z), (2, 0.8, 4.2), rgb(color))
    mesh(f"cabin{c}", "box", (x, 1.4, z - 0.3), (1.8, 0.6, 2.2), rgb(0x90a4ae))
    for w, (dx, dz) in enumerate([(-1, -1.3), (1, -1.3), (-1, 1.4), (1, 1.4)]):
        mesh(f"wheel{c}_{w}", "cylinder", (x + dx, 0.35, z + dz), (0.7, 0.3, 0.7), rgb(0x212121), rot=(0, 0, 90))
mesh("busstop_glass", "box", (-8.4, 1.3, 46), (0.1, 2.2, 3.5), rgb(0x9fd3ff, 0.35))
mesh("busstop_roof", "box", (-8.8, 2.5, 46), (1.4, 0.12, 3.8), rgb(0x37474f))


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
    return {"class": "Text", "text": t, "fontSize": size, "color": list(color), "alignment": align}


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

hints = ["摇杆 移动", "双击 奔跑", "空格 跳跃", "F11 全屏", "E 翻找", "B 背包", "Esc 暂停", "滚轮 缩放"]

canvas = ui("Canvas", amin=(0, 0), amax=(1, 1), size=(0, 0), comps=[{"class": "Canvas"}], children=[
    ui("title shadow", (0.5, 1), (0.5, 1), (2, -14), (700, 60), [text("Curbside · 街头生存", 44, (0, 0, 0, 0.6))]),
    ui("title", (0.5, 1), (0.5, 1), (0, -12), (700, 60), [text("Curbside · 街头生存", 44, (1, 0.93, 0.7, 1))]),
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


meshes = sum(1 for o in objects if o["components"] and o["components"][0]["class"] == "MeshRenderer")
elements = count(canvas, lambda o: 1) - 1
texts = count(canvas, lambda o: any(c["class"] == "Text" for c in o["components"]))
print(f"meshes={meshes} ui_elements={elements} texts={texts}")
