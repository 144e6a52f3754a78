"""Headless standing figures.

The figure is drawn on a rig: the neck point, a scale and a pose. The game's
body pictures (212 x 266) keep the neck at x 95, top at y 52, so a portrait
laid over the top fifth of the box, centred 45% across, sits on the neck.
The figure's right hand (our left) reaches out to hold the weapon picture that
stands at the left edge; its left arm hangs down behind where the shield lies.
"""

import math

from lib import Svg, INK, blob, ell, poly, rrect, dark, light, limb

STEEL = "#b7c3d0"
MAIL = "#9aa3ad"
GLOVE = "#6b4428"


class Rig:
    def __init__(self, nx=95, ny=50, k=1.0, leg=1.0, spread=True, pose=None):
        self.nx, self.ny, self.k, self.leg = nx, ny, k, leg
        self.spread = spread
        self.pose = pose or {}  # ("hand", -1): (dx, dy) ... overrides, in body units from the neck

    def p(self, dx, dy):
        """A point dx, dy from the neck top, in body units."""
        y = dy if dy <= 110 else 110 + (dy - 110) * self.leg
        return (self.nx + dx * self.k, self.ny + y * self.k)

    def w(self, v):
        return v * self.k

    # key points
    def shoulder(self, side):
        return self.p(side * 40, 27)

    def elbow(self, side):
        if ("elbow", side) in self.pose:
            return self.p(*self.pose[("elbow", side)])
        if side < 0 and self.spread:
            return self.p(-60, 60)
        return self.p(side * 57, 62)

    def hand(self, side):
        if ("hand", side) in self.pose:
            return self.p(*self.pose[("hand", side)])
        if side < 0 and self.spread:
            return self.p(-79, 86)
        return self.p(side * 62, 100)

    def hip(self, side):
        return self.p(side * 19, 108)

    def ankle(self, side):
        if ("ankle", side) in self.pose:
            return self.p(*self.pose[("ankle", side)])
        return self.p(side * 24, 194)

    def knee(self, side):
        if ("knee", side) in self.pose:
            return self.p(*self.pose[("knee", side)])
        return None


def torso_path(r, waist=36, hip=42, bottom=116, neck=13, shoulder=48):
    p = r.p
    pts = [p(-neck, 12), p(-shoulder + 6, 16), p(-shoulder, 28), p(-shoulder + 4, 58), p(-waist, 94), p(-hip, bottom),
           p(hip, bottom), p(waist, 94), p(shoulder - 4, 58), p(shoulder, 28), p(shoulder - 6, 16), p(neck, 12), p(0, 18)]
    return blob(pts, tension=0.8)


def neck_stub(s, r, skin="#b98063"):
    """The neck's lower end, in shadow; the portrait's own neck covers its top."""
    p = r.p
    d = poly([p(-12, 0), p(12, 0), p(13, 22), p(-13, 22)])
    s.shape(d, skin, sw=0, shade=r.w(3))


def leg(s, r, side, col, w1=30, w2=24, knee=None):
    kn = r.knee(side)
    if kn:
        s.shape(limb(r.hip(side), kn, r.w(w1), r.w((w1 + w2) / 2)), col, sw=r.w(2.2), shade=r.w(3))
        s.shape(limb(kn, r.ankle(side), r.w((w1 + w2) / 2), r.w(w2)), col, sw=r.w(2.2), shade=r.w(3))
    else:
        s.shape(limb(r.hip(side), r.ankle(side), r.w(w1), r.w(w2)), col, sw=r.w(2.2), shade=r.w(3))
    if knee:
        kx, ky = kn or [(a + b) / 2 for a, b in zip(r.hip(side), r.ankle(side))]
        s.shape(ell(kx, ky, r.w(13), r.w(11)), knee, sw=r.w(2), shade=r.w(2))


def boot(s, r, side, col, h=26, toe=14):
    ax, ay = r.ankle(side)
    k = r.k
    pts = [(ax - 12 * k, ay - h * k), (ax + 12 * k, ay - h * k), (ax + 13 * k, ay - 2 * k),
           (ax + (13 + (toe if side > 0 else 2)) * k, ay + 4 * k), (ax + (13 + (toe if side > 0 else 2)) * k, ay + 10 * k),
           (ax - (13 + (toe if side < 0 else 2)) * k, ay + 10 * k), (ax - (13 + (toe if side < 0 else 2)) * k, ay + 4 * k),
           (ax - 13 * k, ay - 2 * k)]
    s.shape(blob(pts, tension=0.6), col, sw=r.w(2.2), shade=r.w(2.5))
    s.line("M%s %s H%s" % (ax - 12.5 * k, ay + 6 * k, ax + 12.5 * k), stroke=dark(col, 0.4), sw=r.w(1.2), opacity=0.6)


