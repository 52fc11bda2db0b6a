#!/usr/bin/python3
"""Writes the Chinese calendar of 1900 to 2100 that the program compiles in.

The calendar is computed here by the rules of GB/T 33661-2017: a month begins on the day of the
new moon, the month holding the winter solstice is the eleventh, and in a year of thirteen
months the first month without a principal solar term is the leap month. Days are days of
Beijing time, UTC+8; before 1929 China's calendar was reckoned in Beijing's local mean time,
UTC+7:45:40, and so is it here. A solar term falls on the day the Sun's apparent longitude
reaches its multiple of 15 degrees. New moons and the Sun's longitude come from PyEphem
(Debian python3-ephem).

Every month's first day is then checked against lunar-javascript, chinese-days (npm) and
python3-lunardate (Debian), every term's day against lunar-javascript and chinese-days. Each
disagreement must be settled in SETTLED below, which records why; the script stops on any
other. It writes:

    lunaryears.inc   per lunar year: its first day, its leap month, its months' lengths
    solarterms.inc   per year: the day of the month of each of the 24 terms
    months.tsv       every month's first day, the check data of the tests
    terms.tsv        every term's day, the check data of the tests

Needs python3-ephem and python3-lunardate (apt install python3-ephem python3-lunardate), node
and npm, which installs the two npm packages into a scratch folder. Building, testing and
running the program need none of them.
"""

import datetime
import json
import math
import os
import shutil
import subprocess
import tempfile

import ephem
import lunardate

HERE = os.path.dirname(os.path.abspath(__file__))
NPM_PACKAGES = ['lunar-javascript@1.7.7', 'chinese-days@1.5.7']
FIRST_YEAR, LAST_YEAR = 1900, 2100
TERMS = ['小寒', '大寒', '立春', '雨水', '惊蛰', '春分', '清明', '谷雨', '立夏', '小满', '芒种', '夏至',
         '小暑', '大暑', '立秋', '处暑', '白露', '秋分', '寒露', '霜降', '立冬', '小雪', '大雪', '冬至']

# Months whose first day the calendars of their time put a day before the new moon's day in
# UTC+8: all three references agree on it, and those calendars were reckoned in Beijing's local
# time, in which these new moons came minutes before midnight.
AS_PUBLISHED = {
    '1914-11-18': '1914-11-17',  # 十月, new moon 00:01:42 UTC+8
    '1916-02-04': '1916-02-03',  # 正月, new moon 00:05:15 UTC+8
    '1920-11-11': '1920-11-10',  # 十月, new moon 00:04:48 UTC+8
}

# What the references say otherwise, by the first day computed here (the new moon's moment in
# UTC+8 as PyEphem has it), and why the computed day stands.
SETTLED = {
    ('month', '1933-07-23'): '朔00:03:01；lunardate、chinese-days 作7月22日，lunar-javascript 同此',
    ('month', '1954-11-25'): '朔20:30:22；lunardate 作11月26日，其表有误，另两者同此',
    ('month', '1956-12-02'): '朔16:12:30；lunardate 作12月3日，其表有误，另两者同此',
    ('month', '1978-09-03'): '朔00:08:52；lunardate 作9月2日，另两者同此',
    ('month', '1996-07-16'): '朔00:14:49；chinese-days 作7月15日，另两者同此',
    ('month', '1996-09-13'): '朔07:07:16；chinese-days 作9月12日，其表有误，另两者同此',
    ('month', '2057-09-28'): '朔23:59:49，离午夜只有十秒，在ΔT的误差之内；按此计算取9月28日，'
                             'lunardate 同此，lunar-javascript、chinese-days 作9月29日',
    ('month', '2060-04-30'): '朔18:10:18；chinese-days 作5月1日，其表有误，另两者同此',
    ('term', '1951 冬至'): '交节23:59:56；chinese-days 同此，lunar-javascript 作12月23日',
}


BEIJING = 8 / 24  # days ahead of UT


def calendar_day(when):
    return ephem.Date(when + BEIJING).datetime().date()


def sun_longitude(when):
    sun = ephem.Sun(when)
    apparent = ephem.Equatorial(sun.ra, sun.dec, epoch=when)
    return math.degrees(float(ephem.Ecliptic(apparent, epoch=when).lon))


