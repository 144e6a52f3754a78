"""Battle backgrounds (1024 x 768): fifteen outdoor scenes built from layers."""

import math

from lib import Svg, INK, blob, ell, poly, rrect, dark, light, rng, f

W, H = 1024, 768


# ------------------------------------------------------------------ layers
def sky(s, top, bottom, mid=None):
    stops = [(0, top), (1, bottom)] if not mid else [(0, top), (0.55, mid), (1, bottom)]
    s.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, s.lingrad(stops)))


def glow(s, x, y, r, col, a=0.7):
    s.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (x, y, r, s.radgrad([(0, col, a), (1, col, 0)])))


def sun(s, x, y, r=54, col="#fff3a0"):
    glow(s, x, y, r * 3.2, "#fff6c8", 0.55)
    s.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="3"/>' % (x, y, r, col, dark(col, 0.15)))


def moon(s, x, y, r=46):
    glow(s, x, y, r * 3, "#cfe0ff", 0.35)
    s.add('<circle cx="%s" cy="%s" r="%s" fill="#f4f1dc"/>' % (x, y, r))
    for dx, dy, rr in ((-12, -10, 9), (14, 8, 7), (-4, 18, 5)):
        s.add('<circle cx="%s" cy="%s" r="%s" fill="#dcd8c0"/>' % (x + dx, y + dy, rr))


def stars(s, n, seed, ymax=420):
    R = rng(seed)
    for i in range(n):
        x, y, r = R.uniform(0, W), R.uniform(0, ymax) ** 1.0, R.choice((1.2, 1.6, 2.2, 2.8))
        s.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="%s"/>' % (f(x), f(y), r, f(R.uniform(0.5, 1))))


def cloud(s, x, y, k=1.0, col="#ffffff", shade="#d6e2ef", opacity=1.0):
    puffs = [(-60, 10, 34), (-28, -8, 42), (12, -22, 50), (52, -4, 40), (82, 12, 30), (10, 16, 40), (-30, 18, 32), (50, 20, 30)]
    d = "".join(ell(x + dx * k, y + dy * k, r * k) for dx, dy, r in puffs)
    g = '<g opacity="%s"><path d="%s" fill="%s"/>' % (f(opacity), d, shade)
    d2 = "".join(ell(x + dx * k - 4 * k, y + dy * k - 7 * k, r * k * 0.94) for dx, dy, r in puffs)
    g += '<path d="%s" fill="%s"/></g>' % (d2, col)
    s.add(g)


def ridge_pts(seed, y0, amp, n=9, x0=-20, x1=W + 20, rough=0.55):
    R = rng(seed)
    pts = [(x0, y0 + R.uniform(-amp, amp) * 0.3), (x1, y0 + R.uniform(-amp, amp) * 0.3)]
    disp = amp
    for _ in range(n // 2 + 2):
        new = [pts[0]]
        for a, b in zip(pts, pts[1:]):
            m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + R.uniform(-disp, disp))
            new += [m, b]
        pts = new
        disp *= rough
        if len(pts) > n * 4:
            break
    return pts


def ridge(s, seed, y0, amp, col, outline=None, rough=0.55, smooth=False, bottom=H + 10, sw=3):
    pts = ridge_pts(seed, y0, amp, rough=rough)
    if smooth:
        d = blob(pts, close=False) + " L%s %s L%s %s Z" % (W + 20, bottom, -20, bottom)
    else:
        d = poly(pts, close=False) + " L%s %s L%s %s Z" % (W + 20, bottom, -20, bottom)
    s.add('<path d="%s" fill="%s"%s/>' % (d, col, ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (outline, sw) if outline else ""))
    return pts


def hill(s, cx, top, width, col, base=H + 20, outline=INK, sw=3, shade=True):
    d = blob([(cx - width / 2 - 40, base), (cx - width * 0.3, top + (base - top) * 0.35), (cx, top),
              (cx + width * 0.3, top + (base - top) * 0.35), (cx + width / 2 + 40, base)], close=True, tension=0.9)
    if shade:
        s.shape(d, col, sw=sw, shade=10, dk=0.15, stroke=outline)
    else:
        s.flat(d, col)


def mountain(s, x, base, w, h, col, snow=True, outline=INK, seed=0):
    R = rng(seed)
    peak = (x + R.uniform(-0.1, 0.1) * w, base - h)
    pts = [(x - w / 2, base), (x - w * 0.25, base - h * 0.55 + R.uniform(-10, 10)), (x - w * 0.1, base - h * 0.8), peak,
           (x + w * 0.12, base - h * 0.75), (x + w * 0.3, base - h * 0.5 + R.uniform(-10, 10)), (x + w / 2, base)]
    s.shape(poly(pts), col, sw=3, shade=0, stroke=outline)
    # sunlit left face
    s.flat(poly([(x - w / 2, base), pts[1], pts[2], peak, (peak[0] + w * 0.05, base)]), light(col, 0.12))
    if snow:
        sn = [(peak[0] - h * 0.22, base - h * 0.72), peak, (peak[0] + h * 0.2, base - h * 0.74), (peak[0] + h * 0.1, base - h * 0.68),
              (peak[0], base - h * 0.74), (peak[0] - h * 0.1, base - h * 0.66)]
        s.shape(poly(sn), "#f7fbff", sw=2.5, shade=0, stroke=outline)
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (poly(pts, close=False), outline))


