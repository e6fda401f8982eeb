#!/usr/bin/env bash
# Start-up time until the main window is on the screen, and peak memory, of
# the program against a bare Qt Widgets window, both started the same way
# in a virtual X server. Prints the medians over several starts as rows for
# bench/table.awk.
#
# Usage: startup.sh <program> <bare window program> [starts]
set -euo pipefail

if [ -z "${ZM_STARTUP_INNER:-}" ]; then
    export ZM_STARTUP_INNER=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" "$0" "$@"
fi

program=$1
bare=$2
starts=${3:-10}
export QT_QPA_PLATFORM=xcb

# measure <window title> <command...>: prints "<milliseconds to window> <peak kB>"
measure() {
    local title=$1 start end pid peak
    shift
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null
    end=$(date +%s%N)
    sleep 0.3
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $peak"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

# run <window title> <command...>: one line per start
run() {
    local i
    for ((i = 0; i < starts; i++)); do measure "$@"; done
}

# row <figure> <column> <unit> <yardstick> <yardstick runs>: the program's
# median against the yardstick's
row() {
    local mine theirs
    mine=$(cut -d' ' -f"$2" <<<"$program_runs" | median)
    theirs=$(cut -d' ' -f"$2" <<<"$5" | median)
    printf 'Start-up, median of %s starts\t%s\t%s\t%s\t%s\t%s\n' \
        "$starts" "$1" "$mine" "$3" "$4" "$theirs"
}

measure BareWindow "$bare" >/dev/null # warm the caches
program_runs=$(run Zerlegomat "$program")
bare_runs=$(run BareWindow "$bare")
text_runs=$(run BareWindow "$bare" --with-text)

row "time to window on screen" 1 ms "bare Qt window" "$bare_runs"
row "peak resident memory" 2 kB "bare Qt window" "$bare_runs"
row "peak resident memory" 2 kB "bare window with a text" "$text_runs"
