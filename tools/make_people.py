#!/usr/bin/env python3
"""Writes the people of the city: one prefab per kind under assets/prefabs/
(tyrantman, oldman, youngman, youngwoman, badman, workman, beautywoman,
shopman, wasteman) and assets/prefabs/city.json, the root "city" that places
them with their waypoints, the grocery clerk's kiosk and the waste buyer's
scrap cart. Each person is a blocky figure with limb pivots for its PoseRig,
the controller "person" (parameter "tyrantmanstate") and a trigger volume
tagged with its kind; walkers carry a NavAgent, standing people a solid body.
Every kind has its own build, colours and props so that a player tells them
apart at a glance. Run it again after changing it."""
import json
import os


def rgb(h, a=1.0):
    return [round(((h >> 16) & 255) / 255, 3), round(((h >> 8) & 255) / 255, 3), round((h & 255) / 255, 3), a]


def part(name, pos, scale, color, kind="box", rot=(0, 0, 0)):
    return {"name": name, "position": list(pos), "rotation": list(rot), "scale": list(scale),
            "components": [{"class": "MeshRenderer", "mesh": kind, "color": rgb(color)}]}


def pivot(name, pos, children, rot=(0, 0, 0)):
    return {"name": name, "position": list(pos), "rotation": list(rot), "children": children}


SKIN, SKIN_DARK, EYES = 0xd9a77c, 0xb07850, 0x1e1a18


class Look:
    """What sets a kind apart: its build and colours, and props on the head,
    the body and in the hands."""

    def __init__(self, top, trousers, shoes, hair, width=1.0, height=1.0, skin=SKIN, sleeves=None,
                 head=(), body=(), left=(), right=(), legs=(), stoop=0, skirt=None):
        self.__dict__.update(locals())
        del self.__dict__["self"]


def leg(look, side):
    w = look.width
    parts = [part("trouser", (0, -0.42, 0), (0.22 * w, 0.84, 0.24), look.trousers),
             part("shoe", (0, -0.86, 0.05), (0.24 * w, 0.1, 0.34), look.shoes)]
    parts += [part(*p) for p in look.legs]
    return pivot("leftLeg" if side < 0 else "rightLeg", (0.13 * side * w, 0.9, 0), parts)


def arm(look, side):
    w = look.width
    parts = [part("sleeve", (0, -0.28, 0), (0.17 * w, 0.58, 0.2), look.sleeves or look.top),
             part("hand", (0, -0.63, 0), (0.13, 0.13, 0.13), look.skin)]
    parts += [part(*p) for p in (look.left if side < 0 else look.right)]
    return pivot("leftArm" if side < 0 else "rightArm", (0.37 * side * w, 0.6, 0), parts)


def figure(look):
    w = look.width
    upper = [
        part("top", (0, 0.3, 0), (0.56 * w, 0.66, 0.32 * w), look.top),
        part("head", (0, 0.86, 0), (0.34, 0.36, 0.32), look.skin),
        part("eyeL", (-0.07, 0.9, 0.162), (0.05, 0.04, 0.01), EYES),
        part("eyeR", (0.07, 0.9, 0.162), (0.05, 0.04, 0.01), EYES),
        part("nose", (0, 0.84, 0.175), (0.05, 0.07, 0.04), SKIN_DARK),
        part("hair", (0, 1.05, -0.02), (0.36, 0.1, 0.34), look.hair),
    ] + [part(*p) for p in look.head] + [part(*p) for p in look.body] + [arm(look, -1), arm(look, 1)]
    if look.skirt:
        upper.append(part("skirt", (0, -0.12, 0), (0.6 * w, 0.36, 0.36), look.skirt))
    # A stoop bends the upper body forward inside the torso, which the pose still leans.
    torso = pivot("torso", (0, 0.9, 0), [pivot("upper", (0, 0, 0), upper, rot=(look.stoop, 0, 0))])
    return {"name": "figure", "scale": [1, look.height, 1], "children": [leg(look, -1), leg(look, 1), torso]}


