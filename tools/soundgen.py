#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/Sounds as 16-bit mono WAV.

Run from the repository root: python3 tools/soundgen.py. The output is committed; the build never runs this.
Everything is made from sine, noise and simple envelopes so that it is our own and reproducible (fixed seed).
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Sounds")
rng = random.Random(20261229)


def env(t, attack, decay):
    if t < attack:
        return t / attack if attack > 0 else 1.0
    return math.exp(-(t - attack) / decay) if decay > 0 else 0.0


def tone(freq, dur, vol=0.5, attack=0.005, decay=0.15, shape="sine", slide=0.0):
    n = int(dur * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1 + slide * t / dur)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            s = math.sin(phase)
        elif shape == "square":
            s = 1.0 if math.sin(phase) >= 0 else -1.0
            s *= 0.5
        elif shape == "tri":
            s = 2 / math.pi * math.asin(math.sin(phase))
        else:
            s = math.sin(phase)
        out.append(s * vol * env(t, attack, decay))
    return out


def noise(dur, vol=0.5, attack=0.002, decay=0.05, lowpass=0.5):
    n = int(dur * RATE)
    out, last = [], 0.0
    for i in range(n):
        t = i / RATE
        last = last + lowpass * (rng.uniform(-1, 1) - last)
        out.append(last * vol * env(t, attack, decay))
    return out


def mix(*tracks, offsets=None):
    offsets = offsets or [0] * len(tracks)
    length = max(int(o * RATE) + len(t) for t, o in zip(tracks, offsets))
    out = [0.0] * length
    for t, o in zip(tracks, offsets):
        start = int(o * RATE)
        for i, s in enumerate(t):
            out[start + i] += s
    return out


def seq(notes, step, **kw):
    """notes: list of frequencies (0 = rest) played every `step` seconds."""
    parts = [tone(f, step * 1.6, **kw) if f else [] for f in notes]
    return mix(*parts, offsets=[i * step for i in range(len(notes))])


def write(name, samples):
    peak = max(1e-6, max(abs(s) for s in samples))
    scale = 0.89 / peak if peak > 0.89 else 1.0
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples))


def crowd(dur, vol=0.35, swell=True):
    base = noise(dur, vol=vol, attack=0.3 if swell else 0.01, decay=dur * (0.6 if swell else 4), lowpass=0.08)
    claps = []
    for _ in range(int(dur * 40)):
        claps.append((noise(0.03, vol=vol * 0.8, decay=0.01, lowpass=0.7), rng.uniform(0, dur * 0.8)))
    return mix(base, *[c for c, _ in claps], offsets=[0] + [o for _, o in claps])


C4, D4, E4, F4, G4, A4, B4 = 261.63, 293.66, 329.63, 349.23, 392.0, 440.0, 493.88
C5, D5, E5, G5, A5 = 523.25, 587.33, 659.25, 783.99, 880.0
A3, G3, F3, E3, C3 = 220.0, 196.0, 174.61, 164.81, 130.81


def music(chords, bars, beat, melody):
    tracks, offsets = [], []
    t = 0.0
    for bar in range(bars):
        root = chords[bar % len(chords)]
        for b in range(4):
            tracks.append(tone(root / 2, beat * 0.9, vol=0.28, decay=0.25, shape="tri"))
            offsets.append(t + b * beat)
            tracks.append(noise(0.05, vol=0.12 if b % 2 else 0.2, decay=0.02, lowpass=0.9 if b % 2 else 0.3))
            offsets.append(t + b * beat)
            tracks.append(tone(root * 1.5, beat * 0.5, vol=0.08, decay=0.1, shape="square"))
            offsets.append(t + b * beat + beat / 2)
        t += 4 * beat
    step = beat / 2
    for i, f in enumerate(melody * (bars * 8 // len(melody))):
        if f:
            tracks.append(tone(f, step * 1.5, vol=0.16, decay=0.18, shape="sine"))
            offsets.append(i * step)
    return mix(*tracks, offsets=offsets)[: int(t * RATE)]


def main():
    os.makedirs(OUT, exist_ok=True)
    write("ButtonClick_06", mix(tone(1200, 0.05, vol=0.5, decay=0.015), noise(0.02, vol=0.2, decay=0.005)))
    write("Tick_02", tone(1800, 0.04, vol=0.4, decay=0.01, shape="tri"))
    write("Bat hitting Ball sound", mix(noise(0.12, vol=0.9, decay=0.025, lowpass=0.6), tone(420, 0.12, vol=0.6, decay=0.03)))
    write("CrowdApplause_01", crowd(2.5))
    write("crowdhububquietpc", crowd(6.0, vol=0.15, swell=False))
    write("wicket1", mix(noise(0.2, vol=0.8, decay=0.05, lowpass=0.5), tone(180, 0.3, vol=0.5, decay=0.1, slide=-0.5),
                         tone(900, 0.25, vol=0.3, decay=0.08), offsets=[0, 0, 0.03]))
    write("out1", seq([G4, E4, C4, 0, C3], 0.14, vol=0.45, decay=0.12, shape="tri"))
    write("win and six", mix(seq([C5, E5, G5, C5 * 2], 0.09, vol=0.4, decay=0.2), crowd(2.0, vol=0.25), offsets=[0, 0.1]))
    write("Coins", mix(*[tone(2000 + 300 * i, 0.12, vol=0.3, decay=0.05) for i in range(5)],
                       offsets=[i * 0.06 for i in range(5)]))
    write("Game Win", seq([C5, E5, G5, C5 * 2, 0, G5, C5 * 2], 0.12, vol=0.4, decay=0.25, shape="tri"))
    write("lose", seq([E4, D4, C4, B4 / 2], 0.22, vol=0.4, decay=0.3, shape="tri"))
    write("Draw", seq([E4, G4, E4, G4], 0.16, vol=0.35, decay=0.2))
    write("MatchFound", seq([G4, C5, E5, G5], 0.08, vol=0.4, decay=0.2))
    write("Matching", mix(tone(660, 0.15, vol=0.25, decay=0.1), tone(880, 0.15, vol=0.2, decay=0.1), offsets=[0, 0.5]))
    write("Turn", seq([A4, E5], 0.1, vol=0.35, decay=0.15))
    write("Dropping Player Card", mix(noise(0.08, vol=0.5, decay=0.02, lowpass=0.4), tone(300, 0.1, vol=0.3, decay=0.04, slide=-0.4)))
    write("lobby-ready", seq([C5, G5], 0.12, vol=0.35, decay=0.2))
    write("Pop", tone(700, 0.08, vol=0.4, decay=0.03, slide=0.8))
    write("PopUpSound", mix(tone(880, 0.09, vol=0.35, decay=0.04, slide=0.5), tone(1320, 0.07, vol=0.2, decay=0.03), offsets=[0, 0.05]))
    write("Whoosh", noise(0.35, vol=0.4, attack=0.12, decay=0.1, lowpass=0.15))
    write("HubMusic", music([C3 * 2, A3 * 2, F3 * 2, G3 * 2], 8, 0.5, [E5, 0, G5, E5, D5, 0, C5, 0, A4, C5, D5, 0, E5, D5, C5, 0]))
    write("MatchMusic", music([A3 * 2, F3 * 2, C3 * 2, G3 * 2], 8, 0.42, [A4, C5, E5, 0, D5, C5, A4, 0, G4, A4, C5, 0, E5, 0, D5, 0]))


if __name__ == "__main__":
    main()
