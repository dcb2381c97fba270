#!/usr/bin/env bash
# Runs every test program of a build whole, all programs at once, each in a shuffled order. A program runs its cases one
# after another in one process; CTest gives each case a process of its own, so only this finds a case that leans on what
# an earlier one left behind. The programs whose cases launch the game (those on tests/support/game_main) can launch it
# only once in a process: they start one for each case, in the order that the seed gives, so for them it finds only
# what a case leaves outside its process. Names each program that fails, its seed and its failed cases.
set -euo pipefail
build=${1:?usage: $0 BUILD_FOLDER}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
declare -A runs seeds
for program in "$build"/bin/*_test; do
    name=$(basename "$program")
    seeds[$name]=$((RANDOM + 1))
    "$program" --gtest_shuffle --gtest_random_seed="${seeds[$name]}" --gtest_brief=1 >"$logs/$name" 2>&1 &
    runs[$name]=$!
done

failed=0
for name in "${!runs[@]}"; do
    wait "${runs[$name]}" && continue
    failed=1
    echo "$name failed run whole, shuffled with --gtest_shuffle --gtest_random_seed=${seeds[$name]}:"
    grep '^\[  FAILED  \]' "$logs/$name" || tail -n 20 "$logs/$name"
done
exit "$failed"
