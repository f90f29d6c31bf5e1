#!/usr/bin/env bash
# Start-up and memory of Peerwise against bare Qt Widgets stand-ins (bench/baseline/), side by
# side in one run, alternating program and stand-in:
#
#   1. instructions from process start to the splash's first window flush, counted by callgrind
#      (figures that repeat on a busy machine): Peerwise against splash_standin;
#   2. instructions from process start to the main window's first flush, five seconds of splash
#      later: Peerwise against mainwindow_standin, which shows the same splash for as long and
#      then the main window's widgets, built directly;
#   3. instructions of one cursor blink in the main window's score box, once it has settled:
#      Peerwise against mainwindow_standin's line edit;
#   4. peak memory (VmHWM) once the splash is drawn, and the wall-clock time until then:
#      Peerwise against splash_standin;
#   5. peak memory once the main window is drawn: Peerwise against mainwindow_standin.
#
# The instructions are counted in two environments: the bare X server, and again with Qt's GTK
# platform theme (QT_QPA_PLATFORMTHEME=gtk3, as a GNOME session has it) where the Debian
# package qt6-gtk-platformtheme is installed. Each figure is reported as the median, over the
# runs, of Peerwise's value divided by the stand-in's in the same pair of runs. The goal is at
# most 1.05 for the instructions to each first frame, 1.01 for a blink (idle stays idle) and
# 1.10 for both memory figures; the script exits with status 1 if one is missed. Wall-clock times are reported, not judged: they move with the
# machine's load.
#
#   bench/startup.sh [--runs N] [--build DIR]     (defaults: 20 runs, build-bench)
#
# Every run gets the same environment: the test harness's private session (an Xvfb of its own
# with no window manager, and a session bus of its own), and only PATH, HOME (a new empty
# folder for every run), LANG=C.UTF-8, DISPLAY, DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR
# set (and QT_QPA_PLATFORMTHEME in the GTK environment), so no desktop, platform theme or
# session variable of the caller reaches the programs.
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
trap 'rm -rf "$work"' EXIT
display=$DISPLAY

# The environments the instructions are counted in: each is a list of variables for env.
environments=(bare)
gtk_status=$(dpkg-query -W -f='${Status}' qt6-gtk-platformtheme 2>/dev/null || true)
[ "$gtk_status" = "install ok installed" ] && environments+=(gtk)
environment_variables() {
    case $1 in
    bare) ;;
    gtk) echo QT_QPA_PLATFORMTHEME=gtk3 ;;
    esac
}
environment_name() {
    case $1 in
    bare) echo "bare X" ;;
    gtk) echo "GTK platform theme" ;;
    esac
}

# pinned <environment> <command...>: the command with only the pinned variables and a home of
# its own that no run has used before.
pinned() {
    local environment=$1
    shift
    local home
    home=$(mktemp -d "$work/home.XXXXXX")
    # shellcheck disable=SC2046 # one word per variable
    env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 DISPLAY="$display" \
        DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
        $(environment_variables "$environment") "$@"
}

# The function whose calls put frames on the screen: the widget layer hands each painted window
# to the window system through it. Its first call is the splash's first frame; the main
# window's is the first call made after its push buttons were painted (the splash has none).
flush='QWidgetRepaintManager::flush(QWidget*, QRegion const&, QPlatformTextureList*)'
main_painted='QPushButton::paintEvent(QPaintEvent*)'

