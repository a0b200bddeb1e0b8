#!/bin/bash
# Runs a command on an X server of its own, with openbox framing its windows
# as a desktop's window manager does, and a D-Bus session bus of its own.
# Everything it starts ends with it; the command's status is its status.
#   on_x11.sh [-screen WIDTHxHEIGHT] command [argument...]
set -u
size=1024x768
if [ "${1:-}" = -screen ]; then
    size=$2
    shift 2
fi

work=$(mktemp -d) || exit 1
started=()
finish() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${started[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

mkfifo "$work/display" "$work/managing" "$work/bus" || exit 1
# Private to this run, as a desktop session's is.
export XDG_RUNTIME_DIR=$work

# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
if ! read -r -t 60 number <"$work/display"; then
    echo "on_x11.sh: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"

# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "sh -c 'echo >$work/managing'" >"$work/openbox.log" 2>&1 &
started+=($!)
if ! read -r -t 60 <"$work/managing"; then
    echo "on_x11.sh: openbox did not start" >&2
    cat "$work/openbox.log" >&2
    exit 1
fi

# A session bus of its own: without one Qt would start one and leave it behind.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
started+=($!)
if ! read -r -t 60 address <"$work/bus"; then
    echo "on_x11.sh: dbus-daemon did not start" >&2
    cat "$work/bus.log" >&2
    exit 1
fi
export DBUS_SESSION_BUS_ADDRESS=$address

"$@"