def person(kind, look, walker, components=(), speed=1.4, trigger=2.4, children=()):
    rig = {"class": "PoseRig", "leftArm": f"{kind}/figure/torso/upper/leftArm",
           "rightArm": f"{kind}/figure/torso/upper/rightArm", "leftLeg": f"{kind}/figure/leftLeg",
           "rightLeg": f"{kind}/figure/rightLeg", "torso": f"{kind}/figure/torso", "body": f"{kind}/figure"}
    comps = list(components) + [{"class": "Animator", "controller": "person", "applyRootMotion": False}, rig,
                                {"class": "BlobShadow", "radius": 0.45}]
    if walker:
        comps.append({"class": "NavAgent", "speed": speed, "acceleration": 6, "radius": 0.35, "height": 1.9,
                      "lightAvoidance": True})
    else:
        comps.append({"class": "Collider", "shape": "capsule", "radius": 0.35, "height": 1.9, "center": [0, 0.95, 0]})
    comps.append({"class": "Collider", "shape": "box", "size": [trigger, 2, trigger], "center": [0, 1, 0],
                  "isTrigger": True})
    return {"name": kind, "tag": kind, "components": comps, "children": [figure(look)] + list(children)}


GOLD = 0xf2c230
looks = {
    # The tycoon: a long white robe to his ankles, a red-checked headdress
    # held by a black cord, dark glasses, a gold watch and a round belly.
    "tyrantman": Look(0xf4f4f0, 0xf4f4f0, 0x6d4c2f, 0x222222, width=1.15, body=[
        ("robe", (0, -0.2, 0), (0.62, 0.5, 0.4), 0xeeeeea),
        ("belly", (0, 0.2, 0.1), (0.5, 0.4, 0.3), 0xf4f4f0, "sphere"),
        ("chain", (0, 0.55, 0.18), (0.22, 0.05, 0.02), GOLD)],
        head=[("ghutra", (0, 1.06, -0.03), (0.42, 0.16, 0.4), 0xd93b3b),
              ("ghutraback", (0, 0.82, -0.17), (0.44, 0.48, 0.06), 0xe65a5a),
              ("agal", (0, 1.12, -0.03), (0.43, 0.05, 0.41), 0x111111),
              ("glasses", (0, 0.9, 0.17), (0.28, 0.07, 0.02), 0x111111),
              ("beard", (0, 0.72, 0.13), (0.26, 0.12, 0.08), 0x2b2016)],
        right=[("watch", (0, -0.52, 0), (0.15, 0.06, 0.15), GOLD)],
        legs=[("robeleg", (0, -0.35, 0), (0.3, 0.86, 0.32), 0xf4f4f0)]),
    # The old man: bent forward, white hair and beard, a brown cardigan and a
    # walking stick in his right hand.
    "oldman": Look(0x7b5a3c, 0x6e6e6e, 0x3a2a1e, 0xe8e8e8, stoop=24, skin=0xd7a98a, head=[
        ("beard", (0, 0.72, 0.13), (0.3, 0.16, 0.1), 0xf0f0f0),
        ("brows", (0, 0.95, 0.165), (0.22, 0.03, 0.01), 0xf0f0f0),
        ("cap", (0, 1.1, 0.02), (0.38, 0.08, 0.42), 0x5a4a3a)],
        body=[("buttons", (0, 0.3, 0.165), (0.04, 0.5, 0.01), 0xd9c9a0)],
        right=[("stick", (0, -0.72, 0.12), (0.05, 0.95, 0.05), 0x5b3a1a, "cylinder"),
               ("grip", (0, -0.28, 0.12), (0.05, 0.05, 0.16), 0x5b3a1a)]),
    # The young man: a green hoodie with its hood, jeans, white trainers, a
    # cap turned backwards and headphones.
    "youngman": Look(0x2e9e6b, 0x3b5b8c, 0xf5f5f5, 0x3a2a1a, head=[
        ("cap", (0, 1.1, 0), (0.37, 0.08, 0.35), 0xf39c12),
        ("peak", (0, 1.08, -0.25), (0.3, 0.03, 0.16), 0xf39c12),
        ("phoneL", (-0.19, 0.88, 0), (0.06, 0.14, 0.14), 0x222222),
        ("phoneR", (0.19, 0.88, 0), (0.06, 0.14, 0.14), 0x222222),
        ("band", (0, 1.13, 0), (0.4, 0.03, 0.05), 0x222222)],
        body=[("hood", (0, 0.62, -0.17), (0.4, 0.16, 0.12), 0x258a5c),
              ("pocket", (0, 0.12, 0.165), (0.3, 0.14, 0.01), 0x258a5c)]),
    # The young woman: long brown hair with a ponytail, a pink jacket, a
    # yellow skirt and a shoulder bag.
    "youngwoman": Look(0xf06292, 0xf5cba7, 0xffffff, 0x6b3e1f, width=0.9, height=0.95, skirt=0xf7dc6f, head=[
        ("hairback", (0, 0.8, -0.15), (0.36, 0.42, 0.06), 0x6b3e1f),
        ("ponytail", (0, 0.74, -0.24), (0.1, 0.32, 0.1), 0x6b3e1f),
        ("bangs", (0, 1.0, 0.15), (0.34, 0.06, 0.04), 0x6b3e1f)],
        body=[("strap", (0, 0.3, 0.0), (0.6, 0.04, 0.34), 0x8e44ad, "box", (0, 0, -38)),
              ("shoulderbag", (0.33, -0.05, 0.05), (0.2, 0.22, 0.1), 0x8e44ad)],
        legs=[("sock", (0, -0.72, 0), (0.23, 0.14, 0.25), 0xffffff)]),
    # The beauty: a red dress, long black hair, red lips, a gold necklace and
    # a small handbag.
    "beautywoman": Look(0xc0392b, 0xf1c6a6, 0x1a1a1a, 0x111111, width=0.88, skin=0xf1c6a6, skirt=0xc0392b, head=[
        ("hairback", (0, 0.72, -0.16), (0.4, 0.6, 0.07), 0x111111),
        ("hairL", (-0.18, 0.8, 0), (0.05, 0.42, 0.3), 0x111111),
        ("hairR", (0.18, 0.8, 0), (0.05, 0.42, 0.3), 0x111111),
        ("lips", (0, 0.78, 0.163), (0.09, 0.03, 0.01), 0xe01a4f)],
        body=[("necklace", (0, 0.6, 0.165), (0.2, 0.04, 0.01), GOLD)],
        sleeves=0xf1c6a6,
        left=[("handbag", (0, -0.72, 0.05), (0.22, 0.18, 0.1), 0xf5f5f5)]),
    # The office worker: a dark suit, white shirt, red tie, neat hair,
    # glasses and a briefcase.
    "workman": Look(0x243447, 0x243447, 0x111111, 0x1a1a1a, head=[
        ("glasses", (0, 0.9, 0.165), (0.26, 0.06, 0.01), 0x999999)],
        body=[("shirt", (0, 0.45, 0.163), (0.2, 0.36, 0.01), 0xffffff),
              ("tie", (0, 0.4, 0.17), (0.07, 0.34, 0.01), 0xc0392b)],
        right=[("case", (0, -0.78, 0.02), (0.1, 0.32, 0.46), 0x5d3a1a),
               ("handle", (0, -0.6, 0.02), (0.04, 0.06, 0.16), 0x3e2610)]),
    # The thug: broad and tall, shaved head, a black leather jacket, dark
    # glasses, a gold chain and a scar.
    "badman": Look(0x1c1c1c, 0x4a4a4a, 0x111111, SKIN_DARK, width=1.35, height=1.08, skin=SKIN_DARK, head=[
        ("glasses", (0, 0.9, 0.165), (0.3, 0.08, 0.02), 0x000000),
        ("scar", (0.1, 0.8, 0.163), (0.03, 0.12, 0.01), 0x8b2d2d)],
        body=[("chain", (0, 0.58, 0.17), (0.26, 0.06, 0.02), GOLD),
              ("vest", (0, 0.3, 0.166), (0.2, 0.56, 0.01), 0x8b0000)],
        right=[("knuckles", (0, -0.63, 0.07), (0.15, 0.06, 0.05), 0xbbbbbb)]),
    # The grocery clerk: white shirt, blue apron and cap.
    "shopman": Look(0xeeeeee, 0x37474f, 0x2a2420, 0x2a1a10, head=[
        ("cap", (0, 1.1, 0.02), (0.38, 0.1, 0.4), 0x2e86c1)],
        body=[("apron", (0, 0.15, 0.17), (0.46, 0.7, 0.02), 0x2e86c1)]),
    # The waste buyer: an olive work jacket, a grey flat cap and gloves.
    "wasteman": Look(0x5d6d3a, 0x3e2f23, 0x2a2420, 0x4e4e4e, head=[
        ("cap", (0, 1.09, 0.04), (0.4, 0.08, 0.44), 0x4e4e4e)],
        left=[("glove", (0, -0.63, 0), (0.15, 0.15, 0.15), 0xc9a227)],
        right=[("glove", (0, -0.63, 0), (0.15, 0.15, 0.15), 0xc9a227)]),
}

