#!/usr/bin/env python3
"""Draws every card's art at every level, under each name the hand, the tiles and the hub look for.

A card is a framed picture of its shot or delivery; the frame takes the level's colour. Paths (under
assets/Cricket/): Sprites/Cards/NormalCards/{Bat,BowlNew}/<Level>_<Name>, Sprites/Cards/NormalCards/<Name>,
Sprites/Cards/SlantCards/cards/<Level>_<Name>, CardTypes/<Level>BG and <Level>Top, and the level sheets
TP_Atlas/Cards_*/<Level><Name> with the name's blanks removed (under assets/); the card shown as "Slower Ball"
has its art under that name too."""
import math

from figures import BAT_POSES, BOWL_POSES, player
from svg import Svg

LEVELS = [("Common", "#9ED2E0"), ("UnCommon", "#55B8B8"), ("Rare", "#0195FF"), ("Epic", "#8A4CB2"), ("Legendary", "#FFA500")]
SHEETS = {"Common": "Cards_Common_UnCommon", "UnCommon": "Cards_Common_UnCommon", "Rare": "Cards_Epic_Rare",
          "Epic": "Cards_Epic_Rare", "Legendary": "Cards_Legendary"}

# Bowling deliveries: the bowler's pose and the ball's path (points in a 300x230 picture, y down).
BOWL = {
    "Yorker": ("release", [(220, 40), (150, 120), (70, 208)], "full"),
    "Bouncer": ("arm_over", [(220, 40), (150, 200), (60, 40)], "bounce"),
    "Inswinger": ("release", [(230, 50), (190, 110), (150, 150), (70, 170)], "curve_in"),
    "Outswinger": ("release", [(230, 50), (190, 150), (150, 170), (60, 120)], "curve_out"),
    "Leg Spin": ("spin", [(220, 50), (150, 190), (70, 140)], "spin"),
    "Off Spin": ("spin", [(220, 50), (150, 190), (60, 190)], "spin"),
    "Googly": ("spin", [(220, 50), (140, 200), (70, 110)], "spin"),
    "Full Toss": ("arm_over", [(220, 40), (140, 70), (60, 110)], "full"),
    "Slow": ("release", [(220, 60), (150, 90), (80, 150)], "slow"),
    "Flight": ("spin", [(220, 70), (150, 20), (70, 150)], "loop"),
}

BALL = "#D2262E"


def picture(s, name, kind, x, y, w, h, accent):
    # Night field with a floodlight wash, then the figure and the ball.
    s.rect(x, y, w, h, s.linear([(0, "#10234C"), (0.6, "#16306A"), (1, "#1B8A55")]), rx=18)
    s.circle(x + w * 0.8, y + 20, 150, s.radial([(0, "#FFF4C8", 0.35), (1, "#FFF4C8", 0)], x + w * 0.8, y + 20, 150))
    s.ellipse(x + w / 2, y + h + 30, w * 0.7, 80, "#1FA463", opacity=0.9)
    s.poly([(x + w * 0.42, y + h - 70), (x + w * 0.58, y + h - 70), (x + w * 0.66, y + h), (x + w * 0.34, y + h)], "#D9C58A", opacity=0.9)
    if kind == "bat":
        joints, bat = BAT_POSES[name]
        # stumps behind the batsman
        for i in range(3):
            s.rect(x + 40 + i * 9, y + h - 86, 5, 62, "#F4E7C8")
        s.rect(x + 38, y + h - 90, 30, 4, "#F4E7C8")
        player(s, joints, kit="#FFFFFF", trim="#1E3A78", bat=bat, scale=1.8, ox=x + 50, oy=y + 60)
        sx, sy = x + w - 70, y + 110
        hx, hy = x + 50 + joints[bat[0]][0] * 1.8 + math.cos(math.radians(bat[1])) * 54, y + 60 + joints[bat[0]][1] * 1.8 + math.sin(math.radians(bat[1])) * 54
        s.path(f"M{hx:.0f},{hy:.0f} Q{(hx + sx) / 2:.0f},{min(hy, sy) - 40:.0f} {sx:.0f},{sy:.0f}", stroke="#FFFFFF", sw=4, opacity=0.7)
        s.circle(sx, sy, 9, BALL, stroke="#FFFFFF", sw=2)
    else:
        pose_name, path, style = BOWL[name]
        player(s, BOWL_POSES[pose_name], kit="#FFFFFF", trim="#B23A2E", helmet=False, scale=1.8, ox=x + w - 210, oy=y + 60)
        pts = [(x + px * w / 300, y + py * h / 230) for px, py in path]
        if len(pts) == 3:
            d = f"M{pts[0][0]:.0f},{pts[0][1]:.0f} Q{pts[1][0]:.0f},{pts[1][1]:.0f} {pts[2][0]:.0f},{pts[2][1]:.0f}"
            if style in ("bounce", "spin"):
                d = f"M{pts[0][0]:.0f},{pts[0][1]:.0f} L{pts[1][0]:.0f},{pts[1][1]:.0f} L{pts[2][0]:.0f},{pts[2][1]:.0f}"
        else:
            d = f"M{pts[0][0]:.0f},{pts[0][1]:.0f} C{pts[1][0]:.0f},{pts[1][1]:.0f} {pts[2][0]:.0f},{pts[2][1]:.0f} {pts[3][0]:.0f},{pts[3][1]:.0f}"
        s.path(d, stroke=accent, sw=6, opacity=0.9)
        s.path(d, stroke="#FFFFFF", sw=2, opacity=0.8)
        bx, by = pts[-1]
        s.circle(round(bx, 1), round(by, 1), 11, BALL, stroke="#FFFFFF", sw=2)
        if style == "spin":
            s.path(f"M{bx - 20:.0f},{by - 14:.0f} A18,18 0 1,1 {bx + 18:.0f},{by + 10:.0f}", stroke="#FFFFFF", sw=3, opacity=0.8)
        if style == "slow":
            for i in range(3):
                s.line(bx + 16 + i * 10, by - 8 + i * 8, bx + 34 + i * 10, by - 8 + i * 8, "#FFFFFF", 3, opacity=0.6)
        # stumps at the batting end
        for i in range(3):
            s.rect(x + 40 + i * 9, y + h - 86, 5, 62, "#F4E7C8")


