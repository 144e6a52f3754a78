"""Weapons, shields, coins, chests, clouds, dice and cards."""

import math

from lib import Svg, INK, blob, ell, poly, rrect, dark, light, rng

GOLD = "#f2c230"
STEEL = "#c3ccd6"
WOOD = "#8b5a2b"


# ------------------------------------------------------------------ weapons
# Weapons stand upright in a 78 x 266 box; the grip is at the bottom, where
# the figure's fist closes around it (about x 40, y 236..262).
def grip(s, x, y1, y2, w=11, col="#5a3320", wrap="#2f1c10"):
    s.shape(rrect(x - w / 2, y1, w, y2 - y1, 3), col, sw=2, shade=2)
    for yy in range(int(y1) + 5, int(y2) - 2, 6):
        s.line("M%s %s L%s %s" % (x - w / 2 + 1, yy, x + w / 2 - 1, yy + 3), stroke=wrap, sw=1.4)


def blade(s, x, tip, base, half, col=STEEL):
    d = poly([(x, tip), (x + half, tip + half * 2.2), (x + half, base), (x - half, base), (x - half, tip + half * 2.2)])
    s.shape(d, col, sw=2.2, shade=2.5)
    s.line("M%s %s L%s %s" % (x, tip + 6, x, base - 3), stroke=dark(col, 0.35), sw=1.4)
    s.line("M%s %s L%s %s" % (x - half + 3, tip + half * 2.2 + 4, x - half + 3, base - 6), stroke="#ffffff", sw=2, opacity=0.8)


def sword(w=78, h=266):
    s = Svg(w, h, 78, 266)
    x = 39
    blade(s, x, 6, 226, 9)
    s.shape(rrect(6, 224, 66, 10, 4), GOLD, sw=2.2, shade=2)
    s.shape(ell(8, 229, 5, 6), GOLD, sw=2, shade=1.5)
    s.shape(ell(70, 229, 5, 6), GOLD, sw=2, shade=1.5)
    grip(s, x, 234, 256)
    s.shape(ell(x, 259, 7, 6), GOLD, sw=2, shade=1.5)
    s.shape(ell(x, 229, 4, 3.5), "#c0392b", sw=1.2, shade=1)
    return s


def dagger(w=78, h=266):
    s = Svg(w, h, 78, 266)
    x = 39
    blade(s, x, 104, 228, 9)
    s.shape(blob([(14, 232), (26, 224), (52, 224), (64, 232), (52, 236), (26, 236)]), "#a06a2c", sw=2.2, shade=2)
    grip(s, x, 236, 256, w=10, col="#3a2a1a", wrap="#15100a")
    s.shape(ell(x, 259, 6, 5.5), "#a06a2c", sw=2, shade=1.5)
    return s


def axe(w=78, h=266):
    s = Svg(w, h, 78, 266)
    x = 46
    s.shape(rrect(x - 5, 16, 10, 248, 4), WOOD, sw=2.2, shade=2)
    s.line("M%s 30 L%s 220" % (x - 2, x - 2), stroke=light(WOOD, 0.3), sw=1.5, opacity=0.7)
    grip(s, x, 228, 262, w=12, col="#4a2a16")
    # head: a broad bearded blade to the left, a spike to the right
    d = blob([(x - 4, 30), (x - 18, 24), (x - 30, 10), (x - 34, 6), (x - 40, 30), (x - 42, 60), (x - 38, 90), (x - 34, 96),
              (x - 26, 84), (x - 16, 72), (x - 4, 70)], tension=0.7)
    s.shape(d, STEEL, sw=2.4, shade=3)
    s.line(blob([(x - 34, 10), (x - 39, 36), (x - 39, 62), (x - 34, 92)], close=False), stroke="#ffffff", sw=2.5, opacity=0.8)
    s.shape(poly([(x + 4, 34), (x + 28, 44), (x + 4, 60)]), STEEL, sw=2.2, shade=2)
    s.shape(rrect(x - 8, 26, 16, 48, 4), dark(STEEL, 0.2), sw=2.2, shade=2)
    for yy in (34, 50, 66):
        s.shape(ell(x, yy, 2.2), light(STEEL, 0.4), sw=1, shade=0)
    s.shape(poly([(x - 4, 16), (x, 4), (x + 4, 16)]), STEEL, sw=2, shade=1)
    return s


