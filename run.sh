#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh" play
cmake -S "$root" --preset release -DMAHJONG_TESTS=OFF --log-level=WARNING >/dev/null
cmake --build "$root/build/release" --target mahjong
exec "$root/build/release/bin/mahjong" "$@"
