#!/usr/bin/env bash
# parts_cover.sh <test program> <selection>...: fails when the test program
# has a row that none of the selections runs. A selection is a test
# function, which runs all its rows, or "function:row", as QtTest takes them.
set -euo pipefail
program=$1
shift
selections=("$@")

uncovered=0
while read -r _class function row; do
    covered=false
    for selection in "${selections[@]}"; do
        if [ "$selection" = "$function" ] || [ "$selection" = "$function:$row" ]; then
            covered=true
            break
        fi
    done
    if ! $covered; then
        echo "not in any part: $function:$row" >&2
        uncovered=1
    fi
done < <("$program" -datatags)
exit $uncovered
