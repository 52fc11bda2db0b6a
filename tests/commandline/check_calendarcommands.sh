#!/usr/bin/env bash
# Runs the commands that write calendar files (ics, lunar-ics, lunar-dates) as a script would:
# valid input, the ends of the ranges, the defaults, each kind of bad input, names that need
# escaping, files that cannot be written, and both languages. The readers of the files are
# tests/ical/check_readers.sh's.
# Argument: the program.
set -uo pipefail
program=$1
source "$(dirname "$0")/commandtest.sh"

# The events of a file: its DTSTART dates, one a line.
starts() { grep -a '^DTSTART' | tr -d '\r' | sed 's/.*://'; }

dates=(
    "0|1990-05-17\n1991-06-05\n1992-05-25||lunar-dates 4 23 --from 1990 --to 1992"
    # The ends of the tables: 正月初一 of 1900, and 腊月初一 of 2100 is the last day.
    "0|1900-01-31||lunar-dates 1 1 --from 1900 --to 1900"
    "0|2100-12-31||lunar-dates 12 1 --from 2100 --to 2100"
    # 腊月三十 of 2100 lies past the tables' end: no day.
    "0|||lunar-dates 12 30 --from 2100 --to 2100"
    # 闰六月 in 2025 only; the ordinary month in the others, or every year when asked.
    "0|2024-07-06\n2025-07-25\n2026-07-14||lunar-dates 6 1 --leap --from 2024 --to 2026"
    "0|2024-07-06\n2025-06-25\n2026-07-14||lunar-dates 6 1 --leap --ordinary-month --from 2024 --to 2026"
    "0|2024-07-06\n2025-06-25\n2026-07-14||lunar-dates 6 1 --from 2024 --to 2026"
    # 三月 of 2027 has 29 days: its 三十 falls on the 廿九.
    "0|2027-05-05||lunar-dates 3 30 --from 2027 --to 2027"
    "0|2026-06-08||lunar-dates --from 2026 --to 2026 -- 4 23"
)
check_rows "${dates[@]}"
run lunar-dates 4 23 --from 2080
[ "$(wc -l <out)" -eq 21 ] && [ "$(head -n 1 out)" = 2080-06-10 ] || fail "--from 2080 alone: $(cat out)"
run lunar-dates 4 23 --from 2090
[ "$(wc -l <out)" -eq 11 ] && [ "$(tail -n 1 out)" = 2100-05-31 ] || fail "--from 2090 alone: $(cat out)"
run lunar-dates 4 23 --to 1910
[ "$(wc -l <out)" -eq 11 ] && [ "$(head -n 1 out)" = 1900-05-21 ] || fail "--to 1910 alone: $(cat out)"
# The defaults: this 农历 year and the 20 after it; ics this year and the next.
this_year=$(date +%Y)
run lunar-dates 4 23
[ "$status" -eq 0 ] && [ "$(wc -l <out)" -eq 21 ] || fail "lunar-dates by default: $(cat out)"
run ics
[ "$status" -eq 0 ] && grep -aq "^X-WR-CALNAME:中国大陆放假安排 $this_year–$((this_year + 1))" out ||
    fail "ics by default: $status $(head -n 6 out)"

# The holiday file: the kinds, the years and the computed days.
run ics --from 2027 --to 2027
[ "$(starts <out | wc -l)" -eq 34 ] && [ ! -s err ] || fail "ics 2027: $(starts <out | wc -l) days"
run ics --from 2027 --to 2027 --only work
[ "$(starts <out | tr '\n' ' ')" = "20270131 20270214 20270508 20270926 20271009 " ] ||
    fail "ics --only work: $(starts <out)"
run ics --from 2027 --to 2027 --only off
[ "$(starts <out | wc -l)" -eq 29 ] || fail "ics --only off: $(starts <out | wc -l) days"
run ics --from 2027 --to 2028 --published-only
[ "$status" -eq 0 ] && [ "$(starts <out | wc -l)" -eq 34 ] && ! grep -aq '推算' out ||
    fail "ics --published-only: $status $(starts <out | wc -l) days"
