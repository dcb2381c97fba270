#!/usr/bin/env bash
# Installs the game to a fresh prefix. There it runs, and whatever keeps it from starting gets one line and a
# non-zero exit.
set -euo pipefail
cmake=$1 build=$2
folder=$(realpath "$(mktemp -d)")
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER DESTDIR

"$cmake" --install "$build" --prefix "$folder/first prefix" >/dev/null
mv "$folder/first prefix" "$folder/moved prefix"
mahjong="$folder/moved prefix/bin/mahjong"
assets="$folder/moved prefix/share/mahjong"
grep -qi "open font license" "$assets/resource/fonts/LICENCE.txt"

refused() {
    local expected=$1 output
    shift
    if output=$("$@" --data-dir "$folder/data" 2>&1) || [[ $output != "mahjong: "*"$expected"* || $output == *$'\n'* ]]; then
        echo "$*: expected a failure and one line with '$expected', got: $output"
        exit 1
    fi
}

[[ $("$mahjong" --version) == "mahjong "[0-9]* && $("$mahjong" --help) == *--settings* ]]
refused "unknown option '--fast'" "$mahjong" --fast
refused "cannot be read" "$mahjong" --settings "$folder/none.json"
echo '{"platform": ' >"$folder/cut.json"
refused "cut.json: line 2" "$mahjong" --settings "$folder/cut.json"
refused "display" "$mahjong"

for asset in contents.txt help_about.html resource/configurations/tableEffects/result/draw.json \
    resource/textures/effects.2.png resource/textures/tiles.plist resource/sound/dice.mp3; do
    mv "$assets/$asset" "$folder/aside"
    refused "missing asset $assets/$asset" "$mahjong"
    touch "$assets/$asset"
    refused "missing asset $assets/$asset" "$mahjong"
    mv "$folder/aside" "$assets/$asset"
done
[[ ! -e $folder/data ]]

# The store is first written by the running game.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$mahjong" --data-dir "$folder/data" &
game=$!
until [[ -e $folder/data/user-defaults.txt ]]; do
    kill -0 $game
    sleep 0.1
done
kill -TERM $game
wait $game