def spear(w=78, h=266, vw=78, vh=266):
    s = Svg(w, h, vw, vh)
    x = vw / 2
    s.shape(rrect(x - 4.5, 52, 9, vh - 54, 4), WOOD, sw=2.2, shade=2)
    s.line("M%s 70 L%s %s" % (x - 1.5, x - 1.5, vh - 40), stroke=light(WOOD, 0.3), sw=1.4, opacity=0.7)
    d = blob([(x, 2), (x + 9, 22), (x + 12, 40), (x + 5, 56), (x, 60), (x - 5, 56), (x - 12, 40), (x - 9, 22)], tension=0.8)
    s.shape(d, STEEL, sw=2.2, shade=2.5)
    s.line("M%s 8 L%s 54" % (x, x), stroke=dark(STEEL, 0.35), sw=1.4)
    s.shape(rrect(x - 6, 56, 12, 12, 3), dark(STEEL, 0.2), sw=2, shade=1.5)
    for k, c in enumerate(("#c0392b", "#e0533f", "#a52a1f")):
        s.line("M%s 70 Q%s 84 %s 96" % (x + (k - 1) * 3, x + (k - 1) * 8, x + (k - 1) * 6 + 2), stroke=c, sw=3.5)
    grip(s, x, vh - 40, vh - 4, w=11, col="#4a2a16")
    return s


WEAPONS = {"dagger": dagger, "sword": sword, "axe": axe, "spear": spear}


# ------------------------------------------------------------------ shields
def heater(w=100, h=144):
    m = 5
    return blob([(m + 2, m + 8), (w / 2, m), (w - m - 2, m + 8), (w - m, h * 0.45), (w * 0.78, h * 0.78), (w / 2, h - m),
                 (w * 0.22, h * 0.78), (m, h * 0.45)], tension=0.75)


def shield_base(s, field, rim, w=100, h=144):
    outer = heater(w, h)
    s.shape(outer, rim, sw=2.6, shade=3)
    inner_pts = [(14, 17), (50, 12), (86, 17), (87, 64), (76, 106), (50, 131), (24, 106), (13, 64)]
    sx, sy = w / 100, h / 144
    inner = blob([(x * sx, y * sy) for x, y in inner_pts], tension=0.75)
    s.shape(inner, field, sw=2, shade=5, dk=0.25)
    return inner


def shine(s, d):
    s.inside(d, ['<path d="M10 10 L40 10 L18 80 L4 80 Z" fill="#ffffff" opacity="0.22"/>'])


def blue_shield(w=100, h=144):
    s = Svg(w, h, 100, 144)
    d = shield_base(s, "#2f6fd0", "#c9d2dc")
    s.inside(d, ['<path d="M0 40 L100 110 L100 130 L0 60 Z" fill="#f4f6f8"/>',
                 '<path d="M0 40 L100 110 M0 60 L100 130" stroke="%s" stroke-width="2"/>' % INK])
    s.shape(ell(50, 62, 12, 12), "#e8edf2", sw=2.2, shade=2)
    s.shape(ell(50, 62, 5, 5), "#aab6c2", sw=1.6, shade=1)
    shine(s, d)
    return s


def red_shield(w=100, h=144):
    s = Svg(w, h, 100, 144)
    d = shield_base(s, "#c8302c", GOLD)
    s.inside(d, ['<path d="M43 0 H57 V144 H43 Z M0 52 H100 V66 H0 Z" fill="%s" stroke="%s" stroke-width="2"/>' % (GOLD, INK)])
    s.shape(ell(50, 59, 13, 13), GOLD, sw=2.2, shade=2)
    s.shape(ell(50, 59, 5, 5), light(GOLD, 0.4), sw=1.4, shade=0)
    shine(s, d)
    return s


