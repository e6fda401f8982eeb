#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it
# with the checked-in .clang-format, and names each such file.
set -euo pipefail
cd "$(dirname "$0")/.."

differing=()
while IFS= read -r -d '' file; do
    if ! clang-format --style=file "$file" | cmp -s - "$file"; then
        differing+=("$file")
    fi
done < <(git ls-files -z -- '*.cpp' '*.h')

if [ ${#differing[@]} -ne 0 ]; then
    echo "Not formatted as .clang-format says (${#differing[@]} files):" >&2
    printf '    %s\n' "${differing[@]}" >&2
    echo "Format them with: clang-format -i <file>..." >&2
    exit 1
fi
echo "All tracked C++ files are formatted."
