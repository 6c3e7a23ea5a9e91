"""The sound effects: one short clip per effect name the scripts and screens use.

Each function returns (samples, reverb) where reverb is the sox reverberance
(0 for a dry clip). Loudness and the fades at the ends are applied afterwards."""

import math

import dsp
from dsp import BELL, GLASS, METAL, MUSIC_BOX, PIANO

RATE = 44100


def _mix(length, *items):
    """items: (signal, start seconds, gain)."""
    buf = dsp.silence(length, RATE)
    for sig, start, gain in items:
        dsp.add_into(buf, sig, int(start * RATE), gain)
    return buf


def _step(rng, weight=1.0, hard=False):
    heel = dsp.thump(RATE, 140 * weight, 60, 0.12, 0.025)
    scuff = dsp.burst(RATE, rng, 0.09, "band", 900 if hard else 600, 0.8, 0.02)
    click = dsp.burst(RATE, rng, 0.02, "high", 3000, 0.7, 0.004)
    step = _mix(0.2, (heel, 0, 0.8), (scuff, 0.005, 0.5), (click, 0, 0.2 if hard else 0.08))
    return dsp.biquad(step, RATE, "low", 4500 if hard else 3000)  # soft indoor shoes


def _blip(freq, seconds, timbre=((1, 1.0), (2, 0.2)), decay=0.08):
    return dsp.tone(freq, seconds, RATE, timbre, decay=decay, attack=0.003)


def _slide(rng, seconds, roll=35.0, cutoff=700.0):
    """A sliding door on its rail: low rumble with the wheel's flutter."""
    n = int(seconds * RATE)
    sig = dsp.biquad(dsp.noise(n, rng), RATE, "low", cutoff)
    sig = dsp.biquad(sig, RATE, "high", 80)
    env = dsp.envelope(n, RATE, seconds * 0.3, 9.0, 1.0, seconds * 0.4)
    return [v * e * 2.5 * (0.7 + 0.3 * math.sin(dsp.TAU * roll * i / RATE))
            for i, (v, e) in enumerate(zip(sig, env))]


def select(rng):
    return _blip(1320, 0.12, decay=0.03), 0


def decide(rng):
    return _mix(0.5, (_blip(784, 0.4, BELL, 0.12), 0, 0.6),
                (_blip(1175, 0.45, BELL, 0.15), 0.07, 0.6)), 20


def cancel(rng):
    return _mix(0.4, (_blip(880, 0.3, decay=0.05), 0, 0.6),
                (_blip(587, 0.35, decay=0.07), 0.07, 0.6)), 0


def choice(rng):
    return _mix(0.7, (_blip(659, 0.6, BELL, 0.2), 0, 0.4), (_blip(988, 0.6, BELL, 0.2), 0, 0.3),
                (_blip(1319, 0.6, BELL, 0.15), 0.02, 0.2)), 25


def walk(rng):
    return _mix(2.2, *[(_step(rng), 0.05 + k * 0.5, 1.0 - 0.1 * (k % 2)) for k in range(4)]), 35


def dash(rng):
    return _mix(1.9, *[(_step(rng, 1.2, hard=True), 0.03 + k * 0.22 + rng.uniform(0, 0.02), 1.0)
                       for k in range(8)]), 30


def knock(rng):
    def hit():
        body = dsp.tone(190, 0.25, RATE, ((1, 1.0), (2.3, 0.4), (3.9, 0.2)), decay=0.04)
        return _mix(0.3, (body, 0, 0.8), (dsp.burst(RATE, rng, 0.05, "band", 1200, 1.2, 0.01),
                                          0, 0.6))
    return _mix(1.3, (hit(), 0.02, 1.0), (hit(), 0.3, 0.9), (hit(), 0.58, 1.0)), 40


def rumor(rng):
    """Voices murmuring behind a wall: noise shaped into syllables and formants."""
    n = int(3.0 * RATE)
    buf = [0.0] * n
    for voice in range(5):
        sig = dsp.noise(n, rng)
        sig = dsp.biquad(sig, RATE, "band", rng.uniform(350, 700), 3.0)
        sig = dsp.biquad(sig, RATE, "low", 1400)
        rate = rng.uniform(3.5, 6.0)
        phase = rng.uniform(0, dsp.TAU)
        for i in range(n):
            t = i / RATE
            syll = max(0.0, math.sin(dsp.TAU * rate * t + phase)) ** 2
            phrase = 0.5 + 0.5 * math.sin(dsp.TAU * 0.4 * t + voice)
            buf[i] += sig[i] * syll * phrase
    env = dsp.envelope(n, RATE, 0.5, 9.0, 1.0, 0.8)
    return dsp.multiply(buf, env), 45


def flip(rng):
    n = int(0.45 * RATE)
    sig = dsp.multiply(dsp.noise(n, rng), dsp.envelope(n, RATE, 0.08, 0.12))
    sig = dsp.sweep_filter(sig, RATE, "band", 800, 4000, q=0.8)
    return _mix(0.5, (sig, 0, 1.0), (dsp.burst(RATE, rng, 0.05, "high", 2500, 0.7, 0.01),
                                     0.3, 0.5)), 10


