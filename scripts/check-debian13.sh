#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the README's test command in a fresh minimal Debian 13 (trixie), as a
# new user would: the first run makes a minimal Debian 13 folder with
# debootstrap (from the mirror this machine's apt uses) and keeps it; each
# run copies it, copies this checkout in (the files git knows, changed or
# not, without build folders) and runs `bash scripts/test.sh` there in a
# chroot, which installs the packages, builds, and runs every test, the
# accessibility check and the package test.
# Usage: scripts/check-debian13.sh [--reuse]   (as root or through sudo)
#   --reuse   run again in the previous run's folder (its packages and build
#             kept) instead of a fresh copy: quicker, not a new user's view
# Environment:
#   VORLANDIX_DEBIAN13_DIR   where the folders go
#                            (default ~/.cache/vorlandix-debian13)
#   VORLANDIX_DEBIAN_MIRROR  the mirror (default: the first Debian archive
#                            in this machine's apt sources)
# It takes 30-60 minutes on two cores; the output goes to the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."

reuse=0
case "${1:-}" in
  --reuse) reuse=1 ;;
  "") ;;
  *)
    echo "usage: check-debian13.sh [--reuse]" >&2
    exit 2
    ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  exec sudo VORLANDIX_DEBIAN13_DIR="${VORLANDIX_DEBIAN13_DIR:-$HOME/.cache/vorlandix-debian13}" \
    VORLANDIX_DEBIAN_MIRROR="${VORLANDIX_DEBIAN_MIRROR:-}" bash "$0" "$@"
fi
fail() {
  echo "check-debian13: $*" >&2
  exit 1
}

top=${VORLANDIX_DEBIAN13_DIR:-$HOME/.cache/vorlandix-debian13}
base=$top/base
root=$top/run
case "$(realpath -m "$top")/" in
  "$(pwd)"/*) fail "VORLANDIX_DEBIAN13_DIR is inside the checkout" ;;
  / | /dev/* | /proc/* | /sys/*) fail "VORLANDIX_DEBIAN13_DIR=$top is not a folder of its own" ;;
esac

# The first http(s) Debian archive named in the apt sources, one-line or
# deb822 style; the security archive is no full mirror.
mirror() {
  local files=()
  [ -f /etc/apt/sources.list ] && files+=(/etc/apt/sources.list)
  for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && files+=("$f")
  done
  [ "${#files[@]}" -gt 0 ] || return 0
  sed -n -e 's/^deb \(\[[^]]*\] \)\{0,1\}\(https\{0,1\}:[^ ]*\) .*/\2/p' \
    -e 's/^URIs: *\(https\{0,1\}:[^ ]*\).*/\1/p' "${files[@]}" |
    grep -v -e security -e updates | grep -m 1 /debian || true
}
url=${VORLANDIX_DEBIAN_MIRROR:-$(mirror)}
url=${url:-http://deb.debian.org/debian}

# The minimal Debian 13, made once.
if [ ! -f "$base/.vorlandix-base" ]; then
  command -v debootstrap >/dev/null || {
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
  }
  echo "== debootstrap --variant=minbase trixie $base ($url)"
  rm -rf "$base.new"
  mkdir -p "$top"
  debootstrap --variant=minbase trixie "$base.new" "$url"
  touch "$base.new/.vorlandix-base"
  rm -rf "$base"
  mv "$base.new" "$base"
fi

mounted=()
unmount() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
  mounted=()
}
trap unmount EXIT
trap 'exit 130' INT TERM
mount_in() { # TYPE WHERE [OPTIONS]
  mkdir -p "$root/$2"
  mount -t "$1" ${3:+-o "$3"} "vorlandix-$1" "$root/$2"
  mounted+=("$root/$2")
}

if [ "$reuse" = 0 ] || [ ! -d "$root" ]; then
  echo "== a fresh copy of $base"
  rm -rf "$root"
  cp -a "$base" "$root"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "== this checkout into /src"
rm -rf "$root/src.new"
mkdir -p "$root/src.new"
git ls-files -z --cached --others --exclude-standard | xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
  tar --null -T - -cf - | tar -xf - -C "$root/src.new"
if [ -d "$root/src" ]; then
  # Keep the previous build folders, so that --reuse builds only what changed.
  for dir in "$root"/src/build*; do
    [ -d "$dir" ] && mv "$dir" "$root/src.new/"
  done
  rm -rf "$root/src"
fi
mv "$root/src.new" "$root/src"

# Only for the run, inside the folder: the kernel's views, and a /dev/shm
# of the chroot's own (Xvfb and Qt use it).
mount_in proc proc
mount_in sysfs sys ro
mount_in tmpfs dev/shm mode=1777

echo "== bash scripts/test.sh in Debian $(cat "$root/etc/debian_version")"
status=0
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 TERM="${TERM:-dumb}" bash -c 'cd /src && bash scripts/test.sh' || status=$?
unmount
if [ "$status" -ne 0 ]; then
  fail "scripts/test.sh failed in Debian 13 (exit $status; the folder is $root)"
fi
echo "check-debian13: scripts/test.sh passed in Debian $(cat "$root/etc/debian_version")"
