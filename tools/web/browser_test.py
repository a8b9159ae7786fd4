#!/usr/bin/env python3
"""Plays the web build in headless Chromium, on the screens a family has, and
checks what a parent would see.

Serves FOLDER on 127.0.0.1, opens polyanka.html in Debian's chromium (driven
over the DevTools protocol on a pipe, so nothing but the standard library is
needed), and checks, failing with a clear line on the first miss:

  A phone held wide (844x390 at a pixel ratio of 3, touch, a notch's safe
  area), from a host that sends no isolation headers:
  - the service worker makes the page cross-origin isolated (one reload on
    the first visit) and Chromium reports no installability errors;
  - the canvas draws at most twice its CSS size and keeps inside the safe
    area, and so do the corner buttons;
  - the menu is drawn, the start-up film's pictures reach the game, and a
    pinch, a scroll or a long press leaves the page as it is;
  - the promotional link, behind the parent gate, really opens in a new tab
    once the gate's sum is answered by a tap;
  - held upright, the turn-the-device picture covers the page and the game
    does not move on (frames and sound stop), and goes on when turned back;
  - hidden behind another tab, the game stops likewise and goes on after;
  - Place room is played to its win by finger, a second finger pressing and
    dragging another piece during one drag without disturbing it.
  A tablet (1180x820 at a ratio of 2): Food is played to its win by finger.
  A desktop window (1280x800, mouse): Colors to its win by mouse; the music
  setting survives a reload; the timer's parent gate; analytics posts with
  fetch to the service the deployment.json names, and an event refused
  before a reload is accepted after it.
  Offline: the server is stopped and the page reloaded: it starts from the
  service worker's cache and Colors is played to its win.
  A host that sends the isolation headers, with deployment.json files the
  game's parser refuses: the game starts with its shipped values and says so
  in the page's log.

Screenshots go to OUT (default FOLDER/browser-test). The figures (download
size, first menu frame, frame times at each shape, the game's peak memory)
are printed at the end and written to OUT/report.json.

usage: browser_test.py FOLDER [OUT]
"""
import base64
import fcntl
import gzip
import json
import os
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_offline  # noqa: E402
import serve  # noqa: E402

RATE_CLOSE = "Menu/RatePrompt/Root/CloseButton"
TIMER = "BlockTimer/TimerCanvas/"
PROMO = "Menu/PromoButton"
GATE = "ParentGate/Window/"
NUMBER_WORDS = {"один": 1, "два": 2, "три": 3, "четыре": 4, "пять": 5, "шесть": 6, "семь": 7, "восемь": 8,
                "девять": 9}
TOGGLE = "Menu/MusicToggle"
CONSENT = "Menu/Privacy/Block/Panel/Yes"
# The corner buttons of the menu that must keep clear of a notch.
CORNER_BUTTONS = [TOGGLE, "Menu/SoundToggle", "Menu/SettingsButton", TIMER + "TimerButton", PROMO]
# The splash lasts 2.5 s and the buttons come in 2 s after the start-up video, at 60 frames a second.
SPLASH_FRAMES = 200
BUTTONS_IN_FRAMES = 300
# Pictures of the 25-a-second start-up film that must reach the game: a slow
# machine draws fewer frames than the film has, a working one some.
FILM_FRAMES = 10
# Generous bounds for a slow CI machine drawing in software; they only end a
# test that is stuck, nothing waits them out.
START_LIMIT = 120.0
STEP_LIMIT = 30.0
PLAY_LIMIT = 240.0
# Files the game's parser refuses though a browser's JSON.parse reads them:
# a lone surrogate and a number no double holds. Each also names a
# promotional link, which must then not appear.
REFUSED_DEPLOYMENTS = {
    "a lone surrogate": '{"promo_link": "http://localhost/promo", "publisher_site": "\\ud800"}',
    "a number out of range": '{"promo_link": "http://localhost/promo", "analytics_api_key": 1e400}',
}


class Shape:
    def __init__(self, name, width, height, ratio, touch, insets=None, portrait=False):
        self.name, self.width, self.height, self.ratio = name, width, height, ratio
        self.touch, self.insets, self.portrait = touch, insets, portrait

    def __str__(self):
        return f"{self.name} {self.width}x{self.height} at {self.ratio}"


# An iPhone-sized phone held wide, its notch on the left, the home bar below.
PHONE = Shape("phone", 844, 390, 3, touch=True, insets={"left": 47, "right": 47, "top": 0, "bottom": 21})
PHONE_UPRIGHT = Shape("phone upright", 390, 844, 3, touch=True,
                      insets={"left": 0, "right": 0, "top": 47, "bottom": 34}, portrait=True)
TABLET = Shape("tablet", 1180, 820, 2, touch=True, insets={"left": 0, "right": 0, "top": 0, "bottom": 20})
DESKTOP = Shape("desktop", 1280, 800, 1, touch=False)


class Failure(Exception):
    pass


