#!/usr/bin/env bash
# The Debian package as a school's administrator gets it: made with CPack
# from a build, unpacked into a root of its own with dpkg, and held to
# Debian's checker lintian (no error, no warning). The installed desktop
# entry and metadata must validate, the icon and the program they name must
# be installed, and so must the manual pages in English and German. Then the
# installed program is started once in a virtual X server, on the system's
# Qt, until its main window shows, and ended with its own button.
#
# The package and the root are left in <build folder>/package to look at.
#
# Usage: check_package.sh <build folder> <configuration>
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# check_package.sh --start <program>: how the script starts itself again in
# the virtual X server, to start the installed program and end it.
if [ "${1:-}" = "--start" ]; then
    program=$2
    # Where "Programm Beenden" lies in the main window, which covers the
    # 1024 x 768 screen from its top left corner (as in the end-to-end test).
    readonly beenden=(710 550)
    export QT_QPA_PLATFORM=xcb
    env -u LD_LIBRARY_PATH "$program" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    timeout 60 xdotool search --sync --onlyvisible --name '^Zerlegomat$' >/dev/null ||
        fail "the installed program showed no main window"
    sleep 0.5
    xdotool mousemove "${beenden[@]}" click 1
    timeout 60 tail --pid="$pid" -f /dev/null || fail "the installed program did not end"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the installed program ended with exit code $status"
    exit 0
fi

build=$(cd "$1" && pwd)
config=$2
out=$build/package
root=$out/root
rm -rf "$out"
mkdir -p "$out"

echo "-- Making the package"
(cd "$build" && cpack -G DEB -C "$config" -B "$out")
debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "expected one package in $out, found: ${debs[*]}"
fi
deb=${debs[0]}
dpkg-deb --info "$deb"
dpkg -x "$deb" "$root"

echo "-- lintian (fails on an error or a warning; information and pedantic notes are shown)"
lintian --fail-on error,warning --info --pedantic "$deb" || fail "lintian found errors or warnings"

echo "-- Desktop entry, metadata, icon and manual pages as installed"
entries=("$root"/usr/share/applications/*.desktop)
[ -f "${entries[0]}" ] || fail "no desktop entry installed"
desktop-file-validate "${entries[@]}" || fail "the installed desktop entry does not validate"
compgen -G "$root/usr/share/metainfo/*.metainfo.xml" >/dev/null || fail "no AppStream metadata installed"
# Also finds the desktop entry the metadata launches.
appstreamcli validate-tree --no-net --pedantic "$root" || fail "the installed metadata does not validate"
icon=$(sed -n 's/^Icon=//p' "${entries[0]}")
compgen -G "$root/usr/share/icons/hicolor/*/apps/$icon.png" >/dev/null ||
    fail "no icon $icon installed for the desktop entry"
command=$(sed -n 's/^Exec=//p' "${entries[0]}")
[ -x "$root/usr/bin/$command" ] || fail "the desktop entry starts $command, which is not installed in /usr/bin"
# lintian asks for a manual page in English; the German one is ours to check.
for page in man6/zerlegomat.6.gz de/man6/zerlegomat.6.gz; do
    [ -s "$root/usr/share/man/$page" ] || fail "manual page $page not installed"
    text=$(MANWIDTH=80 man -l "$root/usr/share/man/$page") || fail "manual page $page does not render"
    [[ $text == *"zerlegomat - "* ]] || fail "manual page $page does not name zerlegomat"
done

echo "-- The installed program in a virtual X server"
# In a D-Bus session of its own, as on a desktop: without one, Qt's
# accessibility would have D-Bus start a bus that outlives the check.
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
    dbus-run-session -- "$0" --start "$root/usr/bin/$command"
echo "package checked: $deb"
