#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the real program takes from exec to its end on the shortest path a user takes every evening: a power
# word, printed by --dry-run instead of performed. Usage: bench/startup.sh [build folder] [runs]
set -euo pipefail
BUILD="${1:-build}"
RUNS="${2:-50}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cp "$BUILD/corvane" "$WORK/" && touch "$WORK/portable"
mkdir -m 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=offscreen
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
start=$(date +%s%N)
for _ in $(seq "$RUNS"); do
    "$WORK/corvane" --dry-run shutdownforce > /dev/null
done
end=$(date +%s%N)
echo "power word with --dry-run: $(( (end - start) / RUNS / 1000 )) us per run over $RUNS runs"
