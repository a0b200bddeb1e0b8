# Shared by the on_*.sh session scripts: a private runtime folder, a D-Bus
# session bus, and the ending of everything a run starts. Sourced, not run.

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
