#!/usr/bin/env bash
# Runs the program with each of its options and a bad one, with no display at all, and checks
# what it prints where and how it ends. Arguments: the program, its version.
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

# A bad option ends before any window is made, so it needs the offscreen platform.
QT_QPA_PLATFORM=offscreen "$program" --bogus >out 2>err
status=$?
[ "$status" -eq 2 ] || fail "--bogus ended with $status"
[ ! -s out ] || fail "--bogus wrote to standard output: $(cat out)"
grep -qx "orvalen: Unknown option 'bogus'." err || fail "--bogus said: $(cat err)"
grep -qx 'Usage: orvalen \[options\]' err || fail "--bogus printed no usage"

[ "$failed" -eq 0 ] && echo "the command line behaves"
exit "$failed"
