#!/usr/bin/env bash
# The real program in a real X server, driven as a learner would drive it:
# start, confirm the settings, start a run and take a few steps, end with
# "Programm Beenden". Screenshots of the start and of a moment inside the
# run are left in the output folder for a person to look at.
#
# Usage: e2e_xvfb.sh <program> <output folder>
set -euo pipefail

if [ -z "${ZM_E2E_INNER:-}" ]; then
    export ZM_E2E_INNER=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

program=$1
out=$2
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb

# Centres of the main window's buttons; the window fills the screen from (0, 0).
click_main() { xdotool mousemove "$1" "$2" click 1; }
einstellungen=(710 470)
sortieren=(710 510)
beenden=(710 550)
# Centre of "OK" in the settings dialog, relative to the dialog.
ok=(268 192)

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

main_window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zerlegomat$' | head -n 1)
sleep 0.5
/usr/bin/import -window root "$out/start.png"
# The program hands its icon to the window system only after the main window
# is shown; the window system must have it all the same.
xprop -id "$main_window" _NET_WM_ICON | grep -c CARDINAL >/dev/null || { echo "the main window has no icon" >&2; exit 1; }

click_main "${einstellungen[@]}"
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Sortierwerte festlegen$' | head -n 1)
sleep 0.3
xdotool mousemove --window "$dialog" "${ok[@]}" click 1
timeout 20 bash -c "while xdotool search --onlyvisible --name '^Sortierwerte festlegen\$' >/dev/null; do sleep 0.1; done"

for _ in 1 2 3 4 5 6; do
    click_main "${sortieren[@]}"
    sleep 0.3
done
/usr/bin/import -window root "$out/running.png"

click_main "${beenden[@]}"
status=0
timeout 20 tail --pid="$pid" -f /dev/null || { echo "the program did not end" >&2; exit 1; }
wait "$pid" || status=$?
trap - EXIT
echo "exit code: $status; screenshots in $out"
exit "$status"
