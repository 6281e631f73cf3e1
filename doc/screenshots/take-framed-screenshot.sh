#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Photographs the three windows with their frames: the program runs under
# Xvfb with the openbox window manager; a search for 2255 with a chosen
# line, and the dictionary after typing "hel".
# Usage: doc/screenshots/take-framed-screenshot.sh [build-folder]   (from the repository root)
set -euo pipefail
build=${1:-build}
out=$(dirname "$0")/windows.png
exec xvfb-run -a -s "-screen 0 1140x760x24" bash -c '
  set -e
  xsetroot -solid "#5f7f9f" 2>/dev/null || true
  openbox >/dev/null 2>&1 &
  sleep 1
  "$0"/bin/vorlandix 2>/dev/null &
  sleep 3
  main=$(xdotool search --name "Vorlandix ver. 1.0" | head -1)
  xdotool windowmove "$main" 10 30; sleep 0.5
  bar=$(( $(xwininfo -id "$main" | sed -n "s/.*Height: //p") - 308 ))   # the menu bar
  xdotool mousemove --window "$main" 380 $((76 + bar)) click 1; sleep 0.3    # the number field
  xdotool type --delay 50 2255; sleep 0.3
  xdotool mousemove --window "$main" 508 $((118 + bar)) click 1; sleep 1.5   # Search
  results=$(xdotool search --name "Search results" | head -1)
  xdotool windowmove "$results" 10 415; sleep 0.5
  xdotool mousemove --window "$results" 60 105 click 1; sleep 0.8 # the sixth line
  xdotool mousemove --window "$main" 229 $((117 + bar)) click 1; sleep 1.5   # Dictionary
  dictionary=$(xdotool search --name "^Dictionary$" | head -1)
  xdotool windowmove "$dictionary" 660 30; sleep 0.5
  xdotool type --delay 80 hel; sleep 0.8
  import -window root -crop 1110x710+0+0 +repage "$1"
  kill %2 %1
' "$build" "$out"
