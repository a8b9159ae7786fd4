#!/usr/bin/env python3
"""Speak every line of voices.tsv with espeak-ng and turn it into a game-ready Ogg clip.

Steps per line: synthesise (voice, pitch, speed of its style) -> sox: rumble filter,
character pitch shift, silence trim, short pad and fades -> loudness normalised to a
common RMS level under a peak ceiling -> Ogg Vorbis. Prints one TSV row per clip
(group, variation, style, file, text) on stdout for the manifest step.

Usage: make_voices.py VOICES_TSV STYLES_TSV OUT_DIR WORK_DIR
"""

import os
import sys

import audio_tools as at

VOICE_RMS_DB = -18.0
VOICE_PEAK_DB = -1.0
MIN_SECONDS = 0.4
MAX_SECONDS = 4.0

# Gentle compression before normalising: speech synthesis has a high, uneven crest
# factor, and without this a single loud plosive would decide a clip's loudness.
COMPAND = ["compand", "0.003,0.12", "6:-60,-60,-30,-22,-12,-10,0,-6", "-3", "-90", "0.005"]


def style_table(path):
    return {row["style"]: row for row in at.read_tsv(path)}


def clip_path(row):
    """Where a line's clip lives, relative to the audio folder."""
    group = row["group"]
    if group.startswith("_"):
        return "timer/%s.ogg" % snake_case(group[1:])
    return "voices/%s_%s.ogg" % (group, row["variation"])


def snake_case(name):
    out = []
    for char in name:
        if char.isupper() and out:
            out.append("_")
        out.append(char.lower())
    return "".join(out)


def synthesise(text, style, raw_wav):
    # The line goes to espeak-ng as one argument after "--": it is only ever text to speak.
    at.run(["espeak-ng", "-v", style["voice"], "-p", style["pitch"], "-s", style["speed"],
            "-g", style["gap"], "-a", "70", "-w", raw_wav, "--", text])


def shape(raw_wav, shaped_wav, style):
    effects = ["highpass", "70", "rate", "-v", str(at.SAMPLE_RATE)]
    if int(style["shift"]) != 0:
        effects += ["pitch", style["shift"]]
    effects += ["silence", "1", "0.01", "-40d", "reverse", "silence", "1", "0.01", "-40d", "reverse"]
    effects += COMPAND
    # Length is unknown after "silence", so the end fade is done on the reversed clip.
    effects += ["pad", "0.03", "0.08", "fade", "t", "0.012", "reverse", "fade", "t", "0.05", "reverse"]
    at.sox([raw_wav, "-b", "16", shaped_wav] + effects)


def make_clip(row, styles, out_dir, work_dir):
    if row["style"] not in styles:
        raise at.AudioError("%s: unknown style %r" % (row["group"], row["style"]))
    style = styles[row["style"]]
    stem = os.path.join(work_dir, "%s_%s" % (row["group"], row["variation"]))
    synthesise(row["text"], style, stem + "_raw.wav")
    shape(stem + "_raw.wav", stem + "_shaped.wav", style)
    at.normalise(stem + "_shaped.wav", stem + "_final.wav", VOICE_RMS_DB, VOICE_PEAK_DB)
    relative = clip_path(row)
    target = os.path.join(out_dir, relative)
    at.encode_ogg(stem + "_final.wav", target)
    length = at.stat(target)["length"]
    if not MIN_SECONDS <= length <= MAX_SECONDS:
        raise at.AudioError("%s: %.2f s is outside %.1f-%.1f s; shorten the line or speed up its style: %s"
                            % (relative, length, MIN_SECONDS, MAX_SECONDS, row["text"]))
    return relative


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    voices_tsv, styles_tsv, out_dir, work_dir = argv[1:]
    styles = style_table(styles_tsv)
    rows = at.read_tsv(voices_tsv)
    seen = set()
    for row in rows:
        key = (row["group"], row["variation"])
        if key in seen:
            raise at.AudioError("duplicate line %s variation %s" % key)
        seen.add(key)
        relative = make_clip(row, styles, out_dir, work_dir)
        print("\t".join([row["group"], row["variation"], row["style"], relative, row["text"]]))


if __name__ == "__main__":
    try:
        main(sys.argv)
    except at.AudioError as error:
        sys.exit("make_voices: %s" % error)
