#!/usr/bin/python3
"""Page load to the title's first frame in headless Chromium, against the
floor page (floor.html: SDL2 + WebGL2 that clears and presents once),
measured in the same run, the browser's cache off as on a first visit. The
pages take turns, after one round of each that is not counted (the browser's
own start); the median, least and most of ROUNDS each, and the median of the
rounds' ratios. At most 2x.

    bench/web/startup.py BUILD_WEB_DIR [ROUNDS]"""
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'web'))
from chromium import Page, serve  # noqa: E402


def first_frame(page, url):
    page.d.get(url)
    page.wait_for('typeof Module !== "undefined" && Module.firstFrameAt !== undefined', 60)
    return page.d.execute_script('return Module.firstFrameAt')


def main():
    build, rounds = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 9
    server = serve(build)  # as the files are: on localhost compressing them only adds work
    base = f'http://127.0.0.1:{server.server_address[1]}/'
    page = Page(base + 'floor.html', tempfile.mkdtemp(prefix='curbside-startup-'))
    page.cdp('Network.enable')  # without it the cache stays on
    page.cdp('Network.setCacheDisabled', cacheDisabled=True)
    times = {'floor.html': [], 'index.html': []}
    try:
        for r in range(rounds + 1):
            for name, kept in times.items():
                t = first_frame(page, base + name)
                if r:
                    kept.append(t)
    finally:
        page.close()
        server.shutdown()
    floor, game = times['floor.html'], times['index.html']
    ratio = statistics.median(g / f for g, f in zip(game, floor))
    spread = lambda t: f'{statistics.median(t):.0f} ms ({min(t):.0f}-{max(t):.0f})'
    print(f'first frame after page load, median (least-most) of {rounds}: floor {spread(floor)}, '
          f'title {spread(game)}; {statistics.median(game) / statistics.median(floor):.2f}x the floor '
          f'(median of the rounds: {ratio:.2f}x; at most 2x)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
