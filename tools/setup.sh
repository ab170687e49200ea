#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing hgflange need.
# Runs apt-get as root, through sudo otherwise; installs nothing that is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsqlite3-dev sqlite3 locales libb2-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  mdbtools mdbtools-dev
  fonts-arphic-uming
  xvfb xauth xdotool strace imagemagick dpkg-dev poppler-utils
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
