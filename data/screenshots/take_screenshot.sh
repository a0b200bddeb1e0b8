#!/bin/sh
# Photographs a round in play beside a reward window that shows part of its
# picture, on a real X server with a window manager, which it runs under:
#   tests/support/on_x11.sh -screen 800x640 -white-root \
#       take_screenshot.sh <tavlo binary> <output.png>
# It plays with the mouse: it stands on every hand dealt until the player's
# wins have raised the reward window, then deals and takes one card, and grabs
# the screen once the player holds three cards and the round goes on. The
# cards are shuffled afresh every run, so each screenshot shows another round.
# The white root is trimmed away around the windows.
set -eu

game=$(realpath "$1")
output=$2
work=$(mktemp -d)
game_pid=""

cleanup() {
    status=$?
    if [ "$status" -ne 0 ] && [ -e "$work/game.log" ]; then
        echo "--- the game said:" >&2
        cat "$work/game.log" >&2
    fi
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Tries a command every tenth of a second, up to the given tenths.
within() {
    tries=$1
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}
wait_for() {
    within 300 "$@" || { echo "take_screenshot: gave up waiting for: $*" >&2; exit 1; }
}

# Sets X, Y (on the screen), WIDTH and HEIGHT of a window without its frame.
# xwininfo, not xdotool: xdotool counts the frame twice.
geometry() {
    eval "$(xwininfo -id "$1" | sed -n \
        -e 's/^ *Absolute upper-left X: *\([0-9-]*\)$/X=\1/p' \
        -e 's/^ *Absolute upper-left Y: *\([0-9-]*\)$/Y=\1/p' \
        -e 's/^ *Width: *\([0-9]*\)$/WIDTH=\1/p' \
        -e 's/^ *Height: *\([0-9]*\)$/HEIGHT=\1/p')"
}

# Each window has a title of its own.
main_window() {
    xdotool search --onlyvisible --name '^Tavlo$' | head -n 1 | grep .
}
reward_window() {
    xdotool search --onlyvisible --name '^Form1$' | head -n 1 | grep .
}

# The window manager has framed the main window.
framed() {
    xprop -id "$(main_window)" _NET_FRAME_EXTENTS | grep -q =
}

# The game sets the window's outer width, frame included.
outer_width_is() {
    geometry "$window"
    frame=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')
    left=${frame%%,*}
    right=$(echo "$frame" | cut -d, -f2)
    [ $((WIDTH + left + right)) -eq "$1" ]
}

# The buttons stand 6600 twips (440 px) below the top of the 7125-twip
# (475 px) table and are 25 px high; Deal's middle is 32 px from the left,
# Hit's 88 px, Stand's 144 px.
click() {
    geometry "$window"
    xdotool mousemove --window "$window" "$1" $((HEIGHT - 475 + 452)) click 1
}

# Hit's face is pure green while the round is in play.
not_in_play() {
    ! hit_is_showing
}
hit_is_showing() {
    geometry "$window"
    colour=$(import -window root -crop "1x1+$((X + 70))+$((Y + HEIGHT - 475 + 446))" \
             -depth 8 txt:- | tail -n 1)
    case $colour in *"#00FF00"*) return 0 ;; esac
    return 1
}

# Never on the desktop it was started from: it clicks where the game should be.
if [ -z "${X_SERVER_PID:-}" ]; then
    echo "take_screenshot: no X server of its own; run it under tests/support/on_x11.sh" >&2
    exit 1
fi
"$game" >"$work/game.log" 2>&1 &
game_pid=$!
wait_for framed
window=$(main_window)

reward_height() {
    geometry "$reward"
    echo "$HEIGHT"
}
reward=$(reward_window)

# Standing on the first two cards wins about one round in three; a win raises
# the reward window by a tenth of its picture's width, a loss lowers it by a
# twentieth. Rounds go on until the window shows a good part of the picture
# (120 px, about a quarter of it), or for at most 60 rounds.
rounds=0
while [ "$(reward_height)" -lt 120 ] && [ "$rounds" -lt 60 ]; do
    rounds=$((rounds + 1))
    click 32
    wait_for outer_width_is 179
    within 20 hit_is_showing || continue
    click 144
    # Stand ends the round: Hit goes.
    wait_for not_in_play
done
echo "take_screenshot: $rounds rounds stood, the reward window is $(reward_height) px high"

# A deal that ends at once (the golden hand) or a card that busts ends the
# round: deal again until the player holds three cards in play.
for attempt in 1 2 3 4 5 6 7 8 9 10; do
    click 32
    wait_for outer_width_is 179        # 2685 twips after a deal
    within 20 hit_is_showing || continue
    click 88
    wait_for outer_width_is 267        # one card column, 1320 twips, wider
    if within 20 hit_is_showing; then
        sleep 0.3                      # the widened window paints after it grows
        import -window root "$work/screen.png"
        convert "$work/screen.png" -trim +repage -strip "$output"
        echo "take_screenshot: $output (deal $attempt)"
        exit 0
    fi
done
echo "take_screenshot: no round stayed in play after ten deals" >&2
exit 1
