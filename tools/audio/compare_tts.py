#!/usr/bin/env python3
"""Measure festival (festvox-ru) against espeak-ng (Russian) on a few game lines and
print a Markdown table: output rate, length, DC offset, peak, RMS, synthesis time.
Not part of make_all.sh (the game's voices need only espeak-ng); kept so the choice
written down in README.md can be re-checked.

Usage: compare_tts.py   (needs festival, festvox-ru, espeak-ng, sox)
"""

import os
import subprocess
import tempfile
import time

import audio_tools as at

LINES = ("Молодец!", "Попробуй ещё раз!", "Расставь вещи по местам!", "Му-у! Привет!",
         "Привет! Добро пожаловать на полянку!")

def festival(text, txt, wav):
    # text2wave reads the text from a file; festvox-ru expects UTF-8.
    with open(txt, "w", encoding="utf-8") as out:
        out.write(text)
    at.run(["text2wave", "-eval", "(voice_msu_ru_nsh_clunits)", txt, "-o", wav])


def espeak(text, _txt, wav):
    at.run(["espeak-ng", "-v", "ru+f3", "-w", wav, "--", text])


ENGINES = {"festival msu_ru_nsh": festival, "espeak-ng ru+f3": espeak}


def dc_offset(wav):
    result = at.run(["sox", wav, "-n", "stat"])
    for line in result.stderr.splitlines():
        if line.startswith("Mean    amplitude"):
            return float(line.split(":")[1])
    return 0.0


def rate(wav):
    return subprocess.run(["soxi", "-r", wav], capture_output=True, text=True).stdout.strip()


def main():
    print("| engine | line | rate Hz | length s | DC offset | peak dBFS | RMS dBFS | synth ms |")
    print("| --- | --- | ---: | ---: | ---: | ---: | ---: | ---: |")
    with tempfile.TemporaryDirectory() as work:
        for engine, speak in ENGINES.items():
            for number, text in enumerate(LINES):
                txt = os.path.join(work, "%d.txt" % number)
                wav = os.path.join(work, "%d.wav" % number)
                start = time.perf_counter()
                speak(text, txt, wav)
                elapsed = (time.perf_counter() - start) * 1000
                levels = at.stat(wav)
                print("| %s | %s | %s | %.2f | %+.4f | %.1f | %.1f | %.0f |" % (
                    engine, text, rate(wav), levels["length"], dc_offset(wav),
                    at.to_db(levels["peak"]), at.to_db(levels["rms"]), elapsed))


if __name__ == "__main__":
    main()
