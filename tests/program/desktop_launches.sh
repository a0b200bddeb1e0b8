#!/bin/bash
# Starts the game again and again under the desktop it runs in (KWin through
# tests/support/on_kwin.sh, sway through on_sway.sh, GNOME Shell through
# on_gnome.sh), as a user's session starts it, and reads where the desktop
# shows its two windows: at start they must not overlap, each must have room
# to grow to its largest within the work area without meeting the other, the
# main window must be framed by the desktop, and on KWin the reward window
# must stay out of the taskbar. Prints one line a launch and ends with status
# 0 only if every launch passed. LAYOUT_FACTS is tavlo_layout_facts, which
# says where the windows stand by the design and how large they grow.
#   desktop_launches.sh PROGRAM LAYOUT_FACTS [LAUNCHES]
set -u
program=$1
facts=$(QT_QPA_PLATFORM=offscreen "$2") || { echo "desktop_launches.sh: no layout facts from $2" >&2; exit 1; }
eval "$facts"
launches=${3:-20}

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# The game chooses its platform as in a desktop session.
unset QT_QPA_PLATFORM
export XDG_SESSION_TYPE=wayland
if [ -n "${SWAYSOCK:-}" ]; then
    desktop=sway
    export XDG_CURRENT_DESKTOP=sway
elif [ -n "${KWIN_LOG:-}" ]; then
    desktop=kwin
    export XDG_CURRENT_DESKTOP=KDE
elif [ "${XDG_CURRENT_DESKTOP:-}" = GNOME ]; then
    desktop=gnome
else
    echo "desktop_launches.sh: run it under on_kwin.sh, on_sway.sh or on_gnome.sh" >&2
    exit 1
fi

# Each prints the area windows may use, "area X Y WIDTH HEIGHT", then one
# line for each window of process $1:
#   TITLE FRAME_X FRAME_Y FRAME_WIDTH FRAME_HEIGHT INSIDE_WIDTH INSIDE_HEIGHT SKIPS_TASKBAR FRAMED
# KWin's scripts print to KWin's log; each reading is told apart by a mark.
windows_kwin() {
    local mark="reading-$(date +%s%N)"
    cat >"$work/$mark.js" <<JS
// KWin 6 renamed the list.
const list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (let i = 0; i < list.length; ++i) {
  const w = list[i];
  if (w.pid != $1) continue;
  // KWin 6 tells where the inside stands; KWin 5 only a native window's
  // buffer, which is its inside, and an X11 window's id.
  const f = w.frameGeometry, a = workspace.clientArea(KWin.PlacementArea, w);
  const c = w.clientGeometry || (w.windowId ? {width: "x11", height: w.windowId} : w.bufferGeometry);
  print("$mark area " + a.x + " " + a.y + " " + a.width + " " + a.height);
  print("$mark " + w.caption + " " + f.x + " " + f.y + " " + f.width + " " + f.height + " " +
        c.width + " " + c.height + " " + w.skipTaskbar + " " + !w.noBorder);
}
print("$mark done");
JS
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript string:"$work/$mark.js" string:"$mark" >/dev/null &&
        dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
            org.kde.kwin.Scripting.start >/dev/null || return
    for _ in $(seq 1 50); do
        grep -a -q "$mark done" "$KWIN_LOG" && break
        sleep 0.1
    done
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.unloadScript string:"$mark" >/dev/null
    local title x y width height inside_width inside_height rest
    grep -a -o "$mark .*" "$KWIN_LOG" | grep -v "$mark done" | cut -d' ' -f2- | sort -u -r |
        while read -r title x y width height inside_width inside_height rest; do
            # The X server knows an X11 window's inside.
            if [ "$inside_width" = x11 ]; then
                read -r inside_width inside_height < <(xwininfo -id "$inside_height" |
                    awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
            fi
            echo "$title $x $y $width $height $inside_width $inside_height $rest"
        done
}
windows_sway() {
    swaymsg -t get_tree | jq -r --argjson pid "$1" '
      (first(.. | objects | select(.type? == "workspace" and .name != "__i3_scratch")) | .rect
         | "area \(.x) \(.y) \(.width) \(.height)"),
      (.. | objects | select(.pid? == $pid)
         | "\(.name) \(.rect.x) \(.rect.y - .deco_rect.height) \(.rect.width) \(.rect.height + .deco_rect.height) \(.window_rect.width) \(.window_rect.height) - \(.border != "csd" and .border != "none")")'
}
# GNOME Shell tells through its Eval, which answers with the JSON of a string;
# a line break would not survive gdbus, so the lines come joined by ";".
windows_gnome() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "${gnome_reading//PID/$1}" 2>/dev/null |
        sed -n "s/^(true, '\"\(.*\)\"')$/\\1/p" | tr ';' '\n'
}
read -r -d '' gnome_reading <<'JS'
(() => {
  const a = Main.layoutManager.getWorkAreaForMonitor(0);
  const lines = [`area ${a.x} ${a.y} ${a.width} ${a.height}`];
  for (const w of global.get_window_actors().map(actor => actor.meta_window)) {
    if (w.get_pid() != PID || !w.showing_on_its_workspace()) continue;
    const f = w.get_frame_rect(), c = w.frame_rect_to_client_rect(f);
    lines.push(`${w.get_title()} ${f.x} ${f.y} ${f.width} ${f.height} ${c.width} ${c.height} ` +
               `${w.skip_taskbar} ${w.decorated}`);
  }
  return lines.join(';');
})()
JS

