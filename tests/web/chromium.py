"""Headless Chromium for the browser build's tests and benchmarks: a page
on a phone-sized touch screen, its screenshots, and the game's preference
store read from the page's file system."""
import base64
import functools
import http.server
import os
import sqlite3
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

WIDTH, HEIGHT = 1280, 720


class Page:
    def __init__(self, url, out):
        self.url, self.out = url, out
        options = Options()
        options.binary_location = '/usr/bin/chromium'
        for a in ['--headless=new', '--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader',
                  '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--autoplay-policy=user-gesture-required']:
            options.add_argument(a)
        self.d = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.cdp('Emulation.setDeviceMetricsOverride',
                 width=WIDTH, height=HEIGHT, deviceScaleFactor=1, mobile=True)
        self.cdp('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)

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

    def prefs(self):
        """The game's preference store as the page's file system holds it."""
        files = self.d.execute_script('''
            const out = {};
            for (const name of FS.readdir('/saves/curbside'))
              if (name.startsWith('prefs.sqlite')) {
                const bytes = FS.readFile('/saves/curbside/' + name);
                let s = ''; for (let i = 0; i < bytes.length; i += 8192) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
                out[name] = btoa(s);
              }
            return out;''')
        with tempfile.TemporaryDirectory() as tmp:
            for name, data in files.items():
                with open(os.path.join(tmp, name), 'wb') as f:
                    f.write(base64.b64decode(data))
            db = sqlite3.connect(os.path.join(tmp, 'prefs.sqlite'))
            rows = {k: (v if v is not None else i) for k, i, v in db.execute('SELECT key, ivalue, svalue FROM prefs')}
            db.close()
            return rows

    def close(self):
        self.d.quit()


def serve(folder):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass
    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server
