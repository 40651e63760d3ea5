#!/usr/bin/env python3
"""Draws the store's pictures: the three coin packs (a bag, a crate and a chest of coins), the catalogue
pictures of the store items (coin packs, the two board themes, remove-ads) and the day tiles of the daily
reward calendar."""
from svg import PALETTE as P, Svg


def coin_at(s, cx, cy, r):
    s.ellipse(cx, cy + r * 0.18, r, r * 0.62, "#B07A0E")
    s.ellipse(cx, cy, r, r * 0.62, s.linear([(0, "#FFE58A"), (1, "#F2B824")]))
    s.ellipse(cx, cy, r * 0.68, r * 0.4, "none", stroke="#C98B12", sw=max(2, r * 0.12))


def coin_pile(s, cx, base, rows):
    for row, count in enumerate(rows):
        y = base - row * 22
        for i in range(count):
            coin_at(s, cx + (i - (count - 1) / 2) * 46, y, 26)


def bag(s):
    s.ellipse(128, 226, 92, 16, "#000000", opacity=0.3)
    s.path("M72,96 C40,140 36,214 128,218 C220,214 216,140 184,96 Z", s.linear([(0, "#D9A05B"), (1, "#8A5526")]),
           stroke="#5E3715", sw=5)
    s.path("M92,98 L164,98 L176,70 L80,70 Z", "#B07A3A", stroke="#5E3715", sw=5)
    s.rect(84, 92, 88, 14, "#5E3715", rx=7)
    coin_at(s, 128, 160, 34)
    coin_pile(s, 128, 66, [3, 2])


def crate(s):
    s.ellipse(128, 228, 104, 16, "#000000", opacity=0.3)
    coin_pile(s, 128, 104, [4, 3, 2])
    s.rect(30, 104, 196, 118, s.linear([(0, "#C98E52"), (1, "#7B4A20")]), rx=10, stroke="#4E2C10", sw=6)
    for x in (30, 92, 154):
        s.rect(x + 4, 108, 60, 110, "none", stroke="#4E2C10", sw=3, opacity=0.5)
    s.rect(30, 150, 196, 20, "#4E2C10", opacity=0.7)


def chest(s):
    s.ellipse(128, 230, 108, 16, "#000000", opacity=0.3)
    s.path("M28,118 C28,60 228,60 228,118 Z", s.linear([(0, "#9B5CC8"), (1, "#5A2A86")]), stroke="#F9DF74", sw=6)
    coin_pile(s, 128, 130, [4, 3])
    s.rect(28, 118, 200, 104, s.linear([(0, "#7E45AE"), (1, "#44206A")]), rx=8, stroke="#F9DF74", sw=6)
    s.rect(110, 112, 36, 48, "#F9DF74", rx=6)
    s.circle(128, 136, 7, "#44206A")
    for x in (60, 196):
        s.rect(x - 7, 118, 14, 104, "#F9DF74", opacity=0.85)


def board(s, paper):
    bg = "#F4EBD6" if paper else "#7BC4A4"
    ink = "#2B3A67" if paper else "#FFFFFF"
    s.rect(16, 16, 224, 224, bg, rx=28, stroke=P["panel_edge"], sw=6)
    for i in (1, 2):
        s.path(f"M{16 + i * 74.7:.1f},40 L{16 + i * 74.7:.1f},216", stroke=ink, sw=9 if paper else 12)
        s.path(f"M40,{16 + i * 74.7:.1f} L216,{16 + i * 74.7:.1f}", stroke=ink, sw=9 if paper else 12)
    s.path("M40,40 L78,78 M78,40 L40,78", stroke=P["danger"], sw=10)
    s.circle(128, 128, 22, "none", stroke=P["action"], sw=10)
    s.path("M178,178 L216,216 M216,178 L178,216", stroke=P["danger"], sw=10)


def no_ads(s):
    s.circle(128, 128, 104, P["panel"], stroke=P["danger"], sw=16)
    s.rect(70, 92, 116, 76, "#FFFFFF", rx=10)
    s.path("M98,150 L112,108 L126,150 M104,136 L120,136", stroke=P["ground"], sw=8)
    s.path("M140,108 L140,150 C168,150 168,108 140,108", stroke=P["ground"], sw=8)
    s.path("M54,202 L202,54", stroke=P["danger"], sw=16)


def day_tile(name, top, bottom, mark):
    s = Svg(200, 240)
    s.rect(6, 10, 188, 224, "#000000", rx=28, opacity=0.3)
    s.rect(6, 4, 188, 224, s.linear([(0, top), (1, bottom)]), rx=28, stroke=P["panel_edge"], sw=4)
    if mark == "today":
        s.rect(6, 4, 188, 224, "none", rx=28, stroke=P["gold"], sw=10)
    s.save("DailyRewards/" + name)


def picture(relpath, draw, size=256):
    s = Svg(size, size)
    draw(s)
    s.save(relpath)


def main():
    for name, draw in [("Coin_Bag", bag), ("Coin_Crate", crate), ("Coin_Chest", chest)]:
        picture("Shop/" + name, draw)
    for name, draw in [("Coins_1000", bag), ("Coins_5000", crate), ("Coins_10000", chest)]:
        picture("Catalogs/" + name, draw)
    picture("Catalogs/Theme_Paper", lambda s: board(s, True))
    picture("Catalogs/Theme_HandMade", lambda s: board(s, False))
    picture("Catalogs/NoAds", no_ads)
    day_tile("Claimed", "#1F6B4A", "#124030", "done")
    day_tile("Open", "#FF9A47", "#F26B0C", "today")
    day_tile("Future", P["panel_light"], P["panel"], "later")


if __name__ == "__main__":
    main()
