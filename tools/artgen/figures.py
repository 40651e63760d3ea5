"""Cricketers drawn from a handful of joint positions: limbs as thick round strokes, a helmeted head, a bat."""
import math

SKIN = "#C98E62"


def limb(s, a, b, color, w):
    s.line(round(a[0], 1), round(a[1], 1), round(b[0], 1), round(b[1], 1), color, w)


def player(s, pose, kit="#FFFFFF", trim="#1E3A78", helmet=True, bat=None, scale=1.0, ox=0, oy=0):
    """pose: dict of joints (x, y) in a 100-unit-tall frame; drawn at `scale` around (ox, oy)."""
    P = {k: (ox + v[0] * scale, oy + v[1] * scale) for k, v in pose.items()}
    w = 11 * scale
    # Back limbs first (darker), then body, then front limbs.
    limb(s, P["hip"], P["knee_b"], "#D8DDE8", w)
    limb(s, P["knee_b"], P["foot_b"], "#D8DDE8", w)
    limb(s, P["neck"], P["elbow_b"], "#D8DDE8", w * 0.85)
    limb(s, P["elbow_b"], P["hand_b"], SKIN, w * 0.75)
    limb(s, P["neck"], P["hip"], kit, w * 1.7)
    s.line(round(P["neck"][0], 1), round(P["neck"][1] + 6 * scale, 1), round(P["hip"][0], 1), round(P["hip"][1], 1), trim, w * 0.35, opacity=0.7)
    limb(s, P["hip"], P["knee_f"], kit, w)
    limb(s, P["knee_f"], P["foot_f"], kit, w)
    if bat:
        hx, hy = P[bat[0]]
        ang = math.radians(bat[1])
        length = 36 * scale
        tip = (hx + math.cos(ang) * length, hy + math.sin(ang) * length)
        nx, ny = -math.sin(ang) * 4.5 * scale, math.cos(ang) * 4.5 * scale
        mid = (hx + math.cos(ang) * 10 * scale, hy + math.sin(ang) * 10 * scale)
        s.line(round(hx, 1), round(hy, 1), round(mid[0], 1), round(mid[1], 1), "#3A2A1A", 4 * scale)
        s.poly([(round(mid[0] + nx, 1), round(mid[1] + ny, 1)), (round(tip[0] + nx * 1.2, 1), round(tip[1] + ny * 1.2, 1)),
                (round(tip[0] - nx * 1.2, 1), round(tip[1] - ny * 1.2, 1)), (round(mid[0] - nx, 1), round(mid[1] - ny, 1))],
               "#E9CB8E", stroke="#9A7138", sw=1.5 * scale)
    limb(s, P["neck"], P["elbow_f"], kit, w * 0.85)
    limb(s, P["elbow_f"], P["hand_f"], SKIN, w * 0.75)
    hx, hy = P["head"]
    s.circle(round(hx, 1), round(hy, 1), round(8 * scale, 1), SKIN)
    if helmet:
        s.path(f"M{hx - 9 * scale:.1f},{hy + 1 * scale:.1f} Q{hx - 9 * scale:.1f},{hy - 11 * scale:.1f} {hx:.1f},{hy - 11 * scale:.1f} "
               f"Q{hx + 9 * scale:.1f},{hy - 11 * scale:.1f} {hx + 9 * scale:.1f},{hy + 1 * scale:.1f} Z", trim)
        s.line(round(hx + 2 * scale, 1), round(hy + 2 * scale, 1), round(hx + 10 * scale, 1), round(hy + 2 * scale, 1), "#C8CDD8", 2 * scale)
    else:
        s.path(f"M{hx - 8.5 * scale:.1f},{hy - 1 * scale:.1f} Q{hx:.1f},{hy - 14 * scale:.1f} {hx + 8.5 * scale:.1f},{hy - 1 * scale:.1f} Z", trim)


def base_pose():
    return {"head": (50, 12), "neck": (50, 24), "hip": (50, 52), "knee_f": (56, 70), "foot_f": (60, 90), "knee_b": (44, 70),
            "foot_b": (40, 90), "elbow_f": (58, 36), "hand_f": (60, 48), "elbow_b": (42, 36), "hand_b": (44, 48)}


