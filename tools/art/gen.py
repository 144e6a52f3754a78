#!/usr/bin/env python3
"""Writes the SVG source of every Morvelin picture and a manifest for make-assets.

usage: gen.py OUTDIR

OUTDIR/manifest.tsv gets one line per picture:
    kind <TAB> svg file <TAB> path under assets/ <TAB> width <TAB> height
kind is one of
    gif-alpha   GIF whose background is the transparent colour
    gif         opaque GIF
    jpg         JPEG (quality fixed by make-assets)
    bmp         24-bit BMP
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bodies  # noqa: E402
import heads  # noqa: E402
import items  # noqa: E402
import pictures  # noqa: E402
import scenes  # noqa: E402
from lib import Svg  # noqa: E402

ENTRIES = []


def put(kind, path, w, h, svg):
    ENTRIES.append((kind, path, w, h, svg))


def program_folder():
    put("gif", "polje.gif", 81, 121, items.field_plain())
    put("gif", "opasnost.gif", 81, 121, items.field_danger())
    put("gif", "kovceg.gif", 81, 121, items.field_chest())
    put("gif", "coin.gif", 81, 121, items.field_coin())
    for name in ("noarmor", "robe", "leather", "chainmail", "plate"):
        put("gif-alpha", name + ".gif", 212, 266, bodies.body(name))
    for name, fn in items.WEAPONS.items():
        put("gif-alpha", name + ".gif", 78, 266, fn())
    put("gif-alpha", "plavistit.gif", 100, 144, items.blue_shield())
    put("gif-alpha", "crvenistit.gif", 100, 144, items.red_shield())
    for i in range(14):
        put("gif-alpha", "lice%02d.gif" % (i + 1), 113, 154, heads.portrait(i))
    put("gif-alpha", "oblacak1.gif", 232, 154, items.cloud("right"))
    put("gif-alpha", "oblacak.gif", 232, 154, items.cloud("left"))
    put("gif-alpha", "zlatnici.gif", 195, 208, items.heap_of_gold())
    for i in range(15):
        put("jpg", "pozadine/%d.jpg" % (i + 1), 1024, 768, scenes.background(i))


ABOUT_HEADS = [(187, 256), (287, 395), (113, 154), (250, 376), (107, 134), (139, 178), (145, 145), (144, 198), (47, 60),
               (112, 123), (78, 103), (131, 190), (125, 140)]


def builtin():
    b = "builtin/"
    for i, (w, h) in enumerate(pictures.TITLE_SIZES):
        put("gif-alpha", b + "title%d.gif" % (i + 1), w, h, pictures.title_picture(i))
    put("jpg", b + "male.jpg", 400, 803, pictures.male_figure())
    put("bmp", b + "female.bmp", 400, 880, pictures.female_figure())
    put("gif-alpha", b + "portrait_design.gif", 113, 154, heads.hooded_head())
    put("gif-alpha", b + "portrait_small.gif", 112, 123, heads.hooded_head(112, 123))
    put("gif-alpha", b + "winner_shield.gif", 100, 144, items.flame_shield())
    put("bmp", b + "winner_chest.bmp", 400, 220, pictures.winner_chest())
    for i, (w, h) in enumerate(ABOUT_HEADS):
        put("gif-alpha", b + "about_head%d.gif" % i, w, h, pictures.about_head(i, w, h))
        put("gif-alpha", b + "about_body%d.gif" % i, 212, 266, pictures.about_body(i))
    put("gif-alpha", b + "about_shield.gif", 100, 149, items.horse_shield())
    put("gif-alpha", b + "about_spear.gif", 68, 265, items.spear(68, 265, 68, 265))
    put("gif-alpha", b + "battle_body_left.gif", 212, 266, bodies.body("suit"))
    put("gif-alpha", b + "battle_body_right.gif", 212, 266, bodies.body("surcoat"))
    put("gif-alpha", b + "battle_sword.gif", 78, 266, items.sword())
    put("gif-alpha", b + "battle_cloud.gif", 232, 154, items.cloud("left", oval=True))
    put("gif-alpha", b + "danger_theft.gif", 266, 302, pictures.danger_theft())
    put("gif-alpha", b + "danger_armour.gif", 212, 265, pictures.danger_armour())
    put("gif-alpha", b + "danger_weapon.gif", 261, 247, pictures.danger_weapon())
    put("gif-alpha", b + "danger_pillory.gif", 341, 218, pictures.danger_pillory())
    put("gif-alpha", b + "danger_dog.gif", 440, 263, pictures.danger_dog())
    put("gif", b + "find_table.gif", 332, 142, pictures.find_table())
    put("gif-alpha", b + "money_bag.gif", 212, 266, items.money_bag())
    put("gif-alpha", b + "die.gif", 121, 105, items.two_dice())
    put("gif-alpha", b + "cards_stack.gif", 129, 225, items.cards_stack())
    put("gif-alpha", b + "cards_fan.gif", 145, 177, items.cards_fan())


def main():
    out = sys.argv[1]
    os.makedirs(os.path.join(out, "svg"), exist_ok=True)
    program_folder()
    builtin()
    with open(os.path.join(out, "manifest.tsv"), "w") as m:
        for n, (kind, path, w, h, svg) in enumerate(ENTRIES):
            assert isinstance(svg, Svg), path
            name = "%03d.svg" % n
            with open(os.path.join(out, "svg", name), "w") as f:
                f.write(svg.text())
            m.write("%s\t%s\t%s\t%d\t%d\n" % (kind, name, path, w, h))


if __name__ == "__main__":
    main()
