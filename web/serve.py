#!/usr/bin/python3
"""Serves the browser build on localhost the way a web server would send it:
each file gzip-compressed for a browser that takes it so (compressed once,
again when the file changes), the others as they are.

    web/serve.py BUILD_WEB_DIR PORT"""
import functools
import gzip
import http.server
import io
import os
import sys


class CompressingHandler(http.server.SimpleHTTPRequestHandler):
    packed = {}  # path: (modification time, compressed contents)

    def send_head(self):
        path = self.translate_path(self.path)
        if not os.path.isfile(path) or 'gzip' not in self.headers.get('Accept-Encoding', ''):
            return super().send_head()
        changed = os.path.getmtime(path)
        kept = self.packed.get(path)
        if not kept or kept[0] != changed:
            with open(path, 'rb') as f:
                kept = self.packed[path] = (changed, gzip.compress(f.read(), 6))
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(kept[1])))
        self.send_header('Cache-Control', 'no-cache')
        self.end_headers()
        return io.BytesIO(kept[1])


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(CompressingHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)
    print(f'serving {folder} on http://localhost:{port}/ (compressed)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
