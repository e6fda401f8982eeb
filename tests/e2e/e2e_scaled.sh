#!/usr/bin/env bash
# The real program on a screen scaled to 200 % (QT_SCALE_FACTOR=2), as on a
# laptop: the drawing must be drawn at the screen's resolution, not a
# picture of half the size pixel-doubled. Then its presentation, opened with
# F5, moved on one step with the Right key and closed with Escape.
#
# Screenshots are left in the output folder for a person to look at.
#
# Usage: e2e_scaled.sh <program> <output folder>
set -euo pipefail

if [ -z "${ZM_E2E_INNER:-}" ]; then
    export ZM_E2E_INNER=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 2048x1536x24 -nolisten tcp" \
        dbus-run-session -- "$0" "$@"
fi

program=$1
out=$2
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2
shots=$out/scaled-

readonly scale=2
# The main window's buttons and parts, in its own (logical) pixels.
readonly einstellungen=(710 470) sortieren=(710 510) beenden=(710 550) settings_ok=(268 192)
readonly drawing=(791 331 4 4) nowhere=(1020 764)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
set -E
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND (status $?)" >&2' ERR

pids=()
stop_all() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_all EXIT

# click <x> <y> [window]: a click at logical pixels of the screen, or of a window.
click() {
    xdotool mousemove ${3:+--window "$3"} $(($1 * scale)) $(($2 * scale)) click 1
}

window_titled() {
    timeout 60 xdotool search --sync --onlyvisible --name "$1" | sed -n 1p
}

gone() {
    timeout 60 bash -c "while xdotool search --onlyvisible --name '$1' >/dev/null; do sleep 0.1; done" ||
        fail "\"$1\" did not close"
}

# shot <name>: the whole screen, once two pictures in a row agree.
shot() {
    local previous= now tries
    xdotool mousemove $((nowhere[0] * scale)) $((nowhere[1] * scale))
    sleep 0.3
    for tries in $(seq 10); do
        /usr/bin/import -window root "$shots$1.png"
        now=$(/usr/bin/convert "$shots$1.png" rgb:- | md5sum)
        [ "$now" != "$previous" ] || return 0
        previous=$now
        sleep 0.2
    done
}

# doubled <png>: whether the picture is one of half its size with every
# pixel doubled, which sampling it down and up again gives back unchanged.
doubled() {
    local resampled=${1%.png}-resampled.png
    /usr/bin/convert "$1" -sample 50% -sample 200% "$resampled"
    [ "$(/usr/bin/convert "$1" rgb:- | md5sum)" = "$(/usr/bin/convert "$resampled" rgb:- | md5sum)" ]
}

"$program" &
program_pid=$!
pids+=("$program_pid")
main_window=$(window_titled '^Zerlegomat$')
sleep 0.5

click "${einstellungen[@]}"
dialog=$(window_titled '^Sortierwerte festlegen$')
sleep 0.3
click "${settings_ok[@]}" "$dialog"
gone '^Sortierwerte festlegen$'
for _ in $(seq 6); do
    click "${sortieren[@]}"
    sleep 0.3
done
shot main
/usr/bin/convert "${shots}main.png" \
    -crop $((drawing[0] * scale))x$((drawing[1] * scale))+$((drawing[2] * scale))+$((drawing[3] * scale)) \
    +repage "${shots}drawing.png"
! doubled "${shots}drawing.png" || fail "the drawing is a picture of half the size, pixel-doubled"

# Without a window manager the keyboard goes where the focus is put.
xdotool windowfocus --sync "$main_window"
xdotool key F5
presentation=$(window_titled 'sentation$')
xdotool windowfocus --sync "$presentation" 2>/dev/null || true
shot presentation
xdotool key Right
sleep 0.5
shot presentation-next
[ "$(/usr/bin/convert "${shots}presentation.png" rgb:- | md5sum)" != \
  "$(/usr/bin/convert "${shots}presentation-next.png" rgb:- | md5sum)" ] ||
    fail "the Right key changed nothing in the presentation"
xdotool key Escape
gone 'sentation$'

click "${beenden[@]}"
timeout 60 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
wait "$program_pid" || fail "exit code $?"
echo "screenshots in $out"
