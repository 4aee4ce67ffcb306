"""Helpers that the story scene generators share: interface elements in the
engine's rect terms, and the scene and prefab writers."""
import json
import os
import re

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets")

WHITE = [1, 1, 1, 1]
INK = [0.12, 0.08, 0.04, 1]
GOLD = [0.98, 0.85, 0.5, 1]
NIGHT = [0.09, 0.1, 0.14, 1]
BUTTON = [0.95, 0.66, 0.24, 1]


def ui(name, pos=(0, 0), size=(100, 100), comps=(), children=(), anchor=(0.5, 0.5), pivot=(0.5, 0.5),
       amin=None, amax=None, active=True):
    """An interface element; `amin`/`amax` stretch it between anchors."""
    r = {"anchorMin": list(amin or anchor), "anchorMax": list(amax or anchor), "pivot": list(pivot), "size": list(size)}
    o = {"name": name, "position": list(pos), "rect": r, "components": list(comps), "children": list(children)}
    if not active:
        o["active"] = False
    return o


def full(name, comps=(), children=(), active=True):
    """An element that fills its parent."""
    return ui(name, size=(0, 0), comps=comps, children=children, amin=(0, 0), amax=(1, 1), active=active)


def image(sprite="", color=WHITE, raycast=True):
    c = {"class": "Image", "color": list(color)}
    if sprite:
        c["sprite"] = sprite
    if not raycast:
        c["raycastTarget"] = False
    return c


def _string_ids():
    """The ids of the string table's texts, by their Chinese text."""
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "text", "strings")
    ids = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".tsv"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            for line in f.read().splitlines()[1:]:
                parts = line.split("\t")
                if len(parts) >= 2 and not line.startswith("#"):
                    zh = re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), parts[1])
                    ids.setdefault(zh, parts[0])
    return ids


STRING_IDS = _string_ids()


def words(t):
    """A Text's words: the string table's id when it holds the text, else the text."""
    return {"textId": STRING_IDS[t]} if t in STRING_IDS else {"text": t}


def text(t, size=28, color=WHITE, align="center"):
    return {"class": "Text", **words(t), "fontSize": size, "color": list(color), "alignment": align}


def canvas(name="Canvas", comps=(), children=(), order=0, active=True):
    c = {"class": "Canvas"}
    if order:
        c["sortingOrder"] = order
    return full(name, [c] + list(comps), children, active)


def button(name, label, target, op, args=(), pos=(0, 0), size=(280, 72), color=BUTTON, font=30, anchor=(0.5, 0.5),
           pivot=(0.5, 0.5)):
    """A picture button whose click calls `op` on `target`, with a label."""
    binding = {"target": target, "op": op}
    if args:
        binding["args"] = list(args)
    return ui(name, pos, size, [image("image/button", color), {"class": "Button", "onClick": [binding]}],
              [full("label", [text(label, font, INK)])], anchor=anchor, pivot=pivot)


def loading(name="loading"):
    """The loading overlay shown during a 3-s wait, hidden until then."""
    return full(name, [image("", [0.04, 0.04, 0.06, 0.92])], [
        ui("picture", (0, 130), (200, 200), [image("image/loading")]),
        ui("title", (0, -20), (700, 90), [text("加载中…", 56, GOLD)]),
        ui("hint", (0, -90), (900, 50), [text("Loading", 30, [0.8, 0.82, 0.88, 1])]),
    ], active=False)


def _own_paths(entry, path):
    """Component values "@/x/y" name a part of the object that carries them:
    they become paths from the file's root, as the loader reads them."""
    for c in entry.get("components", []):
        for k, v in c.items():
            if isinstance(v, str) and v.startswith("@/"):
                c[k] = path + v[1:]
    for child in entry.get("children", []):
        _own_paths(child, path + "/" + child.get("name", child.get("prefab", "")))


def write(kind, name, data):
    for root in data.get("objects", [data]):
        _own_paths(root, root.get("name", root.get("prefab", "")))
    path = os.path.join(ROOT, kind, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def scene(name, objects):
    write("scenes", name, {"objects": objects})


def prefab(name, entry):
    write("prefabs", name, entry)
