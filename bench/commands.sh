#!/usr/bin/env bash
# Times each command of the program against `date +%F`, the time of starting a small program: the
# two started in turn (A B A B ...), each from exec to exit, and prints the median of each and the
# median of the pairs' ratios. No user's file is read (XDG_DATA_HOME is an empty folder).
# usage: commands.sh PROGRAM [PAIRS]      (PAIRS defaults to 201)
set -euo pipefail
program=$(realpath "$1")
pairs=${2:-201}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
XDG_DATA_HOME=$data XDG_DATA_DIRS=$data LANG=C.UTF-8 python3 - "$program" "$pairs" <<'PY'
import os, statistics, sys, time
program, pairs = sys.argv[1], int(sys.argv[2])
commands = [
    ["workday", "2027-02-14"],
    ["workdays", "2004-01-01", "2028-12-31"],
    ["add-workdays", "2027-01-01", "100"],
    ["days", "2027-02-14", "2027-02-11"],
    ["add", "2027-02-14", "30"],
    ["lunar", "2027-02-06"],
    ["solar", "2027", "3", "8"],
    ["holidays", "2027"],
    ["workday", "2028-10-03"],
]
null = os.open(os.devnull, os.O_WRONLY)

def run(argv):
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)])
    os.waitpid(pid, 0)
    return time.perf_counter() - start

date = ["/usr/bin/date", "+%F"]
for command in commands:
    ours, theirs, ratios = [], [], []
    for _ in range(pairs):
        a = run([program] + command)
        b = run(date)
        ours.append(a); theirs.append(b); ratios.append(a / b)
    print(f"{' '.join(command):34} {statistics.median(ours) * 1e3:6.2f} ms   "
          f"date +%F {statistics.median(theirs) * 1e3:5.2f} ms   ratio {statistics.median(ratios):5.2f}")
PY
