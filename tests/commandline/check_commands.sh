#!/usr/bin/env bash
# Runs each command of the program as a script or a cron job would, and checks its standard
# output, its standard error and its status: valid input, the ends of the ranges, each kind of bad
# input, the estimate line and --published-only, -q, the user's file (changed, broken), --json
# read back, an answer that cannot be written, and both languages. No display is needed.
# Argument: the program.
set -uo pipefail
program=$1
source "$(dirname "$0")/commandtest.sh"
file=$XDG_DATA_HOME/orvalen/workdays.tsv

unavailable="工作日只能在2004年1月1日至2100年12月31日之间计算（这些年份的法定节假日安排已收录或可按\
现行放假办法推算）；其他年份的安排可以自己写入$file。"
lunar_range="农历日期只能在农历1900年正月初一至2100年腊月初一之间换算！"
estimate() { echo "orvalen: 其中$1尚无官方放假安排，按现行放假办法推算，仅供参考。"; }

answers=(
    "0|2027年2月14日是工作日（春节调休上班）。||workday 2027-02-14"
    "0|2027年2月14日是工作日（春节调休上班）。||workday 2027/2/14"
    "0|2027年2月14日是工作日（春节调休上班）。||workday 20270214"
    "0|2027年2月14日是工作日（春节调休上班）。||workday 2027年2月14日"
    "1|2027年2月13日是休息日（春节）。||workday 2027-02-13"
    "1|2027年2月6日是休息日（春节，法定节假日）。||workday 2027-02-06"
    "0|2027年2月15日是工作日。||workday 2027-02-15"
    "1|2004年1月1日是休息日（元旦，法定节假日）。||workday 2004-01-01"
    "0|2100年12月31日是工作日。|$(estimate 2100年)|workday 2100-12-31"
    "0|248||workdays 2027-01-01 2027-12-31"
    "0|248||workdays 2027-12-31 2027-01-01"
    "0|1||workdays 2027-02-14 2027-02-14"
    "0|24089|$(estimate 2028年至2100年)|workdays 2004-01-01 2100-12-31"
    "0|2027-10-08||add-workdays 2027-09-28 3"
    "0|2027-09-29||add-workdays 2027-10-09 -3"
    "0|2027-09-29||add-workdays -- 2027-10-09 -3"
    "0|2004-01-02||add-workdays 2003-12-31 1"
    "0|2100-12-31|$(estimate 2100年)|add-workdays 2100-12-30 1"
    "0|-3||days 2027-02-14 2027-02-11"
    "0|3615899||days 0100-01-01 9999-12-31"
    "0|-3615899||days 9999-12-31 0100-01-01"
    "0|2027-01-15||add 2027-02-14 -30"
    "0|2027-03-16||add 2027-02-14 +30"
    "0|9999-12-31||add 9999-12-30 1"
    "0|0100-01-01||add 0100-01-02 -1"
    "0|农历丙午年冬月廿六||lunar 2027-01-03"
    "0|农历丁未年正月初一，春节||lunar 2027-02-06"
    "0|农历庚子年正月初一，春节||lunar 1900-01-31"
    "0|农历庚申年腊月初一||lunar 2100-12-31"
    "0|2027-04-14||solar 2027 3 8"
    "0|2025-07-25||solar 2025 6 1 --leap"
    "0|2025-07-25||solar --leap 2025 6 1"
    "0|1900-01-31||solar 1900 1 1"
    "0|2100-12-31||solar 2100 12 1"
    # Options stand anywhere; -q writes no answer and no estimate line, the status says it.
    "0|||-q workday 2027-02-14"
    "1|||workday 2027-02-13 --quiet"
    "0|||workday 2100-12-31 -q"
    "1|2027年2月13日是休息日（春节）。||-- workday 2027-02-13"
)
check_rows "${answers[@]}"
check_rows "0|15||workdays 2027-02-01 2027-02-28"

