"""Signal building blocks on plain lists of floats (standard library only)."""

import math
import random

TAU = 2.0 * math.pi


def silence(seconds, rate):
    return [0.0] * int(seconds * rate)


def add_into(buffer, signal, start, gain=1.0, wrap=False):
    """Mixes signal into buffer at sample start; with wrap the tail continues at the
    beginning, which keeps a loop seamless."""
    n = len(buffer)
    for i, v in enumerate(signal):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buffer[j] += v * gain


def envelope(n, rate, attack, decay, sustain=0.0, release=0.0, hold=0.0):
    """Attack, hold, exponential decay towards sustain, linear release at the end."""
    a = max(1, int(attack * rate))
    h = int(hold * rate)
    r = int(release * rate)
    out = []
    k = 1.0 / max(1e-4, decay * rate)
    for i in range(n):
        if i < a:
            v = i / a
        elif i < a + h:
            v = 1.0
        else:
            v = sustain + (1.0 - sustain) * math.exp(-(i - a - h) * k)
        if r and i > n - r:
            v *= (n - i) / r
        out.append(v)
    return out


def tone(freq, seconds, rate, partials=((1, 1.0),), decay=1.0, attack=0.005, vibrato=0.0,
         vibrato_rate=5.0, detune=0.0, decay_tilt=1.5):
    """A struck tone: partials (ratio, amplitude), each dying faster the higher it is."""
    n = int(seconds * rate)
    out = [0.0] * n
    a = max(1, int(attack * rate))
    for ratio, amp in partials:
        f = freq * ratio * (1.0 + detune)
        k = 1.0 / max(1e-4, decay * rate / (ratio ** (decay_tilt - 1.0) if ratio > 1 else 1.0))
        phase, step = 0.0, TAU * f / rate
        for i in range(n):
            if vibrato:
                phase += step * (1.0 + vibrato * math.sin(TAU * vibrato_rate * i / rate))
            else:
                phase += step
            env = (i / a if i < a else 1.0) * math.exp(-i * k)
            out[i] += amp * env * math.sin(phase)
    tail = min(n, int(0.06 * rate))
    for i in range(tail):
        out[n - 1 - i] *= i / tail
    return out


MUSIC_BOX = ((1, 1.0), (2.0, 0.25), (5.4, 0.12), (8.9, 0.05))
PIANO = ((1, 1.0), (2, 0.42), (3, 0.2), (4, 0.12), (5, 0.06), (6.02, 0.04))
BELL = ((0.5, 0.35), (1, 1.0), (1.19, 0.4), (1.56, 0.3), (2.0, 0.35), (2.74, 0.22),
        (3.76, 0.12), (5.4, 0.06))
GLASS = ((1, 1.0), (2.32, 0.6), (4.25, 0.4), (6.63, 0.3), (9.38, 0.15))
METAL = ((1, 1.0), (1.48, 0.7), (2.13, 0.6), (2.91, 0.45), (3.77, 0.35), (4.89, 0.2),
         (6.12, 0.12))


def noise(n, rng, colour="white"):
    if colour == "white":
        return [rng.uniform(-1.0, 1.0) for _ in range(n)]
    out, last = [], 0.0
    for _ in range(n):
        last = last * 0.985 + rng.uniform(-1.0, 1.0) * 0.12
        out.append(last)
    return out


def biquad(signal, rate, kind, freq, q=0.707):
    """RBJ cookbook lowpass, highpass or bandpass."""
    w = TAU * min(freq, rate * 0.45) / rate
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * q)
    if kind == "low":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "high":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    else:
        b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in signal:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def sweep_filter(signal, rate, kind, f0, f1, q=0.707, block=256):
    """A filter whose cutoff glides from f0 to f1 (exponentially), block by block."""
    out = []
    n = len(signal)
    state = [0.0, 0.0, 0.0, 0.0]
    for start in range(0, n, block):
        t = start / max(1, n - 1)
        f = f0 * (f1 / f0) ** t
        w = TAU * min(f, rate * 0.45) / rate
        cw, sw = math.cos(w), math.sin(w)
        alpha = sw / (2.0 * q)
        if kind == "low":
            b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        elif kind == "high":
            b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        else:
            b0, b1, b2 = alpha, 0.0, -alpha
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
        b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
        x1, x2, y1, y2 = state
        for x in signal[start:start + block]:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x, y1, y
            out.append(y)
        state = [x1, x2, y1, y2]
    return out


def multiply(a, b):
    return [x * y for x, y in zip(a, b)]


def thump(rate, f0=110.0, f1=45.0, seconds=0.35, decay=0.08):
    """A soft low impact: a sine falling in pitch."""
    n = int(seconds * rate)
    out, phase = [], 0.0
    for i in range(n):
        t = i / rate
        f = f1 + (f0 - f1) * math.exp(-t / 0.04)
        phase += TAU * f / rate
        out.append(math.sin(phase) * math.exp(-t / decay) * min(1.0, i / (0.002 * rate)))
    return out


def burst(rate, rng, seconds, kind="band", freq=1000.0, q=1.0, decay=0.05, attack=0.001):
    """A short filtered noise hit."""
    n = int(seconds * rate)
    env = envelope(n, rate, attack, decay)
    sig = multiply(noise(n, rng), env)
    return biquad(sig, rate, kind, freq, q)


def fade_ends(signal, rate, fade_in=0.004, fade_out=0.03):
    n = len(signal)
    a, b = min(n // 2, int(fade_in * rate)), min(n // 2, int(fade_out * rate))
    for i in range(a):
        signal[i] *= i / a
    for i in range(b):
        signal[n - 1 - i] *= i / b
    return signal


def gated_rms(signal, rate, block=0.05, window=30.0):
    """RMS over the blocks within `window` dB of the loudest one, so short sounds
    with gaps (footsteps, knocks) are judged by what is heard."""
    size = max(1, int(block * rate))
    blocks = []
    for start in range(0, len(signal), size):
        chunk = signal[start:start + size]
        if chunk:
            blocks.append(sum(x * x for x in chunk) / len(chunk))
    if not blocks:
        return 0.0
    loudest = max(blocks)
    limit = loudest * 10 ** (-window / 10.0)
    kept = [b for b in blocks if b >= limit]
    return math.sqrt(sum(kept) / len(kept))


def rng_for(name):
    return random.Random(sum(ord(c) * (i + 7) for i, c in enumerate(name)))
