"""Small helpers shared by the audio generators: running sox, measuring, writing WAV.

Every external program is started with an argument list (never through a shell), so
the text of a voice line can never change what command runs.
"""

import math
import os
import struct
import subprocess
import wave

SAMPLE_RATE = 22050
OGG_QUALITY = "4"

# sox -R makes sox's random choices (dither, Ogg stream serial number) repeatable,
# so regenerating the assets gives byte-identical files.
SOX = ["sox", "-R", "-V1"]


class AudioError(RuntimeError):
    """A generator step failed or produced a clip outside its limits."""


def run(args):
    """Run one command; raise AudioError with its stderr when it fails."""
    result = subprocess.run(args, capture_output=True, text=True)
    if result.returncode != 0:
        raise AudioError("command failed (%d): %s\n%s" % (result.returncode, " ".join(args), result.stderr))
    return result


def run_bytes(args):
    """Run one command and return its raw stdout (for decoding audio through a pipe)."""
    result = subprocess.run(args, capture_output=True)
    if result.returncode != 0:
        raise AudioError("command failed (%d): %s\n%s" % (result.returncode, " ".join(args),
                                                          result.stderr.decode(errors="replace")))
    return result.stdout


def sox(args):
    return run(SOX + list(args))


def stat(path):
    """Levels of a sound file as reported by `sox FILE -n stat` (keys: length, peak, rms)."""
    result = run(["sox", path, "-n", "stat"])
    values = {}
    for line in result.stderr.splitlines():
        if ":" not in line:
            continue
        key, _, value = line.partition(":")
        try:
            values[key.strip()] = float(value.strip())
        except ValueError:
            continue
    try:
        peak = max(abs(values["Maximum amplitude"]), abs(values["Minimum amplitude"]))
        return {"length": values["Length (seconds)"], "peak": peak, "rms": values["RMS     amplitude"]}
    except KeyError as missing:
        raise AudioError("sox stat gave no %s for %s" % (missing, path))


def to_db(amplitude):
    return 20.0 * math.log10(amplitude) if amplitude > 0 else -120.0


def from_db(decibels):
    return 10.0 ** (decibels / 20.0)


# Look-ahead peak limiter (sox compand with a matching delay): only the few samples
# above -6 dBFS are pulled down, so the body of a clip keeps its level.
LIMITER = ["compand", "0.001,0.06", "6:-60,-60,-6,-6,0,-3", "0", "-90", "0.001"]


def normalise(src, dst, target_rms_db, peak_ceiling_db):
    """Scale src so its RMS is target_rms_db with its peak under the ceiling.

    A clip whose peaks would pass the ceiling at the target level goes through the
    limiter first; only if it still cannot fit is it made quieter, because a clip
    that is a little too quiet is still usable and one that clips is not.
    """
    levels = stat(src)
    if levels["rms"] <= 0:
        raise AudioError("silent clip: %s" % src)
    gain = target_rms_db - to_db(levels["rms"])
    if to_db(levels["peak"]) + gain <= peak_ceiling_db:
        sox([src, dst, "gain", "%.3f" % gain])
        return
    limited = dst + ".limited.wav"
    sox([src, "-e", "floating-point", "-b", "32", limited, "gain", "%.3f" % gain] + LIMITER)
    levels = stat(limited)
    gain = min(target_rms_db - to_db(levels["rms"]), peak_ceiling_db - to_db(levels["peak"]))
    sox([limited, "-e", "signed-integer", "-b", "16", dst, "gain", "%.3f" % gain])
    os.remove(limited)


def encode_ogg(src, dst):
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    sox([src, "-C", OGG_QUALITY, dst])


def write_wav(path, samples, rate=SAMPLE_RATE):
    """Write mono float samples (-1..1) as 16-bit PCM; values past full scale are clamped."""
    frames = bytearray()
    pack = struct.Struct("<h").pack
    for value in samples:
        clamped = max(-1.0, min(1.0, value))
        frames += pack(int(round(clamped * 32767)))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))


def read_tsv(path):
    """Rows of a tab-separated table with a header line; '#' lines and blank lines are skipped."""
    with open(path, encoding="utf-8") as table:
        lines = [line.rstrip("\n") for line in table if line.strip() and not line.startswith("#")]
    header = lines[0].split("\t")
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        cells = line.split("\t")
        if len(cells) != len(header):
            raise AudioError("%s: row %d has %d cells, expected %d" % (path, number, len(cells), len(header)))
        rows.append(dict(zip(header, cells)))
    return rows
