"""3D pieces of the story scenes: blocky characters, the district they fight
in, and the player with his camera and on-screen controls."""
from story_ui import BUTTON, INK, WHITE, full, image, text, ui


def rgb(h, a=1.0):
    return [round(((h >> 16) & 255) / 255, 3), round(((h >> 8) & 255) / 255, 3), round((h & 255) / 255, 3), a]


def mesh(name, kind, pos, scale, color, comps=()):
    return {"name": name, "position": list(pos), "scale": list(scale),
            "components": [{"class": "MeshRenderer", "mesh": kind, "color": list(color)}] + list(comps)}


def solid(name, pos, size, color, kind="box"):
    """Scenery that blocks walking and shapes the navigation mesh."""
    return mesh(name, kind, pos, size, color, [{"class": "Collider", "shape": "box", "size": [1, 1, 1]}])


def character(name, shirt, trousers, skin=0xe0ac69, hair=0x2b1d14, pos=(0, 0, 0), yaw=0, comps=(), active=True,
              tag="", children=(), fighter=False):
    """A blocky person standing at `pos` (feet) facing +z turned by `yaw`:
    "figure" holds the legs (pivots at the hips) and "torso" (pivot at the
    hips) with the arms (pivots at the shoulders), posed by a PoseRig; a
    fighter's FighterPose flashes its chest while it winds up a blow."""
    dark = rgb(0x1d1d22)

    def arm(side):
        return {"name": ("left" if side < 0 else "right") + "Arm", "position": [side * 0.34, 0.62, 0], "children": [
            mesh("sleeve", "box", (0, -0.3, 0), (0.15, 0.62, 0.16), rgb(shirt)),
            mesh("hand", "box", (0, -0.66, 0), (0.13, 0.12, 0.13), rgb(skin))]}

    def leg(side):
        return {"name": ("left" if side < 0 else "right") + "Leg", "position": [side * 0.13, 0.95, 0], "children": [
            mesh("leg", "box", (0, -0.45, 0), (0.2, 0.88, 0.22), rgb(trousers)),
            mesh("shoe", "box", (0, -0.9, 0.05), (0.22, 0.1, 0.3), dark)]}

    torso = {"name": "torso", "position": [0, 0.95, 0], "children": [
        mesh("chest", "box", (0, 0.33, 0), (0.5, 0.66, 0.28), rgb(shirt)),
        mesh("head", "box", (0, 0.86, 0), (0.32, 0.34, 0.32), rgb(skin)),
        mesh("hair", "box", (0, 1.05, -0.02), (0.34, 0.1, 0.34), rgb(hair)),
        mesh("nose", "box", (0, 0.84, 0.17), (0.06, 0.08, 0.06), rgb(skin)),
        arm(-1), arm(1)]}
    rig = {"class": "PoseRig", "leftArm": "@/figure/torso/leftArm", "rightArm": "@/figure/torso/rightArm",
           "leftLeg": "@/figure/leftLeg", "rightLeg": "@/figure/rightLeg", "torso": "@/figure/torso",
           "body": "@/figure"}
    comps = list(comps) + [rig]
    if fighter:
        comps.append({"class": "FighterPose", "flash": "@/figure/torso/chest"})
    o = {"name": name, "position": list(pos), "rotation": [0, yaw, 0], "components": comps,
         "children": [{"name": "figure", "children": [leg(-1), leg(1), torso]}] + list(children)}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    return o


def thug(name, pos, yaw=180, health=60, shirt=0x7b1f1f, trousers=0x2d2d38, active=True, brain=None, punch=8,
         kick=13, windup=0.55):
    """An enemy: a fighter of team 1 walked by a navigation agent, whose
    torso flashes for `windup` seconds before a punch (a kick shows 0.2 s
    longer). Thugs strike once and step back, so their blows make no combo."""
    bar = mesh("healthBar", "box", (0, 2.2, 0), (0.8, 0.07, 0.07), rgb(0xe53935))
    o = character(name, shirt, trousers, 0xc68642, 0x111111, pos, yaw, [
        {"class": "EnemyBrain", "thinkMin": 0.6, "thinkMax": 1.6, **(brain or {})},
        {"class": "Fighter", "team": 1, "maxHealth": health, "health": health, "walkSpeed": 2.2, "runSpeed": 3.2,
         "punchDamage": punch, "kickDamage": kick, "punchWindup": windup, "kickWindup": windup + 0.2, "recover": 0.6,
         "reach": 1.4, "hurtTime": 0.45, "poise": 1.2, "comboHits": 0},
        {"class": "NavAgent", "speed": 3.2, "radius": 0.4, "height": 1.8, "updateRotation": False},
        {"class": "EnemyDeath"},
    ], active, children=[bar], fighter=True)
    o["components"][-1]["healthBar"] = "@/healthBar"
    return o


