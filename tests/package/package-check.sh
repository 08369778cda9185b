#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a distributor gets it: scripts/package --check builds the source and binary packages
# from a copy of the tree and runs lintian's pedantic run on them; then the binaries are built again from the
# source package, unpacked where everything a build should not depend on differs (the folder's name and depth,
# the files' times, the umask, the time zone). Every .deb must come out as the same bytes. The tree is only read.
#   tests/package/package-check.sh SOURCE_DIR
set -euo pipefail
SOURCE="$(cd "$1" && pwd)"

# Checked here so that scripts/package, which would install what is missing, never changes the machine.
for tool in git dpkg-buildpackage dh lintian; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: scripts/setup installs what the package test needs" >&2
        exit 1
    fi
done
if ! dpkg-checkbuilddeps "$SOURCE/debian/control"; then
    echo "scripts/setup installs the build dependencies" >&2
    exit 1
fi

WORK="$(mktemp -d "${TMPDIR:-/tmp}/corvane-package.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
VERSION="$(dpkg-parsechangelog -l "$SOURCE/debian/changelog" -S Version)"
# The defaults, whatever the caller's environment holds: debian/rules takes these from it.
unset CORVANE_HOMEPAGE_URL CORVANE_SUPPORT_URL CORVANE_CONTACT_EMAIL CORVANE_OTHER_SOFTWARE_URL \
    CORVANE_SCREENSHOT_URL SOURCE_DATE_EPOCH
export DEB_BUILD_OPTIONS="parallel=${CORVANE_PACKAGE_JOBS:-2}"

FIRST="$WORK/a"
echo "== scripts/package --check into $FIRST"
if ! (umask 022 && TZ=UTC CORVANE_PACKAGE_DIR="$FIRST" "$SOURCE/scripts/package" --check) >"$WORK/first.log" 2>&1
then
    tail -n 80 "$WORK/first.log" >&2
    echo "scripts/package --check failed (the end of its output above)" >&2
    exit 1
fi
sed -n '/^== lintian/,$p' "$WORK/first.log"

SECOND="$WORK/second-build/in/a/deeper/folder/corvane"
mkdir -p "$(dirname "$SECOND")"
dpkg-source --no-check -x "$FIRST/corvane_$VERSION.dsc" "$SECOND" >/dev/null
find "$SECOND" -exec touch --no-dereference --date='2001-02-03 04:05:06 UTC' {} +
echo "== dpkg-buildpackage -b in $SECOND"
if ! (cd "$SECOND" && umask 002 && TZ=Pacific/Kiritimati dpkg-buildpackage -us -uc -b) >"$WORK/second.log" 2>&1
then
    tail -n 80 "$WORK/second.log" >&2
    echo "the second build failed (the end of its output above)" >&2
    exit 1
fi

status=0
debs=("$FIRST"/*.deb)
# The program and its debugging symbols at least.
if ((${#debs[@]} < 2)); then
    echo "expected the package and its -dbgsym package, found: ${debs[*]}" >&2
    status=1
fi
for deb in "${debs[@]}"; do
    name="$(basename "$deb")"
    other="$(dirname "$SECOND")/$name"
    if [ ! -f "$other" ]; then
        echo "the second build made no $name" >&2
        status=1
    elif cmp -s "$deb" "$other"; then
        echo "same bytes: $name"
    else
        echo "DIFFERENT: $name; their control data and contents:" >&2
        diff <(dpkg-deb --info "$deb" && dpkg-deb --contents "$deb") \
            <(dpkg-deb --info "$other" && dpkg-deb --contents "$other") >&2 || true
        status=1
    fi
done
exit "$status"
