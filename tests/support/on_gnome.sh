#!/bin/bash
# Runs a command under a GNOME Shell of its own, headless on Wayland with
# XWayland as a desktop session has it, with a D-Bus session bus and a system
# bus of its own. The command finds GNOME through WAYLAND_DISPLAY, DISPLAY
# and XAUTHORITY, as GNOME's own clients do, and XDG_CURRENT_DESKTOP says
# GNOME, as its session does; the shell answers org.gnome.Shell.Eval on the
# session bus. Everything it starts ends with it; the command's status is its
# status.
#   on_gnome.sh [-screen WIDTHxHEIGHT] command [argument...]
set -u
size=1280x800
source "$(dirname "$0")/session.sh"
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK I3SOCK

# GNOME Shell's login manager client wants a system bus: one of its own that
# allows everything.
cat >"$work/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
mkfifo "$work/system_bus" || exit 1
dbus-daemon --config-file="$work/system.conf" --nofork --nopidfile --print-address=3 \
    3>"$work/system_bus" 2>"$work/system_bus.log" &
started+=($!)
await "$work/system_bus" "the system bus" "$work/system_bus.log"
export DBUS_SYSTEM_BUS_ADDRESS=$ready
start_bus

env -u QT_QPA_PLATFORM gnome-shell --headless --wayland --unsafe-mode --virtual-monitor "$size" \
    >"$work/shell.log" 2>&1 &
started+=($!)
shell=$!

# GNOME Shell says nothing on a pipe once it is ready: its log and its bus
# are asked until they tell, for as long as each may take on a busy machine.
wait_for() {
    local what=$1 seconds=$2
    shift 2
    local tries=$((seconds * 5))
    until "$@"; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ] || ! kill -0 "$shell" 2>/dev/null; then
            echo "on_gnome.sh: gave up waiting for $what" >&2
            tail -30 "$work/shell.log" >&2
            exit 1
        fi
        sleep 0.2
    done
}
x11_display() { grep -o 'Using public X11 display :[0-9]*' "$work/shell.log" | grep -o ':[0-9]*$'; }
# It opens with the overview, which a user leaves before anything else.
leaves_the_overview() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval 'Main.overview.hide(); true' 2>/dev/null | grep -q true
}
wait_for "GNOME Shell to open its XWayland display" 90 eval "x11_display >/dev/null"
wait_for "GNOME Shell to take calls" 60 leaves_the_overview

export WAYLAND_DISPLAY=wayland-0 DISPLAY=$(x11_display) XDG_CURRENT_DESKTOP=GNOME
XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
export XAUTHORITY
run_bounded "$@"
