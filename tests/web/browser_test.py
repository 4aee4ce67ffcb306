#!/usr/bin/python3
"""The browser build played in headless Chromium as a phone would: the page
loads and shows the title, taps start a new game, a drag on the stick walks
the newcomer, the city shows the street and the HUD, and money earned is
still there after the page is reloaded; turned to portrait, the screen
follows.

    tests/web/browser_test.py BUILD_WEB_DIR [OUT_DIR]

Serves BUILD_WEB_DIR on a free localhost port; the screenshots go to OUT_DIR
(default: a temporary folder, printed), to be looked at."""
import sys
import time

from chromium import GAME, HEIGHT, STICK, VIDEO, WIDTH, Page, check, run_test, store_rows

ROAD = (450, 380, 900, 720)  # the road ahead of the newcomer: x0, y0, x1, y1
STREET = (490, 90, 1020, 360)  # the street further on, with its cars and houses


def play(base, out):
    page = Page(base + GAME + '&--ads=instant', out)
    good = True
    try:
        page.open()
        title = page.shot('title')
        # The title's picture: a dusk sky over the street, not a blank canvas.
        good &= check('the page loads and draws the title',
                      page.colour_share(title, (0, 0, WIDTH, 200), 'b > 40 && b > g') > 0.5)

        page.new_game()
        city = page.shot('city')
        prefs = page.prefs()
        good &= check('taps on start, a save and the default name start a new game',
                      prefs.get('data') == 1 and prefs.get('playername') == '玩家1', str({k: prefs.get(k) for k in ('data', 'playername')}))
        # The HUD's dark panel top left, the grey road below the newcomer.
        hud = page.colour_share(city, (20, 60, 460, 220), 'r < 90 && g < 90 && b < 90')
        road = page.colour_share(city, ROAD, 'Math.abs(r - g) < 16 && Math.abs(g - b) < 20 && r > 25 && r < 110')
        good &= check('the city shows the HUD and the street', hud > 0.4 and road > 0.4, f'hud {hud:.2f}, road {road:.2f}')

        time.sleep(1.5)
        still = page.shot('city-still')
        idle = page.difference(city, still, STREET)
        page.drag(STICK, (STICK[0], STICK[1] - 110), 2.0)
        time.sleep(0.3)
        walked = page.shot('city-walked')
        moved = page.difference(still, walked, STREET)
        good &= check('a drag on the stick walks the newcomer (the street ahead moves)', moved > 2 * idle + 4,
                      f'difference {moved:.1f} after the drag, {idle:.1f} standing')

        # Paid at once, saved, and copied to IndexedDB. The time from the
        # tap's end to the first copy there that holds the money is reported
        # (the aim is under a second); a loaded machine may take longer, so
        # only the copy itself is checked.
        page.watch_stored()
        time.sleep(0.5)
        page.tap(VIDEO, settle=2.0)
        money = page.prefs().get('money')
        good &= check('a watched video pays 200', money == 200, f'money {money}')
        durable = []
        for _ in range(40):
            touch_ends, copies = page.watched()
            durable = [at - touch_ends[-1] for at, files in copies
                       if at > touch_ends[-1] and store_rows(files).get('money') == 200]
            if durable:
                break
            time.sleep(0.25)
        good &= check('the money is copied to IndexedDB', bool(durable),
                      f'{durable[0]:.0f} ms after the tap (aim: under 1000 ms)' if durable else 'never')
        # Left three frames after a change, with no frame after that (the
        # game's own save would come a good half second later): the page has
        # the game write its store and copies it then.
        page.tap(VIDEO, settle=0)
        page.d.execute_script('''
            let frames = 0;
            Module.postMainLoop = () => {
              if (++frames < 3) return;
              Module.postMainLoop = null;
              Module.pauseMainLoop();
              window.dispatchEvent(new PageTransitionEvent('pagehide'));
            };''')
        # No frame runs now, so only the page's copy on leaving can bring the
        # money there; on a loaded machine the copy takes a while.
        for _ in range(40):
            time.sleep(0.25)
            money = store_rows(page.stored()).get('money')
            if money == 400:
                break
        page.d.execute_script('Module.resumeMainLoop()')
        good &= check('a change just before the page is left is in IndexedDB', money == 400, f'money {money}')
        page.open()  # navigating to the page again reloads it
        page.shot('reloaded')
        money = page.prefs().get('money')
        good &= check('the money is still there after a reload', money == 400, f'money {money}')

        # Turned to portrait: the canvas, and with it the game's screen, follows.
        page.cdp('Emulation.setDeviceMetricsOverride', width=HEIGHT, height=WIDTH, deviceScaleFactor=1, mobile=True)
        time.sleep(1.5)
        page.shot('portrait')
        size = page.d.execute_script('const c = document.getElementById("canvas"); return [c.width, c.height]')
        good &= check('the screen follows a turn to portrait', size == [HEIGHT, WIDTH], f'canvas {size}')
    finally:
        page.close()
    return good


if __name__ == '__main__':
    sys.exit(run_test(play))
