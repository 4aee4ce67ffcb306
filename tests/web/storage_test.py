#!/usr/bin/python3
"""The saves in a browser whose storage misbehaves, in headless Chromium: a
browser that refuses IndexedDB, or whose storage is full, lets the game
start and play and shows the game's own notice (gone once the storage takes
the saves again); a damaged or foreign store in IndexedDB is kept aside and
the game starts anew and saves.

    tests/web/storage_test.py BUILD_WEB_DIR [OUT_DIR]

Serves BUILD_WEB_DIR on a free localhost port; the screenshots go to OUT_DIR
(default: a temporary folder, printed), to be looked at."""
import os
import sqlite3
import sys
import tempfile
import time

from chromium import GAME, NOTICE, NOTICE_COLOUR, Page, check, run_test, store_rows

# IndexedDB refused outright, as some private modes do.
REFUSED = '''
IDBFactory.prototype.open = function () {
  throw new DOMException('The user denied permission to access the database.', 'SecurityError');
};'''
# Every write refused for want of room while window.storageFull holds.
FULL = '''
window.storageFull = true;
const put = IDBObjectStore.prototype.put;
IDBObjectStore.prototype.put = function () {
  if (window.storageFull) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
  return put.apply(this, arguments);
};'''


def foreign_database():
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, 'other.sqlite')
        db = sqlite3.connect(path)
        db.executescript('CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ("x", 1);')
        db.close()
        with open(path, 'rb') as f:
            return f.read()


def notice_shown(page, shot):
    return page.colour_share(shot, NOTICE, NOTICE_COLOUR) > 0.3


def unwilling_storage(url, out):
    """Refused or full storage: the game plays and says so."""
    good = True
    for name, script, state in [('refused', REFUSED, 'refused'), ('full', FULL, 'full')]:
        page = Page(url, out, init_script=script)
        try:
            page.open()
            title = page.shot(f'{name}-title')
            good &= check(f'storage {name}: the game starts and shows its notice on the title',
                          notice_shown(page, title))
            page.new_game()
            city = page.shot(f'{name}-city')
            good &= check(f'storage {name}: a new game plays, the notice stays',
                          page.prefs().get('data') == 1 and notice_shown(page, city))
            good &= check(f'storage {name}: the game heard it by name',
                          page.logged(f"the device's storage is {name}"))
            if name == 'full':
                page.d.execute_script('window.storageFull = false')  # room again
                time.sleep(2.5)
                after = page.shot('full-room-again')
                stored = store_rows(page.stored())
                good &= check('storage full: once there is room the saves are copied and the notice goes',
                              stored.get('data') == 1 and not notice_shown(page, after), str(stored.get('data')))
        finally:
            page.close()
    return good


def damaged_store(base, url, out):
    """A damaged or foreign store in IndexedDB: kept aside, the game starts anew."""
    good = True
    for name, bad in [('garbage', b'\x5a' * 5000 + b'not a database'), ('foreign', foreign_database())]:
        page = Page(url, out)
        try:
            page.open()  # a first visit: the saves' records exist
            page.d.get(base + '/elsewhere')  # the same site, without the game
            page.replace_stored('prefs.sqlite', bad)
            for extra in ('prefs.sqlite-wal', 'prefs.sqlite-shm'):
                page.replace_stored(extra, None)
            page.open()
            title = page.shot(f'{name}-title')
            good &= check(f'{name} store: the game reaches the title',
                          page.colour_share(title, (0, 0, 1280, 200), 'b > 40 && b > g') > 0.5)
            good &= check(f'{name} store: the game says it was damaged', page.logged('is damaged'))
            page.new_game()
            stored = page.stored()
            rows = store_rows(stored)
            good &= check(f'{name} store: a new game saves', rows.get('data') == 1, str(rows.get('data')))
            good &= check(f'{name} store: the damaged copy is kept aside', stored.get('prefs.sqlite.damaged-1') == bad,
                          ', '.join(sorted(stored)))
        finally:
            page.close()
    return good


def misbehaving(base, out):
    url = base + GAME
    return unwilling_storage(url, out) & damaged_store(base, url, out)


if __name__ == '__main__':
    sys.exit(run_test(misbehaving))
