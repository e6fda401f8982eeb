#!/usr/bin/env bash
# What a blind learner hears: the real program under the Orca screen reader,
# driven by the keyboard alone. A virtual X server with a window manager, a
# private D-Bus session with the accessibility bus, speech-dispatcher whose
# only voice is a synthesizer that writes down what it is given
# (orca_synth.sh), Orca with its default settings, and the program on a German
# desktop. hear_run.py presses the keys and checks what is spoken; what Orca
# said is left in the output folder (spoken.txt).
#
# Usage: e2e_orca.sh <program> <output folder>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ZM_E2E_INNER:-}" ]; then
    export ZM_E2E_INNER=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
        dbus-run-session -- "$0" "$@"
fi

program=$1
out=$(mkdir -p "$2" && cd "$2" && pwd)
home=$(mktemp -d "${TMPDIR:-/tmp}/e2e-orca.XXXXXX")
chmod 700 "$home"
mkdir -p "$home/config/speech-dispatcher/modules" "$home/runtime" "$home/orca" "$out/speechd"
chmod 700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANGUAGE=de LC_ALL=C.UTF-8
export ZM_SPOKEN_LOG=$out/spoken.txt
: >"$ZM_SPOKEN_LOG"

# Speech-dispatcher finds its configuration in the private home; Orca starts it.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$out/speechd"
# The synthesizer plays nothing, yet a module starts only with audio output that opens.
AudioOutputMethod "libao"
AddModule "writer" "sd_generic" "$XDG_CONFIG_HOME/speech-dispatcher/modules/writer.conf"
DefaultModule writer
DefaultLanguage "de"
CONF
# Orca asks for English whatever it speaks: both languages reach the
# synthesizer in UTF-8. Seven times as fast as a voice speaks, so that the test is quick, yet slow
# enough that an utterance cut short by the next shows as such.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/writer.conf" <<CONF
GenericExecuteSynth "ZM_SPOKEN_LOG='$ZM_SPOKEN_LOG' ZM_SPOKEN_RATE=100 '$here/orca_synth.sh' '\$DATA'"
GenericCmdDependency "$here/orca_synth.sh"
AddVoice "de" "MALE1" "de"
AddVoice "en" "MALE1" "en"
DefaultVoice "de"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
CONF

# Only what this script started is stopped, each by its own pid; the
# speech-dispatcher that Orca started is found by the configuration it read.
pids=()
stop_all() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    local speechd
    for speechd in $(pgrep -f "speech-dispatcher.*$home" 2>/dev/null || true); do
        kill "$speechd" 2>/dev/null || true
    done
    rm -rf "$home"
}
trap stop_all EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 &
pids+=($!)
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
        break
    fi
    sleep 0.1
done
openbox >"$out/openbox.log" 2>&1 &
pids+=($!)
orca --replace -u "$home/orca" ${ZM_ORCA_DEBUG:+--debug-file="$out/orca-debug.log"} >"$out/orca.log" 2>&1 &
pids+=($!)

status=0
/usr/bin/python3 "$here/hear_run.py" "$program" "$ZM_SPOKEN_LOG" "$out" || status=$?
exit "$status"