run ics --from 2004 --to 2100
[ "$status" -eq 0 ] && [ "$(starts <out | head -n 1)" = 20040101 ] &&
    [ "$(starts <out | tail -n 1 | cut -c1-4)" = 2100 ] || fail "ics 2004 to 2100: $status"

# The lunar file: a name that needs escaping keeps every character, folded or not.
name='a,b;c\d 妈妈的生日'
run lunar-ics 4 23 --from 1990 --to 1991 --name "$name"
grep -aqx $'SUMMARY:a\\\\,b\\\\;c\\\\\\\\d 妈妈的生日\r' out && [ "$(starts <out | wc -l)" -eq 2 ] ||
    fail "lunar-ics with $name: $(cat out)"
long=$(printf '生日%.0s' {1..60})
run lunar-ics 4 23 --from 1990 --to 1990 --name "$long"
python3 - out "$long" <<'PY' || fail "lunar-ics with a long name: $(cat out)"
import sys
data = open(sys.argv[1], 'rb').read()
lines = data.split(b'\r\n')
assert all(len(line) <= 75 for line in lines), [len(line) for line in lines]
for line in lines:
    line.decode('utf-8')  # no line ends inside a character
unfolded = data.replace(b'\r\n ', b'').decode('utf-8')
assert 'SUMMARY:' + sys.argv[2] + '\r\n' in unfolded
PY
# The default name: the month and day in words.
run lunar-ics 4 23 --from 1990 --to 1990
grep -aqx $'SUMMARY:农历四月廿三\r' out || fail "lunar-ics's default name: $(cat out)"

refusals=(
    "2||orvalen: --from 2003: 年份只能在2004至2100之间！|ics --from 2003 --to 2027"
    "2||orvalen: --to 2101: 年份只能在2004至2100之间！|ics --to 2101"
    "2||orvalen: --from x: 年份只能在2004至2100之间！|ics --from x"
    "2||orvalen: --to 2027: 起始年份不能晚于结束年份！|ics --from 2028 --to 2027"
    "2||orvalen: --only both: 只能是off（只有放假）或work（只有调休上班）。|ics --only both"
    "2||orvalen: --from 1899: 年份只能在1900至2100之间！|lunar-dates 4 23 --from 1899"
    "2||orvalen: --to 99999999999999999999: 年份只能在1900至2100之间！|lunar-ics 4 23 --to 99999999999999999999"
    "2||orvalen: 13: 月份非法!|lunar-dates 13 1"
    "2||orvalen: 0: 月份非法!|lunar-ics 0 1"
    "2||orvalen: 31: 日期非法!|lunar-dates 4 31"
    "2||orvalen: 1.5: 日期非法!|lunar-dates 4 1.5"
    "2||orvalen: 一: 月份非法!|lunar-dates 一 1"
    # Usage.
    "2||orvalen: 缺少参数：orvalen lunar-dates MONTH DAY [--leap] [--ordinary-month] [--from YEAR] [--to YEAR]；请试试“orvalen lunar-dates --help”。|lunar-dates 4"
    "2||orvalen: 多余的参数“x”；请试试“orvalen ics --help”。|ics x"
    "2||orvalen: 未知的选项“--name”；请试试“orvalen lunar-dates --help”。|lunar-dates 4 23 --name x"
    "2||orvalen: 未知的选项“--leap”；请试试“orvalen ics --help”。|ics --leap"
    "2||orvalen: 未知的选项“-q”；请试试“orvalen ics --help”。|ics -q"
    "2||orvalen: 选项“--to”后面少了值；请试试“orvalen ics --help”。|ics --to"
    "2||orvalen: 选项“--ordinary-month”只用于闰月（--leap）；请试试“orvalen lunar-ics --help”。|lunar-ics 4 23 --ordinary-month"
)
check_rows "${refusals[@]}"
for blank in '' '  '; do
    run lunar-ics 4 23 --name "$blank"
    [ "$status" -eq 2 ] && [ "$(cat err)" = "orvalen: --name: 名称不能为空！" ] ||
        fail "the name '$blank': $status $(cat err)"
done