def arm(s, r, side, upper, fore=None, wu=24, wf=20, cuff=None):
    fore = fore or upper
    sh, el, ha = r.shoulder(side), r.elbow(side), r.hand(side)
    s.shape(limb(sh, el, r.w(wu), r.w(wu - 2)), upper, sw=r.w(2.2), shade=r.w(3))
    s.shape(limb(el, ha, r.w(wf + 2), r.w(wf)), fore, sw=r.w(2.2), shade=r.w(3))
    if cuff:
        hx, hy = ha
        ex, ey = el
        t = 0.78
        cx, cy = ex + (hx - ex) * t, ey + (hy - ey) * t
        s.shape(ell(cx, cy, r.w(wf * 0.62), r.w(wf * 0.45)), cuff, sw=r.w(1.8), shade=r.w(1.5))


def hand(s, r, side, col=GLOVE):
    hx, hy = r.hand(side)
    k = r.k
    if (side < 0 and r.spread and ("hand", -1) not in r.pose) or r.pose.get(("fist", side)):
        # a fist that holds the weapon's grip
        d = rrect(hx - 10 * k, hy - 8 * k, 20 * k, 18 * k, 7 * k)
        s.shape(d, col, sw=r.w(2.2), shade=r.w(2))
        for i in range(3):
            s.line("M%s %s H%s" % (hx - 4 * k, hy - 2 * k + i * 5 * k, hx + 9 * k), stroke=dark(col, 0.45), sw=r.w(1.2))
    else:
        d = blob([(hx - 9 * k, hy - 6 * k), (hx + 9 * k, hy - 6 * k), (hx + 10 * k, hy + 6 * k), (hx + 4 * k, hy + 13 * k),
                  (hx - 5 * k, hy + 12 * k), (hx - 10 * k, hy + 5 * k)])
        s.shape(d, col, sw=r.w(2.2), shade=r.w(2))
        s.line("M%s %s Q%s %s %s %s" % (hx - 6 * k, hy + 2 * k, hx - 9 * k, hy + 7 * k, hx - 6 * k, hy + 10 * k),
               stroke=dark(col, 0.45), sw=r.w(1.2))


def belt(s, r, y, col="#4a2e1a", buckle="#e0b84a", hw=38, h=9):
    p = r.p
    a, b = p(-hw, y), p(hw, y + h)
    s.shape(rrect(a[0], a[1], b[0] - a[0], b[1] - a[1], r.w(2)), col, sw=r.w(2), shade=r.w(1.5))
    c = p(0, y - 1.5)
    s.shape(rrect(c[0] - r.w(7), c[1], r.w(14), r.w(h + 3), r.w(2)), buckle, sw=r.w(1.8), shade=r.w(1.2))
    s.shape(rrect(c[0] - r.w(3), c[1] + r.w(3.5), r.w(6), r.w(h - 4), r.w(1)), col, sw=0, shade=0)


def cross(s, cx, cy, w, h, t, col="#1d1d1f"):
    d = poly([(cx - t, cy - h * 0.45), (cx + t, cy - h * 0.45), (cx + t, cy - t), (cx + w / 2, cy - t), (cx + w / 2, cy + t),
              (cx + t, cy + t), (cx + t, cy + h * 0.55), (cx - t, cy + h * 0.55), (cx - t, cy + t), (cx - w / 2, cy + t),
              (cx - w / 2, cy - t), (cx - t, cy - t)])
    s.shape(d, col, sw=1.2, shade=0, stroke="#000000")


def rings(s, r, d, col=MAIL, size=5.0):
    """Fill path d with a chain-mail ring pattern."""
    pid = s.uid("p")
    k = size * r.k
    s.defn('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse">'
           '<rect width="%s" height="%s" fill="%s"/>'
           '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>'
           '<circle cx="0" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>'
           '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>'
           '</pattern>' % (pid, k, k, k, k, col, k / 2, k / 4, k * 0.36, dark(col, 0.45), k * 0.22,
                           k * 0.75, k * 0.36, dark(col, 0.45), k * 0.22, k, k * 0.75, k * 0.36, dark(col, 0.45), k * 0.22))
    cid = s.clip(d)
    s.add('<g clip-path="url(#%s)"><path d="%s" fill="url(#%s)"/><path d="%s" fill="%s" opacity="0.35" transform="translate(%s %s)"/></g>'
          % (cid, d, pid, d, "#1a1a2a", r.w(7), r.w(4)))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, INK, r.w(2.2)))


