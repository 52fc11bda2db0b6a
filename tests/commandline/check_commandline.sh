#!/usr/bin/env bash
# Runs the program with each of its options and a bad one, with no display at all, on machines
# without a display or without a Chinese font, and checks what it prints where and how it ends.
# Arguments: the program, its version.
set -uo pipefail
program=$1
version=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

run() { # stdout, stderr and status of one run, with no display to reach
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >out 2>err
    status=$?
}
cd "$(mktemp -d)" || exit 1

for option in --help -h; do
    run "$option"
    [ "$status" -eq 0 ] || fail "$option ended with $status"
    head -n 1 out | grep -qx 'Usage: orvalen \[options\]' || fail "$option printed: $(cat out)"
    grep -q -- '--version' out || fail "$option names no --version"
    [ ! -s err ] || fail "$option wrote to standard error: $(cat err)"
done

for option in --version -v; do
    run "$option"
    [ "$status" -eq 0 ] || fail "$option ended with $status"
    [ "$(cat out)" = "orvalen $version" ] || fail "$option printed: $(cat out)"
done

# A bad option or argument ends before any window is made, with a display or without one; Qt's
# own options are not ours to refuse.
for platform in offscreen ""; do
    for arguments in "--bogus:orvalen: Unknown option 'bogus'." \
        "-style fusion extra:orvalen: unexpected argument 'extra'"; do
        # The arguments are split into words on purpose.
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" "$program" ${arguments%%:*} \
            >out 2>err
        status=$?
        said="${platform:-no display} ${arguments%%:*}"
        [ "$status" -eq 2 ] || fail "$said ended with $status"
        [ ! -s out ] || fail "$said wrote to standard output: $(cat out)"
        grep -qxF "${arguments#*:}" err || fail "$said said: $(cat err)"
        grep -qx 'Usage: orvalen \[options\]' err || fail "$said printed no usage"
        ! grep -q 'graphical session' err || fail "$said said: $(cat err)"
    done
done

# No display to reach: one line, before Qt would abort.
for display in "" :87 localhost:87; do
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" >out 2>err
    status=$?
    [ "$status" -eq 1 ] || fail "with DISPLAY $display it ended with $status"
    [ "$(wc -l <err)" -eq 1 ] && grep -q 'no graphical session' err ||
        fail "with DISPLAY $display it said: $(cat err)"
done
# A platform chosen by name needs no display: the window runs until it is stopped.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 3 "$program" -platform offscreen \
    >out 2>err
status=$?
[ "$status" -eq 124 ] || fail "-platform offscreen ended with $status: $(cat err)"

# No Chinese font: said once on standard error (and in a message box, which waits).
cat >fonts.conf <<EOF
<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <cachedir>$PWD/font-cache</cachedir>
</fontconfig>
EOF
LANGUAGE=zh_CN FONTCONFIG_FILE=$PWD/fonts.conf QT_QPA_PLATFORM=offscreen timeout 5 "$program" \
    >out 2>err
status=$?
[ "$status" -eq 124 ] || fail "without a Chinese font it ended with $status"
[ "$(grep -c 'no font on this machine draws Chinese.*fonts-noto-cjk' err)" -eq 1 ] ||
    fail "without a Chinese font it said: $(cat err)"

[ "$failed" -eq 0 ] && echo "the command line behaves"
exit "$failed"
