#!/usr/bin/env bash
# The real program in a real X server, driven as a learner would drive it:
# start, confirm the settings, start a run and take a few steps, see the
# step's line, its explanation and the drawing change, go back a step with
# Alt+Left to see the step before again and forward with Alt+Right, end with
# "Programm Beenden".
# Started once more with the toolkit's own options, it must look exactly as
# without them: the program takes no command line.
#
# With --window-manager openbox it all runs under that window manager, which
# frames the dialogs as a desktop does, and the windows are checked where a
# learner sees them: the main window covers the screen without a frame, the
# settings dialog's frame stands at its designed place, the info dialog's
# frame is centred on the screen at its first and at a later showing, and its
# close box leaves the main window as its OK does.
#
# Screenshots are left in the output folder for a person to look at, those
# under the window manager with its name in front.
#
# Usage: e2e_xvfb.sh [--window-manager openbox] <program> <output folder>
set -euo pipefail

window_manager=
if [ "${1:-}" = "--window-manager" ]; then
    window_manager=$2
    shift 2
fi

# A D-Bus session of its own, as every desktop has. Without one, Qt's
# accessibility would have D-Bus start a session bus by forking from inside the
# running program, while its other threads go on; under AddressSanitizer the
# fork's child can wait forever for the allocator's lock, and the program with
# it, before its main window exists.
if [ -z "${ZM_E2E_INNER:-}" ]; then
    export ZM_E2E_INNER=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
        dbus-run-session -- "$0" ${window_manager:+--window-manager "$window_manager"} "$@"
fi

program=$1
out=$2
mkdir -p "$out"
export QT_QPA_PLATFORM=xcb
shots=$out/${window_manager:+$window_manager-}

readonly screen_width=1024 screen_height=768
# Centres of the main window's buttons; the window fills the screen from (0, 0).
readonly info=(710 426) einstellungen=(710 470) sortieren=(710 510) beenden=(710 550)
# Centres of the dialogs' OK buttons, relative to their client areas.
readonly settings_ok=(268 192) info_ok=(148 212)
# Where the settings dialog's frame stands.
readonly settings_place=(202 155)
# Parts of the main window: the drawing, the explanation, the listing.
readonly drawing=791x331+4+4 explanation=569x21+40+344 listing=553x157+40+396
# An empty spot of the main window, where the pointer hovers over nothing:
# right of the "Überblick" band and below it.
readonly nowhere=(1020 764)
# The first call in the band's tree of the calls.
readonly first_call=(530 640)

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

start_window_manager() {
    "$window_manager" >/dev/null 2>&1 &
    pids+=($!)
    timeout 60 bash -c 'until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do sleep 0.1; done' ||
        fail "$window_manager did not start"
}

# start_program [options...]: starts the program and waits for its main window.
start_program() {
    "$program" "$@" &
    program_pid=$!
    pids+=("$program_pid")
    main_window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zerlegomat$' | sed -n 1p)
    # The program hands its icon to the window system only after the main
    # window is shown; the window system must have it all the same, within a
    # few seconds on a busy machine.
    local tries
    for tries in $(seq 50); do
        has_icon "$main_window" && break
        sleep 0.1
    done
    has_icon "$main_window" || fail "the main window has no icon"
    sleep 0.5
}

# has_icon <window>: whether the window carries an icon. Only the icon's first
# words are read, and into a variable: piped into `grep -q`, the whole icon
# made xprop die of a broken pipe now and then, which pipefail took for "no
# icon".
has_icon() {
    local property
    property=$(xprop -len 8 -id "$1" _NET_WM_ICON) || return 1
    [[ $property == *CARDINAL* ]]
}

# Ends the program with its button; it must end with exit code 0.
end_program() {
    local status=0
    click "${beenden[@]}"
    timeout 60 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
    wait "$program_pid" || status=$?
    [ "$status" -eq 0 ] || fail "exit code $status"
}

click() { xdotool mousemove "$1" "$2" click 1; }

# shot <name>: the whole screen once it stands still, the pointer parked where
# it highlights nothing. A busy machine may still be painting the last step
# when the first picture is taken, so pictures are taken until two agree.
shot() {
    local previous= now tries
    xdotool mousemove "${nowhere[@]}"
    sleep 0.3
    for tries in $(seq 10); do
        /usr/bin/import -window root "$shots$1.png"
        now=$(pixels "$1")
        [ "$now" != "$previous" ] || return 0
        previous=$now
        sleep 0.2
    done
}

# pixels <name> [geometry]: a fingerprint of the pixels of a screenshot, or of a part of it.
pixels() {
    /usr/bin/convert "$shots$1.png" ${2:+-crop "$2" +repage} rgb:- | md5sum
}

# parts <name>: fingerprints of the parts of the main window that show a
# step: the drawing, the explanation and the listing.
parts() {
    local part
    for part in "$drawing" "$explanation" "$listing"; do
        pixels "$1" "$part"
    done
}

# Waits for the window titled $1 to show and prints its id.
dialog_titled() {
    timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | sed -n 1p
}

# Waits until no window titled $1 shows.
gone() {
    timeout 60 bash -c "while xdotool search --onlyvisible --name '^$1\$' >/dev/null; do sleep 0.1; done" ||
        fail "\"$1\" did not close"
}

# frame <window>: "left top width height" of the window with the frame the
# window manager drew around it, once the window stands still.
frame() {
    local last= now= tries
    for tries in $(seq 50); do
        now=$(frame_now "$1")
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.1
    done
    echo "$now"
}

