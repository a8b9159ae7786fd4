#!/usr/bin/env python3
"""Plays the web build in headless Chromium and checks what a parent would see.

Serves FOLDER on 127.0.0.1, opens polyanka.html in Debian's chromium (driven
over the DevTools protocol on a pipe, so nothing but the standard library is
needed), and checks, failing with a clear line on the first miss:
  - the menu is drawn (a screenshot that is a picture, not one flat colour);
  - the start-up film's pictures reach the game while it plays;
  - a mouse click on a level button opens its game scene, and the screenshot
    of the game differs from the menu's;
  - that game is played to its win window, finger and mouse in turn, each
    move made from the goals the pieces report (as the desktop's goal player
    does);
  - a finger tap on the music toggle changes the setting, and the changed
    value is still there after the page is reloaded (IndexedDB);
  - the timer button opens the parent gate, whose two digits (named in
    words) open the timer window, which closes again;
  - analytics posts the events with the browser's fetch to the collection
    service that the page's deployment.json names (the test serves both), and
    an event refused as busy before a reload is kept and accepted after it.
Screenshots go to OUT (default FOLDER/browser-test). The figures (download
size, time to the first menu frame, frame times) are printed at the end and
written to OUT/report.json.

usage: browser_test.py FOLDER [OUT]
"""
import fcntl
import gzip
import json
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import serve  # noqa: E402

LEVEL = "Menu/LevelButtons/PlaceRoom"
FIRST_GAME = LEVEL.rsplit("/", 1)[1]
RATE_CLOSE = "Menu/RatePrompt/Root/CloseButton"
TIMER = "BlockTimer/TimerCanvas/"
NUMBER_WORDS = {"один": 1, "два": 2, "три": 3, "четыре": 4, "пять": 5, "шесть": 6, "семь": 7, "восемь": 8,
                "девять": 9}
ALL_GAMES = ["Colors", "Forms", "PlaceRoom", "Food", "Search", "Cooking", "Sorting", "Sizes", "Memory"]
TOGGLE = "Menu/MusicToggle"
CONSENT = "Menu/Privacy/Block/Panel/Yes"
# The splash lasts 2.5 s and the buttons come in 2 s after the start-up video, at 60 frames a second.
SPLASH_FRAMES = 200
BUTTONS_IN_FRAMES = 300
# Pictures of the 25-a-second start-up film that must reach the game: a slow
# machine draws fewer frames than the film has, a working one some.
FILM_FRAMES = 10
WIDTH, HEIGHT = 1280, 800
# Generous bounds for a slow CI machine drawing in software; they only end a
# test that is stuck, nothing waits them out.
START_LIMIT = 120.0
STEP_LIMIT = 30.0
PLAY_LIMIT = 240.0


class Failure(Exception):
    pass


class Collector:
    """A collection service on the page's own origin, named to the page by
    the deployment.json it serves. It refuses every event (503, busy) until
    `accept_from_next_page` is armed and the next page asks for its
    deployment: only that page's requests can then be accepted, so an event
    accepted then that was refused before came through the browser's storage."""

    KEY = "K3Y"
    TARGET = "/collect?key=" + KEY

    def __init__(self):
        self._lock = threading.Lock()
        self.requests = []  # (accepted, target, content type, events)
        self.accepting = False
        self.accept_from_next_page = False

    def deployment(self, host):
        with self._lock:
            if self.accept_from_next_page:
                self.accepting, self.accept_from_next_page = True, False
        return json.dumps({"analytics_api_key": self.KEY,
                           "analytics_base_uri": f"http://{host}/collect?key={{API_KEY}}"}).encode()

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
                if self.path.split("?")[0] != "/deployment.json":
                    return super().do_GET()
                body = collector.deployment(self.headers.get("Host", "127.0.0.1"))
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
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
                f"--window-size={WIDTH},{HEIGHT}", "about:blank"]
        self._log = open(os.path.join(profile, "chromium.log"), "wb")
        self._proc = subprocess.Popen(args, pass_fds=(3, 4), preexec_fn=fds, stdout=self._log, stderr=self._log)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self._next = 0
        self._buffer = b""
        self._answers = {}
        self._lock = threading.Condition()
        self.console = []
        threading.Thread(target=self._read, daemon=True).start()
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self._session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        for domain in ("Page", "Runtime"):
            self.page(f"{domain}.enable")
        self.page("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1,
                  mobile=False)

    def _read(self):
        while True:
            chunk = os.read(self._from_chrome, 1 << 16)
            if not chunk:
                break
            self._buffer += chunk
            while b"\0" in self._buffer:
                raw, self._buffer = self._buffer.split(b"\0", 1)
                message = json.loads(raw)
                if message.get("method") == "Runtime.consoleAPICalled":
                    args = message["params"]["args"]
                    self.console.append(" ".join(str(a.get("value", "")) for a in args))
                if message.get("method") == "Runtime.exceptionThrown":
                    details = message["params"]["exceptionDetails"]
                    self.console.append("exception: " + str(details.get("exception", {}).get("description")
                                                            or details.get("text")))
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

    def js(self, expression, awaited=False, limit=STEP_LIMIT):
        result = self.page("Runtime.evaluate", limit=limit + 5, expression=expression, returnByValue=True,
                           awaitPromise=awaited)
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
            tail = "\n  ".join(self.console[-15:])
            raise Failure(f"{what} (page log:\n  {tail})")
        return value

    def screenshot(self, path):
        import base64
        data = base64.b64decode(self.page("Page.captureScreenshot", format="png")["data"])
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


