#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The performance budget of the largest schedule, 32767 tasks, measured in one run as ratios, so that a slower or
# busier machine moves both sides:
#   - SaveSchedule within 10 times a plain write of the same bytes;
#   - one tick's due check over the tasks, all ticked and none due, within 1 % of the one-second tick (10 ms);
#   - LoadSchedule, for the record, beside a plain read of the file;
#   - the real program from exec to its window shown, with the full schedule, within 1.5 times the same with no
#     schedule (under Xvfb; skipped with --no-startup, or when Xvfb and xdotool are missing and cannot be installed).
# Medians of repeated runs. Usage: bench/budget.sh [--no-startup] [build folder] [repetitions] [start-up runs]
# Exits 1 when a ratio is over its budget.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
STARTUP=1
if [ "${1:-}" = "--no-startup" ]; then
    STARTUP=0
    shift
fi
BUILD="$(cd "${1:-build}" && pwd)"
REPETITIONS="${2:-7}"
RUNS="${3:-15}"
WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2> /dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime"

"$BUILD/bench/bench_schedule" \
    --benchmark_filter='^BM_(SaveSchedule|PlainWrite|LoadSchedule|PlainRead|CheckScheduledTasksNoneDue)$' \
    --benchmark_repetitions="$REPETITIONS" --benchmark_report_aggregates_only=true \
    --benchmark_format=json > "$WORK/schedule.json"

startup_ms() { # empty|full: the median in ms, or nothing
    [ -f "$WORK/startup-$1" ] && sort -n "$WORK/startup-$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

if ((STARTUP)); then
    if ! command -v Xvfb > /dev/null || ! command -v xdotool > /dev/null; then
        SUDO=()
        if [ "$(id -u)" -ne 0 ]; then
            SUDO=(sudo -n)
        fi
        echo "Installing Xvfb and xdotool for the start-up measurement" >&2
        DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends xvfb xdotool \
            > /dev/null 2>&1 || true
    fi
    if ! command -v Xvfb > /dev/null || ! command -v xdotool > /dev/null; then
        echo "no Xvfb or xdotool: start-up not measured" >&2
        STARTUP=0
    fi
fi

if ((STARTUP)); then
    # A portable copy of the program, its files beside it; nothing reaches the user's settings, buses or sound.
    mkdir -p "$WORK/app" && cp "$BUILD/corvane" "$WORK/app/" && touch "$WORK/app/portable"
    export HOME="$WORK" XDG_CONFIG_HOME="$WORK/config"
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
    export PULSE_SERVER=unix:/nonexistent QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    # Every task ticked, once on a day long past: none falls due while the program runs.
    python3 "$HERE/largest_schedule.py" "$WORK/schedule-full.ini"
    # A display of our own, on a number no other server holds (test runs may hold several).
    source "$HERE/private_display.sh"
    start_private_display "$WORK/xvfb.log" || exit 1

    # From exec to the main window mapped, polled every 10 ms.
    run_once() { # empty|full
        rm -f "$WORK/app/schedule.ini"
        [ "$1" = full ] && cp "$WORK/schedule-full.ini" "$WORK/app/schedule.ini"
        local start end pid
        start=$(date +%s%N)
        "$WORK/app/corvane" --dry-run > /dev/null 2>> "$WORK/stderr" &
        pid=$!
        until xdotool search --onlyvisible --pid "$pid" > /dev/null 2>&1; do
            if ! kill -0 "$pid" 2> /dev/null || (($(date +%s%N) - start > 30000000000)); then
                kill "$pid" 2> /dev/null || true
                echo "the program showed no window within 30 s ($1 schedule):" >&2
                cat "$WORK/stderr" >&2
                exit 1
            fi
            sleep 0.01
        done
        end=$(date +%s%N)
        kill "$pid" && wait "$pid" 2> /dev/null || true
        echo $(((end - start) / 1000000)) >> "$WORK/startup-$1"
    }
    run_once empty # the first start writes settings.ini and timeservers.txt: not timed
    rm -f "$WORK/startup-empty"
    for _ in $(seq "$RUNS"); do # alternating, so that a busy moment falls on both
        run_once empty
        run_once full
    done
fi

python3 - "$WORK/schedule.json" "$(startup_ms empty || true)" "$(startup_ms full || true)" "$REPETITIONS" "$RUNS" << 'EOF'
import json, sys
data = json.load(open(sys.argv[1]))
median = {}
cpu = {}
aggregated = any(b.get("aggregate_name") == "median" for b in data["benchmarks"])
for b in data["benchmarks"]:
    if b.get("aggregate_name") == "median" or not aggregated:
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        median[b["run_name"]] = b["real_time"] * scale
        cpu[b["run_name"]] = b["cpu_time"] * scale
over = False
def line(what, value, budget, unit):
    global over
    verdict = "" if budget is None else ("ok" if value <= budget else "OVER BUDGET")
    over = over or verdict == "OVER BUDGET"
    limit = "" if budget is None else "(budget %g%s)" % (budget, unit)
    print("  %-58s %9.2f%-2s %-16s %s" % (what, value, unit, limit, verdict))
print("Medians of %s repetitions, wall time (CPU time in brackets), 32767 tasks:" % sys.argv[4])
for name in ["BM_SaveSchedule", "BM_PlainWrite", "BM_LoadSchedule", "BM_PlainRead", "BM_CheckScheduledTasksNoneDue"]:
    print("  %-40s %9.2f ms  (%.2f ms)" % (name, median[name], cpu[name]))
print("Budget:")
line("SaveSchedule / plain write of the same bytes", median["BM_SaveSchedule"] / median["BM_PlainWrite"], 10, "x")
line("due check, 32767 ticked tasks none due", median["BM_CheckScheduledTasksNoneDue"], 10, "ms")
line("LoadSchedule / plain read of the same bytes", median["BM_LoadSchedule"] / median["BM_PlainRead"], None, "x")
if sys.argv[2] and sys.argv[3]:
    empty, full = float(sys.argv[2]), float(sys.argv[3])
    print("Start-up, exec to window shown, medians of %s runs each: no schedule %.0f ms, 32767 tasks %.0f ms"
          % (sys.argv[5], empty, full))
    line("start-up with 32767 tasks / with no schedule", full / empty, 1.5, "x")
sys.exit(1 if over else 0)
EOF
