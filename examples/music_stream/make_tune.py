#!/usr/bin/env python3
"""Makes tune.ogg, the music of this example: eight seconds of a plucked melody over a bass
line, synthesised here and encoded to Ogg Vorbis by sox. Deterministic.
    python3 examples/music_stream/make_tune.py
"""

import math
import os
import struct
import subprocess
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 22050
BEAT = 0.25  # seconds per note
MELODY = "E5 G5 A5 G5 E5 D5 C5 D5 E5 G5 A5 C6 B5 A5 G5 E5 " \
         "D5 E5 G5 E5 D5 C5 A4 C5 D5 E5 D5 C5 A4 G4 A4 -"
BASS = "A2 A2 F2 F2 C3 C3 G2 G2"  # one note a bar of four beats
NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note):
    semitone = NAMES[note[0]] + 12 * (int(note[1:]) + 1)
    return 440.0 * 2 ** ((semitone - 69) / 12)


def pluck(note, seconds, volume):
    """A square-ish tone that fades out: the sound of a small synthesiser."""
    count = int(seconds * RATE)
    if note == "-":
        return [0.0] * count
    f = frequency(note)
    return [volume * math.exp(-4 * i / count) * math.tanh(3 * math.sin(2 * math.pi * f * i / RATE))
            for i in range(count)]


def main():
    melody = [s for note in MELODY.split() for s in pluck(note, BEAT, 0.35)]
    bass = [s for note in BASS.split() for s in pluck(note, BEAT * 4, 0.3)]
    mixed = [a + b for a, b in zip(melody, bass)]
    with tempfile.TemporaryDirectory() as scratch:
        raw = os.path.join(scratch, "tune.wav")
        with wave.open(raw, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in mixed))
        subprocess.run(["sox", "-V1", raw, "-C", "0", os.path.join(HERE, "tune.ogg")], check=True)


if __name__ == "__main__":
    main()
