"""What every sound effect is made of: a table of synth layers, a seed, a volume and sox
finishing effects. Kept soft on purpose: rounded tones, filtered noise, no square waves."""

# Partial sets: (frequency multiple, amplitude).
SINE = ((1, 1.0),)
BELL = ((1, 1.0), (2.76, 0.35), (5.4, 0.12), (8.9, 0.05))
MARIMBA = ((1, 1.0), (3.9, 0.18), (9.2, 0.04))
WARM = ((1, 1.0), (2, 0.3), (3, 0.12))
WOOD = ((1, 1.0), (2.3, 0.4), (4.1, 0.15))

C5, D5, E5, G5, A5 = 523.25, 587.33, 659.25, 783.99, 880.0
C6, E6, G6, C7 = 1046.5, 1318.5, 1568.0, 2093.0


def tone(at, f0, dur, f1=None, partials=SINE, gain=1.0, attack=0.004, decay=None, **extra):
    layer = {"kind": "tone", "at": at, "f0": f0, "f1": f1 or f0, "dur": dur, "partials": partials,
             "gain": gain, "attack": attack, "decay": decay or dur / 2}
    layer.update(extra)
    return layer


def noise(at, dur, filt, gain=1.0, attack=0.002, decay=None, **extra):
    layer = {"kind": "noise", "at": at, "dur": dur, "filter": filt, "gain": gain,
             "attack": attack, "decay": decay or dur / 2}
    layer.update(extra)
    return layer


def scatter(at, span, count, grain, pitch_spread=(0.8, 1.25), gain_spread=(0.5, 1.0)):
    return {"kind": "scatter", "at": at, "span": span, "count": count, "grain": grain,
            "pitch_spread": pitch_spread, "gain_spread": gain_spread}


def bubble(f0, dur=0.05, gain=1.0, at=0.0):
    """A bubble is a short sine gliding up: the resonance of a shrinking air pocket."""
    return tone(at, f0, dur, f1=f0 * 1.9, gain=gain, attack=0.002, decay=dur * 0.7)


def arpeggio(notes, step, partials, dur, gain=0.8, start=0.0):
    return [tone(start + i * step, f, dur, partials=partials, gain=gain, decay=dur * 0.45)
            for i, f in enumerate(notes)]


def munch(seed_shift, centre):
    """Three soft bites: band-passed noise bursts with a little jaw thump under them."""
    layers = []
    for i, at in enumerate((0.0, 0.22, 0.44)):
        layers.append(noise(at, 0.12, ("bandpass", centre * (1 + 0.12 * ((i + seed_shift) % 3)), 1.4),
                            gain=1.6, decay=0.05))
        layers.append(tone(at, 140, 0.08, f1=90, gain=0.35, decay=0.03))
    return layers


REVERB_SMALL = ["reverb", "18", "50", "40"]
REVERB_ROOM = ["reverb", "30", "50", "60"]

