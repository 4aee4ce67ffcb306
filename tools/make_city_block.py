#!/usr/bin/env python3
"""Writes assets/prefabs/CityBlock.json: the downtown street at dusk that the
city scene and the front-end demo stand in: the road, pavements, shop fronts
with lit windows, street lights, dumpsters and street bins with litter about
them, an alley with a locked crate, parked cars and a bus stop, with the low
dusk sun (the people and their stalls are tools/make_people.py's). Blocky,
flat-shaded meshes only; the scenes bring their own camera. The ground,
buildings, cars and street furniture are solid (they also shape the
navigation mesh); the bins, tagged by their bin key, and the crate carry
trigger volumes. Run it again after changing it."""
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


# The low sun of late afternoon, going down to dusk and back on the game
# clock (colours only).
objects.append({"name": "Sun", "rotation": [35, -40, 0],
                "components": [{"class": "Light", "color": rgb(0xffd9b0), "ambient": rgb(0x4a4866)},
                               {"class": "LightCycle", "period": 900, "dayColor": rgb(0xffd9b0),
                                "duskColor": rgb(0xff9860), "dayAmbient": rgb(0x4a4866), "duskAmbient": rgb(0x342c52)}]})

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
# An alley runs off the east pavement between the fourth and fifth buildings,
# which give up some of their depth to it; the locked crate stands in it.
ALLEY = (29.0, 34.0)  # its z extent
narrowed = {(1, 3): (22.7, ALLEY[0]), (1, 4): (ALLEY[1], 40.3)}
for side in (-1, 1):
    for b in range(8):
        h = 7 + (b * 5 + (3 if side > 0 else 0)) % 11
        z0, z1 = narrowed.get((side, b), (b * 9 - 4.3, b * 9 + 4.3))
        z, depth = (z0 + z1) / 2, z1 - z0
        x = side * 15
        mesh(f"building{side}_{b}", "box", (x, h / 2, z), (8, h, depth), rgb(facades[(b + (side > 0)) % 8]))
        solid(last(), (1, 1, 1))
        if b % 2 == 0:
            mesh(f"awning{side}_{b}", "box", (side * 10.8, 3.2, z), (0.6, 0.2, min(6, depth - 0.4)), rgb(awnings[b % 4]))
            solid(last(), (1, 1, 1))
        spacing = min(2.6, (depth - 2) / 2)
        for row in range(2):
            for col in range(3):
                lit = (b + row + col) % 3 != 0
                mesh(f"window{side}_{b}_{row}{col}", "box", (side * 10.95, 4.5 + row * 2.2, z + (col - 1) * spacing),
                     (0.1, 1.2, 1.4), rgb(0xffd27f if lit else 0x2c3440))

alley_z = sum(ALLEY) / 2
alley_w = ALLEY[1] - ALLEY[0]
mesh("alley_floor", "box", (15, 0.1, alley_z), (8, 0.2, alley_w), rgb(0x4a4545))
solid(last(), (1, 1, 1))
mesh("alley_wall", "box", (19.2, 3, alley_z), (0.4, 6, alley_w), rgb(0x6d4c41))
solid(last(), (1, 1, 1))
mesh("alley_lamp", "sphere", (18.85, 3.4, alley_z), (0.35, 0.35, 0.35), rgb(0xffcc80))
last()["components"].append({"class": "PointLight", "color": rgb(0xffb766), "range": 6, "intensity": 1})
mesh("alley_puddle", "plane", (13.6, 0.205, alley_z + 1.2), (1.6, 1, 1.1), rgb(0x33404e))
for i, (x, dz, color) in enumerate([(12.4, -1.8, 0xe9e6dc), (14.2, 1.9, 0xc49a6c), (17.8, -1.9, 0xe9e6dc)]):
    mesh(f"alley_litter{i}", "box", (x, 0.24, alley_z + dz), (0.3, 0.06, 0.22), rgb(color), rot=(0, 25 * i, 0))

