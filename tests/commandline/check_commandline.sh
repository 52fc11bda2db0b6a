#!/usr/bin/env bash
# Runs the program with each of its options, with Qt's options and with bad ones, with no display,
# with displays that cannot be used and on an X server of its own (Xvfb), on machines without a
# Chinese font, and checks what it prints where, which window Qt opens and how it ends.
# Arguments: the program, its version.
set -uo pipefail
program=$1
version=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cd "$(mktemp -d)" || exit 1
scratch=$PWD
xvfb=
trap '[ -z "$xvfb" ] || { kill "$xvfb"; wait "$xvfb"; }; rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" "$scratch/plugins"

run() { # stdout, stderr and status of one run, with no display to reach
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM "$program" "$@" >out 2>err
    status=$?
}

for option in --help -h; do
    LC_ALL=en_GB.UTF-8 run "$option"
    [ "$status" -eq 0 ] || fail "$option ended with $status"
    head -n 1 out | grep -qx 'Usage: orvalen \[options\]' || fail "$option printed: $(cat out)"
    grep -q -- '--version' out || fail "$option names no --version"
    grep -q -- '-stylesheet' out || fail "$option names not Qt's options"
    [ ! -s err ] || fail "$option wrote to standard error: $(cat err)"
done
# In the program's own language where the user's is none it has.
LC_ALL=C.UTF-8 run --help
head -n 1 out | grep -qx '用法：orvalen \[选项\]' || fail "--help in Chinese printed: $(cat out)"

for option in --version -v; do
    run "$option"
    [ "$status" -eq 0 ] || fail "$option ended with $status"
    [ "$(cat out)" = "orvalen $version" ] || fail "$option printed: $(cat out)"
done

# An answer that cannot be written is a failure: into a full disk, or into a standard output that
# is closed (which the program does not open on /dev/null to write an answer).
for option in --help --version; do
    env -u DISPLAY "$program" "$option" >/dev/full 2>err
    status=$?
    [ "$status" -eq 4 ] || fail "$option into a full disk ended with $status"
    [ "$(wc -l <err)" -eq 1 ] && grep -q 'write error' err ||
        fail "$option into a full disk said: $(cat err)"
    env -u DISPLAY "$program" "$option" >&- 2>err
    status=$?
    [ "$status" -eq 4 ] && grep -q 'write error' err ||
        fail "$option into a closed standard output ended with $status: $(cat err)"
done

# Bad arguments end before any window is made, with a display or without one. Qt's options are
# Qt's, but only in the forms Qt reads them, and only those Qt documents. Said in English here, in
# Chinese below.
refusals=(
    "--bogus|orvalen: unknown option '--bogus'"
    "-hv|orvalen: unknown option '-hv'"
    "-visual 3|orvalen: unknown option '-visual'"
    "-fn fixed|orvalen: unknown option '-fn'"
    "-title Probe|orvalen: unknown option '-title'"
    "-qwindowgeometry=300x200|orvalen: unknown option '-qwindowgeometry=300x200'"
    "-reverse=yes|orvalen: unknown option '-reverse=yes'"
    "-style fusion extra|orvalen: unexpected argument 'extra'"
    "-style|orvalen: option '-style' needs a value"
    "-platform|orvalen: option '-platform' needs a value"
    "--display|orvalen: option '--display' needs a value"
    "-reverse -geometry|orvalen: option '-geometry' needs a value"
)
for platform in offscreen ""; do
    for refusal in "${refusals[@]}"; do
        arguments=${refusal%%|*}
        # The arguments are split into words on purpose.
        env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" LC_ALL=en_GB.UTF-8 \
            timeout 20 "$program" $arguments >out 2>err
        status=$?
        said="${platform:-no display} $arguments"
        [ "$status" -eq 2 ] || fail "$said ended with $status"
        [ ! -s out ] || fail "$said wrote to standard output: $(cat out)"
        [ "$(cat err)" = "${refusal#*|}; try 'orvalen --help'." ] || fail "$said said: $(cat err)"
    done
done

