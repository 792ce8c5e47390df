"""Writes the game's effect sounds (resources/Audio/Effects/*.wav): short synthesised tones,
so the sounds stay small, free of outside material, and easy to tune here.

    python3 tools/sounds/make_effects.py
"""
import math
import os
import struct
import wave

RATE = 22050
FOLDER = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Audio", "Effects")


def tone(frequency, seconds, volume=0.5, attack=0.005, decay=6.0, glide=1.0):
    """A sine with a quick attack and an exponential fade; glide bends the pitch over its length."""
    samples = []
    phase = 0.0
    count = int(RATE * seconds)
    for i in range(count):
        t = i / RATE
        pitch = frequency * (glide ** (t / seconds))
        phase += 2 * math.pi * pitch / RATE
        envelope = min(1.0, t / attack) * math.exp(-decay * t)
        # a little of the octave makes it ring like a bell rather than beep
        samples.append(volume * envelope * (math.sin(phase) + 0.3 * math.sin(2 * phase)) / 1.3)
    return samples


def sequence(*parts, gap=0.0):
    out = []
    for part in parts:
        out.extend(part)
        out.extend([0.0] * int(RATE * gap))
    return out


def mix(*layers):
    length = max(len(layer) for layer in layers)
    return [sum(layer[i] for layer in layers if i < len(layer)) for i in range(length)]


def write(name, samples):
    path = os.path.join(FOLDER, name + ".wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))


EFFECTS = {
    # a piece lifts off the tray: a short upward chirp
    "Game Jump": tone(520, 0.12, volume=0.45, decay=18, glide=1.8),
    # a piece lands in its place: two rising notes
    "Collect": sequence(tone(784, 0.09, decay=20), tone(1175, 0.18, decay=14)),
    # the sparkle round a solved silhouette: a quick high arpeggio
    "Sparkle": sequence(*(tone(f, 0.07, volume=0.3, decay=25) for f in (1568, 1976, 2349, 3136)), tone(2637, 0.25, volume=0.3, decay=9)),
    # a star of the results: a bell
    "Star": mix(tone(880, 0.45, decay=7), tone(1320, 0.3, volume=0.2, decay=10)),
    # coins counted: two bright metallic blips
    "Coins": sequence(tone(1760, 0.07, volume=0.4, decay=30), tone(2217, 0.16, volume=0.4, decay=18), gap=0.02),
}

if __name__ == "__main__":
    os.makedirs(FOLDER, exist_ok=True)
    for effect, samples in EFFECTS.items():
        write(effect, samples)