SPEEDS = {"tyrantman": 1.2, "oldman": 0.8, "youngman": 1.7, "youngwoman": 1.4, "badman": 1.5}


def markers():
    """The thug's two markers: a red exclamation mark over his head and a red
    ring on the ground, both hidden until he is ready."""
    sign = {"name": "worldcanvas", "active": False, "position": [0, 2.6, 0], "children": [
        part("bar", (0, 0.25, 0), (0.16, 0.45, 0.16), 0xff2a2a),
        part("dot", (0, -0.12, 0), (0.16, 0.16, 0.16), 0xff2a2a)]}
    ring = {"name": "quad", "active": False, "position": [0, 0.03, 0], "scale": [1.6, 0.02, 1.6],
            "components": [{"class": "MeshRenderer", "mesh": "cylinder", "color": rgb(0xff2a2a, 0.55)}]}
    return [sign, ring]


def prefab(kind):
    look = looks[kind]
    if kind in SPEEDS:
        cls = {"class": kind}
        extra = []
        if kind == "badman":
            cls.update({"worldcanvas": "badman/worldcanvas", "quad": "badman/quad"})
            extra = markers()
        return person(kind, look, True, [cls], SPEEDS[kind], 3.0, extra)
    comps = [{"class": kind}] if kind in ("workman", "beautywoman") else []
    return person(kind, look, False, comps, trigger=3.6 if kind in ("shopman", "wasteman") else 2.4)


