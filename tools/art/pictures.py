"""Pictures built into the windows: title scene, creation figures, winner chest,
about crowd, danger scenes and the find table."""

import bodies as B
import heads
import items as I
from lib import Svg, INK, blob, ell, poly, rrect, dark, light, limb, rng
from scenes import tower

# ------------------------------------------------------------------ title window
TITLE_SIZES = [(113, 154), (145, 145), (98, 145), (139, 178), (187, 256), (144, 198), (47, 60)]
# the boxes the title window stretches them into, in pixels
TITLE_BOXES = [(129, 177), (185, 193), (145, 217), (139, 178), (187, 256), (152, 198), (103, 140)]


def knight_head(s):
    """A knight's head in a great helm with a red plume (113 x 154 units)."""
    cx = 56.5
    s.shape(poly([(cx - 14, 110), (cx + 14, 110), (cx + 15, 154.5), (cx - 15, 154.5)]), "#8a9098", sw=2.2)
    plume = blob([(cx - 4, 30), (cx - 26, 12), (cx - 40, 20), (cx - 30, 4), (cx - 6, 2), (cx + 12, 12), (cx + 8, 30)])
    s.shape(plume, "#d23a2a", sw=2.2, shade=3)
    helm = blob([(cx - 36, 128), (cx - 38, 70), (cx - 30, 36), (cx, 24), (cx + 30, 36), (cx + 38, 70), (cx + 36, 128), (cx, 134)], tension=0.7)
    s.shape(helm, "#b7c3d0", sw=2.6, shade=5)
    s.shape(rrect(cx - 32, 70, 64, 10, 3), "#1e2228", sw=1.6, shade=0)
    s.shape(rrect(cx - 4, 56, 8, 74, 2), "#d9a531", sw=1.8, shade=1.5)
    s.shape(rrect(cx - 34, 52, 68, 7, 2), "#d9a531", sw=1.8, shade=1.5)
    for y in (92, 102, 112):
        for x in (-22, -14, 14, 22):
            s.flat(ell(cx + x, y, 2.2, 3), "#1e2228")
    s.line("M%s 40 Q%s 60 %s 110" % (cx - 20, cx - 30, cx - 28), stroke="#ffffff", sw=4, opacity=0.55)


def crossed_swords(s):
    for ang in (-42, 42):
        embed(s, I.sword(), "rotate(%s 72.5 72.5) translate(51 -1) scale(0.55)" % ang)
    embed(s, I.blue_shield(), "translate(43 36) scale(0.59 0.58)")


def embed(s, other, transform):
    for x in other.defs:
        s.defn(x)
    s.add('<g transform="%s">%s</g>' % (transform, "".join(other.body)))


def goblet(s, cx=49, top=20, k=1.0):
    gold = "#f2c230"
    s.shape(blob([(cx - 34 * k, top), (cx + 34 * k, top), (cx + 30 * k, top + 40 * k), (cx + 8 * k, top + 62 * k), (cx - 8 * k, top + 62 * k),
                  (cx - 30 * k, top + 40 * k)], tension=0.6), gold, sw=2.4, shade=4)
    s.shape(ell(cx, top, 34 * k, 8 * k), "#8a2030", sw=2.2, shade=0)
    s.shape(rrect(cx - 6 * k, top + 60 * k, 12 * k, 36 * k, 3), gold, sw=2.2, shade=2)
    s.shape(ell(cx, top + 76 * k, 10 * k, 6 * k), gold, sw=2, shade=1.5)
    s.shape(blob([(cx - 30 * k, top + 112 * k), (cx - 10 * k, top + 96 * k), (cx + 10 * k, top + 96 * k), (cx + 30 * k, top + 112 * k),
                  (cx, top + 118 * k)], tension=0.7), gold, sw=2.4, shade=3)
    for dx, c in ((-14, "#c0392b"), (0, "#2e7de0"), (14, "#2aa05a")):
        s.shape(ell(cx + dx * k, top + 26 * k, 5 * k), c, sw=1.4, shade=1)
    s.line("M%s %s Q%s %s %s %s" % (cx - 22 * k, top + 10 * k, cx - 24 * k, top + 30 * k, cx - 10 * k, top + 50 * k), stroke="#ffffff", sw=3, opacity=0.6)


