#!/usr/bin/env python3
"""Writes the client's two call sounds as 16-bit mono PCM WAV files.

ring.wav  - the ring of outgoing and incoming calls: two short bursts of a two-tone chord and a
            pause; the meeting window loops it, so the file ends in silence.
enter.wav - the short two-note chime played when a participant joins.

Usage: make_sounds.py <output folder>
"""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 16000


def tone(freqs, seconds, volume=0.35, fade=0.01):
    n = int(RATE * seconds)
    fade_n = max(1, int(RATE * fade))
    out = []
    for i in range(n):
        v = sum(math.sin(2 * math.pi * f * i / RATE) for f in freqs) / len(freqs)
        envelope = min(1.0, i / fade_n, (n - 1 - i) / fade_n)
        out.append(v * volume * envelope)
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def write(path, samples):
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    folder.mkdir(parents=True, exist_ok=True)
    burst = tone([440.0, 480.0], 0.4)
    write(folder / "ring.wav", burst + silence(0.2) + burst + silence(1.4))
    write(folder / "enter.wav", tone([880.0], 0.12, fade=0.02) + tone([1318.5], 0.22, fade=0.05))


if __name__ == "__main__":
    main()