def scales(s, r, d, col="#5f8a7a", size=9.0):
    """Fill path d with overlapping armour scales."""
    pid = s.uid("p")
    k = size * r.k
    sc = ('<path d="M0 0 Q0 %s %s %s Q%s %s %s 0" fill="%s" stroke="%s" stroke-width="%s"/>'
          % (k * 0.9, k / 2, k, k, k * 0.9, k, col, dark(col, 0.5), k * 0.09))
    s.defn('<pattern id="%s" width="%s" height="%s" patternUnits="userSpaceOnUse">'
           '<rect width="%s" height="%s" fill="%s"/>%s<g transform="translate(%s %s)">%s</g>'
           '<g transform="translate(%s %s)">%s</g></pattern>'
           % (pid, k, k, k, k, dark(col, 0.3), sc.replace("<path", '<path transform="translate(0 %s)"' % (-k / 2)),
              -k / 2, 0, sc, k / 2, 0, sc))
    cid = s.clip(d)
    s.add('<g clip-path="url(#%s)"><path d="%s" fill="url(#%s)"/><path d="%s" fill="#1a1a2a" opacity="0.3" transform="translate(%s %s)"/></g>'
          % (cid, d, pid, d, r.w(8), r.w(5)))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, INK, r.w(2.2)))


# ------------------------------------------------------------------ outfits
def everyday(s, r, shirt="#4f8a3c", trousers="#7a5a3a", shoes="#4a2e1a", vest=None):
    neck_stub(s, r)
    for side in (-1, 1):
        leg(s, r, side, trousers)
        boot(s, r, side, shoes, h=14, toe=8)
    for side in (-1, 1):
        arm(s, r, side, shirt, shirt, cuff=light(shirt, 0.25))
        hand(s, r, side, "#8a5a36")
    t = torso_path(r, bottom=118)
    s.shape(t, shirt, sw=r.w(2.4), shade=r.w(4))
    p = r.p
    if vest:
        for side in (-1, 1):
            d = blob([p(side * 13, 13), p(side * 40, 18), p(side * 44, 58), p(side * 38, 112), p(side * 10, 114), p(side * 6, 40)], tension=0.7)
            s.shape(d, vest, sw=r.w(2), shade=r.w(2))
    # collar and laces
    s.shape(blob([p(-14, 11), p(-4, 24), p(0, 30), p(4, 24), p(14, 11), p(0, 17)]), light(shirt, 0.2), sw=r.w(1.8), shade=0)
    for i in range(3):
        a, b = p(-4, 26 + i * 6), p(4, 29 + i * 6)
        s.line("M%s %s L%s %s" % (a[0], a[1], b[0], b[1]), stroke="#e8d8b0", sw=r.w(1.4))
    belt(s, r, 100, col="#5a3a22", buckle="#c9a04a")
    # a patch and folds
    s.line("M%s %s Q%s %s %s %s" % (*p(-30, 50), *p(-20, 62), *p(-28, 80)), stroke=dark(shirt, 0.35), sw=r.w(1.4))
    s.line("M%s %s Q%s %s %s %s" % (*p(28, 46), *p(22, 64), *p(30, 84)), stroke=dark(shirt, 0.35), sw=r.w(1.4))


