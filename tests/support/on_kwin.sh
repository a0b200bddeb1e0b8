#!/bin/bash
# Runs a command under a KWin of its own, KDE Plasma's compositor on its
# virtual backend, with XWayland and a D-Bus session bus of its own, and the
# user settings of a new user. The command finds KWin through WAYLAND_DISPLAY
# and DISPLAY, as KWin's own clients do, and KWin's log (where its scripts
# print) through KWIN_LOG. Everything it starts ends with it; the command's
# status is its status.
#   on_kwin.sh [-screen WIDTHxHEIGHT] command [argument...]
set -u
size=1280x800
source "$(dirname "$0")/session.sh"
mkdir "$work/config" && mkfifo "$work/ready" || exit 1
export XDG_CONFIG_HOME=$work/config
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK I3SOCK
start_bus

# Debian's kwin_wayland carries a file capability (cap_sys_resource) that a
# container cannot grant, so exec fails; a copy without it runs. KWin's own
# Qt platform plugin serves only a program of that name.
cp /usr/bin/kwin_wayland "$work/kwin_wayland" || exit 1
# KWin starts a program of ours once XWayland is up, with the names its
# clients need.
printf '#!/bin/sh\necho "$WAYLAND_DISPLAY $DISPLAY" >%s\n' "$work/ready" >"$work/announce"
chmod +x "$work/announce"
export KWIN_LOG=$work/kwin.log
# KWin 6 has no activities to leave out.
options=(--virtual --width "${size%x*}" --height "${size#*x}" --socket kwin-test --xwayland
         --no-lockscreen --no-global-shortcuts)
if "$work/kwin_wayland" --help 2>/dev/null | grep -q -- --no-kactivities; then
    options+=(--no-kactivities)
fi
# Without the permission checks, KWin offers a test its fake input, its
# scripting and its screenshots; its scripts print through a logging
# category, which a KWin may keep quiet.
env -u QT_QPA_PLATFORM KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
    QT_LOGGING_RULES="kwin_scripting.debug=true" \
    "$work/kwin_wayland" "${options[@]}" "$work/announce" >"$KWIN_LOG" 2>&1 &
started+=($!)
await "$work/ready" kwin_wayland "$KWIN_LOG"
read -r WAYLAND_DISPLAY DISPLAY <<<"$ready"
export WAYLAND_DISPLAY DISPLAY
run_bounded "$@"