refusals=(
    "2||orvalen: 2027-02-30: 没有这一天|workday 2027-02-30"
    "2||orvalen: 2027-13-01: 没有这一天|workday 2027-13-01"
    "2||orvalen: 2027年2月29日: 没有这一天|workday 2027年2月29日"
    "2||orvalen: 2027-2: 日期应写作年-月-日，例如2027-01-01|workday 2027-2"
    "2||orvalen: tomorrow: 日期应写作年-月-日，例如2027-01-01|lunar tomorrow"
    "2||orvalen: 2027-02-1x: 日期应写作年-月-日，例如2027-01-01|days 2027-02-1x 2027-01-01"
    "2||orvalen: 10000-01-01: 日期应在0100-01-01至9999-12-31之间|days 2027-01-01 10000-01-01"
    "2||orvalen: 0099-12-31: 日期应在0100-01-01至9999-12-31之间|add 0099-12-31 1"
    "2||orvalen: 2003-12-31: $unavailable|workday 2003-12-31"
    "2||orvalen: 2101-01-01: $unavailable|workdays 2027-01-01 2101-01-01"
    "2||orvalen: 1: $unavailable|add-workdays 2100-12-31 1"
    "2||orvalen: -1: $unavailable|add-workdays 2004-01-02 -1"
    "2||orvalen: 0: 工作日数必须是正整数，请检查！|add-workdays 2027-01-01 0"
    "2||orvalen: 1.5: 工作日数必须是正整数，请检查！|add-workdays 2027-01-01 1.5"
    "2||orvalen: 1.5: 输入的天数必须是整数，请检查！|add 2027-01-01 1.5"
    "2||orvalen: x: 输入的天数必须是数字，请检查！|add 2027-01-01 x"
    "2||orvalen: 1: 计算结果超出了100年1月1日至9999年12月31日的范围！|add 9999-12-31 1"
    "2||orvalen: 1900-01-30: $lunar_range|lunar 1900-01-30"
    "2||orvalen: 1899: $lunar_range|solar 1899 1 1"
    "2||orvalen: x: 农历年份必须是整数，请检查！|solar x 1 1"
    "2||orvalen: 13: 月份非法!|solar 2027 13 1"
    "2||orvalen: 31: 日期非法!|solar 2027 3 31"
    "2||orvalen: 30: 农历2027年三月只有29天，没有三十！|solar 2027 3 30"
    "2||orvalen: 3: 农历2027年没有闰三月！|solar 2027 3 1 --leap"
    "2||orvalen: 2003: $unavailable|holidays 2003"
    "2||orvalen: x: 年、月、日必须是整数，请检查！|holidays x"
    # A refusal is written under -q too.
    "2||orvalen: 2027-02-30: 没有这一天|-q workday 2027-02-30"
    # Usage.
    "2||orvalen: 没有“bogus”这个命令；用法见“orvalen --help”。|bogus 2027-01-01"
    "2||orvalen: 多余的参数“2027-01-02”；用法见“orvalen workday --help”。|workday 2027-01-01 2027-01-02"
    "2||orvalen: 缺少参数：orvalen workdays FROM TO；用法见“orvalen workdays --help”。|workdays 2027-01-01"
    "2||orvalen: 缺少参数：orvalen add DATE N；用法见“orvalen add --help”。|add"
    "2||orvalen: 没有“-x”这个选项；用法见“orvalen days --help”。|days -x 2027-01-01 2027-01-02"
    "2||orvalen: 没有“--json=1”这个选项；用法见“orvalen lunar --help”。|lunar --json=1"
    "2||orvalen: -q和--json不能一起用；用法见“orvalen workday --help”。|workday -q --json"
    "2||orvalen: 选项“--leap”只用于solar；用法见“orvalen workday --help”。|workday --leap"
    # Without a command, the options are the window's.
    "2||orvalen: 没有“-q”这个选项；用法见“orvalen --help”。|-q"
    "2||orvalen: 没有“--json”这个选项；用法见“orvalen --help”。|--json --help"
    "2||orvalen: 没有“-q”这个命令；用法见“orvalen --help”。|-- -q"
)
check_rows "${refusals[@]}"

# --published-only refuses an answer that rests on a computed year, and only such an answer.
published_only=(
    "3||orvalen: --published-only: 其中2028年尚无官方放假安排，按现行放假办法推算，仅供参考。|workday 2028-10-03 --published-only"
    "3||orvalen: --published-only: 其中2028年尚无官方放假安排，按现行放假办法推算，仅供参考。|workdays 2027-12-01 2028-01-31 --published-only -q"
    "3||orvalen: --published-only: 其中2028年尚无官方放假安排，按现行放假办法推算，仅供参考。|add-workdays 2027-12-28 5 --published-only"
    "3||orvalen: --published-only: 其中2030年尚无官方放假安排，按现行放假办法推算，仅供参考。|holidays 2030 --published-only"
    "0|2027年2月14日是工作日（春节调休上班）。||workday 2027-02-14 --published-only"
    "1|2028年10月3日是休息日（中秋节、国庆节，法定节假日）。|$(estimate 2028年)|workday 2028-10-03"
)
check_rows "${published_only[@]}"

