#!/usr/bin/env python3
"""Draws the match's own art: the ball-result badges (ScoreTitle/<runs> and OUT), the shot-type icons of the
hand (TP_Atlas/UI_Gameplay), the result banner's parts (Tutorial/Win-LossScreen), the toss coin and the frames
of the result screen's spinning coin (UI/CoinSpin). Numbers and letters are drawn as scoreboard segments, since
the game's SVG reader draws no text."""
from svg import PALETTE as P, Svg

# Seven-segment shapes: a, b, c, d, e, f, g (top, upper right, lower right, bottom, lower left, upper left, middle).
DIGITS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc"}
LETTERS = {"O": "abcdef", "U": "bcdef", "T": "afe"}


def segments(s, x, y, w, h, on, fill, t=None):
    t = t or w * 0.22
    half = h / 2
    bars = {
        "a": (x + t * 0.5, y, w - t, t), "d": (x + t * 0.5, y + h - t, w - t, t), "g": (x + t * 0.5, y + half - t / 2, w - t, t),
        "f": (x, y + t * 0.5, t, half - t * 0.5), "e": (x, y + half, t, half - t * 0.5),
        "b": (x + w - t, y + t * 0.5, t, half - t * 0.5), "c": (x + w - t, y + half, t, half - t * 0.5),
    }
    for seg in on:
        bx, by, bw, bh = bars[seg]
        s.rect(round(bx, 1), round(by, 1), round(bw, 1), round(bh, 1), fill, rx=round(t / 2, 1))


def letter_t(s, x, y, w, h, fill):
    t = w * 0.22
    s.rect(x, y, w, t, fill, rx=t / 2)
    s.rect(x + w / 2 - t / 2, y, t, h, fill, rx=t / 2)


def badge(name, text, ring, face):
    s = Svg(240, 240)
    s.circle(120, 126, 112, "#000000", opacity=0.35)
    s.circle(120, 120, 112, ring)
    s.circle(120, 120, 94, face, stroke="#FFFFFF", sw=4)
    n = len(text)
    w = 58 if n == 1 else 48 if n == 2 else 40
    gap = 12
    total = n * w + (n - 1) * gap
    x = 120 - total / 2
    for ch in text:
        if ch == "T":
            letter_t(s, x, 84, w, 72, "#FFFFFF")
        else:
            segments(s, x, 84 if n > 1 else 72, w, 72 if n > 1 else 96, (DIGITS.get(ch) or LETTERS[ch]), "#FFFFFF")
        x += w + gap
    s.save("ScoreTitle/" + name)


def shot_icons():
    s = Svg(96, 96)
    s.circle(48, 48, 46, "#0B1630", stroke=P["gold"], sw=4)
    s.path("M62,18 L74,30 L40,70 Q34,76 28,70 L26,68 Q20,62 26,56 Z", "#E9CB8E", stroke="#8A5A24", sw=2)
    s.rect(60, 16, 10, 16, "#1E3A78", rx=4)
    s.save("TP_Atlas/UI_Gameplay/Scoreboard-SPR_BatIcon")
    # The legacy card view reads the icons by resource path, beside the sheet.
    s.save("Cricket/Sprites/Scoreboard/SPR_BatIcon")
    s = Svg(96, 96)
    s.circle(48, 48, 46, "#0B1630", stroke=P["gold"], sw=4)
    s.circle(48, 48, 26, "#D2262E", stroke="#FFFFFF", sw=2)
    s.path("M30,40 Q48,52 66,40", stroke="#FFFFFF", sw=3, opacity=0.8)
    s.path("M30,56 Q48,68 66,56", stroke="#FFFFFF", sw=3, opacity=0.8)
    s.save("TP_Atlas/UI_Gameplay/Scoreboard-SPR_BallIcon")
    s.save("Cricket/Sprites/Scoreboard/SPR_BallIcon")


def ribbon(name, top, bottom, edge):
    s = Svg(900, 260)
    s.poly([(0, 70), (120, 70), (120, 230), (0, 230), (50, 150)], bottom)
    s.poly([(900, 70), (780, 70), (780, 230), (900, 230), (850, 150)], bottom)
    s.rect(80, 30, 740, 190, s.linear([(0, top), (1, bottom)]), rx=28, stroke=edge, sw=6)
    s.rect(100, 44, 700, 60, "#FFFFFF", rx=24, opacity=0.18)
    s.save("Tutorial/Win-LossScreen/" + name)


