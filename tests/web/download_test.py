#!/usr/bin/python3
"""The page's data in two downloads, in headless Chromium: the title shows
from the first alone, as it does with everything there (no picture, sound or
character missing); what the player does before the rest has arrived waits
for it and then takes effect; a page that starts in another scene waits for
all of its data.

    tests/web/download_test.py BUILD_WEB_DIR [OUT_DIR]

The page's address gets "&hold": the rest of the data is then held back until
the test lets it go."""
import sys
import time

from chromium import GAME, HEIGHT, START, WIDTH, Page, check, run_test

HOLD_REST = '''
(() => {
  if (!location.search.includes('hold')) return;
  const open = XMLHttpRequest.prototype.open, send = XMLHttpRequest.prototype.send, held = [];
  XMLHttpRequest.prototype.open = function (method, url) {
    this.held = String(url).endsWith('index.rest.data');
    return open.apply(this, arguments);
  };
  XMLHttpRequest.prototype.send = function () {
    if (!this.held || window.restLetGo) return send.apply(this, arguments);
    held.push(() => send.apply(this, arguments));
  };
  window.letRestGo = () => { window.restLetGo = true; held.splice(0).forEach(go => go()); };
})();'''
SCREEN = (0, 0, WIDTH, HEIGHT)
# What the game logs when a file it reads is not there.
MISSING = ['showing a placeholder', 'no sound file', 'cannot read', 'cannot open']


def downloads(base, out):
    page = Page(base + GAME, out, init_script=HOLD_REST)
    good = True
    try:
        page.open(base + GAME + '&hold')
        held = page.shot('title-first-download')
        waiting = page.d.execute_script('return Module.dataOnItsWay === true')
        page.tap(START)
        tapped = page.shot('title-tapped-while-waiting')
        still = page.difference(held, tapped, SCREEN)
        good &= check('the title shows from the first download, the game standing still for the rest',
                      waiting and still < 0.5, f'difference after a tap {still:.2f}')
        page.d.execute_script('letRestGo()')
        page.wait_for('Module.dataOnItsWay === false', 30)
        time.sleep(1.5)
        slots = page.shot('slots-after-the-rest')
        moved = page.difference(held, slots, SCREEN)
        good &= check('the tap made meanwhile takes effect once the rest is there', moved > 5,
                      f'difference {moved:.1f}')
        missing = [m for m in MISSING if page.logged(m)]
        good &= check('the title found every file it read in the first download', not missing, ', '.join(missing))

        page.open()
        page.wait_for('Module.dataOnItsWay === false', 30)
        full = page.shot('title-all-data')
        same = page.difference(held, full, SCREEN)
        good &= check('the title from the first download is the title with all the data', same < 0.5,
                      f'difference {same:.2f}')

        page.d.get(base + GAME + '&--scene=Splash&hold')
        time.sleep(3)
        early = page.d.execute_script('return Module.firstFrameAt !== undefined')
        page.d.execute_script('letRestGo()')
        page.wait_for('Module.firstFrameAt !== undefined', 30)
        good &= check('a page that starts in another scene waits for all of its data', not early)
    finally:
        page.close()
    return good


if __name__ == '__main__':
    sys.exit(run_test(downloads))
