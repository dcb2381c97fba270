#!/usr/bin/env bash
# Runs clang-tidy over the game's sources, or over those whose paths match the arguments.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh play test tidy
cmake --preset debug >/dev/null
cmake --build --preset debug --target protocol
run-clang-tidy-16 -quiet -p build/debug -extra-arg=-Wno-error -extra-arg=-Wno-unknown-warning-option "${@:-$PWD/src/}"
