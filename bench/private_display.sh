# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks: start_private_display LOGFILE starts an Xvfb of the benchmark's own on a display number
# no other server holds, exports DISPLAY and sets XVFB_PID; it fails when no server would start.
start_private_display() {
    local log=$1 n
    XVFB_PID=""
    for _ in $(seq 20); do
        n=$((100 + RANDOM % 800))
        # Servers of other sandboxes may hold the abstract socket, which clients try first, and not the file.
        if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || grep -q "@/tmp/.X11-unix/X$n\b" /proc/net/unix; then
            continue
        fi
        # -noreset: a server that resets whenever its last client leaves refuses the next one meanwhile.
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset > "$log" 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        for _ in $(seq 100); do
            kill -0 "$XVFB_PID" 2> /dev/null || break
            grep -q "already running" "$log" && break
            if xdotool getdisplaygeometry > /dev/null 2>&1; then
                return 0
            fi
            sleep 0.05
        done
        kill "$XVFB_PID" 2> /dev/null || true
        XVFB_PID=""
    done
    echo "Xvfb did not start" >&2
    return 1
}
