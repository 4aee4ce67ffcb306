"""Headless Chromium for the browser build's tests and benchmarks: a page
on a phone-sized touch screen, its screenshots, and the game's preference
store read from the page's file system."""
import base64
import functools
import http.server
import os
import sqlite3
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'web'))
from serve import CompressingHandler  # noqa: E402
from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

WIDTH, HEIGHT = 1280, 720
# The page's address after the server: a fixed date and seed for the game.
GAME = '/index.html?--date=2026-12-22&--seed=5'


# Where the game's controls are on a 1280x720 screen.
START = (640, 480)          # the title's "start game"
SLOT1 = (260, 400)          # the first (empty) save
DEFAULT_NAME = (640, 310)   # the new game's "use the default name"
GOT_IT = (640, 540)         # "got it" on the newcomer's card
STICK = (230, 500)          # the stick's centre
LOADING_BAR = (260, 366, 1020, 394)  # the loading scene's bar, inside its frame
VIDEO = (1145, 145)         # "watch video +200"
NOTICE = (280, 652, 1000, 704)  # the game's notice at the bottom: x0, y0, x1, y1
# The notice's panel colour (a dark red-brown).
NOTICE_COLOUR = 'r > 38 && r < 60 && g > 20 && g < 36 && b > 17 && b < 33 && r - b > 15'
SAVES = '/saves/curbside/'  # the game's data folder in the page's file system


# How long a page may take to load, and a script in it to answer, before the
# test fails with that said (rather than waiting for good).
PAGE_LOAD_SECONDS, SCRIPT_SECONDS = 90, 60


def _start(options):
    """Chromium under its driver; a start that fails (seen now and then on a
    loaded machine) is tried once more before the test fails with the reason."""
    for attempt in (1, 2):
        try:
            driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
            driver.set_page_load_timeout(PAGE_LOAD_SECONDS)
            driver.set_script_timeout(SCRIPT_SECONDS)
            return driver
        except WebDriverException as e:
            reason = (e.msg or str(e)).strip().splitlines()[0]
            print(f'headless Chromium did not start (try {attempt} of 2): {reason}', file=sys.stderr)
            if attempt == 2:
                raise


