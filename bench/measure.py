#!/usr/bin/env python3
"""Whole-process figures of the game in a real window, for bench/run.sh.

  measure.py first-frame OUT RUNS PROBE -- GAME ARGS...
      launch -> the first capture of the screen that is not one flat colour,
      taken by PROBE (bench/probe/FramePoll.cpp), which starts the game
  measure.py idle OUT RUNS SETTLE IDLE -- GAME ARGS...
      resident memory SETTLE seconds after launch, then the CPU time the
      process uses over the next IDLE seconds, as % of one core

Each run starts the game afresh; the caller gives every run its own data
folder through the arguments ({run} in an argument becomes the run number).
Prints one line per run and then the median of each figure as KEY=VALUE.
The screen of each run is kept in OUT, its first frame as a PPM file and
the idle line as an xwd file, which `convert` or `display` open.
"""
import os
import signal
import statistics
import subprocess
import sys
import time

TICKS = os.sysconf("SC_CLK_TCK")


def screen():
    """The root window as xwd bytes, or None when it cannot be had."""
    try:
        done = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, timeout=5)
    except subprocess.TimeoutExpired:
        return None
    return done.stdout if done.returncode == 0 and len(done.stdout) > 100 else None


def status(pid):
    figures = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "VmHWM", "Threads"):
                figures[key] = int(value.split()[0])
    return figures


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def arguments(command, run):
    return [a.replace("{run}", str(run)) for a in command]


def launch(command, run, out):
    log = open(os.path.join(out, "run%d.log" % run), "w")
    return subprocess.Popen(arguments(command, run), stdout=log, stderr=subprocess.STDOUT)


def finish(game):
    """SIGTERM, as a desktop would end the game; SIGKILL if it lingers."""
    game.send_signal(signal.SIGTERM)
    try:
        return game.wait(timeout=3)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()
        return None


def first_frame(out, run, probe, command):
    log = os.path.join(out, "run%d.log" % run)
    shot = os.path.join(out, "run%d-first.ppm" % run)
    done = subprocess.run([probe, log, shot, "--"] + arguments(command, run),
                          capture_output=True, text=True)
    figures = {}
    for line in done.stdout.split():
        key, _, value = line.partition("=")
        figures[key] = float(value)
    if done.returncode != 0 and done.stderr:
        print(done.stderr.strip(), file=sys.stderr)
    return figures


def idle(out, run, command, settle, window):
    game = launch(command, run, out)
    time.sleep(settle)
    if game.poll() is not None:
        return {}
    figures = status(game.pid)
    before, clock = cpu_ticks(game.pid), time.monotonic()
    time.sleep(window)
    used, elapsed = cpu_ticks(game.pid) - before, time.monotonic() - clock
    figures["cpu_pct"] = 100.0 * used / TICKS / elapsed
    figures["rss_end_kib"] = status(game.pid)["VmRSS"]
    dump = screen()
    if dump is not None:
        with open(os.path.join(out, "run%d-idle.xwd" % run), "wb") as f:
            f.write(dump)
    if finish(game) is None:
        figures["slow_exit"] = 1
    return figures


def main(argv):
    split = argv.index("--")
    mode, out, runs, rest, command = argv[0], argv[1], int(argv[2]), argv[3:split], argv[split + 1:]
    os.makedirs(out, exist_ok=True)
    results = []
    for run in range(runs + 1):  # run 0 warms the disk cache and is left out
        if mode == "first-frame":
            figures = first_frame(out, run, rest[0], command)
        else:
            figures = idle(out, run, command, float(rest[0]), float(rest[1]))
        print("  %s %d: %s" % ("warm-up" if run == 0 else "run", run,
                               " ".join("%s=%s" % kv for kv in sorted(figures.items()))))
        if run > 0:
            results.append(figures)
    keys = sorted({k for r in results for k in r})
    for key in keys:
        values = [r[key] for r in results if key in r]
        print("%s=%s" % (key, statistics.median(values)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