def tree(s, x, y, k=1.0, kind="round", col="#3f9a3a", trunk="#7a4a24", seed=0):
    R = rng(seed)
    if kind == "pine":
        s.shape(rrect(x - 6 * k, y - 30 * k, 12 * k, 32 * k, 3 * k), trunk, sw=2.2 * k, shade=2 * k)
        for i, (w, h) in enumerate(((70, 60), (56, 52), (40, 46))):
            yy = y - 20 * k - i * 38 * k
            s.shape(poly([(x - w * k / 2, yy), (x, yy - h * k - 14 * k), (x + w * k / 2, yy)]), col, sw=2.4 * k, shade=5 * k)
        return
    if kind == "palm":
        d = blob([(x - 6 * k, y), (x - 2 * k, y - 70 * k), (x + 12 * k, y - 150 * k), (x + 20 * k, y - 150 * k), (x + 8 * k, y - 70 * k),
                  (x + 8 * k, y)], tension=0.5)
        s.shape(d, "#9a6a3a", sw=2.4 * k, shade=3 * k)
        tx, ty = x + 16 * k, y - 150 * k
        for a in (-170, -140, -100, -60, -25, 10):
            r = math.radians(a)
            ex, ey = tx + 80 * k * math.cos(r), ty + 50 * k * math.sin(r) + 30 * k
            mx, my = tx + 45 * k * math.cos(r), ty + 40 * k * math.sin(r) - 14 * k
            leaf = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (tx, ty, mx, my - 10 * k, ex, ey, mx + 6 * k, my + 10 * k, tx, ty)
            s.shape(leaf, col, sw=2 * k, shade=3 * k)
        for dx in (-6, 6):
            s.shape(ell(tx + dx * k, ty + 6 * k, 7 * k), "#6a4a2a", sw=1.8 * k, shade=1.5 * k)
        return
    if kind == "dead":
        d = blob([(x - 10 * k, y), (x - 6 * k, y - 80 * k), (x - 30 * k, y - 130 * k), (x - 24 * k, y - 134 * k), (x - 2 * k, y - 100 * k),
                  (x + 4 * k, y - 150 * k), (x + 10 * k, y - 150 * k), (x + 8 * k, y - 96 * k), (x + 34 * k, y - 120 * k),
                  (x + 38 * k, y - 114 * k), (x + 10 * k, y - 74 * k), (x + 12 * k, y)], tension=0.3)
        s.shape(d, trunk, sw=2.4 * k, shade=3 * k)
        return
    s.shape(blob([(x - 9 * k, y), (x - 7 * k, y - 50 * k), (x - 16 * k, y - 66 * k), (x, y - 58 * k), (x + 16 * k, y - 66 * k),
                  (x + 7 * k, y - 50 * k), (x + 9 * k, y)], tension=0.5), trunk, sw=2.2 * k, shade=3 * k)
    puffs = [(0, -100, 40), (-34, -78, 30), (34, -80, 32), (-18, -118, 28), (20, -122, 28), (0, -70, 30)]
    d = "".join(ell(x + dx * k, y + dy * k, r * k) for dx, dy, r in puffs)
    s.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (d, dark(col, 0.2), INK, f(3 * k)))
    s.add('<path d="%s" fill="%s"/>' % (d, dark(col, 0.2)))
    d2 = "".join(ell(x + dx * k - 5 * k, y + dy * k - 6 * k, r * k * 0.88) for dx, dy, r in puffs)
    s.add('<path d="%s" fill="%s"/>' % (d2, col))
    for i in range(5):
        s.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.5"/>' % (f(x + R.uniform(-40, 30) * k), f(y + R.uniform(-130, -70) * k),
                                                                           f(6 * k), light(col, 0.3)))


def bush(s, x, y, k, col):
    d = "".join(ell(x + dx * k, y + dy * k, r * k) for dx, dy, r in ((-20, -10, 18), (0, -20, 22), (22, -10, 18)))
    s.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/><path d="%s" fill="%s"/>' % (d, dark(col, 0.2), INK, f(2.4 * k), d, dark(col, 0.2)))
    d2 = "".join(ell(x + dx * k - 3 * k, y + dy * k - 4 * k, r * k * 0.85) for dx, dy, r in ((-20, -10, 18), (0, -20, 22), (22, -10, 18)))
    s.add('<path d="%s" fill="%s"/>' % (d2, col))


def grass_tufts(s, seed, y0, y1, n, cols):
    R = rng(seed)
    for i in range(n):
        x, y = R.uniform(0, W), R.uniform(y0, y1)
        c = R.choice(cols)
        k = 0.6 + (y - y0) / max(1, (y1 - y0)) * 0.8
        for j in range(3):
            s.line("M%s %s q%s %s %s %s" % (f(x + j * 4 * k), f(y), f(R.uniform(-3, 3) * k), f(-8 * k), f(R.uniform(-6, 6) * k), f(-16 * k)),
                   stroke=c, sw=2.4 * k)


