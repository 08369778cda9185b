#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as an ordinary user. As root (CI runs so) every file is readable and writable whatever its
# permissions, and the cases about unreadable or unwritable files would test nothing: the program runs as the
# unprivileged user nobody instead, in a temporary folder of its own.
set -eu
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
user=65534 # nobody, nogroup
# In /tmp, which every user can reach, whatever TMPDIR root has.
scratch=$(mktemp -d /tmp/corvane-as-user-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
chown "$user:$user" "$scratch"
chmod 0700 "$scratch"
as_user() {
    TMPDIR="$scratch" HOME="$scratch" setpriv --reuid="$user" --regid="$user" --clear-groups --inh-caps=-all -- "$@"
}
if ! as_user test -x "$1"; then
    echo "as-user.sh: the user nobody cannot reach $1; build in a folder that other users may enter" >&2
    exit 1
fi
# Without exec, so that the folder is removed once the test has ended.
status=0
as_user "$@" || status=$?
exit "$status"
