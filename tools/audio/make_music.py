#!/usr/bin/env python3
"""Render the background tunes of music_score.py as seamless loops.

Loop without a seam: notes are written into a circular buffer (a tail that runs past
the end wraps to the start), and the reverb is run over two copies of the loop with
only the second copy kept, so the reverb tail at its start is the one the loop itself
leaves at its end.
Prints one TSV row per track (playlist, file) on stdout for the manifest step.

Usage: make_music.py OUT_DIR WORK_DIR
"""

import math
import multiprocessing
import os
import sys

import audio_tools as at
import synth
from music_score import TRACKS, compose

MUSIC_RMS_DB = -24.0
MUSIC_PEAK_DB = -3.0
PLAYLISTS = {"menu": "Music", "game": "Gameplay"}

# name: partials, attack s, decay s (to -60 dB; None = held for the note, then released),
#       release s, gain, detune in cents for a second voice (0 = none).
INSTRUMENTS = {
    "musicbox": (((1, 1.0), (2.0, 0.18), (4.1, 0.08), (6.3, 0.03)), 0.003, 1.4, 0.0, 0.55, 0),
    "musicbox_soft": (((1, 1.0), (2.0, 0.1), (4.1, 0.04)), 0.004, 0.9, 0.0, 0.5, 0),
    "marimba": (((1, 1.0), (3.9, 0.16), (9.2, 0.03)), 0.004, 0.8, 0.0, 0.6, 0),
    "bass": (((1, 1.0), (2, 0.35), (3, 0.08)), 0.01, 1.6, 0.0, 0.55, 0),
    "pad": (((1, 1.0), (2, 0.22), (3, 0.06)), 0.45, None, 0.6, 0.16, 4),
}


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def note_envelope(length, attack_n, held_n, decay):
    """Percussive notes fall 60 dB over `decay` s; held notes stay up, then ease out."""
    def amp(i):
        if i < attack_n:
            return i / attack_n
        if decay:
            return 10.0 ** (-3.0 * (i - attack_n) / (decay * at.SAMPLE_RATE))
        if i < held_n:
            return 1.0
        return 0.5 + 0.5 * math.cos(math.pi * (i - held_n) / max(1, length - held_n))
    return [amp(i) for i in range(length)]


def note_signal(instrument, freq, held_seconds, velocity):
    partials, attack, decay, release, gain, detune = INSTRUMENTS[instrument]
    length = synth.seconds(decay if decay else held_seconds + release)
    freqs = [freq] + ([freq * 2 ** (detune / 1200.0)] if detune else [])
    scale = gain * velocity / len(freqs)
    out = [0.0] * length
    for f in freqs:
        for multiple, amplitude in partials:
            step = 2 * math.pi * f * multiple / at.SAMPLE_RATE
            if step >= math.pi:
                continue  # above Nyquist: would alias into a wrong, harsh pitch
            weight = amplitude * scale
            out = [v + weight * math.sin(step * i) for i, v in enumerate(out)]
    env = note_envelope(length, max(1, synth.seconds(attack)), synth.seconds(held_seconds), decay)
    return [v * a for v, a in zip(out, env)]


def render_loop(name):
    events, tempo, beats = compose(name)
    beat_seconds = 60.0 / tempo
    loop = [0.0] * synth.seconds(beats * beat_seconds)
    for start, length, note, instrument, velocity in events:
        signal = note_signal(instrument, midi_hz(note), length * beat_seconds, velocity)
        offset = synth.seconds(start * beat_seconds)
        for i, value in enumerate(signal):
            loop[(offset + i) % len(loop)] += value
    return loop


def make_track(name, out_dir, work_dir):
    loop = render_loop(name)
    twice = os.path.join(work_dir, name + "_twice.wav")
    wet = os.path.join(work_dir, name + "_wet.wav")
    final = os.path.join(work_dir, name + "_final.wav")
    peak = max(abs(v) for v in loop)
    at.write_wav(twice, [v * 0.5 / peak for v in loop + loop])
    at.sox([twice, wet, "reverb", "45", "60", "80", "trim", "%ds" % len(loop), "%ds" % len(loop)])
    levels = at.stat(wet)
    # A plain gain, never a limiter: a compressor's state differs at the two ends of
    # the file and would put a seam back into the loop.
    gain = min(MUSIC_RMS_DB - at.to_db(levels["rms"]), MUSIC_PEAK_DB - at.to_db(levels["peak"]))
    at.sox([wet, final, "gain", "%.3f" % gain])
    relative = "music/%s.ogg" % name
    at.encode_ogg(final, os.path.join(out_dir, relative))
    return PLAYLISTS[name.split("_")[0]], relative


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    out_dir, work_dir = argv[1:]
    # Tracks are independent, so they render in parallel; each has its own seed, so
    # the result does not depend on the order the workers finish in.
    with multiprocessing.Pool(min(len(TRACKS), os.cpu_count() or 1)) as pool:
        rows = pool.starmap(make_track, [(name, out_dir, work_dir) for name in TRACKS])
    for playlist, relative in rows:
        print("\t".join([playlist, relative]))


if __name__ == "__main__":
    try:
        main(sys.argv)
    except at.AudioError as error:
        sys.exit("make_music: %s" % error)