# -o: the file written whole, the same as on standard output but for the time of export.
same() { cmp -s <(grep -av '^DTSTAMP' "$1") <(grep -av '^DTSTAMP' "$2"); }
for arguments in "ics --from 2027 --to 2028" "lunar-ics 6 1 --leap --from 2020 --to 2030 --name 生日"; do
    run $arguments -o "$scratch/new folder/file.ics"
    [ "$status" -eq 0 ] && [ ! -s out ] && [ ! -s err ] || fail "$arguments -o: $status $(cat err)"
    "$program" $arguments >stdout.ics
    same stdout.ics "$scratch/new folder/file.ics" || fail "$arguments -o wrote another file"
    # Over an older file, through a link, which stays a link.
    ln -sf "$scratch/new folder/file.ics" link.ics
    echo old >"$scratch/new folder/file.ics"
    run $arguments -o link.ics
    [ "$status" -eq 0 ] && [ -L link.ics ] && same stdout.ics link.ics || fail "$arguments -o a link: $status"
    [ -z "$(ls "$scratch/new folder" | grep -v '^file.ics$')" ] || fail "$arguments -o left: $(ls "$scratch/new folder")"
    rm link.ics
done
# A bare name: the file in the current folder.
run lunar-ics 4 23 -o bare.ics
[ "$status" -eq 0 ] && grep -aq '^BEGIN:VCALENDAR' bare.ics || fail "lunar-ics -o bare.ics: $status $(cat err)"
# Files that cannot be written: status 4, the old file as it was.
mkdir locked && echo old >locked/file.ics && chmod a-w locked
if [ "$(id -u)" -ne 0 ]; then
    run ics -o locked/file.ics
    [ "$status" -eq 4 ] && grep -q '^orvalen: 文件没有保存' err && [ "$(cat locked/file.ics)" = old ] ||
        fail "ics into a folder that cannot be written: $status $(cat err)"
fi
touch plain
unwritable=("plain/file.ics" "locked" "/proc/orvalen.ics")
for path in "${unwritable[@]}"; do
    run lunar-ics 4 23 -o "$path"
    [ "$status" -eq 4 ] && [ ! -s out ] && grep -q '^orvalen: 文件没有保存' err ||
        fail "lunar-ics -o $path: $status $(cat err)"
done
# /proc is there, though no file can be made in it.
run ics -o /proc/orvalen.ics
grep -q '^orvalen: 文件没有保存：无法写入/proc/orvalen.ics。$' err || fail "ics -o /proc/orvalen.ics: $(cat err)"
for arguments in "ics" "lunar-ics 4 23" "lunar-dates 4 23" "ics --help"; do
    "$program" $arguments >/dev/full 2>err
    status=$?
    [ "$status" -eq 4 ] && [ "$(cat err)" = "orvalen: write error: No space left on device" ] ||
        fail "$arguments into a full disk: $status $(cat err)"
done

# Each explains itself, and --help lists them; in English too.
run --help
usage=$(cat out)
for command in ics lunar-ics lunar-dates; do
    grep -q "^  $command " <<<"$usage" || fail "--help does not list $command"
    for arguments in "$command --help" "--help $command" "$command 13 -h"; do
        run $arguments
        [ "$status" -eq 0 ] && grep -q "^用法：orvalen $command" out && grep -q '^例子：' out ||
            fail "$arguments: $status $(cat out)"
    done
done
export LANGUAGE=en LANG=en_GB.UTF-8
english=(
    "2||orvalen: --to 2027: The first year cannot be later than the last!|ics --from 2028 --to 2027"
    "2||orvalen: unknown option '--leap'; try 'orvalen ics --help'.|ics --leap"
    "0|2027-05-28||lunar-dates 4 23 --from 2027 --to 2027"
    "2||orvalen: --only x: --only takes off or work.|ics --only x"
    "4||orvalen: The file was not saved: /proc/orvalen.ics could not be written.|ics -o /proc/orvalen.ics"
)
check_rows "${english[@]}"
run ics --help
grep -q '^Usage: orvalen ics' out && grep -q '^Example:' out || fail "ics --help in English: $(cat out)"
run ics --from 2027 --to 2027
grep -aq '^X-WR-CALNAME:Mainland China holidays 2027' out || fail "ics in English: $(head -n 6 out)"

[ "$failed" -eq 0 ] && echo "the calendar commands answer"
exit "$failed"