def flowers(s, seed, y0, y1, n, cols):
    R = rng(seed)
    for i in range(n):
        x, y = R.uniform(0, W), R.uniform(y0, y1)
        k = 0.6 + (y - y0) / max(1, (y1 - y0)) * 0.8
        c = R.choice(cols)
        for a in range(5):
            ang = math.radians(a * 72)
            s.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x + 4 * k * math.cos(ang)), f(y + 4 * k * math.sin(ang)), f(3.4 * k), c))
        s.add('<circle cx="%s" cy="%s" r="%s" fill="#f5b82e"/>' % (f(x), f(y), f(2.4 * k)))


def house(s, x, y, w, h, wall="#f2e2c2", roof="#b6492f", k=1.0, door=True):
    s.shape(rrect(x, y - h, w, h, 2), wall, sw=2.6, shade=5)
    for bx in (x + w * 0.08, x + w * 0.92):
        s.line("M%s %s V%s" % (bx, y - h + 4, y - 2), stroke="#7a4a24", sw=5)
    s.line("M%s %s H%s" % (x + 3, y - h * 0.55, x + w - 3), stroke="#7a4a24", sw=5)
    s.shape(poly([(x - w * 0.12, y - h + 4), (x + w / 2, y - h - w * 0.55), (x + w * 1.12, y - h + 4)]), roof, sw=2.6, shade=5)
    for i in range(1, 4):
        yy = y - h + 4 - i * w * 0.13
        s.line("M%s %s H%s" % (x + w / 2 - (w * 0.62) * (1 - i * 0.24), yy, x + w / 2 + (w * 0.62) * (1 - i * 0.24)), stroke=dark(roof, 0.3), sw=2)
    if door:
        s.shape("M%s %s V%s Q%s %s %s %s V%s Z" % (x + w * 0.4, y, y - h * 0.45, x + w * 0.5, y - h * 0.58, x + w * 0.6, y - h * 0.45, y),
                "#7a4a24", sw=2.2, shade=2)
    s.shape(rrect(x + w * 0.7, y - h * 0.85, w * 0.16, h * 0.22, 2), "#ffd86a", sw=2, shade=0)
    s.line("M%s %s V%s M%s %s H%s" % (x + w * 0.78, y - h * 0.85, y - h * 0.63, x + w * 0.7, y - h * 0.74, x + w * 0.86), sw=1.6)


def tower(s, x, y, w, h, col="#b9b2a6", roof="#3b5aa8", flag="#d23a2a"):
    s.shape(rrect(x, y - h, w, h, 2), col, sw=2.6, shade=6)
    for i in range(3):
        for j in range(2):
            s.flat(rrect(x + 6 + j * w * 0.5 + (i % 2) * 8, y - h + 30 + i * 36, w * 0.3, 10, 2), dark(col, 0.12))
    s.shape(rrect(x + w * 0.38, y - h * 0.7, w * 0.24, h * 0.16, w * 0.12), "#2a2230", sw=2, shade=0)
    s.shape(poly([(x - 10, y - h + 2), (x + w / 2, y - h - w * 1.1), (x + w + 10, y - h + 2)]), roof, sw=2.6, shade=6)
    fx, fy = x + w / 2, y - h - w * 1.1
    s.line("M%s %s V%s" % (fx, fy, fy - 34), sw=2.4)
    s.shape(poly([(fx, fy - 34), (fx + 28, fy - 27), (fx, fy - 20)]), flag, sw=2, shade=0)


