"""Portrait heads: a cartoon head whose neck reaches the bottom edge, centred.

All heads are drawn in a 113 x 154 box; other sizes stretch that box.
"""

from lib import Svg, blob, ell, poly, rrect, dark, light

W, H = 113, 154
CX = 56.5

SKINS = {
    "fair": "#f6cfae", "rose": "#f3bba0", "tan": "#dca27a", "olive": "#c99a6b",
    "brown": "#a8704a", "dark": "#7a4b30", "pale": "#f9dcc4",
}


def face_path(p):
    top, chin = p.get("top", 40), p.get("chin", 127)
    w, jw = p.get("w", 32), p.get("jw", 22)
    pts = [(CX, top), (CX + w * 0.78, top + 9), (CX + w, 72), (CX + w - 1, 96), (CX + jw, 116),
           (CX + 9, chin - 2), (CX, chin)]
    pts += [(2 * CX - x, y) for x, y in reversed(pts[1:-1])]
    return blob(pts)


def draw_head(s, p):
    skin = SKINS.get(p.get("skin", "fair"), p.get("skin"))
    hair = p.get("hair", "#6b4226")
    style = p.get("style", "short")
    hat = p.get("hat")
    chin = p.get("chin", 127)

    # hair that lies behind the head
    if style in ("long", "braids_back"):
        s.shape(blob([(CX - 34, 60), (CX - 30, 30), (CX, 22), (CX + 30, 30), (CX + 36, 62), (CX + 40, 110),
                      (CX + 38, 140), (CX + 22, 142), (CX + 18, 110), (CX - 18, 110), (CX - 22, 142), (CX - 38, 140),
                      (CX - 40, 110)]), hair, sw=2.2)
    if style == "afro":
        pts = []
        import math
        for i in range(16):
            a = math.pi * 2 * i / 16
            r = 47 if i % 2 == 0 else 43
            pts.append((CX + r * math.cos(a), 66 + r * 0.95 * math.sin(a)))
        s.shape(blob(pts), hair, sw=2.2)
    if style == "bun":
        s.shape(ell(CX, 24, 17, 14), hair, sw=2.2)

    # neck, reaching the bottom edge
    neck = poly([(CX - 14, 108), (CX + 14, 108), (CX + 15, 164), (CX - 15, 164)])
    s.shape(neck, skin, sw=2.2, shade=4)
    s.inside(neck, ['<path d="%s" fill="%s" opacity="0.6"/>' % (ell(CX, chin - 6, 30, 16), dark(skin, 0.35))])

    # ears
    w = p.get("w", 32)
    for side in (-1, 1):
        ex = CX + side * (w + 1)
        s.shape(ell(ex, 86, 7, 10), skin, sw=2.0, shade=2)
        s.line("M%s 82 Q%s 86 %s 91" % (ex + side * 1, ex + side * 3.5, ex), stroke=dark(skin, 0.4), sw=1.4)
        if p.get("earrings"):
            s.shape(ell(ex, 99, 3, 3), "#f2c230", sw=1.2, shade=1)

    # face
    fp = face_path(p)
    s.shape(fp, skin, sw=2.4, shade=4, dk=0.18)
    # cheeks
    if p.get("blush", True):
        for side in (-1, 1):
            s.flat(ell(CX + side * 19, 100, 6, 4), "#e8776a", opacity=0.35)
    if p.get("freckles"):
        for dx, dy in ((-20, 94), (-16, 97), (-22, 99), (20, 94), (16, 97), (22, 99), (-3, 95), (3, 95)):
            s.flat(ell(CX + dx, dy, 1.1), "#a0522d", opacity=0.8)
    if p.get("wrinkles"):
        s.line("M%s 58 Q%s 55 %s 58" % (CX - 12, CX, CX + 12), stroke=dark(skin, 0.35), sw=1.2)
        s.line("M%s 63 Q%s 60 %s 63" % (CX - 9, CX, CX + 9), stroke=dark(skin, 0.35), sw=1.2)
        for side in (-1, 1):
            s.line("M%s 97 Q%s 105 %s 113" % (CX + side * 12, CX + side * 15, CX + side * 13), stroke=dark(skin, 0.35), sw=1.2)

    beard = p.get("beard")
    bc = p.get("beard_col", hair)
    if beard == "full":
        s.shape(blob([(CX - 31, 88), (CX - 20, 104), (CX, 106), (CX + 20, 104), (CX + 31, 88), (CX + 29, 112),
                      (CX + 16, 134), (CX, 140), (CX - 16, 134), (CX - 29, 112)]), bc, sw=2.2)
    elif beard == "long":
        s.shape(blob([(CX - 31, 88), (CX - 20, 104), (CX, 106), (CX + 20, 104), (CX + 31, 88), (CX + 28, 118),
                      (CX + 18, 140), (CX + 4, 150), (CX - 4, 150), (CX - 18, 140), (CX - 28, 118)]), bc, sw=2.2)
        for dx in (-12, -4, 4, 12):
            s.line("M%s 118 Q%s 130 %s 140" % (CX + dx, CX + dx * 1.2, CX + dx * 0.8), stroke=dark(bc, 0.3), sw=1.2)
    elif beard == "goatee":
        s.shape(blob([(CX - 9, 116), (CX + 9, 116), (CX + 7, 130), (CX, 136), (CX - 7, 130)]), bc, sw=1.8)
    elif beard == "stubble":
        s.inside(fp, ['<path d="%s" fill="%s" opacity="0.35"/>' % (
            blob([(CX - 32, 92), (CX, 104), (CX + 32, 92), (CX + 28, 120), (CX, 135), (CX - 28, 120)]), dark(skin, 0.5))])

    # eyes
    ey = p.get("eye_y", 82)
    for side in (-1, 1):
        ex = CX + side * 13
        if p.get("patch") and side == 1:
            s.shape(ell(ex, ey, 9, 8), "#1e1a1a", sw=1.5, shade=0)
            s.line("M%s %s L%s 60" % (ex - 8, ey - 3, CX - 30), stroke="#1e1a1a", sw=2.2)
            s.line("M%s %s L%s 72" % (ex + 8, ey - 3, CX + 34), stroke="#1e1a1a", sw=2.2)
            continue
        s.shape(ell(ex, ey, 6.5, 7.5), "#ffffff", sw=1.6, shade=1.2, dk=0.12)
        look = p.get("look", 1.2)
        s.flat(ell(ex + look, ey + 1, 3.4, 3.8), p.get("eyes", "#3b2a1a"))
        s.flat(ell(ex + look - 1, ey - 0.5, 1.1), "#ffffff")
        if p.get("female"):
            for k in (-1, 0, 1):
                s.line("M%s %s l%s -4" % (ex + side * (3 + k * 2.2), ey - 6.5, side * 1.5), sw=1.4)
        if p.get("glasses"):
            s.add('<path d="%s" fill="#cfe8ff" fill-opacity="0.25" stroke="%s" stroke-width="2"/>' % (ell(ex, ey, 9.5, 8.5), "#4a3a2a"))
    if p.get("glasses"):
        s.line("M%s %s Q%s %s %s %s" % (CX - 4, ey - 2, CX, ey - 5, CX + 4, ey - 2), stroke="#4a3a2a", sw=2)
    # brows
    bcol = p.get("brow_col", dark(hair, 0.2) if hair != "#e9e4dc" else "#b9b2a6")
    lift = p.get("brow_lift", 0)
    for side in (-1, 1):
        ex = CX + side * 13
        if p.get("patch") and side == 1:
            continue
        bw = 2.2 if p.get("female") else 3.4
        s.line("M%s %s Q%s %s %s %s" % (ex - side * 7, ey - 10 - lift, ex, ey - 14 - lift * 1.5, ex + side * 7, ey - 11 + p.get("brow_tilt", 0)),
               stroke=bcol, sw=bw)

    # nose
    nose = p.get("nose", "small")
    if nose == "big":
        s.shape(blob([(CX - 1, 86), (CX + 4, 95), (CX + 9, 101), (CX + 6, 107), (CX, 108), (CX - 6, 107), (CX - 8, 101), (CX - 4, 95)]),
                skin, sw=1.8, shade=2, dk=0.2)
    else:
        s.line("M%s 88 Q%s 99 %s 102 Q%s 104 %s 101" % (CX + 1, CX + 5, CX + 4, CX, CX - 4), stroke=dark(skin, 0.45), sw=1.8)

    # mouth (hidden behind moustache when there is one)
    mouth = p.get("mouth", "smile")
    my = p.get("mouth_y", 113)
    lip = p.get("lips", dark(skin, 0.35) if not p.get("female") else "#c2455a")
    if mouth == "smile":
        s.line("M%s %s Q%s %s %s %s" % (CX - 10, my - 2, CX, my + 6, CX + 10, my - 2), stroke=lip if p.get("female") else dark(skin, 0.55), sw=2.4)
    elif mouth == "grin":
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (CX - 12, my - 3, CX, my - 1, CX + 12, my - 3, CX, my + 11, CX - 12, my - 3)
        s.shape(d, "#7a1f2b", sw=1.8, shade=0)
        s.flat("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (CX - 10, my - 2.4, CX, my - 0.6, CX + 10, my - 2.4,
                                                          CX + 9, my + 1, CX, my + 2, CX - 9, my + 1), "#ffffff")
    elif mouth == "flat":
        s.line("M%s %s Q%s %s %s %s" % (CX - 8, my, CX, my + 1.5, CX + 8, my - 1), stroke=dark(skin, 0.55), sw=2.4)
    elif mouth == "smirk":
        s.line("M%s %s Q%s %s %s %s" % (CX - 9, my, CX + 2, my + 3, CX + 10, my - 4), stroke=dark(skin, 0.55), sw=2.4)
    if p.get("female") and mouth in ("smile", "smirk"):
        s.flat(ell(CX, my + 2.5, 5, 2.2), lip, opacity=0.8)

    if p.get("moustache"):
        mc = p.get("beard_col", hair)
        s.shape(blob([(CX, 105), (CX + 10, 104), (CX + 19, 110), (CX + 22, 116), (CX + 12, 112), (CX, 111),
                      (CX - 12, 112), (CX - 22, 116), (CX - 19, 110), (CX - 10, 104)]), mc, sw=1.8, shade=1.5)

    # hair in front
    if style in ("short", "long", "bun", "braids", "spiky", "topknot", "side", "braids_back"):
        if style == "spiky":
            pts = [(CX - 35, 84), (CX - 36, 56), (CX - 40, 42), (CX - 26, 38), (CX - 28, 22), (CX - 12, 28), (CX - 6, 10),
                   (CX + 6, 26), (CX + 18, 14), (CX + 22, 30), (CX + 38, 26), (CX + 33, 44), (CX + 40, 54), (CX + 35, 84),
                   (CX + 30, 62), (CX + 14, 54), (CX + 4, 60), (CX - 8, 52), (CX - 20, 60), (CX - 30, 62)]
            s.shape(poly(pts), hair, sw=2.2)
        elif style == "side":
            pts = [(CX - 35, 86), (CX - 38, 52), (CX - 22, 30), (CX + 6, 26), (CX + 30, 34), (CX + 38, 56), (CX + 35, 84),
                   (CX + 31, 62), (CX + 20, 52), (CX - 4, 50), (CX - 22, 62), (CX - 30, 66)]
            s.shape(blob(pts), hair, sw=2.2)
            s.line("M%s 30 Q%s 42 %s 56" % (CX - 12, CX - 4, CX + 12), stroke=dark(hair, 0.25), sw=1.4)
        else:
            parted = style in ("long", "braids", "bun", "braids_back")
            if parted:
                pts = [(CX - 35, 90), (CX - 37, 55), (CX - 26, 32), (CX, 24), (CX + 26, 32), (CX + 37, 55), (CX + 35, 90),
                       (CX + 29, 64), (CX + 16, 52), (CX + 2, 44), (CX - 2, 44), (CX - 16, 52), (CX - 29, 64)]
            else:
                pts = [(CX - 35, 84), (CX - 37, 54), (CX - 24, 31), (CX, 25), (CX + 24, 31), (CX + 37, 54), (CX + 35, 84),
                       (CX + 31, 62), (CX + 22, 54), (CX + 14, 58), (CX + 5, 52), (CX - 5, 57), (CX - 14, 52),
                       (CX - 23, 58), (CX - 31, 62)]
            s.shape(blob(pts), hair, sw=2.2)
            s.line("M%s 34 Q%s 40 %s 48" % (CX - 14, CX - 18, CX - 22), stroke=light(hair, 0.35), sw=2, opacity=0.8)
        if style == "topknot":
            s.shape(ell(CX, 20, 10, 9), hair, sw=2.0)
            s.shape(rrect(CX - 7, 27, 14, 5, 2), "#c23b22", sw=1.5, shade=1)
    if style == "braids":
        for side in (-1, 1):
            bx = CX + side * 36
            for k in range(5):
                s.shape(ell(bx + side * (k * 0.6), 94 + k * 10, 7 - k * 0.5, 6.5), hair, sw=1.8, shade=1.5)
            s.shape(ell(bx + side * 3, 146, 4, 3), p.get("ribbon", "#3a7bd5"), sw=1.5, shade=1)
    if style == "bald":
        for side in (-1, 1):
            s.shape(blob([(CX + side * 36, 92), (CX + side * 36, 66), (CX + side * 30, 60), (CX + side * 29, 76),
                          (CX + side * 31, 92)]), hair, sw=2)
        s.flat(ell(CX - 12, 50, 7, 4), "#ffffff", opacity=0.55)
    if style == "afro":
        s.shape(blob([(CX - 34, 74), (CX - 36, 48), (CX - 20, 30), (CX, 26), (CX + 20, 30), (CX + 36, 48), (CX + 34, 74),
                      (CX + 26, 58), (CX + 10, 52), (CX - 10, 52), (CX - 26, 58)]), hair, sw=2.0, shade=2)

    if hat:
        draw_hat(s, hat, p)