def dragon(s):
    """A friendly green dragon sitting up (144 x 198 units)."""
    g, belly = "#4aa846", "#f2d27a"
    s.shape(blob([(110, 170), (136, 150), (140, 118), (130, 112), (128, 140), (104, 160)], tension=0.7), g, sw=2.4, shade=3)
    s.shape(poly([(130, 112), (144, 100), (138, 122)]), "#d23a2a", sw=2, shade=1)
    s.shape(blob([(84, 80), (122, 46), (136, 66), (130, 96), (104, 104)], tension=0.6), "#6ac060", sw=2.4, shade=3)
    for x, y in ((112, 60), (122, 74)):
        s.line("M96 86 L%s %s" % (x, y), stroke=dark(g, 0.35), sw=1.6)
    body = blob([(44, 190), (30, 150), (40, 110), (60, 86), (88, 84), (108, 110), (112, 150), (100, 190)], tension=0.8)
    s.shape(body, g, sw=2.6, shade=5)
    s.shape(blob([(56, 186), (48, 150), (56, 112), (72, 100), (90, 112), (94, 150), (86, 186)], tension=0.8), belly, sw=2, shade=2)
    for y in (120, 136, 152, 168):
        s.line("M%s %s Q72 %s %s %s" % (54, y, y + 5, 90, y), stroke=dark(belly, 0.3), sw=1.4)
    for x in (40, 86):
        s.shape(ell(x + 10, 188, 20, 9), g, sw=2.2, shade=2)
        for c in (-10, 0, 10):
            s.flat(poly([(x + 10 + c - 3, 192), (x + 10 + c, 200), (x + 10 + c + 3, 192)]), "#f4f1e8")
    s.shape(blob([(46, 120), (30, 130), (26, 118), (42, 104)]), g, sw=2.2, shade=2)
    s.shape(blob([(98, 118), (114, 128), (118, 116), (102, 104)]), g, sw=2.2, shade=2)
    # neck and head
    s.shape(blob([(56, 94), (50, 60), (62, 50), (80, 58), (84, 92)]), g, sw=2.4, shade=3)
    head = blob([(32, 52), (34, 28), (56, 14), (80, 20), (92, 40), (90, 58), (70, 66), (44, 66)], tension=0.8)
    s.shape(head, g, sw=2.6, shade=4)
    s.shape(blob([(22, 50), (24, 38), (44, 34), (52, 48), (44, 62), (28, 62)]), "#6ac060", sw=2.2, shade=2)
    s.flat(ell(30, 44, 2.4, 2), INK)
    for x, y in ((46, 16), (62, 8), (78, 14)):
        s.shape(poly([(x - 6, y + 6), (x, y - 8), (x + 6, y + 6)]), "#d23a2a", sw=1.8, shade=1)
    s.shape(ell(66, 36, 9, 10), "#ffffff", sw=1.8, shade=1)
    s.flat(ell(63, 37, 4, 5), INK)
    s.flat(ell(62, 35, 1.4), "#ffffff")
    s.line("M28 58 Q40 62 52 56", sw=2)
    s.flat(poly([(34, 60), (37, 66), (40, 60)]), "#ffffff")
    # a little puff of smoke
    for x, y, r in ((14, 30, 6), (8, 20, 5), (12, 10, 4)):
        s.shape(ell(x, y, r), "#d8dde2", sw=1.6, shade=1)


def title_picture(i):
    w, h = TITLE_SIZES[i]
    bw, bh = TITLE_BOXES[i]
    # drawn in the box's own proportions, then squeezed into the file
    if i == 0:
        vw, vh = 113 * bw / bh * 154 / 113, 154
        s = Svg(w, h, vh * bw / bh, vh)
        s.group("translate(%s 0)" % ((vh * bw / bh - 113) / 2), knight_head)
    elif i == 1:
        vw = 145 * bw / bh
        s = Svg(w, h, vw, 145)
        s.group("translate(%s 3) scale(0.94)" % ((vw - 145 * 0.94) / 2), crossed_swords)
    elif i == 2:
        s = Svg(w, h, 145 * bw / bh, 145)
        s.group("translate(%s 0)" % ((145 * bw / bh - 98) / 2), lambda t: goblet(t, 49, 16, 1.0))
    elif i == 3:
        s = Svg(w, h)
        s.flat(ell(70, 168, 62, 9), "#000000", opacity=0.18)
        I.chest(s, 14, 100, 112, 64, opened=True)
        I.sparkle(s, 24, 40, 9)
        I.sparkle(s, 118, 30, 7)
    elif i == 4:
        s = Svg(w, h)
        s.shape(blob([(8, 254), (30, 228), (94, 216), (158, 228), (180, 254)], tension=0.7), "#7cc35a", sw=2.4, shade=4)
        tower(s, 54, 236, 80, 150, "#c4bcae", "#3b5aa8")
        s.group("translate(18 236) scale(0.55)", lambda t: tower(t, 0, 0, 60, 120, "#b9b2a6", "#c0392b", flag="#2e7de0"))
        s.group("translate(136 240) scale(0.55)", lambda t: tower(t, 0, 0, 60, 110, "#b9b2a6", "#c0392b", flag="#2aa05a"))
    elif i == 5:
        vw = 198 * bw / bh
        s = Svg(w, h, vw, 198)
        s.group("translate(%s 5) scale(0.95)" % ((vw - 144 * 0.95) / 2), dragon)
    else:
        s = Svg(w, h, 60 * bw / bh, 60)
        I.die_face(s, (60 * bw / bh - 40) / 2, 12, 40, 6, ang=-10)
    return s