def flame_shield(w=100, h=144):
    s = Svg(w, h, 100, 144)
    d = shield_base(s, "#c8302c", "#d8dee6")
    flame = blob([(50, 26), (60, 46), (70, 60), (72, 80), (64, 98), (50, 106), (36, 98), (28, 80), (32, 62), (40, 72),
                  (42, 56), (48, 44)], tension=0.8)
    s.shape(flame, "#9fd8f5", sw=2.2, shade=2.5)
    s.shape(blob([(50, 58), (57, 72), (60, 86), (54, 98), (46, 98), (40, 88), (43, 76)]), "#e6f7ff", sw=1.6, shade=1)
    shine(s, d)
    return s


def horse_shield(w=100, h=149):
    s = Svg(w, h, 100, 149)
    d = shield_base(s, "#2a5db0", "#e6eaee", 100, 149)
    # a white horse's head and neck in profile, facing left
    horse = blob([(36, 40), (44, 30), (50, 24), (54, 30), (60, 28), (66, 36), (72, 52), (74, 78), (72, 108), (46, 110),
                  (50, 88), (46, 74), (36, 72), (26, 74), (20, 68), (22, 58), (30, 48)], tension=0.8)
    s.shape(horse, "#f7f7f4", sw=2.2, shade=2.5)
    s.shape(blob([(60, 28), (70, 34), (78, 52), (80, 78), (78, 104), (72, 108), (74, 78), (72, 52), (66, 36)]), "#d8dde2", sw=1.8, shade=1)
    s.flat(ell(41, 48, 3, 3), INK)
    s.flat(ell(24, 64, 1.8, 1.4), INK)
    s.line("M28 70 Q32 72 36 71", sw=1.5)
    shine(s, d)
    return s


# ------------------------------------------------------------------ coins & treasure
def coin(s, x, y, r, tilt=1.0, col=GOLD):
    s.shape(ell(x, y, r, r * tilt), dark(col, 0.12), sw=max(1.2, r * 0.12), shade=r * 0.12)
    s.shape(ell(x - r * 0.06, y - r * 0.06 * tilt, r * 0.78, r * 0.78 * tilt), col, sw=max(0.8, r * 0.07), shade=r * 0.1)
    if tilt > 0.6:
        # a crown stamped on the coin
        k = r / 10
        s.flat(poly([(x - 4.5 * k, y + 3 * k * tilt), (x - 5 * k, y - 3 * k * tilt), (x - 2.5 * k, y - 0.5 * k * tilt),
                     (x, y - 4 * k * tilt), (x + 2.5 * k, y - 0.5 * k * tilt), (x + 5 * k, y - 3 * k * tilt), (x + 4.5 * k, y + 3 * k * tilt)]),
               dark(col, 0.35))
        s.line("M%s %s A%s %s 0 0 1 %s %s" % (x - r * 0.55, y - r * 0.3 * tilt, r * 0.6, r * 0.6 * tilt, x - r * 0.2, y - r * 0.62 * tilt),
               stroke="#ffffff", sw=max(1, r * 0.12), opacity=0.75)


def coin_heap(s, cx, base, width, height, n, seed):
    R = rng(seed)
    d = blob([(cx - width / 2, base), (cx - width * 0.35, base - height * 0.45), (cx - width * 0.12, base - height * 0.9),
              (cx + width * 0.1, base - height), (cx + width * 0.3, base - height * 0.55), (cx + width / 2, base)], tension=0.8)
    s.shape(d, "#e0a820", sw=2.2, shade=4)
    coins = []
    for i in range(n):
        t = R.random()
        x = cx + (R.random() - 0.5) * width * (1 - t * 0.75)
        y = base - t * height * 0.9 - R.random() * 6
        coins.append((y, x))
    for y, x in sorted(coins):
        coin(s, x, y, width * 0.075 * (0.8 + R.random() * 0.4), tilt=0.45 + R.random() * 0.55)


