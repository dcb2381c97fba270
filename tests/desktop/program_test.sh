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
mahjong="$folder/moved prefix/games/mahjong"
assets="$folder/moved prefix/share/mahjong"
# An install keeps its own typeface, with its licence; only the Debian package takes the system's instead.
[[ -f $assets/resource/fonts/game.ttf && ! -L $assets/resource/fonts/game.ttf ]]
grep -qi "open font license" "$assets/resource/fonts/LICENCE.txt"

# A desktop finds the game in its menu, under both of its names, with its icon at every size.
entry="$folder/moved prefix/share/applications/mahjong.desktop"
desktop-file-validate "$entry"
grep -qx "Name=Two-Player Mahjong" "$entry" && grep -qx "Name\[zh_CN\]=二人麻将" "$entry"
for size in 16 24 32 48 64 128 256; do
    [[ $(file -b "$folder/moved prefix/share/icons/hicolor/${size}x$size/apps/mahjong.png") == "PNG image data, $size x $size,"* ]]
done
grep -q "<svg" "$folder/moved prefix/share/icons/hicolor/scalable/apps/mahjong.svg"

refused() {
    local expected=$1 output
    shift
    if output=$("$@" --data-dir "$folder/data" 2>&1) || [[ $output != "mahjong: "*"$expected"* || $output == *$'\n'* ]]; then
        echo "$*: expected a failure and one line with '$expected', got: $output"
        exit 1
    fi
}

[[ $("$mahjong" --version) == "mahjong "[0-9]* && $("$mahjong" --help) == *--settings* ]]
# The manual page is made from the help, so it tells every option that the program takes.
manual=$(gzip -dc "$folder/moved prefix/share/man/man6/mahjong.6.gz")
for option in --data-dir --settings --help --version; do [[ $manual == *"${option//-/\\-}"* ]]; done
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
