#!/bin/bash
# Starts the game again and again under a GNOME Shell of its own, headless on
# Wayland with XWayland as a desktop session has it, and reads where GNOME
# shows its two windows: at start they must not overlap, the reward window
# must have room to grow to its largest beside the main window at its
# largest, and GNOME must draw the main window's frame. Prints one line a
# launch and ends with status 0 only if every launch passed. LAYOUT_FACTS is
# tavlo_layout_facts, which says how large the windows grow.
#   gnome_launches.sh PROGRAM LAYOUT_FACTS [LAUNCHES]
set -u
program=$1
facts=$(QT_QPA_PLATFORM=offscreen "$2") || { echo "gnome_launches.sh: no layout facts from $2" >&2; exit 1; }
eval "$facts"
launches=${3:-20}
here=$(dirname "$0")
source "$here/../support/session.sh"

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
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

gnome-shell --headless --wayland --unsafe-mode --virtual-monitor 1280x800 >"$work/shell.log" 2>&1 &
started+=($!)
shell=$!

# A bounded wait; on failure it says what it waited for and shows the shell's log.
wait_for() {
    local what=$1 seconds=$2
    shift 2
    local tries=$((seconds * 5))
    until "$@"; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ] || ! kill -0 "$shell" 2>/dev/null; then
            echo "gnome_launches.sh: gave up waiting for $what" >&2
            tail -30 "$work/shell.log" >&2
            exit 1
        fi
        sleep 0.2
    done
}
shell_eval() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1" 2>/dev/null
}
x11_display() { grep -o 'Using public X11 display :[0-9]*' "$work/shell.log" | grep -o ':[0-9]*$'; }
wait_for "GNOME Shell to open its XWayland display" 90 eval "x11_display >/dev/null"
wait_for "GNOME Shell to take calls" 60 eval "shell_eval 'Main.overview.hide(); true' | grep -q true"

export WAYLAND_DISPLAY=wayland-0 DISPLAY=$(x11_display) XDG_SESSION_TYPE=wayland \
       XDG_CURRENT_DESKTOP=GNOME
XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
export XAUTHORITY

# Both windows at their largest: the main window nine card columns wide (the
# round sets its outer width, so its frame is TABLE_WIDEST wide whatever
# GNOME draws; its height never changes), and the frameless reward window.
read -r -d '' judge <<'JS'
(() => {
  const windows = global.get_window_actors().map(a => a.meta_window)
      .filter(w => w.get_pid() == PID && w.showing_on_its_workspace());
  if (windows.length < 2) return 'waiting';
  windows.sort((a, b) => b.get_frame_rect().height - a.get_frame_rect().height);
  const [main, reward] = windows.map(w => w.get_frame_rect());
  const area = Main.layoutManager.getWorkAreaForMonitor(0);
  const apart = (a, b) => a.x + a.width <= b.x || b.x + b.width <= a.x ||
                          a.y + a.height <= b.y || b.y + b.height <= a.y;
  const inside = r => r.x >= area.x && r.y >= area.y &&
                      r.x + r.width <= area.x + area.width && r.y + r.height <= area.y + area.height;
  const widest = {x: main.x, y: main.y, width: TABLE_WIDEST, height: main.height};
  const largest = {x: reward.x, y: reward.y, width: REWARD_WIDTH, height: REWARD_HEIGHT};
  const text = r => `${r.x},${r.y} ${r.width}x${r.height}`;
  const kind = w => w.get_client_type() == 1 ? 'X11' : 'Wayland';
  const faults = [];
  if (!apart(main, reward)) faults.push('overlap at start');
  if (!apart(widest, largest) || !inside(widest) || !inside(largest)) faults.push('no room to grow');
  if (!windows[0].decorated) faults.push('frame not drawn by GNOME');
  return `main ${text(main)} ${kind(windows[0])}, reward ${text(reward)} ${kind(windows[1])}: ` +
         (faults.length ? 'FAIL ' + faults.join(', ') : 'ok');
})()
JS
judge=${judge//TABLE_WIDEST/$table_largest_width}
judge=${judge//REWARD_WIDTH/$reward_largest_width}
judge=${judge//REWARD_HEIGHT/$reward_largest_height}

# The verdict on the game's windows, by its pid.
verdict() { shell_eval "${judge//PID/$1}" | sed -n "s/^(true, '\"\\(.*\\)\"')$/\\1/p"; }
source "$here/../support/launches.sh"
launch_and_judge "$program" "$launches" verdict
