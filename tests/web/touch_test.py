#!/usr/bin/python3
"""The page played by touch in headless Chromium, as on a phone: sound starts
with the first touch; a tap on the name field focuses the page's own text
field (which raises a phone's keyboard), typed text and an input method's
Chinese composition reach the name, Backspace and Enter work, and the name
is saved as the player's; in the city one finger holds the stick while a
second taps a button, and both act.

    tests/web/touch_test.py BUILD_WEB_DIR [OUT_DIR]

Serves BUILD_WEB_DIR on a free localhost port; the screenshots go to OUT_DIR
(default: a temporary folder, printed), to be looked at."""
import sys
import time

from chromium import GAME, GOT_IT, SLOT1, START, STICK, Page, check, run_test

ENTER_NAME = (640, 410)  # the new game's "enter a name"
NAME_FIELD = (640, 310)  # the name entry
PEOPLE = (668, 45)       # the arrow's "people" mode, next to "bins"
# The yellow bar under the arrow's chosen mode: under "bins", under "people".
UNDER_BINS, UNDER_PEOPLE = (505, 88, 600, 97), (620, 88, 715, 97)
BAR = 'r > 200 && g > 170 && b < 110'
STREET = (490, 110, 1020, 360)  # the street ahead

# Headless Chromium lets sound start without a touch; a phone's browser does
# not: here, as there, a context made before the page was touched starts
# suspended, and only the page's own resume() can start it.
PHONE_SOUND = '''
const RealContext = window.AudioContext;
window.AudioContext = window.webkitAudioContext = class extends RealContext {
  constructor(...args) {
    super(...args);
    if (!navigator.userActivation.hasBeenActive) this.suspend();
  }
};'''
SOUND = 'Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"'


def key(page, name, code):
    for kind in ('keyDown', 'keyUp'):
        page.cdp('Input.dispatchKeyEvent', type=kind, key=name, code=name, windowsVirtualKeyCode=code)
    time.sleep(0.3)


def name_entry(page):
    good = True
    page.tap(ENTER_NAME)
    page.tap(NAME_FIELD, settle=0.5)
    focused = page.d.execute_script('return document.activeElement && document.activeElement.id')
    good &= check("a tap on the name field focuses the page's text field", focused == 'keyboard', str(focused))
    page.cdp('Input.insertText', text='小明')
    time.sleep(0.3)
    page.cdp('Input.imeSetComposition', text='dong', selectionStart=4, selectionEnd=4)
    time.sleep(0.5)
    page.shot('name-composing')
    page.cdp('Input.insertText', text='东')  # the input method's choice ends the composition
    time.sleep(0.3)
    page.cdp('Input.insertText', text='x')
    time.sleep(0.3)
    key(page, 'Backspace', 8)
    page.shot('name-typed')
    field = page.d.execute_script('return document.getElementById("keyboard").value')
    good &= check("the page's text field keeps nothing back", field == '', repr(field))
    key(page, 'Enter', 13)
    page.wait_for('FS.analyzePath("/saves/curbside/prefs.sqlite").exists', 10)
    time.sleep(7)  # the loading bar, then the city
    name = page.prefs().get('playername')
    good &= check('typed and composed text, Backspace and Enter make the name', name == '小明东', str(name))
    return good


def two_fingers(page):
    """Finger 0 holds the stick forward; finger 1 taps "people" meanwhile."""
    page.tap(GOT_IT, settle=0.5)
    ahead = (STICK[0], STICK[1] - 110)
    points = lambda *p: [{'x': x, 'y': y, 'id': i} for i, (x, y) in p]
    page.cdp('Input.dispatchTouchEvent', type='touchStart', touchPoints=points((0, STICK)))
    for k in range(1, 11):
        at = (STICK[0], STICK[1] - 11 * k)
        page.cdp('Input.dispatchTouchEvent', type='touchMove', touchPoints=points((0, at)))
        time.sleep(0.03)
    time.sleep(0.5)
    before = page.shot('two-fingers-before')
    page.cdp('Input.dispatchTouchEvent', type='touchStart', touchPoints=points((0, ahead), (1, PEOPLE)))
    time.sleep(0.1)
    page.cdp('Input.dispatchTouchEvent', type='touchEnd', touchPoints=points((1, PEOPLE)))  # finger 1 lifts
    time.sleep(0.6)
    during = page.shot('two-fingers-during')
    time.sleep(0.6)
    later = page.shot('two-fingers-later')
    page.cdp('Input.dispatchTouchEvent', type='touchEnd', touchPoints=points((0, ahead)))
    share = lambda shot, box: page.colour_share(shot, box, BAR)
    good = check('a second finger taps "people" while the first holds the stick',
                 share(before, UNDER_BINS) > 0.5 and share(during, UNDER_PEOPLE) > 0.5 and share(during, UNDER_BINS) < 0.2,
                 f'bar under bins {share(before, UNDER_BINS):.2f} -> {share(during, UNDER_BINS):.2f}, '
                 f'under people {share(during, UNDER_PEOPLE):.2f}')
    walked = page.difference(during, later, STREET)
    good &= check('the first finger still walks the newcomer after the tap', walked > 4, f'difference {walked:.1f}')
    return good


def by_touch(base, out):
    page = Page(base + GAME, out, init_script=PHONE_SOUND)
    good = True
    try:
        page.open()
        sound = page.d.execute_script('return ' + SOUND)
        good &= check('sound waits for the first touch', sound == 'suspended', sound)
        page.tap(START)
        sound = page.d.execute_script('return ' + SOUND)
        good &= check('sound runs after the first touch', sound == 'running', sound)
        page.tap(SLOT1)
        good &= name_entry(page)
        good &= two_fingers(page)
    finally:
        page.close()
    return good


if __name__ == '__main__':
    sys.exit(run_test(by_touch))
