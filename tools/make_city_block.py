#!/usr/bin/env python3
"""Writes assets/prefabs/CityBlock.json: the downtown street at dusk that the
city scene and the front-end demo stand in: the road, pavements, shop fronts
with lit windows, street lights, bins, parked cars and a bus stop, with the
low dusk sun (the people and their stalls are tools/make_people.py's).
Blocky, flat-shaded meshes only; the scenes bring their own camera. The
ground, buildings, cars and street furniture are solid (they also shape the
navigation mesh); the bins, tagged by their bin key, carry trigger volumes.
Run it again after changing it."""
import json
import os

objects = []


def mesh(name, kind, pos, scale, color, rot=(0, 0, 0), into=None):
    """Adds a mesh object to the block, or to the list `into`."""
    (objects if into is None else into).append({"name": name, "position": list(pos), "rotation": list(rot), "scale": list(scale),
                    "components": [{"class": "MeshRenderer", "mesh": kind, "color": list(color)}]})


def solid(obj, size, center=(0, 0, 0), shape="box"):
    """Gives an object a static collider (sizes in its own, unscaled units)."""
    obj["components"].append({"class": "Collider", "shape": shape, "size": list(size), "center": list(center)})
    return obj


def last():
    return objects[-1]


def rgb(h, a=1.0):
    return [round(((h >> 16) & 255) / 255, 3), round(((h >> 8) & 255) / 255, 3), round((h & 255) / 255, 3), a]


objects.append({"name": "Sun", "rotation": [35, -40, 0],
                "components": [{"class": "Light", "color": rgb(0xffd9b0), "ambient": rgb(0x4a4866)}]})

mesh("street", "plane", (0, 0, 30), (14, 1, 120), rgb(0x2b2d33))
objects.append({"name": "ground", "position": [0, -0.5, 30], "components": [
    {"class": "Collider", "shape": "box", "size": [40, 1, 124]}]})
for end, z in (("north", 88), ("south", -28)):
    objects.append({"name": f"streetend_{end}", "position": [0, 2, z], "components": [
        {"class": "Collider", "shape": "box", "size": [30, 4, 1]}]})
for i in range(15):
    mesh(f"line{i}", "box", (0, 0.01, i * 5 - 6), (0.18, 0.02, 2), rgb(0xe8d27a))
for side in (-1, 1):
    mesh(f"pavement{side}", "box", (side * 9, 0.1, 30), (4, 0.2, 120), rgb(0x6d6a70))
    solid(last(), (1, 1, 1))
    # An unseen ramp up the kerb, so that a body walking on the street climbs
    # onto the pavement: its top rises 0.2 m over the last 0.6 m of the street.
    objects.append({"name": f"kerb{side}", "position": [side * 6.93, 0.005, 30], "rotation": [0, 0, side * 18.4],
                    "components": [{"class": "Collider", "shape": "box", "size": [0.64, 0.2, 120]}]})

facades = [0x8d5b4c, 0x5e6b7d, 0xa38b6d, 0x6f7f6a, 0x7d5a78, 0x9a7b4f, 0x596d80, 0x8a6d5a]
awnings = [0xc0392b, 0x2e86c1, 0x27ae60, 0xd68910]
for side in (-1, 1):
    for b in range(8):
        h = 7 + (b * 5 + (3 if side > 0 else 0)) % 11
        z = b * 9
        x = side * 15
        mesh(f"building{side}_{b}", "box", (x, h / 2, z), (8, h, 8.6), rgb(facades[(b + (side > 0)) % 8]))
        solid(last(), (1, 1, 1))
        if b % 2 == 0:
            mesh(f"awning{side}_{b}", "box", (side * 10.8, 3.2, z), (0.6, 0.2, 6), rgb(awnings[b % 4]))
            solid(last(), (1, 1, 1))
        for row in range(2):
            for col in range(3):
                lit = (b + row + col) % 3 != 0
                mesh(f"window{side}_{b}_{row}{col}", "box", (side * 10.95, 4.5 + row * 2.2, z - 2.6 + col * 2.6),
                     (0.1, 1.2, 1.4), rgb(0xffd27f if lit else 0x2c3440))

