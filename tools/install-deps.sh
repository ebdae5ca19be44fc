#!/usr/bin/env bash
# Installs the Debian packages the game needs and that are missing.
#   tools/install-deps.sh play   what building and playing needs
#   tools/install-deps.sh test   that, and what the tests and benchmarks need
# Does nothing when everything is there; runs apt-get update only when
# something is missing; uses sudo when not run as root.
set -euo pipefail

build_packages=(cmake ninja-build g++ pkg-config)
# The front end: window, sprites (PNG and SVG), text, sound, and the default
# font (EB Garamond, installed under /usr/share/fonts/opentype/ebgaramond/);
# the HTTP transport of the analytics.
play_packages=(libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-ebgaramond libcurl4-openssl-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev)

case "${1:-play}" in
  play) wanted=("${build_packages[@]}" "${play_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [play|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
