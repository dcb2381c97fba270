#!/usr/bin/env bash
# Installs what is missing, builds every program and runs every test: each case alone under CTest, and beside that
# each test program whole and shuffled. Arguments go to CTest, which then runs alone.
# PRESET=sanitize ./test.sh does the same under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

options=(-DMAHJONG_TESTS=ON)
[[ -z ${CI:-} ]] || options+=(-DMAHJONG_WERROR=ON)

scripts/install-packages.sh play test
cmake --preset "$preset" "${options[@]}"
cmake --build --preset "$preset"
if (($#)); then
    exec ctest --preset "$preset" --parallel "$(nproc)" "$@"
fi
scripts/run-tests-whole.sh "build/$preset" &
whole=$!
ctest --preset "$preset" --parallel "$(nproc)" || { wait "$whole"; exit 1; }
wait "$whole"
