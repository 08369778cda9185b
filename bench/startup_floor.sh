#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Corvane beside the toolkit's floor, in one interleaved run: exec to the main window mapped (under an Xvfb of its
# own, with an empty schedule and with 32767 tasks) against a minimal Qt Widgets program; exec to exit for a power
# word with --dry-run, without and with a display, against a minimal QCoreApplication; and the program's wake-ups a
# second while a countdown runs, its window shown and minimized (by twm; the figure is left out, with the reason, when
# the window manager did not run or the window was not iconified). Prints medians and ratios.
# Usage: bench/startup_floor.sh [build folder] [rounds] [seconds of idle measurement]
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD="$(cd "${1:-build}" && pwd)"
ROUNDS="${2:-10}"
IDLE_SECONDS="${3:-120}"
for tool in "$BUILD/corvane" "$BUILD/bench/floor_widgets" "$BUILD/bench/floor_core" "$BUILD/bench/mapwait"; do
    [ -x "$tool" ] || { echo "missing $tool: build the project with its benchmarks first" >&2; exit 2; }
done
command -v Xvfb > /dev/null || { echo "Xvfb is needed (Debian package xvfb)" >&2; exit 2; }
command -v bc > /dev/null || { echo "bc is needed (Debian package bc)" >&2; exit 2; }
command -v xdotool > /dev/null || { echo "xdotool is needed (Debian package xdotool)" >&2; exit 2; }
command -v xprop > /dev/null || { echo "xprop is needed (Debian package x11-utils)" >&2; exit 2; }

