# shellcheck shell=bash
# For scripts that run the real program on a display of its own, and play it with the mouse.
# Sourcing it makes the folder $scratch. That, the display and the game go when the script ends.

scratch=$(mktemp -d)
log=$scratch/log
display_pid=
game_pid=
# Generous, because only a failure waits this long.
patience_seconds=120

clean_up() {
    [[ -z $game_pid ]] || kill -KILL "$game_pid" 2>/dev/null || true
    [[ -z $display_pid ]] || kill "$display_pid" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ ! -f $log ]] || tail -n 40 "$log" >&2
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local deadline=$((SECONDS + patience_seconds))
    until "${@:2}"; do
        [[ -z $game_pid ]] || kill -0 "$game_pid" 2>/dev/null || fail "the game ended before $1"
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.005
    done
}

# The screen is as large as the game's window, so their coordinates are the same. $screen always holds its pixels.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir "$scratch" -nocursor -noreset 3>"$scratch/display" 2>"$log" &
    display_pid=$!
    await "the display" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    unset WAYLAND_DISPLAY
    screen=$scratch/Xvfb_screen0
    cp "$screen" "$scratch/blank"
}

# start_game PROGRAM: with its saves in $scratch/data and its output in $log.
start_game() {
    : >"$log"
    "$1" --data-dir "$scratch/data" >>"$log" 2>&1 &
    game_pid=$!
}

# Asks the game to quit, and fails unless it does so cleanly and has logged no error.
stop_game() {
    local pid=$game_pid
    game_pid=
    kill -TERM "$pid"
    if ! timeout "$patience_seconds" tail --pid="$pid" --sleep-interval=0.05 -f /dev/null; then
        game_pid=$pid
        fail "the game ignored SIGTERM"
    fi
    wait "$pid" || fail "the game ended with status $?"
    ! logged '^[0-9:.]+ error ' || fail "the game logged an error"
}

logged() {
    grep -Eq "$1" "$log"
}

shows_a_picture() {
    ! cmp -s "$screen" "$scratch/blank"
}

level_has_begun() {
    logged ' InProgress$'
}

# click X Y
click() {
    xdotool mousemove "$1" "$2" mousedown 1 sleep 0.1 mouseup 1 sleep 0.3
}

# drag_stick RIGHT UP: holds it that many pixels from its centre for a moment.
drag_stick() {
    local x=130 y=590
    xdotool mousemove $x $y mousedown 1 sleep 0.2 mousemove $((x + $1)) $((y - $2)) sleep 0.6 mouseup 1 sleep 0.3
}

cast_a_card() {
    click 580 620
    drag_stick 70 15
}