def draw_hat(s, hat, p):
    steel = "#aeb8c4"
    if hat == "nasal":
        d = blob([(CX - 38, 66), (CX - 34, 40), (CX - 16, 16), (CX, 6), (CX + 16, 16), (CX + 34, 40), (CX + 38, 66),
                  (CX, 60)], tension=0.9)
        s.shape(d, steel, sw=2.4, shade=4)
        s.shape(rrect(CX - 39, 56, 78, 12, 5), dark(steel, 0.15), sw=2.2, shade=2)
        for x in range(-32, 36, 10):
            s.flat(ell(CX + x, 62, 1.8), light(steel, 0.5))
        s.shape(rrect(CX - 4, 62, 8, 38, 3), steel, sw=2, shade=2)
        s.line("M%s 16 Q%s 30 %s 50" % (CX - 14, CX - 24, CX - 28), stroke="#ffffff", sw=3, opacity=0.6)
    elif hat == "horned":
        for side in (-1, 1):
            horn = blob([(CX + side * 30, 52), (CX + side * 44, 40), (CX + side * 52, 18), (CX + side * 50, 4),
                         (CX + side * 46, 20), (CX + side * 36, 34), (CX + side * 26, 40)])
            s.shape(horn, "#f1e4c3", sw=2.2, shade=2)
        d = blob([(CX - 37, 66), (CX - 34, 40), (CX - 18, 20), (CX, 15), (CX + 18, 20), (CX + 34, 40), (CX + 37, 66), (CX, 61)], tension=0.9)
        s.shape(d, steel, sw=2.4, shade=4)
        s.shape(rrect(CX - 38, 56, 76, 11, 5), "#b07a3a", sw=2.2, shade=2)
        s.shape(rrect(CX - 4, 17, 8, 42, 3), "#b07a3a", sw=1.8, shade=1.5)
    elif hat == "feather":
        s.shape(blob([(CX + 12, 36), (CX + 30, 6), (CX + 46, 2), (CX + 36, 16), (CX + 24, 38)]), "#e0403a", sw=2, shade=2)
        s.line("M%s 36 Q%s 18 %s 5" % (CX + 16, CX + 26, CX + 42), stroke=dark("#e0403a", 0.4), sw=1.2)
        s.shape(blob([(CX - 48, 56), (CX - 30, 46), (CX, 44), (CX + 30, 46), (CX + 48, 54), (CX + 30, 60), (CX, 58), (CX - 30, 60)]),
                "#2f6b3a", sw=2.2, shade=2)
        s.shape(blob([(CX - 30, 50), (CX - 26, 28), (CX - 6, 18), (CX + 16, 20), (CX + 30, 30), (CX + 30, 50), (CX, 54)]),
                "#3b8547", sw=2.2, shade=3)
        s.shape(rrect(CX - 30, 42, 60, 8, 3), "#d9a92c", sw=1.8, shade=1)
    elif hat == "crown":
        pts = [(CX - 30, 52), (CX - 32, 24), (CX - 20, 38), (CX - 10, 16), (CX, 34), (CX + 10, 16), (CX + 20, 38), (CX + 32, 24), (CX + 30, 52)]
        s.shape(poly(pts), "#f2c230", sw=2.2, shade=3)
        for x, c in ((-16, "#d23a3a"), (0, "#2e7de0"), (16, "#2aa05a")):
            s.shape(ell(CX + x, 46, 3.5, 3.5), c, sw=1.2, shade=1)
        for x in (-32, -10, 10, 32):
            s.shape(ell(CX + x, 20 if abs(x) > 20 else 14, 3), "#fff3b0", sw=1.2, shade=0)
    elif hat == "bandana":
        d = blob([(CX - 37, 66), (CX - 34, 36), (CX - 14, 22), (CX + 14, 22), (CX + 34, 36), (CX + 37, 66), (CX, 54)], tension=0.9)
        s.shape(d, "#c9302c", sw=2.2, shade=3)
        s.inside(d, ['<path d="%s" fill="#ffffff"/>' % ell(CX + x, y, 2.6) for x, y in ((-20, 44), (-4, 34), (12, 44), (24, 36), (-26, 56), (26, 54), (2, 50))])
        s.shape(blob([(CX + 33, 58), (CX + 48, 64), (CX + 52, 82), (CX + 42, 72), (CX + 38, 84), (CX + 34, 68)]), "#c9302c", sw=2, shade=2)
    elif hat == "kettle":
        s.shape(blob([(CX - 52, 60), (CX - 36, 52), (CX, 50), (CX + 36, 52), (CX + 52, 60), (CX + 36, 64), (CX, 62), (CX - 36, 64)]),
                steel, sw=2.2, shade=2)
        d = blob([(CX - 32, 58), (CX - 30, 32), (CX - 14, 18), (CX + 14, 18), (CX + 30, 32), (CX + 32, 58), (CX, 56)], tension=0.9)
        s.shape(d, steel, sw=2.4, shade=4)
        s.line("M%s 26 Q%s 34 %s 48" % (CX - 14, CX - 22, CX - 24), stroke="#ffffff", sw=3, opacity=0.6)
    elif hat == "hood":
        pass  # the hood is drawn as a whole by hooded_head