def suit(s, r, cloth="#8a8f98", shirt="#f4f4f4", tie="#b3262b"):
    neck_stub(s, r)
    for side in (-1, 1):
        leg(s, r, side, cloth)
        boot(s, r, side, "#222226", h=12, toe=10)
    for side in (-1, 1):
        arm(s, r, side, cloth, cloth, cuff=shirt)
        hand(s, r, side, "#2c2c30")
    p = r.p
    t = torso_path(r, bottom=126)
    s.shape(t, cloth, sw=r.w(2.4), shade=r.w(4))
    s.shape(poly([p(-13, 12), p(13, 12), p(6, 60), p(-6, 60)]), shirt, sw=r.w(1.8), shade=0)
    s.shape(poly([p(0, 20), p(5, 26), p(3, 32), p(6, 62), p(0, 70), p(-6, 62), p(-3, 32), p(-5, 26)]), tie, sw=r.w(1.6), shade=r.w(1.5))
    for side in (-1, 1):
        lap = poly([p(side * 13, 12), p(side * 22, 18), p(side * 16, 34), p(side * 22, 40), p(side * 4, 76), p(side * 7, 40)])
        s.shape(lap, dark(cloth, 0.12), sw=r.w(1.8), shade=0)
    for i in range(2):
        c = p(-2, 84 + i * 14)
        s.shape(ell(c[0], c[1], r.w(3)), "#2a2a2a", sw=r.w(1), shade=0)
    pk = p(24, 40)
    s.shape(rrect(pk[0], pk[1], r.w(14), r.w(5), r.w(1)), dark(cloth, 0.2), sw=r.w(1.4), shade=0)
    s.shape(poly([p(27, 40), p(31, 34), p(35, 40)]), "#f4f4f4", sw=r.w(1), shade=0)


def robe(s, r, cloth="#f3f1ea", cross_col="#1d1d1f", rope="#c9a45a"):
    neck_stub(s, r)
    p = r.p
    for side in (-1, 1):
        boot(s, r, side, "#7a4e2a", h=10, toe=6)
    for side in (-1, 1):
        arm(s, r, side, cloth, cloth, wu=26, wf=24, cuff=cloth)
        hand(s, r, side, "#7a4e2a")
    d = blob([p(-13, 12), p(-42, 16), p(-48, 28), p(-44, 60), p(-38, 100), p(-50, 160), p(-56, 196), p(-30, 200),
              p(0, 198), p(30, 200), p(56, 196), p(50, 160), p(38, 100), p(44, 60), p(48, 28), p(42, 16), p(13, 12), p(0, 18)],
             tension=0.75)
    s.shape(d, cloth, sw=r.w(2.4), shade=r.w(5), dk=0.18)
    for dx in (-28, -10, 12, 30):
        a, b = p(dx * 0.6, 112), p(dx, 194)
        s.line("M%s %s Q%s %s %s %s" % (a[0], a[1], a[0] + r.w(dx * 0.1), (a[1] + b[1]) / 2, b[0], b[1]),
               stroke=dark(cloth, 0.22), sw=r.w(1.6))
    c = p(0, 54)
    cross(s, c[0], c[1], r.w(62), r.w(74), r.w(7), cross_col)
    s.line("M%s %s Q%s %s %s %s" % (*p(-13, 12), *p(0, 22), *p(13, 12)), stroke=INK, sw=r.w(2))
    # rope belt with hanging ends
    a = p(-38, 98)
    s.shape(rrect(a[0], a[1], r.w(76), r.w(7), r.w(3)), rope, sw=r.w(1.8), shade=r.w(1.2))
    for dx, L in ((4, 40), (10, 34)):
        a, b = p(dx, 104), p(dx + 2, 104 + L)
        s.line("M%s %s L%s %s" % (a[0], a[1], b[0], b[1]), stroke=INK, sw=r.w(5.5))
        s.line("M%s %s L%s %s" % (a[0], a[1], b[0], b[1]), stroke=rope, sw=r.w(3.5))


