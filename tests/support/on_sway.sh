#!/bin/bash
# Runs a command under a sway of its own, on wlroots' headless backend, with
# XWayland and a D-Bus session bus of its own. sway will not run as root, so
# it, the bus and the command run as nobody; the command finds sway through
# WAYLAND_DISPLAY, SWAYSOCK and DISPLAY, as sway's own clients do. Everything
# it starts ends with it; the command's status is its status.
#   on_sway.sh [-screen WIDTHxHEIGHT] command [argument...]
set -u
size=1280x800
source "$(dirname "$0")/session.sh"
as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
mkdir "$work/home" && mkfifo "$work/bus" "$work/ready" && chown -R 65534:65534 "$work" || exit 1
export HOME=$work/home
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK I3SOCK

"${as_nobody[@]}" dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" \
    2>"$work/bus.log" &
started+=($!)
await "$work/bus" dbus-daemon "$work/bus.log"
export DBUS_SESSION_BUS_ADDRESS=$ready

# sway starts the command in its configuration once it takes clients, with
# the names its clients need.
cat >"$work/sway.config" <<CONFIG
output HEADLESS-1 mode $size
exec sh -c 'echo "\$WAYLAND_DISPLAY \$SWAYSOCK \$DISPLAY" >$work/ready'
CONFIG
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_nobody[@]}" sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
started+=($!)
await "$work/ready" sway "$work/sway.log"
read -r WAYLAND_DISPLAY SWAYSOCK DISPLAY <<<"$ready"
export WAYLAND_DISPLAY SWAYSOCK DISPLAY
run_bounded "${as_nobody[@]}" "$@"