chinese=(
    "--bogus|orvalen: 没有“--bogus”这个选项；用法见“orvalen --help”。"
    "-style fusion extra|orvalen: 多余的参数“extra”；用法见“orvalen --help”。"
    "-style|orvalen: 选项“-style”后面要有一个值；用法见“orvalen --help”。"
)
for refusal in "${chinese[@]}"; do
    # The arguments are split into words on purpose.
    LC_ALL=C.UTF-8 run ${refusal%%|*}
    [ "$status" -eq 2 ] && [ ! -s out ] && [ "$(cat err)" = "${refusal#*|}" ] ||
        fail "${refusal%%|*} in Chinese: $status $(cat err)"
done

# An X server of the test's own, and a display number nothing answers on.
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null || {
    echo "FAIL: this test needs Xvfb and xwininfo (the packages xvfb and x11-utils)"
    exit 1
}
# -noreset: by default the server resets when its last client leaves, each time a window here is
# closed, and refuses a connection made during the reset (a window "cannot be used" at random).
Xvfb -displayfd 3 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
display=:$(cat "$scratch/display")
[ "$display" != : ] || { echo "FAIL: Xvfb did not start"; exit 1; }
for number in $(seq 90 199); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
done
nowhere=:$number

# Starts the program with the arguments on the display named by DISPLAY or -display (the first
# argument, which may be empty) and waits for its window: $window is the window's line of xwininfo
# (title, then geometry), empty if none came, and $streams says on what its standard input, output
# and error were open then, a line "0:/dev/null" for each. The program is stopped then. Where $close
# names a standard stream (0, 1 or 2), the program starts with that one closed. Where $expect is
# set, it waits until the window's line holds that text.
open_window() {
    local on=$1
    shift
    (
        [ -z "${close:-}" ] || eval "exec $close>&-"
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${on:+DISPLAY=$on} "$program" "$@"
    ) >out 2>err &
    local started=$!
    window=
    streams=
    for _ in $(seq 200); do
        window=$(xwininfo -display "$display" -root -tree 2>/dev/null | grep '("orvalen" "orvalen")')
        # A window may take its title or place from Qt's options a moment after it first shows.
        if [ -n "$window" ] && [[ "$window" == *${expect:-}* ]]; then
            streams=$(for fd in 0 1 2; do echo "$fd:$(readlink "/proc/$started/fd/$fd")"; done)
            break
        fi
        kill -0 "$started" 2>/dev/null || break
        sleep 0.1
    done
    kill "$started" 2>/dev/null
    wait "$started" 2>/dev/null
}

# Each of Qt's options reaches Qt, which opens the window with it.
for arguments in "-platform xcb" "--platform xcb" "-platformpluginpath $scratch/plugins" \
    "-platformtheme gtk3" "-plugin evdevtablet" "-qwindowicon $scratch/none.png" "-reverse" \
    "--reverse" "-session orvalen-1" "-style fusion" "-style=fusion" "--style=windows" \
    "-stylesheet $scratch/dark.qss" "-stylesheet=$scratch/dark.qss" "-widgetcount"; do
    echo 'QWidget { color: darkred; }' >"$scratch/dark.qss"
    open_window "$display" $arguments
    [ -n "$window" ] || fail "$arguments opened no window: $(cat out err)"
    [ ! -s out ] || fail "$arguments wrote to standard output: $(cat out)"
    [ ! -s err ] || fail "$arguments said: $(cat err)"
done
# What Qt does with them shows.
expect='"Probe"' open_window "$display" -qwindowtitle Probe
[[ "$window" == *'"Probe"'* ]] || fail "-qwindowtitle Probe opened: $window"
expect='"Two words"' open_window "$display" --qwindowtitle 'Two words'
[[ "$window" == *'"Two words"'* ]] || fail "--qwindowtitle opened: $window"
expect='+40+50 ' open_window "$display" -qwindowgeometry +40+50
[[ "$window" == *'+40+50 '* ]] || fail "-qwindowgeometry +40+50 opened: $window"
expect='+70+80 ' open_window "$display" -geometry +70+80
[[ "$window" == *'+70+80 '* ]] || fail "-geometry +70+80 opened: $window"
open_window "" -display "$display"
[ -n "$window" ] || fail "-display $display without DISPLAY opened no window: $(cat err)"
for arguments in "-style bogus" "-style=bogus"; do
    open_window "$display" $arguments
    [ -n "$window" ] && grep -q "invalid style override 'bogus'" err ||
        fail "$arguments: $window $(cat err)"