WORK="$(mktemp -d)"
cleanup() {
    if [ -n "${WM_PID:-}" ]; then
        kill "$WM_PID" 2> /dev/null || true
    fi
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2> /dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
source "$HERE/private_display.sh"
start_private_display "$WORK/xvfb.log" || exit 2
DISPLAY_NUMBER="${DISPLAY#:}"

mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime" HOME="$WORK" XDG_CONFIG_HOME="$WORK/config"
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
export PULSE_SERVER=unix:/nonexistent
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY

# Two portable copies: one without a schedule, one with the largest list the file holds.
for copy in empty full; do
    mkdir -p "$WORK/$copy"
    cp "$BUILD/corvane" "$WORK/$copy/" && touch "$WORK/$copy/portable"
    printf '[General]\r\nShutDownConfirmation=0\r\nDefaultAction=4\r\n[Time]\r\nRelativeMinutes=1000\r\n' \
        > "$WORK/$copy/settings.ini"
    printf 'time.nist.gov\r\n' > "$WORK/$copy/timeservers.txt"
done
python3 "$HERE/largest_schedule.py" "$WORK/full/schedule.ini"

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.2f", m}'; }
ms_since() { echo "scale=3; ($(date +%s%N) - $1) / 1000000" | bc; }

map_time() { # program and arguments; the folder is the working directory. A run that maps nothing is left out.
    DISPLAY=":$DISPLAY_NUMBER" "$BUILD/bench/mapwait" 20000 "$@" || true
}
exit_time() {
    local start
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1 || true
    ms_since "$start"
}

: > "$WORK/window_empty" ; : > "$WORK/window_full" ; : > "$WORK/window_floor"
: > "$WORK/word_nodisplay" ; : > "$WORK/word_display" ; : > "$WORK/core_floor"
for round in $(seq "$ROUNDS"); do
    (cd "$WORK/empty" && map_time ./corvane --dry-run) >> "$WORK/window_empty"
    map_time "$BUILD/bench/floor_widgets" >> "$WORK/window_floor"
    (cd "$WORK/full" && map_time ./corvane --dry-run) >> "$WORK/window_full"
    exit_time "$WORK/empty/corvane" --dry-run hibernatenormal >> "$WORK/word_nodisplay"
    exit_time "$BUILD/bench/floor_core" >> "$WORK/core_floor"
    DISPLAY=":$DISPLAY_NUMBER" exit_time "$WORK/empty/corvane" --dry-run hibernatenormal >> "$WORK/word_display"
    echo "round $round of $ROUNDS done" >&2
done

# A wake-up is a thread's sleep ending: its voluntary context switches. The involuntary ones are a running thread
# put aside by the scheduler, which counts the machine's load rather than the program's. Counted thread by thread:
# Qt's pool threads end half a minute after their last job, and take their counts with them.
switches() { # pid -> "thread switches" lines
    local task
    for task in /proc/"$1"/task/*; do
        echo "${task##*/} $(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status" 2> /dev/null)"
    done
}
wakeups() { # pid seconds -> wake-ups a second, all threads of the process
    local pid=$1 seconds=$2
    switches "$pid" > "$WORK/switches_before"
    sleep "$seconds"
    if ! kill -0 "$pid" 2> /dev/null; then
        echo "n/a (the program ended)"
        return
    fi
    switches "$pid" > "$WORK/switches_after"
    awk -v seconds="$seconds" 'NR == FNR {before[$1] = $2; next} {total += $2 - before[$1]}
        END {printf "%.2f", total / seconds}' "$WORK/switches_before" "$WORK/switches_after"
}
start_countdown() { # extra words for the program; sets COUNTDOWN_PID
    (cd "$WORK/empty" && DISPLAY=":$DISPLAY_NUMBER" exec ./corvane --dry-run autotimer "$@" > /dev/null 2>&1) &
    COUNTDOWN_PID=$!
    sleep 3 # past start-up
}
stop_countdown() {
    kill "$COUNTDOWN_PID" 2> /dev/null || true
    wait "$COUNTDOWN_PID" 2> /dev/null || true
}
idle() {
    start_countdown
    wakeups "$COUNTDOWN_PID" "$IDLE_SECONDS"
    stop_countdown
}
SHOWN=$(idle)

# twm places new windows itself only with RandomPlacement (otherwise it waits for a click), and it ends at once when
# it finds no fonts: those of xfonts-base, which it finds only in the C locale.
start_window_manager() { # sets WM_PID, or REASON when it fails
    if ! command -v twm > /dev/null; then
        REASON="no window manager: apt-get install twm xfonts-base"
        return 1
    fi
    printf 'RandomPlacement\nNoGrabServer\n' > "$WORK/twmrc"
    DISPLAY=":$DISPLAY_NUMBER" LC_ALL=C twm -f "$WORK/twmrc" > "$WORK/twm.log" 2>&1 &
    WM_PID=$!
    sleep 1
    if ! kill -0 "$WM_PID" 2> /dev/null; then
        REASON="twm ended at once: $(tr '\n' ' ' < "$WORK/twm.log" | cut -c1-120)"
        return 1
    fi
}
# The measurement counts only where the window manager really took the window away, from its start to its end:
# ICCCM's WM_STATE says Iconic.
window_state() { # pid -> the state of its main window, or why there is none
    local window state
    window=$(DISPLAY=":$DISPLAY_NUMBER" xdotool search --all --pid "$1" --name '^Corvane' 2> /dev/null |
        head -n 1 || true)
    if [ -z "$window" ]; then
        echo "its window was not found"
        return
    fi
    state=$(DISPLAY=":$DISPLAY_NUMBER" xprop -id "$window" WM_STATE 2> /dev/null |
        sed -n 's/^[[:space:]]*window state: //p')
    echo "${state:-no WM_STATE on its window}"
}
idle_minimized() {
    local state result
    start_countdown minimized
    state=$(window_state "$COUNTDOWN_PID")
    if [ "$state" = "Iconic" ]; then
        result=$(wakeups "$COUNTDOWN_PID" "$IDLE_SECONDS")
        state=$(window_state "$COUNTDOWN_PID")
        if [ "$state" != "Iconic" ] && [ "${result#n/a}" = "$result" ]; then
            result="n/a (the window came back during the measurement: $state)"
        fi
        echo "$result"
    else
        echo "n/a (not iconified: $state)"
    fi
    stop_countdown
}
# Minimizing needs a window manager to take the window away; the timings above need none, so it comes only now.
if start_window_manager; then
    MINIMIZED=$(idle_minimized)
    if ! kill -0 "$WM_PID" 2> /dev/null; then
        MINIMIZED="n/a (twm ended during the measurement)"
    fi
    kill "$WM_PID" 2> /dev/null || true
else
    MINIMIZED="n/a ($REASON)"
fi

WE=$(median < "$WORK/window_empty"); WF=$(median < "$WORK/window_full"); WFL=$(median < "$WORK/window_floor")
PN=$(median < "$WORK/word_nodisplay"); PD=$(median < "$WORK/word_display"); CF=$(median < "$WORK/core_floor")
ratio() { echo "scale=2; $1 / $2" | bc; }
printf '\n%-52s %10s %8s %8s\n' "measure (medians of $ROUNDS interleaved rounds)" "ms" "ratio" "goal"
printf '%-52s %10s %8s %8s\n' "exec to window mapped, empty schedule" "$WE" "$(ratio "$WE" "$WFL")" "<= 1.5"
printf '%-52s %10s %8s %8s\n' "  minimal Qt Widgets program" "$WFL" "1.00" ""
printf '%-52s %10s %8s %8s\n' "exec to window mapped, 32767 tasks (vs empty)" "$WF" "$(ratio "$WF" "$WE")" "<= 1.5"
printf '%-52s %10s %8s %8s\n' "power word --dry-run, no display" "$PN" "$(ratio "$PN" "$CF")" "<= 1.5"
printf '%-52s %10s %8s %8s\n' "power word --dry-run, with a display" "$PD" "$(ratio "$PD" "$CF")" "<= 1.5"
printf '%-52s %10s %8s %8s\n' "  minimal QCoreApplication" "$CF" "1.00" ""
printf '%-52s %10s %8s %8s\n' "wake-ups a second, countdown, window shown" "$SHOWN" "" "<= 2"
printf '%-52s %10s %8s %8s\n' "wake-ups a second, countdown, window minimized" "$MINIMIZED" "" "<= 1.2"
