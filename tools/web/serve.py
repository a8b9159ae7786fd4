#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1 the way a real host must.

The game's workers need SharedArrayBuffer, which browsers give only to a page
that is cross-origin isolated, so every answer carries the two isolation
headers; .wasm goes out as application/wasm so that it compiles while it
downloads. Files are sent gzip-compressed when the browser accepts it, as any
production server would, which is also what the size report counts.

usage: serve.py FOLDER [PORT]   (PORT 0 picks a free one; the address is printed)
"""
import functools
import gzip
import http.server
import os
import sys

COMPRESSIBLE = {".html", ".js", ".wasm", ".data", ".json"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream"}
    _gzipped = {}

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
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


def make_server(folder, port=0, handler_class=Handler):
    handler = functools.partial(handler_class, directory=folder)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    server = make_server(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 8080)
    print(f"Polyanka is at http://127.0.0.1:{server.server_address[1]}/polyanka.html (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