def leather(s, r, jacket="#7b4a27", trousers="#3b3430", stud="#d9dde2"):
    neck_stub(s, r)
    for side in (-1, 1):
        leg(s, r, side, trousers)
        boot(s, r, side, "#3a2414", h=34, toe=10)
        ax, ay = r.ankle(side)
        s.line("M%s %s H%s" % (ax - r.w(12), ay - r.w(26), ax + r.w(12)), stroke="#1a120c", sw=r.w(2))
    for side in (-1, 1):
        arm(s, r, side, jacket, jacket, cuff=dark(jacket, 0.25))
        hand(s, r, side, "#2a1a10")
    p = r.p
    t = torso_path(r, bottom=124, hip=44)
    s.shape(t, jacket, sw=r.w(2.4), shade=r.w(4))
    s.line("M%s %s L%s %s" % (*p(0, 18), *p(2, 122)), stroke=dark(jacket, 0.45), sw=r.w(2))
    for yy in (36, 56, 76):
        for side in (-1, 1):
            a, b = p(side * 42, yy), p(side * 8, yy + 4)
            s.line("M%s %s L%s %s" % (a[0], a[1], b[0], b[1]), stroke=dark(jacket, 0.3), sw=r.w(1.4))
    belt(s, r, 100, col="#2a1a10", buckle="#c8ccd2", hw=40, h=10)
    s.shape(blob([p(-14, 11), p(0, 20), p(14, 11), p(22, 16), p(0, 28), p(-22, 16)]), dark(jacket, 0.15), sw=r.w(1.8), shade=0)
    for side in (-1, 1):
        # shoulder pad with spikes
        sx, sy = r.shoulder(side)
        pad = ell(sx, sy - r.w(2), r.w(17), r.w(13))
        s.shape(pad, dark(jacket, 0.2), sw=r.w(2.2), shade=r.w(2))
        for a in (-60, -20, 20, 60):
            ang = math.radians(a - 90 + side * 15)
            bx, by = sx + r.w(13) * math.cos(ang), sy - r.w(2) + r.w(10) * math.sin(ang)
            tx, ty = sx + r.w(25) * math.cos(ang), sy - r.w(2) + r.w(21) * math.sin(ang)
            nx, ny = -math.sin(ang) * r.w(4), math.cos(ang) * r.w(4)
            s.shape(poly([(bx + nx, by + ny), (tx, ty), (bx - nx, by - ny)]), stud, sw=r.w(1.4), shade=r.w(1))
    for yy in (40, 60, 80):
        for side in (-1, 1):
            c = p(side * 30, yy)
            s.shape(ell(c[0], c[1], r.w(2.8)), stud, sw=r.w(1), shade=r.w(0.8))


def chainmail(s, r, mail=MAIL, under="#4a5a6a"):
    neck_stub(s, r)
    for side in (-1, 1):
        leg(s, r, side, under)
        boot(s, r, side, "#4a2e1a", h=30, toe=10)
    for side in (-1, 1):
        sh, el, ha = r.shoulder(side), r.elbow(side), r.hand(side)
        u = limb(sh, el, r.w(25), r.w(23))
        rings(s, r, u, mail)
        fo = limb(el, ha, r.w(22), r.w(20))
        rings(s, r, fo, mail)
        hand(s, r, side, "#5a3a22")
    p = r.p
    d = blob([p(-13, 12), p(-42, 16), p(-49, 28), p(-45, 60), p(-38, 96), p(-44, 140), p(-46, 150), p(-24, 148), p(-2, 150),
              p(0, 136), p(2, 150), p(24, 148), p(46, 150), p(44, 140), p(38, 96), p(45, 60), p(49, 28), p(42, 16), p(13, 12), p(0, 18)],
             tension=0.7)
    rings(s, r, d, mail)
    # coif collar
    s.shape(blob([p(-16, 10), p(0, 24), p(16, 10), p(26, 18), p(0, 32), p(-26, 18)]), dark(mail, 0.1), sw=r.w(2), shade=r.w(1.5))
    belt(s, r, 98, col="#5a3a22", buckle="#d8b04a", hw=40)