def term_moment(year, index):
    """When the Sun reaches the term's longitude: 小寒 at 285 degrees, 冬至 at 270."""
    longitude = (285 + 15 * index) % 360
    guess = ephem.Date(datetime.datetime(year, 1, 6)) + index * 365.2422 / 24
    low, high = guess - 10, guess + 10
    for _ in range(60):
        middle = (low + high) / 2
        if (sun_longitude(ephem.Date(middle)) - longitude + 180) % 360 - 180 < 0:
            low = middle
        else:
            high = middle
    return ephem.Date((low + high) / 2)


def compute():
    terms = {(year, index): term_moment(year, index)
             for year in range(FIRST_YEAR - 1, LAST_YEAR + 2) for index in range(24)}
    moons = []
    when = ephem.Date(datetime.datetime(FIRST_YEAR - 1, 10, 1))
    while when < ephem.Date(datetime.datetime(LAST_YEAR + 1, 6, 1)):
        when = ephem.next_new_moon(when)
        moons.append(when)
        when = ephem.Date(when + 1)
    moon_days = [calendar_day(moon) for moon in moons]
    moon_days = [datetime.date.fromisoformat(AS_PUBLISHED.get(day.isoformat(), day.isoformat()))
                 for day in moon_days]
    principal_days = sorted(calendar_day(moment) for (year, index), moment in terms.items()
                            if index % 2 == 1)

    def month_holding(day):
        return max(start for start in moon_days if start <= day)

    months = []  # (first day, lunar year, month, leap)
    for year in range(FIRST_YEAR - 1, LAST_YEAR + 1):
        begin = month_holding(calendar_day(terms[(year, 23)]))
        end = month_holding(calendar_day(terms[(year + 1, 23)]))
        starts = [day for day in moon_days if begin <= day < end]
        leap = None
        if len(starts) == 13:
            bounds = starts + [end]
            leap = next(i for i in range(13)
                        if not any(bounds[i] <= p < bounds[i + 1] for p in principal_days))
        number = 11
        for i, start in enumerate(starts):
            if i > 0 and i != leap:
                number = number % 12 + 1
            months.append((start, year if number >= 11 and i < 3 else year + 1, number,
                           i == leap))
    return months, terms


def references():
    scratch = tempfile.mkdtemp(prefix='orvalen-lunar-')
    try:
        subprocess.run(['npm', 'install', '--silent', '--no-audit', '--no-fund', '--prefix',
                        scratch] + NPM_PACKAGES, check=True)
        dump = subprocess.run(['node', os.path.join(HERE, 'dump_references.cjs'), scratch],
                              check=True, capture_output=True, text=True).stdout
    finally:
        shutil.rmtree(scratch)
    found = json.loads(dump)
    months = {name: {day: (year, month, leap) for day, year, month, leap in listed}
              for name, listed in found['months'].items()}
    lunar = {}
    day = datetime.date(FIRST_YEAR, 1, 31)
    while day <= datetime.date(2099, 12, 31):  # the package's table ends with 2099
        date = lunardate.LunarDate.fromSolarDate(day.year, day.month, day.day)
        if date.day == 1:
            lunar[day.isoformat()] = (date.year, date.month, date.isLeapMonth)
        day += datetime.timedelta(days=1)
    months['lunardate'] = lunar
    return months, found['terms']


