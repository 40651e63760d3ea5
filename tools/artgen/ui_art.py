#!/usr/bin/env python3
"""Draws the shared look: the stadium backgrounds, panels, buttons, fields, toggles and icons under assets/UI."""
import math
import random

from svg import PALETTE as P, Svg

rng = random.Random(7)


def stadium(name, turf_height=620, beams=True, towers=True):
    W, H = 1080, 1920
    s = Svg(W, H)
    s.rect(0, 0, W, H, s.linear([(0, "#060D20"), (0.55, "#0B1630"), (1, "#12306A")]))
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(0, 900)
        s.circle(round(x), round(y), round(rng.uniform(1, 3), 1), "#FFFFFF", opacity=round(rng.uniform(0.15, 0.6), 2))
    # Floodlight glows and towers.
    for cx in (150, 930):
        s.circle(cx, 330, 420, s.radial([(0, "#FFF6D0", 0.55), (0.35, "#FFE9A0", 0.18), (1, "#FFE9A0", 0)], cx, 330, 420))
        # Pages with rows of tabs across the lights keep the glow but lose the towers, whose heads would
        # show between the rows.
        if towers:
            s.rect(cx - 10, 330, 20, 900, "#0A1430")
            s.rect(cx - 90, 270, 180, 90, "#1A2C55", rx=14)
            for i in range(4):
                for j in range(2):
                    s.circle(cx - 66 + i * 44, 295 + j * 40, 14, "#FFF8DC")
        if beams:
            toward = W / 2
            s.poly([(cx - 60, 330), (cx + 60, 330), (toward + (cx - toward) * 0.1 + 240, 1500), (toward + (cx - toward) * 0.1 - 240, 1500)],
                   s.linear([(0, "#FFF4C8", 0.16), (1, "#FFF4C8", 0)]))
    # Stands: three tiers of seats with crowd dots.
    tiers = [(980, 200, "#142750"), (1120, 170, "#1A3263"), (1240, 140, "#213D74")]
    for top, h, color in tiers:
        s.path(f"M0,{top + 60} Q{W/2},{top - 50} {W},{top + 60} L{W},{top + h + 60} Q{W/2},{top + h - 40} 0,{top + h + 60} Z", color)
        for _ in range(170):
            x = rng.uniform(10, W - 10)
            y = top + 40 + rng.uniform(0, h) - 80 * math.sin(math.pi * x / W)
            c = rng.choice(["#FF7A1A", "#F9DF74", "#9FB0D6", "#FFFFFF", "#E5484D", "#1FA463"])
            s.circle(round(x), round(y + 30), 5, c, opacity=0.55)
    # The ground: an oval field with mowing stripes and the pitch.
    top = H - turf_height
    s.ellipse(W / 2, H + 120, W * 0.95, turf_height + 180, "#178A52")
    for i in range(9):
        s.ellipse(W / 2, H + 120, W * 0.95 - i * 58, turf_height + 180 - i * 62, "#1FA463" if i % 2 == 0 else "#1A9659")
    s.ellipse(W / 2, H + 120, W * 0.95, turf_height + 180, "none", stroke="#FFFFFF", sw=6, opacity=0.5)
    s.poly([(W / 2 - 70, top + 220), (W / 2 + 70, top + 220), (W / 2 + 140, H), (W / 2 - 140, H)], "#D9C58A", opacity=0.95)
    s.rect(0, 0, W, H, s.linear([(0, "#000000", 0), (0.8, "#000000", 0), (1, "#000000", 0.25)]))
    s.save("UI/Backgrounds/" + name)


def rounded(name, w, h, r, top, bottom, edge=None, edge_w=0, gloss=True, shadow=True):
    s = Svg(w, h)
    inset = 6 if shadow else 0
    if shadow:
        s.rect(0, inset, w, h - inset, "#000000", rx=r, opacity=0.35)
    s.rect(0, 0, w, h - inset, s.linear([(0, top), (1, bottom)]), rx=r, stroke=edge, sw=edge_w)
    if gloss:
        s.rect(edge_w + 4, edge_w + 3, w - 2 * edge_w - 8, (h - inset) * 0.42, s.linear([(0, "#FFFFFF", 0.22), (1, "#FFFFFF", 0)]), rx=r - 6)
    s.save("UI/" + name)


