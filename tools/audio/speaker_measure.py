"""Per-speaker measurements for the report: median pitch and speaking rate, so that
"each character sounds its own" can be checked in numbers rather than by ear.

Pitch is a plain normalised-autocorrelation estimate on voiced 40 ms frames at
11025 Hz (good to a few per cent, which is enough to tell a bear from a calf).
"""

import math
import statistics
import struct

import audio_tools as at

RATE = 11025
FRAME = 441
MIN_HZ, MAX_HZ = 45, 700
VOICED_RMS = 1500
RUSSIAN_VOWELS = "аеёиоуыэюя"


def decode(path):
    raw = at.run_bytes(["sox", path, "-t", "s16", "-r", str(RATE), "-c", "1", "-"])
    return struct.unpack("<%dh" % (len(raw) // 2), raw)


def frame_pitch(window):
    """Pitch of one frame, or None when it is unvoiced or too quiet."""
    head = window[:FRAME]
    energy = sum(v * v for v in head[::2])
    if energy < (FRAME // 2) * VOICED_RMS ** 2:
        return None
    scores = []
    for lag in range(RATE // MAX_HZ, RATE // MIN_HZ):
        tail = window[lag:lag + FRAME]
        cross = sum(a * b for a, b in zip(head[::2], tail[::2]))
        scores.append((cross / math.sqrt(energy * sum(b * b for b in tail[::2]) + 1e-9), lag))
    best = max(score for score, _ in scores)
    if best < 0.5:
        return None
    # The first lag close to the best one is the period; later ones are its multiples.
    return RATE / next(lag for score, lag in scores if score >= 0.85 * best)


def median_pitch(samples):
    pitches = []
    for start in range(0, len(samples) - 2 * FRAME, FRAME):
        pitch = frame_pitch(samples[start:start + 2 * FRAME])
        if pitch:
            pitches.append(pitch)
    return statistics.median(pitches) if pitches else 0.0


def speaker_rows(voices, audio_dir):
    """[(style, clip count, median pitch Hz, syllables per second)] in first-seen order."""
    by_style = {}
    for row in voices:
        samples = decode("%s/%s" % (audio_dir, row["file"]))
        syllables = sum(row["text"].lower().count(v) for v in RUSSIAN_VOWELS)
        rate = syllables / (len(samples) / RATE)
        by_style.setdefault(row["style"], []).append((median_pitch(samples), rate))
    return [(style, len(values), statistics.median(p for p, _ in values), statistics.mean(r for _, r in values))
            for style, values in by_style.items()]
