#!/usr/bin/env bash
# The exported files as real readers take them: the icalendar library of Python, and two
# calendar programs, calcurse and khal, each importing them into a calendar of its own. The files
# are the dialogs' (written by the first argument) and those of the commands (the second).
# Arguments: the program that writes the files as the dialogs do, the program orvalen.
set -euo pipefail
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
export XDG_DATA_HOME=$top/data XDG_DATA_DIRS=$top/system
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
mkdir "$top/dialogs" "$top/commands"
"$1" "$top/dialogs/holidays.ics" "$top/dialogs/lunar.ics"
"$2" ics --from 2027 --to 2028 -o "$top/commands/holidays.ics"
"$2" lunar-ics 4 23 --from 1990 --to 1992 -o "$top/commands/lunar.ics"
# The commands write the dialogs' files, but for the time of export.
for file in holidays.ics lunar.ics; do
    cmp <(grep -av '^DTSTAMP' "$top/dialogs/$file") <(grep -av '^DTSTAMP' "$top/commands/$file") ||
        { echo "the commands' $file differs from the dialogs'"; exit 1; }
done

for folder in "$top/dialogs" "$top/commands"; do

/usr/bin/python3 - "$folder/holidays.ics" "$folder/lunar.ics" <<'PY'
import datetime, sys
import icalendar

holidays = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
assert str(holidays['X-WR-CALNAME']) == '中国大陆放假安排 2027–2028', holidays['X-WR-CALNAME']
events = {e.decoded('DTSTART'): e for e in holidays.walk('VEVENT')}
spring = events[datetime.date(2027, 2, 5)]
assert spring.decoded('DTEND') == datetime.date(2027, 2, 6)
assert str(spring['SUMMARY']) == '春节（休）'
assert str(spring['DESCRIPTION']) == '春节假期第1天，共9天；法定节假日'
assert str(events[datetime.date(2027, 2, 14)]['SUMMARY']) == '春节（班）'
assert str(events[datetime.date(2028, 1, 25)]['DESCRIPTION']).endswith('仅供参考。')
stamp = spring.decoded('DTSTAMP')
assert stamp.tzinfo is not None and stamp.utcoffset() == datetime.timedelta(0), stamp
assert len({str(e['UID']) for e in events.values()}) == len(events)

lunar = icalendar.Calendar.from_ical(open(sys.argv[2], 'rb').read())
days = [(e.decoded('DTSTART'), str(e['DESCRIPTION'])) for e in lunar.walk('VEVENT')]
assert days[0] == (datetime.date(1990, 5, 17), '农历庚午年四月廿三'), days
assert len(days) == 3
PY

calcurse=(calcurse -D "$folder/calcurse")
mkdir "$folder/calcurse"
"${calcurse[@]}" -i "$folder/holidays.ics" >/dev/null
listed=$("${calcurse[@]}" --input-datefmt 4 -Q --from 2027-02-05 --days 10)
for day in 05 06 07 08 09 10 11 12 13; do
    grep -A1 -F "02/$day/27" <<<"$listed" | grep -qF '春节（休）' ||
        { echo "2027-02-$day is no 春节 day off in calcurse:"; echo "$listed"; exit 1; }
done
grep -A1 -F "02/14/27" <<<"$listed" | grep -qF '春节（班）' ||
    { echo "2027-02-14 is no make-up day in calcurse:"; echo "$listed"; exit 1; }

"${calcurse[@]}" -i "$folder/lunar.ics" >/dev/null
birthday=$("${calcurse[@]}" --input-datefmt 4 -Q --from 1990-05-17 --days 1)
grep -qF '农历四月廿三' <<<"$birthday" ||
    { echo "1990-05-17 has no birthday in calcurse:"; echo "$birthday"; exit 1; }

# khal: the days listed, and a second import of the same days updates them.
cat >"$folder/khal.conf" <<CONF
[calendars]
[[orvalen]]
path = $folder/khal
[sqlite]
path = $folder/khal.db
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
CONF
khal=(khal -c "$folder/khal.conf")
mkdir "$folder/khal"
for file in holidays.ics lunar.ics holidays.ics; do
    "${khal[@]}" import --batch -a orvalen "$folder/$file" >/dev/null
done
listed=$("${khal[@]}" list --format '{start-date} {title}' 2027-02-05 10d)
for day in 05 06 07 08 09 10 11 12 13; do
    grep -qxF "2027-02-$day 春节（休）" <<<"$listed" ||
        { echo "2027-02-$day is no 春节 day off in khal:"; echo "$listed"; exit 1; }
done
grep -qxF "2027-02-14 春节（班）" <<<"$listed" ||
    { echo "2027-02-14 is no make-up day in khal:"; echo "$listed"; exit 1; }
[ "$(grep -c '^2027-02-05 ' <<<"$listed")" -eq 1 ] ||
    { echo "2027-02-05 doubled by a second import in khal:"; echo "$listed"; exit 1; }
birthday=$("${khal[@]}" list --format '{start-date} {title}|{description}' 1990-05-17 1d)
grep -qxF '1990-05-17 农历四月廿三|农历庚午年四月廿三' <<<"$birthday" ||
    { echo "1990-05-17 has no birthday in khal:"; echo "$birthday"; exit 1; }
done
echo "python3-icalendar, calcurse and khal read the exported files"