frame_now() {
    local x y width height left=0 right=0 top=0 bottom=0 extents
    read -r x y width height < <(xwininfo -id "$1" |
        awk -F: '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
                 /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x, y, w, h}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    if [[ $extents == *=* ]]; then
        IFS=', ' read -r left right top bottom <<<"${extents#*= }"
    fi
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# Opens the settings dialog and leaves it with OK.
confirm_settings() {
    local dialog
    click "${einstellungen[@]}"
    dialog=$(dialog_titled 'Sortierwerte festlegen')
    if [ -n "$window_manager" ]; then
        read -r left top _ < <(frame "$dialog")
        [ "$left $top" = "${settings_place[*]}" ] ||
            fail "the settings dialog's frame stands at $left,$top, not at ${settings_place[*]// /,}"
        shot settings
    fi
    sleep 0.3
    xdotool mousemove --window "$dialog" "${settings_ok[@]}" click 1
    gone 'Sortierwerte festlegen'
}

# Presses the step button as often as asked.
take_steps() {
    local step
    for step in $(seq "$1"); do
        click "${sortieren[@]}"
        sleep 0.3
    done
}

# open_info <screenshot>: opens the info dialog, checks that its frame is
# centred on the screen, and prints the dialog's id.
open_info() {
    local dialog left top width height
    click "${info[@]}"
    dialog=$(dialog_titled 'Info')
    read -r left top width height < <(frame "$dialog")
    local off_x=$((2 * left + width - screen_width)) off_y=$((2 * top + height - screen_height))
    ((off_x >= -4 && off_x <= 4 && off_y >= -4 && off_y <= 4)) ||
        fail "the info dialog's frame ${width}x$height+$left+$top is not centred on the screen"
    shot "$1"
    echo "$dialog"
}

# Clicks the close box at the right end of the dialog's title bar.
click_close_box() {
    local left top width height
    read -r left top width height < <(frame "$1")
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    IFS=', ' read -r _ right title _ <<<"${extents#*= }"
    click $((left + width - right - title / 2)) $((top + title / 2))
}

# A learner's way through the program.
[ -z "$window_manager" ] || start_window_manager
start_program
shot start
if [ -n "$window_manager" ]; then
    read -r left top width height < <(frame "$main_window")
    [ "$left $top $width $height" = "0 0 $screen_width $screen_height" ] ||
        fail "the main window's frame is ${width}x$height+$left+$top, not the whole screen without a frame"
fi

confirm_settings
take_steps 1
shot first-entry
take_steps 4
shot step-before
take_steps 1
shot running
for part in "$drawing" "$explanation" "$listing"; do
    [ "$(pixels running "$part")" != "$(pixels start "$part")" ] ||
        fail "the steps changed nothing in $part of the main window"
done
[ "$(parts running)" != "$(parts step-before)" ] ||
    fail "the last step changed neither the drawing, nor the explanation, nor the listing"

# One step back with Alt+Left shows the step before again, in the drawing,
# the explanation and the listing (the step counter alone would change the
# screen); Alt+Right brings back exactly what was on view. The column of the
# learning aids is kept apart for a person to look at.
# A busy machine may take a moment to repaint: look again for a few seconds.
xdotool key alt+Left
for _ in $(seq 20); do
    shot back
    [ "$(parts back)" != "$(parts step-before)" ] || break
done
[ "$(parts back)" = "$(parts step-before)" ] ||
    fail "Alt+Left did not show the step before in the drawing, the explanation and the listing"
/usr/bin/convert "${shots}back.png" -crop 184x569+806+2 +repage "${shots}column.png"
xdotool key alt+Right
for _ in $(seq 20); do
    shot forward
    [ "$(pixels forward)" != "$(pixels running)" ] || break
done
[ "$(pixels forward)" = "$(pixels running)" ] || fail "Alt+Right did not bring back what was on view"

# A double click on the first call in the tree of the "Überblick" band
# jumps to that call's first entry, the run's first: its drawing and its
# explanation (the listing may stand scrolled otherwise than on the way
# there). The band is kept apart for a person to look at.
jumped() { pixels "$1" "$drawing" && pixels "$1" "$explanation"; }
xdotool mousemove "${first_call[@]}" click --repeat 2 --delay 80 1
for _ in $(seq 20); do
    shot jump
    [ "$(jumped jump)" != "$(jumped first-entry)" ] || break
done
[ "$(jumped jump)" = "$(jumped first-entry)" ] ||
    fail "a double click on the first call did not show the run's first entry"
/usr/bin/convert "${shots}jump.png" -crop 1008x177+8+583 +repage "${shots}band.png"

if [ -n "$window_manager" ]; then
    dialog=$(open_info info-first)
    xdotool mousemove --window "$dialog" "${info_ok[@]}" click 1
    gone Info
    shot after-info-ok
    dialog=$(open_info info-later)
    click_close_box "$dialog"
    gone Info
    shot after-info-close-box
    [ "$(pixels after-info-close-box)" = "$(pixels after-info-ok)" ] ||
        fail "the info dialog's close box left the main window other than its OK"
fi
end_program

# The toolkit's own options change nothing: not the direction, not the
# style, and the style sheet named is never read.
echo '* { background: #ff00ff; color: #00ff00; }' >"$out/stylesheet.qss"
start_program -reverse -style windows -stylesheet "$out/stylesheet.qss"
shot start-with-options
[ "$(pixels start-with-options)" = "$(pixels start)" ] ||
    fail "started with the toolkit's options, the program looks other than without them"
end_program

echo "screenshots in $out"