class Collector:
    """A collection service on the page's own origin, named to the page by
    the deployment.json it serves (with a promotional link on another origin
    of this server). It refuses every event (503, busy) until
    `accept_from_next_page` is armed and the next page asks for its
    deployment: only that page's requests can then be accepted, so an event
    accepted then that was refused before came through the browser's storage.
    `deployment_text`, when set, is served instead, as it is. With
    `next_worker` the service worker is served as a next build's would be
    (the same files under another version)."""

    KEY = "K3Y"
    TARGET = "/collect?key=" + KEY
    PROMO_PAGE = "/promo-page"
    STORE_PAGE = "/store-page"

    def __init__(self):
        self._lock = threading.Lock()
        self.requests = []  # (accepted, target, content type, events)
        self.accepting = False
        self.accept_from_next_page = False
        self.deployment_text = None
        self.next_worker = False

    @staticmethod
    def link(host, page):
        # localhost rather than 127.0.0.1: another origin, as a real link is.
        return f"http://localhost:{host.rsplit(':', 1)[-1]}{page}"

    def deployment(self, host):
        with self._lock:
            if self.deployment_text is not None:
                return self.deployment_text.encode()
            if self.accept_from_next_page:
                self.accepting, self.accept_from_next_page = True, False
        return json.dumps({"analytics_api_key": self.KEY,
                           "analytics_base_uri": f"http://{host}/collect?key={{API_KEY}}",
                           "promo_link": self.link(host, self.PROMO_PAGE),
                           "store_web_page": self.link(host, self.STORE_PAGE)}).encode()

    def take(self, target, content_type, body):
        try:
            events = json.loads(body)
        except ValueError:
            events = None
        with self._lock:
            self.requests.append((self.accepting, target, content_type, events))
            return self.accepting

    def events(self, accepted):
        with self._lock:
            return [e for ok, _, _, events in self.requests if ok == accepted and isinstance(events, list)
                    for e in events]

    def handler(self):
        collector = self

        class Handler(serve.Handler):
            def do_GET(self):
                path = self.path.split("?")[0]
                if path in (Collector.PROMO_PAGE, Collector.STORE_PAGE):
                    return self.answer(b"<!doctype html><title>elsewhere</title>", "text/html")
                if path == "/" + WORKER and collector.next_worker:
                    with open(self.translate_path(self.path), encoding="utf-8") as f:
                        text = f.read()
                    version = worker_version(text)
                    text = text.replace(f'"{version}"', f'"{version}{NEXT}"', 1)
                    return self.answer(text.encode(), "text/javascript")
                if path != "/deployment.json":
                    return super().do_GET()
                self.answer(collector.deployment(self.headers.get("Host", "127.0.0.1")), "application/json")

            def answer(self, body, content_type):
                self.send_response(200)
                self.send_header("Content-Type", content_type)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def do_POST(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                accepted = collector.take(self.path, self.headers.get("Content-Type", ""), body)
                self.send_response(200 if accepted else 503)
                self.send_header("Content-Length", "0")
                self.end_headers()

        return Handler


WORKER = make_offline.WORKER
NEXT = "-next"


def worker_version(text):
    return re.search(r'const VERSION = "([^"]+)";', text).group(1)


def worker_files(folder):
    with open(os.path.join(folder, WORKER), encoding="utf-8") as f:
        text = f.read()
    files = json.loads(re.search(r"const FILES = (\{.*?\n\});", text, re.S).group(1))
    return worker_version(text), sorted(files)


def start_server(folder, collector, isolation):
    server = serve.make_server(folder, handler_class=collector.handler(), isolation=isolation)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/polyanka.html"


def stop_server(server):
    server.shutdown()
    server.server_close()


class Browser:
    """Chromium on --remote-debugging-pipe: JSON messages ended by NUL bytes."""

    def __init__(self, profile):
        to_chrome_r, self._to_chrome = os.pipe()
        self._from_chrome, from_chrome_w = os.pipe()
        # Chromium reads commands on fd 3 and answers on fd 4; the child's ends
        # are moved out of the way first so that placing them clobbers nothing.
        high_r = fcntl.fcntl(to_chrome_r, fcntl.F_DUPFD, 10)
        high_w = fcntl.fcntl(from_chrome_w, fcntl.F_DUPFD, 10)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        to_chrome_r, from_chrome_w = high_r, high_w

        def fds():
            os.dup2(to_chrome_r, 3)
            os.dup2(from_chrome_w, 4)

        args = [shutil.which("chromium") or "chromium", "--headless=new", "--remote-debugging-pipe",
                "--no-sandbox", "--no-first-run", "--no-default-browser-check", "--disable-gpu",
                "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--mute-audio",
                "--autoplay-policy=user-gesture-required", f"--user-data-dir={profile}",
                f"--window-size={DESKTOP.width},{DESKTOP.height}", "about:blank"]
        self._log = open(os.path.join(profile, "chromium.log"), "wb")
        self._proc = subprocess.Popen(args, pass_fds=(3, 4), preexec_fn=fds, stdout=self._log, stderr=self._log)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self._next = 0
        self._buffer = b""
        self._answers = {}
        self._lock = threading.Condition()
        self.console = []
        self.targets = []  # the URLs of tabs opened after the first
        threading.Thread(target=self._read, daemon=True).start()
        self.call("Target.setDiscoverTargets", discover=True)
        self.target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self._session = self.call("Target.attachToTarget", targetId=self.target, flatten=True)["sessionId"]
        for domain in ("Page", "Runtime"):
            self.page(f"{domain}.enable")
        self.shape = None
        self.set_shape(DESKTOP)

    def _read(self):
        while True:
            chunk = os.read(self._from_chrome, 1 << 16)
            if not chunk:
                break
            self._buffer += chunk
            while b"\0" in self._buffer:
                raw, self._buffer = self._buffer.split(b"\0", 1)
                message = json.loads(raw)
                method = message.get("method")
                if method == "Runtime.consoleAPICalled":
                    args = message["params"]["args"]
                    self.console.append(" ".join(str(a.get("value", "")) for a in args))
                elif method == "Runtime.exceptionThrown":
                    details = message["params"]["exceptionDetails"]
                    self.console.append("exception: " + str(details.get("exception", {}).get("description")
                                                            or details.get("text")))
                elif method in ("Target.targetCreated", "Target.targetInfoChanged"):
                    info = message["params"]["targetInfo"]
                    if info.get("type") == "page" and info.get("openerId"):
                        with self._lock:
                            self.targets.append((info["targetId"], info.get("url", "")))
                if "id" in message:
                    with self._lock:
                        self._answers[message["id"]] = message
                        self._lock.notify_all()

    def call(self, method, session=None, limit=STEP_LIMIT, **params):
        with self._lock:
            self._next += 1
            ident = self._next
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._to_chrome, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + limit
        with self._lock:
            while ident not in self._answers:
                if not self._lock.wait(max(0.0, deadline - time.monotonic())):
                    raise Failure(f"the browser did not answer {method}")
            answer = self._answers.pop(ident)
        if "error" in answer:
            raise Failure(f"{method}: {answer['error'].get('message')}")
        return answer.get("result", {})

    def page(self, method, limit=STEP_LIMIT, **params):
        return self.call(method, session=self._session, limit=limit, **params)

    def set_shape(self, shape):
        """The device the page runs on: its CSS size, pixel ratio, orientation,
        touch or mouse, and the safe area its notch and rounded corners leave."""
        self.page("Emulation.setDeviceMetricsOverride", width=shape.width, height=shape.height,
                  deviceScaleFactor=shape.ratio, mobile=shape.touch,
                  screenOrientation={"type": "portraitPrimary" if shape.portrait else "landscapePrimary",
                                     "angle": 0 if shape.portrait else 90})
        self.page("Emulation.setTouchEmulationEnabled", enabled=shape.touch, maxTouchPoints=5 if shape.touch else 1)
        self.page("Emulation.setSafeAreaInsetsOverride",
                  insets=shape.insets or {"left": 0, "right": 0, "top": 0, "bottom": 0})
        self.shape = shape

    def js(self, expression, awaited=False, limit=STEP_LIMIT):
        try:
            result = self.page("Runtime.evaluate", limit=limit + 5, expression=expression, returnByValue=True,
                               awaitPromise=awaited)
        except Failure as e:
            raise Failure(f"{e} in {limit + 5:.0f} s: {' '.join(expression.split())[:100]}") from None
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def wait_for(self, expression, what, limit=STEP_LIMIT):
        # Polls in the page on its animation frames; ends at the first truthy value.
        script = f"""new Promise(done => {{
            const until = performance.now() + {limit * 1000};
            const look = () => {{
                let v; try {{ v = ({expression}); }} catch (e) {{ v = undefined; }}
                if (v) done(v); else if (performance.now() > until) done(null); else setTimeout(look, 20);
            }};
            look();
        }})"""
        value = self.js(script, awaited=True, limit=limit)
        if not value:
            raise Failure(f"{what} (page log:\n  {self.log_tail()})")
        return value

    def log_tail(self):
        return "\n  ".join(self.console[-15:])

    def screenshot(self, path):
        """The page at its CSS size (drawn at the device's ratio, scaled down)."""
        shape = self.shape
        data = base64.b64decode(self.page("Page.captureScreenshot", format="png", clip={
            "x": 0, "y": 0, "width": shape.width, "height": shape.height, "scale": 1 / shape.ratio})["data"])
        with open(path, "wb") as f:
            f.write(data)
        return decode_png(data)

    def close(self):
        try:
            self.call("Browser.close")
        except Failure:
            pass
        try:
            self._proc.wait(10)
        except subprocess.TimeoutExpired:
            self._proc.kill()


def decode_png(data):
    """Width, height and the RGB(A) rows of an 8-bit PNG, as Chromium writes them."""
    pos, chunks, width, height, kind = 8, [], 0, 0, 0
    while pos < len(data):
        length, name = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if name == b"IHDR":
            width, height, depth, kind = struct.unpack(">IIBB", body[:10])
            if depth != 8 or kind not in (2, 6):
                raise Failure("unexpected screenshot format")
        elif name == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    bpp = 4 if kind == 6 else 3
    raw, stride, rows, prev = zlib.decompress(b"".join(chunks)), width * bpp, [], bytearray(width * bpp)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, bpp, rows


def sample(picture, step=16):
    """Colours on a coarse grid, enough to tell pictures apart."""
    width, height, bpp, rows = picture
    return [rows[y][x * bpp:x * bpp + 3] for y in range(0, height, step) for x in range(0, width, step)]


def distinct_colours(picture):
    return len(set(sample(picture)))


def changed_fraction(a, b):
    pa, pb = sample(a), sample(b)
    differ = sum(1 for x, y in zip(pa, pb) if sum(abs(p - q) for p, q in zip(x, y)) > 48)
    return differ / max(1, len(pa))


def region_difference(a, b, cx, cy, radius):
    """The share of pixels around (cx, cy) that differ clearly between two screenshots."""
    width, height, bpp, rows_a = a
    rows_b = b[3]
    differ = total = 0
    for y in range(max(0, int(cy) - radius), min(height, int(cy) + radius)):
        for x in range(max(0, int(cx) - radius), min(width, int(cx) + radius)):
            pa, pb = rows_a[y][x * bpp:x * bpp + 3], rows_b[y][x * bpp:x * bpp + 3]
            differ += sum(abs(p - q) for p, q in zip(pa, pb)) > 48
            total += 1
    return differ / max(1, total)


# ---------------------------------------------------------------- the game in the page

def ccall(name, kind="number", types=(), args=()):
    return f"Module.ccall({json.dumps(name)}, {json.dumps(kind)}, {json.dumps(list(types))}, {json.dumps(list(args))})"


ACTIVE_SCENE = ccall("polyanka_active_scene")
FRAME_COUNT = ccall("polyanka_frame_count")


def press_point_js(path):
    """The page's expression for where `path` would be pressed: "x y" in
    drawing pixels, or "" when it is not on the screen."""
    return ccall("polyanka_press_point", "string", ["string"], [path])


def canvas_box(browser):
    """Where the canvas sits in the page (CSS pixels) and CSS pixels per drawing pixel."""
    return browser.js("(() => { const c = Module.canvas, r = c.getBoundingClientRect(); "
                      "return [r.left, r.top, r.width / c.width, r.width, r.height]; })()")


def to_page(box, x, y):
    left, top, scale = box[0], box[1], box[2]
    return left + x * scale, top + y * scale


def press_point(browser, path):
    # The game answers in drawing pixels; the page is touched in CSS pixels.
    answer = browser.js(press_point_js(path))
    if not answer:
        raise Failure(f"{path} is not on the screen")
    x, y = (float(v) for v in answer.split())
    return to_page(canvas_box(browser), x, y)


def shown(browser, path):
    return bool(browser.js(press_point_js(path)))


def text_of(browser, path):
    return browser.js(ccall("polyanka_text", "string", ["string"], [path]))


def frames(browser, count):
    browser.js(f"""new Promise(done => {{ let n = {count};
        const tick = () => (--n > 0 ? requestAnimationFrame(tick) : done(true)); requestAnimationFrame(tick); }})""",
               awaited=True)


def wait_seconds(browser, seconds):
    # In the page's own time, which keeps going while its frames stop.
    browser.js(f"new Promise(done => setTimeout(() => done(true), {seconds * 1000}))", awaited=True)


def touch(browser, x, y):
    browser.page("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    browser.page("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def mouse(browser, kind, x, y, buttons=1, button="left"):
    browser.page("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button if buttons or kind != "mouseMoved"
                 else "none", buttons=buttons, clickCount=0 if kind == "mouseMoved" else 1)


def click(browser, x, y):
    # A real mouse arrives before it presses; SDL presses where it last saw the mouse.
    mouse(browser, "mouseMoved", x, y, buttons=0)
    mouse(browser, "mousePressed", x, y)
    mouse(browser, "mouseReleased", x, y, buttons=0)


def tap(browser, x, y):
    """A press as this shape's user makes it: a finger or the mouse."""
    (touch if browser.shape.touch else click)(browser, x, y)


def line_points(start, end, steps):
    (x0, y0), (x1, y1) = start, end
    return [(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps) for i in range(1, steps + 1)]


def drag(browser, start, end, steps=10):
    """A drag by finger or mouse, a frame per step, as a hand moves."""
    points = line_points(start, end, steps)
    if browser.shape.touch:
        browser.page("Input.dispatchTouchEvent", type="touchStart",
                     touchPoints=[{"x": start[0], "y": start[1], "id": 1}])
        for x, y in points:
            frames(browser, 1)
            browser.page("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x, "y": y, "id": 1}])
        frames(browser, 1)
        browser.page("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        return
    mouse(browser, "mouseMoved", *start, buttons=0)
    mouse(browser, "mousePressed", *start)
    for x, y in points:
        frames(browser, 1)
        mouse(browser, "mouseMoved", x, y)
    frames(browser, 1)
    mouse(browser, "mouseReleased", *end, buttons=0)


def two_finger_drag(browser, start, end, other, away, steps=10):
    """The first finger drags start -> end; half-way a second finger presses
    `other` and drags it towards `away`, then lifts before the first does."""
    first = [(x, y) for x, y in line_points(start, end, steps)]
    second = line_points(other, away, steps // 2)
    finger = lambda p, ident: {"x": p[0], "y": p[1], "id": ident}  # noqa: E731
    browser.page("Input.dispatchTouchEvent", type="touchStart", touchPoints=[finger(start, 1)])
    for i, p in enumerate(first):
        frames(browser, 1)
        j = i - steps // 4
        if j == 0:
            browser.page("Input.dispatchTouchEvent", type="touchStart", touchPoints=[finger(p, 1), finger(other, 2)])
        elif 0 < j <= len(second):
            browser.page("Input.dispatchTouchEvent", type="touchMove",
                         touchPoints=[finger(p, 1), finger(second[j - 1], 2)])
        elif j == len(second) + 1:
            # A touchEnd lifts the fingers it lists.
            browser.page("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[finger(second[-1], 2)])
        else:
            browser.page("Input.dispatchTouchEvent", type="touchMove", touchPoints=[finger(p, 1)])
    frames(browser, 1)
    browser.page("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def pieces(browser):
    return json.loads(browser.js(ccall("polyanka_pieces", "string")))


def play_to_win(browser, second_finger=False):
    """Makes right moves using only the pieces' goals, until the win window
    opens: by finger on a touch shape, by mouse on the desktop. With
    `second_finger`, the first drag that has another piece to press is made
    with a second finger dragging that other piece meanwhile; the first
    piece must land and the other stay where it was."""
    started, moves, tries = time.monotonic(), 0, {}
    while time.monotonic() - started < PLAY_LIMIT:
        state = pieces(browser)
        if state["win"]:
            return moves
        piece = next((p for p in state["pieces"] if "to" in p or p.get("tap") is True), None)
        if piece:
            # A right move is taken at once; one made again and again is refused.
            tries[piece["path"]] = tries.get(piece["path"], 0) + 1
            if tries[piece["path"]] > 6:
                raise Failure(f"{browser.shape}: the right move for {json.dumps(piece)} is refused again and "
                              f"again (canvas {canvas_box(browser)})")
            box = canvas_box(browser)
            at = to_page(box, *piece["at"])
            if "to" in piece:
                to = to_page(box, *piece["to"])
                if second_finger:
                    second_finger = False
                    other = next((p for p in state["pieces"] if p["path"] != piece["path"]), None)
                    check_second_finger(browser, box, piece, other, at, to)
                else:
                    drag(browser, at, to)
            else:
                tap(browser, *at)
            moves += 1
        # The pieces react (hops, flights, the next task) before the next move is open.
        frames(browser, 20)
    raise Failure(f"no win after {moves} right moves (the pieces now: {json.dumps(pieces(browser))[:600]})")


def check_second_finger(browser, box, piece, other, at, to):
    """A second finger that presses and drags (another piece, where there is
    one) while the first drags leaves both alone: the first piece lands, the
    other stays where it was."""
    left, top, _, width, height = box
    # Without another piece, a spot of the scene away from the first drag.
    other_at = to_page(box, *other["at"]) if other else (left + width * (0.2 if at[0] > left + width / 2 else 0.8),
                                                          top + height * 0.3)
    away = (left + width / 2, top + height / 2)
    two_finger_drag(browser, at, to, other_at, away)
    frames(browser, 20)
    after = {p["path"]: p for p in pieces(browser)["pieces"]}
    mine = after.get(piece["path"])
    if mine and "to" in mine:
        raise Failure(f"a second finger on the screen spoiled the drag of {piece['path']}")
    moved = after.get(other["path"]) if other else None
    if moved and max(abs(a - b) for a, b in zip(moved["at"], other["at"])) > 2:
        raise Failure(f"the second finger moved {other['path']} from {other['at']} to {moved['at']}")
    what = other["path"] if other else "the scene"
    print(f"ok: a second finger pressing and dragging {what} left the first finger's drag alone", flush=True)


# ---------------------------------------------------------------- figures

FRAME_LOG_START = """(() => {
    window.polyankaFrameLog = [];
    window.polyankaFrameLogFrom = [performance.now(), %s];
    if (window.polyankaFrameLogOn) return true;
    window.polyankaFrameLogOn = true;
    let last = 0;
    const tick = t => { if (last) window.polyankaFrameLog.push(t - last); last = t; requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
    return true;
})()""" % FRAME_COUNT
FRAME_LOG_READ = """(() => [window.polyankaFrameLog, performance.now() - window.polyankaFrameLogFrom[0],
                           %s - window.polyankaFrameLogFrom[1]])()""" % FRAME_COUNT


def frame_figures(browser):
    """The page's frame times since FRAME_LOG_START (median and 99th
    percentile of the animation-frame intervals) and the game's steps a second."""
    times, span_ms, steps = browser.js(FRAME_LOG_READ)
    times = sorted(times)
    if not times:
        return {}
    return {"frames": len(times), "median_ms": round(statistics.median(times), 2),
            "p99_ms": round(times[min(len(times) - 1, int(len(times) * 0.99))], 2),
            "game_steps_per_s": round(steps / max(0.001, span_ms / 1000), 1)}


def memory(browser):
    return {"peak_bytes": browser.js(ccall("polyanka_memory_peak")),
            "now_bytes": browser.js(ccall("polyanka_memory_now")),
            "heap_bytes": browser.js("HEAP8.buffer.byteLength")}


def sizes(folder):
    report = {}
    # what the page loads, its worker, and the page's own files, as make_offline puts them in the build
    names = make_offline.BUILD_FILES + [make_offline.WORKER] + [name for _, name in make_offline.PAGE_FILES]
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            body = f.read()
        report[name] = {"bytes": len(body), "gzip_bytes": len(gzip.compress(body, 6))}
    report["total"] = {k: sum(v[k] for v in report.values()) for k in ("bytes", "gzip_bytes")}
    return report


# ---------------------------------------------------------------- steps

def open_game(browser, url, limit=START_LIMIT):
    """Loads the page and waits for the menu's first frame, across the
    reload a first visit makes; seconds from the navigation to that frame."""
    started = time.monotonic()
    browser.page("Page.navigate", url=url)
    deadline = started + limit
    while time.monotonic() < deadline:
        try:
            state = browser.js("[!!(window.Module && Module.polyankaFirstFrameAt), "
                               "document.getElementById('status') ? document.getElementById('status').textContent : '',"
                               "!!(window.Module && Module.polyankaReady)]")
        except Failure:
            state = None  # the page is reloading
        if state and state[0]:
            return time.monotonic() - started
        if state and "не запустилась" in state[1]:
            raise Failure(f"the page says «{state[1]}» (page log:\n  {browser.log_tail()})")
        time.sleep(0.1)
    raise Failure(f"the menu was never drawn (page log:\n  {browser.log_tail()})")


CACHES = "caches.keys().then(names => names.sort())"


def cached_files(browser, cache):
    return sorted(browser.js(f"caches.open({json.dumps(cache)}).then(c => c.keys())"
                             ".then(r => r.map(q => new URL(q.url).pathname.slice(1)))", awaited=True))


def check_isolated_app(browser, folder):
    """Cross-origin isolated through the worker (the host sent no headers),
    the whole build kept under its version, and installable."""
    isolated, controlled = browser.js("[self.crossOriginIsolated, !!navigator.serviceWorker.controller]")
    if not isolated or not controlled:
        raise Failure(f"the page is not isolated by its service worker (isolated {isolated}, "
                      f"controlled {controlled})")
    version, files = worker_files(folder)
    kept = cached_files(browser, "polyanka-" + version)
    if kept != files:
        raise Failure(f"the service worker keeps {kept} for version {version}, not the build's {files}")
    errors = browser.page("Page.getInstallabilityErrors")["installabilityErrors"]
    if errors:
        raise Failure(f"Chromium finds the app not installable: {errors}")
    manifest = browser.page("Page.getAppManifest")
    if manifest.get("errors"):
        raise Failure(f"the app manifest has errors: {manifest['errors']}")
    data = json.loads(manifest["data"])
    wanted = {"name": "Полянка", "display": "fullscreen", "orientation": "landscape", "lang": "ru"}
    wrong = {k: data.get(k) for k, v in wanted.items() if data.get(k) != v}
    purposes = {(i.get("sizes"), i.get("purpose", "any")) for i in data.get("icons", [])}
    needed = {("192x192", "any"), ("512x512", "any"), ("192x192", "maskable"), ("512x512", "maskable")}
    if wrong or not needed <= purposes:
        raise Failure(f"the app manifest is not the app's: {wrong}, icons {sorted(purposes)}")
    print("ok: a host without isolation headers: the service worker isolates the page; "
          "Chromium reports no installability errors", flush=True)


def check_canvas(browser, report):
    """The canvas keeps inside the safe area and draws at most twice its CSS
    size (and at most a full-HD frame's pixels); the corner buttons are on it."""
    shape = browser.shape
    # SDL follows a new size on the page's next events.
    browser.wait_for("(() => { const c = Module.canvas, r = c.getBoundingClientRect(); "
                     "const k = Math.min(devicePixelRatio, 2, Math.max(1, Math.sqrt(1920 * 1080 / (r.width * r.height))));"
                     "return Math.abs(c.width - r.width * k) <= 2 && Math.abs(c.height - r.height * k) <= 2; })()",
                     f"{shape}: the canvas never took its size", limit=5)
    left, top, _, width, height = canvas_box(browser)
    drawn = browser.js("[Module.canvas.width, Module.canvas.height]")
    insets = shape.insets or {}
    inside = (abs(left - insets.get("left", 0)) < 1 and abs(top - insets.get("top", 0)) < 1 and
              abs(left + width - (shape.width - insets.get("right", 0))) < 1 and
              abs(top + height - (shape.height - insets.get("bottom", 0))) < 1)
    if not inside:
        raise Failure(f"{shape}: the canvas at {left},{top} {width}x{height} is not the safe area {insets}")
    ratio = min(shape.ratio, 2, max(1, (1920 * 1080 / (width * height)) ** 0.5))
    if abs(drawn[0] - width * ratio) > 2 or abs(drawn[1] - height * ratio) > 2:
        raise Failure(f"{shape}: the canvas draws {drawn[0]}x{drawn[1]} for {width}x{height} CSS pixels "
                      f"(wanted a ratio of {ratio:.2f})")
    report.setdefault("canvas", {})[shape.name] = {"css": [width, height], "drawn": drawn}
    for path in CORNER_BUTTONS:
        if not shown(browser, path):
            continue
        x, y = press_point(browser, path)
        if not (left <= x <= left + width and top <= y <= top + height):
            raise Failure(f"{shape}: {path} is pressed at {x:.0f},{y:.0f}, outside the safe area")
    print(f"ok: {shape}: the canvas fills the safe area and draws {drawn[0]}x{drawn[1]}", flush=True)


def check_page_gestures(browser):
    """A pinch, a scroll and a long press (the context menu) leave the page as it is."""
    browser.js("window.addEventListener('contextmenu', e => { window.polyankaMenus = (window.polyankaMenus || [])"
               ".concat([e.defaultPrevented]); }); true")
    cx, cy = browser.shape.width / 2, browser.shape.height / 2
    browser.page("Input.synthesizePinchGesture", x=cx, y=cy, scaleFactor=2.5, gestureSourceType="touch")
    browser.page("Input.synthesizeScrollGesture", x=cx, y=cy, yDistance=-300, xDistance=-200,
                 gestureSourceType="touch", speed=2000)
    mouse(browser, "mousePressed", cx, cy, buttons=2, button="right")
    mouse(browser, "mouseReleased", cx, cy, buttons=0, button="right")
    frames(browser, 5)
    scale, sx, sy, menus, selected = browser.js(
        "[visualViewport.scale, scrollX + visualViewport.offsetLeft, scrollY + visualViewport.offsetTop, "
        "window.polyankaMenus || [], String(getSelection())]")
    if scale != 1 or sx or sy:
        raise Failure(f"a pinch or a scroll moved the page (zoom {scale}, scrolled to {sx},{sy})")
    if not menus or not all(menus) or selected:
        raise Failure(f"a long press opened the page's menu or selected text ({menus}, {selected!r})")
    print("ok: a pinch, a scroll and a long press leave the page as it is", flush=True)


def accept_consent(browser):
    """A fresh start: past the splash, «Принимаю» on the consent panel, then
    the level buttons come in (at once when the start-up video cannot play)."""
    browser.wait_for(press_point_js(CONSENT), "the consent panel never showed")
    frames(browser, SPLASH_FRAMES)
    tap(browser, *press_point(browser, CONSENT))
    frames(browser, BUTTONS_IN_FRAMES)


def sound_state(browser):
    return browser.js("(Module.SDL2 && Module.SDL2.audioContext) ? Module.SDL2.audioContext.state : 'none'")


def check_link_opens(browser, link, what, ask):
    """`ask` (the taps on a way out) opens the parent gate; a tap on the sum's
    answer opens `link` in a new tab, inside that tap."""
    ask()
    task = browser.wait_for(f"{ccall('polyanka_text', 'string', ['string'], [GATE + 'Task'])}",
                            f"{what} opened no parent gate")
    a, b = (int(v) for v in task.replace("= ?", "").split("+"))
    answer = next((f"{GATE}Answer{i}" for i in range(1, 5) if text_of(browser, f"{GATE}Answer{i}/Label") == str(a + b)),
                  None)
    if not answer:
        raise Failure(f"no answer button of the gate shows {a + b} for {task!r}")
    before = len(browser.targets)
    tap(browser, *press_point(browser, answer))
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and not [u for _, u in browser.targets[before:] if u.startswith(link)]:
        time.sleep(0.05)
    opened = [(t, u) for t, u in browser.targets[before:] if u.startswith(link)]
    if not opened:
        raise Failure(f"the gate's right answer ({task} {a + b}) opened no tab with {link} "
                      f"(tabs {browser.targets[before:]}; page log:\n  {browser.log_tail()})")
    # Opened inside the tap's own handler, where every browser allows it, not
    # on a later frame, which only a browser's grace period would let through.
    during = [link_["during"] for link_ in browser.js("Module.polyankaLinks") if link_["address"].startswith(link)]
    if during[-1:] != ["touchend" if browser.shape.touch else "mouseup"]:
        raise Failure(f"the link was opened outside the tap that answered the gate (during {during})")
    for target, _ in {t: u for t, u in browser.targets[before:]}.items():
        browser.call("Target.closeTarget", targetId=target)
    browser.call("Target.activateTarget", targetId=browser.target)
    browser.wait_for("document.visibilityState == 'visible'", "the game's tab did not come back")
    if shown(browser, GATE + "Task"):
        raise Failure("the parent gate stayed open after the link opened")
    how = "tap" if browser.shape.touch else "click"
    print(f"ok: {what}: the gate's right answer ({task} {a + b}) opened {link} in a new tab, in the same {how}",
          flush=True)


def check_promo_link(browser, url):
    link = Collector.link(url.split("/")[2], Collector.PROMO_PAGE)
    check_link_opens(browser, link, "the promotional button",
                     lambda: tap(browser, *press_point(browser, PROMO)))


RATE_ROW = "Menu/RatePrompt/Root/Window/Panel/RatingRow/"


def check_store_link(browser, url):
    """Five stars and «Оценить» on the rating prompt: past the gate, the store
    (a store app's address here) opens as the deployment's web page of it."""
    link = Collector.link(url.split("/")[2], Collector.STORE_PAGE)

    def rate():
        tap(browser, *press_point(browser, RATE_ROW + "Slot5"))
        frames(browser, 10)
        tap(browser, *press_point(browser, RATE_ROW + "RateGreen"))

    check_link_opens(browser, link, "five stars on the rating prompt", rate)
    frames(browser, 10)
    if shown(browser, RATE_CLOSE):
        raise Failure("the rating prompt stayed after the store opened")


def check_stops(browser, what, stop, go_on, out=None):
    """`stop` hides the game (upright, or behind another tab): its frames and
    sound stop; after `go_on` both go on."""
    frames(browser, 10)
    sound_before = sound_state(browser)
    stop()
    wait_seconds(browser, 0.3)
    count = browser.js(FRAME_COUNT)
    wait_seconds(browser, 1.0)
    still, sound = browser.js(FRAME_COUNT), sound_state(browser)
    if still != count:
        raise Failure(f"{what}: the game went on for {still - count} frames")
    if sound_before == "running" and sound != "suspended":
        raise Failure(f"{what}: the sound was {sound}, not suspended")
    picture = browser.screenshot(os.path.join(out, f"{what.replace(' ', '-')}.png")) if out else None
    go_on()
    browser.wait_for(f"{FRAME_COUNT} > {still + 10}", f"the game did not go on after it was {what}")
    sound_after = sound_state(browser)
    if sound_before == "running" and sound_after != "running":
        raise Failure(f"after it was {what} the sound is {sound_after}")
    print(f"ok: {what}, the game stopped (frames and sound {sound_before} -> {sound} -> {sound_after}) "
          "and went on after", flush=True)
    return picture


def check_upright(browser, out):
    """Held upright: the turn-the-device picture covers the whole page (a
    tap lands on it, not on the game) while the game waits under it."""
    wide = browser.shape

    def upright():
        browser.set_shape(PHONE_UPRIGHT)
        browser.wait_for("getComputedStyle(document.getElementById('turn')).display == 'flex' && "
                         "document.querySelector('#turn img').complete && "
                         "document.querySelector('#turn img').naturalWidth > 0",
                         "held upright, the page shows no turn-the-device picture")
        covered = browser.js("[[5, 5], [innerWidth / 2, innerHeight / 2], [innerWidth - 5, innerHeight - 5]]"
                             ".every(([x, y]) => document.getElementById('turn').contains("
                             "document.elementFromPoint(x, y)))")
        if not covered:
            raise Failure("held upright, the game still shows beside the turn-the-device picture")

    picture = check_stops(browser, "held upright", upright, lambda: browser.set_shape(wide), out)
    if distinct_colours(picture) < 12:
        raise Failure("the turn-the-device picture is not drawn")
    if browser.js("getComputedStyle(document.getElementById('turn')).display") != "none":
        raise Failure("turned back wide, the turn-the-device picture stays")


def check_hidden(browser):
    other = {}

    def hide():
        other["id"] = browser.call("Target.createTarget", url="about:blank")["targetId"]
        browser.call("Target.activateTarget", targetId=other["id"])
        browser.wait_for("document.visibilityState == 'hidden'", "another tab in front did not hide the game")

    def show():
        browser.call("Target.closeTarget", targetId=other["id"])
        browser.call("Target.activateTarget", targetId=browser.target)

    check_stops(browser, "hidden behind another tab", hide, show)


class Rating:
    """The menu asks for a rating on a visit from a game 90 s (wall clock)
    after the first such visit, and only once it is given. The first time it
    asks, a parent rates five stars, which opens the store page."""

    DUE = 92.0

    def __init__(self, url):
        self.url = url
        self.first_visit = None
        self.rated = False

    def seen_menu(self):
        # The game records the first visit when its menu starts, a moment
        # before this side sees the menu.
        if self.first_visit is None:
            self.first_visit = time.monotonic()

    def wait_until_due(self):
        """Waits until the next visit from a game will be asked for a rating."""
        left = self.first_visit + self.DUE - time.monotonic()
        if not self.rated and left > 0:
            time.sleep(left)


def back_to_menu(browser, rating, name=None):
    """Back to the menu from the won game (it goes back by itself a few
    seconds after its win window), past the rating prompt if it asks."""
    ready = f"{ACTIVE_SCENE} == 0" + (" && " + press_point_js(f"Menu/LevelButtons/{name}") if name else "")
    browser.wait_for(ready, "the won game did not go back to the menu with its level buttons", PLAY_LIMIT)
    # The level buttons come back in one after another.
    frames(browser, 60)
    if shown(browser, RATE_CLOSE):
        if not rating.rated:
            check_store_link(browser, rating.url)
            rating.rated = True
        else:
            tap(browser, *press_point(browser, RATE_CLOSE))
            print("ok: the rating prompt came up again and was closed", flush=True)
        frames(browser, 30)
    rating.seen_menu()


def play_from_menu(browser, name, out, report, rating, second_finger=False, when=""):
    """Back to the menu from the won game, then the game behind the level
    button `name` from its first task to its win, with its frame times."""
    back_to_menu(browser, rating, name)
    play_game(browser, name, out, report, second_finger, when)


def play_game(browser, name, out, report, second_finger=False, when=""):
    tap(browser, *press_point(browser, f"Menu/LevelButtons/{name}"))
    try:
        scene = browser.wait_for(f"{ACTIVE_SCENE} > 0 && {ACTIVE_SCENE}", f"a tap on {name} opened no game scene")
    except Failure:
        browser.screenshot(os.path.join(out, f"menu-before-{name}.png"))
        raise
    started = time.monotonic()
    browser.js(FRAME_LOG_START)
    moves = play_to_win(browser, second_finger)
    figures = frame_figures(browser)
    shape = browser.shape
    browser.screenshot(os.path.join(out, f"win-{name}-{shape.name.replace(' ', '-')}.png"))
    report.setdefault("games", {})[f"{name} ({shape}{when})"] = {"moves": moves, **figures}
    how = "finger" if shape.touch else "mouse"
    print(f"ok: {shape}: {name} (scene {scene}) was played to its win by {how} with {moves} moves "
          f"in {time.monotonic() - started:.0f} s; frames {figures}", flush=True)
    return scene


def open_timer_window(browser, out):
    """A parent's way to the play-time limit: the timer button, the gate's two
    digits as it names them in words, then the timer window, closed again."""
    tap(browser, *press_point(browser, TIMER + "TimerButton"))
    task_path = TIMER + "TimerGate/Window/Task"
    task = browser.wait_for(ccall("polyanka_text", "string", ["string"], [task_path]),
                            "the timer button opened no parent gate")
    browser.screenshot(os.path.join(out, "parent-gate.png"))
    words = task.split()
    if len(words) < 2 or any(w not in NUMBER_WORDS for w in words[:2]):
        raise Failure(f"the gate names no two digits: {task!r}")
    for word in words[:2]:
        tap(browser, *press_point(browser, f"{TIMER}TimerGate/Window/Keypad/Key{NUMBER_WORDS[word]}"))
        frames(browser, 10)
    browser.wait_for(press_point_js(TIMER + "TimerWindow/CloseButton"),
                     f"the digits of {task!r} did not open the timer window")
    frames(browser, 30)
    browser.screenshot(os.path.join(out, "timer-window.png"))
    tap(browser, *press_point(browser, TIMER + "TimerWindow/CloseButton"))
    frames(browser, 30)
    if shown(browser, TIMER + "TimerWindow/CloseButton"):
        raise Failure("the timer window did not close")
    print(f"ok: the parent gate ({task}) opened the timer window, which closes", flush=True)


def wait_until(what, done, limit=STEP_LIMIT):
    """Polls a check on this side (the collector's records) until it holds."""
    deadline = time.monotonic() + limit
    while True:
        value = done()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(what)
        time.sleep(0.1)


def refused_level_start(collector, name):
    """The refused event that says the game `name` was started, once its
    request reached the collector as the client posts them."""
    wrong = [(t, c) for _, t, c, _ in collector.requests
             if t != Collector.TARGET or not c.startswith("application/json")]
    if wrong:
        raise Failure(f"analytics posted to {wrong[0][0]} as {wrong[0][1]!r}, "
                      f"not to {Collector.TARGET} as JSON")
    return next((e for e in collector.events(False)
                 if e.get("event_name") == "level_start" and e.get("match_id") == name), None)


def stored_settings(browser):
    text = browser.js("(() => { try { return Module.FS.readFile('/persistent/settings.json', "
                      "{encoding: 'utf8'}); } catch (e) { return ''; } })()")
    return json.loads(text).get("values", {}) if text else {}


def music_on(settings):
    # The toggle is on until it was first switched (the key is then absent).
    return settings.get("music", {"value": 1}).get("value") == 1


def check_next_build(browser, url, folder, collector):
    """A next build is fetched in the background while a game runs, waits
    beside the running one, and takes over at the next start."""
    version, _ = worker_files(folder)
    running, following = "polyanka-" + version, "polyanka-" + version + NEXT
    collector.next_worker = True
    browser.js("window.polyankaSamePage = true")
    count = browser.js(FRAME_COUNT)
    began = time.monotonic()
    # The update is asked for and left to run: its promise may wait on the
    # registration's other jobs (the page's own check at start), so what is
    # waited for is the next build's worker installed beside the running one.
    browser.js("""navigator.serviceWorker.getRegistration().then(r => {
        window.polyankaUpdate = 'asked';
        r.update().then(() => { window.polyankaUpdate = 'done'; },
                        e => { window.polyankaUpdate = 'failed: ' + e; });
        return true; })""", awaited=True)
    waiting = browser.js("""navigator.serviceWorker.getRegistration().then(r => new Promise(done => {
        const until = performance.now() + 120000;
        const look = () => (r.waiting && r.waiting.state == 'installed') ? done(true)
            : performance.now() > until ? done(false) : setTimeout(look, 50);
        look(); }))""", awaited=True, limit=125)
    if not waiting:
        raise Failure("a next build was never installed beside the running one (its update: "
                      f"{browser.js('window.polyankaUpdate')})")
    installed = time.monotonic() - began
    caches = browser.js(CACHES, awaited=True)
    same = browser.js("window.polyankaSamePage === true")
    if running not in caches or following not in caches or not same:
        raise Failure(f"while a game runs a next build must wait beside it (caches {caches}, same page {same})")
    browser.wait_for(f"{FRAME_COUNT} > {count + 30}", "the game stopped while a next build was installed")
    open_game(browser, url)
    caches = browser.js(CACHES, awaited=True)
    if running in caches or following not in caches:
        raise Failure(f"at the next start the next build did not take over (caches {caches})")
    print(f"ok: a next build was kept in the background while the game ran and took over at the next start "
          f"({following}; installed in {installed:.1f} s)", flush=True)


def check_music_kept(browser, url, out):
    open_game(browser, url)
    frames(browser, SPLASH_FRAMES)  # the splash of a new run takes every tap
    untouched = browser.screenshot(os.path.join(out, "menu-before-switch.png"))
    before = music_on(stored_settings(browser))
    saves = browser.js("Module.polyankaSaves")
    tap(browser, *press_point(browser, TOGGLE))
    browser.wait_for(f"Module.polyankaSaves > {saves} && !Module.polyankaSaving",
                     "the changed setting was never stored")
    after = music_on(stored_settings(browser))
    if after == before:
        raise Failure(f"a tap on {TOGGLE} did not switch the music (on: {after})")
    open_game(browser, url)
    kept = music_on(stored_settings(browser))
    if kept != after:
        raise Failure(f"the music was on: {after} before the reload and on: {kept} after it")
    frames(browser, SPLASH_FRAMES)
    toggled = browser.screenshot(os.path.join(out, "menu-after-reload.png"))
    # The reloaded menu draws the toggle in its kept state, not as it was at first.
    x, y = press_point(browser, TOGGLE)
    if region_difference(untouched, toggled, x, y, 24) < 0.1:
        raise Failure("after the reload the music toggle is drawn as before it was switched")
    print(f"ok: the music setting (on: {before} -> on: {after}) survives a reload", flush=True)


def check_refused_deployments(browser, folder, out, report):
    """On a host that sends the isolation headers itself (no reload needed),
    deployment files the game's parser refuses: the game starts, says so in
    the page's log, and plays with its shipped values (no promotional link)."""
    collector = Collector()
    server, url = start_server(folder, collector, isolation=True)
    try:
        for case, text in REFUSED_DEPLOYMENTS.items():
            collector.deployment_text = text
            logged = len(browser.console)
            seconds = open_game(browser, url)
            report.setdefault("first_menu_frame", {}).setdefault("isolating host, first visit" if case ==
                                                                 next(iter(REFUSED_DEPLOYMENTS)) else
                                                                 "isolating host, later visit", round(seconds, 2))
            browser.wait_for(press_point_js(CONSENT), f"with {case} in deployment.json the menu never came up")
            lines = [line for line in browser.console[logged:] if "deployment.json" in line and "ignored" in line]
            if not lines:
                raise Failure(f"with {case} in deployment.json the page's log says nothing of it "
                              f"(page log:\n  {browser.log_tail()})")
            if shown(browser, PROMO):
                raise Failure(f"with {case} in deployment.json its promotional link was taken")
            print(f"ok: deployment.json with {case}: the game starts on its shipped values and says: {lines[0]}",
                  flush=True)
    finally:
        stop_server(server)


def run(folder, out):
    os.makedirs(out, exist_ok=True)
    collector = Collector()
    plain, url = start_server(folder, collector, isolation=False)
    profile = tempfile.mkdtemp(prefix="polyanka-chromium-")
    browser = Browser(profile)
    report = {"sizes": sizes(folder)}
    try:
        # ---- a phone held wide, from a host that sends no isolation headers
        browser.set_shape(PHONE)
        seconds = open_game(browser, url)
        report["first_menu_frame"] = {"plain host, first visit (the worker keeps the build, one reload)":
                                      round(seconds, 2),
                                      "in the page, ms after the navigation": browser.js("Module.polyankaFirstFrameAt")}
        check_isolated_app(browser, folder)
        menu = browser.screenshot(os.path.join(out, "menu-phone.png"))
        if distinct_colours(menu) < 20:
            raise Failure("the menu screenshot is nearly one colour: nothing was drawn")
        check_canvas(browser, report)
        # The start-up film plays under the splash and the consent panel,
        # decoded by the page's own video element.
        browser.js(FRAME_LOG_START)
        browser.wait_for(f"(Module.polyankaVideoFrames || 0) >= {FILM_FRAMES}",
                         "the start-up film never reached the game")
        wait_seconds(browser, 2)
        report["frames"] = {"menu and film (phone)": frame_figures(browser)}
        print("ok: the menu is drawn and the start-up film plays", flush=True)
        check_page_gestures(browser)
        accept_consent(browser)
        check_canvas(browser, report)  # now with the menu's corner buttons
        check_promo_link(browser, url)
        check_upright(browser, out)
        check_hidden(browser)
        report["frames"]["upright"] = "the game is paused: no frames"
        play_game(browser, "PlaceRoom", out, report, second_finger=True)
        wait_until("the start of the game never reached the collection service",
                   lambda: refused_level_start(collector, "PlaceRoom"))
        started = refused_level_start(collector, "PlaceRoom")
        print(f"ok: analytics posted the game's start through fetch ({len(collector.requests)} requests, "
              "all refused as busy)", flush=True)
        report["memory"] = {"after the phone": memory(browser)}

        # ---- a tablet
        rating = Rating(url)
        browser.set_shape(TABLET)
        check_canvas(browser, report)
        play_from_menu(browser, "Food", out, report, rating, second_finger=True)
        report["memory"]["after the tablet"] = memory(browser)

        # ---- a desktop window and a mouse
        browser.set_shape(DESKTOP)
        back_to_menu(browser, rating)
        check_canvas(browser, report)
        check_next_build(browser, url, folder, collector)
        collector.accept_from_next_page = True
        check_music_kept(browser, url, out)
        open_timer_window(browser, out)
        # The events refused in the first page were kept in its storage and
        # are sent again by a later one.
        wait_until("an event refused before the reload was never sent again after it",
                   lambda: any(e.get("dp_event_id") == started.get("dp_event_id") for e in collector.events(True)))
        print(f"ok: the event refused before the reload was accepted after it "
              f"({len(collector.events(True))} events accepted)", flush=True)
        rating.wait_until_due()
        play_game(browser, "Colors", out, report)
        report["memory"]["after the desktop"] = memory(browser)
        back_to_menu(browser, rating)
        if not rating.rated:
            raise Failure("the menu never asked for a rating")

        # ---- no network: the server is gone, the page starts from the worker's cache
        stop_server(plain)
        seconds = open_game(browser, url)
        report["first_menu_frame"]["offline, from the worker's cache"] = round(seconds, 2)
        if not browser.js("self.crossOriginIsolated && !!navigator.serviceWorker.controller"):
            raise Failure("offline, the page did not come from its service worker")
        play_from_menu(browser, "Colors", out, report, rating, when=", offline")
        print("ok: offline, the game started from the service worker's cache and was played", flush=True)

        check_refused_deployments(browser, folder, out, report)

        if os.environ.get("POLYANKA_WEB_CONSOLE"):
            print("\n".join(browser.console))
        leaks = [line for line in browser.console if Collector.KEY in line or "/collect" in line]
        if leaks:
            raise Failure(f"the page's log shows the collection service's key or address: {leaks[0]}")
    finally:
        browser.close()
        try:
            stop_server(plain)
        except OSError:
            pass
        shutil.rmtree(profile, ignore_errors=True)
        with open(os.path.join(out, "report.json"), "w") as f:
            json.dump(report, f, indent=2, ensure_ascii=False)
    print(json.dumps(report, indent=2, ensure_ascii=False))


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = os.path.abspath(sys.argv[1])
    out = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(folder, "browser-test"))
    try:
        run(folder, out)
    except Failure as e:
        print(f"FAILED: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