def heap_of_gold(w=195, h=208):
    s = Svg(w, h)
    coin_heap(s, 98, 196, 186, 150, 38, 7)
    for x, y, r, t in ((30, 196, 13, 0.4), (168, 194, 12, 0.5), (98, 40, 14, 0.9)):
        coin(s, x, y, r, tilt=t)
    for x, y in ((60, 90), (140, 110), (100, 20)):
        sparkle(s, x, y, 8)
    return s


def sparkle(s, x, y, r, col="#fffbe0"):
    d = poly([(x, y - r), (x + r * 0.22, y - r * 0.22), (x + r, y), (x + r * 0.22, y + r * 0.22), (x, y + r),
              (x - r * 0.22, y + r * 0.22), (x - r, y), (x - r * 0.22, y - r * 0.22)])
    s.shape(d, col, sw=1.2, shade=0)


def chest(s, x, y, w, h, opened=False, wood="#9a5b2a", band="#d9a531"):
    """A treasure chest whose front box is x, y, w, h (lid above)."""
    lid_h = h * 0.55
    if opened:
        s.shape(poly([(x - 2, y), (x + w * 0.06, y - lid_h * 1.2), (x + w * 1.06 - w * 0.12, y - lid_h * 1.2), (x + w + 2, y)]),
                dark(wood, 0.3), sw=2.4, shade=2)
        coin_heap(s, x + w / 2, y + 4, w * 0.92, lid_h * 1.0, 16, 3)
    else:
        lid = "M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (x, y, x, y - lid_h * 0.55, x + w / 2, y - lid_h * 1.25, x + w, y - lid_h * 0.55, x + w, y)
        s.shape(lid, wood, sw=2.4, shade=3)
        for bx in (x + w * 0.18, x + w * 0.82):
            s.shape("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (bx - w * 0.05, y, bx - w * 0.05, y - lid_h * 0.75,
                                                              bx, y - lid_h * 0.83, bx + w * 0.05, y - lid_h * 0.75, bx + w * 0.05, y),
                    band, sw=1.8, shade=1.5)
    s.shape(rrect(x, y, w, h, 3), wood, sw=2.4, shade=3)
    for k in range(1, 3):
        s.line("M%s %s H%s" % (x + 3, y + h * k / 3, x + w - 3), stroke=dark(wood, 0.4), sw=1.4)
    for bx in (x + w * 0.18, x + w * 0.82):
        s.shape(rrect(bx - w * 0.05, y, w * 0.1, h, 1.5), band, sw=1.8, shade=1.5)
    s.shape(rrect(x + w / 2 - w * 0.08, y - h * 0.12, w * 0.16, h * 0.38, 3), band, sw=2, shade=1.5)
    s.flat(ell(x + w / 2, y + h * 0.08, w * 0.022, w * 0.03), INK)
    s.flat(poly([(x + w / 2 - w * 0.012, y + h * 0.08), (x + w / 2 + w * 0.012, y + h * 0.08), (x + w / 2, y + h * 0.18)]), INK)


# ------------------------------------------------------------------ field tiles (81 x 121, opaque)
def grass_tile(s, seed):
    R = rng(seed)
    s.add('<rect width="81" height="121" fill="#7cc15a"/>')
    for i in range(60):
        x, y = R.random() * 81, R.random() * 121
        s.line("M%s %s l%s %s" % (x, y, R.uniform(-2, 2), -R.uniform(3, 6)), stroke=R.choice(["#5ea33f", "#8fd46a", "#66ad47"]), sw=1.3)
    # stone path across the field
    d = blob([(30, -5), (52, -5), (56, 30), (50, 60), (57, 90), (54, 126), (28, 126), (25, 92), (32, 60), (26, 28)], tension=0.7)
    s.flat(d, "#d9c9a3")
    stones = [(38, 8, 9, 6), (46, 24, 8, 6), (36, 40, 9, 6), (44, 56, 8, 6), (38, 72, 9, 6), (46, 88, 8, 6), (38, 104, 9, 6),
              (46, 118, 8, 5)]
    for x, y, rx, ry in stones:
        s.shape(ell(x, y, rx, ry), R.choice(["#b9b2a4", "#c8c1b2", "#aaa395"]), sw=1.4, shade=1.5)
    s.add('<rect x="1" y="1" width="79" height="119" fill="none" stroke="#4d7f37" stroke-width="2"/>')