def card(name, kind, level, color, w=360, h=500, slant=False):
    s = Svg(w, h)
    s.rect(0, 6, w, h - 6, "#000000", rx=30, opacity=0.35)
    s.rect(0, 0, w, h - 6, s.linear([(0, color), (1, "#0B1630")]), rx=30)
    s.rect(10, 10, w - 20, h - 26, "#0E1B3A", rx=24)
    accent = color
    picture(s, name, kind, 22, 22, w - 44, 300, accent)
    # Level gems along the bottom, the type badge in the corner.
    n = [l for l, _ in LEVELS].index(level) + 1
    for i in range(5):
        s.circle(w / 2 - 64 + i * 32, h - 46, 10, color if i < n else "#27395F", stroke="#FFFFFF" if i < n else None, sw=2)
    s.circle(w - 48, 48, 26, "#0B1630", stroke=color, sw=4)
    if kind == "bat":
        s.path(f"M{w - 38},{30} L{w - 30},{38} L{w - 50},{62} Q{w - 54},{66} {w - 58},{62} L{w - 60},{60} Q{w - 64},{56} {w - 60},{52} Z", "#E9CB8E")
    else:
        s.circle(w - 48, 48, 12, "#D2262E")
    # The name band; the game writes the name itself, so the band is left blank.
    s.rect(22, 334, w - 44, 96, "#132650", rx=16, stroke=color, sw=3)
    if level == "Legendary":
        s.rect(10, 10, w - 20, h - 26, "none", rx=24, stroke="#FFE08A", sw=4)
    return s


def frame_parts():
    for level, color in LEVELS:
        s = Svg(360, 500)
        s.rect(0, 0, 360, 494, s.linear([(0, color), (1, "#0B1630")]), rx=30)
        s.rect(10, 10, 340, 474, "#0E1B3A", rx=24)
        s.save(f"Cricket/CardTypes/{level}BG")
        t = Svg(360, 80)
        t.rect(0, 0, 360, 80, s.linear([(0, color), (1, color, 0.4)]), rx=24)
        t.save(f"Cricket/CardTypes/{level}Top")
    s = Svg(360, 500)
    s.rect(0, 0, 360, 494, "#16264D", rx=30)
    s.save("Cricket/CardTypes/BG")
    t = Svg(360, 80)
    t.rect(0, 0, 360, 80, "#2A4177", rx=24)
    t.save("Cricket/CardTypes/Top")


def main():
    names = [(n, "bat") for n in BAT_POSES] + [(n, "bowl") for n in BOWL]
    for name, kind in names:
        for level, color in LEVELS:
            s = card(name, kind, level, color)
            for folder in ("Bat", "BowlNew"):
                s.save(f"Cricket/Sprites/Cards/NormalCards/{folder}/{level}_{name}")
            s.save(f"Cricket/Sprites/Cards/SlantCards/cards/{level}_{name}")
            # The hand and the tiles ask the level sheets for the name title-cased without blanks.
            s.save(f"TP_Atlas/{SHEETS[level]}/{level}{name.replace(' ', '')}")
            if name == "Slow":
                s.save(f"TP_Atlas/{SHEETS[level]}/{level}SlowerBall")
        card(name, kind, "Common", LEVELS[0][1]).save(f"Cricket/Sprites/Cards/NormalCards/{name}")
    # A card named "Flight" is drawn with the art named "Pace".
    for level, color in LEVELS:
        s = card("Flight", "bowl", level, color)
        for folder in ("Bat", "BowlNew"):
            s.save(f"Cricket/Sprites/Cards/NormalCards/{folder}/{level}_Pace")
        s.save(f"TP_Atlas/{SHEETS[level]}/{level}Pace")
    card("Flight", "bowl", "Common", LEVELS[0][1]).save("Cricket/Sprites/Cards/NormalCards/Pace")
    frame_parts()
    for mark, color in (("W", "#1FA463"), ("L", "#E5484D"), ("D", "#F9DF74")):
        s = Svg(64, 64)
        s.circle(32, 32, 30, color)
        s.save(f"Cricket/MatchMakingUI/Form_{mark}")


if __name__ == "__main__":
    main()