run holidays 2027
[ "$status" -eq 0 ] && [ ! -s err ] || fail "holidays 2027 ended with $status: $(cat err)"
[ "$(head -n 1 out)" = "# 2027年的放假安排：已公布" ] || fail "holidays 2027 begins: $(head -n 1 out)"
grep -qxP '2027-02-05\t休\t春节' out && grep -qxP '2027-02-14\t班\t春节' out &&
    [ "$(wc -l <out)" -eq 35 ] || fail "holidays 2027 wrote: $(cat out)"
run holidays 2028
[ "$(head -n 1 out)" = "# 2028年的放假安排：尚无官方放假安排，按现行放假办法推算，仅供参考" ] ||
    fail "holidays 2028 begins: $(head -n 1 out)"

# Every command explains itself with an example; --help lists them all.
run --help
usage=$(cat out)
for command in workday workdays add-workdays days add lunar solar holidays; do
    grep -q "^  $command " <<<"$usage" || fail "--help does not list $command"
    for arguments in "$command --help" "--help $command" "$command 2027-02-30 -h"; do
        run $arguments
        [ "$status" -eq 0 ] && grep -q "^用法：orvalen $command" out && grep -q '^例子：' out ||
            fail "$arguments: $status $(cat out)"
    done
done

# The user's file, read as the window reads it: a changed day is followed, a year given whole is
# the user's, and a file's problems are said once, before the answer.
mkdir -p "$(dirname "$file")"
printf '2027-02-15\t休\t元宵节\n' >"$file"
user=(
    "1|2027年2月15日是休息日（元宵节）。||workday 2027-02-15"
    "0|14||workdays 2027-02-01 2027-02-28"
    "0|2027-02-16||add-workdays 2027-02-14 1"
)
check_rows "${user[@]}"
run holidays 2027
grep -qxP '2027-02-15\t休\t元宵节' out && [ "$(head -n 1 out)" = "# 2027年的放假安排：已公布" ] ||
    fail "holidays 2027 with the user's day wrote: $(cat out)"
printf '2028-01-01\t休\t元旦\n2028-01-25\t休\t春节\n2028-02-05\t班\t春节\n' >"$file"
check_rows "1|2028年1月25日是休息日（春节，法定节假日）。||workday 2028-01-25 --published-only" \
    "0|2028年10月3日是工作日。||workday 2028-10-03"
run holidays 2028
[ "$(head -n 1 out)" = "# 2028年的放假安排：取自用户文件$file" ] && [ "$(wc -l <out)" -eq 4 ] ||
    fail "holidays 2028 of the user's file wrote: $(cat out)"
# A year the file gives only some festivals of: the others stay computed and are named so.
printf '2028-04-02\t休\t清明节\n2028-04-03\t休\t清明节\n2028-04-04\t休\t清明节\n2028-01-25\t休\t春节\t推算\n' >"$file"
partly="其中2028年除清明节以外的节日尚无官方放假安排，按现行放假办法推算，仅供参考。"
check_rows "1|2028年5月1日是休息日（劳动节，法定节假日）。|orvalen: $partly|workday 2028-05-01" \
    "3||orvalen: --published-only: $partly|workday 2028-05-01 --published-only" \
    "3||orvalen: --published-only: $partly|holidays 2028 --published-only"
run holidays 2028 --json
python3 -c 'import json, sys
d = json.load(open(sys.argv[1]))
assert d["source"] == "partly given", d["source"]
assert "清明节" not in d["festivals_computed"] and "劳动节" in d["festivals_computed"], d' out ||
    fail "holidays 2028 --json of a partly given year wrote: $(cat out)"
run holidays 2028
[ "$(head -n 1 out)" = "# 2028年的放假安排：部分节日取自用户文件$file，其余按现行放假办法推算，仅供参考" ] ||
    fail "holidays 2028 of a partly given year wrote: $(head -n 1 out)"
