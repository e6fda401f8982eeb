#!/usr/bin/env bash
# Installs what is missing, builds, and starts Zerlegomat.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

zm_install_packages
zm_build build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Start it from a desktop session, or in a virtual X server: xvfb-run ./run.sh" >&2
    exit 1
fi
exec build-run/app/zerlegomat
