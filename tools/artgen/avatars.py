#!/usr/bin/env python3
"""Draws the player avatars: distinct cartoon cricketers' faces on coloured discs.

ProfileIcons/Profile{N}_SQ are the free avatars; Avatars/Avatar_{NN} are the ones sold in the store."""
import random

from svg import Svg

SKIN = ["#F6D1B1", "#E8B48A", "#C98E62", "#A86F45", "#7D4E2D", "#5A3620"]
HAIR = ["#1B1B1B", "#4A2C17", "#8A5A2B", "#D9A441", "#B03A2E", "#EDEDED"]
BACK = ["#FF7A1A", "#1FA463", "#3A8DFF", "#E5484D", "#B06BFF", "#F9DF74", "#23C3C3", "#FF5FA2"]


def face(seed, name):
    r = random.Random(seed)
    s = Svg(256, 256)
    bg = BACK[seed % len(BACK)]
    s.rect(0, 0, 256, 256, s.linear([(0, bg), (1, "#0B1630")]), rx=48)
    s.circle(128, 300, 150, "#FFFFFF", opacity=0.12)
    skin = SKIN[r.randrange(len(SKIN))]
    hair = HAIR[r.randrange(len(HAIR))]
    shirt = r.choice(["#FFFFFF", "#16264D", "#1FA463", "#FF7A1A", "#3A8DFF"])
    # Shoulders and collar.
    s.path("M36,256 Q40,190 128,184 Q216,190 220,256 Z", shirt)
    s.path("M100,188 L128,218 L156,188", stroke="#0B1630", sw=6, opacity=0.5)
    # Neck, ears, head.
    s.rect(108, 150, 40, 44, skin, rx=14)
    s.ellipse(70, 118, 14, 20, skin)
    s.ellipse(186, 118, 14, 20, skin)
    head_w = r.choice([56, 60, 64])
    s.ellipse(128, 112, head_w, 70, skin)
    style = r.randrange(5)
    if style == 0:  # short hair
        s.path(f"M{128-head_w},104 Q{128-head_w},40 128,40 Q{128+head_w},40 {128+head_w},104 Q{128+head_w-10},70 128,66 Q{128-head_w+10},70 {128-head_w},104 Z", hair)
    elif style == 1:  # cap
        cap = r.choice(["#16264D", "#FF7A1A", "#1FA463", "#E5484D"])
        s.path(f"M{128-head_w-4},96 Q{128-head_w},34 128,34 Q{128+head_w},34 {128+head_w+4},96 Z", cap)
        s.path(f"M{128-head_w-4},96 Q128,84 {128+head_w+40},100 Q128,110 {128-head_w-4},96 Z", cap, opacity=0.9)
    elif style == 2:  # helmet with grille
        s.path(f"M{128-head_w-6},110 Q{128-head_w-6},30 128,30 Q{128+head_w+6},30 {128+head_w+6},110 Z", "#1E3A78")
        s.rect(128 - head_w - 6, 100, 2 * head_w + 12, 12, "#F9DF74", rx=6)
    elif style == 3:  # long hair
        s.path(f"M{128-head_w-6},150 Q{128-head_w-10},36 128,38 Q{128+head_w+10},36 {128+head_w+6},150 L{128+head_w-8},100 Q128,62 {128-head_w+8},100 Z", hair)
    else:  # headband
        s.path(f"M{128-head_w},100 Q{128-head_w},44 128,44 Q{128+head_w},44 {128+head_w},100 Z", hair)
        s.rect(128 - head_w, 78, 2 * head_w, 14, r.choice(["#FFFFFF", "#E5484D", "#F9DF74"]), rx=7)
    # Eyes, brows, nose, mouth.
    eye_y = 116
    for ex in (104, 152):
        s.ellipse(ex, eye_y, 9, 10 if r.random() < 0.7 else 6, "#FFFFFF")
        s.circle(ex + r.choice([-2, 0, 2]), eye_y + 1, 5, "#1B1B1B")
        s.path(f"M{ex-12},{eye_y-16} Q{ex},{eye_y-24 + r.randrange(6)} {ex+12},{eye_y-16}", stroke=hair, sw=5)
    s.path("M128,122 Q122,138 130,142", stroke="#000000", sw=3, opacity=0.25)
    mood = r.randrange(3)
    if mood == 0:
        s.path("M108,156 Q128,174 148,156", stroke="#5A2020", sw=5)
    elif mood == 1:
        s.path("M106,154 Q128,180 150,154 Z", "#5A2020")
        s.path("M112,156 L144,156 L140,162 L116,162 Z", "#FFFFFF")
    else:
        s.path("M112,160 L146,158", stroke="#5A2020", sw=5)
    if r.random() < 0.35:  # beard
        s.path(f"M{128-head_w+6},128 Q{128-head_w+10},184 128,184 Q{128+head_w-10},184 {128+head_w-6},128 Q{128+head_w-20},170 128,170 Q{128-head_w+20},170 {128-head_w+6},128 Z", hair, opacity=0.9)
    if r.random() < 0.25:  # face paint stripes
        s.rect(86, 130, 18, 6, "#FF7A1A", rx=3)
        s.rect(152, 130, 18, 6, "#1FA463", rx=3)
    s.save(name)


def main():
    for i in range(1, 13):
        face(i * 17 + 3, f"ProfileIcons/Profile{i}_SQ")
    for i in range(1, 9):
        face(500 + i * 29, f"Avatars/Avatar_{i:02d}")


if __name__ == "__main__":
    main()
