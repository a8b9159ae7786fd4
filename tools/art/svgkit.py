"""Small SVG writer for the game's pictures.

The game rasterises with a tiny SVG reader, so everything here sticks to plain
shapes and paths with fill/stroke attributes, linear/radial gradients and
opacity: no filters, masks, clip paths, <use>, text or CSS. Gradients are
written before the shapes that use them because that reader resolves a
gradient reference at the moment it meets the shape.
"""

OUTLINE = "#5A3A2E"     # warm dark brown, shared with the cast
LINE = 6                # main outline at design size
THIN = 4                # inner detail lines

# the shared palette: bright but gentle
MEADOW = "#7CC85A"
MEADOW_DARK = "#58A94A"
MEADOW_LIGHT = "#A8DE7E"
SKY = "#8FD3F4"
SKY_LIGHT = "#D2F0FC"
SUN = "#FFD447"
SUN_LIGHT = "#FFE98C"
CORAL = "#FF7E6B"
CORAL_LIGHT = "#FFAE9F"
LILAC = "#B79BE8"
LILAC_LIGHT = "#D8C8F5"
ORANGE = "#FFA23F"
CREAM = "#FFF4DC"
PINK = "#FF9DB8"
WOOD = "#C98A55"
WOOD_LIGHT = "#E4B27A"
WOOD_DARK = "#9C6338"
WHITE = "#FFFFFF"
GREY = "#B8B2C0"
PLACE = "#5A4A6A"       # colour of the "belongs here" silhouettes


def darken(colour, amount=0.2):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{max(0, int(c * (1 - amount))):02X}" for c in (r, g, b))


def num(v):
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(fill, stroke=OUTLINE, width=LINE, extra=None):
    out = f'fill="{fill}"'
    if stroke:
        out += (f' stroke="{stroke}" stroke-width="{num(width)}"'
                ' stroke-linejoin="round" stroke-linecap="round"')
    for key, value in (extra or {}).items():
        out += f' {key.replace("_", "-")}="{num(value)}"'
    return out


def circle(cx, cy, r, fill, stroke=OUTLINE, width=LINE, **extra):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {attrs(fill, stroke, width, extra)}/>\n'


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, width=LINE, **extra):
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
            f'{attrs(fill, stroke, width, extra)}/>\n')


def rect(x, y, w, h, rx, fill, stroke=OUTLINE, width=LINE, **extra):
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(rx)}" '
            f'{attrs(fill, stroke, width, extra)}/>\n')


def path(d, fill, stroke=OUTLINE, width=LINE, **extra):
    return f'<path d="{d}" {attrs(fill, stroke, width, extra)}/>\n'


def line(d, width=THIN, color=OUTLINE, **extra):
    return path(d, "none", color, width, **extra)


def polygon(points, fill, stroke=OUTLINE, width=LINE, **extra):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(fill, stroke, width, extra)}/>\n'


def group(body, transform=None, opacity=None):
    head = "<g"
    if transform:
        head += f' transform="{transform}"'
    if opacity is not None:
        head += f' opacity="{num(opacity)}"'
    return f"{head}>\n{body}</g>\n"


def highlight(cx, cy, rx, ry, opacity=0.55, rotate=0):
    """The one lighter shine shape a flat-filled object may carry."""
    shine = ellipse(cx, cy, rx, ry, WHITE, None, opacity=opacity)
    return group(shine, f"rotate({num(rotate)} {num(cx)} {num(cy)})") if rotate else shine


# ------------------------------------------------------------ path pieces
# Sub-paths for silhouettes: all are wound clockwise (screen coordinates), so a
# single <path> holding several of them fills their union once (non-zero rule).

def circle_d(cx, cy, r):
    return (f"M{num(cx - r)} {num(cy)} A{num(r)} {num(r)} 0 1 1 {num(cx + r)} {num(cy)} "
            f"A{num(r)} {num(r)} 0 1 1 {num(cx - r)} {num(cy)} Z")


def ellipse_d(cx, cy, rx, ry):
    return (f"M{num(cx - rx)} {num(cy)} A{num(rx)} {num(ry)} 0 1 1 {num(cx + rx)} {num(cy)} "
            f"A{num(rx)} {num(ry)} 0 1 1 {num(cx - rx)} {num(cy)} Z")


