#!/usr/bin/env bash
# Runs a program as a screen reader's user runs it: on an X display of its
# own, in a D-Bus session whose accessibility bus (AT-SPI) is up, with Qt's
# bridge told to stay on without a screen reader asking.
# Usage: withaccessibility.sh PROGRAM [ARGUMENTS...]
set -u
if [ -z "${WITHACCESSIBILITY_INSIDE:-}" ]; then
    export WITHACCESSIBILITY_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi
# The bus starts on its first call; Qt looks for it only as it starts.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    { echo "withaccessibility.sh: no accessibility bus (package at-spi2-core)" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
exec "$@"