def friend(name, pos, yaw=0, health=160):
    """A fighter of the player's team who goes for the thugs by himself."""
    return character(name, 0xf9a825, 0x37474f, 0xd7a36a, 0x4e342e, pos, yaw, [
        {"class": "EnemyBrain", "noticeRadius": 45, "thinkMin": 0.4, "thinkMax": 1.0, "maxAttackers": 3},
        {"class": "Fighter", "team": 0, "maxHealth": health, "health": health, "walkSpeed": 2.4, "runSpeed": 3.6,
         "punchDamage": 9, "kickDamage": 14, "punchWindup": 0.3, "kickWindup": 0.45, "recover": 0.45,
         "reach": 1.4, "hurtTime": 0.4, "poise": 1.2},
        {"class": "NavAgent", "speed": 3.6, "radius": 0.4, "height": 1.8, "updateRotation": False},
    ], fighter=True)


def bystander(name, pos, shirt, yaw=0, animator=False):
    comps = [{"class": "Animator", "controller": "story", "applyRootMotion": False}] if animator else []
    return character(name, shirt, 0x3b4a5a, pos=pos, yaw=yaw, comps=comps)


def district():
    """The shared scenery: a crossing of two streets between blocks of
    houses, walled in, with lamps and parked cars; about 70 m across."""
    o = [{"name": "Sun", "rotation": [40, -35, 0],
          "components": [{"class": "Light", "color": rgb(0xffe2bd), "ambient": rgb(0x4f4d6b)}]},
         solid("ground", (0, -0.5, 0), (72, 1, 72), rgb(0x6d6a70)),
         mesh("streetNS", "box", (0, 0.005, 0), (10, 0.01, 72), rgb(0x2b2d33)),
         mesh("streetEW", "box", (0, 0.006, 0), (72, 0.01, 10), rgb(0x2b2d33))]
    for i in range(-6, 7):
        if abs(i) > 1:
            o.append(mesh(f"laneNS{i}", "box", (0, 0.012, i * 5), (0.18, 0.01, 2), rgb(0xe8d27a)))
            o.append(mesh(f"laneEW{i}", "box", (i * 5, 0.012, 0), (2, 0.01, 0.18), rgb(0xe8d27a)))
    facades = [0x8d5b4c, 0x5e6b7d, 0xa38b6d, 0x6f7f6a, 0x7d5a78, 0x9a7b4f, 0x596d80, 0x8a6d5a]
    n = 0
    for qx in (-1, 1):
        for qz in (-1, 1):
            for k in range(3):
                h = 6 + (n * 7) % 9
                along = 11 + k * 8.5
                x, z = (qx * along, qz * 14) if k % 2 == 0 else (qx * 14, qz * along)
                o.append(solid(f"house{n}", (x, h / 2, z), (7, h, 7), rgb(facades[n % 8])))
                o.append(mesh(f"window{n}", "box", (x - qx * 0.0, h * 0.6, z - qz * 3.55), (4, 1.2, 0.1),
                              rgb(0xffd27f if n % 3 else 0x2c3440)))
                n += 1
    for side, (x, z, sx, sz) in enumerate([(0, 36, 72, 1), (0, -36, 72, 1), (36, 0, 1, 72), (-36, 0, 1, 72)]):
        o.append(solid(f"wall{side}", (x, 1.5, z), (sx, 3, sz), rgb(0x4a4350)))
    for i, (x, z) in enumerate([(-6.5, -20), (6.5, -8), (-6.5, 8), (6.5, 22), (-20, 6.5), (20, -6.5)]):
        o.append(mesh(f"lamppost{i}", "cylinder", (x, 2.5, z), (0.18, 5, 0.18), rgb(0x3a3d42)))
        o.append(mesh(f"lamp{i}", "sphere", (x, 5.2, z), (0.6, 0.6, 0.6), rgb(0xfff1b8)))
    for c, (x, z, color) in enumerate([(-3.5, 24, 0xd32f2f), (-24, -3.2, 0xfbc02d), (24, -3.2, 0x1976d2)]):
        along_z = abs(x) < 10
        size = (2, 1.1, 4.2) if along_z else (4.2, 1.1, 2)
        o.append(solid(f"car{c}", (x, 0.55, z), size, rgb(color)))
        o.append(mesh(f"cabin{c}", "box", (x, 1.35, z), (1.8, 0.5, 2.2) if along_z else (2.2, 0.5, 1.8),
                      rgb(0x90a4ae)))
    # Vent fans on the houses facing the north-south street, spinning about
    # the wall's normal (their own x axis).
    for i, (x, z) in enumerate([(-10.45, -19.5), (10.45, 19.5), (10.45, -19.5)]):
        o.append({"name": f"fan{i}", "position": [x, 4.2, z], "components": [{"class": "ObjectRotation"}],
                  "children": [mesh("bladeA", "box", (0, 0, 0), (0.06, 1.5, 0.22), rgb(0xb0bec5)),
                               mesh("bladeB", "box", (0, 0, 0), (0.06, 0.22, 1.5), rgb(0xb0bec5)),
                               mesh("hub", "box", (0.02, 0, 0), (0.1, 0.3, 0.3), rgb(0x37474f)),
                               mesh("tip", "box", (0.02, 0.7, 0), (0.08, 0.12, 0.24), rgb(0xe53935))]})
    o.append(traffic())
    return {"name": "StoryDistrict", "children": o}


