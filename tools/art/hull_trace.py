"""Turns a set of overlapping shapes into one clean outline.

A silhouette drawn as several overlapping shapes would show the inner seams
when stroked. So the shapes are rasterised together (their union), the edge
of the filled area is traced into closed loops, and the loops are smoothed and
thinned into a short path. Only absolute M L H V Q C A Z commands are read:
those are the ones the drawing code writes.
"""

import math
import re

TOKEN = re.compile(r"[MLHVQCAZ]|-?\d*\.?\d+(?:e-?\d+)?", re.I)


def _arc_points(x0, y0, rx, ry, large, sweep, x1, y1, steps_per_radian=6):
    """Points along an SVG elliptical arc without x-axis rotation (none is drawn here)."""
    if rx == 0 or ry == 0 or (x0 == x1 and y0 == y1):
        return [(x1, y1)]
    dx, dy = (x0 - x1) / 2, (y0 - y1) / 2
    scale = (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry)
    if scale > 1:
        rx, ry = rx * math.sqrt(scale), ry * math.sqrt(scale)
    num = rx * rx * ry * ry - rx * rx * dy * dy - ry * ry * dx * dx
    den = rx * rx * dy * dy + ry * ry * dx * dx
    k = math.sqrt(max(0.0, num / den)) * (-1 if large == sweep else 1)
    cx_, cy_ = k * rx * dy / ry, -k * ry * dx / rx
    cx, cy = cx_ + (x0 + x1) / 2, cy_ + (y0 + y1) / 2
    a0 = math.atan2((dy - cy_) / ry, (dx - cx_) / rx)
    a1 = math.atan2((-dy - cy_) / ry, (-dx - cx_) / rx)
    span = a1 - a0
    if sweep and span < 0:
        span += 2 * math.pi
    elif not sweep and span > 0:
        span -= 2 * math.pi
    steps = max(4, int(abs(span) * steps_per_radian * max(1.0, max(rx, ry) / 10)))
    return [(cx + rx * math.cos(a0 + span * i / steps), cy + ry * math.sin(a0 + span * i / steps))
            for i in range(1, steps + 1)]


def polygons(d):
    """Flattens path data into closed point lists, one per sub-path."""
    tokens = TOKEN.findall(d)
    out, current, i, cmd = [], [], 0, None
    x = y = 0.0

    def take(n):
        nonlocal i
        values = [float(t) for t in tokens[i:i + n]]
        i += n
        return values

    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i].upper()
            i += 1
        if cmd == "M":
            if len(current) > 2:
                out.append(current)
            x, y = take(2)
            current = [(x, y)]
            cmd = "L"
        elif cmd == "L":
            x, y = take(2)
            current.append((x, y))
        elif cmd == "H":
            x = take(1)[0]
            current.append((x, y))
        elif cmd == "V":
            y = take(1)[0]
            current.append((x, y))
        elif cmd == "Q":
            qx, qy, ex, ey = take(4)
            current += [((1 - t) ** 2 * x + 2 * (1 - t) * t * qx + t * t * ex,
                         (1 - t) ** 2 * y + 2 * (1 - t) * t * qy + t * t * ey) for t in (k / 12 for k in range(1, 13))]
            x, y = ex, ey
        elif cmd == "C":
            ax, ay, bx, by, ex, ey = take(6)
            current += [((1 - t) ** 3 * x + 3 * (1 - t) ** 2 * t * ax + 3 * (1 - t) * t * t * bx + t ** 3 * ex,
                         (1 - t) ** 3 * y + 3 * (1 - t) ** 2 * t * ay + 3 * (1 - t) * t * t * by + t ** 3 * ey)
                        for t in (k / 16 for k in range(1, 17))]
            x, y = ex, ey
        elif cmd == "A":
            rx, ry, _rot, large, sweep, ex, ey = take(7)
            current += _arc_points(x, y, rx, ry, int(large), int(sweep), ex, ey)
            x, y = ex, ey
        elif cmd == "Z":
            if len(current) > 2:
                out.append(current)
            x, y = current[0] if current else (x, y)
            current = []
        else:
            raise ValueError(f"path command {cmd!r} is not read here")
    if len(current) > 2:
        out.append(current)
    return out


