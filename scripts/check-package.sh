#!/usr/bin/env bash
# Makes the Debian package from the release build and checks it as Debian would: lintian finds no error and no
# warning. It also checks what a new user's apt would take from it: runtime libraries as dependencies and no
# development packages, the program where games go, its manual page, menu entry and icon, and a program that starts
# from where the package puts it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release

scripts/install-packages.sh package
[[ -x $build/bin/mahjong ]] || { echo "Build the game first: ./run.sh or ./test.sh"; exit 1; }
rm -f "$build"/mahjong_*.deb
output=$(cd "$build" && cpack -G DEB 2>&1) || { echo "$output"; exit 1; }
package=$(echo "$build"/mahjong_*.deb)

depends=$(dpkg-deb --field "$package" Depends)
[[ $depends == *libsdl2-2.0-0* && $depends != *-dev* ]] || { echo "$package depends on: $depends"; exit 1; }
contents=$(dpkg-deb --contents "$package")
for file in usr/games/mahjong usr/share/man/man6/mahjong.6.gz usr/share/applications/mahjong.desktop \
    usr/share/icons/hicolor/256x256/apps/mahjong.png usr/share/doc/mahjong/copyright; do
    [[ $contents == *" ./$file"* ]] || { echo "$package lacks /$file"; exit 1; }
done

lintian --display-info --fail-on error,warning "$package"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
dpkg-deb --extract "$package" "$folder"
[[ $("$folder/usr/games/mahjong" --version) == "mahjong "[0-9]* ]]
echo "package: $(basename "$package"), depending on $depends; lintian finds no error or warning"