for side in (-1, 1):
    for i in range(6):
        z = i * 12 + 4
        mesh(f"lamppost{side}_{i}", "cylinder", (side * 7.6, 2.5, z), (0.18, 5, 0.18), rgb(0x3a3d42))
        solid(last(), (1, 1, 1))
        mesh(f"lamp{side}_{i}", "sphere", (side * 7.6, 5.2, z), (0.6, 0.6, 0.6), rgb(0xfff1b8))
        last()["components"].append({"class": "PointLight", "color": rgb(0xffb766), "range": 11, "intensity": 1.6})



def bin_object(name, tag, pos, parts, size):
    """A bin: its parts, a solid body of `size` and a trigger volume reaching
    about a metre around it, on the object that carries the bin key as tag."""
    children = []
    for part in parts:
        mesh(*part, into=children)
    objects.append({"name": name, "tag": tag, "position": list(pos), "children": children, "components": [
        {"class": "BlobShadow", "radius": max(size[0], size[2]) * 0.6},
        {"class": "Collider", "shape": "box", "size": list(size), "center": [0, size[1] / 2, 0]},
        {"class": "Collider", "shape": "box", "size": [size[0] + 2, 2, size[2] + 2], "center": [0, 1, 0],
         "isTrigger": True}]})


# A street bin: a green drum on a dark foot with a pale band, a recycling
# label, a grey domed lid with its slot, and some litter at its foot.
STREET_BIN = [
    ("foot", "cylinder", (0, 0.04, 0), (0.86, 0.08, 0.86), rgb(0x37474f)),
    ("body", "cylinder", (0, 0.45, 0), (0.76, 0.76, 0.76), rgb(0x2e7d32)),
    ("band", "cylinder", (0, 0.64, 0), (0.78, 0.1, 0.78), rgb(0xa5d6a7)),
    ("label", "box", (0, 0.38, -0.385), (0.24, 0.24, 0.02), rgb(0xf5f5f5)),
    ("sign", "box", (0, 0.38, -0.4), (0.12, 0.12, 0.02), rgb(0x2e7d32)),
    ("lid", "sphere", (0, 0.84, 0), (0.82, 0.32, 0.82), rgb(0x546e7a)),
    ("slot", "box", (0, 0.86, -0.34), (0.36, 0.1, 0.12), rgb(0x111111)),
    ("cup", "cylinder", (0.55, 0.06, -0.3), (0.1, 0.16, 0.1), rgb(0xe53935), (0, 30, 90)),
    ("paper", "sphere", (-0.45, 0.05, -0.5), (0.12, 0.1, 0.12), rgb(0xeeeeee)),
    ("sodacan", "cylinder", (0.3, 0.04, -0.62), (0.07, 0.12, 0.07), rgb(0xd32f2f), (90, 40, 0)),
    ("peel", "box", (-0.2, 0.01, -0.72), (0.16, 0.02, 0.06), rgb(0xfdd835), (0, -20, 0)),
]
# A dumpster: a dark green skip on wheels with a handle bar and a warning
# plate, one black lid down and one propped open on a bag of rubbish, bags,
# a box and scraps around it.
DUMPSTER = [
    ("body", "box", (0, 0.45, 0), (1.4, 0.7, 1.0), rgb(0x2e6b4a)),
    ("rim", "box", (0, 0.12, 0), (1.44, 0.08, 1.04), rgb(0x1e4a33)),
    ("plate", "box", (0, 0.46, -0.505), (0.5, 0.18, 0.01), rgb(0xf9a825)),
    ("handle", "cylinder", (0, 0.68, -0.54), (0.05, 1.3, 0.05), rgb(0x9e9e9e), (0, 0, 90)),
    ("lidshut", "box", (-0.36, 0.84, 0), (0.7, 0.06, 1.08), rgb(0x263238), (-6, 0, 0)),
    ("lidopen", "box", (0.36, 1.35, 0.59), (0.7, 0.06, 1.08), rgb(0x263238), (-80, 0, 0)),
    ("rubbish", "sphere", (0.36, 0.84, 0.05), (0.56, 0.3, 0.7), rgb(0x1b1b1b)),
] + [(f"wheel{i}", "cylinder", (x, 0.06, z), (0.14, 0.06, 0.14), rgb(0x111111), (0, 0, 90))
     for i, (x, z) in enumerate([(-0.55, -0.38), (0.55, -0.38), (-0.55, 0.38), (0.55, 0.38)])] + [
    ("bag", "sphere", (-0.98, 0.26, -0.25), (0.56, 0.5, 0.5), rgb(0x1b1b1b)),
    ("knot", "sphere", (-0.98, 0.53, -0.25), (0.12, 0.12, 0.12), rgb(0x1b1b1b)),
    ("carton", "box", (0.98, 0.18, -0.42), (0.4, 0.35, 0.35), rgb(0xb58b57), (0, 20, 0)),
    ("paper1", "sphere", (0.3, 0.05, -0.78), (0.13, 0.1, 0.13), rgb(0xeeeeee)),
    ("paper2", "sphere", (-0.5, 0.05, -0.82), (0.11, 0.09, 0.11), rgb(0xe0ddd0)),
    ("bottle", "cylinder", (0.68, 0.05, -0.86), (0.08, 0.26, 0.08), rgb(0x66bb6a), (0, 30, 90)),
]