def icon(name, draw, size=96):
    s = Svg(size, size)
    draw(s)
    s.save("UI/Icons/" + name)


def coin(s):
    s.circle(48, 50, 40, "#C98B12")
    s.circle(48, 46, 40, s.linear([(0, "#FFE58A"), (1, "#F2B824")]))
    s.circle(48, 46, 29, "none", stroke="#C98B12", sw=5)
    s.path("M40,30 L56,30 L56,62 L40,62 Z", "#E8A514")


def star(s, cx=48, cy=48, r=42, fill=None):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)))
    s.poly(pts, fill or s.linear([(0, "#FFF3A8"), (1, "#F5B81A")]), stroke="#C98B12", sw=3)


def gem(s):
    s.poly([(48, 8), (86, 36), (48, 90), (10, 36)], s.linear([(0, "#B8F1FF"), (1, "#3A8DFF")]), stroke="#1E5BC6", sw=3)
    s.poly([(48, 8), (62, 36), (48, 90), (34, 36)], "#FFFFFF", opacity=0.25)


def back(s):
    s.path("M60,18 L28,48 L60,78", stroke="#FFFFFF", sw=12)


def close(s):
    s.path("M24,24 L72,72 M72,24 L24,72", stroke="#FFFFFF", sw=12)


def gear(s):
    for i in range(8):
        a = i * math.pi / 4
        s.rect(round(48 + 34 * math.cos(a) - 9, 1), round(48 + 34 * math.sin(a) - 9, 1), 18, 18, "#FFFFFF", rx=4)
    s.circle(48, 48, 30, "#FFFFFF")
    s.circle(48, 48, 13, P["panel"])


def person(s):
    s.circle(48, 32, 18, "#FFFFFF")
    s.path("M14,88 Q14,56 48,56 Q82,56 82,88 Z", "#FFFFFF")


def friends(s):
    s.circle(34, 34, 15, "#FFFFFF", opacity=0.7)
    s.path("M6,84 Q6,56 34,56 Q62,56 62,84 Z", "#FFFFFF", opacity=0.7)
    s.circle(62, 36, 17, "#FFFFFF")
    s.path("M32,88 Q32,58 62,58 Q92,58 92,88 Z", "#FFFFFF")


def store(s):
    s.path("M16,36 L80,36 L74,84 L22,84 Z", "#FFFFFF")
    s.path("M32,36 Q32,12 48,12 Q64,12 64,36", stroke="#FFFFFF", sw=7)


def deck(s):
    s.rect(20, 18, 46, 64, "#FFFFFF", rx=8, opacity=0.55)
    s.rect(32, 12, 46, 64, "#FFFFFF", rx=8)
    s.path("M44,58 L66,30", stroke=P["panel"], sw=6)


def gift(s):
    s.rect(14, 40, 68, 44, "#FFFFFF", rx=6)
    s.rect(10, 28, 76, 16, "#FFFFFF", rx=5)
    s.rect(43, 28, 10, 56, P["action"])
    s.path("M48,28 Q30,6 24,20 Q22,28 48,28 Q74,28 72,20 Q66,6 48,28", "#FFFFFF", stroke=P["action"], sw=4)


def trophy(s):
    s.path("M26,14 L70,14 L66,48 Q48,66 30,48 Z", "#FFFFFF")
    s.path("M26,22 Q8,22 14,38 Q18,46 30,46 M70,22 Q88,22 82,38 Q78,46 66,46", stroke="#FFFFFF", sw=6)
    s.rect(42, 58, 12, 16, "#FFFFFF")
    s.rect(28, 74, 40, 10, "#FFFFFF", rx=3)


def market(s):
    s.path("M12,40 L24,14 L72,14 L84,40 Z", "#FFFFFF")
    s.rect(18, 44, 60, 40, "#FFFFFF", rx=4, opacity=0.85)
    s.rect(40, 58, 16, 26, P["panel"])


def share(s):
    for x, y in ((70, 22), (26, 48), (70, 74)):
        s.circle(x, y, 12, "#FFFFFF")
    s.path("M70,22 L26,48 L70,74", stroke="#FFFFFF", sw=6)


