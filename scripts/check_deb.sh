#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian and uses it there as a new user would. A
# minimal Debian is made by debootstrap in a folder of the build; in it, as root in a chroot:
#   apt-get install ./dealwise_*.deb          (apt fetches what the package depends on)
# and then from a folder of its own, far from where the package put anything:
#   dealwise --version                        (the game from /usr/games)
#   dealwise-analyze "Tc Ts Jd Qs Kh"
#   dealwise-analyze --game
#   dealwise in a terminal (tmux), as far as the first page of its instructions
# Every step must succeed and say what it should, or the check stops with status 1.
#
# Needs root (debootstrap, chroot and mounts) and a Debian mirror. The first check takes a
# few minutes to make the Debian; it is kept as a tarball in build/check-deb and unpacked
# afresh for every check after.
# Usage: scripts/check_deb.sh [dealwise_VERSION_ARCH.deb]   (by default builds it first)
# DEALWISE_CHECK_SUITE and DEALWISE_CHECK_MIRROR choose another Debian or mirror.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if [ "$(id -u)" -ne 0 ]; then
    echo "check_deb.sh: needs root, for debootstrap, chroot and mounts" >&2
    exit 1
fi
source scripts/ensure_packages.sh
ensure_packages debootstrap

deb=${1:-}
[ -n "$deb" ] || deb=$(scripts/build_deb.sh)
deb=$(realpath "$deb")
suite=${DEALWISE_CHECK_SUITE:-$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")}
mirror=${DEALWISE_CHECK_MIRROR:-http://deb.debian.org/debian}
work=$PWD/build/check-deb
tarball=$work/debian-$suite-minbase.tar.gz
root=$work/root

mkdir -p "$work"
if [ ! -f "$tarball" ]; then
    echo "Making a fresh Debian $suite with debootstrap (once; kept as $tarball) ..."
    rm -rf "$work/bootstrap"
    debootstrap --variant=minbase "$suite" "$work/bootstrap" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        { tail -n 20 "$work/debootstrap.log" >&2; exit 1; }
    tar -C "$work/bootstrap" -czf "$tarball.part" . && mv "$tarball.part" "$tarball"
    rm -rf "$work/bootstrap"
fi
rm -rf "$root"
mkdir -p "$root"
tar -C "$root" -xzf "$tarball"
cp "$deb" "$root/tmp/"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# What runs inside: the steps above, each shown with its command and what it printed.
cat >"$root/tmp/check.sh" <<'INNER'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
deb=$1
step() { printf '\n### %s\n' "$*"; }
fail() { echo "FAILED: $*" >&2; exit 1; }

cd "$(dirname "$deb")"
step "apt-get install ./$(basename "$deb") (in $PWD)"
apt-get update -qq
apt-get install -y --no-install-recommends "./$(basename "$deb")" >/tmp/apt.log 2>&1 ||
    { tail -n 20 /tmp/apt.log; fail "apt-get install"; }
grep -E '^(Setting up|Unpacking) ' /tmp/apt.log
dpkg-query -W -f='${Package} ${Version} ${Status}\nDepends: ${Depends}\n' dealwise
ls /usr/games/dealwise /usr/bin/dealwise-analyze /usr/share/doc/dealwise /usr/share/games/dealwise \
    /usr/share/man/man6/dealwise.6.gz /usr/share/man/man1/dealwise-analyze.1.gz \
    /usr/share/applications/dealwise.desktop /usr/share/bash-completion/completions/dealwise

# A player's PATH has the games in it; root's has not.
export PATH=$PATH:/usr/games
mkdir -p /home/player
cd /home/player
step "dealwise --version (in $PWD)"
dealwise --version
version=$(dealwise --version | head -n 1)
[ "$version" = "dealwise $(dpkg-query -W -f='${Version}' dealwise)" ] || fail "the version"

step 'dealwise-analyze "Tc Ts Jd Qs Kh"'
answer=$(dealwise-analyze "Tc Ts Jd Qs Kh")
echo "$answer"
[ "$answer" = "Tc Ts Jd Qs Kh  HDHHH  row 38  LowPair" ] || fail "the answer"

step "dealwise-analyze --game"
dealwise-analyze --game >/tmp/game.txt || fail "dealwise-analyze --game"
grep -E 'best play|chart' /tmp/game.txt | head -n 3
grep -q '^  best play ' /tmp/game.txt || fail "the return of best play"

step "dealwise in a terminal, to the first page of its instructions"
apt-get install -y --no-install-recommends tmux >/dev/null 2>&1 || fail "installing tmux for the check"
tmux() { command tmux -S /tmp/check.tmux -f /dev/null "$@"; }
tmux new-session -d -s game -x 80 -y 25 "cd /home/player && TERM=xterm-256color PATH=$PATH dealwise; echo EXITED \$?; sleep 600"
screen() { tmux capture-pane -p -t game; }
# Waits up to 30 seconds for the text, pressing the spacebar through the credits.
waitFor() {
    for _ in $(seq 300); do
        screen | grep -qF -- "$1" && return 0
        screen | grep -qF "Press any key to continue" && [ "${2:-}" = credits ] && tmux send-keys -t game Space
        sleep 0.1
    done
    screen
    fail "the screen never showed \"$1\""
}
waitFor "1. Computer plays Video Poker" credits
echo "main menu shown; pressing 3, then 1"
tmux send-keys -t game 3
waitFor "SELECT BY NUMBER"
tmux send-keys -t game 1
first=$(grep -m1 -v '^ *$' /usr/share/games/dealwise/dwsinstr.txt | sed 's/ *$//')
waitFor "$first"
screen | sed 's/ *$//' | head -n 12
tmux send-keys -t game Escape
waitFor "QUIT VIDEO POKER ?"
tmux send-keys -t game y
waitFor "EXITED 0"
echo "the game ended with status 0"
tmux kill-server
step "all checks passed"
INNER

# A mount namespace of its own: the mounts go with it, however the check ends.
unshare --mount --propagation private --fork /bin/sh -c '
    set -e
    mount -t proc proc "$1/proc"
    mount --rbind /dev "$1/dev"
    mount -t tmpfs tmpfs "$1/run"
    exec chroot "$1" /bin/bash /tmp/check.sh "/tmp/$2"
' check "$root" "$(basename "$deb")"
# Kept for a look inside when a check fails; a check that passed leaves only the tarball.
rm -rf "$root"
