#!/usr/bin/env bash
# Whatever keeps the program from starting gets one line and a non-zero exit.
set -euo pipefail
mahjong=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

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
mkdir "$folder/bin"
cp "$mahjong" "$folder/bin"
refused "missing asset" "$folder/bin/mahjong"
