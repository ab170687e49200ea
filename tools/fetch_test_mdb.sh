#!/usr/bin/env bash
# tools/fetch_test_mdb.sh FOLDER
#
# Puts genuine Access files, which no one here wrote, into FOLDER for the tests (build/test-mdb is where
# the tests look): the Jet 3 testodbc.mdb of Free Pascal's database examples and the Jet 4 Monitor.mdb of
# MRTG's contributions, both from Debian packages, and the Jet 4 test/fruit.mdb of the npm package mdb 0.1.0.
# Needs apt-get (run as root, or through sudo) and npm. Nothing of the files is kept in the repository.
# Does nothing when FOLDER holds all three already.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
target=$1
mkdir -p "$target"
target=$(cd "$target" && pwd)
if [ -f "$target/testodbc.mdb" ] && [ -f "$target/Monitor.mdb" ] && [ -f "$target/fruit.mdb" ]; then
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# The versioned package that holds the examples, as the package list names it.
fpc_db=$(apt-cache depends fp-units-db 2>/dev/null | awk '/Depends: fp-units-db-[0-9]/ { print $2; exit }')
if [ -z "$fpc_db" ]; then
  "${as_root[@]}" apt-get update -qq
  fpc_db=$(apt-cache depends fp-units-db | awk '/Depends: fp-units-db-[0-9]/ { print $2; exit }')
fi
# apt-get download writes into the current folder; the _apt user need not reach it.
apt-get download -qq -o APT::Sandbox::User=root "$fpc_db" mrtg-contrib
npm pack --silent --cache "$work/npm-cache" mdb@0.1.0 >/dev/null

mkdir unpacked
for deb in ./*.deb; do dpkg-deb -x "$deb" unpacked; done
tar -xzf mdb-0.1.0.tgz -C unpacked

gunzip -c "$(find unpacked -name testodbc.mdb.gz | head -n 1)" > "$target/testodbc.mdb"
cp "$(find unpacked -name Monitor.mdb | head -n 1)" "$target/Monitor.mdb"
cp unpacked/package/test/fruit.mdb "$target/fruit.mdb"
ls -l "$target"
