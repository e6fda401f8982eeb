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

# measure <binary> <window title>: prints "<milliseconds to window> <peak kB>"
measure() {
    local start end pid peak
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    timeout 20 xdotool search --sync --onlyvisible --name "^$2\$" >/dev/null
    end=$(date +%s%N)
    sleep 0.3
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $peak"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

run() {
    local i
    for ((i = 0; i < starts; i++)); do measure "$1" "$2"; done
}

measure "$bare" BareWindow >/dev/null # warm the caches
program_runs=$(run "$program" Zerlegomat)
bare_runs=$(run "$bare" BareWindow)

program_ms=$(cut -d' ' -f1 <<<"$program_runs" | median)
program_kb=$(cut -d' ' -f2 <<<"$program_runs" | median)
bare_ms=$(cut -d' ' -f1 <<<"$bare_runs" | median)
bare_kb=$(cut -d' ' -f2 <<<"$bare_runs" | median)

printf '%-34s %12s %12s %8s\n' "start-up (median of $starts)" Zerlegomat "bare window" ratio
printf '%-34s %12s %12s %8.2f\n' "time to window on screen (ms)" "$program_ms" "$bare_ms" \
    "$(echo "$program_ms / $bare_ms" | bc -l)"
printf '%-34s %12s %12s %8.2f\n' "peak resident memory (kB)" "$program_kb" "$bare_kb" \
    "$(echo "$program_kb / $bare_kb" | bc -l)"
