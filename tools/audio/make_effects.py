#!/usr/bin/env python3
"""Render every sound effect of effect_recipes.py to an Ogg clip.

Each effect: synthesise its layers (fixed seed) -> sox finishing (filters, reverb) ->
peak-normalised to EFFECT_PEAK_DB with a short end fade -> Ogg Vorbis.
Prints one TSV row per clip (group, volume, file) on stdout for the manifest step.

Usage: make_effects.py OUT_DIR WORK_DIR
"""

import os
import sys

import audio_tools as at
import synth
from effect_recipes import EFFECTS

EFFECT_PEAK_DB = -3.0
MAX_SECONDS = 2.0


def make_effect(name, recipe, out_dir, work_dir):
    seed, volume, layers, finishing = recipe
    raw = os.path.join(work_dir, name + "_raw.wav")
    final = os.path.join(work_dir, name + "_final.wav")
    at.write_wav(raw, synth.render(layers, seed))
    # Rumble filter first, so reverb does not smear sub-bass; padding gives the reverb
    # room for its tail (sox reverb never lengthens a clip); normalise last so the
    # reverb tail is counted in the peak.
    at.sox([raw, final, "highpass", "40", "pad", "0", "0.6"] + finishing
           + ["silence", "1", "0.001", "-60d", "reverse", "silence", "1", "0.01", "-60d", "reverse",
              "fade", "t", "0.002", "reverse", "fade", "t", "0.03", "reverse", "gain", "-n", str(EFFECT_PEAK_DB)])
    relative = "effects/%s.ogg" % name
    target = os.path.join(out_dir, relative)
    at.encode_ogg(final, target)
    length = at.stat(target)["length"]
    if length > MAX_SECONDS:
        raise at.AudioError("%s: %.2f s is longer than %.1f s" % (relative, length, MAX_SECONDS))
    return volume, relative


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    out_dir, work_dir = argv[1:]
    for name, recipe in EFFECTS.items():
        volume, relative = make_effect(name, recipe, out_dir, work_dir)
        print("\t".join([name, "%.2f" % volume, relative]))


if __name__ == "__main__":
    try:
        main(sys.argv)
    except at.AudioError as error:
        sys.exit("make_effects: %s" % error)