printf 'not a line\n2027-02-15\t休\t春节\n' >"$file"
run workday 2027-02-15
[ "$status" -eq 1 ] && [ "$(cat out)" = "2027年2月15日是休息日（春节）。" ] ||
    fail "with a broken file: $status $(cat out)"
[ "$(grep -c "工作日安排文件$file" err)" -eq 1 ] && grep -qx '第1行：应有三列：日期、休或班、节日名称，以Tab分隔' err ||
    fail "with a broken file it said: $(cat err)"
# Only the working-day commands read the file.
for arguments in "days 2027-01-01 2027-02-01" "add 2027-01-01 3" "lunar 2027-01-01" "solar 2027 1 1"; do
    run $arguments
    [ "$status" -eq 0 ] && [ ! -s err ] || fail "$arguments read the user's file: $(cat err)"
done
mkdir "$scratch/folder"
ln -sf "$scratch/folder" "$file"
run workday 2027-02-15
[ "$status" -eq 0 ] && [ "$(wc -l <err)" -eq 1 ] && grep -q '不是普通文件' err ||
    fail "with a folder for a file: $status $(cat err)"
rm "$file"

# --json: one object on standard output, the same in both languages, with the keys of each command.
json_rows=(
    "workday 2027-02-14|date estimate festival festival_en kind source statutory workday"
    "workdays 2020-09-01 2020-10-31|days estimated_years from rest_days shared_days statutory statutory_days to workdays"
    "add-workdays 2027-12-28 5|date estimated_years from n weekday"
    "add 2027-02-14 -30|date from n weekday"
    "days 2027-02-14 2027-02-11|days from to"
    "lunar 2027-02-06|date day festival ganzhi_year leap month term text year zodiac"
    "solar 2025 6 1 --leap|date day leap month weekday year"
    "holidays 2028|days festivals_computed source year"
)
for row in "${json_rows[@]}"; do
    arguments=${row%%|*}
    run $arguments --json
    [ "$status" -eq 0 ] && [ "$(wc -l <out)" -eq 1 ] || fail "$arguments --json: $status $(cat out)"
    keys=$(python3 -c 'import json, sys; print(" ".join(sorted(json.load(sys.stdin))))' <out)
    [ "$keys" = "${row#*|}" ] || fail "$arguments --json has the keys: $keys"
    cp out chinese.json
    LANGUAGE=en LANG=en_GB.UTF-8 "$program" $arguments --json >out 2>/dev/null
    cmp -s out chinese.json || fail "$arguments --json in English: $(cat out)"
done
# The values, read back.
json_values=(
    "workday 2027-02-14|d['kind'] == 'make-up working day' and d['workday'] is True and d['festival'] == '春节' and d['festival_en'] == 'Spring Festival' and d['source'] == 'published' and not d['estimate'] and not d['statutory']"
    "workday 2027-02-13|d['kind'] == 'day off' and d['workday'] is False and not d['statutory']"
    "workday 2027-02-20|d['kind'] == 'weekend' and d['festival'] is None and d['festival_en'] is None"
    "workday 2027-02-22|d['kind'] == 'working day'"
    "workday 2028-10-03|d['statutory'] and d['source'] == 'computed' and d['estimate']"
    "workdays 2020-09-01 2020-10-31|d['days'] == 61 and d['workdays'] + d['rest_days'] == 61 and d['statutory_days'] == 3 and d['statutory'] == {'国庆节': 3, '中秋节': 1} and d['shared_days'] == [{'date': '2020-10-01', 'festivals': ['中秋节', '国庆节']}] and d['estimated_years'] == []"
    "workdays 2028-10-31 2027-12-01|d['from'] == '2028-10-31' and d['to'] == '2027-12-01' and d['estimated_years'] == [2028] and d['shared_days'] == [{'date': '2028-10-03', 'festivals': ['中秋节', '国庆节']}]"
    "add-workdays 2027-10-09 -3|d == {'from': '2027-10-09', 'n': -3, 'date': '2027-09-29', 'weekday': 3, 'estimated_years': []}"
    "add 2027-02-14 -30|d == {'from': '2027-02-14', 'n': -30, 'date': '2027-01-15', 'weekday': 5}"
    "days 2027-02-14 2027-02-11|d == {'from': '2027-02-14', 'to': '2027-02-11', 'days': -3}"
    "lunar 2027-02-06|d == {'date': '2027-02-06', 'year': 2027, 'month': 1, 'leap': False, 'day': 1, 'text': '农历丁未年正月初一', 'ganzhi_year': '丁未', 'zodiac': '羊', 'term': None, 'festival': '春节'}"
    "lunar 2027-04-05|d['term'] == '清明' and d['festival'] is None and d['month'] == 2"
    "solar 2025 6 1 --leap|d == {'year': 2025, 'month': 6, 'leap': True, 'day': 1, 'date': '2025-07-25', 'weekday': 5}"
    "holidays 2027|d['source'] == 'published' and d['festivals_computed'] == [] and {'date': '2027-02-14', 'kind': 'work', 'festival': '春节'} in d['days'] and len(d['days']) == 34"
    "holidays 2028|d['source'] == 'computed' and '春节' in d['festivals_computed'] and d['days'][0] == {'date': '2028-01-01', 'kind': 'off', 'festival': '元旦'}"
)
for row in "${json_values[@]}"; do
    arguments=${row%%|*}
    run $arguments --json
    python3 -c "import json, sys; d = json.load(sys.stdin); sys.exit(0 if (${row#*|}) else 1)" <out ||
        fail "$arguments --json: $(cat out)"
