# What the tests of the commands share: a folder of their own to work in, no user's file but the
# one they write, the C locale, and a runner of table rows. Sourced after `program` is set.
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cd "$(mktemp -d)" || exit 1
scratch=$PWD
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
# The user's file is looked for here only.
export XDG_DATA_HOME=$scratch/data XDG_DATA_DIRS=$scratch/system
unset LANGUAGE LC_ALL LC_MESSAGES DISPLAY WAYLAND_DISPLAY
export LANG=C.UTF-8

run() { # stdout, stderr and status of one run
    "$program" "$@" >out 2>err
    status=$?
}

# Each row: the status, the standard output, the standard error (each exact, empty for nothing)
# and the arguments, split into words, separated by |.
check_rows() {
    local row expected_status expected_out expected_err arguments
    for row in "$@"; do
        IFS='|' read -r expected_status expected_out expected_err arguments <<<"$row"
        # The arguments are split into words on purpose.
        run $arguments
        [ "$status" -eq "$expected_status" ] || fail "$arguments ended with $status"
        [ "$(cat out)" = "$(printf '%b' "$expected_out")" ] || fail "$arguments wrote: $(cat out)"
        [ "$(cat err)" = "$expected_err" ] || fail "$arguments said: $(cat err)"
    done
}