def open_the_door(rng):
    thud = dsp.thump(RATE, 120, 50, 0.3, 0.06)
    return _mix(1.5, (_slide(rng, 1.0, 32), 0, 1.0), (thud, 1.0, 0.8),
                (dsp.burst(RATE, rng, 0.08, "band", 1500, 2.0, 0.02), 1.0, 0.4)), 35


def chime(rng):
    """The school chime, its first two phrases."""
    notes = [76, 72, 74, 67, 67, 74, 76, 72]
    items = []
    for k, m in enumerate(notes):
        f = 440 * 2 ** ((m - 69) / 12.0)
        length = 2.6 if k in (3, 7) else 1.8
        items.append((dsp.tone(f, length, RATE, BELL, decay=1.1), k * 0.75 + (0.3 if k > 3 else 0),
                      0.5))
    return _mix(8.6, *items), 60


def glass(rng):
    items = [(dsp.burst(RATE, rng, 0.3, "high", 3000, 0.7, 0.06), 0, 0.8)]
    for k in range(18):
        f = rng.uniform(2500, 7000)
        items.append((dsp.tone(f, 0.5, RATE, GLASS, decay=rng.uniform(0.05, 0.2)),
                      rng.uniform(0, 0.6) ** 1.5, rng.uniform(0.15, 0.35)))
    return _mix(1.4, *items), 30


def blood(rng):
    splat = dsp.burst(RATE, rng, 0.3, "low", 700, 0.8, 0.06)
    items = [(splat, 0, 1.0), (dsp.thump(RATE, 90, 40, 0.2, 0.04), 0, 0.6)]
    for k in range(5):
        n = int(0.08 * RATE)
        drop = [math.sin(dsp.TAU * (1400 - 9000 * i / RATE) * i / RATE) * math.exp(-i / (0.015 * RATE))
                for i in range(n)]
        items.append((drop, 0.35 + k * 0.22 + rng.uniform(0, 0.08), 0.35))
    return _mix(1.6, *items), 20


def gatya_gatya(rng):
    """A locked door's handle shaken hard."""
    items = []
    t = 0.0
    while t < 1.4:
        rattle = dsp.burst(RATE, rng, 0.06, "band", rng.uniform(1800, 2600), 3.0, 0.015)
        ping = dsp.tone(rng.uniform(900, 1300), 0.1, RATE, METAL, decay=0.02)
        items += [(rattle, t, 0.9), (ping, t, 0.25), (dsp.thump(RATE, 150, 80, 0.08, 0.02), t,
                                                      0.4)]
        t += rng.uniform(0.07, 0.13)
    return _mix(1.7, *items), 30


def iron_roll(rng):
    """A fire extinguisher falling: the clang, a bounce, then rolling."""
    clang = dsp.tone(420, 2.0, RATE, METAL, decay=0.5)
    items = [(clang, 0, 0.7), (dsp.thump(RATE, 160, 60, 0.3, 0.05), 0, 0.9),
             (dsp.tone(455, 1.2, RATE, METAL, decay=0.3), 0.32, 0.35)]
    n = int(1.6 * RATE)
    roll = dsp.biquad(dsp.noise(n, rng), RATE, "band", 900, 2.0)
    roll = [v * (0.6 + 0.4 * math.sin(dsp.TAU * 9 * i / RATE)) * (1 - i / n)
            for i, v in enumerate(roll)]
    items.append((roll, 0.6, 0.6))
    return _mix(2.5, *items), 35


def key_locked(rng):
    click = dsp.tone(2400, 0.05, RATE, METAL, decay=0.008)
    return _mix(0.55, (click, 0.02, 0.7), (dsp.burst(RATE, rng, 0.04, "band", 3000, 2.0, 0.008),
                                           0.02, 0.5),
                (dsp.tone(1700, 0.08, RATE, METAL, decay=0.015), 0.2, 0.8),
                (dsp.thump(RATE, 200, 90, 0.1, 0.02), 0.2, 0.5)), 15


def open_quiet(rng):
    return _mix(1.4, (_slide(rng, 1.2, 28, 450), 0, 0.6)), 30


def close_quiet(rng):
    return _mix(1.3, (_slide(rng, 0.8, 30, 450), 0, 0.6),
                (dsp.thump(RATE, 100, 45, 0.3, 0.05), 0.8, 0.5)), 30


def blow(rng):
    return _mix(0.5, (dsp.thump(RATE, 130, 40, 0.4, 0.07), 0, 1.0),
                (dsp.burst(RATE, rng, 0.12, "low", 1200, 0.7, 0.03), 0, 0.6)), 10


def clothes(rng):
    n = int(0.8 * RATE)
    sig = dsp.biquad(dsp.noise(n, rng), RATE, "band", 2500, 0.6)
    mod = [abs(math.sin(dsp.TAU * 3.2 * i / RATE)) ** 2 * (0.6 + 0.4 * rng.random())
           for i in range(n)]
    return dsp.multiply(dsp.multiply(sig, mod), dsp.envelope(n, RATE, 0.1, 9.0, 1.0, 0.3)), 10