def main():
    months, terms = compute()
    reference_months, reference_terms = references()
    first_day = datetime.date(FIRST_YEAR, 1, 31)
    last_day = datetime.date(LAST_YEAR, 12, 31)
    ours = {start.isoformat(): (year, month, leap) for start, year, month, leap in months
            if first_day <= start <= last_day}
    used = set()
    unsettled = []

    def settle(kind, key, what):
        if (kind, key) not in SETTLED:
            unsettled.append(f'{kind} {key}: {what}')
            return
        used.add((kind, key))

    for name, listed in reference_months.items():
        end = '2099-12-31' if name == 'lunardate' else last_day.isoformat()
        keys = {key for key in set(ours) | set(listed) if first_day.isoformat() <= key <= end}
        for key in sorted(keys):
            if ours.get(key) != listed.get(key):
                day = datetime.date.fromisoformat(key)
                near = [k for k in ours if abs((datetime.date.fromisoformat(k) - day).days) <= 1]
                settle('month', near[0] if near else key,
                       f'{name} {key} {listed.get(key)}, ours {ours.get(key)}')
    our_terms = {}
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        for index, name in enumerate(TERMS):
            day = calendar_day(terms[(year, index)])
            if day.month != index // 2 + 1:
                raise SystemExit(f'{year} {name} falls in month {day.month}')
            our_terms[f'{year} {name}'] = day.isoformat()
    for name, listed in reference_terms.items():
        for key, day in our_terms.items():
            theirs = listed.get(key)
            if theirs is None or theirs == day:
                continue
            # chinese-days is off by up to two days in many years and places 立秋 late in
            # 1901-1913; it only takes sides where lunar-javascript differs from us.
            if name == 'chinese-days' and reference_terms['lunar-javascript'].get(key) == day:
                continue
            settle('term', key, f'{name} {theirs} ours {day}')
    if unsettled:
        raise SystemExit('unsettled:\n' + '\n'.join(unsettled))
    unused = set(SETTLED) - used
    if unused:
        raise SystemExit(f'settled but no longer disputed: {sorted(unused)}')
    write(months, terms, first_day, last_day)


def write(months, terms, first_day, last_day):
    header = ('// Made by data/lunar/make_lunar.py; do not edit. Computed by the rules of '
              'GB/T 33661-2017\n// with PyEphem, checked against lunar-javascript, chinese-days '
              'and python3-lunardate:\n')
    settled = ''.join(f'//   {kind} {key}: {why}\n' for (kind, key), why in sorted(SETTLED.items()))
    settled += ''.join(f'//   month {computed}: 取 {published}，三者皆同；朔在北京时间午夜后数分钟，'
                       f'当年历书按北京地方时编算\n' for computed, published in AS_PUBLISHED.items())
    years = []
    for index, (start, year, month, leap) in enumerate(months):
        if month == 1 and not leap and FIRST_YEAR <= year <= LAST_YEAR:
            following = [m for m in months[index:] if m[1] == year]
            ends = [m[0] for m in months[index + 1:index + len(following) + 1]]
            lengths = [(end - m[0]).days for m, end in zip(following, ends)]
            leap_month = next((m[2] for m in following if m[3]), 0)
            bits = sum(1 << i for i, length in enumerate(lengths) if length == 30)
            years.append(f'    {{{year}, {start.year}, {start.month}, {start.day}, {leap_month}, '
                         f'{len(lengths)}, 0x{bits:04x}}},\n')
    with open(os.path.join(HERE, 'lunaryears.inc'), 'w') as out:
        out.write(header + settled + '// {lunar year, first day (y, m, d), leap month (0: none), '
                  'months, bit i set: month i of the year has 30 days}\n' + ''.join(years))
    with open(os.path.join(HERE, 'solarterms.inc'), 'w') as out:
        out.write(header + settled + '// {year, {day of the month of 小寒, 大寒, ... 冬至}}\n')
        for year in range(FIRST_YEAR, LAST_YEAR + 1):
            days = ', '.join(str(calendar_day(terms[(year, i)]).day) for i in range(24))
            out.write(f'    {{{year}, {{{days}}}}},\n')
    with open(os.path.join(HERE, 'months.tsv'), 'w') as out:
        out.write('# 农历每月初一：公历日期、农历年、月、是否闰月。由 make_lunar.py 生成。\n')
        for start, year, month, leap in months:
            if first_day <= start <= last_day or (start < first_day and year == FIRST_YEAR - 1
                                                   and month == 12):
                out.write(f'{start.isoformat()}\t{year}\t{month}\t{"闰" if leap else ""}\n')
    with open(os.path.join(HERE, 'terms.tsv'), 'w') as out:
        out.write('# 二十四节气：公历日期与节气名。由 make_lunar.py 生成。\n')
        for year in range(FIRST_YEAR, LAST_YEAR + 1):
            for index, name in enumerate(TERMS):
                out.write(f'{calendar_day(terms[(year, index)]).isoformat()}\t{name}\n')


if __name__ == '__main__':
    main()
