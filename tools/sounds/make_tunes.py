"""Writes the background tunes of a level (resources/Audio/Music/*.wav): calm loops on the
Phrygian dominant scale, a plucked melody over a drone and a soft hand drum, synthesised here
so they stay small and free of outside material.

    python3 tools/sounds/make_tunes.py

Each loop lasts a whole number of bars, and the drone's pitches complete whole cycles in it, so
the tune joins itself without a click.
"""
import math
import os
import random
import struct
import wave

RATE = 11025
BEATS_PER_BAR = 4
FOLDER = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Audio", "Music")

# Semitones of the Phrygian dominant scale over two octaves.
SCALE = [0, 1, 4, 5, 7, 8, 10, 12, 13, 16, 17, 19]


def frequency(root, degree):
    return root * 2 ** (SCALE[degree] / 12)


def pluck(samples, start, pitch, seconds, volume):
    """An oud-like pluck: a few harmonics that fade faster the higher they are."""
    first = int(start * RATE)
    for i in range(int(seconds * RATE)):
        t = i / RATE
        value = sum(math.sin(2 * math.pi * pitch * k * t) * math.exp(-(2.5 + 2.0 * k) * t) / k
                    for k in (1, 2, 3))
        attack = min(1.0, t / 0.004)
        samples[(first + i) % len(samples)] += volume * attack * value


def drum(samples, start, low, volume, rng):
    """A hand drum: a falling low thump, or a short bright tap of noise."""
    first = int(start * RATE)
    for i in range(int(0.25 * RATE)):
        t = i / RATE
        if low:
            value = math.sin(2 * math.pi * (90 - 120 * t) * t) * math.exp(-18 * t)
        else:
            value = (rng.random() * 2 - 1) * math.exp(-45 * t)
        samples[(first + i) % len(samples)] += volume * value


def drone(samples, root):
    for i in range(len(samples)):
        t = i / RATE
        swell = 0.75 + 0.25 * math.sin(2 * math.pi * t * 2 / (len(samples) / RATE))
        samples[i] += 0.05 * swell * (math.sin(2 * math.pi * root / 2 * t) + 0.6 * math.sin(2 * math.pi * root * 3 / 4 * t))


def melody(rng, bars):
    """Degrees and lengths in beats: a motif of a bar, answered with small changes, ending home."""
    motif = []
    degree = 4
    while sum(length for _, length in motif) < BEATS_PER_BAR:
        length = rng.choice([0.5, 0.5, 1.0])
        degree = max(0, min(len(SCALE) - 1, degree + rng.choice([-2, -1, -1, 1, 1, 2])))
        motif.append((degree, length))
    notes = []
    for bar in range(bars):
        shift = 0 if bar % 2 == 0 else rng.choice([-1, 1, 2])
        phrase = [(max(0, min(len(SCALE) - 1, d + shift)), length) for d, length in motif]
        if bar == bars - 1:
            phrase[-1] = (0, phrase[-1][1])
        notes.extend(phrase)
    return notes


def tune(seed, root, tempo, bars, rhythm):
    rng = random.Random(seed)
    beat = 60 / tempo
    samples = [0.0] * int(round(bars * BEATS_PER_BAR * beat * RATE))
    drone(samples, root)
    at = 0.0
    for degree, length in melody(rng, bars):
        pluck(samples, at * beat, frequency(root, degree), min(1.6, length * beat * 2), 0.22)
        at += length
    for bar in range(bars):
        for offset, low in rhythm:
            drum(samples, (bar * BEATS_PER_BAR + offset) * beat, low, 0.28 if low else 0.08, rng)
    return samples


def write(name, samples):
    peak = max(abs(s) for s in samples) or 1.0
    path = os.path.join(FOLDER, name + ".wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s / peak * 0.8 * 32767)) for s in samples))


# Each drone pitch times the loop's length is a whole number (see the module text).
TUNES = {
    # 8 bars at 100 beats a minute: 19.2 s
    "Nile": dict(seed=7, root=220.0, tempo=100, bars=8, rhythm=[(0, True), (1.5, False), (2, True), (3, False), (3.5, False)]),
    # 8 bars at 90 beats a minute: 21.33 s
    "Dunes": dict(seed=11, root=196.875, tempo=90, bars=8, rhythm=[(0, True), (1, False), (2.5, True), (3, False)]),
    # the menus' quieter tune, without the drum: 8 bars at 80 beats a minute, 24 s
    "Oasis": dict(seed=3, root=220.0, tempo=80, bars=8, rhythm=[]),
}

if __name__ == "__main__":
    os.makedirs(FOLDER, exist_ok=True)
    for name, parameters in TUNES.items():
        write(name, tune(**parameters))