PEOPLE = [
    # 1 young man, brown short hair
    dict(skin="fair", hair="#6b4226", style="short", mouth="grin", eyes="#3b6fb0"),
    # 2 woman, long blond hair
    dict(skin="pale", hair="#f0c75e", style="long", female=True, eyes="#2f7a4f", w=30, jw=19, earrings=True),
    # 3 old man, bald with white beard
    dict(skin="rose", hair="#e9e4dc", style="bald", beard="long", beard_col="#f4f1ea", wrinkles=True, nose="big",
         mouth="flat", eyes="#4c5a6a", brow_col="#d8d2c8"),
    # 4 woman, dark skin, big curly hair
    dict(skin="dark", hair="#231a16", style="afro", female=True, mouth="smile", eyes="#2a1a10", w=31, jw=20, earrings=True,
         blush=False),
    # 5 warrior in a nasal helmet, brown beard
    dict(skin="tan", hair="#5a3a22", style="none", hat="nasal", beard="full", mouth="flat", brow_tilt=-3, eyes="#2a2a2a"),
    # 6 red-haired woman with braids and freckles
    dict(skin="fair", hair="#c8552b", style="braids", female=True, freckles=True, mouth="grin", eyes="#3a7a3a", w=30, jw=19),
    # 7 man, brown skin, short black hair, goatee
    dict(skin="brown", hair="#1c1512", style="short", beard="goatee", mouth="smirk", eyes="#2a1a10", blush=False),
    # 8 grandmother with grey bun and glasses
    dict(skin="rose", hair="#b9b7b2", style="bun", female=True, glasses=True, wrinkles=True, mouth="smile", w=31, jw=21,
         eyes="#5a6a7a"),
    # 9 bard with feathered hat and moustache
    dict(skin="fair", hair="#8a5a2b", style="short", hat="feather", moustache=True, mouth="smile", eyes="#3b6fb0"),
    # 10 princess with crown, long brown hair
    dict(skin="fair", hair="#7a3f1d", style="long", hat="crown", female=True, mouth="smile", eyes="#6a4a9a", w=30, jw=19),
    # 11 viking, horned helmet, ginger beard
    dict(skin="rose", hair="#d2691e", style="none", hat="horned", beard="long", mouth="grin", eyes="#3b6fb0", nose="big"),
    # 12 young man with black topknot
    dict(skin="olive", hair="#151515", style="topknot", mouth="flat", eyes="#2a1a10", w=30, jw=21),
    # 13 pirate: eye patch, bandana, stubble
    dict(skin="tan", hair="#2b2018", style="none", hat="bandana", patch=True, beard="stubble", mouth="smirk", earrings=True,
         eyes="#2a1a10"),
    # 14 shieldmaiden, kettle helmet, blond braids
    dict(skin="fair", hair="#e8c25a", style="braids", hat="kettle", female=True, mouth="flat", eyes="#3b6fb0", w=30, jw=20,
         ribbon="#c23b22", brow_tilt=-2),
]