def field_plain():
    s = Svg(81, 121)
    grass_tile(s, 11)
    for x, y, c in ((14, 20, "#ffffff"), (66, 44, "#f5d547"), (12, 88, "#f08ab0"), (68, 104, "#ffffff")):
        for a in range(5):
            ang = a * 72
            s.flat(ell(x + 3 * math.cos(math.radians(ang)), y + 3 * math.sin(math.radians(ang)), 2.2), c)
        s.flat(ell(x, y, 1.6), "#f0a020")
    return s


def field_danger():
    s = Svg(81, 121)
    s.add('<rect width="81" height="121" fill="#5b4a5e"/>')
    R = rng(5)
    for i in range(14):
        s.shape(ell(R.uniform(0, 81), R.uniform(0, 121), R.uniform(5, 10), R.uniform(4, 7)), "#6d5a70", sw=0, shade=1.5)
    # warning triangle
    tri = poly([(40.5, 14), (76, 78), (5, 78)])
    s.shape(blob([(40.5, 10), (79, 80), (2, 80)], tension=0.15), INK, sw=0, shade=0)
    s.shape(tri, "#f7c21a", sw=2.6, shade=3)
    # skull in the triangle
    s.shape(blob([(40.5, 38), (50, 42), (52, 52), (47, 58), (47, 64), (34, 64), (34, 58), (29, 52), (31, 42)]), "#f4f1e8", sw=2, shade=1.5)
    for dx in (-5, 5):
        s.flat(ell(40.5 + dx, 50, 3.2, 3.6), INK)
    s.flat(poly([(40.5, 54), (42, 57.5), (39, 57.5)]), INK)
    for dx in (-3, 0, 3):
        s.line("M%s 60 V64" % (40.5 + dx), sw=1.2)
    # crossed bones below the sign
    for a in (-30, 30):
        s.group("rotate(%s 40.5 100)" % a, lambda t: (t.shape(rrect(14, 97, 53, 6, 3), "#f4f1e8", sw=1.8, shade=1),
                                                       [t.shape(ell(x, y, 4, 4), "#f4f1e8", sw=1.8, shade=1) for x, y in ((14, 96), (14, 104), (67, 96), (67, 104))]))
    s.add('<rect x="1" y="1" width="79" height="119" fill="none" stroke="#2e2430" stroke-width="2"/>')
    return s


def field_chest():
    s = Svg(81, 121)
    grass_tile(s, 23)
    s.flat(ell(40.5, 92, 34, 7), "#000000", opacity=0.25)
    chest(s, 9, 58, 63, 34)
    sparkle(s, 14, 28, 6)
    sparkle(s, 66, 22, 5)
    return s


def field_coin():
    s = Svg(81, 121)
    grass_tile(s, 37)
    s.flat(ell(40.5, 86, 24, 6), "#000000", opacity=0.25)
    coin(s, 40.5, 58, 24, tilt=1.0)
    sparkle(s, 64, 30, 7)
    sparkle(s, 17, 86, 5)
    return s


# ------------------------------------------------------------------ speech cloud (232 x 154)
def cloud(tail="right", oval=False):
    s = Svg(232, 154)
    if oval:
        body = ell(116, 64, 108, 58)
    else:
        pts = []
        n = 18
        for i in range(n):
            a = 2 * math.pi * i / n
            rr = 1.0 if i % 2 == 0 else 0.9
            pts.append((116 + 106 * rr * math.cos(a), 63 + 56 * rr * math.sin(a)))
        body = blob(pts, tension=1.1)
    if tail == "right":
        t = poly([(150, 100), (200, 150), (128, 112)])
    else:
        t = poly([(104, 100), (32, 150), (82, 108)])
    s.add('<g><path d="%s" fill="#ffffff" stroke="#000000" stroke-width="4" stroke-linejoin="round"/>' % t)
    s.add('<path d="%s" fill="#ffffff" stroke="#000000" stroke-width="4"/></g>' % body)
    s.add('<path d="%s" fill="#ffffff"/>' % (poly([(148, 96), (196, 146), (130, 106)]) if tail == "right" else
                                               poly([(106, 96), (36, 146), (84, 104)])))
    return s


