#!/usr/bin/env bash
# Start-up and memory of Peerwise against bare Qt Widgets stand-ins (bench/baseline/), side by
# side in one run, alternating program and stand-in:
#
#   1. instructions from process start to the splash's first window flush, counted by callgrind
#      (the figure that repeats on a busy machine): Peerwise against splash_standin;
#   2. peak memory (VmHWM) once the splash is drawn, and the wall-clock time until then:
#      Peerwise against splash_standin;
#   3. peak memory once the main window is drawn: Peerwise (after its five-second splash)
#      against mainwindow_standin, the same widgets built directly.
#
# Each figure is reported as the median, over the runs, of Peerwise's value divided by the
# stand-in's in the same pair of runs. The goal is at most 1.10 for the instructions and both
# memory figures; the script exits with status 1 if one is missed. Wall-clock times are
# reported, not judged: they move with the machine's load.
#
#   bench/startup.sh [--runs N] [--build DIR]     (defaults: 20 runs, build-bench)
#
# Every run gets the same environment: the test harness's private session (an Xvfb of its own
# with no window manager, and a session bus of its own), and only PATH, HOME (an empty
# folder), LANG=C.UTF-8, DISPLAY, DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR set, so no
# desktop, platform theme or session variable reaches the programs.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=20
build_dir=build-bench
in_session=
while [ $# -gt 0 ]; do
    case $1 in
    --runs) runs=$2; shift 2 ;;
    --build) build_dir=$2; shift 2 ;;
    --in-session) in_session=yes; shift ;;
    *) echo "Usage: bench/startup.sh [--runs N] [--build DIR]" >&2; exit 2 ;;
    esac
done
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
    echo "bench/startup.sh: --runs wants a positive number" >&2
    exit 2
fi

if [ -z "$in_session" ]; then
# What the measurement needs beyond the build tools.
tools/setup-deps build
needed=(valgrind xvfb dbus fontconfig libbenchmark-dev libxcb1-dev)
missing=()
for package in "${needed[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages: ${missing[*]} (run as root or install them)" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y --no-install-recommends "${missing[@]}" ||
        { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
fi

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPEERWISE_BENCH=ON >/dev/null
cmake --build "$build_dir" --parallel 2 \
    --target peerwise splash_standin mainwindow_standin startup_watch
# The measurements run inside a private session of the test harness.
exec /usr/bin/python3 tests/harness/peerwise_session.py --screen 1280x1024 -- \
    "$0" --runs "$runs" --build "$build_dir" --in-session
fi
build_abs=$(cd "$build_dir" && pwd)
peerwise="$build_abs/windows/peerwise"
splash_standin="$build_abs/bench/baseline/splash_standin"
mainwindow_standin="$build_abs/bench/baseline/mainwindow_standin"
watch="$build_abs/bench/startup_watch"

work=$(mktemp -d "${TMPDIR:-/tmp}/peerwise-startup.XXXXXX")
mkdir -m 700 "$work/home"
trap 'rm -rf "$work"' EXIT
display=$DISPLAY

pinned() {
    env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8 DISPLAY="$display" \
        DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
        "$@"
}

# The function whose first call puts the first frame on the screen: the widget layer hands
# the painted window to the window system through it.
flush='QWidgetRepaintManager::flush(QWidget*, QRegion const&, QPlatformTextureList*)'

# instructions <program>: instructions executed from the start of the process until the
# first flush of a painted window. The program is stopped right after the count is written.
instructions() {
    local program=$1 out="$work/callgrind" pid count waited=0
    rm -rf "$out"
    mkdir "$out"
    pinned valgrind --tool=callgrind --collect-atstart=yes \
        --dump-before="$flush" --callgrind-out-file="$out/cg.%p" "$program" \
        >"$out/log" 2>&1 &
    local session=$!
    # Waiting for the counter's file, not timing anything: the count is already fixed.
    until compgen -G "$out/cg.*.1" >/dev/null; do
        if ! kill -0 "$session" 2>/dev/null || [ "$waited" -ge 1200 ]; then
            echo "callgrind never reached the first flush of $program:" >&2
            tail -n 20 "$out/log" >&2
            kill "$session" 2>/dev/null || true
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    local dump
    dump=$(compgen -G "$out/cg.*.1")
    pid=${dump%.1}
    pid=${pid##*.}
    # The part is complete once its totals line is there.
    until grep -q '^totals:' "$dump"; do sleep 0.1; done
    count=$(sed -n 's/^summary: *//p' "$dump")
    kill "$pid" 2>/dev/null || true
    wait "$session" 2>/dev/null || true
    echo "$count"
}

# watched <window number> <program>: "paint_ms vmhwm_kb" when that window is first drawn.
watched() {
    local window=$1 program=$2 line
    line=$(pinned "$watch" --window "$window" --timeout 60 -- "$program" \
        2>>"$work/watch.log") ||
        { echo "startup_watch failed for $program:" >&2; tail -n 5 "$work/watch.log" >&2; return 1; }
    local paint hwm
    paint=$(sed -n 's/.*paint_ms=\([0-9.]*\).*/\1/p' <<<"$line")
    hwm=$(sed -n 's/.*vmhwm_kb=\([0-9]*\).*/\1/p' <<<"$line")
    echo "$paint $hwm"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "nan"; exit }
        printf "%.10g\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f\n", a / b }'; }

fonts=$(pinned fc-list | wc -l)
echo "== Start-up of Peerwise against the bare toolkit: $runs alternating runs on display $display"
echo "   (fonts installed: $fonts)"

: >"$work/instructions"
: >"$work/splash"
: >"$work/main"
for ((run = 1; run <= runs; ++run)); do
    # Alternate which program goes first, so that a drift in the machine's state favours
    # neither.
    if ((run % 2)); then order=(peerwise standin); else order=(standin peerwise); fi
    for who in "${order[@]}"; do
        case $who in
        peerwise) ia=$(instructions "$peerwise") ;;
        standin) ib=$(instructions "$splash_standin") ;;
        esac
    done
    for who in "${order[@]}"; do
        case $who in
        peerwise) sa=$(watched 1 "$peerwise") ;;
        standin) sb=$(watched 1 "$splash_standin") ;;
        esac
    done
    for who in "${order[@]}"; do
        case $who in
        # The splash is Peerwise's first window; the main window is its second.
        peerwise) ma=$(watched 2 "$peerwise") ;;
        standin) mb=$(watched 1 "$mainwindow_standin") ;;
        esac
    done
    read -r pa ha <<<"$sa"
    read -r pb hb <<<"$sb"
    read -r _ mha <<<"$ma"
    read -r _ mhb <<<"$mb"
    echo "$ia $ib $(ratio "$ia" "$ib")" >>"$work/instructions"
    echo "$pa $pb $(ratio "$pa" "$pb") $ha $hb $(ratio "$ha" "$hb")" >>"$work/splash"
    echo "$mha $mhb $(ratio "$mha" "$mhb")" >>"$work/main"
    printf '   run %2d: instructions %s / %s; splash drawn %s / %s ms, %s / %s kB; main window drawn %s / %s kB\n' \
        "$run" "$ia" "$ib" "$pa" "$pb" "$ha" "$hb" "$mha" "$mhb"