# ------------------------------------------------------------------ creation window figures
def tunic_over_mail(s, r, tunic="#2f5fa8", trim="#e0b84a"):
    B.neck_stub(s, r)
    p = r.p
    for side in (-1, 1):
        B.leg(s, r, side, "#6a4a30")
        B.boot(s, r, side, "#4a2e1a", h=40, toe=10)
    for side in (-1, 1):
        sh, el, ha = r.shoulder(side), r.elbow(side), r.hand(side)
        B.rings(s, r, limb(sh, el, r.w(25), r.w(23)), B.MAIL)
        B.rings(s, r, limb(el, ha, r.w(22), r.w(20)), B.MAIL)
        B.hand(s, r, side, "#6b4428")
    # mail skirt under the tunic
    B.rings(s, r, blob([p(-40, 100), p(40, 100), p(44, 150), p(0, 154), p(-44, 150)], tension=0.6), B.MAIL)
    d = blob([p(-13, 12), p(-34, 16), p(-38, 40), p(-36, 96), p(-42, 140), p(-20, 142), p(0, 136), p(20, 142), p(42, 140),
              p(36, 96), p(38, 40), p(34, 16), p(13, 12), p(0, 20)], tension=0.7)
    s.shape(d, tunic, sw=r.w(2.4), shade=r.w(4))
    s.line(blob([p(-41, 134), p(-20, 137), p(0, 131), p(20, 137), p(41, 134)], close=False), stroke=trim, sw=r.w(4))
    s.line("M%s %s L%s %s" % (*p(0, 22), *p(0, 96)), stroke=trim, sw=r.w(3))
    # a lion-ish gold emblem: a simple crown
    c = p(0, 56)
    k = r.k
    s.shape(poly([(c[0] - 14 * k, c[1] + 8 * k), (c[0] - 16 * k, c[1] - 8 * k), (c[0] - 8 * k, c[1]), (c[0], c[1] - 12 * k),
                  (c[0] + 8 * k, c[1]), (c[0] + 16 * k, c[1] - 8 * k), (c[0] + 14 * k, c[1] + 8 * k)]), trim, sw=r.w(1.8), shade=r.w(1.5))
    s.shape(blob([p(-16, 10), p(0, 24), p(16, 10), p(26, 18), p(0, 32), p(-26, 18)]), dark(B.MAIL, 0.1), sw=r.w(2), shade=r.w(1.5))
    B.belt(s, r, 96, col="#4a2e1a", buckle="#d8b04a", hw=38)
    # sword in its scabbard at the left hip (our right)
    a = p(30, 102)
    def sword(t):
        t.shape(rrect(-6 * k, 10 * k, 12 * k, 96 * k, 5 * k), "#5a3320", sw=r.w(2.2), shade=r.w(2))
        t.shape(rrect(-6 * k, 92 * k, 12 * k, 14 * k, 4 * k), trim, sw=r.w(2), shade=r.w(1.5))
        t.shape(rrect(-16 * k, 4 * k, 32 * k, 7 * k, 3 * k), trim, sw=r.w(2), shade=r.w(1.5))
        t.shape(rrect(-3.5 * k, -16 * k, 7 * k, 20 * k, 2 * k), "#3a2414", sw=r.w(1.8), shade=r.w(1))
        t.shape(ell(0, -18 * k, 5 * k), trim, sw=r.w(1.8), shade=r.w(1))
    s.group("translate(%s %s) rotate(-18)" % a, sword)