def props(name, pos, facing, parts):
    children = [part(*p) for p in parts]
    return {"name": name, "position": list(pos), "rotation": [0, facing, 0], "children": children}


# The kiosk in front of the clerk (he faces the street, -x) and the cart in
# front of the waste buyer (+x); both are solid, so they shape the mesh.
kiosk = props("kiosk", (8.6, 0.2, 18), -90, [
    ("counter", (0, 0.5, 0), (2.2, 1.0, 0.7), 0x8d6e4a),
    ("fruit", (-0.5, 1.06, 0), (0.9, 0.12, 0.55), 0xe67e22),
    ("bottles", (0.55, 1.15, 0), (0.7, 0.3, 0.4), 0x5dade2),
    ("postL", (-1.05, 1.4, 0.2), (0.08, 2.8, 0.08), 0x5d4037),
    ("postR", (1.05, 1.4, 0.2), (0.08, 2.8, 0.08), 0x5d4037),
    ("roof", (0, 2.85, 0.5), (2.5, 0.12, 1.6), 0xc0392b),
    ("stripe", (0, 2.75, -0.28), (2.5, 0.2, 0.04), 0xf5f5f5)])
kiosk["components"] = [{"class": "Collider", "shape": "box", "size": [2.2, 1.0, 0.7], "center": [0, 0.5, 0]}]
cart = props("scrapcart", (-8.3, 0.2, 58), 90, [
    ("bed", (0, 0.6, 0), (1.4, 0.12, 1.8), 0x607d8b),
    ("sideL", (-0.68, 0.85, 0), (0.05, 0.4, 1.8), 0x546e7a),
    ("sideR", (0.68, 0.85, 0), (0.05, 0.4, 1.8), 0x546e7a),
    ("wheelL", (-0.75, 0.3, 0), (0.55, 0.1, 0.55), 0x212121, "cylinder", (0, 0, 90)),
    ("wheelR", (0.75, 0.3, 0), (0.55, 0.1, 0.55), 0x212121, "cylinder", (0, 0, 90)),
    ("boxes", (-0.3, 0.9, -0.4), (0.6, 0.5, 0.6), 0xa1887f),
    ("cans", (0.3, 0.8, 0.3), (0.5, 0.3, 0.7), 0xb0bec5),
    ("bottles", (0.2, 0.85, -0.5), (0.35, 0.4, 0.35), 0x81c784, "cylinder"),
    ("handle", (0, 0.95, 1.05), (1.2, 0.06, 0.06), 0x3e2723),
    ("sign", (0, 1.5, -0.9), (1.0, 0.5, 0.05), 0xffeb3b)])
