#!/usr/bin/env bash
# Plays the real window on a virtual display: resizes it, clicks, types a name, and closes it.
set -euo pipefail
mahjong=$1

if [[ ${2:-} != --on-display ]]; then
    hash xvfb-run xdotool || exit 77
    exec xvfb-run --auto-servernum --server-args="-screen 0 1600x1000x24" "$0" "$mahjong" --on-display
fi

folder=$(mktemp -d)
# Graphics drivers keep memory until the process ends, which the leak checker would blame on us.
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$mahjong" --data-dir "$folder" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$folder"' EXIT

# The home page's offline-game button stands at (650, 260) of 800 x 480. In a window of 1600 x 720 the game is
# 1.5 times as large, with 200 pixels of black on either side.
for _ in {1..60}; do
    sleep 0.5
    window=$(xdotool search --onlyvisible --pid $game) || continue
    xdotool windowmove "$window" 0 0 windowsize "$window" 1600 720 windowfocus "$window" \
        mousemove --window "$window" 1175 330 click 1 sleep 0.6 key l a n x BackSpace Return || continue
    if grep -qsE '^localPlayer.roleName=l?a?n$' "$folder/user-defaults.txt"; then
        # SDL turns the signal into the event that the window's close button sends.
        kill -TERM $game
        wait $game
        exit
    fi
done
echo "no player was created"
exit 1