def scale_armour(s, r, scales_col="#4f8f8a", under="#7a2f3a"):
    B.neck_stub(s, r)
    p = r.p
    for side in (-1, 1):
        B.leg(s, r, side, "#5a4a3a", w1=26, w2=20)
        B.boot(s, r, side, "#5a3320", h=50, toe=8)
        ax, ay = r.ankle(side)
        s.line("M%s %s H%s" % (ax - r.w(10), ay - r.w(40), ax + r.w(10)), stroke="#d8b04a", sw=r.w(2))
    for side in (-1, 1):
        sh, el, ha = r.shoulder(side), r.elbow(side), r.hand(side)
        s.shape(limb(sh, el, r.w(22), r.w(19)), under, sw=r.w(2.2), shade=r.w(3))
        s.shape(limb(el, ha, r.w(19), r.w(17)), "#6b4428", sw=r.w(2.2), shade=r.w(3))
        B.hand(s, r, side, "#6b4428")
    skirt = blob([p(-34, 96), p(34, 96), p(52, 150), p(56, 164), p(0, 170), p(-56, 164), p(-52, 150)], tension=0.6)
    B.scales(s, r, skirt, scales_col, size=9)
    d = blob([p(-12, 12), p(-38, 16), p(-44, 30), p(-40, 60), p(-30, 96), p(30, 96), p(40, 60), p(44, 30), p(38, 16), p(12, 12), p(0, 18)],
             tension=0.75)
    B.scales(s, r, d, scales_col, size=9)
    s.shape(blob([p(-15, 10), p(0, 22), p(15, 10), p(22, 15), p(0, 30), p(-22, 15)]), under, sw=r.w(2), shade=r.w(1.5))
    for side in (-1, 1):
        sx, sy = r.shoulder(side)
        B.scales(s, r, ell(sx + side * r.w(2), sy, r.w(16), r.w(12)), light(scales_col, 0.1), size=8)
    B.belt(s, r, 90, col="#5a3320", buckle="#d8b04a", hw=32, h=8)


def painted(w, h, nx, ny, k, leg, fn):
    s = Svg(w, h, bg="#ffffff")
    r = B.Rig(nx=nx, ny=ny, k=k, leg=leg, spread=False)
    s.flat(ell(nx, ny + (110 + 96 * leg) * k, 70 * k, 8 * k), "#000000", opacity=0.12)
    fn(s, r)
    # brush-like light from the upper left
    s.add('<rect width="%d" height="%d" fill="%s"/>' % (w, h, s.radgrad([(0, "#fff8e0", 0.0), (1, "#f0e8d8", 0.0)])))
    return s


def male_figure():
    return painted(400, 803, 148, 144, 2.1, 1.75, tunic_over_mail)


def female_figure():
    return painted(400, 880, 176, 172, 2.5, 1.7, scale_armour)


# ------------------------------------------------------------------ winner window
def jug(s, x, y, k, col):
    s.shape(blob([(x - 12 * k, y - 60 * k), (x + 12 * k, y - 60 * k), (x + 10 * k, y - 44 * k), (x + 24 * k, y - 20 * k), (x + 18 * k, y),
                  (x - 18 * k, y), (x - 24 * k, y - 20 * k), (x - 10 * k, y - 44 * k)], tension=0.6), col, sw=2.4, shade=3)
    s.line("M%s %s Q%s %s %s %s" % (x + 14 * k, y - 50 * k, x + 36 * k, y - 40 * k, x + 20 * k, y - 18 * k), stroke=INK, sw=6 * k)
    s.line("M%s %s Q%s %s %s %s" % (x + 14 * k, y - 50 * k, x + 36 * k, y - 40 * k, x + 20 * k, y - 18 * k), stroke=col, sw=3.5 * k)
    s.shape(poly([(x - 12 * k, y - 60 * k), (x - 20 * k, y - 66 * k), (x - 8 * k, y - 64 * k)]), col, sw=2, shade=1)
    s.line("M%s %s H%s" % (x - 20 * k, y - 22 * k, x + 20 * k), stroke=dark(col, 0.35), sw=3 * k)


def winner_chest():
    s = Svg(400, 220, bg="#ffffff")
    I.coin_heap(s, 200, 214, 392, 120, 70, 11)
    jug(s, 60, 170, 1.1, "#c8a040")
    jug(s, 345, 176, 1.0, "#b9c2cc")
    goblet(s, 110, 112, 0.5)
    goblet(s, 296, 118, 0.48)
    I.chest(s, 130, 100, 140, 76, opened=True)
    for x, y, r in ((150, 200, 12), (250, 205, 13), (100, 206, 11), (310, 204, 12)):
        I.coin(s, x, y, r, tilt=0.5)
    for x, y in ((40, 80), (200, 20), (360, 90), (250, 60)):
        I.sparkle(s, x, y, 9)
    return s


# ------------------------------------------------------------------ about window
# display boxes (pixels) of the thirteen heads, so each looks natural when stretched
ABOUT_BOXES = [(97, 97), (81, 105), (97, 97), (97, 97), (97, 97), (97, 97), (113, 113), (97, 97), (97, 97), (105, 105), (97, 97),
               (97, 97), (97, 97)]
ABOUT_FACES = [4, 0, 2, 9, 12, 6, 1, 8, 3, 5, 11, 13, 7]


def about_head(i, w, h):
    bw, bh = ABOUT_BOXES[i]
    return heads.portrait(ABOUT_FACES[i], w, h, aspect=bw / bh)


