#!/usr/bin/env bash
# The translations and the code, kept in step by lupdate.
#
#   translations.sh update <lupdate> <ts file>... -- <source folder>...
#       brings each .ts file in step with the texts of the folders: new texts
#       arrive unfinished, vanished ones are dropped.
#   translations.sh check <lupdate> <ts file>... -- <source folder>...
#       fails when an update would change a .ts file, or when one holds a
#       text without a finished translation.
#
# Without line numbers in the .ts files, code that moves does not put them out
# of step; only a text added, changed or removed does.
set -euo pipefail

usage() {
    echo "usage: $0 update|check <lupdate> <ts file>... -- <source folder>..." >&2
    exit 2
}

[ $# -ge 4 ] || usage
command=$1
lupdate=$2
shift 2
ts_files=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    ts_files+=("$1")
    shift
done
[ $# -gt 1 ] || usage
shift
folders=("$@")

update() {
    "$lupdate" -silent -locations none -no-obsolete -source-language de -target-language en \
        "${folders[@]}" -ts "$1"
}

case $command in
update)
    for ts in "${ts_files[@]}"; do
        update "$ts"
    done
    ;;
check)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    failed=0
    for ts in "${ts_files[@]}"; do
        copy=$scratch/$(basename "$ts")
        cp "$ts" "$copy"
        update "$copy"
        if ! diff -u "$ts" "$copy"; then
            echo "$ts is out of step with the code: run the target update_translations" >&2
            failed=1
        fi
        if grep -n -E 'type="(unfinished|vanished|obsolete)"|<translation( [^>]*)?(/>|></translation>)' "$ts"; then
            echo "$ts holds texts without a finished translation (lines above)" >&2
            failed=1
        fi
    done
    exit $failed
    ;;
*)
    usage
    ;;
esac
