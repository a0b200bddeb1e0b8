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
source "$(dirname "$0")/session.sh"
mkfifo "$work/display" "$work/managing" || exit 1

# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
await "$work/display" Xvfb "$work/xvfb.log"
export DISPLAY=":$ready"
unset WAYLAND_DISPLAY

# openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "sh -c 'echo >$work/managing'" >"$work/openbox.log" 2>&1 &
started+=($!)
await "$work/managing" openbox "$work/openbox.log"

start_bus
run_bounded "$@"