ABOUT_OUTFITS = [
    ("noarmor", dict(shirt="#4f8a3c")), ("robe", {}), ("leather", {}), ("plate", {}),
    ("noarmor", dict(shirt="#b3403a", trousers="#4a4a5a", vest="#6a4a2a")), ("robe", dict(rope="#8a5a2b")),
    ("leather", dict(jacket="#5a3a22", trousers="#2a3040")), ("plate", dict(steel="#c9c2a8", trim="#b08a2a")),
    ("noarmor", dict(shirt="#3a6ab0", trousers="#6a5a4a")), ("plate", dict(steel="#a8b4c8")),
    ("leather", dict(jacket="#8a5030", stud="#f2c230")), ("robe", dict(cross_col="#3a1a1a")), ("noarmor", dict(shirt="#e0b040", vest="#2f5a3a")),
]


def about_body(i):
    kind, kw = ABOUT_OUTFITS[i]
    return B.body(kind, **kw)


# ------------------------------------------------------------------ danger scenes
def danger_theft():
    s = Svg(266, 302)
    r = B.Rig(nx=200, ny=58, k=0.98, leg=0.98,
              pose={("elbow", -1): (-58, 10), ("hand", -1): (-96, -10), ("fist", -1): True, ("elbow", 1): (52, 60), ("hand", 1): (48, 96)})
    B.everyday(s, r, shirt="#c07a2a", trousers="#4a5a7a")
    hx, hy = r.hand(-1)
    # coins tumbling out of a hole in the bag
    R = rng(3)
    for k in range(9):
        x = 48 + R.uniform(-22, 30)
        y = 120 + k * 19 + R.uniform(-5, 5)
        I.coin(s, x, y, 9, tilt=R.uniform(0.3, 1))
    embed(s, I.money_bag(), "translate(%s %s) scale(0.46) translate(-106 -96)" % (hx - 28, hy - 2))
    for x, y in ((20, 290), (70, 292), (110, 290)):
        I.coin(s, x, y, 10, tilt=0.4)
    return s


def underwear(s, r, skin="#d9a27c"):
    """An unclothed figure (striped shorts), arms crossed over the chest."""
    B.neck_stub(s, r, skin)
    p = r.p
    for side in (-1, 1):
        B.leg(s, r, side, skin, w1=28, w2=20)
        ax, ay = r.ankle(side)
        s.shape(ell(ax + side * r.w(6), ay + r.w(4), r.w(14), r.w(7)), skin, sw=r.w(2), shade=r.w(1.5))
    t = B.torso_path(r, waist=32, hip=38, bottom=112, shoulder=44)
    s.shape(t, skin, sw=r.w(2.4), shade=r.w(4))
    shorts = blob([p(-38, 100), p(38, 100), p(42, 140), p(6, 142), p(0, 128), p(-6, 142), p(-42, 140)], tension=0.5)
    cid = s.clip(shorts)
    s.shape(shorts, "#ffffff", sw=r.w(2.2), shade=r.w(2))
    s.add('<g clip-path="url(#%s)">%s</g>' % (cid, "".join('<path d="M%s 0 V400" stroke="#d23a3a" stroke-width="%s"/>' % (p(x, 0)[0], r.w(4))
                                                        for x in range(-40, 44, 12))))
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (shorts, INK, r.w(2.2)))
    s.line("M%s %s Q%s %s %s %s" % (*p(-4, 70), *p(0, 74), *p(4, 70)), stroke=dark(skin, 0.35), sw=r.w(1.4))
    # crossed arms
    for side in (-1, 1):
        sh = r.shoulder(side)
        el = p(side * 46, 62)
        ha = p(-side * 22, 40)
        s.shape(limb(sh, el, r.w(20), r.w(18)), skin, sw=r.w(2.2), shade=r.w(2))
        s.shape(limb(el, ha, r.w(18), r.w(16)), skin, sw=r.w(2.2), shade=r.w(2))
        s.shape(ell(ha[0], ha[1], r.w(9), r.w(8)), skin, sw=r.w(2), shade=r.w(1.5))
    # sweat drops
    for x, y in ((-52, 8), (54, 2)):
        c = p(x, y)
        s.shape("M%s %s q%s %s 0 %s q-%s 0 0 -%s Z" % (c[0], c[1], r.w(5), r.w(8), r.w(10), r.w(5), r.w(10)), "#8fd0f5", sw=r.w(1.4), shade=0)


