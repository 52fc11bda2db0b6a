#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the debug and the sanitizer builds and
# runs every test of both, then fuzzes the date entry rules, the calculators' questions and the
# reader of holiday arrangements. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
orvalen_install_packages "${ORVALEN_PACKAGES[@]}" "${ORVALEN_TEST_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen

echo "== formatting"
git ls-files -co --exclude-standard -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

for preset in dev asan fuzz; do
    echo "== building $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
done

echo "== fuzzing the date entry rules, the calculators' questions and the readers of holiday arrangements and notices"
# Box texts are separated by the byte 0xFE (octal 376), which no UTF-8 text holds.
mkdir -p build/fuzz/corpus-dates build/fuzz/corpus-offsets build/fuzz/corpus-counts \
    build/fuzz/corpus-workdays build/fuzz/corpus-notices build/fuzz/corpus-noticemeaning \
    build/fuzz/corpus-noticeedits
printf '2007\3766\37617\3762008\3762\37629' >build/fuzz/corpus-dates/seed
printf '\005\001\00010\3762007\3766\37617\376-2.5' >build/fuzz/corpus-offsets/seed
printf '\003\001\0002024\3762\3764\3762024\3762\37618\3765' >build/fuzz/corpus-counts/seed
# A 元旦 day in December, a year given whole, and two whole years after the computed ones.
printf '2026-12-31\t休\t元旦\n2027-02-06\t班\t春节\n2101-01-29\t休\t春节\n2102-02-17\t休\t春节\n' >build/fuzz/corpus-workdays/seed
# A notice's title, a 元旦 break across the year end, notes, a merged item, ASCII signs and a
# lengthened break.
printf '%s\n' '国务院办公厅关于2020年部分节假日安排的通知' \
    '一、元旦：2019年12月31日至1月1日放假，共2天。' \
    '二、春节：1月24日（农历除夕、周五）至30日放假调休，共7天。1月19日（星期日）、2月1日（星期六）上班。' \
    '三、中秋节、国庆节:10月1日-8日放假,10月10日(周六)上班.' \
    '四、延长春节假期至2月2日（农历正月初九，星期日），2月3日起正常上班。' >build/fuzz/corpus-notices/seed
# The written notices: 2008 as published, and one edit of each kind of its 春节 item (a digit of
# the first day, of the last, the range backwards, 共N天, a make-up day moved).
printf '\000\000\000\000\000\000' >build/fuzz/corpus-noticemeaning/seed
for edit in 0 1 2 3 4; do
    printf "\\000\\001\\00$edit\\005\\006" >build/fuzz/corpus-noticeedits/seed$edit
done
# Longer than a box takes, so that long texts are fuzzed too.
build/fuzz/tests/fuzz/fuzz_dateentryrules -runs=1000000 -max_len=600 -seed=1 \
    build/fuzz/corpus-dates 2>&1 | tail -n 1
build/fuzz/tests/fuzz/fuzz_dayoffsets -runs=1000000 -max_len=600 -seed=1 \
    build/fuzz/corpus-offsets 2>&1 | tail -n 1
build/fuzz/tests/fuzz/fuzz_daycounts -runs=1000000 -max_len=600 -seed=1 \
    build/fuzz/corpus-counts 2>&1 | tail -n 1
build/fuzz/tests/fuzz/fuzz_workdayschedule -runs=1000000 -max_len=512 -seed=1 \
    build/fuzz/corpus-workdays 2>&1 | tail -n 1
# Fewer runs: each reads a text of up to a notice's length, about 40 seconds in all.
build/fuzz/tests/fuzz/fuzz_holidaynotice -runs=100000 -max_len=1024 -seed=1 \
    build/fuzz/corpus-notices 2>&1 | tail -n 1
# Each writes a notice and reads it, the items alone fitted to every year: about 40 seconds.
build/fuzz/tests/fuzz/fuzz_noticemeaning -runs=50000 -max_len=200 -seed=1 \
    build/fuzz/corpus-noticemeaning 2>&1 | tail -n 1
build/fuzz/tests/fuzz/fuzz_noticeedits -runs=100000 -max_len=16 -seed=1 \
    build/fuzz/corpus-noticeedits 2>&1 | tail -n 1

echo "== tests, sanitizers"
ctest --preset asan
echo "== tests"
ctest --preset dev
