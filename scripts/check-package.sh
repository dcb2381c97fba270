#!/usr/bin/env bash
# Makes the game's two Debian packages from the release build and checks them as Debian would: lintian finds no
# error, warning or pedantic tag, and no information tag but those named below. It also checks what a new user's apt
# would take from them:
# - mahjong: the program where games go, with its manual page (FILES and ENVIRONMENT too), menu entry, icon and valid
#   AppStream metainfo; depending on the runtime libraries, no development package, and on its data at the same
#   version; recommending xdg-utils, which opens web pages; without the compilers' .comment section;
# - mahjong-data: every asset, for every architecture, with a link to fonts-lxgw-wenkai's typeface, on which it
#   depends, in place of a copy of it;
# - copyright files that tell of what each package holds and of nothing else;
# - a program that starts from where the packages put it and draws its text in the system's typeface.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
system_font=/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf
game_font=/usr/share/mahjong/resource/fonts/game.ttf

# The information tags that stay, each for its reason:
# - contents.txt lists every asset, and the game checks them all before it opens a window; help_about.html is the
#   page that its web panel shows. Both are read by the game; neither is documentation.
# - "pannel" is the name of an object in the layouts, which the program looks up by that name.
allowed_information=(
    "mahjong-data: package-contains-documentation-outside-usr-share-doc [usr/share/mahjong/contents.txt]"
    "mahjong-data: package-contains-documentation-outside-usr-share-doc [usr/share/mahjong/help_about.html]"
    "mahjong: spelling-error-in-binary pannel panel [usr/games/mahjong]"
)

fail() {
    echo "$*"
    exit 1
}
field() { dpkg-deb --field "$1" "$2"; }
# Every path that a package installs, folders ending in a slash.
listing() { dpkg-deb --fsys-tarfile "$1" | tar --list | sed 's|^\./|/|'; }
extracted() { dpkg-deb --fsys-tarfile "$1" | tar --extract --to-stdout ".$2"; }
holds() {
    local files=$1 name=$2
    shift 2
    for file; do grep -qxF "$file" <<<"$files" || fail "$name lacks $file"; done
}

scripts/install-packages.sh package
[[ -x $build/bin/mahjong ]] || fail "Build the game first: ./run.sh or ./test.sh"
rm -f "$build"/mahjong_*.deb "$build"/mahjong-data_*.deb
output=$(cd "$build" && cpack -G DEB 2>&1) || fail "$output"
program=$(echo "$build"/mahjong_*.deb)
data=$(echo "$build"/mahjong-data_*.deb)
[[ -f $program && -f $data ]] || fail "cpack made neither or only one of mahjong and mahjong-data: $output"
version=$(field "$program" Version)

depends=$(field "$program" Depends)
[[ $(field "$program" Architecture) == "$(dpkg --print-architecture)" ]] || fail "mahjong is not for this machine"
[[ $depends == *"mahjong-data (= $version)"* && $depends == *libsdl2-2.0-0* && $depends != *-dev* ]] ||
    fail "mahjong depends on: $depends"
[[ $(field "$program" Recommends) == *xdg-utils* ]] || fail "mahjong does not recommend xdg-utils"
[[ $(field "$data" Architecture) == all && $(field "$data" Version) == "$version" ]] ||
    fail "mahjong-data is not version $version for every architecture"
[[ $(field "$data" Depends) == *fonts-lxgw-wenkai* ]] || fail "mahjong-data does not depend on fonts-lxgw-wenkai"

program_files=$(listing "$program")
data_files=$(listing "$data")
holds "$program_files" mahjong /usr/games/mahjong /usr/share/man/man6/mahjong.6.gz \
    /usr/share/applications/mahjong.desktop /usr/share/icons/hicolor/256x256/apps/mahjong.png \
    /usr/share/doc/mahjong/copyright /usr/share/doc/mahjong/changelog.gz
holds "$data_files" mahjong-data /usr/share/doc/mahjong-data/copyright /usr/share/doc/mahjong-data/changelog.gz
mapfile -t assets < <(sed "s|^|/usr/share/mahjong/|" "$build/share/mahjong/contents.txt")
holds "$data_files" mahjong-data /usr/share/mahjong/contents.txt "${assets[@]}"
! grep -q "^/usr/share/mahjong/." <<<"$program_files" || fail "mahjong holds assets, which belong in mahjong-data"