def danger_armour():
    s = Svg(212, 265)
    r = B.Rig(nx=100, ny=50, k=0.92, leg=0.94)
    underwear(s, r)
    steel = "#b7c3d0"
    # broken pieces: a split breastplate, a helmet, a dented pauldron, scattered rivets
    s.shape(blob([(4, 260), (10, 232), (34, 222), (48, 236), (40, 262)], tension=0.6), steel, sw=2.2, shade=3)
    s.line("M30 224 L24 240 L32 248 L26 262", sw=1.8)
    s.shape(blob([(150, 262), (156, 236), (180, 226), (204, 236), (208, 262)], tension=0.7), steel, sw=2.2, shade=3)
    s.line("M176 228 L172 246 L182 262", sw=1.8)
    s.shape(blob([(54, 262), (58, 246), (74, 242), (86, 252), (82, 264)], tension=0.7), dark(steel, 0.1), sw=2, shade=2)
    s.shape(blob([(120, 262), (124, 250), (140, 246), (146, 262)], tension=0.6), steel, sw=2, shade=2)
    for x, y in ((94, 258), (110, 262), (140, 236), (60, 236)):
        s.shape(ell(x, y, 2.6), "#8a96a4", sw=1, shade=0)
    for x, y, a in ((30, 212, -30), (186, 214, 30)):
        s.line("M%s %s l%s %s" % (x, y, 8 if a > 0 else -8, -8), sw=2)
    return s


def danger_weapon():
    s = Svg(261, 247)
    k = 0.88
    r = B.Rig(nx=36.5, ny=54, k=k, leg=0.96,
              pose={("elbow", -1): (20, 50), ("hand", -1): (72, 64), ("elbow", 1): (58, 44), ("hand", 1): (84, 60),
                    ("fist", -1): True, ("fist", 1): True})
    B.leather(s, r)
    hx, hy = r.hand(1)
    # the hilt in the fists, the blade snapped off at the rock
    def hilt(t):
        t.shape(rrect(-5, -4, 10, 24, 3), "#5a3320", sw=2, shade=1.5)
        t.shape(rrect(-20, 18, 40, 8, 3), "#f2c230", sw=2, shade=1.5)
        t.shape(poly([(-7, 26), (7, 26), (7, 58), (2, 52), (-2, 62), (-7, 54)]), "#c3ccd6", sw=2.2, shade=2)
        t.shape(ell(0, -7, 5), "#f2c230", sw=1.8, shade=1)
    s.group("translate(%s %s) rotate(-62)" % (hx - 4, hy + 2), hilt)
    # rock
    d = blob([(150, 246), (146, 200), (170, 172), (208, 166), (240, 184), (256, 246)], tension=0.7)
    s.shape(d, "#8d8a84", sw=2.6, shade=5)
    s.line("M176 190 L190 206 L186 222", stroke=dark("#8d8a84", 0.4), sw=2)
    # the blade flying away, with sparks
    def piece(t):
        t.shape(poly([(0, 0), (8, 10), (8, 78), (2, 70), (-2, 80), (-8, 70), (-8, 10)]), "#c3ccd6", sw=2.2, shade=2)
        t.line("M0 6 V70", stroke=dark("#c3ccd6", 0.35), sw=1.4)
    s.group("translate(200 40) rotate(40)", piece)
    for x, y, rr in ((168, 166, 14), (150, 150, 9), (186, 150, 8)):
        I.sparkle(s, x, y, rr, "#ffe066")
    for x, y in ((178, 96), (196, 112), (160, 110)):
        s.line("M%s %s l12 -12" % (x, y), stroke="#ffffff", sw=0)
    for a in (0, 1, 2):
        s.line("M%s %s q10 -6 20 -2" % (170 + a * 12, 130 - a * 16), sw=2)
    return s


