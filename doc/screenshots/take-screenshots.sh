#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the screenshots of the README and the user guide, each in an Xvfb
# display of its own:
#   main-window.png, search-results.png, dictionary.png: the main window; then
#     2255 typed and searched with a result line chosen, beside it; then the
#     dictionary after typing "hel", beside it;
#   phrases.png: 8003569377 converted, Tools > Phrases (Ctrl+P) and the best
#     spelling chosen, beside the main window;
#   find-number.png: Tools > Find a Number (Ctrl+F), the range 2255000 to
#     2255999 ranked, beside the main window;
#   windows.png: the three windows with their frames under openbox (a search
#     for 2255 with a chosen line, the dictionary after "hel");
#   main-window-sk.png: the main window under a Slovak locale, 2255 converted.
# The others are taken in English, whatever the caller's locale.
# Usage: doc/screenshots/take-screenshots.sh [build-folder]   (from the repository root)
set -euo pipefail
build=${1:-build}
out=$(dirname "$0")
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8
# Settings of their own: the English dictionary, whatever the user chose.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

# The steps every screenshot shares, for the scripts below ($0 is the build
# folder, $1 the output folder).
steps='
  set -e
  start_program() {  # X Y: starts the program and moves its main window there
    "$0"/bin/vorlandix 2>/dev/null &
    sleep 3
    main=$(xdotool search --name "^Vorlandix (ver\.|verzia) 1\.0" | head -1)
    xdotool windowmove "$main" "$1" "$2"; sleep 0.5
    bar=$(( $(xwininfo -id "$main" | sed -n "s/.*Height: //p") - 308 ))   # the menu bar
  }
  click_main() {  # X Y inside the panels (below the menu bar)
    xdotool mousemove --window "$main" "$1" $(($2 + bar)) click 1
  }
  type_number() {
    click_main 380 76; sleep 0.3                                       # the number field
    xdotool type --delay 50 "$1"; sleep 0.3
  }
  search_2255() {  # X Y: searches 2255, moves the results there and chooses the sixth line
    type_number 2255
    click_main 508 118; sleep 1.5                                      # Search
    results=$(xdotool search --name "Search results" | head -1)
    xdotool windowmove "$results" "$1" "$2"; sleep 0.5
    xdotool mousemove --window "$results" 60 105 click 1; sleep 0.8
  }
  open_dictionary() {  # X Y: opens the dictionary there and types "hel"
    click_main 229 117; sleep 1.5                                      # Dictionary
    dictionary=$(xdotool search --name "^Dictionary$" | head -1)
    xdotool windowmove "$dictionary" "$1" "$2"; sleep 0.5
    xdotool type --delay 80 hel; sleep 0.8
  }
'

xvfb-run -a -s "-screen 0 1280x720x24" bash -c "$steps"'
  start_program 20 40
  import -window root -crop 654x$((348 + bar))+0+20 "$1"/main-window.png
  search_2255 660 40
  import -window root -crop 1140x$((348 + bar))+0+20 "$1"/search-results.png
  xdotool windowmove "$results" 1300 40; sleep 0.3                   # out of the way
  open_dictionary 680 40
  import -window root -crop 1140x400+0+20 "$1"/dictionary.png
  kill %1
' "$build" "$out"

xvfb-run -a -s "-screen 0 1280x720x24" bash -c "$steps"'
  start_program 20 40
  type_number 8003569377
  click_main 508 78; sleep 0.5                                         # Convert
  xdotool key ctrl+p; sleep 1.5
  phrases=$(xdotool search --name "^Phrases$" | head -1)
  xdotool windowmove "$phrases" 660 40; sleep 0.5
  xdotool key Tab Tab Return; sleep 0.8                                # the first spelling
  import -window root -crop 1060x440+0+20 "$1"/phrases.png
  kill %1
' "$build" "$out"

xvfb-run -a -s "-screen 0 1280x720x24" bash -c "$steps"'
  start_program 20 40
  click_main 380 76; sleep 0.3                                       # focus in the main window
  xdotool key ctrl+f; sleep 1.5
  find=$(xdotool search --name "^Find a Number$" | head -1)
  xdotool windowmove "$find" 660 40; sleep 0.5
  xdotool type --delay 50 2255000; xdotool key Tab
  xdotool type --delay 50 2255999; xdotool key Return; sleep 3        # ranked
  import -window root -crop 1140x$((560 + 20))+0+20 "$1"/find-number.png
  kill %1
' "$build" "$out"

xvfb-run -a -s "-screen 0 1140x760x24" bash -c "$steps"'
  xsetroot -solid "#5f7f9f" 2>/dev/null || true
  openbox >/dev/null 2>&1 &
  sleep 1
  start_program 10 30
  search_2255 10 415
  open_dictionary 660 30
  import -window root -crop 1110x710+0+0 +repage "$1"/windows.png
  kill %2 %1
' "$build" "$out"

LC_ALL=sk_SK.UTF-8 xvfb-run -a -s "-screen 0 1280x720x24" bash -c "$steps"'
  start_program 20 40
  type_number 2255
  click_main 508 78; sleep 0.5                                         # Convert
  import -window root -crop 654x$((348 + bar))+0+20 "$1"/main-window-sk.png
  kill %1
' "$build" "$out"