def man_down(rng):
    rustle, _ = clothes(rng)
    return _mix(1.5, (rustle, 0, 0.5), (dsp.thump(RATE, 110, 35, 0.5, 0.12), 0.25, 1.0),
                (dsp.thump(RATE, 90, 35, 0.4, 0.08), 0.45, 0.6),
                (dsp.burst(RATE, rng, 0.2, "low", 500, 0.7, 0.05), 0.25, 0.5)), 30


def wake_up(rng):
    rustle, _ = clothes(rng)
    n = int(0.5 * RATE)
    creak = dsp.sweep_filter(dsp.multiply(dsp.noise(n, rng), dsp.envelope(n, RATE, 0.1, 0.3)),
                             RATE, "band", 700, 1100, q=20.0)
    return _mix(1.6, (rustle, 0, 0.7), (rustle[::-1], 0.6, 0.4), (creak, 0.3, 2.0)), 20


def click(rng):
    body = dsp.tone(1900, 0.06, RATE, ((1, 1.0), (2.7, 0.4)), decay=0.012, attack=0.001)
    return _mix(0.12, (dsp.burst(RATE, rng, 0.02, "high", 2000, 0.7, 0.003), 0, 0.8),
                (dsp.tone(3200, 0.03, RATE, METAL, decay=0.004), 0, 0.4), (body, 0, 0.6)), 0


def quake(rng):
    n = int(3.0 * RATE)
    sig = dsp.biquad(dsp.noise(n, rng, "brown"), RATE, "low", 120)
    sig = dsp.biquad(sig, RATE, "low", 160)
    env = dsp.envelope(n, RATE, 0.8, 9.0, 1.0, 1.2)
    shake = [0.7 + 0.3 * math.sin(dsp.TAU * 5.5 * i / RATE) for i in range(n)]
    return dsp.multiply(dsp.multiply(sig, env), shake), 30


def heavy(rng):
    return _mix(1.4, (dsp.thump(RATE, 90, 28, 0.9, 0.2), 0, 1.0),
                (dsp.burst(RATE, rng, 0.5, "low", 900, 0.7, 0.12), 0, 0.8),
                (dsp.tone(180, 0.8, RATE, METAL, decay=0.15), 0.01, 0.2)), 45


def item(rng):
    notes = [72, 76, 79, 84, 88]
    return _mix(1.4, *[(dsp.tone(440 * 2 ** ((m - 69) / 12.0), 0.9, RATE, MUSIC_BOX, decay=0.4),
                        k * 0.08, 0.4) for k, m in enumerate(notes)]), 40


def horror(rng):
    """A sting: a dissonant cluster swelling over a low drop, a thin screech on top."""
    n = int(2.6 * RATE)
    buf = [0.0] * n
    for m in (49, 50, 55, 56, 61, 62):
        f = 440 * 2 ** ((m - 69) / 12.0)
        ph = rng.uniform(0, dsp.TAU)
        for i in range(n):
            t = i / RATE
            v = sum(math.sin(ph + dsp.TAU * f * k * t * (1 + 0.002 * math.sin(6 * t))) / k
                    for k in (1, 2, 3))
            buf[i] += v * 0.15
    env = dsp.envelope(n, RATE, 0.12, 0.9, 0.0)
    buf = dsp.multiply(buf, env)
    screech = dsp.tone(2960, 1.6, RATE, ((1, 1.0), (1.06, 0.7)), decay=0.5, attack=0.05,
                       vibrato=0.01, vibrato_rate=9)
    return _mix(2.6, (buf, 0, 1.0), (dsp.thump(RATE, 70, 25, 1.2, 0.3), 0, 0.9),
                (screech, 0.05, 0.12)), 50


def shine(rng):
    items = []
    for k in range(12):
        f = 1800 * 2 ** (k / 8.0)
        items.append((dsp.tone(f, 0.8, RATE, GLASS, decay=0.25), k * 0.05, 0.2))
    return _mix(1.6, *items), 50


def save(rng):
    return _mix(0.8, (_blip(880, 0.5, PIANO, 0.15), 0, 0.5), (_blip(1319, 0.6, PIANO, 0.2), 0.1,
                                                              0.5)), 30


def load(rng):
    return _mix(0.8, (_blip(1175, 0.5, PIANO, 0.15), 0, 0.5), (_blip(784, 0.6, PIANO, 0.2), 0.1,
                                                               0.5)), 30


EFFECTS = {
    "Select": select, "Decide": decide, "Cancel": cancel, "Choice": choice, "Walk": walk,
    "Dash": dash, "Knock": knock, "Rumor": rumor, "Flip": flip, "OpenTheDoor": open_the_door,
    "Chime": chime, "Glass": glass, "Blood": blood, "GatyaGatya": gatya_gatya,
    "IronRoll": iron_roll, "KeyLocked": key_locked, "OpenQuiet": open_quiet,
    "CloseQuiet": close_quiet, "Blow": blow, "Clothes": clothes, "ManDown": man_down,
    "WakeUp": wake_up, "Click": click, "Quake": quake, "Heavy": heavy, "Item": item,
    "Horror": horror, "Shine": shine, "Save": save, "Load": load,
}
