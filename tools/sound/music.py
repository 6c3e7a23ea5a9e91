"""The background music: one seamless loop per piece.

Each piece is a few layers (drone, pad, arpeggio, melody, pulse, ticks, wind)
written into a circular buffer: notes that ring past the end continue at the
start, and every slow modulation completes whole cycles over the loop, so the
last sample runs straight into the first."""

import math

import dsp

RATE = 32000

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
    "locrian": [0, 1, 3, 5, 6, 8, 10],
    "whole": [0, 2, 4, 6, 8, 10],
}


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


class Piece:
    def __init__(self, name, tempo, beats, bars, root, scale, chords, layers):
        self.name, self.tempo, self.beats, self.bars = name, tempo, beats, bars
        self.root, self.scale, self.chords, self.layers = root, SCALES[scale], chords, layers
        self.beat = 60.0 / tempo
        self.length = int(round(bars * beats * self.beat * RATE))

    def note(self, degree, octave=0):
        """MIDI note of a scale degree (any integer, wrapping over octaves)."""
        n = len(self.scale)
        return self.root + 12 * (octave + degree // n) + self.scale[degree % n]

    def chord(self, bar):
        d = self.chords[bar % len(self.chords)]
        return [d, d + 2, d + 4]

    def at(self, bar, beat):
        return int(round((bar * self.beats + beat) * self.beat * RATE))

    def loop_hz(self, f):
        """Nearest frequency that fits a whole number of cycles into the loop."""
        cycles = max(1, round(f * self.length / RATE))
        return cycles * RATE / self.length

    def render(self):
        buf = [0.0] * self.length
        rng = dsp.rng_for(self.name)
        for layer in self.layers:
            layer(self, buf, rng)
        return buf


# Layers ------------------------------------------------------------------------

def drone(degrees, octave=-2, amp=0.12, wobble=0.3):
    def layer(p, buf, rng):
        for k, d in enumerate(degrees):
            f = p.loop_hz(hz(p.note(d, octave)))
            lfo = p.loop_hz(1.0 / (7.0 + 3 * k))
            beat = p.loop_hz(f * 1.003) - f  # a slow beating second voice
            for i in range(p.length):
                t = i / RATE
                a = amp * (1.0 - wobble + wobble * math.sin(dsp.TAU * lfo * t + k))
                buf[i] += a * (math.sin(dsp.TAU * f * t) +
                               0.5 * math.sin(dsp.TAU * (f + beat) * t + 1.0) +
                               0.2 * math.sin(dsp.TAU * 2 * f * t))
    return layer


def pad(octave=-1, amp=0.05, voices=3):
    """Soft chords swelling in and out over each bar."""
    def layer(p, buf, rng):
        bar_len = p.at(1, 0)
        for bar in range(p.bars):
            n = int(bar_len * 1.6)
            env = dsp.envelope(n, RATE, attack=bar_len / RATE * 0.5, decay=9.0, sustain=0.8,
                               release=bar_len / RATE * 0.9)
            for d in p.chord(bar)[:voices]:
                f = hz(p.note(d, octave))
                sig = [0.0] * n
                for det in (-0.004, 0.0, 0.004):
                    step = dsp.TAU * f * (1 + det) / RATE
                    ph = rng.uniform(0, dsp.TAU)
                    for i in range(n):
                        sig[i] += math.sin(ph + step * i) + 0.15 * math.sin(2 * (ph + step * i))
                dsp.add_into(buf, dsp.multiply(sig, env), p.at(bar, 0), amp, wrap=True)
    return layer


def _play(p, buf, midi, start, seconds, timbre, amp, decay=1.0, **kw):
    # Let every note ring out to about -40 dB so no tail is cut off audibly.
    seconds = min(6.0, max(seconds, decay * 4.6))
    sig = dsp.tone(hz(midi), seconds, RATE, timbre, decay=decay, **kw)
    dsp.add_into(buf, sig, start, amp, wrap=True)


def arpeggio(pattern, timbre=dsp.PIANO, octave=0, amp=0.16, step=0.5, decay=0.9,
             seconds=2.0):
    """pattern: chord tone indexes (0-2, 3+ go up an octave), one per step of beats."""
    def layer(p, buf, rng):
        per_bar = int(p.beats / step)
        for bar in range(p.bars):
            tones = p.chord(bar)
            for k in range(per_bar):
                idx = pattern[k % len(pattern)]
                if idx is None:
                    continue
                midi = p.note(tones[idx % 3], octave + idx // 3)
                accent = 1.0 if k == 0 else 0.75
                _play(p, buf, midi, p.at(bar, k * step), seconds, timbre,
                      amp * accent * rng.uniform(0.85, 1.0), decay=decay)
    return layer


def bass(octave=-2, amp=0.2, beats=(0,), timbre=dsp.PIANO, decay=1.4, seconds=3.0):
    def layer(p, buf, rng):
        for bar in range(p.bars):
            root = p.chord(bar)[0]
            for b in beats:
                _play(p, buf, p.note(root, octave), p.at(bar, b), seconds, timbre, amp,
                      decay=decay)
    return layer


RHYTHMS = {
    "sparse": [[0, 2.5], [0], [1, 2], [0, 3]],
    "calm": [[0, 1, 2], [0, 1.5, 3], [0, 2, 3], [0, 1, 2, 3]],
    "busy": [[0, 0.5, 1, 2, 3], [0, 1, 1.5, 2, 3], [0, 0.5, 1.5, 2, 2.5, 3]],
    "waltz": [[0, 1, 2], [0, 2], [0, 1.5, 2]],
}


def melody(timbre=dsp.MUSIC_BOX, octave=1, amp=0.22, density="calm", decay=1.2,
           seconds=2.2, wobble=0.0, form="AABA", span=(0, 9), **kw):
    """A phrase of four bars made once, then repeated in the given form with small
    changes, so the loop sounds composed rather than random."""
    def layer(p, buf, rng):
        def phrase(seed):
            r = dsp.rng_for(p.name + seed)
            notes, deg = [], span[0] + 4
            for bar in range(4):
                rhythm = r.choice(RHYTHMS[density])
                rhythm = [b for b in rhythm if b < p.beats]
                for k, b in enumerate(rhythm):
                    deg = max(span[0], min(span[1], deg + r.choice([-2, -1, -1, 1, 1, 2, 0])))
                    notes.append((bar, b, deg, k == 0))
            return notes
        phrases = {"A": phrase("A"), "B": phrase("B")}
        for block in range(p.bars // 4):
            name = form[block % len(form)]
            last_block = block == p.bars // 4 - 1
            for bar, b, deg, strong in phrases[name]:
                abs_bar = block * 4 + bar
                tones = p.chord(abs_bar)
                if strong:
                    # Land on the nearest chord tone at the start of a bar.
                    deg = min((t + 7 * o for t in tones for o in (-1, 0, 1)),
                              key=lambda t: abs(t - deg))
                if last_block and bar == 3 and not strong:
                    continue  # let the last bar breathe before the loop begins again
                detune = rng.uniform(-wobble, wobble) if wobble else 0.0
                _play(p, buf, p.note(deg, octave), p.at(abs_bar, b), seconds, timbre,
                      amp * (1.0 if strong else 0.8), decay=decay, detune=detune, **kw)
    return layer


def pulse(beats=(0,), amp=0.35, f0=90.0, f1=40.0, heartbeat=False):
    def layer(p, buf, rng):
        for bar in range(p.bars):
            for b in beats:
                start = p.at(bar, b)
                dsp.add_into(buf, dsp.thump(RATE, f0, f1, 0.4, 0.09), start, amp, wrap=True)
                if heartbeat:
                    dsp.add_into(buf, dsp.thump(RATE, f0 * 0.9, f1, 0.4, 0.07),
                                 start + int(0.22 * RATE), amp * 0.7, wrap=True)
    return layer


def ticks(step=1.0, amp=0.05, freq=3500.0):
    def layer(p, buf, rng):
        n = int(p.bars * p.beats / step)
        for k in range(n):
            hit = dsp.burst(RATE, rng, 0.03, "band", freq * (1.0 if k % 2 else 0.8), 4.0, 0.006)
            dsp.add_into(buf, hit, int(k * step * p.beat * RATE), amp, wrap=True)
    return layer


def wind(amp=0.08, cutoff=500.0):
    """Brown noise through a low filter, swelling slowly; its end is cross-faded into
    its start so it loops without a seam."""
    def layer(p, buf, rng):
        extra = RATE * 2
        sig = dsp.biquad(dsp.noise(p.length + extra, rng, "brown"), RATE, "low", cutoff)
        for i in range(extra):
            t = i / extra
            sig[i] = sig[i] * t + sig[p.length + i] * (1.0 - t)
        lfo = p.loop_hz(1.0 / 11.0)
        for i in range(p.length):
            swell = 0.6 + 0.4 * math.sin(dsp.TAU * lfo * i / RATE)
            buf[i] += sig[i] * amp * 6.0 * swell
    return layer


def whistle(degree, octave=2, amp=0.02):
    """A thin high tone that comes and goes, barely there."""
    def layer(p, buf, rng):
        f = p.loop_hz(hz(p.note(degree, octave)))
        lfo = p.loop_hz(1.0 / 13.0)
        for i in range(p.length):
            t = i / RATE
            a = max(0.0, math.sin(dsp.TAU * lfo * t)) ** 3
            buf[i] += amp * a * math.sin(dsp.TAU * f * t)
    return layer


def scrapes(count=6, amp=0.12):
    """Metal dragged somewhere far off: band-passed noise sliding in pitch."""
    def layer(p, buf, rng):
        for k in range(count):
            n = int(rng.uniform(0.6, 1.4) * RATE)
            env = dsp.envelope(n, RATE, 0.2, 0.3)
            sig = dsp.sweep_filter(dsp.multiply(dsp.noise(n, rng), env), RATE, "band",
                                   rng.uniform(1500, 2500), rng.uniform(600, 900), q=12.0)
            dsp.add_into(buf, sig, int(rng.uniform(0, 1) * p.length), amp * 3, wrap=True)
    return layer


PIECES = [
    Piece("Title", 66, 4, 16, 57, "harmonic", [0, 5, 2, 6, 0, 5, 3, 4],
          [drone([0, 4]), pad(), melody(density="sparse", amp=0.24), bass(amp=0.14),
           wind(0.05)]),
    Piece("TirelTheme", 84, 4, 16, 62, "major", [0, 4, 5, 3, 0, 4, 3, 4],
          [pad(amp=0.035), arpeggio([0, 2, 1, 3, 0, 2, 1, 4], amp=0.11, octave=-1),
           melody(timbre=dsp.PIANO, octave=0, amp=0.2, density="calm", decay=1.0),
           bass(amp=0.12)]),
    Piece("MaeloTheme", 100, 3, 24, 65, "major", [0, 3, 4, 0, 5, 3, 4, 4],
          [melody(octave=1, amp=0.22, density="waltz", decay=0.8),
           bass(beats=(0,), amp=0.15, decay=0.6, seconds=1.2),
           arpeggio([None, 1, 2], amp=0.07, octave=0, step=1.0, decay=0.4, seconds=1.0),
           ticks(step=1.0, amp=0.03)]),
    Piece("QuennaTheme", 72, 4, 16, 64, "minor", [0, 5, 3, 4, 0, 5, 6, 4],
          [pad(amp=0.03), arpeggio([0, 1, 2, 3, 4, 3, 2, 1], amp=0.1, octave=-1, decay=1.2),
           melody(timbre=dsp.PIANO, octave=1, amp=0.14, density="sparse", decay=1.6,
                  seconds=3.0)]),
    Piece("DorvikTheme", 64, 4, 12, 60, "minor", [0, 3, 5, 4],
          [drone([0], amp=0.1), bass(beats=(0, 2), amp=0.16, decay=1.0),
           arpeggio([0, None, 2, None, 1, None, 3, None], amp=0.08, octave=-1),
           melody(octave=1, amp=0.12, density="sparse", wobble=0.008), ticks(2.0, 0.035)]),
    Piece("OmbrineTheme", 56, 3, 16, 60, "whole", [0, 2, 1, 3],
          [drone([0, 3], amp=0.09), wind(0.06, 400.0),
           melody(octave=1, amp=0.24, density="waltz", wobble=0.02, decay=1.8, seconds=3.0,
                  vibrato=0.004, vibrato_rate=0.7),
           whistle(4, 2, 0.012)]),
    Piece("GorimTheme", 54, 4, 12, 52, "phrygian", [0, 1, 0, 6],
          [drone([0, 4], amp=0.13), pulse(beats=(0,), amp=0.4, f0=70, f1=35),
           melody(timbre=dsp.PIANO, octave=-1, amp=0.16, density="sparse", decay=1.6,
                  seconds=3.0), wind(0.05, 300.0)]),
    Piece("HalvekTheme", 92, 4, 20, 54, "harmonic", [0, 0, 1, 4, 0, 3, 1, 4],
          [arpeggio([0, 3, 1, 3, 0, 3, 2, 3], amp=0.1, octave=-1, decay=0.35, seconds=0.8),
           pulse(beats=(0, 1, 2, 3), amp=0.12, f0=80, f1=40),
           melody(octave=2, amp=0.1, density="sparse", wobble=0.01, form="ABAB"),
           drone([0, 3], amp=0.06)]),
    Piece("BastelTheme", 80, 4, 16, 55, "major", [0, 5, 3, 4, 0, 2, 3, 4],
          [pad(amp=0.04), arpeggio([0, 1, 2, 1], amp=0.09, octave=0, step=1.0, decay=1.2),
           melody(timbre=dsp.PIANO, octave=1, amp=0.16, density="calm", decay=1.2),
           bass(amp=0.12)]),
    Piece("Expedition", 70, 4, 16, 50, "dorian", [0, 0, 3, 6],
          [drone([0, 4], amp=0.1), ticks(1.0, 0.04), pulse(beats=(0, 2), amp=0.12, f0=60),
           melody(timbre=dsp.BELL, octave=1, amp=0.09, density="sparse", decay=2.0,
                  seconds=3.0, form="ABAB")]),
    Piece("Memo", 60, 4, 12, 57, "minor", [0, 5, 3, 6],
          [pad(amp=0.05, octave=-1), drone([0], amp=0.06),
           melody(timbre=dsp.PIANO, octave=0, amp=0.16, density="sparse", decay=2.2,
                  seconds=3.5), melody(octave=2, amp=0.06, density="sparse", form="BABA")]),
    Piece("LifeSaved", 72, 4, 16, 60, "major", [0, 4, 5, 3, 0, 4, 3, 0],
          [pad(amp=0.045), melody(octave=1, amp=0.2, density="calm"),
           arpeggio([0, 1, 2, 3], amp=0.07, octave=-1, step=1.0, decay=1.0), bass(amp=0.1)]),
    Piece("Ginen", 60, 4, 12, 59, "locrian", [0, 1, 0, 4],
          [pulse(beats=(0,), amp=0.35, heartbeat=True, f0=70, f1=35), drone([0, 1], amp=0.08),
           pad(amp=0.03, voices=2), whistle(1, 2, 0.015),
           melody(timbre=dsp.PIANO, octave=-1, amp=0.12, density="sparse", decay=1.8,
                  seconds=3.0)]),
    Piece("NeverLookBack", 128, 4, 24, 50, "phrygian", [0, 1, 0, 1, 0, 6, 0, 1],
          [pulse(beats=(0, 1, 2, 3), amp=0.35, heartbeat=True, f0=80, f1=38),
           arpeggio([0, 3, 0, 3, 1, 3, 0, 4], amp=0.08, octave=0, decay=0.25, seconds=0.6),
           drone([0, 1], amp=0.1, wobble=0.6), scrapes(8, 0.1), whistle(2, 2, 0.012)]),
]
