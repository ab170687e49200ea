#!/usr/bin/env bash
# .ci/bare_root.sh: the README's two commands on a bare Debian 12, as a newcomer runs them after a git clone.
#
# Unpacks a clean copy of a minimal Debian 12 root (debootstrap --variant=minbase from the Debian mirror that
# this machine's apt sources name, made once and cached under /var/cache/hgflange-ci), clones this commit into
# it, and there
#   1. runs `bash tools/run.sh` under an Xvfb of this machine, whose socket folder it shares, until the window
#      "标准零件" is mapped, then closes the window; checks that nothing of the test or fuzz packages was installed;
#   2. runs `bash tools/check.sh`, whose install test then installs the package into that root
#      (HGFLANGE_TEST_INSTALL_INTO_MACHINE=1).
# The root's mounts live in a mount namespace of their own, so none outlives the stage; the root is removed
# at the end. Run as root.
set -euo pipefail

readonly suite=bookworm
readonly cache_dir=/var/cache/hgflange-ci
readonly window_title='_NET_WM_NAME(UTF8_STRING) = "标准零件"'
# A newcomer's first run.sh installs and builds for minutes; far longer means it hangs.
readonly run_deadline_seconds=2400

log() { echo "bare_root: $*" >&2; }
die() {
    echo "bare_root: $*" >&2
    exit 1
}

# The URI of Debian's main archive for the suite, from this machine's apt sources: one-line entries in
# sources.list and *.list, deb822 stanzas in *.sources.
debian_mirror() {
    local files=() file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && files+=("$file")
    done
    if [ ${#files[@]} -gt 0 ]; then
        awk -v suite="$suite" '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/ && i < NF) i++; i++ }
                if ($(i + 1) == suite && $i ~ /^https?:\/\//) print $i
            }' "${files[@]}"
    fi
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v suite="$suite" '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") && enabled != "no")
                    for (n = split(uris, uri, " "); n > 0; n--) if (uri[1] ~ /^https?:\/\//) { print uri[1]; break }
                types = suites = uris = enabled = key = ""
            }
            /^[ \t]*$/ { flush(); next }
            /^#/ { next }
            /^[ \t]/ { if (key == "uris") uris = uris " " $0; else if (key == "suites") suites = suites " " $0; next }
            {
                key = tolower(substr($0, 1, index($0, ":") - 1))
                value = substr($0, index($0, ":") + 1)
                gsub(/^[ \t]+|[ \t]+$/, "", value)
                if (key == "types") types = value
                else if (key == "suites") suites = value
                else if (key == "uris") uris = value
                else if (key == "enabled") enabled = tolower(value)
            }
            END { flush() }' "$file"
    done
}

# Makes the cached bare root unless it is there: debootstrap into a scratch folder, packed as one tarball.
cached_root() {
    local tarball=$cache_dir/debian-$suite-minbase-$(dpkg --print-architecture).tar.gz
    mkdir -p "$cache_dir"
    exec 8>"$cache_dir/lock"
    flock 8
    if [ ! -f "$tarball" ]; then
        local mirror fresh
        mirror=$(debian_mirror | head -n 1)
        [ -n "$mirror" ] || die "this machine's apt sources name no Debian mirror for $suite"
        fresh=$(mktemp -d "$cache_dir/debootstrap.XXXXXX")
        chmod 755 "$fresh"
        log "making a minimal Debian root from $mirror (cached in $tarball)"
        debootstrap --variant=minbase "$suite" "$fresh" "$mirror" >"$fresh.log" 2>&1 ||
            { tail -n 30 "$fresh.log" >&2; rm -rf --one-file-system "$fresh"; die "debootstrap failed"; }
        tar --numeric-owner -czf "$tarball.part" -C "$fresh" .
        mv "$tarball.part" "$tarball"
        rm -rf --one-file-system "$fresh" "$fresh.log"
    fi
    flock -u 8
    echo "$tarball"
}

# Runs COMMAND... inside the root as a newcomer's root shell would, from the clone.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        "$@"
}

# The mapped window titled 标准零件 on the display. Its title is read as window managers read it
# (_NET_WM_NAME, UTF-8): in a root with no locale set, the program's legacy WM_NAME, which xdotool's search
# by name compares, is not UTF-8.
find_window() {
    local window
    for window in $(DISPLAY=":$display" xdotool search --onlyvisible --name '' 2>/dev/null); do
        if [ "$(DISPLAY=":$display" xprop -id "$window" _NET_WM_NAME 2>/dev/null)" = "$window_title" ]; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

# Starts an Xvfb on a free display; sets xvfb to its process and display to its number.
start_xvfb() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    display=$(tr -d '\n' <"$display_file")
    rm -f "$display_file"
    [ -n "$display" ] || die "Xvfb did not start"
}

# The part with mounts, in the stage's own mount namespace: ROOT.
inside() {
    root=$1
    xvfb="" display=""
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    mkdir -p "$root/tmp/.X11-unix"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    trap 'end_root_processes; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
          umount "$root/tmp/.X11-unix" 2>/dev/null || true
          umount "$root/dev/pts" "$root/dev" "$root/sys" "$root/proc"' EXIT

    start_xvfb
    local start=$SECONDS bare_packages
    bare_packages=$(installed_packages)
    log "tools/run.sh in the bare root, on display :$display"
    in_root DISPLAY=":$display" bash -c 'cd /root/hgflange && exec bash tools/run.sh' &
    local run=$! window=""
    while [ -z "$window" ]; do
        kill -0 "$run" 2>/dev/null || { wait "$run" || true; die "tools/run.sh ended before its window opened"; }
        [ $((SECONDS - start)) -lt $run_deadline_seconds ] ||
            die "the window did not open within $run_deadline_seconds s of tools/run.sh"
        sleep 2
        window=$(find_window) || true
    done
    local program
    program=$(DISPLAY=":$display" xdotool getwindowpid "$window")
    [ "$(readlink "/proc/$program/root")" = "$root" ] ||
        die "the window 标准零件 belongs to a program outside the bare root"
    log "the window 标准零件 is mapped, $((SECONDS - start)) s after tools/run.sh started; closing it"
    # Closes the program's connection to the display, which ends the program.
    DISPLAY=":$display" xdotool windowkill "$window"
    local status=0
    timeout 30 tail --pid="$run" -f /dev/null || die "tools/run.sh did not end after its window was closed"
    wait "$run" || status=$?
    [ "$status" -lt 128 ] || die "the program ended by a signal ($status) when its window was closed"
    kill "$xvfb"
    wait "$xvfb" || true
    xvfb=""
    umount "$root/tmp/.X11-unix"

    # Installed on purpose by run.sh: the program's packages and nothing of the tests' or the fuzzer's.
    local manual extra
    manual=$(in_root apt-mark showmanual)
    extra=$(comm -12 <(sort -u <<<"$manual") \
        <(comm -23 <(bash tools/setup.sh --list tests fuzz | sort -u) <(bash tools/setup.sh --list program | sort -u)))
    [ -z "$extra" ] || die "tools/run.sh installed packages of the tests or the fuzzer: $extra"
    local program_packages
    program_packages=$(installed_packages)
    log "tools/run.sh: $((SECONDS - start)) s, apt included; it installed $((program_packages - bare_packages)) packages"

    start=$SECONDS
    log "tools/check.sh in the bare root"
    in_root CI=true HGFLANGE_TEST_INSTALL_INTO_MACHINE=1 bash -c 'cd /root/hgflange && exec bash tools/check.sh'
    # The install test put the package into the root with dpkg and took it out again.
    grep -q ' install hgflange:' "$root/var/log/dpkg.log" &&
        grep ' status [^ ]* hgflange:' "$root/var/log/dpkg.log" | tail -n 1 | grep -q ' status not-installed ' ||
        die "the install test did not install the package into the bare root and purge it"
    log "tools/check.sh: $((SECONDS - start)) s, apt and the genuine Access files included;" \
        "it installed $(($(installed_packages) - program_packages)) packages more"
}

# How many packages the root holds.
installed_packages() {
    in_root dpkg-query -W -f '${db:Status-Status}\n' | grep -cx installed
}

# Ends what the stage started inside the root and left running.
end_root_processes() {
    local process
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ] && kill "${process#/proc/}" 2>/dev/null || true
    done
}