# Trash cans: the six of the search panel and a seventh the refill keeps.
cans = [(1, 3), (-1, 13), (1, 23), (-1, 33), (1, 43), (-1, 53), (1, 63)]
for i, (side, z) in enumerate(cans):
    bin_object(f"bin{i}", f"lajitong{i + 1}", (side * 8.2, 0.2, z), STREET_BIN, (0.8, 0.95, 0.8))
for i in range(4):
    side = 1 if i % 2 else -1
    bin_object(f"trashbox{i}", f"lajixiang{i + 1}", (side * 9.8, 0.2, i * 14 + 8), DUMPSTER, (1.4, 0.9, 1))

# The locked crate in the alley: wooden planks, corner posts, an iron strap
# and a padlock on the side that faces the street. Its trigger volume offers
# the lock (suoxiang).
CRATE = [
    ("body", "box", (0, 0.4, 0), (0.9, 0.8, 1.1), rgb(0x9c6b3c)),
    ("plank1", "box", (-0.455, 0.2, 0), (0.02, 0.08, 1.12), rgb(0x6d4522)),
    ("plank2", "box", (-0.455, 0.6, 0), (0.02, 0.08, 1.12), rgb(0x6d4522)),
    ("strap", "box", (0, 0.4, 0), (0.93, 0.07, 1.13), rgb(0x78909c)),
    ("padlock", "box", (-0.49, 0.38, 0), (0.05, 0.16, 0.14), rgb(0xf2b705)),
    ("shackle", "box", (-0.49, 0.5, 0), (0.03, 0.1, 0.09), rgb(0xb0b7bf)),
] + [(f"post{i}", "box", (x, 0.4, z), (0.08, 0.82, 0.08), rgb(0x6d4522))
     for i, (x, z) in enumerate([(-0.43, -0.53), (-0.43, 0.53), (0.43, -0.53), (0.43, 0.53)])]
crate_parts = []
for part in CRATE:
    mesh(*part, into=crate_parts)
objects.append({"name": "crate", "position": [16.4, 0.2, alley_z], "children": crate_parts, "components": [
    {"class": "Collider", "shape": "box", "size": [0.9, 0.8, 1.1], "center": [0, 0.4, 0]},
    {"class": "Collider", "shape": "box", "size": [2.9, 2, 3.1], "center": [0, 1, 0], "isTrigger": True},
    {"class": "suoxiang"}]})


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