done

med() { awk -v c="$1" '{ print $c }' "$2" | median; }
spread() {
    awk -v c="$1" 'NR == 1 || $c < lo { lo = $c } NR == 1 || $c > hi { hi = $c }
        END { printf "%.4f to %.4f", lo, hi }' "$2"
}
verdict() { awk -v r="$1" 'BEGIN { print (r <= 1.10 ? "goal met" : "GOAL MISSED") }'; }
instructions_ratio=$(med 3 "$work/instructions")
splash_memory_ratio=$(med 6 "$work/splash")
main_memory_ratio=$(med 3 "$work/main")

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build_abs/CMakeCache.txt")
qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)
cat <<RESULTS

== Results ($runs runs each; ratio = Peerwise / stand-in, the median of the per-pair ratios)
   machine: $(nproc) cores, ${cpu:-unknown CPU}, $(. /etc/os-release && echo "$PRETTY_NAME")
   compiler: $("$compiler" --version | head -n 1); Qt $qt; fonts installed: $fonts
   instructions to the splash's first flush: Peerwise $(med 1 "$work/instructions"), stand-in $(med 2 "$work/instructions"), ratio $instructions_ratio (runs $(spread 3 "$work/instructions")): $(verdict "$instructions_ratio")
   peak memory when the splash is drawn: Peerwise $(med 4 "$work/splash") kB, stand-in $(med 5 "$work/splash") kB, ratio $splash_memory_ratio (runs $(spread 6 "$work/splash")): $(verdict "$splash_memory_ratio")
   peak memory when the main window is drawn: Peerwise $(med 1 "$work/main") kB, stand-in $(med 2 "$work/main") kB, ratio $main_memory_ratio (runs $(spread 3 "$work/main")): $(verdict "$main_memory_ratio")
   wall clock until the splash is drawn (not judged): Peerwise $(med 1 "$work/splash") ms, stand-in $(med 2 "$work/splash") ms, ratio $(med 3 "$work/splash")
RESULTS

for r in "$instructions_ratio" "$splash_memory_ratio" "$main_memory_ratio"; do
    awk -v r="$r" 'BEGIN { exit !(r <= 1.10) }' || exit 1
done
