#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1 as a good static host does.

The game's workers need SharedArrayBuffer, which browsers give only to a page
that is cross-origin isolated. The page's service worker adds the two
isolation headers itself, so a host need not send them; this one does (a
first visit then starts without loading twice), unless --plain asks for a
host that sends none. .wasm goes out as application/wasm so that it compiles
while it downloads. Files are sent gzip-compressed when the browser accepts
it, as any production server would, which is also what the size report
counts.

usage: serve.py FOLDER [PORT] [--plain]   (PORT 0 picks a free one; the address is printed)
"""
import functools
import gzip
import http.server
import os
import sys

COMPRESSIBLE = {".html", ".js", ".wasm", ".data", ".json", ".svg", ".webmanifest"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream", ".svg": "image/svg+xml",
                      ".webmanifest": "application/manifest+json"}
    _gzipped = {}
    # False for a host that sends no isolation headers (--plain).
    isolation = True

    def end_headers(self):
        if self.isolation:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        # Every visit asks whether a file changed; the service worker keeps
        # the copies for starts without a network.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path)
        ext = os.path.splitext(path)[1]
        if ext in COMPRESSIBLE and os.path.isfile(path) and "gzip" in self.headers.get("Accept-Encoding", ""):
            body = self.compressed(path)
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()

    @classmethod
    def compressed(cls, path):
        stamp = os.stat(path).st_mtime_ns
        cached = cls._gzipped.get(path)
        if not cached or cached[0] != stamp:
            with open(path, "rb") as f:
                cached = (stamp, gzip.compress(f.read(), 6))
            cls._gzipped[path] = cached
        return cached[1]

    def log_message(self, fmt, *args):
        if os.environ.get("POLYANKA_SERVE_LOG"):
            super().log_message(fmt, *args)


def make_server(folder, port=0, handler_class=Handler, isolation=True):
    handler_class = type(handler_class.__name__, (handler_class,), {"isolation": isolation})
    handler = functools.partial(handler_class, directory=folder)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    args = [a for a in sys.argv[1:] if a != "--plain"]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    server = make_server(args[0], int(args[1]) if len(args) > 1 else 8080, isolation="--plain" not in sys.argv)
    print(f"Polyanka is at http://127.0.0.1:{server.server_address[1]}/polyanka.html (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
