#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing, benchmarking,
# fuzzing and looking at Vorlandix needs. Works as root or through sudo.
set -euo pipefail

packages=(
  # toolchain
  build-essential g++ cmake ninja-build pkg-config git
  clang libclang-rt-14-dev llvm
  # libraries
  qt6-base-dev qt6-base-dev-tools libgl-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  # the start-up benchmark watches the display for the first window
  libxcb1-dev
  # profiling
  linux-perf
  # fonts with the metrics of Arial, Courier New and Tahoma's family
  fonts-liberation fonts-dejavu-core
  # the word list that dictionary/engl2.txt is made from (scripts/make-word-list.sh)
  wamerican
  # running the windows without a display, and screenshots
  xvfb xauth x11-apps imagemagick xdotool
  # the SVG plug-in that draws the program's icon
  libqt6svg6
)

if [ "$(id -u)" -eq 0 ]; then
  run() { "$@"; }
elif command -v sudo >/dev/null 2>&1; then
  run() { sudo "$@"; }
else
  echo "install-deps: run as root or install sudo" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  run apt-get update
  run apt-get install -y --no-install-recommends "${missing[@]}"
fi
