"""Composes the looping background tunes: a pentatonic melody over a four-chord
progression, with bass, a soft pad and (for some tracks) a music-box arpeggio.

A note is (start beat, length in beats, MIDI number, instrument, velocity). The melody
is a seeded random walk, so the same seed always writes the same tune.
"""

import random

# Major pentatonic degrees (semitones above the tonic): no semitone steps, so any two
# notes sound fine together, which is what makes it the nursery-tune scale.
PENTATONIC = (0, 2, 4, 7, 9)

# Chord symbols as semitone offsets from the key's tonic and chord quality.
CHORDS = {"I": (0, (0, 4, 7)), "ii": (2, (0, 3, 7)), "iii": (4, (0, 3, 7)), "IV": (5, (0, 4, 7)),
          "V": (7, (0, 4, 7)), "vi": (9, (0, 3, 7))}

# One-bar melody rhythms in 4/4: (start beat, length in beats).
RHYTHMS = (
    ((0, 1), (1, 1), (2, 2)),
    ((0, 1.5), (1.5, 0.5), (2, 1), (3, 1)),
    ((0, 2), (2, 1), (3, 1)),
    ((0, 1), (1, 0.5), (1.5, 0.5), (2, 2)),
    ((0, 3), (3, 1)),
    ((0, 1), (2, 1), (3, 1)),
)

# name: key tonic (MIDI), tempo (BPM), bars, progression (one chord per bar, repeated),
#       melody instrument, arpeggio instrument or None, seed.
TRACKS = {
    "menu_1": (60, 104, 16, ("I", "vi", "IV", "V"), "musicbox", "marimba", 11),
    "menu_2": (65, 90, 12, ("I", "IV", "ii", "V"), "marimba", None, 12),
    "game_1": (67, 112, 16, ("I", "iii", "IV", "V"), "marimba", None, 13),
    "game_2": (62, 96, 12, ("I", "vi", "ii", "V"), "musicbox", "musicbox_soft", 14),
}


def scale_notes(tonic, low, high):
    return [n for n in range(low, high + 1) if (n - tonic) % 12 in PENTATONIC]


def chord_notes(tonic, symbol):
    root, quality = CHORDS[symbol]
    return [(tonic + root + step) % 12 for step in quality]


def melody_bar(rng, bar, pitch, tonic, symbol, scale):
    """One bar: strong beats land on a chord tone (in the scale) near the last pitch,
    other notes step through the scale by at most two degrees."""
    notes = []
    tones = chord_notes(tonic, symbol)
    for start, length in rng.choice(RHYTHMS):
        if start in (0, 2):
            choices = [n for n in scale if n % 12 in tones] or scale
            pitch = min(choices, key=lambda n: (abs(n - pitch), rng.random()))
        else:
            index = scale.index(min(scale, key=lambda n: abs(n - pitch)))
            index = max(0, min(len(scale) - 1, index + rng.choice((-2, -1, 1, 1, 2))))
            pitch = scale[index]
        notes.append((bar * 4 + start, length, pitch))
    return notes, pitch


def compose(name):
    tonic, tempo, bars, progression, lead, arpeggio, seed = TRACKS[name]
    rng = random.Random(seed)
    scale = scale_notes(tonic, tonic + 7, tonic + 24)
    events = []
    pitch = tonic + 12
    for bar in range(bars):
        symbol = progression[bar % len(progression)]
        # Every other phrase is quieter and a bar may rest, so the tune breathes.
        if bar % 8 == 7:
            line, pitch = [(bar * 4, 3, min(scale, key=lambda n: abs(n - pitch)))], pitch
        else:
            line, pitch = melody_bar(rng, bar, pitch, tonic, symbol, scale)
        velocity = 0.8 if (bar // 4) % 2 == 0 else 0.65
        events += [(start, length, note, lead, velocity) for start, length, note in line]
        root, quality = CHORDS[symbol]
        base = tonic + root - 12
        events.append((bar * 4, 2, base, "bass", 0.7))
        events.append((bar * 4 + 2, 2, base + 7, "bass", 0.55))
        events += [(bar * 4, 4, tonic + root + step, "pad", 0.35) for step in quality]
        if arpeggio:
            order = (0, 1, 2, 1, 0, 1, 2, 1)
            events += [(bar * 4 + 0.5 * i, 0.5, tonic + 12 + root + quality[k], arpeggio, 0.25)
                       for i, k in enumerate(order)]
    return events, tempo, bars * 4