class Page:
    """A phone-sized touch screen in headless Chromium; `init_script` runs in
    every document before the page's own scripts."""

    def __init__(self, url, out, init_script=None):
        self.url, self.out = url, out
        options = Options()
        options.binary_location = '/usr/bin/chromium'
        for a in ['--headless=new', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                  '--ignore-gpu-blocklist', '--autoplay-policy=user-gesture-required', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', '--no-first-run']:
            options.add_argument(a)
        if hasattr(os, 'geteuid') and os.geteuid() == 0:
            options.add_argument('--no-sandbox')  # Chromium will not start as root without it
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.d = _start(options)
        self.console = []
        self.cdp('Emulation.setDeviceMetricsOverride',
                 width=WIDTH, height=HEIGHT, deviceScaleFactor=1, mobile=True)
        self.cdp('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
        if init_script:
            self.cdp('Page.addScriptToEvaluateOnNewDocument', source=init_script)

    def cdp(self, command, **args):
        return self.d.execute_cdp_cmd(command, args)

    def open(self, url=None):
        self.d.get(url or self.url)
        self.wait_for('typeof Module !== "undefined" && Module.firstFrameAt !== undefined', 60)
        time.sleep(2)  # the title's first frames

    def wait_for(self, condition, seconds):
        end = time.time() + seconds
        while time.time() < end:
            if self.d.execute_script('return ' + condition):
                return
            time.sleep(0.2)
        raise AssertionError('the page never got to: ' + condition)

    def touch(self, kind, points):
        self.cdp('Input.dispatchTouchEvent', type=kind,
                 touchPoints=[{'x': x, 'y': y, 'id': i} for i, (x, y) in enumerate(points)])

    def tap(self, at, settle=0.8):
        self.touch('touchStart', [at])
        time.sleep(0.1)
        self.touch('touchEnd', [])
        time.sleep(settle)

    def drag(self, start, end, hold):
        self.touch('touchStart', [start])
        for k in range(1, 11):
            f = k / 10
            self.touch('touchMove', [(start[0] + f * (end[0] - start[0]), start[1] + f * (end[1] - start[1]))])
            time.sleep(0.03)
        time.sleep(hold)
        self.touch('touchEnd', [])

    def shot(self, name):
        data = self.cdp('Page.captureScreenshot', format='png')['data']
        path = os.path.join(self.out, name + '.png')
        with open(path, 'wb') as f:
            f.write(base64.b64decode(data))
        return data

    def difference(self, a, b, box):
        """Mean difference (0..255) of two screenshots inside box, worked out in the page."""
        return self.d.execute_async_script('''
            const [a, b, box, done] = arguments;
            const load = src => new Promise(r => { const i = new Image(); i.onload = () => r(i); i.src = src; });
            Promise.all([load('data:image/png;base64,' + a), load('data:image/png;base64,' + b)]).then(([ia, ib]) => {
              const w = box[2] - box[0], h = box[3] - box[1];
              const px = img => { const c = document.createElement('canvas'); c.width = w; c.height = h;
                const g = c.getContext('2d'); g.drawImage(img, -box[0], -box[1]); return g.getImageData(0, 0, w, h).data; };
              const pa = px(ia), pb = px(ib);
              let sum = 0;
              for (let i = 0; i < pa.length; i += 4)
                sum += (Math.abs(pa[i] - pb[i]) + Math.abs(pa[i + 1] - pb[i + 1]) + Math.abs(pa[i + 2] - pb[i + 2])) / 3;
              done(sum / (w * h));
            });''', a, b, list(box))

    def colour_share(self, shot, box, test):
        """The share of the pixels in box whose colour passes `test` (a JS expression of r, g, b)."""
        return self.d.execute_async_script('''
            const [src, box, done] = arguments;
            const i = new Image();
            i.onload = () => {
              const w = box[2] - box[0], h = box[3] - box[1], c = document.createElement('canvas');
              c.width = w; c.height = h;
              const g = c.getContext('2d'); g.drawImage(i, -box[0], -box[1]);
              const p = g.getImageData(0, 0, w, h).data;
              let n = 0;
              for (let k = 0; k < p.length; k += 4) { const r = p[k], g = p[k + 1], b = p[k + 2]; if (''' + test + ''') ++n; }
              done(n / (w * h));
            };
            i.src = 'data:image/png;base64,' + src;''', shot, list(box))

    def new_game(self):
        """Taps start, the first save and the default name, waits for the city
        and puts the newcomer's card away."""
        self.tap(START)
        self.tap(SLOT1)
        self.tap(DEFAULT_NAME)
        self.wait_for('FS.analyzePath("/saves/curbside/prefs.sqlite").exists', 10)
        # The loading bar, then the city; on a slow machine the bar's 5 s
        # take longer, so wait while the bar (orange on grey) fills its place.
        end = time.time() + 90
        while self.colour_share(self.shot('loading'), LOADING_BAR,
                                '(r > 200 && g > 130 && g < 200 && b < 110) || (Math.abs(r - 64) < 14 && Math.abs(b - 70) < 16)') > 0.9:
            if time.time() > end:
                raise AssertionError('the city never opened after the new game')
            time.sleep(0.5)
        time.sleep(1)
        self.tap(GOT_IT, settle=0.5)

    def prefs(self):
        """The game's preference store as the page's file system holds it."""
        files = self.d.execute_script(_BASE64 + '''
            const out = {};
            for (const name of FS.readdir('/saves/curbside'))
              if (name.startsWith('prefs.sqlite')) out[name] = base64(FS.readFile('/saves/curbside/' + name));
            return out;''')
        return store_rows({name: base64.b64decode(data) for name, data in files.items()})

    def stored(self):
        """The files of the game's data folder as IndexedDB holds them (what
        the next visit reads): {name: bytes}."""
        files = self.d.execute_async_script(_BASE64 + _OPEN_SAVES + '''
            const done = arguments[arguments.length - 1];
            openSaves(db => {
              const out = {};
              const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
              cursor.onsuccess = () => {
                const c = cursor.result;
                if (!c) { db.close(); done(out); return; }
                if (c.key.startsWith(''' + repr(SAVES) + ''') && c.value.contents)
                  out[c.key.slice(''' + str(len(SAVES)) + ''')] = base64(c.value.contents);
                c.continue();
              };
            }, error => done({error: String(error)}));''')
        if 'error' in files:
            raise AssertionError('IndexedDB: ' + files['error'])
        return {name: base64.b64decode(data) for name, data in files.items()}

    def replace_stored(self, name, data):
        """Puts `data` (bytes, or None to remove it) as the stored file `name`
        of the game's data folder, for the next visit to read."""
        error = self.d.execute_async_script(_OPEN_SAVES + '''
            const [path, data, done] = arguments;
            openSaves(db => {
              const t = db.transaction('FILE_DATA', 'readwrite'), store = t.objectStore('FILE_DATA');
              if (data === null) {
                store.delete(path);
              } else {
                const bytes = Uint8Array.from(atob(data), c => c.charCodeAt(0));
                store.put({timestamp: new Date(), mode: 33206, contents: bytes}, path);
              }
              t.oncomplete = () => { db.close(); done(null); };
              t.onerror = () => done(String(t.error));
            }, error => done(String(error)));''', SAVES + name, None if data is None else base64.b64encode(data).decode())
        if error:
            raise AssertionError('IndexedDB: ' + error)

    def watch_stored(self):
        """From now on the page notes, every 10 ms, the preference store's files
        in IndexedDB whenever they change, and the time of every touch's end."""
        self.d.execute_script(_BASE64 + _OPEN_SAVES + '''
            window.watched = {copies: [], touchEnds: []};
            window.addEventListener('touchend', () => watched.touchEnds.push(performance.now()), true);
            const from = ''' + repr(SAVES + 'prefs.sqlite') + ''';
            openSaves(db => {
              let last = '';
              const look = () => {
                const t = db.transaction('FILE_DATA').objectStore('FILE_DATA');
                const range = IDBKeyRange.bound(from, from + '\\uffff');
                const keys = t.getAllKeys(range), values = t.getAll(range);
                values.onsuccess = () => {
                  const files = {};
                  keys.result.forEach((key, i) => { files[key.slice(''' + str(len(SAVES)) + ''')] = base64(values.result[i].contents); });
                  const text = JSON.stringify(files);
                  if (text !== last) { last = text; watched.copies.push({at: performance.now(), files: files}); }
                  setTimeout(look, 10);
                };
              };
              look();
            }, () => {});''')

    def watched(self):
        """What watch_stored noted: the touches' ends (page ms) and the
        copies [(page ms, {name: bytes})]."""
        w = self.d.execute_script('return window.watched')
        return w['touchEnds'], [(c['at'], {n: base64.b64decode(b) for n, b in c['files'].items()}) for c in w['copies']]

    def logged(self, text):
        """True when the page's console has shown `text` so far."""
        self.console += [entry['message'] for entry in self.d.get_log('browser')]
        return any(text in line for line in self.console)

    def close(self):
        self.d.quit()


# Page-side helpers: bytes to base64, and the IndexedDB database where the
# page's file system keeps the folder /saves (one record a file, by path).
_BASE64 = '''
    const base64 = view => {
      const bytes = new Uint8Array(view.buffer, view.byteOffset, view.byteLength);  // files may be kept as Int8Array
      let s = '';
      for (let i = 0; i < bytes.length; i += 8192) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
      return btoa(s);
    };'''
_OPEN_SAVES = '''
    const openSaves = (then, failed) => {
      const request = indexedDB.open('/saves');
      request.onsuccess = () => then(request.result);
      request.onerror = () => failed(request.error);
    };'''


def store_rows(files):
    """The rows of a preference store from its files ({name: bytes}, the
    database and its write-ahead log): {key: value}."""
    with tempfile.TemporaryDirectory() as tmp:
        for name, data in files.items():
            if name.startswith('prefs.sqlite'):
                with open(os.path.join(tmp, name), 'wb') as f:
                    f.write(data)
        db = sqlite3.connect(os.path.join(tmp, 'prefs.sqlite'))
        try:
            return {k: (v if v is not None else i) for k, i, v in db.execute('SELECT key, ivalue, svalue FROM prefs')}
        finally:
            db.close()


def serve(folder, compressed=False):
    """A server for `folder` on a free localhost port; `compressed`: as
    `scripts/web --serve` sends it (web/serve.py), gzip-compressed."""
    class Quiet(CompressingHandler if compressed else http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass
    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def check(what, ok, detail=''):
    """Prints one check's outcome and returns it."""
    print(('ok   ' if ok else 'FAIL ') + what + (f' ({detail})' if detail else ''))
    return ok


def run_test(test):
    """The command line of a browser test: BUILD_WEB_DIR [OUT_DIR]. Serves
    BUILD_WEB_DIR on a free localhost port and calls test(base address,
    screenshot folder), which returns whether every check held; the
    screenshots go to OUT_DIR (default: a temporary folder, printed), to be
    looked at. The files go out compressed, as `scripts/web --serve` sends
    them. Returns the exit status."""
    build = sys.argv[1]
    out = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix='curbside-web-shots-')
    os.makedirs(out, exist_ok=True)
    server = serve(build, compressed=True)
    try:
        good = test(f'http://127.0.0.1:{server.server_address[1]}', out)
    finally:
        server.shutdown()
    print('screenshots in ' + out)
    return 0 if good else 1
