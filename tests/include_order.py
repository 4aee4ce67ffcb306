#!/usr/bin/env python3
"""Checks that every folder of src/ includes only itself and the folders below
it, as src/layers.txt orders them.

  include_order.py SRC          exit 1, one line each, for includes the wrong way
  include_order.py --self-test  a wrong-way include in a scratch tree must be caught
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)


def read_layers(path):
    sees = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            folder, _, below = line.partition(":")
            folder = folder.strip()
            seen = {folder}
            for b in below.split():
                if b not in sees:
                    raise SystemExit(f"{path}:{n}: {folder} names {b}, which no line above defines")
                seen |= sees[b]
            sees[folder] = seen
    return sees


def folder_of(path, folders):
    """The longest folder of the layers that holds `path` (relative to src)."""
    best = None
    for f in folders:
        if (path == f or path.startswith(f + "/")) and (best is None or len(f) > len(best)):
            best = f
    return best


def check(src):
    sees = read_layers(os.path.join(src, "layers.txt"))
    folders = [f for f in sees if f != "engine"]
    tops = {f.split("/")[0] for f in folders}
    problems = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(root, name), src)
            home = folder_of(path, folders)
            if home is None:
                problems.append(f"src/{path}: its folder is not in src/layers.txt")
                continue
            with open(os.path.join(root, name), encoding="utf-8") as f:
                text = f.read()
            for m in INCLUDE.finditer(text):
                target = m.group(1)
                if target.split("/")[0] not in tops:
                    continue  # a header of the same folder or a library's
                there = folder_of(target, folders)
                if there is None or there not in sees[home]:
                    line = text.count("\n", 0, m.start()) + 1
                    problems.append(f"src/{path}:{line}: {home} may not include {target}")
    return problems


def self_test():
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(here, "..", "src", "layers.txt"), encoding="utf-8") as f:
            layers = f.read()
        with open(os.path.join(d, "layers.txt"), "w", encoding="utf-8") as f:
            f.write(layers)
        files = {
            "engine/core/Fine.h": '#include "engine/device/Log.h"\n',
            "engine/core/Wrong.cpp": '#include "engine/core/Fine.h"\n#include "engine/ui/Text.h"\n',
            "ads/Wrong.cpp": '#include <vector>\n\n#include "survival/playgame.h"\n',
            "survival/Fine.cpp": '#include "ads/AdBridge.h"\n#include "Local.h"\n',
        }
        for rel, text in files.items():
            os.makedirs(os.path.join(d, os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(d, rel), "w", encoding="utf-8") as f:
                f.write(text)
        got = check(d)
        want = [
            "src/ads/Wrong.cpp:3: ads may not include survival/playgame.h",
            "src/engine/core/Wrong.cpp:2: engine/core may not include engine/ui/Text.h",
        ]
        if sorted(got) != sorted(want):
            print("self-test: expected", want, "got", got)
            return 1
    print("self-test: wrong-way includes are caught")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__.strip())
        return 2
    problems = check(argv[1])
    for p in problems:
        print(p)
    if not problems:
        print("every include follows src/layers.txt")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
