#!/usr/bin/env bash
# tools/setup.sh [--list] [SET...]
#
# Installs the Debian 12 packages of the given sets (default: program) that are not installed yet, or with
# --list prints them, one a line:
#   program  building and running the program: compiler, CMake, Qt, SQLite, libmdb, a font with Chinese glyphs
#   tests    building and running the tests and benchmarks, building the package and checking it as Debian
#            does, fetching the genuine Access files (tools/fetch_test_mdb.sh)
#   fuzz     the libFuzzer build of tools/fuzz.sh
#   ci       what .ci/run needs besides: a Debian root made with debootstrap, an X server around it
# Runs apt-get as root, through sudo otherwise.
set -euo pipefail

program=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libsqlite3-dev libb2-dev
  mdbtools-dev
  fonts-arphic-uming
)
tests=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  sqlite3 mdbtools locales
  xvfb xauth xdotool x11-utils strace imagemagick poppler-utils
  dpkg-dev file lintian desktop-file-utils appstream
  npm ca-certificates
)
fuzz=(clang libclang-rt-dev)
ci=(debootstrap xvfb xauth xdotool x11-utils)

list=false
if [ "${1:-}" = --list ]; then
  list=true
  shift
fi
wanted=()
for set in "${@:-program}"; do
  case $set in
    program) wanted+=("${program[@]}") ;;
    tests) wanted+=("${tests[@]}") ;;
    fuzz) wanted+=("${fuzz[@]}") ;;
    ci) wanted+=("${ci[@]}") ;;
    *) echo "setup.sh: no package set $set (program, tests, fuzz, ci)" >&2; exit 2 ;;
  esac
done
if $list; then
  printf '%s\n' "${wanted[@]}"
  exit 0
fi

# A package counts as there when it is installed or an installed package provides it (a Node.js package
# from elsewhere provides npm, and Debian's npm would replace it).
there=$(dpkg-query -W -f '${db:Status-Status}\t${Package}\t${Provides}\n' | awk -F '\t' '$1 == "installed" {
  print $2
  n = split($3, provided, /, */)
  for (i = 1; i <= n; i++) { sub(/ .*/, "", provided[i]); print provided[i] }
}')
missing=()
for p in "${wanted[@]}"; do
  grep -qxF "$p" <<<"$there" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "setup.sh: installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
  -o DPkg::Lock::Timeout=300 "${missing[@]}"
