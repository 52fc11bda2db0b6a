#!/usr/bin/env bash
# Works the window by keys on an X server of its own (Xvfb, the xcb platform), with a session bus
# and the accessibility bus, in each language, while a listener records the controls that take
# the focus, which a screen reader speaks: each answer, name and verdict the program says it
# brought into view must be among them.
# Arguments: the program that works the window (tests/accessibility/spoken.cpp).
set -uo pipefail
driver=$1
here=$(dirname "$(readlink -f "$0")")

if [ -z "${ORVALEN_IN_SESSION:-}" ]; then
    for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || {
            echo "FAIL: this test needs $tool (the packages xvfb, dbus and at-spi2-core)"
            exit 1
        }
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || {
        echo "FAIL: this test needs Debian's python3-pyatspi"
        exit 1
    }
    ORVALEN_IN_SESSION=1 exec dbus-run-session -- "$0" "$@" 2>/dev/null
fi

cd "$(mktemp -d)" || exit 1
scratch=$PWD
xvfb=
trap '[ -z "$xvfb" ] || { kill "$xvfb"; wait "$xvfb"; } 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_DATA_HOME=$scratch/data

Xvfb -displayfd 3 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$scratch/display")

failed=0
for language in zh en; do
    /usr/bin/python3 "$here/listen.py" heard "$(basename "$driver")" 60 &
    listener=$!
    # The bus and the bindings take a while to come up on a busy machine.
    for _ in $(seq 600); do
        grep -qx ready heard 2>/dev/null && break
        sleep 0.1
    done
    grep -qx ready heard || { echo "FAIL: the listener did not start"; exit 1; }
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        timeout 60 "$driver" "$language" >said 2>driver.err
    status=$?
    kill "$listener" 2>/dev/null
    wait "$listener" 2>/dev/null
    [ "$status" -eq 0 ] || { echo "FAIL: $language: the driver ended with $status: $(cat driver.err)"; failed=1; }
    [ "$(wc -l <said)" -ge 6 ] || { echo "FAIL: $language: the driver said only: $(cat said)"; failed=1; }
    while IFS= read -r line; do
        [ -n "$line" ] || { echo "FAIL: $language: an empty answer"; failed=1; continue; }
        grep -qxF -- "$line" heard || {
            echo "FAIL: $language: not spoken: $line"
            failed=1
        }
    done <said
    # Enter never reached the exit button.
    grep -qxE '退出|Quit' heard && { echo "FAIL: $language: the exit button took the focus"; failed=1; }
    [ "$failed" -eq 0 ] || { echo "heard:"; cat heard; }
    echo "$language: $(($(wc -l <heard) - 1)) controls took the focus; $(wc -l <said) lines said"
    rm -f heard said
done
[ "$failed" -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$failed"
