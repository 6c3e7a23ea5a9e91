#!/usr/bin/env python3
"""Synthesises every music loop and sound effect and encodes them as Ogg Vorbis:
assets/Sound/BGM/<Piece>.ogg and assets/Sound/SE/<Effect>.ogg.

Clips are written as WAV to a temporary folder, given reverb by sox, brought to
one loudness per kind (a gated RMS, so pauses inside a clip don't count) and
encoded with oggenc. Music reverb is applied to three copies of the loop and the
middle copy kept, so the reverb tail of the end already sounds at the start.

Usage: tools/sound/build.py [assets-dir] [name ...]"""

import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ProcessPoolExecutor

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dsp  # noqa: E402
import effects  # noqa: E402
import music  # noqa: E402

SE_TARGET_DB = -18.0
BGM_TARGET_DB = -22.0
PEAK = 10 ** (-1.0 / 20)  # -1 dBFS


def write_wav(path, channels, rate):
    """channels: list of equally long float lists in -1..1."""
    n = len(channels[0])
    frames = bytearray()
    pack = struct.Struct("<h").pack
    for i in range(n):
        for ch in channels:
            v = max(-1.0, min(1.0, ch[i]))
            frames += pack(int(round(v * 32767)))
    with wave.open(path, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def read_wav(path):
    with wave.open(path, "rb") as w:
        count, n = w.getnchannels(), w.getnframes()
        data = w.readframes(n)
    values = struct.unpack("<%dh" % (len(data) // 2), data)
    return [[v / 32768.0 for v in values[c::count]] for c in range(count)]


def sox(*args):
    subprocess.run(["sox", *args], check=True, stderr=subprocess.DEVNULL)


def encode(wav, ogg, quality):
    os.makedirs(os.path.dirname(ogg), exist_ok=True)
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "-o", ogg, wav], check=True)


def loudness(channels, rate):
    mid = [sum(v) / len(v) for v in zip(*channels)] if len(channels) > 1 else channels[0]
    return dsp.gated_rms(mid, rate)


def normalise(channels, rate, target_db, max_limiting_db=6.0):
    """Brings the gated RMS to target_db. Peaks that would pass -1 dBFS are rounded
    off by a soft limiter, by at most max_limiting_db; beyond that the gain is held."""
    peak = max(abs(v) for ch in channels for v in ch) or 1.0
    gain = 10 ** (target_db / 20.0) / max(loudness(channels, rate), 1e-9)
    gain = min(gain, PEAK / peak * 10 ** (max_limiting_db / 20.0))
    knee = 0.6
    out = []
    for ch in channels:
        limited = []
        for v in ch:
            x = abs(v * gain) / PEAK
            if x > knee:
                x = knee + (1.0 - knee) * math.tanh((x - knee) / (1.0 - knee))
            limited.append(math.copysign(x * PEAK, v))
        out.append(limited)
    return out


def trim_tail(channels, rate, floor_db=-60.0):
    limit = 10 ** (floor_db / 20.0)
    end = len(channels[0])
    while end > rate // 10 and max(abs(ch[end - 1]) for ch in channels) < limit:
        end -= 1
    return [ch[:end] for ch in channels]


def build_effect(name, work, assets):
    rate = effects.RATE
    samples, reverb = effects.EFFECTS[name](dsp.rng_for(name))
    # A few silent samples first, so the fade-in never eats the attack.
    samples = [0.0] * int(0.005 * rate) + samples
    peak = max(abs(v) for v in samples) or 1.0
    samples = [v * 0.5 / peak for v in samples]
    dry = os.path.join(work, "se-%s-dry.wav" % name)
    write_wav(dry, [samples], rate)
    if reverb:
        wet = os.path.join(work, "se-%s-wet.wav" % name)
        sox(dry, wet, "pad", "0", "1.5", "reverb", str(reverb), "50", "60", "100", "0", "-4")
        channels = trim_tail(read_wav(wet), rate)
    else:
        channels = [samples]
    channels = [dsp.fade_ends(ch, rate) for ch in channels]
    channels = normalise(channels, rate, SE_TARGET_DB)
    final = os.path.join(work, "se-%s.wav" % name)
    write_wav(final, channels, rate)
    encode(final, os.path.join(assets, "Sound", "SE", name + ".ogg"), 3)
    return name


def build_piece(index, work, assets):
    piece = music.PIECES[index]
    rate = music.RATE
    loop = piece.render()
    peak = max(abs(v) for v in loop) or 1.0
    loop = [v * 0.4 / peak for v in loop]
    dry = os.path.join(work, "bgm-%s-dry.wav" % piece.name)
    write_wav(dry, [loop * 3], rate)
    wet = os.path.join(work, "bgm-%s-wet.wav" % piece.name)
    n = len(loop)
    sox(dry, wet, "remix", "1", "1", "reverb", "70", "40", "100", "100", "20", "-3",
        "trim", "%ds" % n, "%ds" % n)
    channels = normalise(read_wav(wet), rate, BGM_TARGET_DB)
    final = os.path.join(work, "bgm-%s.wav" % piece.name)
    write_wav(final, channels, rate)
    encode(final, os.path.join(assets, "Sound", "BGM", piece.name + ".ogg"), 2)
    return piece.name


def db(v):
    return 20 * math.log10(max(v, 1e-9))


def stat(path, work):
    """Length, RMS and peak (dBFS) as `sox FILE -n stat` reports them, and the gated
    loudness the clips are normalised by, measured on the decoded file."""
    out = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True).stderr
    rms = float(re.search(r"RMS\s+amplitude:\s+([0-9.]+)", out).group(1))
    peak = float(re.search(r"Maximum amplitude:\s+([0-9.]+)", out).group(1))
    length = float(re.search(r"Length \(seconds\):\s+([0-9.]+)", out).group(1))
    decoded = os.path.join(work, "decoded.wav")
    sox(path, "-b", "16", decoded)
    with wave.open(decoded, "rb") as w:
        rate = w.getframerate()
    return length, db(rms), db(peak), db(loudness(read_wav(decoded), rate))


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else "assets"
    only = set(sys.argv[2:])
    work = tempfile.mkdtemp(prefix="yonkai-sound-")
    try:
        with ProcessPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
            jobs = [pool.submit(build_piece, k, work, assets)
                    for k, p in enumerate(music.PIECES) if not only or p.name in only]
            jobs += [pool.submit(build_effect, name, work, assets)
                     for name in effects.EFFECTS if not only or name in only]
            for job in jobs:
                job.result()
        print("%-18s %7s %9s %9s %9s" % ("clip", "seconds", "RMS dBFS", "peak dBFS", "gated"))
        for folder, names in (("BGM", [p.name for p in music.PIECES]),
                              ("SE", list(effects.EFFECTS))):
            for name in names:
                if only and name not in only:
                    continue
                figures = stat(os.path.join(assets, "Sound", folder, name + ".ogg"), work)
                print("%-18s %7.2f %9.1f %9.1f %9.1f" % (("%s/%s" % (folder, name),) + figures))
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