def wall_crenel(s, x, y, w, h, col="#b9b2a6"):
    pts = [(x, y), (x, y - h)]
    step = 22
    cx = x
    while cx < x + w - step / 2:
        pts += [(cx, y - h), (cx, y - h - 14), (cx + step / 2, y - h - 14), (cx + step / 2, y - h)]
        cx += step
    pts += [(x + w, y - h), (x + w, y)]
    s.shape(poly(pts), col, sw=2.6, shade=6)
    for i in range(int(h // 30)):
        for j in range(int(w // 44)):
            s.flat(rrect(x + 6 + j * 44 + (i % 2) * 20, y - h + 14 + i * 30, 28, 9, 2), dark(col, 0.1))


def castle(s, x, y, k=1.0, col="#c4bcae", roof="#3b5aa8"):
    def build(t):
        wall_crenel(t, -150, 0, 300, 120, col)
        t.shape("M-36 0 V-60 Q0 -100 36 -60 V0 Z", "#4a3a2a", sw=2.6, shade=3)
        for i in range(5):
            t.line("M%s -60 V0" % (-28 + i * 14), stroke="#2a1a10", sw=2)
        tower(t, -200, 0, 70, 200, col, roof)
        tower(t, 130, 0, 70, 200, col, roof)
        tower(t, -40, -110, 80, 150, col, roof, flag="#f2c230")
    s.group("translate(%s %s) scale(%s)" % (x, y, k), build)


def water(s, y, col, col2, y2=H):
    s.add('<rect x="0" y="%s" width="%d" height="%s" fill="%s"/>' % (y, W, y2 - y, s.lingrad([(0, col), (1, col2)])))


def ripples(s, seed, y0, y1, n, col="#ffffff"):
    R = rng(seed)
    for i in range(n):
        x, y = R.uniform(0, W), R.uniform(y0, y1)
        w = R.uniform(20, 60) * (0.5 + (y - y0) / (y1 - y0))
        s.line("M%s %s h%s" % (f(x), f(y), f(w)), stroke=col, sw=3, opacity=0.55)


def rock(s, x, y, w, h, col="#8d8a84"):
    d = blob([(x - w / 2, y), (x - w * 0.45, y - h * 0.6), (x - w * 0.15, y - h), (x + w * 0.25, y - h * 0.9), (x + w / 2, y - h * 0.4),
              (x + w / 2, y)], tension=0.7)
    s.shape(d, col, sw=2.6, shade=w * 0.06)


def path_road(s, x_top, y_top, x_bot, w_top, w_bot, col="#d9c49a"):
    d = blob([(x_top - w_top / 2, y_top), (x_top + w_top / 2, y_top), (x_bot + w_bot / 2 + 60, H + 10), (x_bot - w_bot / 2 + 60, H + 10)], tension=0.4)
    s.shape(d, col, sw=2.6, shade=6)


# ------------------------------------------------------------------ the fifteen scenes
def meadow(s):
    sky(s, "#5fb0f0", "#d8f0ff")
    sun(s, 820, 130)
    cloud(s, 220, 140, 1.0)
    cloud(s, 560, 90, 0.7)
    ridge(s, 3, 420, 40, "#9cc7a0", smooth=True)
    hill(s, 200, 430, 700, "#8fd16a")
    hill(s, 800, 450, 640, "#7cc35a")
    tree(s, 720, 500, 0.9, seed=1)
    tree(s, 860, 520, 1.1, seed=2)
    s.add('<rect x="0" y="560" width="%d" height="220" fill="%s"/>' % (W, s.lingrad([(0, "#6fbf4a"), (1, "#4e9c32")])))
    s.line("M-10 560 Q300 540 520 562 T1040 556", stroke=INK, sw=3)
    flowers(s, 4, 570, 760, 80, ["#ffffff", "#f5d547", "#f08ab0", "#b18ae8"])
    grass_tufts(s, 5, 570, 760, 70, ["#3d8a28", "#5aa83c"])


def forest(s):
    sky(s, "#7cc0e8", "#e2f4f0")
    cloud(s, 760, 110, 0.8)
    R = rng(21)
    for i in range(16):
        tree(s, -30 + i * 70 + R.uniform(-10, 10), 430 + R.uniform(-10, 10), 0.8, kind="pine", col="#4f8a6a", seed=i)
    s.add('<rect x="0" y="430" width="%d" height="340" fill="#5aa24a"/>' % W)
    path_road(s, 520, 430, 500, 40, 340)
    for i, (x, y, k) in enumerate(((60, 560, 1.3), (220, 520, 1.0), (360, 490, 0.8), (700, 490, 0.8), (840, 530, 1.1), (990, 580, 1.4))):
        tree(s, x, y, k, kind="round" if i % 2 else "pine", col="#3f8f3a" if i % 2 else "#2f7a4a", seed=i)
    for x, y in ((150, 660), (880, 700), (400, 600)):
        bush(s, x, y, 1.2, "#4a9a3a")
    grass_tufts(s, 22, 560, 760, 50, ["#2f7a22", "#4a9a3a"])
    for x, y in ((300, 700), (720, 680)):
        s.shape(rrect(x - 4, y - 16, 8, 16, 3), "#f4efe0", sw=2, shade=1)
        s.shape("M%s %s Q%s %s %s %s Z" % (x - 16, y - 14, x, y - 36, x + 16, y - 14), "#d23a2a", sw=2, shade=2)
        s.flat(ell(x - 5, y - 24, 3), "#ffffff")


def castle_scene(s):
    sky(s, "#6ab2ea", "#e6f4ff")
    cloud(s, 180, 120, 0.9)
    cloud(s, 880, 170, 0.6)
    ridge(s, 8, 470, 50, "#a9c8b8", smooth=True)
    hill(s, 520, 400, 800, "#86c760")
    castle(s, 520, 430, 0.95)
    s.add('<rect x="0" y="590" width="%d" height="180" fill="#6cb84a"/>' % W)
    s.line("M-10 590 Q400 575 1040 592", stroke=INK, sw=3)
    path_road(s, 520, 430, 520, 30, 300)
    tree(s, 100, 640, 1.2, seed=3)
    tree(s, 930, 650, 1.3, seed=4)
    flowers(s, 9, 600, 760, 40, ["#ffffff", "#f5d547"])
    grass_tufts(s, 10, 600, 760, 40, ["#3d8a28"])


def mountains(s):
    sky(s, "#3d8fe0", "#cfe8ff")
    cloud(s, 300, 110, 0.7, opacity=0.95)
    mountain(s, 230, 520, 560, 380, "#8593b0", seed=1, outline="#4a4a66")
    mountain(s, 720, 520, 640, 440, "#7a88a8", seed=2, outline="#4a4a66")
    mountain(s, 980, 540, 380, 260, "#8a98b8", seed=3, outline="#4a4a66")
    ridge(s, 12, 540, 30, "#6fae5a", outline=INK, smooth=True)
    for i in range(9):
        tree(s, 40 + i * 120, 600 + (i % 3) * 14, 0.7, kind="pine", col="#2f6a44", seed=i)
    s.add('<rect x="0" y="630" width="%d" height="140" fill="#7cbf5a"/>' % W)
    s.line("M-10 630 Q500 618 1040 634", stroke=INK, sw=3)
    flowers(s, 13, 640, 760, 40, ["#ffffff", "#b18ae8", "#f5d547"])
    rock(s, 860, 720, 160, 90)


def desert(s):
    sky(s, "#5aa8e6", "#fbe8c0")
    sun(s, 200, 140, 60, "#fff1a0")
    for i, (x, y, w, h) in enumerate(((760, 470, 300, 170), (600, 470, 180, 110))):
        s.shape(poly([(x - w / 2, y), (x, y - h), (x + w / 2, y)]), "#e2b96c", sw=3, shade=0)
        s.flat(poly([(x, y - h), (x + w / 2, y), (x + w * 0.05, y)]), "#c99a50")
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (poly([(x - w / 2, y), (x, y - h), (x + w / 2, y)], close=False), INK))
    ridge(s, 31, 480, 30, "#f0cf8a", outline=INK, smooth=True)
    ridge(s, 32, 560, 40, "#e8bf72", outline=INK, smooth=True)
    # oasis
    s.shape(ell(300, 600, 150, 26), "#4fa6d8", sw=3, shade=4)
    tree(s, 200, 600, 0.9, kind="palm", col="#3f9a3a")
    tree(s, 400, 596, 1.05, kind="palm", col="#4aa846")
    ridge(s, 33, 660, 30, "#f2d08e", outline=INK, smooth=True)
    for x, y in ((820, 700), (900, 660)):
        s.shape(rrect(x - 12, y - 90, 24, 90, 12), "#4a9a4a", sw=2.6, shade=3)
        s.shape("M%s %s h-22 v-34 a8 8 0 0 1 16 0 v20 h6 Z" % (x - 10, y - 40), "#4a9a4a", sw=2.4, shade=2)
        s.shape("M%s %s h20 v-28 a8 8 0 0 1 16 0 v42 h-36 Z" % (x + 10, y - 52), "#4a9a4a", sw=2.4, shade=2)


def snow(s):
    sky(s, "#8fb6dc", "#eef4fb")
    cloud(s, 260, 120, 1.0, col="#f4f7fb", shade="#c9d4e0")
    cloud(s, 780, 90, 0.8, col="#f4f7fb", shade="#c9d4e0")
    mountain(s, 700, 480, 700, 320, "#a8b8d0", seed=5, outline="#5a6a88")
    ridge(s, 41, 500, 40, "#f2f6fb", outline="#5a6a88", smooth=True)
    for i in range(8):
        x, y = 60 + i * 135, 540 + (i % 2) * 20
        tree(s, x, y, 0.85, kind="pine", col="#2f6a54", seed=i)
        for j in range(3):
            yy = y - 20 * 0.85 - j * 38 * 0.85
            w = (70, 56, 40)[j] * 0.85
            s.flat(blob([(x - w / 2, yy), (x - w * 0.25, yy - 10), (x, yy - 6), (x + w * 0.25, yy - 10), (x + w / 2, yy), (x, yy + 4)]), "#ffffff")
    ridge(s, 42, 600, 30, "#f7faff", outline="#5a6a88", smooth=True)
    # snowman
    for y, r in ((690, 44), (630, 32), (584, 24)):
        s.shape(ell(830, y, r), "#ffffff", sw=2.6, shade=4)
    s.shape(poly([(830, 584), (856, 590), (830, 592)]), "#f08a24", sw=1.6, shade=0)
    for dx in (-8, 8):
        s.flat(ell(830 + dx, 578, 3), INK)
    s.shape(rrect(812, 540, 36, 24, 3), "#2a2a2a", sw=2, shade=2)
    s.shape(rrect(804, 560, 52, 6, 2), "#2a2a2a", sw=2, shade=0)
    R = rng(44)
    for i in range(160):
        s.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="0.9"/>' % (f(R.uniform(0, W)), f(R.uniform(0, H)), f(R.choice((2, 3, 4)))))


def lake(s):
    sky(s, "#5aa6ea", "#dff0ff")
    sun(s, 760, 120, 44)
    cloud(s, 260, 130, 0.8)
    mountain(s, 300, 430, 520, 260, "#7f92b4", seed=7, outline="#4a4a66")
    mountain(s, 660, 430, 480, 200, "#8fa0c0", seed=8, outline="#4a4a66")
    ridge(s, 51, 440, 20, "#5f9f56", outline=INK, smooth=True)
    for i in range(12):
        tree(s, 20 + i * 90, 460, 0.5, kind="pine", col="#2f6a44", seed=i)
    water(s, 460, "#5fa9e0", "#2f78b8")
    # reflections of the mountains
    s.add('<path d="%s" fill="#7f92b4" opacity="0.35"/>' % poly([(40, 460), (300, 690), (560, 460)]))
    s.add('<path d="%s" fill="#8fa0c0" opacity="0.3"/>' % poly([(420, 460), (660, 640), (900, 460)]))
    ripples(s, 52, 480, 700, 40)
    s.line("M-10 460 H1040", stroke=INK, sw=3)
    ridge(s, 53, 690, 20, "#78c058", outline=INK, smooth=True)
    # a little boat
    s.shape("M560 600 L720 600 L690 630 L590 630 Z", "#9a5b2a", sw=2.6, shade=3)
    s.line("M640 600 V500", sw=3)
    s.shape(poly([(644, 506), (700, 590), (644, 590)]), "#f4efe0", sw=2.4, shade=3)
    bush(s, 120, 740, 1.6, "#4a9a3a")
    bush(s, 930, 740, 1.4, "#4a9a3a")
    grass_tufts(s, 54, 700, 760, 30, ["#3d8a28"])


def village(s):
    sky(s, "#6ab2ea", "#f2f8ff")
    cloud(s, 680, 110, 0.9)
    ridge(s, 61, 420, 40, "#a9c8b8", smooth=True)
    hill(s, 500, 430, 1000, "#86c760")
    for x, y, w, h, roof in ((100, 520, 140, 90, "#b6492f"), (300, 500, 120, 80, "#8a5a2b"), (560, 510, 160, 100, "#b6492f"),
                             (790, 520, 130, 84, "#6a4a9a")):
        house(s, x, y, w, h, roof=roof)
    s.add('<rect x="0" y="560" width="%d" height="210" fill="#d9c49a"/>' % W)
    s.line("M-10 560 H1040", stroke=INK, sw=3)
    R = rng(62)
    for i in range(40):
        s.shape(ell(R.uniform(0, W), R.uniform(590, 760), R.uniform(10, 18), R.uniform(5, 8)), R.choice(["#c8b48a", "#bfa880"]), sw=1.6, shade=1.5)
    # a well
    s.shape(rrect(460, 620, 110, 70, 6), "#b9b2a6", sw=2.6, shade=5)
    for i in range(2):
        s.line("M%s 620 V540" % (470 + i * 90), sw=8)
        s.line("M%s 620 V540" % (470 + i * 90), stroke="#8a5a2b", sw=5)
    s.shape(poly([(450, 548), (515, 510), (580, 548)]), "#8a5a2b", sw=2.6, shade=3)
    tree(s, 960, 600, 1.2, seed=5)


def ruins(s):
    sky(s, "#7ab4e0", "#f6ecd8")
    cloud(s, 300, 130, 0.8)
    ridge(s, 71, 470, 40, "#a0b890", smooth=True)
    s.add('<rect x="0" y="520" width="%d" height="250" fill="#8ab060"/>' % W)
    s.line("M-10 520 H1040", stroke=INK, sw=3)
    stone = "#d8cfbc"
    s.shape(rrect(180, 300, 520, 40, 4), stone, sw=2.6, shade=5)
    for x, h in ((200, 240), (340, 240), (480, 240), (620, 240), (800, 130), (900, 70)):
        s.shape(rrect(x, 540 - h, 60, h, 3), stone, sw=2.6, shade=6)
        for i in range(1, 4):
            s.line("M%s %s V%s" % (x + i * 15, 545 - h + 10, 530), stroke=dark(stone, 0.2), sw=2)
        s.shape(rrect(x - 8, 540 - h - 12 if h < 200 else 300 + 40, 76, 14, 3), stone, sw=2.4, shade=2)
    s.shape(rrect(190, 530, 520, 20, 3), stone, sw=2.4, shade=3)
    s.shape(poly([(700, 300), (760, 300), (720, 340), (700, 340)]), stone, sw=2.4, shade=3)
    for x, y, w, h in ((760, 620, 120, 50), (880, 600, 90, 40), (140, 660, 100, 40)):
        s.shape(rrect(x, y, w, h, 6), stone, sw=2.4, shade=4)
    for x in (210, 360, 640):
        s.line("M%s 300 q20 60 -6 120 q-20 50 10 100" % x, stroke="#3f8a3a", sw=6)
    grass_tufts(s, 72, 540, 760, 60, ["#5a8a3a", "#6f9f44"])
    flowers(s, 73, 560, 760, 25, ["#f5d547", "#ffffff"])


def sunset(s):
    sky(s, "#3b2a6a", "#ffb060", mid="#e0607a")
    sun(s, 512, 470, 90, "#ffd27a")
    cloud(s, 240, 200, 0.9, col="#f6a08a", shade="#b0607a")
    cloud(s, 800, 160, 0.7, col="#f6a08a", shade="#b0607a")
    water(s, 480, "#e0807a", "#5a3a6a")
    for i in range(10):
        y = 500 + i * 22
        w = 200 - i * 12
        s.line("M%s %s h%s" % (512 - w / 2, y, w), stroke="#ffd27a", sw=5, opacity=0.7)
    s.line("M-10 480 H1040", stroke="#2a1a30", sw=3)
    ridge(s, 81, 640, 40, "#2e1f3a", smooth=True)
    tree(s, 140, 660, 1.4, kind="pine", col="#2a1a30", trunk="#2a1a30")
    tree(s, 880, 680, 1.3, col="#2a1a30", trunk="#2a1a30")
    for x, y in ((300, 240), (330, 228), (360, 246)):
        s.line("M%s %s q8 -8 14 0 q6 -8 14 0" % (x, y), stroke="#2a1a30", sw=3)


def night(s):
    sky(s, "#0b1030", "#2a3a7a")
    stars(s, 140, 91)
    moon(s, 800, 130)
    ridge(s, 92, 470, 50, "#1c2450", smooth=True)
    castle(s, 300, 500, 0.6, col="#3a3f6a", roof="#22284a")
    for x, y in ((265, 442), (355, 452), (300, 395)):
        s.flat(rrect(x, y, 10, 14, 2), "#ffd86a")
    ridge(s, 93, 560, 40, "#1d3a2a", outline="#05080f", smooth=True)
    for i, x in enumerate((40, 640, 720, 960)):
        tree(s, x, 640 + (i % 2) * 20, 1.1, kind="pine", col="#12301f", trunk="#2a1a14", seed=i)
    R = rng(94)
    for i in range(14):
        x, y = R.uniform(100, 900), R.uniform(560, 740)
        glow(s, x, y, 12, "#e8ff7a", 0.8)
        s.add('<circle cx="%s" cy="%s" r="2.5" fill="#f4ffb0"/>' % (f(x), f(y)))


def swamp(s):
    sky(s, "#8fa890", "#d8e0c8")
    ridge(s, 101, 430, 30, "#7a9478", smooth=True)
    for i, x in enumerate((100, 300, 760, 940)):
        tree(s, x, 470 + i % 2 * 10, 1.2, kind="dead", trunk="#5a4a3a", seed=i)
    water(s, 470, "#5f7a4a", "#3a5030")
    s.line("M-10 470 H1040", stroke=INK, sw=3)
    for x, y, w in ((200, 560, 160), (640, 600, 220), (420, 690, 180)):
        s.shape(ell(x, y, w / 2, w / 10), "#6a8a3a", sw=2.4, shade=3)
    for x, y in ((520, 520), (820, 640), (150, 700)):
        s.shape(ell(x, y, 22, 8), "#4a8a3a", sw=2, shade=1.5)
    R = rng(102)
    for i in range(30):
        x = R.uniform(0, W)
        y = R.uniform(560, 760)
        h = R.uniform(50, 110)
        s.line("M%s %s q%s %s %s %s" % (f(x), f(y), f(R.uniform(-8, 8)), f(-h / 2), f(R.uniform(-10, 10)), f(-h)), stroke="#4a6a2a", sw=4)
        if i % 3 == 0:
            s.shape(rrect(x - 4, y - h - 2, 9, 26, 4), "#6a4a2a", sw=1.8, shade=1)
    # a frog on a lily pad
    s.shape(ell(646, 592, 22, 14), "#6cc04a", sw=2.2, shade=2)
    for dx in (-9, 9):
        s.shape(ell(646 + dx, 580, 6), "#6cc04a", sw=2, shade=1)
        s.flat(ell(646 + dx, 580, 2.5), INK)
    fog = s.lingrad([(0, "#ffffff"), (0.5, "#eef4e8"), (1, "#ffffff")])
    for y in (500, 620):
        s.add('<rect x="0" y="%s" width="%d" height="70" fill="%s" opacity="0.16"/>' % (y, W, fog))


def beach(s):
    sky(s, "#3fa4ec", "#d6f2ff")
    sun(s, 860, 110, 50)
    cloud(s, 300, 140, 0.9)
    water(s, 420, "#2f9ad8", "#5ec8e0", y2=560)
    ripples(s, 111, 440, 550, 30)
    s.line("M-10 420 H1040", stroke=INK, sw=3)
    s.shape(blob([(-40, 540), (300, 520), (640, 560), (1080, 530), (1080, 800), (-40, 800)], tension=0.8), "#f2d79a", sw=3, shade=0)
    s.line(blob([(-40, 548), (300, 530), (640, 568), (1080, 540)], close=False), stroke="#ffffff", sw=8, opacity=0.8)
    tree(s, 140, 700, 1.5, kind="palm", col="#3f9a3a")
    tree(s, 880, 720, 1.3, kind="palm", col="#4aa846")
    # a sail on the horizon and a shell
    s.shape("M560 410 L640 410 L625 422 L575 422 Z", "#8a5a2b", sw=2, shade=1)
    s.shape(poly([(600, 408), (600, 350), (636, 404)]), "#ffffff", sw=2, shade=2)
    s.shape("M480 690 Q500 650 520 690 Z", "#f6a6a0", sw=2.2, shade=2)
    s.shape(ell(640, 720, 30, 10), "#ffffff", sw=0, shade=0, opacity=0.0)
    for x, y in ((400, 640), (700, 660)):
        s.shape(poly([(x, y - 12), (x + 4, y - 4), (x + 12, y - 4), (x + 6, y + 2), (x + 8, y + 10), (x, y + 5), (x - 8, y + 10),
                      (x - 6, y + 2), (x - 12, y - 4), (x - 4, y - 4)]), "#f08a4a", sw=1.8, shade=1.5)


def bridge(s):
    sky(s, "#62aeea", "#e8f6ff")
    cloud(s, 200, 120, 0.8)
    cloud(s, 780, 150, 0.9)
    ridge(s, 121, 420, 40, "#9cc7a0", smooth=True)
    hill(s, 150, 420, 500, "#86c760")
    hill(s, 880, 430, 520, "#7cc35a")
    water(s, 470, "#5fb0e8", "#2f78b8")
    ripples(s, 122, 560, 760, 30)
    s.line("M-10 470 H1040", stroke=INK, sw=3)
    stone = "#c8bca6"
    d = "M120 380 L904 380 L904 560 L800 560 Q800 440 680 440 Q580 440 572 560 L452 560 Q444 440 344 440 Q224 440 224 560 L120 560 Z"
    s.shape(d, stone, sw=3, shade=7)
    for i in range(10):
        s.line("M%s 380 V400" % (150 + i * 80), stroke=dark(stone, 0.25), sw=2)
    s.shape(rrect(100, 356, 824, 26, 4), stone, sw=3, shade=3)
    for x in range(120, 900, 40):
        s.shape(rrect(x, 330, 22, 28, 3), stone, sw=2.2, shade=2)
    s.flat("M224 560 Q224 440 344 440 Q444 440 452 560 Z", "#1f5a8a", opacity=0.35)
    s.flat("M572 560 Q580 440 680 440 Q800 440 800 560 Z", "#1f5a8a", opacity=0.35)
    s.shape(blob([(-40, 620), (200, 600), (320, 700), (300, 800), (-40, 800)]), "#7cc35a", sw=3, shade=6)
    s.shape(blob([(1080, 640), (860, 620), (760, 720), (780, 800), (1080, 800)]), "#7cc35a", sw=3, shade=6)
    tree(s, 80, 680, 1.2, seed=8)
    bush(s, 900, 700, 1.6, "#4a9a3a")


def cave(s):
    sky(s, "#7ab8e8", "#eaf4ff")
    cloud(s, 820, 110, 0.8)
    rockc = "#8d8478"
    cliff = blob([(-40, 800), (-40, 120), (120, 60), (380, 90), (560, 40), (760, 120), (900, 260), (1080, 300), (1080, 800)], tension=0.7)
    s.shape(cliff, rockc, sw=3, shade=14)
    R = rng(131)
    for i in range(26):
        x, y = R.uniform(0, W), R.uniform(120, 560)
        s.line("M%s %s l%s %s l%s %s" % (f(x), f(y), f(R.uniform(10, 40)), f(R.uniform(5, 20)), f(R.uniform(5, 30)), f(R.uniform(-10, 10))),
               stroke=dark(rockc, 0.3), sw=2.4)
    mouth = blob([(300, 640), (290, 460), (360, 330), (480, 290), (610, 320), (690, 440), (700, 640)], tension=0.8)
    s.shape(mouth, "#1a1410", sw=4, shade=0)
    s.add('<path d="%s" fill="%s"/>' % (mouth, s.radgrad([(0, "#000000", 1), (0.7, "#1a1410", 1), (1, "#3a2e24", 1)], cy=0.75, r=0.6)))
    for x, h in ((360, 60), (420, 90), (500, 70), (580, 96), (640, 60)):
        s.shape(poly([(x - 14, 300 + (40 if x in (360, 640) else 0)), (x, 300 + h + (40 if x in (360, 640) else 0)), (x + 14, 300 + (40 if x in (360, 640) else 0))]),
                rockc, sw=2.4, shade=2)
    for x in (250, 750):
        s.line("M%s 520 L%s 460" % (x, x + (10 if x < 500 else -10)), stroke="#6a4a2a", sw=10)
        glow(s, x + (10 if x < 500 else -10), 440, 70, "#ffb040", 0.6)
        s.shape(blob([(x - 12 + (10 if x < 500 else -10), 462), (x + (10 if x < 500 else -10), 420), (x + 12 + (10 if x < 500 else -10), 462)]), "#ffb030", sw=2, shade=2)
    s.add('<rect x="0" y="620" width="%d" height="150" fill="#9a8a6a"/>' % W)
    s.line("M-10 620 H1040", stroke=INK, sw=3)
    for x, y, w, h in ((120, 720, 180, 90), (880, 700, 200, 110), (600, 740, 90, 40)):
        rock(s, x, y, w, h, "#8a8276")
    grass_tufts(s, 132, 630, 760, 30, ["#5a7a3a"])


SCENES = [meadow, forest, castle_scene, mountains, desert, snow, lake, village, ruins, sunset, night, swamp, beach, bridge, cave]


def background(i):
    s = Svg(W, H)
    SCENES[i](s)
    return s

