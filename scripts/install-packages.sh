#!/usr/bin/env bash
# Installs the missing Debian packages for the given purposes (see packages.txt).
set -euo pipefail

packages=()
while read -r purpose names; do
    if [[ " $* " == *" $purpose "* ]]; then
        read -ra row <<<"$names"
        packages+=("${row[@]}")
    fi
done <"$(dirname "$0")/packages.txt"

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Make sure that your system's equivalents of these packages are installed:"
    echo "  ${packages[*]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
