#!/usr/bin/python3
"""The browser's data in two downloads, so that the title shows before the
city and the story have arrived:

- the first (FIRST.data, its files listed in FIRST.json): the first scene
  and the prefabs it names (and those they name), the engine's own notice,
  the sounds they play as they appear, every picture, text and animator, and
  the font cut down to the characters of the game's own texts (every string
  table, scene and prefab, and printable ASCII; also written to FONT_OUT);
- the rest (REST.data with REST.json), fetched by the page after the title's
  first frame: everything else, the full font among it (for the names
  players type).

web/page.js puts the files of each into the page's file system under
/assets. The game stands still after its first frame until the rest is there
(src/engine/setup/FrameLoop.cpp), so only that frame has to find its files in
the first download.

    web/packages.py ASSETS FIRST_SCENE FIRST REST FONT_OUT"""
import json
import os
import sys

from fontTools import subset

FONT = 'fonts/wqy-microhei.ttc'
TITLE_FONT = 'fonts/wqy-microhei-title.ttf'  # the name src/engine/sdl/Glyphs.h reads it by
ENGINE_PREFABS = ['SystemNotice']  # instantiated by the engine itself, maybe on the first frame
FIRST_FOLDERS = ('sprites/', 'text/', 'animators/')


def strings(node):
    if isinstance(node, str):
        yield node
    elif isinstance(node, list):
        for item in node:
            yield from strings(item)
    elif isinstance(node, dict):
        for item in node.values():
            yield from strings(item)


def awake_clips(node):
    """The clips of the sound sources in `node` that play as they appear."""
    if isinstance(node, dict):
        for c in node.get('components', []):
            if c.get('class') == 'AudioSource' and c.get('playOnAwake') and c.get('clip'):
                yield c['clip']
        for item in node.values():
            yield from awake_clips(item)
    elif isinstance(node, list):
        for item in node:
            yield from awake_clips(item)


def first_files(assets, scene):
    """What the title's first frame may read, as paths under `assets`."""
    first = {f'scenes/{scene}.json'}
    todo = [f'scenes/{scene}.json'] + [f'prefabs/{p}.json' for p in ENGINE_PREFABS]
    while todo:
        path = todo.pop()
        first.add(path)
        with open(os.path.join(assets, path), encoding='utf-8') as f:
            doc = json.load(f)
        for name in set(strings(doc)):
            prefab = f'prefabs/{name}.json'
            if prefab not in first and os.path.isfile(os.path.join(assets, prefab)):
                todo.append(prefab)
        first.update(f'sounds/{clip}.wav' for clip in awake_clips(doc))
    return first


def all_files(assets):
    for folder, _, names in os.walk(assets):
        for name in names:
            yield os.path.relpath(os.path.join(folder, name), assets).replace(os.sep, '/')


def game_text(assets):
    """Every character of the game's texts, scenes and prefabs, with printable ASCII."""
    chars = {chr(c) for c in range(0x20, 0x7f)}
    for path in all_files(assets):
        if path.startswith(('text/', 'scenes/', 'prefabs/')):
            with open(os.path.join(assets, path), encoding='utf-8') as f:
                chars.update(f.read())
    return ''.join(sorted(c for c in chars if c.isprintable()))


def title_font(source, text, out):
    options = subset.Options()
    options.font_number = 0  # the face the game opens (Micro Hei, not its Mono twin)
    options.hinting = True  # the same pixels as the full font
    options.notdef_outline = True
    options.name_IDs = ['*']
    options.drop_tables += ['FFTM']  # FontForge's time stamps
    font = subset.load_font(source, options)
    cutter = subset.Subsetter(options)
    cutter.populate(text=text)
    cutter.subset(font)
    subset.save_font(font, out, options)


def write_download(files, prefix):
    """The files ({path under the assets: file to read}) one after the other
    in PREFIX.data, each with its place there in PREFIX.json."""
    listing, offset = [], 0
    with open(prefix + '.data', 'wb') as data:
        for path, source in sorted(files.items()):
            with open(source, 'rb') as f:
                content = f.read()
            data.write(content)
            listing.append({'path': '/assets/' + path, 'start': offset, 'end': offset + len(content)})
            offset += len(content)
    with open(prefix + '.json', 'w', encoding='utf-8') as f:
        json.dump(listing, f, separators=(',', ':'))


def main():
    assets, scene, first_prefix, rest_prefix, font_out = sys.argv[1:6]
    paths = sorted(all_files(assets))
    first = first_files(assets, scene)
    first.update(p for p in paths if p.startswith(FIRST_FOLDERS))
    first.discard(FONT)
    title_font(os.path.join(assets, FONT), game_text(assets), font_out)
    title = {p: os.path.join(assets, p) for p in first}
    title[TITLE_FONT] = font_out
    write_download(title, first_prefix)
    write_download({p: os.path.join(assets, p) for p in paths if p not in first}, rest_prefix)
    return 0


if __name__ == '__main__':
    sys.exit(main())