script=$(readlink -f "$0")
cd "$(dirname "$script")/.."
if [ "${1:-}" = --inside ]; then
    inside "$2"
    exit 0
fi

[ "$(id -u)" -eq 0 ] || die "run as root: it makes and enters a Debian root"
stage_start=$SECONDS
tarball=$(cached_root)
root=$(mktemp -d "${TMPDIR:-/var/tmp}/hgflange-bare-root.XXXXXX")
# No mount of the root is seen out here, so removing it cannot reach into the machine's own folders.
trap 'rm -rf --one-file-system "$root"' EXIT
tar --numeric-owner -xzf "$tarball" -C "$root"
# The root folder of a system, which every user must be able to enter (mktemp made it private).
chmod 755 "$root"
echo "deb $(debian_mirror | head -n 1) $suite main" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Certificate authorities this machine added to the system's (a network that inspects TLS needs them): the
# root's ca-certificates takes them in when it is installed.
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi
commit=$(git rev-parse HEAD)
git clone --quiet --no-hardlinks "$PWD" "$root/root/hgflange"
git -C "$root/root/hgflange" checkout --quiet --detach "$commit"
log "bare root in $root from $tarball, commit $commit"

unshare --mount --propagation private bash "$script" --inside "$root" &
inside=$!
# Interrupted, the root is removed only once the part inside has ended.
trap 'kill "$inside" 2>/dev/null || true; wait "$inside" || true; rm -rf --one-file-system "$root"' EXIT
wait "$inside"
log "the stage took $((SECONDS - stage_start)) s"