def danger_pillory():
    s = Svg(341, 218)
    wood = "#a86a34"
    # the person behind: torso and legs below the board
    r = B.Rig(nx=174, ny=64, k=0.62, leg=1.05)
    for side in (-1, 1):
        B.leg(s, r, side, "#5a5a6a")
        B.boot(s, r, side, "#3a2414", h=22, toe=8)
    s.shape(B.torso_path(r, bottom=120), "#c9c2b0", sw=1.8, shade=3)
    B.belt(s, r, 100, col="#4a2e1a", buckle="#b8a070")
    for side in (-1, 1):
        a, b = r.shoulder(side), (174 + side * 76, 82)
        s.shape(limb(a, b, r.w(22), r.w(18)), "#c9c2b0", sw=1.8, shade=2)
    # posts and ground
    s.flat(ell(170, 212, 160, 7), "#000000", opacity=0.15)
    for x in (26, 300):
        s.shape(rrect(x, 40, 16, 176, 3), wood, sw=2.4, shade=3)
        s.shape(rrect(x - 8, 204, 32, 10, 3), dark(wood, 0.2), sw=2, shade=1)
    # the board: two planks around three holes
    top = "M10 52 H332 V83 H262 A13 13 0 0 0 236 83 H191 A17 17 0 0 0 157 83 H112 A13 13 0 0 0 86 83 H10 Z"
    bot = "M10 83 H86 A13 13 0 0 0 112 83 H157 A17 17 0 0 0 191 83 H236 A13 13 0 0 0 262 83 H332 V114 H10 Z"
    s.shape(top, wood, sw=2.6, shade=3)
    s.shape(bot, dark(wood, 0.06), sw=2.6, shade=3)
    for x in (30, 310):
        for y in (62, 104):
            s.shape(ell(x, y, 3.2), "#6a6a72", sw=1.2, shade=0)
    for y in (66, 100):
        s.line("M40 %s Q120 %s 150 %s M200 %s Q260 %s 300 %s" % (y, y + 3, y, y, y - 3, y), stroke=dark(wood, 0.3), sw=1.4)
    s.flat(ell(174, 83, 15, 15), "#2a1a10")
    # hands through the side holes
    for x in (99, 249):
        s.shape(blob([(x - 11, 84), (x - 6, 74), (x + 6, 74), (x + 11, 84), (x + 9, 98), (x - 9, 98)], tension=0.7), "#d9a27c", sw=2, shade=2)
        for dx in (-6, -2, 2, 6):
            s.line("M%s 92 V99" % (x + dx), stroke=dark("#d9a27c", 0.4), sw=1.2)
    # the small sign below the hole
    s.line("M164 114 L158 128 M184 114 L190 128", sw=2)
    s.shape(rrect(146, 126, 56, 30, 3), "#f2e2b8", sw=2.2, shade=2)
    for y, w in ((134, 40), (141, 30), (148, 36)):
        s.line("M%s %s h%s" % (174 - w / 2, y, w), stroke="#7a2a2a", sw=2.2, dash="5 3")
    return s


def dog(s, x, y, k=1.0):
    fur, darkf = "#b5793e", "#7a4a22"
    def build(t):
        t.shape(blob([(140, -40), (170, -70), (176, -60), (150, -30)]), fur, sw=2.2, shade=2)
        for lx, ly, a in ((40, 10, 30), (70, 14, -20), (118, 10, 30), (140, 6, -30)):
            t.group("rotate(%s %s %s)" % (a, lx, ly - 30), lambda u, lx=lx, ly=ly: (
                u.shape(rrect(lx - 8, ly - 40, 16, 46, 7), fur if lx % 2 else darkf, sw=2.2, shade=2),
                u.shape(ell(lx - 2, ly + 6, 11, 6), fur, sw=2, shade=1)))
        t.shape(blob([(20, -40), (60, -66), (120, -66), (150, -46), (144, -14), (100, -4), (40, -8), (14, -20)], tension=0.8), fur, sw=2.6, shade=5)
        t.shape(blob([(60, -60), (100, -62), (110, -44), (80, -40)]), darkf, sw=0, shade=0)
        # head
        t.shape(blob([(-40, -70), (-20, -98), (16, -100), (36, -74), (30, -44), (-6, -40), (-44, -48)], tension=0.8), fur, sw=2.6, shade=4)
        t.shape(blob([(-66, -62), (-40, -72), (-10, -64), (-12, -40), (-40, -34), (-64, -40)], tension=0.7), light(fur, 0.25), sw=2.4, shade=2)
        t.shape(ell(-66, -60, 7, 6), "#2a1a1a", sw=1.6, shade=0)
        t.shape("M-62 -46 L-16 -46 L-20 -34 L-58 -34 Z", "#8a1f2b", sw=2, shade=0)
        for tx in (-56, -46, -36, -26):
            t.flat(poly([(tx, -46), (tx + 4, -38), (tx + 8, -46)]), "#ffffff")
            t.flat(poly([(tx + 2, -34), (tx + 6, -41), (tx + 10, -34)]), "#ffffff")
        t.shape(blob([(10, -96), (30, -116), (38, -86), (28, -76)]), darkf, sw=2.2, shade=2)
        t.shape(ell(-10, -80, 8, 8), "#ffffff", sw=1.8, shade=0)
        t.flat(ell(-13, -79, 3.5), INK)
        t.line("M-26 -92 L0 -86", sw=3.5)
        t.shape(rrect(6, -56, 30, 8, 3), "#c0392b", sw=1.8, shade=0)
        for sx in (12, 20, 28):
            t.flat(poly([(sx, -48), (sx + 3, -42), (sx + 6, -48)]), "#d8dde2")
    s.group("translate(%s %s) scale(%s)" % (x, y, k), build)


