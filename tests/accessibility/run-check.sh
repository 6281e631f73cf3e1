#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts vorlandix under Xvfb in its own D-Bus session with the accessibility
# bus, and reads its windows with check_windows.py (python3-pyatspi).
# Usage: tests/accessibility/run-check.sh PATH-TO-vorlandix
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# The names it looks for are the English ones.
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8
export NO_AT_BRIDGE=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
exec timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- bash -c '
  "$0" 2>/dev/null &
  pid=$!
  status=0
  /usr/bin/python3 "$1"/check_windows.py || status=$?
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null || true
  exit $status
' "$program" "$here" 2> >(grep -v -e "^dbus-daemon" -e "SpiRegistry daemon" >&2)