def confetti(name, colors, dim=False):
    import random
    rng = random.Random(11 if not dim else 5)
    s = Svg(1080, 900)
    s.circle(540, 450, 440, s.radial([(0, "#FFF4C8" if not dim else "#3A4F80", 0.45), (1, "#FFF4C8", 0)], 540, 450, 440))
    for _ in range(0 if dim else 120):
        x, y = rng.uniform(40, 1040), rng.uniform(20, 880)
        c = rng.choice(colors)
        if rng.random() < 0.5:
            s.rect(round(x), round(y), 14, 26, c, rx=3, opacity=0.9)
        else:
            s.circle(round(x), round(y), 8, c, opacity=0.9)
    if dim:
        for i in range(6):
            s.path(f"M{140 + i * 160},{100 + (i % 2) * 60} l-30,700", stroke="#9FB0D6", sw=4, opacity=0.25)
    s.save("Tutorial/Win-LossScreen/" + name)


def cup():
    s = Svg(300, 300)
    s.circle(150, 150, 140, s.radial([(0, "#FFF4C8", 0.6), (1, "#FFF4C8", 0)], 150, 150, 140))
    s.path("M90,60 L210,60 L200,150 Q150,200 100,150 Z", "#F9DF74", stroke="#C98B12", sw=6)
    s.path("M92,76 Q50,80 60,120 Q70,150 104,148", stroke="#F9DF74", sw=12)
    s.path("M208,76 Q250,80 240,120 Q230,150 196,148", stroke="#F9DF74", sw=12)
    s.rect(138, 180, 24, 50, "#E2B33C")
    s.rect(100, 228, 100, 34, "#C98B12", rx=8)
    s.rect(112, 72, 30, 60, "#FFFFFF", rx=12, opacity=0.35)
    s.save("Tutorial/Win-LossScreen/W_Cup")


def draw_icon():
    s = Svg(300, 300)
    s.circle(150, 150, 130, "#16264D", stroke="#9FB0D6", sw=6)
    for angle, color in ((-35, "#E9CB8E"), (35, "#E9CB8E")):
        s.add(f'<g transform="rotate({angle} 150 150)"><rect x="138" y="40" width="24" height="160" rx="10" fill="{color}"/>'
              f'<rect x="142" y="196" width="16" height="60" rx="6" fill="#1E3A78"/></g>')
    s.circle(150, 230, 20, "#D2262E", stroke="#FFFFFF", sw=3)
    s.save("Tutorial/Win-LossScreen/Draw_Icon")


def coin():
    s = Svg(200, 200)
    s.circle(100, 106, 92, "#000000", opacity=0.3)
    s.circle(100, 100, 92, "#E2B33C")
    s.circle(100, 100, 76, "#F9DF74", stroke="#C98B12", sw=6)
    s.path("M78,60 L92,72 L70,132 Q66,140 60,134 L58,132 Q54,126 58,120 Z", "#C98B12")
    s.circle(128, 118, 18, "#C98B12")
    s.save("Cricket/Toss/Coin")


def coin_spin(frames=8):
    """The result screen's spinning coin: the face narrows to its edge and widens again, one sprite a frame."""
    import math
    for i in range(frames):
        w = abs(math.cos(math.pi * i / frames))
        rx = max(6, round(40 * w, 1))
        s = Svg(96, 96)
        s.ellipse(48, 50, rx, 40, "#C98B12")
        s.ellipse(48, 46, rx, 40, "#F2B824")
        if rx > 16:
            s.ellipse(48, 46, round(rx * 0.72, 1), 29, "none", stroke="#C98B12", sw=5)
            s.rect(round(48 - rx * 0.2, 1), 30, round(rx * 0.4, 1), 32, "#E8A514")
        s.save(f"UI/CoinSpin/Coin_{i + 1:02d}")


def main():
    faces = {"0": "#27395F", "1": P["turf"], "2": P["turf"], "3": P["turf"], "4": P["action"], "6": "#8A4CB2"}
    for runs, face in faces.items():
        badge(runs, runs, P["gold"], face)
    badge("OUT", "OUT", "#FFFFFF", P["danger"])
    shot_icons()
    ribbon("W_Text", "#FFF0A0", "#F2C94C", "#FFF7CF")
    ribbon("L_Text", "#F06A6E", "#B8262C", "#FF9A9D")
    ribbon("Draw_Text", "#6F8FD8", "#2C4680", "#9FB0D6")
    confetti("W_Confetti", [P["gold"], P["action"], P["turf"], "#FFFFFF", "#55B8B8"])
    confetti("LossBG", [], dim=True)
    cup()
    draw_icon()
    coin()
    coin_spin()


if __name__ == "__main__":
    main()