# Most windows show a portrait in a box a little wider than 113 x 154, so the
# head is drawn a little narrower than natural to look right there.
SLIM = 0.88
DROP = 6


def portrait(i, w=W, h=H, aspect=None):
    """Portrait i in a w x h picture. aspect: width / height of the box the
    picture is shown in (default: the usual portrait box)."""
    aspect = aspect or (W / SLIM) / H
    vw = H * aspect
    s = Svg(w, h, vw, H)
    # the head sits a little low in its box, so the neck below the chin stays short
    s.group("translate(%s %s)" % ((vw - W) / 2, DROP), lambda t: draw_head(t, dict(PEOPLE[i])))
    return s


def hooded_head(w=W, h=H, aspect=None):
    """Neutral hooded head: a grey hood around a shadowed face."""
    aspect = aspect or (W / SLIM) / H
    vw = H * aspect
    s = Svg(w, h, vw, H)
    s.group("translate(%s %s)" % ((vw - W) / 2, DROP), draw_hood)
    return s


def draw_hood(s):
    cloth = "#8d8f99"
    neck = poly([(CX - 14, 108), (CX + 14, 108), (CX + 15, 164), (CX - 15, 164)])
    s.shape(neck, "#d9b08c", sw=2.2)
    s.shape(blob([(CX - 44, 148), (CX - 46, 96), (CX - 38, 40), (CX - 14, 12), (CX + 6, 8), (CX + 30, 22), (CX + 44, 56),
                  (CX + 46, 104), (CX + 44, 148), (CX + 22, 132), (CX - 22, 132)]), cloth, sw=2.4, shade=5)
    face = blob([(CX, 42), (CX + 26, 54), (CX + 28, 86), (CX + 20, 114), (CX, 124), (CX - 20, 114), (CX - 28, 86), (CX - 26, 54)])
    s.shape(face, "#e0b890", sw=2.2, shade=3)
    s.inside(face, ['<path d="%s" fill="#3a3040" opacity="0.45"/>' % blob([(CX - 40, 30), (CX + 40, 30), (CX + 40, 66), (CX, 60), (CX - 40, 66)])])
    for side in (-1, 1):
        s.flat(ell(CX + side * 11, 80, 4, 4.5), "#2a2030")
    s.line("M%s 106 Q%s 110 %s 106" % (CX - 7, CX, CX + 7), stroke="#7a4f3a", sw=2.2)
    s.line("M%s 84 Q%s 95 %s 98" % (CX + 1, CX + 4, CX), stroke="#9a6a50", sw=1.6)
    s.line(blob([(CX - 36, 150), (CX - 36, 96), (CX - 28, 50), (CX, 34), (CX + 28, 50), (CX + 36, 96), (CX + 36, 150)], close=False),
           stroke=dark(cloth, 0.3), sw=2)