def copy(s):
    s.rect(30, 12, 48, 56, "none", rx=8, stroke="#FFFFFF", sw=7)
    s.rect(16, 28, 48, 56, P["panel"], rx=8, stroke="#FFFFFF", sw=7)


def play(s):
    s.poly([(30, 16), (80, 48), (30, 80)], "#FFFFFF")


def lock(s):
    s.path("M30,44 L30,30 Q30,12 48,12 Q66,12 66,30 L66,44", stroke="#FFFFFF", sw=9)
    s.rect(20, 42, 56, 44, "#FFFFFF", rx=8)
    s.circle(48, 62, 7, P["panel"])


def music(s):
    s.path("M36,70 L36,20 L78,12 L78,62", stroke="#FFFFFF", sw=7)
    s.ellipse(28, 72, 12, 9, "#FFFFFF")
    s.ellipse(70, 64, 12, 9, "#FFFFFF")


def speaker(s):
    s.poly([(14, 36), (32, 36), (54, 16), (54, 80), (32, 60), (14, 60)], "#FFFFFF")
    s.path("M64,32 Q74,48 64,64 M72,22 Q90,48 72,74", stroke="#FFFFFF", sw=6)


def mute(s):
    s.line(14, 82, 82, 14, P["danger"], 9)


def tutorial(s):
    s.circle(48, 48, 38, "none", stroke="#FFFFFF", sw=7)
    s.path("M36,38 Q36,24 48,24 Q62,24 62,37 Q62,46 50,50 L50,58", stroke="#FFFFFF", sw=7)
    s.circle(50, 71, 5, "#FFFFFF")


def logout(s):
    s.path("M44,16 L18,16 L18,80 L44,80", stroke="#FFFFFF", sw=7)
    s.path("M38,48 L82,48 M66,30 L84,48 L66,66", stroke="#FFFFFF", sw=7)


def wheel(s):
    colors = [P["action"], P["gold"], P["turf"], P["danger"], "#3A8DFF", "#B06BFF"]
    for i in range(6):
        a0, a1 = i * math.pi / 3, (i + 1) * math.pi / 3
        s.path(f"M48,48 L{48 + 40 * math.cos(a0):.1f},{48 + 40 * math.sin(a0):.1f} A40,40 0 0,1 {48 + 40 * math.cos(a1):.1f},{48 + 40 * math.sin(a1):.1f} Z", colors[i])
    s.circle(48, 48, 9, "#FFFFFF")


def home(s):
    s.poly([(48, 12), (86, 46), (76, 46), (76, 84), (20, 84), (20, 46), (10, 46)], "#FFFFFF")
    s.rect(40, 58, 16, 26, P["panel"])


def check(s):
    s.path("M18,50 L40,72 L80,26", stroke="#FFFFFF", sw=12)


def plus(s):
    s.path("M48,16 L48,80 M16,48 L80,48", stroke="#FFFFFF", sw=12)


def search(s):
    s.circle(42, 42, 24, "none", stroke="#FFFFFF", sw=8)
    s.line(60, 60, 82, 82, "#FFFFFF", 10)


def bat(s):
    s.path("M62,14 L80,32 L42,78 Q34,86 26,78 L20,72 Q12,64 20,56 Z", s.linear([(0, "#F4D9A2"), (1, "#C99A55")]), stroke="#8A6230", sw=3)
    s.line(68, 20, 86, 6, "#3A2A1A", 9)


def ball(s):
    s.circle(48, 48, 36, s.linear([(0, "#F05A5A"), (1, "#A81E24")]))
    s.path("M22,24 Q48,48 22,72 M74,24 Q48,48 74,72", stroke="#FFFFFF", sw=3, opacity=0.8)


def rank(name, fill, edge):
    def draw(s):
        s.poly([(48, 6), (86, 24), (80, 66), (48, 90), (16, 66), (10, 24)], s.linear([(0, fill), (1, edge)]), stroke="#FFFFFF", sw=4)
        star(s, 48, 46, 22, "#FFFFFF")
    icon("Rank_" + name, draw)


def chevron_down(s):
    s.path("M20,34 L48,62 L76,34", stroke="#FFFFFF", sw=11)


