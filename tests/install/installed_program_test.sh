#!/usr/bin/env bash
# Builds the Debian package, checks it as Debian checks packages (lintian, desktop-file-validate, appstreamcli),
# starts the installed program under Xvfb through its launcher and checks that the window opens with its icon,
# its lists filled and its drawings found.
#
# The package is unpacked into a scratch root in WORK_DIR and started from there. With
# HGFLANGE_TEST_INSTALL_INTO_MACHINE=1 (as root, on a machine meant for it such as CI's throwaway Debian root)
# it is installed into the machine with dpkg instead, started from there and purged again.
#
# Usage: installed_program_test.sh BUILD_DIR CPACK_COMMAND WORK_DIR
set -euo pipefail
export LC_ALL=C.UTF-8

build_dir=$1 cpack=$2 work=$3
here=$(dirname "$(readlink -f "$0")")
fail() {
    echo "FAIL: $*"
    exit 1
}
for tool in dpkg-deb xvfb-run xdotool xprop strace import convert lintian desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is missing (bash tools/setup.sh tests installs it)"
done

rm -rf "$work"
mkdir -p "$work/home"
# The checkers and the program keep their caches and settings in the scratch folder, not in the user's.
export HOME=$work/home XDG_CACHE_HOME=$work/home/.cache XDG_CONFIG_HOME=$work/home/.config

"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not build the package"; }
package=$(ls "$work"/package/hgflange_*.deb)
echo "built $(basename "$package")"

# Every finding fails: lintian's errors and warnings (those with a reason are overridden in the package),
# anything desktop-file-validate says, and appstreamcli's errors and warnings on the metainfo and the desktop
# entry it names.
lintian --fail-on error,warning "$package" || fail "lintian found faults in the package"
scratch=$work/root
dpkg-deb -x "$package" "$scratch"
desktop_entries=("$scratch"/usr/share/applications/*.desktop)
[ ${#desktop_entries[@]} -eq 1 ] && [ -f "${desktop_entries[0]}" ] ||
    fail "the package holds ${#desktop_entries[@]} desktop entries, not one"
desktop_entry=${desktop_entries[0]}
findings=$(desktop-file-validate "$desktop_entry" 2>&1) && [ -z "$findings" ] ||
    fail "desktop-file-validate: $findings"
[ -n "$(ls "$scratch"/usr/share/metainfo/*.metainfo.xml 2>/dev/null)" ] || fail "the package holds no AppStream metainfo"
appstreamcli validate-tree --no-net "$scratch" || fail "appstreamcli found faults in the metainfo"
echo "lintian, desktop-file-validate and appstreamcli found nothing"

program_folder=/usr/lib/hgflange
for file in hgflange wqmat.mdb {Flange,Blind}RF{1,2}.jpg {Flange,Blind}RF{1,2}@2x.jpg; do
    [ -f "$scratch$program_folder/$file" ] || fail "$program_folder/$file is not installed"
done
[ -x "$scratch/usr/bin/hgflange" ] || fail "no launcher /usr/bin/hgflange"
[ -f "$scratch/usr/share/icons/hicolor/scalable/apps/hgflange.svg" ] || fail "no icon"
if ! grep -qx "Path=$program_folder" "$desktop_entry" || ! grep -qx "Exec=/usr/bin/hgflange" "$desktop_entry"; then
    cat "$desktop_entry"
    fail "the desktop entry does not start the launcher in $program_folder"
fi

root=$scratch
if [ "${HGFLANGE_TEST_INSTALL_INTO_MACHINE:-}" = 1 ]; then
    [ "$(id -u)" -eq 0 ] || fail "HGFLANGE_TEST_INSTALL_INTO_MACHINE=1 needs root"
    if dpkg-query -W -f '${db:Status-Status}' hgflange 2>/dev/null | grep -qx installed; then
        fail "hgflange is installed on this machine already; the test would replace it"
    fi
    root=""
    trap 'dpkg --purge hgflange >/dev/null' EXIT
    dpkg -i "$package" || fail "dpkg could not install the package"
    echo "installed into the machine"
else
    echo "unpacked into $scratch (HGFLANGE_TEST_INSTALL_INTO_MACHINE=1 installs into the machine)"
fi

# Started from another folder, so that the drawings are found only if the launcher moves into the program's.
cd "$work"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    "$here/check_window.sh" "$root/usr/bin/hgflange" "$root$program_folder" "$work"