for side in (-1, 1):
    for i in range(6):
        z = i * 12 + 4
        mesh(f"lamppost{side}_{i}", "cylinder", (side * 7.6, 2.5, z), (0.18, 5, 0.18), rgb(0x3a3d42))
        solid(last(), (1, 1, 1))
        mesh(f"lamp{side}_{i}", "sphere", (side * 7.6, 5.2, z), (0.6, 0.6, 0.6), rgb(0xfff1b8))



def bin_object(name, tag, pos, parts, size):
    """A bin: its parts, a solid body of `size` and a trigger volume reaching
    about a metre around it, on the object that carries the bin key as tag."""
    children = []
    for part_name, kind, ppos, pscale, color in parts:
        mesh(part_name, kind, ppos, pscale, color, into=children)
    objects.append({"name": name, "tag": tag, "position": list(pos), "children": children, "components": [
        {"class": "Collider", "shape": "box", "size": list(size), "center": [0, size[1] / 2, 0]},
        {"class": "Collider", "shape": "box", "size": [size[0] + 2, 2, size[2] + 2], "center": [0, 1, 0],
         "isTrigger": True}]})


# Trash cans: the six of the search panel and a seventh the refill keeps.
cans = [(1, 3), (-1, 13), (1, 23), (-1, 33), (1, 43), (-1, 53), (1, 63)]
for i, (side, z) in enumerate(cans):
    bin_object(f"bin{i}", f"lajitong{i + 1}", (side * 8.2, 0.2, z), [
        ("body", "cylinder", (0, 0.45, 0), (0.8, 0.9, 0.8), rgb(0x2e7d32)),
        ("lid", "cylinder", (0, 0.93, 0), (0.88, 0.08, 0.88), rgb(0x1b5e20))], (0.8, 0.95, 0.8))
for i in range(4):
    side = 1 if i % 2 else -1
    bin_object(f"trashbox{i}", f"lajixiang{i + 1}", (side * 9.8, 0.2, i * 14 + 8), [
        ("body", "box", (0, 0.4, 0), (1.4, 0.8, 1), rgb(0x8d6e63)),
        ("lid", "box", (0, 0.83, 0), (1.5, 0.06, 1.1), rgb(0x5d4037))], (1.4, 0.9, 1))


for c, (x, z, color) in enumerate([(-3, 14, 0xd32f2f), (3.2, 30, 0xfbc02d)]):
    mesh(f"car{c}", "box", (x, 0.7, z), (2, 0.8, 4.2), rgb(color))
    solid(last(), (1, 1.9, 1), (0, 0.45, 0))
    mesh(f"cabin{c}", "box", (x, 1.4, z - 0.3), (1.8, 0.6, 2.2), rgb(0x90a4ae))
    for w, (dx, dz) in enumerate([(-1, -1.3), (1, -1.3), (-1, 1.4), (1, 1.4)]):
        mesh(f"wheel{c}_{w}", "cylinder", (x + dx, 0.35, z + dz), (0.7, 0.3, 0.7), rgb(0x212121), rot=(0, 0, 90))
mesh("busstop_glass", "box", (-8.4, 1.3, 46), (0.1, 2.2, 3.5), rgb(0x9fd3ff, 0.35))
solid(last(), (1, 1, 1))
mesh("busstop_roof", "box", (-8.8, 2.5, 46), (1.4, 0.12, 3.8), rgb(0x37474f))



if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    with open(os.path.join(root, "assets/prefabs/CityBlock.json"), "w", encoding="utf-8") as f:
        json.dump({"name": "CityBlock", "children": objects}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"objects={len(objects)}")
