#!/usr/bin/env bash
# The game's whole-process figures, each beside its target, measured as a
# player meets them: the optimised game in a 1280x720 window of its own X
# display (Xvfb), drawn by SDL's software renderer, with no sound device.
#
#   first frame   launch -> the first screen capture of the title that is not
#                 one flat colour (a grab every millisecond, in the X server's
#                 own memory: bench/probe/FramePoll.cpp)
#   memory        resident memory on a story line with a full 1920x1080
#                 background and three portraits, 8 s after launch
#   idle CPU      CPU time over 20 s on that line once its text is typed, as %
#                 of one core
#   save          a confirmed save to the moment its keys and picture are on
#                 the disk (the SaveClickToDurable benchmark, in-process)
#
# Usage: bench/run.sh [RUNS]    (5 runs of each after one warm-up run)
# BENCH_DISPLAY picks the X display number (default 91). Medians are printed;
# every run's figures, log and screen are kept in the folder named at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
display=${BENCH_DISPLAY:-91}
display=${display#:}

scripts/deps.sh bench
cmake --preset release >/dev/null
cmake --build --preset release --target yonkai >/dev/null
cmake --preset bench >/dev/null
cmake --build --preset bench --target yonkai_bench yonkai_frame_poll >/dev/null

if [[ -e /tmp/.X${display}-lock ]]; then
    echo "display :$display is taken; set BENCH_DISPLAY to a free number" >&2
    exit 1
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/yonkai-bench.XXXXXX")
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

game=(build/release/yonkai --renderer software)
# Chapter 0, section 0, line 9: the classroom by day, three girls on the stage.
story_line=0:0:9

median() { sed -n "s/^$1=//p" "$2"; }

echo "# first frame of the title ($runs runs)"
bench/measure.py first-frame "$work/title" "$runs" build/bench/bench/yonkai_frame_poll -- \
    "${game[@]}" --data-dir "$work/title/data{run}" --scene Title | tee "$work/title.txt"
echo "# story line $story_line: memory and idle CPU ($runs runs)"
bench/measure.py idle "$work/line" "$runs" 8 20 -- \
    "${game[@]}" --data-dir "$work/line/data{run}" --warp "$story_line" | tee "$work/line.txt"
echo "# save click -> durable"
build/bench/bench/yonkai_bench --benchmark_filter='^SaveClickToDurable' \
    --benchmark_format=json \
    --benchmark_out="$work/save.json" --benchmark_out_format=json >/dev/null
save_ms=$(python3 -c '
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        print("%.1f" % b["real_time"])' "$work/save.json")

first_s=$(median first_frame_s "$work/title.txt")
rss_kib=$(median VmRSS "$work/line.txt")
cpu_pct=$(median cpu_pct "$work/line.txt")

python3 - "$first_s" "$rss_kib" "$cpu_pct" "$save_ms" <<'TABLE'
import sys
first, rss, cpu, save = (float(v) if v else float("nan") for v in sys.argv[1:])
rows = [
    ("first frame of the title", first, "s", 0.06),
    ("RSS on a story line, full art", rss / 1024, "MiB", 40.0),
    ("idle CPU on a finished line", cpu, "% of a core", 0.5),
    ("save click -> durable", save, "ms", 55.0),
]
print("\n%-32s %10s %14s  %s" % ("figure (median)", "measured", "target", ""))
for name, value, unit, target in rows:
    verdict = "ok" if value <= target else "MISSED"
    print("%-32s %10.3f %8s %-5s  %s" % (name, value, "<= %g" % target, unit.split()[0], verdict))
TABLE
echo "# runs, logs and screens: $work"
