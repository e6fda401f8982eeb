# The accessibility bus of a D-Bus session, for a test of the real program
# read over AT-SPI: sourced by the scripts that run inside xvfb-run and
# dbus-run-session. Only what it starts is stopped, each by its own pid
# (stop_all, on exit).

pids=()
stop_all() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
}
trap stop_all EXIT

bus_call() { # <bus address> <name whose owner's pid is asked for>
    dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$2" | awk '{print $2}'
}

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 &
pids+=($!)
# NameHasOwner asks without starting a second launcher.
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
        break
    fi
    sleep 0.1
done
a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
pids+=("$(bus_call "$a11y_bus" org.freedesktop.DBus)")
