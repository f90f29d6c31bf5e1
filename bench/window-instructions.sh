#!/usr/bin/env bash
# Instructions per call of each timed part of bench_window (see bench/bench_window.cpp),
# counted by callgrind: only the timed part is counted, each call is written out on its own,
# and the median over the calls is reported (the first call, which meets cold caches of the
# toolkit, is the maximum). Unlike times, these counts hardly move with the machine's load.
#
#   bench/window-instructions.sh [--build DIR]     (default build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-bench
if [ "${1:-}" = --build ] && [ -n "${2:-}" ]; then
    build_dir=$2
elif [ $# -gt 0 ]; then
    echo "Usage: bench/window-instructions.sh [--build DIR]" >&2
    exit 2
fi
command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)" >&2; exit 1; }

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPEERWISE_BENCH=ON >/dev/null
cmake --build "$build_dir" --parallel 2 --target bench_window
bench="$(cd "$build_dir" && pwd)/bench/bench_window"

work=$(mktemp -d "${TMPDIR:-/tmp}/peerwise-window.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "== Instructions per call (callgrind), offscreen, score 1 with details: 20 rows"
# timed function, the benchmark that calls it, what it is
parts=(
    "checkClick BM_CheckWithDetails the click on Check: press, release, repaints, handler"
    "checkHandler BM_CheckHandler the Check handler alone, through the clicked signal"
    "checkClickAndPaint BM_CheckWithDetailsAndPaint the click on Check and the repaint it leaves"
    "resetClick BM_Reset the click on Reset after a Check"
)
for line in "${parts[@]}"; do
    read -r part benchmark what <<<"$line"
    function="timed::$part((anonymous namespace)::MainWindow&)"
    rm -rf "$work/out"
    mkdir "$work/out"
    env QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL= \
        valgrind --tool=callgrind --collect-atstart=no --toggle-collect="$function" \
        --dump-after="$function" --callgrind-out-file="$work/out/cg" \
        "$bench" --benchmark_filter="^$benchmark\$" --benchmark_min_time=1 \
        >"$work/log" 2>&1 || { tail -n 20 "$work/log" >&2; exit 1; }
    # cg.1, cg.2, ...: one per call; cg itself holds what came after the last call (nothing).
    for dump in "$work"/out/cg.*; do
        sed -n 's/^summary: *//p' "$dump"
    done | sort -n | awk -v what="$what" '
        { v[NR] = $1 }
        END {
            if (NR == 0) { print "  no call was counted for: " what; exit 1 }
            printf "  %-62s median %9d  (%d calls, %d to %d)\n", what, v[int((NR + 1) / 2)], NR, v[1], v[NR]
        }'
done
