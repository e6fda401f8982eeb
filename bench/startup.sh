#!/usr/bin/env bash
# Start-up time until the main window is mapped and until its first complete
# picture, peak memory and CPU while idle, of the program against a bare Qt
# Widgets window, all started the same way in one virtual X server.
# startup_probe, built beside the bare window, clocks each start by the
# server's map event and by the screen damage of the window's first picture.
# The program and the two
# yardsticks (the bare window, and the bare window showing text in the
# program's three faces) take turns, so that a busy moment of the machine
# falls on all of them alike. Prints the medians as rows for bench/table.awk.
#
# Usage: startup.sh <program> <bare window program> [starts]
set -euo pipefail

if [ -z "${ZM_STARTUP_INNER:-}" ]; then
    export ZM_STARTUP_INNER=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp -noreset" "$0" "$@"
fi

program=$1
bare=$2
starts=${3:-21}
probe=$(dirname "$bare")/startup_probe
export QT_QPA_PLATFORM=xcb

# Each start gives "<ms to map> <peak kB> <CPU ms to map> <ms to picture>
# <CPU ms to picture> <ms from map to picture>"; the three take turns.
start() { "$probe" "$@" | awk '{printf "%s %.2f\n", $0, $4 - $1}'; }
program_runs=""
bare_runs=""
text_runs=""
"$probe" BareWindow "$bare" --with-text >/dev/null # warm the caches
for ((i = 0; i < starts; i++)); do
    program_runs+=$(start Zerlegomat "$program")$'\n'
    bare_runs+=$(start BareWindow "$bare")$'\n'
    text_runs+=$(start BareWindow "$bare" --with-text)$'\n'
done

median() { sort -n | awk 'NF {a[++n] = $1} END {print a[int((n + 1) / 2)]}'; }

section="Start-up, median of $starts alternating starts"

# row <figure> <column> <unit> <yardstick> <yardstick runs>: the program's
# median against the yardstick's
row() {
    local mine theirs
    mine=$(cut -d' ' -f"$2" <<<"$program_runs" | median)
    theirs=$(cut -d' ' -f"$2" <<<"$5" | median)
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$section" "$1" "$mine" "$3" "$4" "$theirs"
}

row "time to main window mapped" 1 ms "bare Qt window" "$bare_runs"
row "time to main window mapped" 1 ms "bare window with text" "$text_runs"
row "CPU time until mapped" 3 ms "bare Qt window" "$bare_runs"
row "CPU time until mapped" 3 ms "bare window with text" "$text_runs"
row "time to first complete picture" 4 ms "bare Qt window" "$bare_runs"
row "time to first complete picture" 4 ms "bare window with text" "$text_runs"
row "CPU time until first complete picture" 5 ms "bare Qt window" "$bare_runs"
row "CPU time until first complete picture" 5 ms "bare window with text" "$text_runs"
row "time from map to first complete picture" 6 ms "bare window with text" "$text_runs"
row "peak resident memory" 2 kB "bare Qt window" "$bare_runs"
row "peak resident memory" 2 kB "bare window with text" "$text_runs"

# CPU ticks over 3 s right after one start, program and yardstick once each.
idle_program=$("$probe" --idle-seconds 3 Zerlegomat "$program" | cut -d' ' -f6)
idle_text=$("$probe" --idle-seconds 3 BareWindow "$bare" --with-text | cut -d' ' -f6)
printf '%s\t%s\t%s\t%s\t%s\t%s\n' "Start-up, idle afterwards" "CPU used while idle for 3 s" \
    "$idle_program" "ticks" "bare window with text" "$idle_text"
