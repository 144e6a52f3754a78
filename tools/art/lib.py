"""Small SVG toolkit for Morvelin's cartoon art.

Every drawing is a `Svg` canvas in the pixel size of the asset it becomes.
Shapes are closed paths with a flat fill, a darker rim on the lower right
(the light comes from the upper left) and a dark outline.
"""

import math
import random

INK = "#2a2118"  # outline colour shared by every drawing


# ---------------------------------------------------------------- colours
def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    cl = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (cl(r), cl(g), cl(b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def dark(c, t=0.25):
    return mix(c, "#1a1020", t)


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


# ---------------------------------------------------------------- paths
def f(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def poly(pts, close=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    return d + (" Z" if close else "")


def blob(pts, tension=1.0, close=True):
    """Smooth curve through the points (Catmull-Rom turned into Beziers)."""
    n = len(pts)
    if n < 3:
        return poly(pts, close)
    d = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
    last = n if close else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else pts[-1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + (" Z" if close else "")


def ell(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return ("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z"
            % (f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(rx), f(ry), f(cx - rx), f(cy)))


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s %s H%s Q%s %s %s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Q%s %s %s %s Z"
            % (f(x + r), f(y), f(x + w - r), f(x + w), f(y), f(x + w), f(y + r), f(y + h - r),
               f(x + w), f(y + h), f(x + w - r), f(y + h), f(x + r), f(x), f(y + h), f(x), f(y + h - r),
               f(y + r), f(x), f(y), f(x + r), f(y)))


def limb(p1, p2, w1, w2, steps=8):
    """A tapered limb from p1 to p2, rounded at both ends."""
    (x1, y1), (x2, y2) = p1, p2
    dx, dy = x2 - x1, y2 - y1
    L = math.hypot(dx, dy) or 1
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    pts = []
    for i in range(steps + 1):  # cap around p2
        a = math.pi * i / steps
        c, s_ = math.cos(a), math.sin(a)
        pts.append((x2 + (nx * c + ux * s_) * w2 / 2, y2 + (ny * c + uy * s_) * w2 / 2))
    for i in range(steps + 1):  # cap around p1
        a = math.pi * i / steps
        c, s_ = math.cos(a), math.sin(a)
        pts.append((x1 + (-nx * c - ux * s_) * w1 / 2, y1 + (-ny * c - uy * s_) * w1 / 2))
    return poly(pts)


# ---------------------------------------------------------------- canvas
_IDS = 0


class Svg:
    def __init__(self, w, h, vw=None, vh=None, bg=None):
        self.w, self.h = w, h
        self.vw, self.vh = (vw or w), (vh or h)
        self.defs = []
        self.body = []
        self.n = 0
        if bg:
            self.body.append('<rect x="0" y="0" width="%s" height="%s" fill="%s"/>' % (self.vw, self.vh, bg))

    def uid(self, p="i"):
        # ids are unique across canvases, so one drawing can be embedded in another
        global _IDS
        _IDS += 1
        return "%s%d" % (p, _IDS)

    def add(self, s):
        self.body.append(s)
        return self

    def defn(self, s):
        self.defs.append(s)

    def clip(self, d):
        cid = self.uid("c")
        self.defn('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return cid

    # flat shape with rim shading and outline
    def shape(self, d, fill, sw=2.0, shade=3.0, dk=0.22, stroke=INK, hl=None, opacity=None):
        op = ' opacity="%s"' % opacity if opacity is not None else ""
        g = ["<g%s>" % op]
        if shade:
            cid = self.clip(d)
            g.append('<path d="%s" fill="%s"/>' % (d, dark(fill, dk)))
            g.append('<g clip-path="url(#%s)"><path d="%s" fill="%s" transform="translate(%s %s)"/>'
                     % (cid, d, fill, f(-shade), f(-shade * 0.8)))
            if hl:
                g.append('<path d="%s" fill="%s" opacity="0.55" transform="translate(%s %s) scale(0.6)"/>' % (d, light(fill, 0.55), 0, 0))
            g.append("</g>")
        else:
            g.append('<path d="%s" fill="%s"/>' % (d, fill))
        if sw:
            g.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"/>'
                     % (d, stroke, f(sw)))
        g.append("</g>")
        return self.add("".join(g))

    def flat(self, d, fill, opacity=None, extra=""):
        op = ' opacity="%s"' % opacity if opacity is not None else ""
        return self.add('<path d="%s" fill="%s"%s%s/>' % (d, fill, op, extra))

    def line(self, d, stroke=INK, sw=2.0, opacity=None, cap="round", dash=None):
        op = ' opacity="%s"' % opacity if opacity is not None else ""
        da = ' stroke-dasharray="%s"' % dash if dash else ""
        return self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="round"%s%s/>'
                        % (d, stroke, f(sw), cap, op, da))

    def inside(self, d, parts):
        """Draw `parts` (list of svg strings) clipped to path d."""
        cid = self.clip(d)
        return self.add('<g clip-path="url(#%s)">%s</g>' % (cid, "".join(parts)))

    def group(self, transform, build):
        """Run build(self) with everything it adds wrapped in a transform."""
        start = len(self.body)
        build(self)
        inner = self.body[start:]
        del self.body[start:]
        return self.add('<g transform="%s">%s</g>' % (transform, "".join(inner)))

    def lingrad(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("g")
        st = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
        self.defn('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                  % (gid, f(x1), f(y1), f(x2), f(y2), st))
        return "url(#%s)" % gid

    def radgrad(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.uid("g")
        st = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a)) for o, c, a in stops)
        self.defn('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (gid, f(cx), f(cy), f(r), st))
        return "url(#%s)" % gid

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s" '
                'preserveAspectRatio="none"><defs>%s</defs>%s</svg>\n'
                % (self.w, self.h, f(self.vw), f(self.vh), "".join(self.defs), "".join(self.body)))


def rng(seed):
    return random.Random(seed)
