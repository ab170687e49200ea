#!/usr/bin/env bash
# Builds the Debian package, installs it, starts the installed program under Xvfb through its launcher and
# checks that the window opens with its lists filled and its drawings found; removes the package again.
#
# As root, and while no hgflange package is installed already, the package goes into the machine with dpkg;
# otherwise it is unpacked into a scratch root, which checks the same files and the launcher.
#
# Usage: installed_program_test.sh BUILD_DIR CPACK_COMMAND WORK_DIR
set -euo pipefail
export LC_ALL=C.UTF-8

build_dir=$1 cpack=$2 work=$3
here=$(dirname "$(readlink -f "$0")")
for tool in dpkg-deb xvfb-run xdotool strace import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing (bash tools/setup.sh installs it)"
        exit 1
    fi
done

rm -rf "$work"
mkdir -p "$work"
"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "FAIL: cpack could not build the package"; exit 1; }
package=$(ls "$work"/package/hgflange_*.deb)
echo "built $(basename "$package")"

into_machine=false
if [ "$(id -u)" -eq 0 ]; then
    # One install at a time on this machine, whichever build or checkout runs it.
    exec 9>/run/lock/hgflange-installed-program-test.lock
    flock 9
    dpkg-query -W -f '${Status}' hgflange 2>/dev/null | grep -q installed || into_machine=true
fi
if $into_machine; then
    root=""
    trap 'dpkg --purge hgflange >/dev/null' EXIT
    dpkg -i "$package" || { echo "FAIL: dpkg could not install the package"; exit 1; }
    echo "installed into the machine"
else
    root="$work/root"
    dpkg-deb -x "$package" "$root"
    echo "not root, or hgflange already installed: unpacked into $root instead"
fi

program_folder=/usr/lib/hgflange
for file in hgflange wqmat.mdb FlangeRF1.jpg FlangeRF2.jpg BlindRF1.jpg BlindRF2.jpg; do
    [ -f "$root$program_folder/$file" ] || { echo "FAIL: $program_folder/$file is not installed"; exit 1; }
done
[ -x "$root/usr/bin/hgflange" ] || { echo "FAIL: no launcher /usr/bin/hgflange"; exit 1; }
[ -f "$root/usr/share/icons/hicolor/scalable/apps/hgflange.svg" ] || { echo "FAIL: no icon"; exit 1; }
desktop_entry=$root/usr/share/applications/hgflange.desktop
if ! grep -qx "Path=$program_folder" "$desktop_entry" || ! grep -qx "Exec=/usr/bin/hgflange" "$desktop_entry"; then
    cat "$desktop_entry"
    echo "FAIL: the desktop entry does not start the launcher in $program_folder"
    exit 1
fi

# Started from another folder, so that the drawings are found only if the launcher moves into the program's.
cd "$work"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    "$here/check_window.sh" "$root/usr/bin/hgflange" "$root$program_folder" "$work"
