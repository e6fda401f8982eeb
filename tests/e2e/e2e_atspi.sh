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

# Only what this script started is stopped, each by its own pid.
pids=()
stop_all() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
}
trap stop_all EXIT

bus_call() { # <bus address> <name whose owner's pid is asked for>
    dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$2" | awk '{print $2}'
}

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 &
pids+=($!)
# NameHasOwner asks without starting a second launcher.
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
        break
    fi
    sleep 0.1
done
a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
pids+=("$(bus_call "$a11y_bus" org.freedesktop.DBus)")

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
