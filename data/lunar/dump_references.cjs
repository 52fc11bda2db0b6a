// Prints, as JSON, what lunar-javascript and chinese-days say of every lunar month's first day
// and of every solar term from 1900 to 2100. Run by make_lunar.py, with the packages' folder
// as its argument.
'use strict';

const path = require('path');
const modules = path.join(process.argv[2], 'node_modules');
const {Solar, Lunar} = require(path.join(modules, 'lunar-javascript'));
const chineseDays = require(path.join(modules, 'chinese-days'));

const months = {'lunar-javascript': [], 'chinese-days': []};
const first = Solar.fromYmd(1900, 1, 1);
for (let day = 0;; ++day) {
    const solar = first.next(day);
    if (solar.getYear() > 2101 || (solar.getYear() === 2101 && solar.getMonth() > 2))
        break;
    const lunar = solar.getLunar();
    if (lunar.getDay() === 1)
        months['lunar-javascript'].push(
            [solar.toYmd(), lunar.getYear(), Math.abs(lunar.getMonth()), lunar.getMonth() < 0]);
    if (solar.getYear() <= 2100) {
        const other = chineseDays.getLunarDate(solar.toYmd());
        if (other.lunarDay === 1)
            months['chinese-days'].push(
                [solar.toYmd(), other.lunarYear, other.lunarMon, Boolean(other.isLeap)]);
    }
}

const terms = {'lunar-javascript': {}, 'chinese-days': {}};
for (let year = 1900; year <= 2101; ++year) {
    for (const [name, solar] of Object.entries(Lunar.fromYmd(year, 6, 1).getJieQiTable())) {
        const day = solar.toYmd();
        if (/^[\u4e00-\u9fff]+$/.test(name) || name === 'DONG_ZHI')
            terms['lunar-javascript'][`${day.slice(0, 4)} ${name === 'DONG_ZHI' ? '冬至' : name}`]
                = day;
    }
}
for (const term of chineseDays.getSolarTermsInRange('1900-01-01', '2100-12-31'))
    if (term.index === 1)
        terms['chinese-days'][`${term.date.slice(0, 4)} ${term.name}`] = term.date;

console.log(JSON.stringify({months, terms}));