def plate(s, r, steel=STEEL, trim=None):
    trim = trim or dark(steel, 0.25)
    neck_stub(s, r)
    p = r.p
    for side in (-1, 1):
        leg(s, r, side, steel, w1=30, w2=25, knee=light(steel, 0.1))
        ax, ay = r.ankle(side)
        s.line("M%s %s H%s" % (ax - r.w(11), ay - r.w(30), ax + r.w(11)), stroke=dark(steel, 0.4), sw=r.w(1.6))
        boot(s, r, side, dark(steel, 0.08), h=14, toe=14)
    # fauld / tassets
    for side in (-1, 1):
        d = blob([p(side * 4, 104), p(side * 42, 104), p(side * 46, 138), p(side * 22, 142), p(side * 6, 132)], tension=0.6)
        s.shape(d, steel, sw=r.w(2.2), shade=r.w(3))
        s.line("M%s %s Q%s %s %s %s" % (*p(side * 8, 118), *p(side * 26, 122), *p(side * 44, 120)), stroke=dark(steel, 0.35), sw=r.w(1.4))
    for side in (-1, 1):
        sh, el, ha = r.shoulder(side), r.elbow(side), r.hand(side)
        s.shape(limb(sh, el, r.w(23), r.w(21)), steel, sw=r.w(2.2), shade=r.w(3))
        s.shape(limb(el, ha, r.w(21), r.w(19)), steel, sw=r.w(2.2), shade=r.w(3))
        s.shape(ell(el[0], el[1], r.w(11), r.w(10)), light(steel, 0.1), sw=r.w(2), shade=r.w(2))
        hand(s, r, side, dark(steel, 0.12))
    t = torso_path(r, waist=34, hip=40, bottom=112)
    s.shape(t, steel, sw=r.w(2.6), shade=r.w(5), dk=0.3)
    s.line("M%s %s Q%s %s %s %s" % (*p(0, 22), *p(4, 60), *p(0, 100)), stroke=dark(steel, 0.3), sw=r.w(1.6))
    s.line("M%s %s Q%s %s %s %s" % (*p(-20, 28), *p(-28, 50), *p(-22, 74)), stroke="#ffffff", sw=r.w(4), opacity=0.65)
    s.line("M%s %s Q%s %s %s %s" % (*p(-34, 92), *p(0, 102), *p(34, 92)), stroke=trim, sw=r.w(2.4))
    s.shape(blob([p(-15, 10), p(0, 20), p(15, 10), p(22, 16), p(0, 28), p(-22, 16)]), trim, sw=r.w(2), shade=r.w(1.5))
    for side in (-1, 1):
        sh = r.shoulder(side)
        # pauldron
        sx, sy = sh
        d = blob([(sx - r.w(20), sy + r.w(6)), (sx - r.w(16), sy - r.w(12)), (sx, sy - r.w(17)), (sx + r.w(16), sy - r.w(12)),
                  (sx + r.w(21), sy + r.w(6)), (sx + r.w(12), sy + r.w(18)), (sx - r.w(12), sy + r.w(18))], tension=0.8)
        s.shape(d, steel, sw=r.w(2.4), shade=r.w(3))
        s.line("M%s %s Q%s %s %s %s" % (sx - r.w(16), sy + r.w(4), sx, sy - r.w(4), sx + r.w(16), sy + r.w(4)), stroke=trim, sw=r.w(2))
        s.line("M%s %s Q%s %s %s %s" % (sx - r.w(10), sy - r.w(9), sx - r.w(4), sy - r.w(12), sx + r.w(2), sy - r.w(12)),
               stroke="#ffffff", sw=r.w(2.5), opacity=0.7)
    for side in (-1, 1):
        c = p(side * 26, 26)
        s.shape(ell(c[0], c[1], r.w(2.4)), light(steel, 0.4), sw=r.w(1), shade=0)


def surcoat(s, r, coat="#f3f1ea", mail=MAIL, cross_col="#1d1d1f"):
    neck_stub(s, r)
    p = r.p
    for side in (-1, 1):
        leg(s, r, side, mail)
        lg = limb(r.hip(side), r.ankle(side), r.w(30), r.w(24))
        rings(s, r, lg, mail)
        boot(s, r, side, "#4a2e1a", h=22, toe=10)
    for side in (-1, 1):
        sh, el, ha = r.shoulder(side), r.elbow(side), r.hand(side)
        rings(s, r, limb(sh, el, r.w(25), r.w(23)), mail)
        rings(s, r, limb(el, ha, r.w(22), r.w(20)), mail)
        hand(s, r, side, "#5a3a22")
    d = blob([p(-13, 12), p(-32, 16), p(-36, 40), p(-36, 96), p(-44, 150), p(-20, 152), p(0, 146), p(20, 152), p(44, 150),
              p(36, 96), p(36, 40), p(32, 16), p(13, 12), p(0, 18)], tension=0.7)
    s.shape(d, coat, sw=r.w(2.4), shade=r.w(4), dk=0.18)
    c = p(0, 56)
    cross(s, c[0], c[1], r.w(52), r.w(70), r.w(6.5), cross_col)
    s.shape(blob([p(-16, 10), p(0, 24), p(16, 10), p(26, 18), p(0, 32), p(-26, 18)]), dark(mail, 0.1), sw=r.w(2), shade=r.w(1.5))
    belt(s, r, 98, col="#3a2414", buckle="#d8b04a", hw=37)


OUTFITS = {"noarmor": everyday, "robe": robe, "leather": leather, "chainmail": chainmail, "plate": plate,
           "suit": suit, "surcoat": surcoat}


def body(kind, w=212, h=266, rig=None, vw=None, vh=None, bg=None, **kw):
    s = Svg(w, h, vw or w, vh or h, bg=bg)
    OUTFITS[kind](s, rig or Rig(), **kw)
    return s