# ------------------------------------------------------------------ money bag
def money_bag(w=212, h=266):
    s = Svg(w, h, 212, 266)
    cloth = "#c9a46a"
    s.flat(ell(106, 252, 80, 10), "#000000", opacity=0.2)
    body = blob([(84, 92), (56, 120), (34, 170), (36, 222), (70, 252), (142, 252), (176, 222), (178, 170), (156, 120), (128, 92)],
                tension=0.8)
    s.shape(body, cloth, sw=3, shade=8, dk=0.25)
    s.shape(blob([(80, 92), (62, 60), (78, 44), (96, 64), (106, 40), (118, 64), (136, 44), (150, 60), (132, 92)]), cloth, sw=3, shade=5)
    s.shape(rrect(74, 84, 64, 16, 7), "#7a4a22", sw=2.6, shade=2)
    s.line("M136 94 Q160 104 150 126", stroke=INK, sw=6)
    s.line("M136 94 Q160 104 150 126", stroke="#7a4a22", sw=3.5)
    # the dollar sign
    s.add('<path d="M131 150 Q122 138 106 138 Q84 138 84 156 Q84 172 106 176 Q128 180 128 198 Q128 214 106 214 Q88 214 80 200" '
          'fill="none" stroke="%s" stroke-width="17" stroke-linecap="round"/>' % INK)
    s.add('<path d="M131 150 Q122 138 106 138 Q84 138 84 156 Q84 172 106 176 Q128 180 128 198 Q128 214 106 214 Q88 214 80 200" '
          'fill="none" stroke="#2f8a3a" stroke-width="11" stroke-linecap="round"/>')
    s.add('<path d="M106 124 V228" stroke="%s" stroke-width="14" stroke-linecap="round"/><path d="M106 124 V228" stroke="#2f8a3a" stroke-width="8" stroke-linecap="round"/>' % INK)
    s.line("M58 150 Q52 180 60 210", stroke="#ffffff", sw=5, opacity=0.45)
    for x, y, t in ((40, 250, 0.4), (176, 248, 0.5)):
        coin(s, x, y, 14, tilt=t)
    return s


# ------------------------------------------------------------------ dice & cards
def die_face(s, x, y, size, n, ang=0, col="#fbfbf6"):
    def build(t):
        t.shape(rrect(x, y, size, size, size * 0.18), col, sw=2.4, shade=size * 0.06, dk=0.18)
        r = size * 0.09
        c = size / 2
        q = size * 0.27
        spots = {1: [(0, 0)], 2: [(-q, -q), (q, q)], 3: [(-q, -q), (0, 0), (q, q)], 4: [(-q, -q), (q, -q), (-q, q), (q, q)],
                 5: [(-q, -q), (q, -q), (0, 0), (-q, q), (q, q)], 6: [(-q, -q), (q, -q), (-q, 0), (q, 0), (-q, q), (q, q)]}[n]
        for dx, dy in spots:
            t.flat(ell(x + c + dx, y + c + dy, r), "#c0392b" if n == 1 else INK)
    s.group("rotate(%s %s %s)" % (ang, x + size / 2, y + size / 2), build)


def two_dice(w=121, h=105):
    s = Svg(w, h)
    s.flat(ell(60, 94, 54, 8), "#000000", opacity=0.18)
    die_face(s, 10, 30, 54, 5, ang=-12)
    die_face(s, 60, 22, 50, 3, ang=14)
    return s