cart["components"] = [{"class": "Collider", "shape": "box", "size": [1.4, 1.1, 1.8], "center": [0, 0.55, 0]}]

# Waypoints on the pavements and the street, away from the newcomer's start.
waypoints = {
    "w0": (6, 0, 10), "w1": (-6, 0, 12), "w2": (6, 0, 30), "w3": (-6, 0, 34), "w4": (5, 0, 50),
    "w5": (-5, 0, 48), "w6": (6, 0, 66), "w7": (-6, 0, 68), "w8": (3, 0, 22), "w9": (-3, 0, 40),
}
# name, kind, start, waypoints (the first is the start destination)
walkers = [
    ("tyrantman", "tyrantman", (5, 0, 28), ["w2", "w0", "w8", "w4"]),
    ("oldman", "oldman", (-5, 0, 14), ["w1", "w3", "w9", "w5"]),
    ("oldman2", "oldman", (5, 0, 62), ["w6", "w4", "w7", "w2"]),
    ("youngman", "youngman", (-5, 0, 44), ["w5", "w7", "w3", "w9", "w6"]),
    ("youngwoman", "youngwoman", (4, 0, 40), ["w4", "w2", "w8", "w9"]),
    ("badman", "badman", (-4, 0, 24), ["w3", "w1", "w8", "w9", "w5"]),
]
standing = [("workman", (8.4, 0.2, 40), -90), ("beautywoman", (-8.6, 0.2, 26), 90),
            ("shopman", (9.6, 0.2, 18), -90), ("wasteman", (-9.4, 0.2, 58), 90)]


def city():
    children = [{"name": "waypoints", "children": [{"name": n, "position": list(p)} for n, p in waypoints.items()]}]
    for name, kind, start, route in walkers:
        children.append({"prefab": kind, "name": name, "position": list(start),
                         "components": [{"class": kind, "targetpos": [f"city/waypoints/{w}" for w in route]}]})
    for kind, pos, facing in standing:
        children.append({"prefab": kind, "name": kind, "position": list(pos), "rotation": [0, facing, 0]})
    children += [kiosk, cart]
    return {"name": "city", "children": children}


if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    docs = {kind: prefab(kind) for kind in looks}
    docs["city"] = city()
    for name, doc in docs.items():
        with open(os.path.join(root, f"assets/prefabs/{name}.json"), "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")
