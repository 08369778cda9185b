#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long run of tst_crashwrites: a thousand kills of the writer, the real program started after each one.
#
#     tests/crash/crash-writes.sh [build folder]      (build/ by default)
#
# CORVANE_CRASH_KILLS and CORVANE_CRASH_SEED change the number of kills and the seed the run repeats from.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD_DIR="$(cd "${1:-$ROOT/build}" && pwd)"
cmake --build "$BUILD_DIR" -j2 --target corvane tst_crashwrites

export CORVANE_CRASH_KILLS="${CORVANE_CRASH_KILLS:-1000}"
export CORVANE_CRASH_SEED="${CORVANE_CRASH_SEED:-18}"
export CORVANE_CRASH_START_EVERY=1
# Qt Test stops a test function after five minutes unless told otherwise; a thousand rounds take longer.
export QTEST_FUNCTION_TIMEOUT=$((4 * 3600 * 1000))
# The environment CTest gives every test; the test lays its private HOME and XDG folders itself.
export QT_QPA_PLATFORM=offscreen
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/corvane-test-bus
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/corvane-test-bus
export PULSE_SERVER=unix:/nonexistent/corvane-test-pulse
start=$SECONDS
"$BUILD_DIR/tests/crash/tst_crashwrites" KilledWriterLeavesWholeFiles
echo "crash-writes: passed in $((SECONDS - start)) s"