# instructions <environment> <program> <frame>: "splash main blink", the instructions executed
# from the start of the process until the splash's first flush and until the main window's
# (frame "main"; with frame "splash" the count stops at the splash and the rest is empty), and
# what one cursor blink in the main window's score box costs then. Callgrind writes out the
# count before every flush and starts the next part from zero, so the count to the main window
# is the sum of the parts up to the one in which its buttons were painted, and each later part
# is what it took to draw one frame and hand it over: once the window has settled (the icon,
# the focus), a blink of the cursor, every half second. Both programs wait five seconds between
# splash and main window with nothing to do; the wait is counted alike in both (the event loop
# sleeps; it costs a few thousand instructions). The program is stopped once the counts are in.
settling_parts=3
blink_parts=6
instructions() {
    local environment=$1 program=$2 frame=$3 out="$work/callgrind" waited=0
    rm -rf "$out"
    mkdir "$out"
    pinned "$environment" valgrind --tool=callgrind --collect-atstart=yes \
        --dump-before="$flush" --callgrind-out-file="$out/cg.%p" "$program" \
        >"$out/log" 2>&1 &
    local session=$! part=1 total=0 first="" main="" blinks=() dump="" pid="" count
    while :; do
        # Waiting for the counter's files, not timing anything: each count is already fixed.
        dump=$(compgen -G "$out/cg.*.$part" || true)
        if [ -n "$dump" ] && grep -q '^totals:' "$dump"; then
            pid=${dump%."$part"}
            pid=${pid##*.}
            count=$(sed -n 's/^summary: *//p' "$dump")
            [ -n "$first" ] || first=$count
            [ "$frame" = splash ] && break
            if [ -z "$main" ]; then
                total=$((total + count))
                grep -qF "$main_painted" "$dump" && main=$part
            elif ((part > main + settling_parts)); then
                blinks+=("$count")
                [ ${#blinks[@]} -lt "$blink_parts" ] || break
            fi
            part=$((part + 1))
            continue
        fi
        if ! kill -0 "$session" 2>/dev/null || [ "$waited" -ge 3000 ]; then
            echo "callgrind never reached the $frame window's flush number $part of $program:" >&2
            tail -n 20 "$out/log" >&2
            kill "$session" 2>/dev/null || true
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    kill "$pid" 2>/dev/null || true
    wait "$session" 2>/dev/null || true
    if [ "$frame" = splash ]; then
        echo "$first"
    else
        echo "$first $total $(printf '%s\n' "${blinks[@]}" | median)"
    fi
}

# watched <window number> <program>: "paint_ms vmhwm_kb" when that window is first drawn.
watched() {
    local window=$1 program=$2 line
    line=$(pinned bare "$watch" --window "$window" --timeout 60 -- "$program" \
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

fonts=$(pinned bare fc-list | wc -l)
echo "== Start-up of Peerwise against the bare toolkit: $runs alternating runs on display $display"
echo "   (fonts installed: $fonts; environments: $(for e in "${environments[@]}"; do environment_name "$e"; done | paste -sd, - | sed 's/,/, /g'))"
if [ "$gtk_status" != "install ok installed" ]; then
    echo "   (qt6-gtk-platformtheme is not installed: no figures under the GTK platform theme)"
fi
if [[ " ${environments[*]} " == *" gtk "* ]]; then
    # The first GTK program on an X server probes its OpenGL visuals and starts the session's
    # accessibility bus, then leaves both on the root window (GDK_VISUALS, AT_SPI_BUS) for
    # every program after it: 140 million instructions that a desktop session has long paid.
    # One stand-in started and stopped before the runs pays them here, for both programs.
    pinned gtk "$watch" --window 1 --timeout 60 -- "$splash_standin" >/dev/null 2>>"$work/watch.log" ||
        { echo "the GTK warm-up run failed:" >&2; tail -n 5 "$work/watch.log" >&2; exit 1; }
fi

for environment in "${environments[@]}"; do
    : >"$work/splash-$environment"
    : >"$work/main-$environment"
    : >"$work/blink-$environment"
done
: >"$work/splash"
: >"$work/main"
for ((run = 1; run <= runs; ++run)); do
    # Alternate which program goes first, so that a drift in the machine's state favours
    # neither.
    if ((run % 2)); then order=(peerwise standin); else order=(standin peerwise); fi
    report=""
    for environment in "${environments[@]}"; do
        for who in "${order[@]}"; do
            case $who in
            peerwise)
                counts=$(instructions "$environment" "$peerwise" main)
                read -r isa ima iba <<<"$counts"
                ;;
            standin)
                isb=$(instructions "$environment" "$splash_standin" splash)
                counts=$(instructions "$environment" "$mainwindow_standin" main)
                read -r _ imb ibb <<<"$counts"
                ;;
            esac
        done
        echo "$isa $isb $(ratio "$isa" "$isb")" >>"$work/splash-$environment"
        echo "$ima $imb $(ratio "$ima" "$imb")" >>"$work/main-$environment"
        echo "$iba $ibb $(ratio "$iba" "$ibb")" >>"$work/blink-$environment"
        report+="; $environment: splash $isa / $isb, main $ima / $imb, blink $iba / $ibb"
    done
    for who in "${order[@]}"; do
        case $who in
        peerwise) sa=$(watched 1 "$peerwise") ;;
        standin) sb=$(watched 1 "$splash_standin") ;;
        esac
    done
    for who in "${order[@]}"; do
        case $who in
        # In both, the splash is the first window and the main window the second.
        peerwise) ma=$(watched 2 "$peerwise") ;;
        standin) mb=$(watched 2 "$mainwindow_standin") ;;
        esac
    done
    read -r pa ha <<<"$sa"
    read -r pb hb <<<"$sb"
    read -r _ mha <<<"$ma"
    read -r _ mhb <<<"$mb"
    echo "$pa $pb $(ratio "$pa" "$pb") $ha $hb $(ratio "$ha" "$hb")" >>"$work/splash"
    echo "$mha $mhb $(ratio "$mha" "$mhb")" >>"$work/main"
    printf '   run %2d: instructions%s; splash drawn %s / %s ms, %s / %s kB; main window drawn %s / %s kB\n' \
        "$run" "${report#;}" "$pa" "$pb" "$ha" "$hb" "$mha" "$mhb"
