#!/usr/bin/python3
"""Page load to the title's first frame in headless Chromium, against the
floor page (floor.html: SDL2 + WebGL2 that clears and presents once),
measured in the same run, the browser's cache off as on a first visit.

    bench/web/startup.py BUILD_WEB_DIR [ROUNDS]"""
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'web'))
from chromium import Page, serve  # noqa: E402


def main():
    build, rounds = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 5
    server = serve(build)
    base = f'http://127.0.0.1:{server.server_address[1]}/'
    page = Page(base + 'index.html', tempfile.mkdtemp(prefix='curbside-startup-'))
    page.cdp('Network.setCacheDisabled', cacheDisabled=True)
    times = {'floor.html': [], 'index.html': []}
    try:
        for _ in range(rounds):
            for name in times:
                page.open(base + name)
                times[name].append(page.d.execute_script('return Module.firstFrameAt'))
    finally:
        page.close()
        server.shutdown()
    floor, game = statistics.median(times['floor.html']), statistics.median(times['index.html'])
    print(f'first frame after page load, median of {rounds}: floor {floor:.0f} ms, title {game:.0f} ms, '
          f'{game / floor:.2f}x the floor (at most 2x)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