def main():
    stadium("Stadium")
    stadium("StadiumQuiet", turf_height=520, beams=False)
    rounded("Panel", 120, 120, 36, P["panel_light"], P["panel"], edge=P["panel_edge"], edge_w=3, gloss=False)
    rounded("PanelDark", 120, 120, 36, "#0F1D3F", "#0C1836", edge="#1C2F5C", edge_w=3, gloss=False, shadow=False)
    rounded("Card", 120, 120, 28, "#1D3262", "#172A54", edge="#35508C", edge_w=3, gloss=False)
    rounded("ButtonPrimary", 160, 140, 48, "#FF9A47", "#F26B0C", edge="#FFB36E", edge_w=2)
    rounded("ButtonSecondary", 160, 140, 48, "#2C4680", "#203764", edge="#3C5A99", edge_w=2)
    rounded("ButtonDanger", 160, 140, 48, "#F06A6E", "#D23A40", edge="#FF9A9D", edge_w=2)
    rounded("ButtonGold", 160, 140, 48, "#FFF0A0", "#F2C94C", edge="#FFF7CF", edge_w=2)
    rounded("ButtonGhost", 160, 140, 48, "#16264D", "#16264D", edge="#3C5A99", edge_w=3, gloss=False, shadow=False)
    rounded("Field", 120, 120, 30, "#0A1530", "#0D1A3A", edge="#2E4A85", edge_w=3, gloss=False, shadow=False)
    rounded("FieldFocus", 120, 120, 30, "#0A1530", "#0D1A3A", edge=P["action"], edge_w=4, gloss=False, shadow=False)
    rounded("Pill", 120, 72, 36, "#0A1530", "#0A1530", edge="#2A4177", edge_w=2, gloss=False, shadow=False)
    rounded("Tab", 120, 100, 30, "#203764", "#1A2E57", gloss=False, shadow=False)
    rounded("TabActive", 120, 100, 30, "#FF9A47", "#F26B0C", gloss=False, shadow=False)
    for n, f in [("ToggleTrackOn", P["turf"]), ("ToggleTrackOff", "#2A3B63")]:
        s = Svg(120, 64)
        s.rect(0, 0, 120, 64, f, rx=32)
        s.save("UI/" + n)
    s = Svg(56, 56)
    s.circle(28, 30, 26, "#000000", opacity=0.3)
    s.circle(28, 27, 26, "#FFFFFF")
    s.save("UI/ToggleKnob")
    s = Svg(64, 64)
    s.circle(32, 32, 32, "#FFFFFF")
    s.save("UI/Dot")
    s = Svg(64, 64)
    s.rect(0, 0, 64, 64, "#FFFFFF")
    s.save("UI/White")
    s = Svg(200, 200)
    s.circle(100, 100, 100, s.radial([(0, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)], 100, 100, 100))
    s.save("UI/Glow")
    for name, fn in [("Coin", coin), ("Star", star), ("Gem", gem), ("Back", back), ("Close", close), ("Settings", gear),
                     ("Profile", person), ("Friends", friends), ("Store", store), ("Deck", deck), ("Rewards", gift),
                     ("Leaderboard", trophy), ("Market", market), ("Share", share), ("Copy", copy), ("Play", play),
                     ("Lock", lock), ("Music", music), ("Sound", speaker), ("Mute", mute), ("Tutorial", tutorial),
                     ("Logout", logout), ("Wheel", wheel), ("Home", home), ("Check", check), ("Plus", plus),
                     ("Search", search), ("Bat", bat), ("Ball", ball), ("ChevronDown", chevron_down)]:
        icon(name, fn)
    for name, fill, edge in [("Bronze", "#E0955A", "#8A4B1F"), ("Silver", "#E3E9F2", "#8090A8"), ("Gold", "#FFE27A", "#C98B12"),
                             ("Platinum", "#9FF3E6", "#2C9C8C"), ("Diamond", "#B9D7FF", "#3A6BE0"), ("Champion", "#FF9AC1", "#B0307A")]:
        rank(name, fill, edge)
    stadium("StadiumTabs", beams=False, towers=False)


if __name__ == "__main__":
    main()
