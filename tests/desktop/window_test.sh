#!/usr/bin/env bash
# Plays the real window on a virtual display: creates a player, plays a round to its result and closes the window,
# then starts again and adds a second round to the same profile.
#
# It sees nothing but the store. So that the machine's speed does not matter, it never waits for a screen:
# it repeats clicks that each do the right thing on one screen and no harm on the others.
set -euo pipefail
mahjong=$1

if [[ ${2:-} != --on-display ]]; then
    hash xvfb-run xdotool || exit 77
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -noreset" "$0" "$mahjong" --on-display
fi

folder=$(mktemp -d)
game=
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$folder"' EXIT

# A drawn round leaves no trace in the store, so a copy of the game is given an arranged deal: the player discards,
# is offered a run, discards again, and the opponent draws the winning tile.
mkdir "$folder/bin" "$folder/share"
cp "$mahjong" "$folder/bin"
cp -rs "$(realpath "$(dirname "$mahjong")/../share/mahjong")" "$folder/share"
deals=$folder/share/mahjong/resource/configurations/singlePlayer/test.json
rm "$deals"
cat >"$deals" <<END
{"enableCustomHandTiles": true, "tests": {"test0": {"banker": 0, "handTiles": [
    [0, 0, 2, 3, 6, 8, 8, 9, 10, 11, 12, 13, 14, 9, 13],
    [10, 10, 10, 11, 11, 11, 12, 12, 12, 14, 14, 15, 15, 4, 15]]}}}
END

# In design points, from the bottom left of 800 x 480.
offline_game="650 236" # in the lobby, between two rooms
first_room="224 312"
start="400 242"
pass="785 160"
drawn_tile="757 83"
patience=240 # seconds for each step

fail() {
    echo "$1; the store holds:"
    cat "$folder/user-defaults.txt"
    exit 1
}

stored() {
    sed -n "s/^localPlayer\.$1=//p" "$folder/user-defaults.txt" 2>/dev/null || true
}

# Usage: repeat ACTION CONDITION...
repeat() {
    local action=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        kill -0 "$game" || fail "the game ended before '$*'"
        ((SECONDS < deadline)) || fail "gave up on '$*'"
        $action
    done
}

pause() { sleep 0.1; }

# In a window of 600 x 240 the game is half its size, with 100 pixels of black on either side.
has_window() {
    window=$(xdotool search --onlyvisible --pid "$game") &&
        xdotool windowmove "$window" 0 0 windowsize "$window" 600 240 windowfocus "$window" &&
        [[ $(xdotool getwindowgeometry "$window") == *600x240* ]]
}

click() {
    local place x y
    for place in "$@"; do
        read -r x y <<<"$place"
        xdotool mousemove $((100 + x / 2)) $((240 - y / 2)) click 1
    done
}

open_game() {
    # Graphics drivers keep memory until the process ends, which the leak checker would blame on us.
    ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$folder/bin/mahjong" --data-dir "$folder" &
    game=$!
    repeat pause has_window
}

close_game() {
    # SDL turns the signal into the event that the window's close button sends.
    kill -TERM "$game"
    wait "$game" || fail "the game exited with status $?"
}

create_player() {
    click "$offline_game"
    xdotool sleep 0.6 key l a n x BackSpace Return
}

has_player() { [[ -n $(stored roleName) ]]; }

play() { click "$offline_game" "$first_room" "$start" "$pass" "$drawn_tile"; }

has_lost() { [[ $(stored loseCount) == "$1" ]]; }

open_game
repeat create_player has_player
name=$(stored roleName)
# The form may have opened in the middle of the typing.
[[ $name =~ ^l?a?n$ ]] || fail "the name is not the one typed"
coins=$(stored scores)
repeat play has_lost 1
sleep 3 # the round is booked just before its result is shown
close_game
(($(stored scores) < coins)) || fail "the loss cost nothing"

open_game
repeat play has_lost 2
close_game
[[ $(stored roleName) == "$name" ]] || fail "the second start did not keep the player"
