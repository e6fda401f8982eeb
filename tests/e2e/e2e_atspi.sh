#!/usr/bin/env bash
# The real program read as a screen reader reads it: a virtual X server, a
# private D-Bus session with the accessibility bus and its registry, and
# Python's AT-SPI bindings as the client. The client confirms 7 2 5 9 1 in
# the settings dialog, steps a run and checks what the drawing and the step
# button say at the first five pauses; what it read is left in the output
# folder. Started once more, it is taken the way a newcomer goes: an example
# chosen without the settings, one press of "Sortieren", and the run waits
# at its first step (newcomer_start.py).
#
# Usage: e2e_atspi.sh <program> <output folder>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ZM_E2E_INNER:-}" ]; then
    export ZM_E2E_INNER=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
        dbus-run-session -- "$0" "$@"
fi

program=$1
out=$2
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb

# shellcheck source=atspi_bus.sh
source "$here/atspi_bus.sh"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
program_pid=$!
pids+=("$program_pid")

status=0
/usr/bin/python3 "$here/read_descriptions.py" "$program_pid" 7 2 5 9 1 >"$out/descriptions.txt" <<'EXPECTED' || status=$?
Aufruf QuickSort(1,5), Ebene 1: F[1] = 7, F[2] = 2, F[3] = 5, F[4] = 9, F[5] = 1.
Aufruf QuickSort(1,5), Ebene 1: F[1] = 7, F[2] = 2, F[3] = 5, F[4] = 9, F[5] = 1. Pivotelement = 5.
Aufruf QuickSort(1,5), Ebene 1: F[1] = 7, F[2] = 2, F[3] = 5, F[4] = 9, F[5] = 1. Pivotelement = 5. PosL = 1, PosR = 5.
Aufruf QuickSort(1,5), Ebene 1: F[1] = 7, F[2] = 2, F[3] = 5, F[4] = 9, F[5] = 1. Pivotelement = 5. PosL = 1, PosR = 5.
Aufruf QuickSort(1,5), Ebene 1: F[1] = 7, F[2] = 2, F[3] = 5, F[4] = 9, F[5] = 1. Pivotelement = 5. PosL = 1, PosR = 5.
EXPECTED
cat "$out/descriptions.txt"

# The registry was started by the bus on the program's first call.
registry=$(bus_call "$a11y_bus" org.a11y.atspi.Registry 2>/dev/null || true)
[ -n "$registry" ] && pids+=("$registry")

if [ "$status" -eq 0 ]; then
    # The client ended the program with "Programm Beenden".
    timeout 20 tail --pid="$program_pid" -f /dev/null || { echo "the program did not end" >&2; exit 1; }
    wait "$program_pid" || status=$?
fi
[ "$status" -eq 0 ] || exit "$status"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
program_pid=$!
pids+=("$program_pid")
/usr/bin/python3 "$here/newcomer_start.py" "$program_pid" | tee "$out/newcomer.txt" || exit 1
timeout 20 tail --pid="$program_pid" -f /dev/null || { echo "the program did not end" >&2; exit 1; }
wait "$program_pid"