def rect_d(x, y, w, h, r=0):
    r = min(r, w / 2, h / 2)
    if r <= 0:
        return f"M{num(x)} {num(y)} H{num(x + w)} V{num(y + h)} H{num(x)} Z"
    return (f"M{num(x + r)} {num(y)} H{num(x + w - r)} A{num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)} "
            f"V{num(y + h - r)} A{num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)} "
            f"H{num(x + r)} A{num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)} "
            f"V{num(y + r)} A{num(r)} {num(r)} 0 0 1 {num(x + r)} {num(y)} Z")


def star_points(cx, cy, outer, inner, count=5, turn=-90.0):
    import math
    pts = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180.0 / count)
        pts.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return pts


def round_star_d(cx, cy, outer, inner, count=5, turn=-90.0, soft=0.35):
    """A plump star: tips and dents joined by quadratic curves, so no sharp corners."""
    pts = star_points(cx, cy, outer, inner, count, turn)
    n = len(pts)
    d = ""
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        a = (p1[0] + (p0[0] - p1[0]) * soft, p1[1] + (p0[1] - p1[1]) * soft)
        b = (p1[0] + (p2[0] - p1[0]) * soft, p1[1] + (p2[1] - p1[1]) * soft)
        d += ("M" if i == 0 else "L") + f"{num(a[0])} {num(a[1])} "
        d += f"Q{num(p1[0])} {num(p1[1])} {num(b[0])} {num(b[1])} "
    return d + "Z"


# ---------------------------------------------------------------- picture

class Picture:
    """One SVG file: size in design pixels, gradient definitions and a body.

    origin: the drawing's coordinates at the picture's top-left corner, so that
    a scene picture drawn larger than the part every screen shows keeps the
    coordinates of that part (its top-left corner stays at 0, 0). view: the
    size of that part, for a scene picture.
    """

    def __init__(self, name, width, height, origin=(0, 0), view=None):
        self.Name = name
        self.Width = width
        self.Height = height
        self.Origin = origin
        self.View = view
        self._defs = []
        self._body = []

    def _id(self):
        safe = "".join(ch if ch.isalnum() else "-" for ch in self.Name)
        return f"{safe}-g{len(self._defs) + 1}"

    @staticmethod
    def _coord(value, user):
        # the game's reader only scales bounding-box coordinates written as percentages
        return num(value) if user else num(round(value * 100.0, 2)) + "%"

    @staticmethod
    def _stops(stops):
        out = ""
        for stop in stops:
            offset, color = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            out += f'<stop offset="{num(offset)}" stop-color="{color}" stop-opacity="{num(opacity)}"/>\n'
        return out

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        x1, y1, x2, y2 = (self._coord(v, user) for v in (x1, y1, x2, y2))
        self._defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" '
                          f'y2="{y2}"{units}>\n{self._stops(stops)}</linearGradient>\n')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        cx, cy, r = (self._coord(v, user) for v in (cx, cy, r))
        self._defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{units}>\n'
                          f'{self._stops(stops)}</radialGradient>\n')
        return f"url(#{gid})"

    def add(self, *markup):
        self._body.extend(markup)
        return self

    def embed(self, other, x, y, scale=1.0, rotate=0.0):
        """other's picture drawn with its top-left corner at (x, y); its gradients come along."""
        self._defs.append(other.defs())
        transform = f"translate({num(float(x))} {num(float(y))})"
        if rotate:
            transform += f" rotate({num(float(rotate))} {num(other.Width * scale / 2)} {num(other.Height * scale / 2)})"
        if scale != 1.0:
            transform += f" scale({num(float(scale))})"
        return group(other.body(), transform)

    def defs(self):
        return "".join(self._defs)

    def body(self):
        return "".join(self._body)

    def svg(self):
        defs = f"<defs>\n{self.defs()}</defs>\n" if self._defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.Width)}" '
                f'height="{num(self.Height)}" viewBox="{num(self.Origin[0])} {num(self.Origin[1])} '
                f'{num(self.Width)} {num(self.Height)}">\n'
                f"{defs}{self.body()}</svg>\n")


def place_silhouette(name, width, height, hull, dash=True):
    """The 'it goes here' mark: the object's outline filled flat and translucent.

    hull lists the shapes that cover the object; their union is traced into
    one outline so the dashed edge runs only around the outside.
    """
    from hull_trace import outline
    pic = Picture(name, width, height)
    d = outline(hull, width, height)
    extra = {"stroke_dasharray": "16 12"} if dash else {}
    pic.add(path(d, PLACE, None, fill_opacity=0.35, fill_rule="evenodd"))
    pic.add(path(d, "none", PLACE, 5, stroke_opacity=0.55, **extra))
    return pic