def card(s, x, y, w, h, ang, kind, seed=0):
    def build(t):
        t.shape(rrect(x, y, w, h, w * 0.1), "#fdfbf3", sw=2, shade=1.5, dk=0.12)
        if kind == "back":
            t.shape(rrect(x + w * 0.1, y + w * 0.1, w * 0.8, h - w * 0.2, w * 0.06), "#2857b8", sw=1.4, shade=0)
            pid = t.uid("p")
            t.defn('<pattern id="%s" width="8" height="8" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
                   '<rect width="8" height="8" fill="#2857b8"/><path d="M0 4 H8 M4 0 V8" stroke="#8fb0f0" stroke-width="1.4"/></pattern>' % pid)
            t.add('<path d="%s" fill="url(#%s)"/>' % (rrect(x + w * 0.14, y + w * 0.14, w * 0.72, h - w * 0.28, w * 0.05), pid))
        else:
            suit_col = "#c0392b" if kind in ("heart", "diamond") else INK
            cx, cy = x + w / 2, y + h / 2
            k = w / 40
            if kind == "heart":
                d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (cx, cy + 9 * k, cx - 14 * k, cy - 2 * k, cx - 8 * k, cy - 14 * k,
                                                                     cx, cy - 6 * k, cx + 8 * k, cy - 14 * k, cx + 14 * k, cy - 2 * k, cx, cy + 9 * k)
            elif kind == "diamond":
                d = poly([(cx, cy - 12 * k), (cx + 9 * k, cy), (cx, cy + 12 * k), (cx - 9 * k, cy)])
            else:
                d = poly([(cx, cy - 12 * k), (cx + 10 * k, cy + 2 * k), (cx + 3 * k, cy + 6 * k), (cx + 5 * k, cy + 12 * k),
                          (cx - 5 * k, cy + 12 * k), (cx - 3 * k, cy + 6 * k), (cx - 10 * k, cy + 2 * k)])
            t.shape(d, suit_col, sw=1.2, shade=0)
    s.group("rotate(%s %s %s)" % (ang, x + w / 2, y + h), build)


def cards_fan(w=145, h=177):
    s = Svg(w, h)
    for i, a in enumerate((-32, -16, 0, 16, 32)):
        card(s, 44, 34, 56, 86, a, "back")
    s.shape(ell(73, 118, 6, 6), GOLD, sw=1.6, shade=1)
    return s


def cards_stack(w=129, h=225):
    """A painted stack of picture cards: a pile, with a king, a queen and a knight fanned on top."""
    s = Svg(w, h)
    for i in range(7):
        s.shape(rrect(16 + i * 0.6, 118 - i * 4, 98, 94, 8), "#f4efe0" if i % 2 else "#e8e0cc", sw=1.8, shade=1, dk=0.1)
    s.shape(rrect(19, 90, 98, 94, 8), "#2857b8", sw=2, shade=2)
    s.shape(rrect(26, 97, 84, 80, 5), "#3a6ad0", sw=1.2, shade=0)
    s.flat(ell(68, 137, 22, 22), "#8fb0f0", opacity=0.5)
    import heads as H
    def face_card(x, y, ang, crown, robe, person):
        def build(t):
            t.shape(rrect(x, y, 62, 96, 7), "#fdfbf3", sw=2, shade=1.5, dk=0.12)
            t.shape(rrect(x + 5, y + 5, 52, 86, 4), robe, sw=1.5, shade=0)
            t.shape(rrect(x + 5, y + 56, 52, 35, 4), light(robe, 0.4), sw=1.2, shade=0)
            def head(u):
                H.draw_head(u, dict(H.PEOPLE[person]))
            t.group("translate(%s %s) scale(0.42)" % (x + 7, y + 4), head)
        s.group("rotate(%s %s %s)" % (ang, x + 31, y + 96), build)
    face_card(4, 10, -12, True, "#c0392b", 9)
    face_card(33, 4, 0, True, "#2e7d32", 2)
    face_card(58, 12, 12, True, "#6a3fa0", 10)
    return s
