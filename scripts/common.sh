# Shared by run.sh, test.sh and bench/run.sh: the Debian packages the project
# needs, installed only when missing, and the CMake build.

ZM_PACKAGES=(
    cmake ninja-build g++ clang libclang-rt-14-dev
    qt6-base-dev qt6-base-private-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
    fonts-liberation2
    libbenchmark-dev libgtest-dev
    xvfb xauth xdotool x11-utils imagemagick libxcb1-dev libxcb-damage0-dev openbox
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0 orca speech-dispatcher
    desktop-file-utils appstream jq clang-format
    dpkg-dev file lintian man-db
    poppler-utils
)

zm_install_packages() {
    local missing=()
    local package
    for package in "${ZM_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing missing packages: ${missing[*]}"
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 \
        install -y -q --no-install-recommends "${missing[@]}"
}

# zm_configure <build dir> [cmake options...]: configures, every time, so
# that an option changed since the last build (a sanitizer, -Werror) takes
# effect in an existing folder too; CMake keeps that quick when nothing has
# changed.
zm_configure() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
}

# zm_build <build dir> [cmake options...]: configures, then builds everything.
zm_build() {
    zm_configure "$@"
    cmake --build "$1" --parallel "$(nproc)"
}
