#!/usr/bin/env python3
"""Draws the foundation's own pictures: the animated chat emojis (four frames each) under Emojis/, and the
prize wheel's face, rim, pointer and hub under UI/Wheel/."""
import math

from svg import PALETTE as P, Svg


def emoji_face(s, t, kind):
    """One frame of a round face; t runs 0..3 through the animation."""
    bob = [0, -4, -6, -3][t]
    cx, cy, r = 64, 66 + bob, 52
    fills = {"Angry": ("#FF8A5B", "#E5484D"), "Love": ("#FFD166", "#FF9F1C"), "Cry": ("#FFE08A", "#F4B942")}
    top, bottom = fills.get(kind, ("#FFE066", "#F9B233"))
    s.circle(cx, cy + 4, r, "#000000", opacity=0.25)
    s.circle(cx, cy, r, s.linear([(0, top), (1, bottom)]))
    s.ellipse(cx - 16, cy - 30, 18, 9, "#FFFFFF", opacity=0.35)
    ink = "#3B2410"
    if kind == "Laugh":
        for dx in (-18, 18):
            s.path(f"M{cx+dx-9},{cy-10} Q{cx+dx},{cy-20-t} {cx+dx+9},{cy-10}", stroke=ink, sw=5)
        open_h = [14, 20, 24, 18][t]
        s.path(f"M{cx-24},{cy+6} Q{cx},{cy+6+open_h*2} {cx+24},{cy+6} Z", "#7A1F1F", stroke=ink, sw=4)
        s.path(f"M{cx-14},{cy+6+open_h*0.9} Q{cx},{cy+6+open_h*1.4} {cx+14},{cy+6+open_h*0.9}", "#FF7A8A")
    elif kind == "Wow":
        for dx in (-18, 18):
            s.circle(cx + dx, cy - 12, [7, 9, 10, 8][t], "#FFFFFF", stroke=ink, sw=3)
            s.circle(cx + dx, cy - 12, 4, ink)
        s.ellipse(cx, cy + 22, 9, [10, 14, 16, 12][t], "#7A1F1F", stroke=ink, sw=4)
    elif kind == "Angry":
        for dx, sgn in ((-18, 1), (18, -1)):
            s.line(cx + dx - 12, cy - 24 - sgn * 4, cx + dx + 12, cy - 24 + sgn * 4, ink, 5)
            s.circle(cx + dx, cy - 10, 5, ink)
        s.path(f"M{cx-20},{cy+28} Q{cx},{cy+14 - t} {cx+20},{cy+28}", stroke=ink, sw=5)
        for i in range(t):
            s.path(f"M{20+i*8},{30-i*6} q6,-6 12,0", stroke="#E5484D", sw=3)
    elif kind == "Cool":
        s.rect(cx - 38, cy - 22, 32, 18, ink, rx=6)
        s.rect(cx + 6, cy - 22, 32, 18, ink, rx=6)
        s.line(cx - 6, cy - 16, cx + 6, cy - 16, ink, 4)
        s.path(f"M{cx-34 + t*6},{cy-19} l8,0", stroke="#FFFFFF", sw=3, opacity=0.8)
        s.path(f"M{cx-18},{cy+20} Q{cx+4},{cy+32} {cx+22},{cy+14}", stroke=ink, sw=5)
    elif kind == "Cry":
        for dx in (-18, 18):
            s.path(f"M{cx+dx-9},{cy-12} Q{cx+dx},{cy-4} {cx+dx+9},{cy-12}", stroke=ink, sw=4)
            s.ellipse(cx + dx, cy + 2 + t * 8, 5, 8, "#3A8DFF", opacity=0.9)
        s.path(f"M{cx-18},{cy+30} Q{cx},{cy+16} {cx+18},{cy+30}", stroke=ink, sw=5)
    elif kind == "Love":
        beat = [1.0, 1.15, 1.25, 1.1][t]
        for dx in (-18, 18):
            x, y, k = cx + dx, cy - 12, 9 * beat
            s.path(f"M{x},{y+k} C{x-k*1.6},{y-k*0.2} {x-k*0.8},{y-k*1.4} {x},{y-k*0.5} "
                   f"C{x+k*0.8},{y-k*1.4} {x+k*1.6},{y-k*0.2} {x},{y+k} Z", "#E5484D")
        s.path(f"M{cx-20},{cy+16} Q{cx},{cy+34} {cx+20},{cy+16}", stroke=ink, sw=5)


def emojis():
    for kind in ("Laugh", "Wow", "Angry", "Cool", "Cry", "Love"):
        for t in range(4):
            s = Svg(128, 128)
            emoji_face(s, t, kind)
            s.save(f"Emojis/{kind}_{t + 1}")


def wheel_face(sectors=8, size=720):
    s = Svg(size, size)
    c, r = size / 2, size / 2 - 6
    colours = [P["action"], P["panel"], P["turf"], P["panel_light"]]
    step = 360 / sectors
    for i in range(sectors):
        # Sector centres sit on multiples of the step, so the face reads the same flipped top to bottom.
        a0, a1 = math.radians(i * step - step / 2), math.radians(i * step + step / 2)
        x0, y0 = c + r * math.cos(a0), c - r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c - r * math.sin(a1)
        s.path(f"M{c},{c} L{x0:.1f},{y0:.1f} A{r},{r} 0 0 0 {x1:.1f},{y1:.1f} Z", colours[i % len(colours)])
        s.path(f"M{c},{c} L{x0:.1f},{y0:.1f}", stroke="#FFFFFF", sw=4, opacity=0.25)
    s.circle(c, c, r * 0.98, s.radial([(0, "#FFFFFF", 0), (0.75, "#FFFFFF", 0), (1, "#000000", 0.25)], c, c, r))
    s.save("UI/Wheel/WheelFace")


def wheel_rim(size=780):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c + 8, c - 10, "#000000", opacity=0.35)
    s.circle(c, c, c - 14, "none", stroke=P["gold"], sw=26)
    s.circle(c, c, c - 30, "none", stroke="#B8942F", sw=4)
    for i in range(24):
        a = math.radians(i * 15)
        s.circle(round(c + (c - 14) * math.cos(a), 1), round(c + (c - 14) * math.sin(a), 1), 7,
                 "#FFFFFF" if i % 2 == 0 else "#FFF4C8")
    s.save("UI/Wheel/WheelRim")


def wheel_pointer():
    s = Svg(120, 150)
    s.path("M60,146 L14,34 Q60,-6 106,34 Z", "#000000", opacity=0.3)
    s.path("M60,140 L16,30 Q60,-10 104,30 Z", s.linear([(0, "#FF9A4D"), (1, P["danger"])]), stroke="#FFFFFF", sw=6)
    s.circle(60, 38, 14, "#FFFFFF", opacity=0.9)
    s.save("UI/Wheel/WheelPointer")


def wheel_hub():
    s = Svg(180, 180)
    s.circle(90, 96, 80, "#000000", opacity=0.3)
    s.circle(90, 90, 80, s.linear([(0, "#FFF4C8"), (1, P["gold"])]), stroke="#B8942F", sw=6)
    s.circle(90, 90, 56, P["ground"], opacity=0.9)
    s.save("UI/Wheel/WheelHub")


def main():
    emojis()
    wheel_face()
    wheel_rim()
    wheel_pointer()
    wheel_hub()


if __name__ == "__main__":
    main()