def danger_dog():
    s = Svg(440, 263)
    k = 0.86
    r = B.Rig(nx=158, ny=64, k=k, leg=0.95,
              pose={("elbow", -1): (-54, 48), ("hand", -1): (-74, 20), ("elbow", 1): (54, 56), ("hand", 1): (76, 84),
                    ("knee", -1): (-50, 140), ("ankle", -1): (-60, 188), ("knee", 1): (34, 150), ("ankle", 1): (64, 176)})
    # motion lines and dust behind
    for y in (110, 140, 170):
        s.line("M%s %s h60" % (206, y), stroke="#8a8a8a", sw=3)
    for x, y, rr in ((250, 238, 12), (270, 230, 9), (236, 246, 8)):
        s.shape(ell(x, y, rr), "#e8e0d0", sw=1.6, shade=1)
    B.everyday(s, r, shirt="#3a7ab0", trousers="#7a5a3a")
    s.flat(ell(158, 256, 70, 6), "#000000", opacity=0.12)
    dog(s, 296, 232, 0.8)
    # angry marks
    for x, y in ((282, 118), (292, 104)):
        s.line("M%s %s l10 -8 M%s %s l14 0" % (x, y, x + 2, y + 6), stroke="#c0392b", sw=3)
    return s


# ------------------------------------------------------------------ find window table
def find_table():
    s = Svg(332, 142, bg="#ffffff")
    wood, top = "#8b5a2b", "#b07a44"
    for x in (22, 290):
        s.shape(rrect(x, 86, 20, 56, 3), dark(wood, 0.15), sw=2.2, shade=2)
    # the one who sits behind the table: shoulders (the portrait lies over them), arms on the edge
    tunic = "#6a4a8a"
    s.shape(blob([(100, 44), (104, 30), (124, 22), (154, 20), (184, 22), (204, 30), (208, 44)], tension=0.7), tunic, sw=2.2, shade=2)
    for x0, x1 in ((112, 82), (196, 232)):
        s.shape(limb((x0, 31), (x1, 30), 17, 16), tunic, sw=2.2, shade=2)
    s.shape("M4 37 H328 L332 62 H0 Z", top, sw=2.4, shade=3)
    for y in (44, 52):
        s.line("M10 %s Q160 %s 322 %s" % (y, y + 2, y), stroke=dark(top, 0.25), sw=1.2)
    s.shape(rrect(0, 60, 332, 30, 3), wood, sw=2.4, shade=3)
    s.shape(rrect(130, 66, 72, 16, 3), dark(wood, 0.15), sw=1.8, shade=1)
    s.shape(ell(166, 74, 4, 3), "#d9a531", sw=1.2, shade=0)
    # hands resting on the far edge
    for x in (80, 234):
        s.shape(blob([(x - 16, 36), (x - 14, 28), (x + 14, 28), (x + 18, 38), (x + 12, 48), (x - 12, 48)], tension=0.6), "#d9a27c", sw=2, shade=2)
        for dx in (-8, -2, 4, 10):
            s.line("M%s 40 V48" % (x + dx), stroke=dark("#d9a27c", 0.4), sw=1.2)
    # a lit candle on the left
    s.shape(ell(28, 52, 16, 5), "#c8ccd2", sw=1.8, shade=1)
    s.shape(rrect(21, 16, 14, 36, 3), "#f4efe0", sw=2, shade=2)
    s.line("M28 16 V10", sw=1.6)
    s.add('<circle cx="28" cy="2" r="16" fill="%s"/>' % s.radgrad([(0, "#ffe08a", 0.8), (1, "#ffe08a", 0)]))
    s.shape("M28 -2 Q36 8 28 12 Q20 8 28 -2 Z", "#ffb030", sw=1.4, shade=0)
    s.flat("M28 3 Q31 8 28 10 Q25 8 28 3 Z", "#fff3b0")
    # a written sheet on the right
    s.group("rotate(-6 300 45)", lambda t: (t.shape(rrect(278, 32, 40, 24, 2), "#fbf7ea", sw=1.6, shade=1),
                                             [t.line("M%s %s h%s" % (282, 37 + i * 4.4, 30 if i % 2 else 24), stroke="#3a3a6a", sw=1.2) for i in range(4)]))
    s.line("M262 54 L296 40", stroke="#4a3a2a", sw=2)
    s.shape(ell(262, 54, 2), "#1a1a2a", sw=0, shade=0)
    # the rat at the lower left
    s.line("M64 134 Q84 128 92 138", stroke="#6a5a5a", sw=2)
    s.shape(blob([(20, 136), (28, 122), (48, 118), (64, 126), (66, 138)], tension=0.7), "#5a4e4a", sw=2, shade=2)
    s.shape(blob([(20, 136), (10, 131), (6, 128), (14, 124), (26, 124)], tension=0.7), "#5a4e4a", sw=2, shade=1)
    s.shape(ell(28, 120, 5), "#8a7a7a", sw=1.6, shade=0)
    s.flat(ell(16, 127, 1.6), "#ffffff")
    s.flat(ell(6, 128, 1.6), "#e88a9a")
    return s