# "main X,Y WxH, reward X,Y WxH: ok" or "...: FAIL what", from the windows' lines.
judge() {
    awk -v tw="$table_largest_width" -v th="$table_largest_height" \
        -v rw="$reward_largest_width" -v rh="$reward_largest_height" -v desktop="$desktop" '
      function apart(ax, ay, aw, ah, bx, by, bw, bh) {
        return ax + aw <= bx || bx + bw <= ax || ay + ah <= by || by + bh <= ay
      }
      function inside(x, y, w, h) { return x >= X && y >= Y && x + w <= X + W && y + h <= Y + H }
      $1 == "area" { X = $2; Y = $3; W = $4; H = $5; next }
      $1 == "Tavlo" { mx = $2; my = $3; mw = $4; mh = $5; miw = $6; mih = $7; framed = $9; m = 1 }
      $1 == "Form1" { rx = $2; ry = $3; rfw = $4; rfh = $5; riw = $6; rih = $7; skips = $8; r = 1 }
      END {
        if (!m || !r || !W) { print "waiting"; exit }
        faults = ""
        if (!apart(mx, my, mw, mh, rx, ry, rfw, rfh)) faults = faults ", overlap at start"
        # Each grown to its largest where it stands, its frame as it is.
        wmw = mw + tw - miw; wmh = mh + th - mih; wrw = rfw + rw - riw; wrh = rfh + rh - rih
        if (!apart(mx, my, wmw, wmh, rx, ry, wrw, wrh) || !inside(mx, my, wmw, wmh) ||
            !inside(rx, ry, wrw, wrh))
          faults = faults ", no room to grow"
        if (framed != "true") faults = faults ", main window not framed by the compositor"
        if (desktop == "kwin" && skips != "true") faults = faults ", reward window in the taskbar"
        printf "main %d,%d %dx%d, reward %d,%d %dx%d: %s\n", mx, my, mw, mh, rx, ry, rfw, rfh,
               faults == "" ? "ok" : "FAIL" substr(faults, 2)
      }'
}

verdict() { "windows_$desktop" "$1" | judge; }

# After each start the verdict is asked until it gives the same answer three
# times running (both windows shown and standing still), or for 20 s; the
# game's output is shown after a failed launch.
failed=0
for launch in $(seq 1 "$launches"); do
    "$program" >"$work/game.log" 2>&1 &
    pid=$!
    last=waiting
    steady=0
    for _ in $(seq 1 100); do
        now=$(verdict "$pid")
        if [ "$now" != waiting ] && [ "$now" = "$last" ]; then
            steady=$((steady + 1))
            [ "$steady" -ge 3 ] && break
        else
            steady=0
        fi
        last=$now
        sleep 0.2
    done
    [ "$steady" -ge 3 ] || last="FAIL the two windows did not show and stand still within 20 s"
    echo "launch $launch: $last"
    case $last in *FAIL*) failed=$((failed + 1)); cat "$work/game.log" ;; esac
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
done
echo "$((launches - failed)) of $launches launches passed"
[ "$failed" -eq 0 ]