def pose(**changes):
    p = base_pose()
    p.update(changes)
    return p


# Batting poses: joints, and the bat as (hand joint, angle in degrees, SVG y down).
BAT_POSES = {
    "Defensive Block": (pose(head=(56, 14), neck=(54, 26), knee_f=(66, 68), foot_f=(74, 90), elbow_f=(64, 36), hand_f=(62, 46), elbow_b=(58, 36), hand_b=(60, 44)), ("hand_f", 95)),
    "Straight Drive": (pose(head=(56, 14), neck=(54, 26), knee_f=(66, 68), foot_f=(72, 90), elbow_f=(62, 22), hand_f=(56, 10), elbow_b=(48, 24), hand_b=(54, 12)), ("hand_f", -100)),
    "Cover Drive": (pose(head=(58, 16), neck=(55, 28), knee_f=(70, 66), foot_f=(80, 90), elbow_f=(64, 24), hand_f=(60, 12), elbow_b=(50, 26), hand_b=(58, 14)), ("hand_f", -130)),
    "Square Drive": (pose(head=(54, 14), neck=(52, 26), knee_f=(66, 70), foot_f=(74, 90), elbow_f=(66, 30), hand_f=(76, 30), elbow_b=(60, 32), hand_b=(72, 32)), ("hand_f", 10)),
    "Pull Shot": (pose(head=(46, 12), neck=(47, 24), knee_f=(58, 68), foot_f=(66, 90), knee_b=(40, 70), foot_b=(34, 90), elbow_f=(36, 30), hand_f=(26, 30), elbow_b=(40, 34), hand_b=(30, 32)), ("hand_f", 185)),
    "Hook Shot": (pose(head=(46, 14), neck=(48, 26), elbow_f=(38, 18), hand_f=(30, 10), elbow_b=(42, 22), hand_b=(34, 12)), ("hand_f", -160)),
    "Cut Shot": (pose(head=(54, 14), neck=(52, 26), knee_b=(40, 68), foot_b=(32, 90), elbow_f=(64, 34), hand_f=(72, 40), elbow_b=(58, 36), hand_b=(68, 42)), ("hand_f", 20)),
    "Sweep": (pose(head=(58, 34), neck=(55, 44), hip=(46, 64), knee_f=(64, 72), foot_f=(70, 90), knee_b=(40, 86), foot_b=(26, 90), elbow_f=(66, 52), hand_f=(72, 60), elbow_b=(60, 54), hand_b=(68, 62)), ("hand_f", 40)),
    "Flick": (pose(head=(52, 13), neck=(51, 25), knee_f=(60, 70), foot_f=(66, 90), elbow_f=(46, 38), hand_f=(38, 46), elbow_b=(42, 38), hand_b=(36, 48)), ("hand_f", 130)),
    "Lofted Drive": (pose(head=(54, 14), neck=(52, 26), knee_f=(64, 70), foot_f=(70, 90), elbow_f=(60, 16), hand_f=(52, 4), elbow_b=(46, 18), hand_b=(50, 6)), ("hand_f", -70)),
}

BOWL_POSES = {
    "arm_over": pose(head=(50, 14), neck=(50, 26), hip=(48, 54), knee_f=(62, 70), foot_f=(72, 90), knee_b=(38, 68), foot_b=(26, 84),
                     elbow_f=(58, 12), hand_f=(60, 0), elbow_b=(62, 38), hand_b=(72, 46)),
    "release": pose(head=(56, 16), neck=(54, 28), hip=(48, 54), knee_f=(64, 70), foot_f=(74, 90), knee_b=(38, 66), foot_b=(28, 80),
                    elbow_f=(64, 22), hand_f=(74, 16), elbow_b=(44, 40), hand_b=(40, 52)),
    "spin": pose(head=(50, 14), neck=(50, 26), hip=(50, 54), knee_f=(60, 70), foot_f=(68, 90), knee_b=(42, 70), foot_b=(34, 90),
                 elbow_f=(60, 18), hand_f=(66, 8), elbow_b=(40, 36), hand_b=(36, 46)),
}