# Four loops on the pavements: two round the north-south street, two round
# the east-west one, each walker starting at its own corner. A walker takes
# the next waypoint 2 units before reaching one, so each waypoint lies 2
# units past its corner: the turn comes at the corner and the walker keeps
# to the pavement (not across a parked car).
ROUTES = [
    ("NS", 0x5d4037, [(5.6, -30), (5.6, 30), (-5.6, 30), (-5.6, -30)]),
    ("SN", 0x00838f, [(-5.6, 30), (-5.6, -30), (5.6, -30), (5.6, 30)]),
    ("EW", 0x8e24aa, [(-30, -5.6), (30, -5.6), (30, 5.6), (-30, 5.6)]),
    ("WE", 0x9e9d24, [(30, 5.6), (-30, 5.6), (-30, -5.6), (30, -5.6)]),
]


def traffic():
    """"Traffic": people who walk their loop of waypoints round the block."""
    kids = []
    for name, shirt, corners in ROUTES:
        route = f"Route{name}"
        points = []
        for k, (x, z) in enumerate(corners):
            px, pz = corners[k - 1]
            length = ((x - px) ** 2 + (z - pz) ** 2) ** 0.5
            points.append((round(x + 2 * (x - px) / length, 3), round(z + 2 * (z - pz) / length, 3)))
        kids.append({"name": route, "children": [{"name": f"p{i}", "position": [x, 0, z]}
                                                 for i, (x, z) in enumerate(points)]})
        x, z = corners[-1]
        kids.append(character(f"walker{name}", shirt, 0x424242, pos=(x, 0, z), comps=[
            {"class": "Animator", "controller": "walker", "applyRootMotion": False},
            {"class": "CharacterMover", "radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]},
            {"class": "TraficAI", "Points": f"StoryDistrict/Traffic/{route}", "speed": 1.5, "rotationSpeed": 4}]))
    return {"name": "Traffic", "children": kids}


def player(name="3rdPersonController", pos=(0, 0, -20), story=True):
    """The player character, moved by W A S D and the on-screen stick."""
    comps = [{"class": "ThirdPersonController", "camera": "3rdPersonCamera", "stick": "UI/stick",
              "blockButton": "UI/Block", "runButton": "UI/Run", "aimButton": "UI/Aim", "lockMarker": "LockMarker"},
             {"class": "Fighter", "team": 0, "maxHealth": 100, "health": 100, "punchDamage": 7, "kickDamage": 12,
              "punchWindup": 0.12, "kickWindup": 0.25, "recover": 0.3, "reach": 1.5, "blockFactor": 0},
             {"class": "CharacterMover", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}]
    o = character(name, 0x2e6fd0, 0x3c3f58, 0xf1c27d, 0x3b2414, pos, 0, comps, fighter=True)
    if story:
        o["components"] += [{"class": "Player"}]
    return o


def lock_marker():
    """The mark over the thug the player's aim locks on to: a red diamond,
    hidden until the aim holds someone."""
    diamond = mesh("diamond", "box", (0, 0, 0), (0.24, 0.24, 0.24), rgb(0xff5252))
    diamond["rotation"] = [45, 0, 45]
    return {"name": "LockMarker", "active": False, "children": [diamond]}


def camera(target="3rdPersonController"):
    """The follow camera; its view, a child, stays in front of any scenery
    between it and the player."""
    return {"name": "3rdPersonCamera", "position": [0, 3.2, -26.5],
            "components": [{"class": "ThirdPersonCamera", "target": target, "sensitivityPref": "setting_camera"}],
            "children": [{"name": "view", "components": [
                {"class": "Camera", "fov": 60, "near": 0.3, "far": 160, "clearColor": rgb(0x3b2f4f)},
                {"class": "CameraClearance", "target": target, "height": 1.7, "lowHeight": 0.3}]}]}


PAD_ICONS = {"Run": "image/run", "Jump": "image/jump", "Aim": "image/aim", "Block": "image/block",
             "Kick": "image/kick", "Punch": "image/punch", "Roll": "image/roll"}


def pad_button(op, label, pos, comps=(), anchor=(1, 0)):
    """An action button of the on-screen pad: its round picture and, over its
    foot, what it does and its key."""
    return ui(op, pos, (104, 104), [image(PAD_ICONS[op])] + list(comps),
              [ui("label", (0, -40), (100, 28), [image("", [0, 0, 0, 0.55], raycast=False), text(label, 19, WHITE)])],
              anchor=anchor)


def controls(pause_target, pause_op="Pause"):
    """The screen controls of the player: stick, action buttons, health bar
    and the pause button; children of the canvas "UI"."""
    p = "3rdPersonController"
    pad = [("Roll", "滚 U", (-415, 90)), ("Run", "跑 R", (-300, 205)), ("Jump", "跳 空格", (-185, 205)),
           ("Aim", "瞄 Q", (-70, 205)), ("Block", "挡 L", (-300, 90)), ("Kick", "踢 K", (-185, 90)),
           ("Punch", "拳 J", (-70, 90))]
    items = [
        ui("stick", (150, 150), (220, 220), [image("image/stick"), {"class": "TouchStick"}],
           [ui("knob", (0, 0), (96, 96), [image("image/knob", raycast=False)])], anchor=(0, 0)),
        ui("healthBack", (30, -30), (360, 34), [image("", [0.1, 0.1, 0.12, 0.8])],
           [ui("fill", (4, 0), (352, 26), [image("", rgb(0xd84a3a)), {"class": "HealthBar", "fighter": p}],
               anchor=(0, 0.5), pivot=(0, 0.5)),
            full("label", [text("生命", 22, WHITE)])], anchor=(0, 1), pivot=(0, 1)),
        ui("pause", (-30, -30), (130, 60), [image("image/button", BUTTON),
                                            {"class": "Button", "onClick": [{"target": pause_target, "op": pause_op}]}],
           [full("label", [text("暂停", 28, INK)])], anchor=(1, 1), pivot=(1, 1)),
        ui("keys", (0, 16), (1100, 30), [text("W A S D 移动   J 拳   K 踢   L 格挡   U 翻滚   空格 跳   Shift 跑   Q 瞄准   ← → 转镜头",
                                              20, [1, 1, 1, 0.75])], anchor=(0.5, 0), pivot=(0.5, 0)),
    ]
    for op, label, (x, y) in pad:
        # Block holds while pressed; the others act on a click.
        control = ({"class": "EventTrigger", "onPointerDown": [{"target": p, "op": op, "args": [1]}],
                    "onPointerUp": [{"target": p, "op": op, "args": [0]}]} if op == "Block"
                   else {"class": "Button", "onClick": [{"target": p, "op": op}]})
        items.append(pad_button(op, label, (x, y), [control]))
    return items