# name: (seed, manifest volume, layers, sox finishing effects)
EFFECTS = {
    "Boing": (1, 0.8, [tone(0, 220, 0.55, f1=110, partials=WARM, vibrato=(11, 0.12), decay=0.25)], []),
    "BubbleEffect": (2, 0.8, [scatter(0, 0.45, 7, bubble(500))], REVERB_SMALL),
    "BubbleEffect03": (3, 0.8, [bubble(380, 0.09), tone(0.08, 900, 0.05, f1=1500, gain=0.4)], REVERB_SMALL),
    "BubbleEffectCreate": (4, 0.8, [tone(0, 220, 0.4, f1=820, partials=WARM, vibrato=(18, 0.05), decay=0.3),
                                    scatter(0.1, 0.3, 4, bubble(900, gain=0.5))], REVERB_SMALL),
    "BubbleFall": (5, 0.8, [tone(i * 0.1, 1100 - i * 170, 0.07, f1=(1100 - i * 170) * 1.5, gain=0.9,
                                 decay=0.05) for i in range(5)], REVERB_SMALL),
    "BubbleHit9": (6, 0.9, [bubble(700, 0.045), noise(0, 0.01, ("bandpass", 2500, 1.0), gain=0.4)], []),
    "CollectItem03": (7, 0.8, [tone(0, C6, 0.8, partials=BELL, decay=0.4),
                               tone(0.09, G6, 1.0, partials=BELL, decay=0.55)], REVERB_SMALL),
    "DirtRicePouringGravelDebris05": (8, 0.7, [
        scatter(0, 1.1, 160, noise(0, 0.012, ("bandpass", 3000, 2.0), decay=0.004),
                pitch_spread=(0.6, 1.5), gain_spread=(0.2, 1.0)),
        noise(0, 1.2, ("lowpass", 900), gain=0.25, attack=0.15, decay=1.0, shape="lin")], []),
    "DoorClose": (9, 0.8, [tone(0, 95, 0.3, f1=70, partials=WOOD, decay=0.09),
                           noise(0, 0.08, ("lowpass", 600), gain=0.9, decay=0.03),
                           tone(0.06, 180, 0.12, partials=WOOD, gain=0.3, decay=0.04)], REVERB_ROOM),
    "DoorOpen": (10, 0.7, [tone(0, 260, 0.55, f1=340, partials=WARM, vibrato=(23, 0.06), gain=0.5,
                                attack=0.05, decay=0.5, shape="lin"),
                           tone(0.5, 120, 0.15, partials=WOOD, gain=0.5, decay=0.05)], REVERB_ROOM),
    "Error": (11, 0.7, [tone(0, 330, 0.2, partials=WARM, decay=0.12),
                        tone(0.18, 262, 0.3, partials=WARM, decay=0.16)], REVERB_SMALL),
    "Fail": (12, 0.7, [tone(0, 392, 0.25, f1=370, partials=WARM, vibrato=(6, 0.01), decay=0.2),
                       tone(0.24, 330, 0.45, f1=294, partials=WARM, vibrato=(6, 0.015), decay=0.3)],
             REVERB_SMALL),
    "IceBoxOpen": (13, 0.7, [noise(0, 0.09, ("bandpass", 700, 1.2), gain=1.2, decay=0.04),
                             tone(0.02, 110, 0.45, partials=WARM, gain=0.3, attack=0.05, decay=0.3),
                             tone(0.05, E6, 0.4, partials=BELL, gain=0.15, decay=0.2)], REVERB_ROOM),
    "IceBoxClose": (14, 0.7, [tone(0, 85, 0.25, f1=65, partials=WOOD, decay=0.08),
                              noise(0, 0.06, ("lowpass", 500), gain=0.9, decay=0.025),
                              scatter(0.05, 0.15, 5, tone(0, 2400, 0.03, partials=BELL, decay=0.015),
                                      gain_spread=(0.1, 0.25))], REVERB_ROOM),
    "Jump": (15, 0.8, [tone(0, 260, 0.25, f1=720, partials=WARM, decay=0.2)], []),
    "MagicShineLightSpell03": (16, 0.7, arpeggio([C6, E6, G6, C7, G6, C7], 0.09, BELL, 0.6, gain=0.5)
                               + [scatter(0, 0.9, 25, tone(0, 3000, 0.05, partials=SINE, decay=0.03),
                                          pitch_spread=(0.8, 1.6), gain_spread=(0.05, 0.2))],
                               REVERB_ROOM),
    "MenuButtonClick": (17, 0.9, [tone(0, 1200, 0.04, f1=900, decay=0.015),
                                  noise(0, 0.008, ("bandpass", 3500, 1.5), gain=0.3)], []),
    "Positive4": (18, 0.8, arpeggio([C5, E5, G5], 0.1, MARIMBA, 0.45), REVERB_SMALL),
    "Positive6": (19, 0.8, arpeggio([C5, E5, G5, C6], 0.12, MARIMBA, 0.5)
                  + [tone(0.5, f, 0.9, partials=BELL, gain=0.45, attack=0.01, decay=0.45)
                     for f in (C5, E5, G5, C6)], REVERB_ROOM),
    "Pour": (20, 0.7, [noise(0, 1.3, ("lowpass", 1100), gain=0.9, attack=0.1, decay=1.2, shape="lin"),
                       scatter(0.05, 1.1, 30, bubble(600, 0.04), gain_spread=(0.3, 0.7))], []),
    "Eat1": (21, 0.8, munch(0, 1400), []),
    "Eat2": (22, 0.8, munch(1, 1800), []),
    "Eat3": (23, 0.8, munch(2, 1100), []),
    "Eat4": (24, 0.8, munch(0, 2200)[:4] + [tone(0.36, 300, 0.2, f1=420, partials=WARM, gain=0.3)], []),
    "ShellFall4": (25, 0.8, [tone(i * 0.07 * (1.0 + 0.3 * i), 2600 - 200 * i, 0.06, partials=WOOD,
                                  gain=1.0 - 0.15 * i, decay=0.02) for i in range(5)], REVERB_SMALL),
    "SmallBox": (26, 0.8, [tone(0, 520, 0.15, partials=WOOD, decay=0.05),
                           tone(0.11, 440, 0.15, partials=WOOD, gain=0.7, decay=0.05),
                           noise(0, 0.02, ("bandpass", 1800, 1.0), gain=0.3)], REVERB_SMALL),
    "WatterBubbling": (27, 0.7, [scatter(0, 1.4, 28, bubble(420, 0.06), gain_spread=(0.3, 1.0)),
                                 noise(0, 1.5, ("lowpass", 400), gain=0.15, attack=0.2, decay=1.3,
                                       shape="lin")], REVERB_SMALL),
    "WaterSplash": (28, 0.7, [noise(0, 0.6, ("lowpass", 2500), gain=1.0, attack=0.005, decay=0.25),
                              scatter(0.08, 0.4, 10, bubble(900, 0.04), gain_spread=(0.2, 0.5))],
                    REVERB_SMALL),
    "JumpIn": (29, 0.8, [tone(0, 900, 0.3, f1=220, partials=WARM, decay=0.2),
                         bubble(300, 0.08, at=0.26)], REVERB_SMALL),
    "JumpOut": (30, 0.8, [tone(0, 220, 0.3, f1=900, partials=WARM, decay=0.2)], REVERB_SMALL),
    "PickOnCharacter": (31, 0.8, [tone(0, A5, 0.35, partials=MARIMBA, decay=0.15),
                                  tone(0.06, D5 * 2, 0.3, partials=MARIMBA, gain=0.5, decay=0.12)],
                        REVERB_SMALL),
}
