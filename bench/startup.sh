#!/usr/bin/env bash
# Start-up time until the main window is on the screen, and peak memory, of
# the program against a bare Qt Widgets window, both started the same way
# in a virtual X server. Prints medians over several starts and the ratios.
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

# row <label> <column> <program runs> <yardstick runs>
row() {
    local mine theirs
    mine=$(cut -d' ' -f"$2" <<<"$3" | median)
    theirs=$(cut -d' ' -f"$2" <<<"$4" | median)
    printf '%-44s %11s %11s %7.2f\n' "$1" "$mine" "$theirs" "$(echo "$mine / $theirs" | bc -l)"
}

measure BareWindow "$bare" >/dev/null # warm the caches
program_runs=$(run Zerlegomat "$program")
bare_runs=$(run BareWindow "$bare")
text_runs=$(run BareWindow "$bare" --with-text)

printf '%-44s %11s %11s %7s\n' "start-up, median of $starts" Zerlegomat yardstick ratio
row "time to window on screen (ms), bare window" 1 "$program_runs" "$bare_runs"
row "peak resident memory (kB), bare window" 2 "$program_runs" "$bare_runs"
row "time to window on screen (ms), window+text" 1 "$program_runs" "$text_runs"
row "peak resident memory (kB), window+text" 2 "$program_runs" "$text_runs"