done
# The estimate line is written beside JSON too; a refusal leaves standard output empty.
run workday 2028-10-03 --json
[ "$status" -eq 1 ] && [ "$(cat err)" = "$(estimate 2028年)" ] || fail "--json of 2028: $(cat err)"
check_rows "2||orvalen: 2027-02-30: 没有这一天|workday 2027-02-30 --json"

# In English: the sentences, the estimate line, the refusals and the comment line.
export LANGUAGE=en LANG=en_GB.UTF-8
english=(
    "0|14 February 2027 is a make-up working day for the Spring Festival break.||workday 2027-02-14"
    "1|3 October 2028 is a rest day, a statutory holiday (Mid-Autumn Festival and National Day).|orvalen: No official arrangement for 2028 yet: estimated by the rules in force, for reference only.|workday 2028-10-03"
    "2||orvalen: 2027-02-30: There is no such day.|workday 2027-02-30"
    "2||orvalen: 2027/02: The date must be written year-month-day, for example 2027-01-01.|workday 2027/02"
    "2||orvalen: 0: The number of working days must be a whole number of 1 or more.|add-workdays 2027-01-01 0"
    "0|248||workdays 2027-01-01 2027-12-31"
    "0|2027-04-14||solar 2027 3 8"
    "2||orvalen: 1899-01-01: Lunar dates can be shown only from 31 January 1900 to 31 December 2100.|lunar 1899-01-01"
)
check_rows "${english[@]}"
english_usage=(
    "2||orvalen: unknown command 'bogus'; try 'orvalen --help'.|bogus 2027-01-01"
    "2||orvalen: unexpected argument '2027-01-02'; try 'orvalen workday --help'.|workday 2027-01-01 2027-01-02"
    "2||orvalen: missing arguments: orvalen workdays FROM TO; try 'orvalen workdays --help'.|workdays 2027-01-01"
    "2||orvalen: missing arguments: orvalen add DATE N; try 'orvalen add --help'.|add"
    "2||orvalen: unknown option '-x'; try 'orvalen days --help'.|days -x 2027-01-01 2027-01-02"
    "2||orvalen: unknown option '--json=1'; try 'orvalen lunar --help'.|lunar --json=1"
    "2||orvalen: -q and --json do not go together; try 'orvalen workday --help'.|workday -q --json"
    "2||orvalen: option '--leap' is only for solar; try 'orvalen workday --help'.|workday --leap"
    "2||orvalen: unknown option '-q'; try 'orvalen --help'.|-q"
    "2||orvalen: unknown option '--json'; try 'orvalen --help'.|--json --help"
    "2||orvalen: unknown command '-q'; try 'orvalen --help'.|-- -q"
)
check_rows "${english_usage[@]}"
run --help
[ "$(sed -n 1,2p out)" = "$(printf 'Usage: orvalen [options]\nCount days and working days between dates, with the Chinese calendar')" ] ||
    fail "--help in English begins: $(head -n 2 out)"
