#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program under Xvfb, types 8003569377 into the number field,
# presses Convert, opens Tools > Phrases with Ctrl+P, chooses the best
# spelling and photographs the main window beside the Phrases window.
# Usage: doc/screenshots/take-phrases-screenshot.sh [build-folder]   (from the repository root)
set -euo pipefail
build=${1:-build}
out=$(dirname "$0")
exec xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  set -e
  "$0"/bin/vorlandix 2>/dev/null &
  sleep 3
  main=$(xdotool search --name "Vorlandix ver. 1.0" | head -1)
  xdotool windowmove "$main" 20 40; sleep 0.5
  bar=$(( $(xwininfo -id "$main" | sed -n "s/.*Height: //p") - 308 ))   # the menu bar
  xdotool mousemove --window "$main" 380 $((76 + bar)) click 1; sleep 0.3    # the number field
  xdotool type --delay 50 8003569377; sleep 0.3
  xdotool mousemove --window "$main" 508 $((78 + bar)) click 1; sleep 0.5    # Convert
  xdotool key ctrl+p; sleep 1.5
  phrases=$(xdotool search --name "^Phrases$" | head -1)
  xdotool windowmove "$phrases" 660 40; sleep 0.5
  xdotool key Tab Tab Return; sleep 0.8                                         # the first spelling
  import -window root -crop 1060x440+0+20 "$1"/phrases.png
  kill %1
' "$build" "$out"
