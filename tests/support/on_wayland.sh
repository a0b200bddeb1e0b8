#!/bin/bash
# Runs a command as a client of a Wayland compositor of its own, weston on
# its headless backend, with a D-Bus session bus of its own. Everything it
# starts ends with it; the command's status is its status.
#   on_wayland.sh [-screen WIDTHxHEIGHT] command [argument...]
set -u
size=1024x768
source "$(dirname "$0")/session.sh"
start_bus
unset DISPLAY

# weston starts the command itself once it takes clients, and quits when the
# command ends; the command's output and status come back through files.
{
    printf '#!/bin/bash\n'
    printf 'timeout --kill-after=5 %q ' "$limit"
    printf '%q ' "$@"
    printf '>%q 2>&1\necho $? >%q\n' "$work/output" "$work/status"
} >"$work/client"
chmod +x "$work/client"
cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[shell]
panel-position=none
[autolaunch]
path=$work/client
watch=true
INI
weston --backend=headless-backend.so --width="${size%x*}" --height="${size#*x}" --socket=tavlo-test \
    --config="$work/weston.ini" --log="$work/weston.log" >>"$work/weston.log" 2>&1 &
started+=($!)
# weston quits when the command ends, which the command's own limit bounds;
# a weston that never starts it would not.
for ((tenths = 0; tenths < (limit + 10) * 10; ++tenths)); do
    kill -0 "${started[-1]}" 2>/dev/null || break
    if [ "$tenths" -eq 200 ] && [ ! -e "$work/output" ]; then
        echo "on_wayland.sh: weston did not start the command within 20 s" >&2
        cat "$work/weston.log" >&2
        exit 1
    fi
    sleep 0.1
done
cat "$work/output" 2>/dev/null
if [ ! -s "$work/status" ]; then
    echo "on_wayland.sh: weston did not run the command" >&2
    cat "$work/weston.log" >&2
    exit 1
fi
exit "$(cat "$work/status")"