for command in workday workdays add-workdays days add lunar solar holidays; do
    run "$command" --help
    grep -q "^Usage: orvalen $command" out && grep -q '^Example:' out && ! grep -q '用法' out ||
        fail "$command --help in English: $(cat out)"
done
run workday --help
grep -qx '  14 February 2027 is a make-up working day for the Spring Festival break.' out ||
    fail "workday --help in English gives the example in Chinese: $(cat out)"
run holidays 2027
[ "$(head -n 1 out)" = "# The arrangement for 2027: published" ] || fail "holidays 2027 in English: $(head -n 1 out)"
run lunar 2027-02-06
[ "$status" -eq 0 ] && [ -n "$(cat out)" ] && [ "$(cat out)" != "农历丁未年正月初一，春节" ] ||
    fail "lunar in English wrote: $(cat out)"
unset LANGUAGE
export LANG=C.UTF-8

# An argument with a line end or another control character in it is named on one line all the
# same, the character written out.
run workday $'2027-02-14\n'
[ "$status" -eq 2 ] && [ ! -s out ] &&
    [ "$(cat err)" = 'orvalen: 2027-02-14\n: 日期应写作年-月-日，例如2027-01-01' ] ||
    fail "a date with a line end: $status $(cat err)"
run add 2027-02-14 $'1\t\x1b[2J\r'
[ "$status" -eq 2 ] && [ "$(cat err)" = 'orvalen: 1\t\x1b[2J\r: 输入的天数必须是数字，请检查！' ] ||
    fail "a count with control characters: $status $(cat err)"
run $'work\nday' 2027-02-14
[ "$status" -eq 2 ] && [ "$(cat err)" = 'orvalen: 没有“work\nday”这个命令；用法见“orvalen --help”。' ] ||
    fail "a command with a line end: $(cat err)"

# An answer that cannot be written: into a full disk, a closed standard output, a reader gone.
for arguments in "workday 2027-02-14" "holidays 2027" "lunar 2027-02-06 --json" "--help" "--version"; do
    "$program" $arguments >/dev/full 2>err
    status=$?
    [ "$status" -eq 4 ] && [ "$(cat err)" = "orvalen: write error: No space left on device" ] ||
        fail "$arguments into a full disk: $status $(cat err)"
    "$program" $arguments >&- 2>err
    status=$?
    [ "$status" -eq 4 ] && [ "$(cat err)" = "orvalen: write error: Bad file descriptor" ] ||
        fail "$arguments into a closed standard output: $status $(cat err)"
    # The reader has gone before the answer comes: the end is quiet.
    { sleep 0.3; "$program" $arguments 2>err; echo $? >status; } | true
    [ "$(cat status)" -eq 4 ] && [ ! -s err ] || fail "$arguments into a closed pipe: $(cat status) $(cat err)"
done

# Standard error into a reader that has gone: the status is the answer's all the same.
for row in "2|workday 2027-02-30" "0|workday 2100-12-31" "2|bogus" "0|--help"; do
    { sleep 0.3; "$program" ${row#*|} 2>&1 >/dev/null; echo $? >status; } | true
    [ "$(cat status)" -eq "${row%%|*}" ] || fail "${row#*|} with standard error gone: $(cat status)"
done

# As cron runs it: no environment at all, no home.
env -i "$program" workday -q 2027-02-14
status=$?
[ "$status" -eq 0 ] || fail "workday from cron ended with $status"
[ "$(env -i "$program" workdays 2027-01-01 2027-12-31 2>&1)" = 248 ] || fail "workdays from cron"

# Every help, the program's and each command's, fits a terminal of 80 columns in either language
# (wc -L counts a Chinese character as two).
for language in C.UTF-8 en_GB.UTF-8; do
    for command in "" workday workdays add-workdays days add lunar solar holidays ics lunar-ics \
        lunar-dates; do
        # The command's name is left out of the words where there is none.
        LC_ALL=$language run $command --help
        [ "$status" -eq 0 ] || fail "$language $command --help ended with $status"
        widest=$(LC_ALL=C.UTF-8 wc -L <out)
        [ "$widest" -le 80 ] ||
            fail "$language $command --help has a line of $widest columns: $(awk 'length > 70' out)"
    done
done

[ "$failed" -eq 0 ] && echo "the commands answer"
exit "$failed"