def rasterise(shapes, width, height, scale):
    """Union of the closed shapes as rows of booleans, sampled at pixel centres."""
    w, h = int(math.ceil(width * scale)), int(math.ceil(height * scale))
    grid = [bytearray(w) for _ in range(h)]
    for poly in shapes:
        pts = [(px * scale, py * scale) for px, py in poly]
        edges = list(zip(pts, pts[1:] + pts[:1]))
        low = max(0, int(min(p[1] for p in pts)))
        high = min(h - 1, int(max(p[1] for p in pts)) + 1)
        for row in range(low, high + 1):
            yc = row + 0.5
            xs = sorted(ax + (yc - ay) * (bx - ax) / (by - ay)
                        for (ax, ay), (bx, by) in edges if (ay <= yc < by) or (by <= yc < ay))
            line_ = grid[row]
            for a, b in zip(xs[0::2], xs[1::2]):
                for col in range(max(0, int(math.ceil(a - 0.5))), min(w, int(math.floor(b - 0.5)) + 1)):
                    line_[col] = 1
    return grid


def trace(grid):
    """Closed loops along the border of the filled pixels (filled area on the right)."""
    h, w = len(grid), len(grid[0]) if grid else 0

    def filled(cx, cy):
        return 0 <= cx < w and 0 <= cy < h and grid[cy][cx]

    nexts = {}
    for cy in range(h):
        row = grid[cy]
        for cx in range(w):
            if not row[cx]:
                continue
            if not filled(cx, cy - 1):
                nexts.setdefault((cx, cy), []).append((cx + 1, cy))
            if not filled(cx + 1, cy):
                nexts.setdefault((cx + 1, cy), []).append((cx + 1, cy + 1))
            if not filled(cx, cy + 1):
                nexts.setdefault((cx + 1, cy + 1), []).append((cx, cy + 1))
            if not filled(cx - 1, cy):
                nexts.setdefault((cx, cy + 1), []).append((cx, cy))
    loops = []
    while nexts:
        start = next(iter(nexts))
        loop, point = [start], start
        while True:
            options = nexts.get(point)
            if not options:
                break
            following = options.pop()
            if not options:
                del nexts[point]
            if following == start:
                break
            loop.append(following)
            point = following
        if len(loop) > 3:
            loops.append(loop)
    return loops


def chaikin(points, rounds=2):
    for _ in range(rounds):
        out = []
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            out += [(0.75 * ax + 0.25 * bx, 0.75 * ay + 0.25 * by), (0.25 * ax + 0.75 * bx, 0.25 * ay + 0.75 * by)]
        points = out
    return points


def area(points):
    return sum(ax * by - bx * ay for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1])) / 2


def simplify(points, tolerance):
    """Ramer-Douglas-Peucker on an open run of points."""
    if len(points) < 3:
        return points
    (ax, ay), (bx, by) = points[0], points[-1]
    length = math.hypot(bx - ax, by - ay) or 1e-9
    worst, index = 0.0, 0
    for i in range(1, len(points) - 1):
        px, py = points[i]
        dist = abs((bx - ax) * (ay - py) - (ax - px) * (by - ay)) / length
        if dist > worst:
            worst, index = dist, i
    if worst <= tolerance:
        return [points[0], points[-1]]
    return simplify(points[:index + 1], tolerance)[:-1] + simplify(points[index:], tolerance)


def outline(hull, width, height, scale=2.0, tolerance=0.35, min_area=80.0):
    """One path (to fill with the even-odd rule) following the union of the hull shapes."""
    shapes = [poly for d in hull for poly in polygons(d)]
    loops = trace(rasterise(shapes, width, height, scale))
    parts = []
    for loop in loops:
        smooth = chaikin([(px / scale, py / scale) for px, py in loop])
        half = len(smooth) // 2
        thin = simplify(smooth[:half + 1], tolerance)[:-1] + simplify(smooth[half:] + smooth[:1], tolerance)[:-1]
        if len(thin) < 3 or abs(area(thin)) < min_area:
            continue                      # specks and pinholes between touching shapes
        parts.append("M" + " L".join(f"{px:.1f} {py:.1f}" for px, py in thin) + " Z")
    return " ".join(parts)
