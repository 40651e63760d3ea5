#!/usr/bin/env python3
"""Draws tic-tac-toe's pictures: for each of the three board themes (Board, Paper, HandMade) the board, its
grid line, the two pawns (one diagonal stroke of an X, drawn twice, and an O), the win line and a small
preview for the theme list; a mini board per variant for the variant list; and the game's few icons
(pause, chat, music off) under UI/Icons/."""
import math

from svg import PALETTE as P, Svg

THEMES = {
    # name: board look, line colour, X colour, O colour, win colour
    "Board": dict(line="#C9D6F2", x=P["action"], o=P["turf"], win=P["gold"]),
    "Paper": dict(line="#7FA6D9", x="#D63A3A", o="#1F5FBF", win="#FFD23F"),
    "HandMade": dict(line="#7A5230", x="#3B2410", o="#8E1B1B", win="#C8102E"),
}


def board(name, size=936):
    s = Svg(size, size)
    if name == "Board":
        s.rect(0, 8, size, size - 8, "#000000", rx=56, opacity=0.35)
        s.rect(0, 0, size, size - 8, s.linear([(0, P["panel_light"]), (1, P["panel"])]), rx=56,
               stroke=P["panel_edge"], sw=8)
        s.rect(36, 36, size - 72, size - 80, P["deep"], rx=36, opacity=0.55)
        for i in range(6):
            y = 60 + i * 150
            s.path(f"M60,{y} L{size-60},{y}", stroke="#FFFFFF", sw=2, opacity=0.04)
        s.rect(36, 36, size - 72, size - 80, "none", rx=36, stroke=P["turf"], sw=4, opacity=0.6)
    elif name == "Paper":
        s.rect(6, 14, size - 12, size - 14, "#000000", rx=24, opacity=0.3)
        s.rect(0, 0, size - 6, size - 10, s.linear([(0, "#FFFDF4"), (1, "#F1EBD8")]), rx=24)
        for i in range(1, 20):
            y = i * 46
            s.line(24, y, size - 30, y, "#A9C7EC", 2, opacity=0.55)
        s.line(110, 12, 110, size - 22, "#F08A8A", 3, opacity=0.7)
        for y in (190, 468, 746):
            s.circle(52, y, 16, "#D9D2BE")
    else:
        s.rect(40, 70, size - 80, size - 130, s.linear([(0, "#F3DFB0"), (0.5, "#E8CC8E"), (1, "#D9B56E")]))
        for y, flip in ((44, 1), (size - 70, -1)):
            s.rect(20, y, size - 40, 52, s.linear([(0, "#C99A52"), (0.5, "#F0D69A"), (1, "#A8773A")]), rx=26)
            s.circle(28, y + 26, 26, "#8C5E2A")
            s.circle(size - 28, y + 26, 26, "#8C5E2A")
        for i in range(9):
            x = 90 + i * 95
            s.path(f"M{x},110 q20,{300 + (i % 3) * 40} -6,{size - 260}", stroke="#B88A4A", sw=2, opacity=0.18)
        s.rect(40, 70, size - 80, size - 130, "none", stroke="#A8773A", sw=4, opacity=0.5)
    s.save(f"TicTacToe/{name}/Grid")


def grid_line(name, colour):
    s = Svg(16, 400)
    if name == "Paper":
        s.path("M8,6 Q5,120 9,200 Q12,300 7,394", stroke=colour, sw=7)
    elif name == "HandMade":
        s.path("M8,8 Q11,140 6,220 Q4,320 9,392", stroke=colour, sw=9)
    else:
        s.rect(2, 0, 12, 400, colour, rx=6, opacity=0.85)
    s.save(f"TicTacToe/{name}/Line")


def x_stroke(name, colour):
    s = Svg(160, 160)
    if name == "Board":
        s.line(26, 30, 134, 138, "#000000", 30, opacity=0.25)
        s.line(24, 24, 136, 136, s.linear([(0, "#FFB067"), (1, colour)], user=True, x1=24, y1=24, x2=136, y2=136), 28)
        s.line(34, 30, 80, 76, "#FFFFFF", 6, opacity=0.35)
    elif name == "Paper":
        s.path("M28,26 Q80,78 134,136", stroke=colour, sw=14)
    else:
        s.path("M22,30 Q70,70 138,134", stroke=colour, sw=22)
        s.path("M30,34 Q74,74 130,126", stroke="#6B4A2A", sw=6, opacity=0.5)
    s.save(f"TicTacToe/{name}/X")


