#!/usr/bin/env python3
"""Writes assets/prefabs/Player.json and assets/prefabs/Arrow.json: the
player body of the city, a blocky newcomer in a worn coat, a knitted cap and
a bundle on his back, with the limb pivots its PoseRig swings, its trigger
volume and physics body; and the navigation arrow above his head. The body
faces +z with its feet at the origin. Run it again after changing it."""
import json
import os


def rgb(h):
    return [round(((h >> 16) & 255) / 255, 3), round(((h >> 8) & 255) / 255, 3), round((h & 255) / 255, 3), 1]


def part(name, pos, scale, color, kind="box", rot=(0, 0, 0)):
    return {"name": name, "position": list(pos), "rotation": list(rot), "scale": list(scale),
            "components": [{"class": "MeshRenderer", "mesh": kind, "color": rgb(color)}]}


def pivot(name, pos, children):
    return {"name": name, "position": list(pos), "children": children}


COAT, COAT_DARK, PATCH = 0x6b5a3a, 0x54462d, 0x8c7b55
TROUSERS, SHOES, SKIN, STUBBLE = 0x414852, 0x2a2420, 0xd9a77c, 0x8a6a52
CAP, SCARF, BUNDLE, BUNDLE_KNOT = 0x7a2e2e, 0xb08a3a, 0x5f7a8c, 0x3f5566


def leg(side):
    x = 0.13 * side
    return pivot("leftLeg" if side < 0 else "rightLeg", (x, 0.9, 0), [
        part("trouser", (0, -0.42, 0), (0.22, 0.84, 0.24), TROUSERS),
        part("cuff", (0, -0.8, 0), (0.23, 0.06, 0.25), 0x353b44),
        part("shoe", (0, -0.86, 0.05), (0.24, 0.1, 0.34), SHOES),
    ])


def arm(side):
    return pivot("leftArm" if side < 0 else "rightArm", (0.37 * side, 0.6, 0), [
        part("sleeve", (0, -0.28, 0), (0.17, 0.58, 0.2), COAT),
        part("elbowpatch", (0, -0.3, -0.105), (0.12, 0.14, 0.02), PATCH),
        part("hand", (0, -0.63, 0), (0.13, 0.13, 0.13), SKIN),
    ])


torso = pivot("torso", (0, 0.9, 0), [
    part("coat", (0, 0.3, 0), (0.56, 0.66, 0.32), COAT),
    part("hem", (0, -0.1, 0), (0.6, 0.26, 0.35), COAT_DARK),
    part("patch", (0.13, 0.18, 0.165), (0.14, 0.14, 0.02), PATCH),
    part("buttons", (0, 0.3, 0.165), (0.04, 0.5, 0.01), 0x3a3020),
    part("scarf", (0, 0.64, 0.02), (0.42, 0.1, 0.36), SCARF),
    part("scarfend", (0.12, 0.48, 0.18), (0.09, 0.26, 0.03), SCARF),
    part("head", (0, 0.86, 0), (0.34, 0.36, 0.32), SKIN),
    part("stubble", (0, 0.74, 0.135), (0.3, 0.1, 0.06), STUBBLE),
    part("eyeL", (-0.07, 0.9, 0.162), (0.05, 0.04, 0.01), 0x1e1a18),
    part("eyeR", (0.07, 0.9, 0.162), (0.05, 0.04, 0.01), 0x1e1a18),
    part("nose", (0, 0.84, 0.175), (0.05, 0.07, 0.04), 0xc48d66),
    part("cap", (0, 1.07, -0.01), (0.37, 0.14, 0.35), CAP),
    part("capfold", (0, 1.01, 0), (0.38, 0.05, 0.36), 0x5e2222),
    part("pompom", (0, 1.17, -0.01), (0.1, 0.1, 0.1), 0xd8cfc0, "sphere"),
    part("bundle", (0.02, 0.42, -0.34), (0.46, 0.48, 0.32), BUNDLE, "sphere"),
    part("knot", (0.02, 0.66, -0.3), (0.14, 0.1, 0.12), BUNDLE_KNOT),
    part("strap", (0, 0.36, 0.0), (0.58, 0.05, 0.34), 0x3b2f22, rot=(0, 0, 35)),
    arm(-1),
    arm(1),
])

figure = {"name": "figure", "children": [leg(-1), leg(1), torso]}

player = {
    "name": "Player",
    "components": [
        {"class": "player", "playanim": "Player"},
        {"class": "Animator", "controller": "player"},
        {"class": "PoseRig", "leftArm": "Player/figure/torso/leftArm", "rightArm": "Player/figure/torso/rightArm",
         "leftLeg": "Player/figure/leftLeg", "rightLeg": "Player/figure/rightLeg",
         "torso": "Player/figure/torso", "body": "Player/figure"},
        {"class": "btn", "animator": "Player"},
        {"class": "BlobShadow", "radius": 0.45},
        {"class": "Collider", "shape": "capsule", "radius": 0.32, "height": 1.8, "center": [0, 0.9, 0]},
        {"class": "Collider", "shape": "capsule", "radius": 0.55, "height": 1.9, "center": [0, 0.95, 0],
         "isTrigger": True},
        # Light, so that the jump's push of 50 for one physics step makes a knee-high hop.
        {"class": "Rigidbody", "mass": 0.3, "freezeRotation": True},
    ],
    "children": [figure, {"prefab": "Arrow", "name": "Arrow", "position": [0, 2.6, 0], "scale": [1.6, 1.6, 1.6]}],
}

# The arrow lies flat in its y-z plane and points along +z; aimed with no up
# hint and rolled a quarter turn about its length, it lies level over the head.
# Its face is tipped up by TILT, nose first, toward a camera behind and above
# the walker, which would otherwise see the flat shape edge-on as a bar; the
# aim (where the nose points, seen from above) stays the same.
GOLD, GOLD_DARK = 0xffc83d, 0xc98a12
TILT = 40
arrow = {
    "name": "Arrow",
    "components": [{"class": "daohang"}],
    "children": [{"name": "face", "rotation": [0, TILT, 0], "children": [
        part("shaft", (0, 0, -0.12), (0.1, 0.16, 0.5), GOLD),
        part("headL", (0, 0.11, 0.16), (0.1, 0.14, 0.36), GOLD, rot=(40, 0, 0)),
        part("headR", (0, -0.11, 0.16), (0.1, 0.14, 0.36), GOLD, rot=(-40, 0, 0)),
        part("tip", (0, 0, 0.26), (0.12, 0.12, 0.12), GOLD_DARK),
    ]}],
}

if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    for name, doc in (("Player", player), ("Arrow", arrow)):
        with open(os.path.join(root, f"assets/prefabs/{name}.json"), "w", encoding="utf-8") as f:
            json.dump(doc, f, ensure_ascii=False, indent=1)
            f.write("\n")