done
open_window "$display" -stylesheet=missing.qss
grep -q 'Failed to load file  *"missing.qss"' err || fail "-stylesheet=missing.qss said: $(cat err)"
open_window "$display" -plugin nothing
grep -q 'No such plugin for spec "nothing"' err || fail "-plugin nothing said: $(cat err)"

# A standard stream that was closed is open on /dev/null before anything else is opened: else a
# file or connection of the program's, the X server's above all, takes its number, and what is
# written to the stream (here Qt's remark on the style) goes into it.
for stream in 0 1 2; do
    close=$stream open_window "$display" -style bogus
    [ -n "$window" ] && grep -qx "$stream:/dev/null" <<<"$streams" ||
        fail "with stream $stream closed: window '$window', streams $(echo $streams)"
done

# Qt reaches a Wayland display only through its Wayland platform plugin (the package qt6-wayland).
if compgen -G "$(qtpaths6 --plugin-dir)/platforms/libqwayland*.so" >/dev/null; then
    no_wayland="the Wayland display 'nowhere-0' (WAYLAND_DISPLAY) cannot be used"
else
    no_wayland="no X display (DISPLAY) is set, and the Wayland display 'nowhere-0' \
(WAYLAND_DISPLAY) needs Qt's Wayland platform plugin, which is not installed; install the package \
qt6-wayland."
fi

# A platform or a display that cannot be used: one line naming it, before Qt would abort. A
# platform that starts without a screen (linuxfb without a framebuffer) is one of them.
unusable=(
    "||no graphical session"
    "DISPLAY=$nowhere||the X display '$nowhere' (DISPLAY) cannot be used"
    "DISPLAY=localhost${nowhere}||the X display 'localhost$nowhere' (DISPLAY) cannot be used"
    "DISPLAY=$display.7||the X display '$display.7' (DISPLAY) cannot be used"
    "DISPLAY=$display|-display $nowhere|the X display '$nowhere' (-display) cannot be used"
    "DISPLAY=$display|-platform bogus|the platform 'bogus' (-platform) cannot be used"
    "DISPLAY=$display|-platform|the platform '' (-platform) cannot be used"
    "QT_QPA_PLATFORM=bogus||the platform 'bogus' (QT_QPA_PLATFORM) cannot be used"
    "WAYLAND_SOCKET=99||the Wayland connection '99' (WAYLAND_SOCKET) cannot be used"
    "WAYLAND_DISPLAY=nowhere-0||$no_wayland"
    "|-platform linuxfb:fb=$scratch/none|the platform 'linuxfb:fb=$scratch/none' (-platform) cannot be used"
    "DISPLAY=$display|-platform linuxfb:fb=$scratch/none|the platform 'linuxfb:fb=$scratch/none' (-platform) cannot be used"
    "QT_QPA_PLATFORM=linuxfb:fb=$scratch/none||the platform 'linuxfb:fb=$scratch/none' (QT_QPA_PLATFORM) cannot be used"
)
for case in "${unusable[@]}"; do
    IFS='|' read -r environment arguments expected <<<"$case"
    # "-platform" alone stands for "-platform ''".
    [ "$arguments" = -platform ] && set -- -platform '' || set -- $arguments
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM $environment \
        timeout 20 "$program" "$@" >out 2>err
    status=$?
    said="${environment:-nothing} $*"
    [ "$status" -eq 1 ] || fail "$said ended with $status"
    [ "$(wc -l <err)" -eq 1 ] && grep -qF "orvalen: $expected" err || fail "$said said: $(cat err)"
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
# A platform that knows no font at all (minimal) says nothing about the machine's fonts.
LANGUAGE=zh_CN timeout 3 "$program" -platform minimal >out 2>err
status=$?
[ "$status" -eq 124 ] || fail "-platform minimal ended with $status"
! grep -q 'no font' err || fail "-platform minimal said: $(cat err)"

[ "$failed" -eq 0 ] && echo "the command line behaves"
exit "$failed"