def o_ring(name, colour):
    s = Svg(160, 160)
    if name == "Board":
        s.circle(80, 84, 52, "none", stroke="#000000", sw=26, opacity=0.25)
        s.circle(80, 80, 52, "none", stroke=s.linear([(0, "#5BE39A"), (1, colour)]), sw=24)
        s.path("M44,62 Q60,34 92,32", stroke="#FFFFFF", sw=6, opacity=0.35)
    elif name == "Paper":
        s.path("M80,26 C120,26 136,56 134,84 C132,118 104,136 78,134 C46,132 26,108 28,78 C30,48 54,30 86,30",
               stroke=colour, sw=12)
    else:
        s.circle(80, 80, 50, "none", stroke=colour, sw=20)
        s.circle(80, 80, 50, "none", stroke="#3B0A0A", sw=4, opacity=0.4)
    s.save(f"TicTacToe/{name}/O")


def win_line(name, colour):
    s = Svg(400, 28)
    s.rect(0, 2, 400, 24, "#000000", rx=12, opacity=0.25)
    s.rect(0, 0, 400, 24, colour, rx=12, opacity=0.95 if name != "Paper" else 0.7)
    s.rect(8, 5, 384, 5, "#FFFFFF", rx=2, opacity=0.35)
    s.save(f"TicTacToe/{name}/WinLine")


def mini_board(s, x0, y0, edge, n, line, marks, xc, oc, sw=6):
    cell = edge / n
    for i in range(1, n):
        s.line(x0 + i * cell, y0 + 6, x0 + i * cell, y0 + edge - 6, line, sw)
        s.line(x0 + 6, y0 + i * cell, x0 + edge - 6, y0 + i * cell, line, sw)
    for k, m in marks.items():
        cx, cy = x0 + (k % n + 0.5) * cell, y0 + (k // n + 0.5) * cell
        r = cell * 0.28
        if m == "x":
            s.line(cx - r, cy - r, cx + r, cy + r, xc, sw * 1.6)
            s.line(cx - r, cy + r, cx + r, cy - r, xc, sw * 1.6)
        else:
            s.circle(cx, cy, r, "none", stroke=oc, sw=sw * 1.5)


def preview(name, t):
    s = Svg(240, 240)
    fill = {"Board": P["panel"], "Paper": "#FBF7EA", "HandMade": "#EBD29A"}[name]
    s.rect(0, 0, 240, 240, fill, rx=28, stroke=P["panel_edge"] if name == "Board" else "#B89A60", sw=4)
    mini_board(s, 30, 30, 180, 3, t["line"], {0: "x", 4: "o", 8: "x", 2: "o"}, t["x"], t["o"])
    s.save(f"TicTacToe/{name}/Preview")


def variant(code, n, line_len):
    s = Svg(240, 240)
    s.rect(0, 0, 240, 240, P["panel_light"], rx=28, stroke=P["panel_edge"], sw=4)
    marks = {i * (n + 1): "x" for i in range(line_len)}
    marks.update({1: "o", n: "o"})
    mini_board(s, 24, 24, 192, n, P["muted"], marks, P["action"], P["turf"], sw=5 if n > 3 else 6)
    s.save(f"TicTacToe/Variants/{code}")


def icon(name, draw, size=96):
    s = Svg(size, size)
    draw(s)
    s.save("UI/Icons/" + name)


def pause(s):
    s.rect(26, 20, 16, 56, "#FFFFFF", rx=5)
    s.rect(54, 20, 16, 56, "#FFFFFF", rx=5)


def chat(s):
    s.path("M16,22 Q16,14 24,14 L72,14 Q80,14 80,22 L80,56 Q80,64 72,64 L40,64 L24,80 L26,64 L24,64 Q16,64 16,56 Z",
           "#FFFFFF")
    for x in (34, 48, 62):
        s.circle(x, 39, 5, P["panel"])


def music_off(s):
    s.path("M38,68 L38,24 L72,16 L72,60", stroke="#FFFFFF", sw=7)
    s.ellipse(30, 70, 11, 9, "#FFFFFF")
    s.ellipse(64, 62, 11, 9, "#FFFFFF")
    s.line(16, 16, 82, 82, P["danger"], 8)


def sound_off(s):
    s.poly([(14, 36), (32, 36), (54, 16), (54, 80), (32, 60), (14, 60)], "#FFFFFF")
    s.path("M66,34 Q76,48 66,62", stroke="#FFFFFF", sw=6)
    s.line(16, 16, 82, 82, P["danger"], 8)


def main():
    for name, t in THEMES.items():
        board(name)
        grid_line(name, t["line"])
        x_stroke(name, t["x"])
        o_ring(name, t["o"])
        win_line(name, t["win"])
        preview(name, t)
    for code, n, run in (("classic", 3, 3), ("4x4", 4, 4), ("3in4", 4, 3), ("3in5", 5, 3)):
        variant(code, n, run)
    icon("Pause", pause)
    icon("Chat", chat)
    icon("MusicOff", music_off)
    icon("SoundOff", sound_off)


if __name__ == "__main__":
    main()
