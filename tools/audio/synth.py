"""A tiny synthesiser on plain Python lists (standard library only, no numpy).

Signals are lists of floats at SAMPLE_RATE. Layers are described by dictionaries so
that effect and instrument recipes can be tables of data.
"""

import math
import random

from audio_tools import SAMPLE_RATE

TWO_PI = 2.0 * math.pi


def seconds(count):
    return int(round(count * SAMPLE_RATE))


def envelope(length, attack, decay, shape="exp"):
    """Attack ramp then decay: 'exp' falls by 60 dB over decay, 'lin' falls linearly to 0."""
    attack_n = max(1, seconds(attack))
    out = []
    for index in range(length):
        if index < attack_n:
            out.append(index / attack_n)
            continue
        t = (index - attack_n) / SAMPLE_RATE
        if shape == "exp":
            out.append(10.0 ** (-3.0 * t / max(decay, 1e-4)))
        else:
            out.append(max(0.0, 1.0 - t / max(decay, 1e-4)))
    # Always land on silence: a clip that stops on a non-zero sample clicks.
    tail = min(length, seconds(0.004))
    for index in range(tail):
        out[length - 1 - index] *= index / tail
    return out


def oscillator(length, f0, f1, partials=((1, 1.0),), vibrato=(0.0, 0.0), glide="exp"):
    """Additive tone gliding from f0 to f1 Hz; vibrato = (rate Hz, depth as a fraction)."""
    rate, depth = vibrato
    out = [0.0] * length
    phase = 0.0
    for index in range(length):
        progress = index / max(1, length - 1)
        if glide == "exp":
            freq = f0 * (f1 / f0) ** progress
        else:
            freq = f0 + (f1 - f0) * progress
        if depth:
            freq *= 1.0 + depth * math.sin(TWO_PI * rate * index / SAMPLE_RATE)
        phase += TWO_PI * freq / SAMPLE_RATE
        out[index] = sum(amp * math.sin(mult * phase) for mult, amp in partials)
    return out


def white_noise(length, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(length)]


def one_pole_lowpass(signal, cutoff):
    coeff = math.exp(-TWO_PI * cutoff / SAMPLE_RATE)
    out, state = [], 0.0
    for value in signal:
        state = (1.0 - coeff) * value + coeff * state
        out.append(state)
    return out


def bandpass(signal, centre, q):
    """RBJ biquad band-pass (0 dB peak gain)."""
    w0 = TWO_PI * centre / SAMPLE_RATE
    alpha = math.sin(w0) / (2.0 * q)
    a0 = 1.0 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2.0 * math.cos(w0) / a0, (1.0 - alpha) / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x0 in signal:
        y0 = b0 * x0 + b2 * x2 - a1 * y1 - a2 * y2
        out.append(y0)
        x2, x1, y2, y1 = x1, x0, y1, y0
    return out


def apply_filter(signal, spec):
    if spec is None:
        return signal
    kind = spec[0]
    if kind == "lowpass":
        return one_pole_lowpass(one_pole_lowpass(signal, spec[1]), spec[1])
    if kind == "bandpass":
        return bandpass(signal, spec[1], spec[2])
    raise ValueError("unknown filter %r" % (kind,))


def tone_layer(layer, rng):
    length = seconds(layer["dur"])
    signal = oscillator(length, layer["f0"], layer.get("f1", layer["f0"]),
                        layer.get("partials", ((1, 1.0),)), layer.get("vibrato", (0.0, 0.0)),
                        layer.get("glide", "exp"))
    return signal


def noise_layer(layer, rng):
    return apply_filter(white_noise(seconds(layer["dur"]), rng), layer.get("filter"))


LAYER_KINDS = {"tone": tone_layer, "noise": noise_layer}


def render_layer(layer, rng):
    raw = LAYER_KINDS[layer["kind"]](layer, rng)
    env = envelope(len(raw), layer.get("attack", 0.003), layer.get("decay", layer["dur"]),
                   layer.get("shape", "exp"))
    gain = layer.get("gain", 1.0)
    return [value * amp * gain for value, amp in zip(raw, env)]


def expand_scatter(layer, rng):
    """A 'scatter' layer is many copies of a small layer at random times and pitches
    (bubbles, grains of rice, droplets)."""
    copies = []
    for _ in range(layer["count"]):
        grain = dict(layer["grain"])
        spread = rng.uniform(*layer.get("pitch_spread", (1.0, 1.0)))
        for key in ("f0", "f1"):
            if key in grain:
                grain[key] = grain[key] * spread
        if "filter" in grain and grain["filter"][0] == "bandpass":
            grain["filter"] = ("bandpass", grain["filter"][1] * spread, grain["filter"][2])
        grain["at"] = layer.get("at", 0.0) + rng.uniform(0.0, layer["span"])
        grain["gain"] = grain.get("gain", 1.0) * rng.uniform(*layer.get("gain_spread", (1.0, 1.0)))
        copies.append(grain)
    return copies


def mix_into(buffer, signal, offset):
    needed = offset + len(signal)
    if needed > len(buffer):
        buffer.extend([0.0] * (needed - len(buffer)))
    for index, value in enumerate(signal):
        buffer[offset + index] += value


def render(layers, seed):
    """Mix a list of layers (each with an 'at' start time in seconds) into one signal."""
    rng = random.Random(seed)
    flat = []
    for layer in layers:
        flat.extend(expand_scatter(layer, rng) if layer["kind"] == "scatter" else [layer])
    buffer = []
    for layer in flat:
        mix_into(buffer, render_layer(layer, rng), seconds(layer.get("at", 0.0)))
    return buffer