# The typeface is the system's, byte for byte the one that the game is built and laid out with.
link=$(dpkg-deb --contents "$data" | grep -F " .$game_font -> ") || fail "mahjong-data has no link at $game_font"
[[ $(realpath -ms "$(dirname $game_font)/${link##* -> }") == "$system_font" ]] || fail "$game_font is not $system_font"
[[ $(dpkg-query --search "$system_font") == "fonts-lxgw-wenkai: $system_font" ]] ||
    fail "$system_font is not fonts-lxgw-wenkai's"
cmp "$system_font" "$build/share/mahjong/resource/fonts/game.ttf" || fail "the build's typeface is not $system_font"
fonts=$(grep -iE '\.(ttf|otf|ttc)$' <<<"$program_files"$'\n'"$data_files")
[[ $fonts == "$game_font" ]] || fail "the packages hold fonts: $fonts"

# A copyright file tells of the files of its own package: each of its patterns finds one there, and it speaks of no
# typeface.
for package in "$program" "$data"; do
    name=$(field "$package" Package)
    copyright=$(extracted "$package" "/usr/share/doc/$name/copyright")
    ! grep -qiE "font|typeface|OFL|wenkai" <<<"$copyright" || fail "the copyright file of $name tells of a typeface"
    files=$(listing "$package")
    while read -r pattern; do
        while read -r file; do [[ $file == /$pattern ]] && continue 2; done <<<"$files"
        fail "the copyright file of $name names $pattern, which $name does not hold"
    done < <(sed -n 's/^Files: //p' <<<"$copyright" | tr ' ' '\n' | grep -vx '\*')
done

# Software centres list the game by its metainfo, in Chinese and English, and start it by its menu entry.
folder=$(realpath "$(mktemp -d)")
game=
trap '[[ -z $game ]] || kill $game 2>/dev/null; rm -rf "$folder"' EXIT
root=$folder/root
dpkg-deb --extract "$program" "$root"
dpkg-deb --extract "$data" "$root"
metainfo=$(grep -x '/usr/share/metainfo/[^/]*\.metainfo\.xml' <<<"$program_files") || fail "mahjong has no metainfo"
output=$(appstreamcli validate --no-net "$root$metainfo" 2>&1) || fail "$output"
for element in '<content_rating type="oars-1.1">' '<category>Game</category>' '<name xml:lang="zh_CN">' \
    '<summary xml:lang="zh_CN">' '<p xml:lang="zh_CN">' '<launchable type="desktop-id">mahjong.desktop<'; do
    grep -qF "$element" "$root$metainfo" || fail "$metainfo lacks $element"
done

manual=$(gzip -dc "$root/usr/share/man/man6/mahjong.6.gz")
for text in ".SH ENVIRONMENT" "XDG_DATA_HOME" ".SH FILES" "user\\-defaults.txt" "logins.key" "/usr/share/mahjong/"; do
    grep -qF -- "$text" <<<"$manual" || fail "the manual page lacks $text"
done
! readelf --section-headers --wide "$root/usr/games/mahjong" | grep -qF " .comment " || fail "mahjong has .comment"

lintian_output=$folder/lintian.txt
tags=$(lintian --pedantic --display-info --fail-on error,warning,pedantic "$program" "$data" 2>"$lintian_output") ||
    fail "$(cat "$lintian_output")"$'\n'"$tags"
while read -r kind tag; do
    [[ -z $kind ]] || { [[ $kind == I: ]] && printf '%s\n' "${allowed_information[@]}" | grep -qxF "$tag"; } ||
        fail "lintian: $kind $tag"
done <<<"$tags"

# Where fonts-lxgw-wenkai would put it, the system's typeface; the game opens it through the package's link.
mkdir -p "$root$(dirname $system_font)"
ln -s "$system_font" "$root$system_font"
[[ $("$root/usr/games/mahjong" --version) == "mahjong $version" ]] || fail "the packaged program does not start"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$root/usr/games/mahjong" --data-dir "$folder/data" &
game=$!
tries=0
until find -L /proc/$game/fd -maxdepth 1 -samefile "$system_font" 2>/dev/null | grep -q .; do
    kill -0 $game 2>/dev/null || fail "the packaged program stopped before it opened $system_font"
    ((++tries < 600)) || fail "the packaged program did not open $system_font within a minute"
    sleep 0.1
done
kill -TERM $game
wait $game || fail "the packaged program did not end well"
game=
echo "packages: $(basename "$program") and $(basename "$data"); mahjong depends on $depends;" \
    "lintian finds no error, warning or pedantic tag"