FRAME_TIMES = """new Promise(done => {
    const times = []; let last = 0;
    const tick = t => { if (last) times.push(t - last); last = t;
                        if (times.length < 120) requestAnimationFrame(tick); else done(times); };
    requestAnimationFrame(tick);
})"""


def frame_figures(browser):
    times = sorted(browser.js(FRAME_TIMES, awaited=True))
    return {"median_ms": round(statistics.median(times), 2), "p95_ms": round(times[int(len(times) * 0.95)], 2)}


def press_point_js(path):
    """The page's expression for where `path` would be pressed: "x y" in
    drawing pixels, or "" when it is not on the screen."""
    return f"Module.ccall('polyanka_press_point', 'string', ['string'], [{json.dumps(path)}])"


def press_point(browser, path):
    # The game answers in drawing pixels; the page is clicked in CSS pixels.
    answer = browser.js(press_point_js(path))
    if not answer:
        raise Failure(f"{path} is not on the screen")
    x, y = (float(v) for v in answer.split())
    scale = browser.js("Module.canvas.clientWidth / Module.canvas.width")
    return x * scale, y * scale


def frames(browser, count):
    browser.js(f"""new Promise(done => {{ let n = {count};
        const tick = () => (--n > 0 ? requestAnimationFrame(tick) : done(true)); requestAnimationFrame(tick); }})""",
               awaited=True)