done

med() { awk -v c="$1" '{ print $c }' "$2" | median; }
spread() {
    awk -v c="$1" 'NR == 1 || $c < lo { lo = $c } NR == 1 || $c > hi { hi = $c }
        END { printf "%.4f to %.4f", lo, hi }' "$2"
}
met() { awk -v r="$1" -v goal="$2" 'BEGIN { exit !(r <= goal) }'; }
verdict() { if met "$1" "$2"; then echo "goal met (<= $2)"; else echo "GOAL MISSED (> $2)"; fi; }

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build_abs/CMakeCache.txt")
# The library's package is libqt6core6t64 from Debian 13 on.
qt=$(dpkg-query -W -f='${Version}\n' 'libqt6core6*' 2>/dev/null | grep -m 1 . || echo unknown)
echo
echo "== Results ($runs runs each; ratio = Peerwise / stand-in, the median of the per-pair ratios)"
echo "   machine: $(nproc) cores, ${cpu:-unknown CPU}, $(. /etc/os-release && echo "$PRETTY_NAME")"
echo "   compiler: $("$compiler" --version | head -n 1); Qt $qt; fonts installed: $fonts"
failed=0
# judge <what> <file of "Peerwise stand-in ratio" lines> <goal> [unit]
judge() {
    local what=$1 file=$2 goal=$3 unit=${4:-} r
    r=$(med 3 "$file")
    echo "   $what: Peerwise $(med 1 "$file")$unit, stand-in $(med 2 "$file")$unit, ratio $r (runs $(spread 3 "$file")): $(verdict "$r" "$goal")"
    met "$r" "$goal" || failed=1
}
for environment in "${environments[@]}"; do
    name=$(environment_name "$environment")
    judge "instructions to the splash's first flush ($name)" "$work/splash-$environment" 1.05
    judge "instructions to the main window's first flush ($name)" "$work/main-$environment" 1.05
    judge "instructions of a cursor blink in the main window ($name)" "$work/blink-$environment" 1.01
done
awk '{ print $4, $5, $6 }' "$work/splash" >"$work/splash-memory"
judge "peak memory when the splash is drawn" "$work/splash-memory" 1.10 " kB"
judge "peak memory when the main window is drawn" "$work/main" 1.10 " kB"
echo "   wall clock until the splash is drawn (not judged): Peerwise $(med 1 "$work/splash") ms, stand-in $(med 2 "$work/splash") ms, ratio $(med 3 "$work/splash")"
exit "$failed"
