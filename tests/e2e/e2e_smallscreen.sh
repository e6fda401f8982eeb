#!/usr/bin/env bash
# The real program on a small screen: a virtual X server of the given size, a
# private D-Bus session with the accessibility bus, and an AT-SPI client that
# walks the main window, the settings dialog and the info box by Tab and
# checks that every control is reached and lies wholly on the screen when it
# has the focus. What it read is left in the output folder.
#
# Usage: e2e_smallscreen.sh <width>x<height> <program> <output folder>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ZM_E2E_INNER:-}" ]; then
    export ZM_E2E_INNER=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 ${1}x24 -nolisten tcp" \
        dbus-run-session -- "$0" "$@"
fi

size=$1
program=$2
out=$3
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb

# shellcheck source=atspi_bus.sh
source "$here/atspi_bus.sh"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
program_pid=$!
pids+=("$program_pid")

status=0
/usr/bin/python3 "$here/reach_every_control.py" "$program_pid" "${size%x*}" "${size#*x}" \
    >"$out/reached-$size.txt" || status=$?
cat "$out/reached-$size.txt"

registry=$(bus_call "$a11y_bus" org.a11y.atspi.Registry 2>/dev/null || true)
[ -n "$registry" ] && pids+=("$registry")

if [ "$status" -eq 0 ]; then
    # The client ended the program with "Programm Beenden".
    timeout 20 tail --pid="$program_pid" -f /dev/null || { echo "the program did not end" >&2; exit 1; }
    wait "$program_pid" || status=$?
fi
exit "$status"
