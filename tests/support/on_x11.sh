#!/bin/bash
# Runs a command on an X server of its own, with a window manager framing its
# windows as a desktop's does (openbox, or i3 with its bar) or with none, so
# that nothing but the command decides when its windows map, and a D-Bus
# session bus of its own. The command finds the server through DISPLAY, and
# its pid through X_SERVER_PID, for a test that ends the server under a
# program. -white-root paints the root window white, for a screenshot to trim.
# Everything it starts ends with it; the command's status is its status.
#   on_x11.sh [-screen WIDTHxHEIGHT] [-wm openbox|i3|none] [-white-root] command [argument...]
set -u
size=1024x768
manager=openbox
server_options=()
while true; do
    case ${1:-} in
    -screen) size=$2; shift 2 ;;
    -wm) manager=$2; shift 2 ;;
    -white-root) server_options+=(-wr); shift ;;
    *) break ;;
    esac
done
source "$(dirname "$0")/session.sh"
mkfifo "$work/display" "$work/managing" || exit 1

# Xvfb picks a free display and writes its number once it takes connections.
# It stays as it is when its last client leaves, which with no window manager
# may happen between two programs.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${size}x24" "${server_options[@]}" \
    3>"$work/display" 2>"$work/xvfb.log" &
started+=($!)
export X_SERVER_PID=$!
await "$work/display" Xvfb "$work/xvfb.log"
export DISPLAY=":$ready"
unset WAYLAND_DISPLAY

# Each window manager runs a command of ours once it manages the screen.
case $manager in
openbox)
    openbox --sm-disable --startup "sh -c 'echo >$work/managing'" >"$work/wm.log" 2>&1 &
    ;;
i3)
    # i3's own defaults, and the bar its default configuration has.
    cat >"$work/i3.config" <<CONFIG
# i3 config file (v4)
font pango:DejaVu Sans 8
bar {
    status_command i3status
}
exec --no-startup-id sh -c 'echo >$work/managing'
CONFIG
    i3 -c "$work/i3.config" >"$work/wm.log" 2>&1 &
    ;;
none) ;;
*)
    echo "on_x11.sh: no window manager called $manager" >&2
    exit 1
    ;;
esac
if [ "$manager" != none ]; then
    started+=($!)
    await "$work/managing" "$manager" "$work/wm.log"
fi

start_bus
run_bounded "$@"
