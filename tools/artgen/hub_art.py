#!/usr/bin/env python3
"""Draws the hub's own art: the rank badges of the rating tiers, the form icons of recent results, the currency
marks of prices, the game carousel's cards with the layers of their title clips, and a few icons."""
import math

from svg import PALETTE as P, Svg
from ui_art import coin, gem, icon, star


def badge(name, fill, edge, stars):
    s = Svg(256, 256)
    s.circle(128, 136, 112, "#000000", opacity=0.3)
    s.poly([(128, 14), (226, 60), (214, 168), (128, 242), (42, 168), (30, 60)], s.linear([(0, fill), (1, edge)]),
           stroke="#FFFFFF", sw=8)
    s.poly([(128, 44), (198, 78), (190, 158), (128, 212), (66, 158), (58, 78)], "none", stroke="#FFFFFF", sw=4,
           opacity=0.45)
    for i in range(stars):
        x = 128 + (i - (stars - 1) / 2) * 46
        star(s, round(x, 1), 126, 24 if stars > 1 else 44, "#FFFFFF")
    s.rect(58, 196, 140, 26, P["ground"], rx=13, opacity=0.6)
    s.save("Home Assets/Rank assets New/" + name)


def form(name, color, mark):
    s = Svg(96, 96)
    s.circle(48, 48, 44, color)
    s.circle(48, 48, 44, "none", stroke="#FFFFFF", sw=5, opacity=0.7)
    if mark == "W":
        s.path("M22,30 L34,70 L48,44 L62,70 L74,30", stroke="#FFFFFF", sw=9)
    elif mark == "D":
        # A drawn match: level, two even bars.
        s.path("M28,38 L68,38 M28,58 L68,58", stroke="#0B1630", sw=10)
    else:
        s.path("M36,24 L36,72 L68,72", stroke="#FFFFFF", sw=10)
    s.save("MatchMakingUI/" + name)


def currency(name, draw):
    s = Svg(96, 96)
    draw(s)
    s.save("Catalogs/" + name)


def game_card(name, top, bottom, draw):
    s = Svg(600, 760)
    s.rect(0, 0, 600, 760, s.linear([(0, top), (1, bottom)]), rx=48)
    s.rect(0, 0, 600, 760, "none", rx=48, stroke="#FFFFFF", sw=6, opacity=0.5)
    for i in range(12):
        s.circle(60 + i * 44, 60 + (i % 3) * 18, 4, "#FFFFFF", opacity=0.35)
    draw(s)
    s.rect(0, 520, 600, 240, s.linear([(0, "#000000", 0), (1, "#000000", 0.55)]), rx=48)
    s.save("GameCards/" + name)


def cricket(s):
    s.ellipse(300, 400, 260, 90, "#1A9659")
    s.ellipse(300, 400, 200, 64, "#1FA463")
    s.poly([(272, 300), (328, 300), (360, 480), (240, 480)], "#D9C58A")
    for x in (285, 300, 315):
        s.rect(x - 3, 250, 6, 60, "#FFFFFF")
    s.rect(280, 246, 40, 6, P["gold"], rx=3)


def noughts(s):
    for x in (240, 360):
        s.rect(x - 6, 110, 12, 360, "#FFFFFF", rx=6, opacity=0.9)
    for y in (230, 350):
        s.rect(120, y - 6, 360, 12, "#FFFFFF", rx=6, opacity=0.9)
    s.circle(180, 170, 36, "none", stroke=P["gold"], sw=16)
    s.path("M266,256 L334,324 M334,256 L266,324", stroke=P["action"], sw=18)
    s.circle(420, 410, 36, "none", stroke=P["gold"], sw=16)


def clip_ball(name):
    s = Svg(120, 120)
    s.circle(60, 60, 56, s.radial([(0, "#FFFFFF", 0.45), (1, "#FFFFFF", 0)], 60, 60, 56))
    s.circle(60, 60, 30, s.linear([(0, "#F05A5A"), (1, "#A81E24")]))
    s.path("M40,40 Q60,60 40,80 M80,40 Q60,60 80,80", stroke="#FFFFFF", sw=3, opacity=0.8)
    s.save("GameCards/" + name)


def clip_bat(name):
    s = Svg(120, 320)
    s.rect(48, 0, 24, 110, "#3A2A1A", rx=10)
    s.rect(30, 100, 60, 210, s.linear([(0, "#F4D9A2"), (1, "#C99A55")]), rx=26, stroke="#8A6230", sw=4)
    s.save("GameCards/" + name)


def clip_mark(name, kind):
    s = Svg(140, 140)
    if kind == "O":
        s.circle(70, 70, 50, "none", stroke=P["gold"], sw=20)
    else:
        s.path("M26,26 L114,114 M114,26 L26,114", stroke=P["action"], sw=22)
    s.save("GameCards/" + name)


def hint(s):
    s.circle(48, 40, 28, P["gold"])
    s.rect(36, 62, 24, 18, "#FFFFFF", rx=5)
    s.rect(40, 82, 16, 6, "#FFFFFF", rx=3)
    s.path("M48,24 L48,44", stroke=P["panel"], sw=7)
    s.circle(48, 53, 4, P["panel"])


def grid(s):
    for x in (16, 54):
        for y in (16, 54):
            s.rect(x, y, 26, 26, "#FFFFFF", rx=6)


def carousel(s):
    s.rect(30, 16, 36, 64, "#FFFFFF", rx=8)
    s.rect(8, 28, 16, 40, "#FFFFFF", rx=5, opacity=0.6)
    s.rect(72, 28, 16, 40, "#FFFFFF", rx=5, opacity=0.6)


def coach(s):
    s.circle(48, 30, 18, "#FFFFFF")
    s.path("M16,88 Q16,54 48,54 Q80,54 80,88 Z", "#FFFFFF")
    s.path("M24,24 Q48,0 72,24 L76,30 L20,30 Z", P["action"])


def outline():
    s = Svg(120, 120)
    s.rect(5, 5, 110, 110, "none", rx=30, stroke="#FFFFFF", sw=10)
    s.save("UI/Outline")


def main():
    outline()
    for name, fill, edge, stars in [("Rank_Gully", "#C98E62", "#6E4526", 1), ("Rank_District", "#E3E9F2", "#7A8AA4", 2),
                                    ("Rank_State", "#FFE27A", "#C98B12", 2), ("Rank_National", "#7FE0A8", "#1F7A4A", 3),
                                    ("Rank_InterN", "#B9D7FF", "#3A5BD0", 3)]:
        badge(name, fill, edge, stars)
    form("Form_W", P["turf"], "W")
    form("Form_L", P["danger"], "L")
    currency("Chips01", coin)
    currency("Gems01", gem)
    game_card("Pitchfall", "#1E4FA8", "#0B1630", cricket)
    game_card("TicTacToe", "#7A3FB8", "#0B1630", noughts)
    clip_ball("Clip_Ball")
    clip_bat("Clip_Bat")
    clip_mark("Clip_O", "O")
    clip_mark("Clip_X", "X")
    for name, fn in [("Hint", hint), ("Grid", grid), ("Carousel", carousel), ("Coach", coach)]:
        icon(name, fn)
    form("Form_D", P["gold"], "D")


if __name__ == "__main__":
    main()
