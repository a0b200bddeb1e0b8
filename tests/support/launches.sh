# Shared by the scripts that start the game again and again under a desktop
# and read where it shows its windows. Sourced, not run.

# Starts PROGRAM LAUNCHES times. After each start it calls VERDICT with the
# program's pid until it gives the same answer three times running (both
# windows shown and standing still), or for 20 s: "waiting" until both
# windows show, an answer holding FAIL where the launch failed. Prints one
# line a launch and the program's output after a failed one; returns 0 only
# if every launch passed.
#   launch_and_judge PROGRAM LAUNCHES VERDICT
launch_and_judge() {
    local program=$1 launches=$2 verdict=$3
    local log failed=0 launch pid last now steady
    log=$(mktemp) || return 1
    for launch in $(seq 1 "$launches"); do
        "$program" >"$log" 2>&1 &
        pid=$!
        last=waiting
        steady=0
        for _ in $(seq 1 100); do
            now=$("$verdict" "$pid")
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
        case $last in *FAIL*) failed=$((failed + 1)); cat "$log" ;; esac
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -f "$log"
    echo "$((launches - failed)) of $launches launches passed"
    [ "$failed" -eq 0 ]
}
