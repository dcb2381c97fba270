#!/usr/bin/env bash
# Installs what is missing, builds every program and runs every test. Arguments go to CTest.
# PRESET=sanitize ./test.sh does the same under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

options=(-DMAHJONG_TESTS=ON)
[[ -z ${CI:-} ]] || options+=(-DMAHJONG_WERROR=ON)

scripts/install-packages.sh play test
cmake --preset "$preset" "${options[@]}"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
