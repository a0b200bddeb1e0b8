# The one way the tests, the benchmarks and the screenshot start a private
# session, each with a runtime folder and a D-Bus session bus of its own:
#   on_x11.sh      Xvfb, with openbox, i3 or no window manager
#   on_wayland.sh  weston, headless
#   on_kwin.sh     KWin with XWayland, headless
#   on_sway.sh     sway with XWayland, headless
#   on_gnome.sh    GNOME Shell with XWayland, headless
# Each runs a command in its session, and ends everything it started when
# the command ends. ctest runs tests under them; a test that needs a session
# of its own while it runs starts one through PrivateSession
# (private_session.h), and watches an X server's windows with TopLevelWatch.
# This file holds what the scripts share: the runtime folder, the session
# bus, bounded waits and the ending of everything a run starts. Sourced, not
# run.

# Each script takes -screen WIDTHxHEIGHT before the command: `size` holds it,
# or the script's own default, set before this file is sourced.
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

# Private to this run, as a desktop session's is.
export XDG_RUNTIME_DIR=$work

# Waits for a line from a pipe a helper writes once it is ready, or gives up
# after 20 s showing the helper's log.
await() {
    local pipe=$1 what=$2 log=$3
    if ! read -r -t 20 ready <"$pipe"; then
        echo "$(basename "$0"): $what did not start within 20 s" >&2
        cat "$log" >&2
        exit 1
    fi
}

# A session bus of its own: without one Qt would start one and leave it behind.
start_bus() {
    mkfifo "$work/bus" || exit 1
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" \
        2>"$work/bus.log" &
    started+=($!)
    await "$work/bus" dbus-daemon "$work/bus.log"
    export DBUS_SESSION_BUS_ADDRESS=$ready
}

# The command under test may run this long, well within ctest's 120 s; a
# test given more time by ctest names its own limit in RUN_LIMIT.
limit=${RUN_LIMIT:-100}

# Runs the command under test, ending it if it outlives the limit.
run_bounded() {
    timeout --kill-after=5 "$limit" "$@"
    local status=$?
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        echo "$(basename "$0"): $1 did not end within $limit s" >&2
    fi
    return "$status"
}
