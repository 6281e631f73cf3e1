#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program under Xvfb, photographs the main window, then types
# 2255, presses Search, chooses a result line and photographs both windows;
# then opens the dictionary, types a prefix and photographs it beside the main window.
# Usage: doc/screenshots/take-screenshots.sh [build-folder]   (from the repository root)
set -euo pipefail
build=${1:-build-gui}
out=$(dirname "$0")
exec xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  set -e
  "$0"/bin/vorlandix 2>/dev/null &
  sleep 3
  main=$(xdotool search --name "Vorlandix ver. 1.0" | head -1)
  xdotool windowmove "$main" 20 40; sleep 0.5
  bar=$(( $(xwininfo -id "$main" | sed -n "s/.*Height: //p") - 308 ))   # the menu bar
  import -window root -crop 654x$((348 + bar))+0+20 "$1"/main-window.png
  xdotool mousemove --window "$main" 380 $((76 + bar)) click 1; sleep 0.3    # the number field
  xdotool type --delay 50 2255; sleep 0.3
  xdotool mousemove --window "$main" 508 $((118 + bar)) click 1; sleep 1.5   # Search
  results=$(xdotool search --name "Search results" | head -1)
  xdotool windowmove "$results" 660 40; sleep 0.5
  xdotool mousemove --window "$results" 60 105 click 1; sleep 0.8 # the sixth line
  import -window root -crop 1140x$((348 + bar))+0+20 "$1"/search-results.png
  xdotool windowmove "$results" 1300 40; sleep 0.3              # out of the way
  xdotool mousemove --window "$main" 229 $((117 + bar)) click 1; sleep 1.5   # Dictionary
  dictionary=$(xdotool search --name "^Dictionary$" | head -1)
  xdotool windowmove "$dictionary" 680 40; sleep 0.5
  xdotool type --delay 80 hel; sleep 0.8
  import -window root -crop 1140x400+0+20 "$1"/dictionary.png
  kill %1
' "$build" "$out"