def drag(browser, start, end, finger, steps=10):
    """A drag by finger or mouse, a frame per step, as a hand moves."""
    (x0, y0), (x1, y1) = start, end
    points = [(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps) for i in range(1, steps + 1)]
    if finger:
        browser.page("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x0, "y": y0}])
        for x, y in points:
            frames(browser, 1)
            browser.page("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": x, "y": y}])
        frames(browser, 1)
        browser.page("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        return
    mouse(browser, "mouseMoved", x0, y0, buttons=0)
    mouse(browser, "mousePressed", x0, y0)
    for x, y in points:
        frames(browser, 1)
        mouse(browser, "mouseMoved", x, y)
    frames(browser, 1)
    mouse(browser, "mouseReleased", x1, y1, buttons=0)


def mouse(browser, kind, x, y, buttons=1):
    browser.page("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left" if buttons or kind != "mouseMoved"
                 else "none", buttons=buttons, clickCount=0 if kind == "mouseMoved" else 1)


def play_to_win(browser):
    """Makes right moves, by finger and by mouse in turn, using only the pieces' goals, until the win
    window opens."""
    scale = browser.js("Module.canvas.clientWidth / Module.canvas.width")
    started, moves = time.monotonic(), 0
    while time.monotonic() - started < PLAY_LIMIT:
        state = json.loads(browser.js("Module.ccall('polyanka_pieces', 'string', [], [])"))
        if state["win"]:
            return moves
        piece = next((p for p in state["pieces"] if "to" in p or p.get("tap") is True), None)
        if piece:
            at = [v * scale for v in piece["at"]]
            finger = moves % 2 == 0
            if "to" in piece:
                drag(browser, at, [v * scale for v in piece["to"]], finger)
            else:
                (touch if finger else click)(browser, *at)
            moves += 1
        # The pieces react (hops, flights, the next task) before the next move is open.
        frames(browser, 20)
    raise Failure(f"no win after {moves} right moves")


def click(browser, x, y):
    # A real mouse arrives before it presses; SDL presses where it last saw the mouse.
    mouse(browser, "mouseMoved", x, y, buttons=0)
    mouse(browser, "mousePressed", x, y)
    mouse(browser, "mouseReleased", x, y, buttons=0)


def touch(browser, x, y):
    browser.page("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    browser.page("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def more_games():
    """The games played after the first one: POLYANKA_WEB_GAMES names them
    (comma-separated level buttons, or "all"); by default one tap game, so
    that both kinds of move are made in the page."""
    wanted = os.environ.get("POLYANKA_WEB_GAMES", "Colors")
    names = ALL_GAMES if wanted == "all" else [n for n in wanted.split(",") if n]
    return [n for n in names if n != FIRST_GAME]


def play_from_menu(browser, name, out):
    """Back to the menu from the won game (it goes back by itself a few
    seconds after its win window), then the game behind the level button
    `name` from its first task to its win."""
    browser.wait_for("Module.ccall('polyanka_active_scene', 'number', [], []) == 0 && " +
                     press_point_js(f"Menu/LevelButtons/{name}"),
                     "the won game did not go back to the menu with its level buttons", PLAY_LIMIT)
    # The level buttons come back in one after another.
    frames(browser, 60)
    # A while after the first game the menu asks for a rating; a parent closes it.
    if shown(browser, RATE_CLOSE):
        click(browser, *press_point(browser, RATE_CLOSE))
        frames(browser, 30)
        print("ok: the rating prompt came up and was closed", flush=True)
    click(browser, *press_point(browser, f"Menu/LevelButtons/{name}"))
    try:
        scene = browser.wait_for("Module.ccall('polyanka_active_scene', 'number', [], []) > 0 && "
                                 "Module.ccall('polyanka_active_scene', 'number', [], [])",
                                 f"a click on {name} opened no game scene")
    except Failure:
        browser.screenshot(os.path.join(out, f"menu-before-{name}.png"))
        raise
    started = time.monotonic()
    moves = play_to_win(browser)
    browser.screenshot(os.path.join(out, f"win-{name}.png"))
    print(f"ok: {name} (scene {scene}) was played to its win with {moves} moves "
          f"in {time.monotonic() - started:.0f} s", flush=True)
    return moves


def shown(browser, path):
    return bool(browser.js(press_point_js(path)))


def open_timer_window(browser, out):
    """A parent's way to the play-time limit: the timer button, the gate's two
    digits as it names them in words, then the timer window, closed again."""
    click(browser, *press_point(browser, TIMER + "TimerButton"))
    task_path = TIMER + "TimerGate/Window/Task"
    task = browser.wait_for(f"Module.ccall('polyanka_text', 'string', ['string'], [{json.dumps(task_path)}])",
                            "the timer button opened no parent gate")
    browser.screenshot(os.path.join(out, "parent-gate.png"))
    words = task.split()
    if len(words) < 2 or any(w not in NUMBER_WORDS for w in words[:2]):
        raise Failure(f"the gate names no two digits: {task!r}")
    for word in words[:2]:
        click(browser, *press_point(browser, f"{TIMER}TimerGate/Window/Keypad/Key{NUMBER_WORDS[word]}"))
        frames(browser, 10)
    browser.wait_for(press_point_js(TIMER + "TimerWindow/CloseButton"),
                     f"the digits of {task!r} did not open the timer window")
    frames(browser, 30)
    browser.screenshot(os.path.join(out, "timer-window.png"))
    click(browser, *press_point(browser, TIMER + "TimerWindow/CloseButton"))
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


def accept_consent(browser):
    """A fresh start: past the splash, «Принимаю» on the consent panel, then
    the level buttons come in (at once when the start-up video cannot play)."""
    browser.wait_for(press_point_js(CONSENT), "the consent panel never showed")
    frames(browser, SPLASH_FRAMES)
    click(browser, *press_point(browser, CONSENT))
    frames(browser, BUTTONS_IN_FRAMES)


def open_game(browser, url):
    started = time.monotonic()
    browser.page("Page.navigate", url=url)
    browser.wait_for("Module.polyankaFirstFrameAt", "the menu was never drawn", START_LIMIT)
    return time.monotonic() - started


def stored_settings(browser):
    text = browser.js("(() => { try { return Module.FS.readFile('/persistent/settings.json', "
                      "{encoding: 'utf8'}); } catch (e) { return ''; } })()")
    return json.loads(text).get("values", {}) if text else {}


def music_on(settings):
    # The toggle is on until it was first switched (the key is then absent).
    return settings.get("music", {"value": 1}).get("value") == 1


def sizes(folder):
    report = {}
    for ext in ("html", "js", "worker.js", "wasm", "data"):
        path = os.path.join(folder, f"polyanka.{ext}")
        with open(path, "rb") as f:
            body = f.read()
        report[ext] = {"bytes": len(body), "gzip_bytes": len(gzip.compress(body, 6))}
    report["total"] = {k: sum(v[k] for v in report.values()) for k in ("bytes", "gzip_bytes")}
    return report


def run(folder, out):
    os.makedirs(out, exist_ok=True)
    collector = Collector()
    server = serve.make_server(folder, handler_class=collector.handler())
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/polyanka.html"
    profile = tempfile.mkdtemp(prefix="polyanka-chromium-")
    browser = Browser(profile)
    report = {"sizes": sizes(folder)}
    try:
        load_seconds = open_game(browser, url)
        report["first_menu_frame_ms"] = round(browser.js("Module.polyankaFirstFrameAt"), 1)
        report["page_load_to_menu_s"] = round(load_seconds, 2)
        menu = browser.screenshot(os.path.join(out, "menu.png"))
        if distinct_colours(menu) < 20:
            raise Failure("the menu screenshot is nearly one colour: nothing was drawn")
        report["menu_frames"] = frame_figures(browser)
        print("ok: the menu is drawn", flush=True)

        # The start-up film plays under the splash and the consent panel,
        # decoded by the page's own video element.
        browser.wait_for(f"(Module.polyankaVideoFrames || 0) >= {FILM_FRAMES}",
                         "the start-up film never reached the game")
        browser.screenshot(os.path.join(out, "film.png"))
        print("ok: the start-up film plays", flush=True)

        accept_consent(browser)
        click(browser, *press_point(browser, LEVEL))
        scene = browser.wait_for("Module.ccall('polyanka_active_scene', 'number', [], []) > 0 && "
                                 "Module.ccall('polyanka_active_scene', 'number', [], [])",
                                 f"a click on {LEVEL} opened no game scene")
        # The scene opens with a fade; its frame times are also its first seconds.
        report["game_frames"] = frame_figures(browser)
        game = browser.screenshot(os.path.join(out, "game.png"))
        changed = changed_fraction(menu, game)
        if distinct_colours(game) < 20 or changed < 0.3:
            raise Failure(f"the game scene is not drawn (only {changed:.0%} of the screen changed)")
        print(f"ok: a click on the level button opened scene {scene} ({changed:.0%} of the screen changed)",
              flush=True)

        moves = play_to_win(browser)
        browser.screenshot(os.path.join(out, "win.png"))
        report["win_moves"] = {FIRST_GAME: moves}
        print(f"ok: the game was played to its win with {moves} moves, finger and mouse in turn", flush=True)
        started = wait_until("the start of the game never reached the collection service",
                             lambda: refused_level_start(collector, FIRST_GAME))
        print(f"ok: analytics posted the game's start through fetch ({len(collector.requests)} requests, "
              "all refused as busy)", flush=True)
        for name in more_games():
            report["win_moves"][name] = play_from_menu(browser, name, out)

        collector.accept_from_next_page = True
        open_game(browser, url)
        frames(browser, SPLASH_FRAMES)  # the splash of a new run takes every tap
        untouched = browser.screenshot(os.path.join(out, "menu-before-switch.png"))
        before = music_on(stored_settings(browser))
        saves = browser.js("Module.polyankaSaves")
        touch(browser, *press_point(browser, TOGGLE))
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

        open_timer_window(browser, out)
        # The events refused in the first page were kept in its storage and
        # are sent again by a later one.
        wait_until("an event refused before the reload was never sent again after it",
                   lambda: any(e.get("dp_event_id") == started.get("dp_event_id") for e in collector.events(True)))
        print(f"ok: the event refused before the reload was accepted after it "
              f"({len(collector.events(True))} events accepted)", flush=True)
        if os.environ.get("POLYANKA_WEB_CONSOLE"):
            print("\n".join(browser.console))
        leaks = [line for line in browser.console if Collector.KEY in line or "/collect" in line]
        if leaks:
            raise Failure(f"the page's log shows the collection service's key or address: {leaks[0]}")
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
        with open(os.path.join(out, "report.json"), "w") as f:
            json.dump(report, f, indent=2)
    print(json.dumps(report, indent=2))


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
