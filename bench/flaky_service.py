#!/usr/bin/env python3
"""A local collection service for the soak and the service-down measurement.

Records every event id it is sent and what it answered, so that whoever
started it can count deliveries, duplicates and attempts. Modes:
  up        answer 204
  down      accept the connection and close it at once (the client sees a
            network error; nothing is accepted)
  e500      answer 500
  busy      answer 429 with Retry-After: 2
  slow      hold the answer 6 s (past the client's 5 s limit), then 503
  flaky     each request picks one of the above at random (2 % get a 400)
The mode can be changed with a POST to /mode/<name>; GET /stats returns the
counts as JSON (with the name of every event id it was sent).
"""
import json
import random
import socketserver
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

lock = threading.Lock()
state = {"mode": "up", "requests": 0, "accepted": {}, "attempted": set(), "answers": {}, "names": {}}


def pick(mode):
    if mode == "flaky":
        r = random.random()
        if r < 0.02:
            return "e400"
        return random.choice(["up", "up", "up", "down", "e500", "busy", "slow"])
    return mode


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        with lock:
            body = json.dumps({
                "mode": state["mode"],
                "requests": state["requests"],
                "answers": state["answers"],
                "accepted": state["accepted"],
                "attempted": sorted(state["attempted"]),
                "names": state["names"],
            }).encode()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        if self.path.startswith("/mode/"):
            with lock:
                state["mode"] = self.path[len("/mode/"):]
            self.send_response(204)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        try:
            events = json.loads(body)
            ids = [e.get("dp_event_id", "") for e in events]
            names = {e.get("dp_event_id", ""): e.get("event_name", "") for e in events}
        except Exception:
            ids, names = [], {}
        with lock:
            state["requests"] += 1
            outcome = pick(state["mode"])
            state["answers"][outcome] = state["answers"].get(outcome, 0) + 1
            state["attempted"].update(ids)
            state["names"].update(names)
        if outcome == "down":
            self.close_connection = True
            self.connection.shutdown(2)
            return
        if outcome == "slow":
            time.sleep(6)
            status, headers = 503, []
        elif outcome == "e500":
            status, headers = 500, []
        elif outcome == "busy":
            status, headers = 429, [("Retry-After", "2")]
        elif outcome == "e400":
            status, headers = 400, []
        else:
            status, headers = 204, []
        if status == 204:
            with lock:
                for i in ids:
                    state["accepted"][i] = state["accepted"].get(i, 0) + 1
        try:
            self.send_response(status)
            for k, v in headers:
                self.send_header(k, v)
            self.send_header("Content-Length", "0")
            self.end_headers()
        except OSError:
            pass


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    mode = sys.argv[2] if len(sys.argv) > 2 else "up"
    state["mode"] = mode
    ThreadingHTTPServer.daemon_threads = True
    server = ThreadingHTTPServer(("127.0.0.1", port), Handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
