#!/usr/bin/env node
// Writes workdays.tsv, mainland China's official holiday arrangements of 2004 to 2027. The years
// up to 2026 come from the npm package chinese-days, checked day by day against the holiday table
// of lunar-javascript; where the two disagree on whether a day is worked, the published
// arrangement settles it below, and the file says so in a comment. The years the packages do not
// hold yet are written below from the State Council's notice of that year. Run it where npm can
// reach its registry:
//
//     data/workdays/make_workdays.cjs
//
// It installs the two packages, at the versions named here, into a scratch folder. Building,
// testing and running the program need neither: the file it writes is committed.
'use strict';

const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const firstYear = 2004;
const lastPackagedYear = 2026;
const lastYear = 2027;
const sources = ['chinese-days@1.5.7', 'lunar-javascript@1.7.7'];

// chinese-days names the festivals briefly; the sentences of the program use the full names.
const fullNames = {
    '元旦': '元旦',
    '春节': '春节',
    '清明': '清明节',
    '劳动节': '劳动节',
    '端午': '端午节',
    '中秋': '中秋节',
    '国庆节': '国庆节',
    '中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日': '抗战胜利70周年纪念日',
};
const lunarNames = {
    '元旦节': '元旦',
    '春节': '春节',
    '清明节': '清明节',
    '劳动节': '劳动节',
    '端午节': '端午节',
    '中秋节': '中秋节',
    '国庆节': '国庆节',
    '国庆中秋': '国庆节、中秋节',
    '抗战胜利日': '抗战胜利70周年纪念日',
};

// Days whose status the two packages disagree on, settled from the State Council's notice of
// that year. Every disagreement the check finds must be settled here, or the script stops.
const settled = {
    '2005-12-31': ['班', '元旦',
        '2006年元旦：1月1日至3日放假，2005年12月31日（星期六）上班；chinese-days 缺这一天'],
    '2013-04-07': ['班', '清明节',
        '2013年清明节：4月4日至6日放假调休，4月7日（星期日）上班；lunar-javascript 缺这一天'],
    '2013-10-12': ['班', '国庆节',
        '2013年国庆节：10月1日至7日放假调休，9月29日（星期日）、10月12日（星期六）上班；' +
            'lunar-javascript 缺10月12日'],
};

// The years after lastPackagedYear, each as its notice lists it: the breaks (first and last day
// off, both included) and the make-up working days, by festival.
const notices = {
    2027: {
        notice: '国务院办公厅关于2027年部分节假日安排的通知（国办发明电〔2026〕10号，2026年11月5日发布）',
        festivals: [
            ['元旦', ['2027-01-01', '2027-01-03'], []],
            ['春节', ['2027-02-05', '2027-02-13'], ['2027-01-31', '2027-02-14']],
            ['清明节', ['2027-04-03', '2027-04-05'], []],
            ['劳动节', ['2027-05-01', '2027-05-05'], ['2027-05-08']],
            ['端午节', ['2027-06-09', '2027-06-09'], []],
            ['中秋节', ['2027-09-15', '2027-09-15'], []],
            ['国庆节', ['2027-10-01', '2027-10-07'], ['2027-09-26', '2027-10-09']],
        ],
    },
};

function install()
{
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'orvalen-workdays-'));
    execFileSync('npm', ['install', '--silent', '--no-audit', '--no-fund', '--prefix', scratch,
                         ...sources],
                 {stdio: 'inherit'});
    return scratch;
}

function isWeekend(day)
{
    const weekday = new Date(day + 'T00:00:00Z').getUTCDay();
    return weekday === 0 || weekday === 6;
}

function inPackagedYears(day)
{
    const year = Number(day.slice(0, 4));
    return year >= firstYear && year <= lastPackagedYear;
}

function nextDay(day)
{
    const next = new Date(day + 'T00:00:00Z');
    next.setUTCDate(next.getUTCDate() + 1);
    return next.toISOString().slice(0, 10);
}

// The days of the notices' years; a make-up day must be a weekend, and no day may be given twice.
function noticeRows()
{
    const rows = new Map();
    const add = (day, kind, name) => {
        if (rows.has(day))
            throw new Error(`${day} given twice`);
        rows.set(day, [kind, name]);
    };
    for (const {festivals} of Object.values(notices)) {
        for (const [name, [first, last], workdays] of festivals) {
            for (let day = first; day <= last; day = nextDay(day))
                add(day, '休', name);
            for (const day of workdays) {
                if (!isWeekend(day))
                    throw new Error(`make-up day ${day} is no weekend`);
                add(day, '班', name);
            }
        }
    }
    return rows;
}

function main()
{
    const scratch = install();
    const need = name => require(path.join(scratch, 'node_modules', name));
    const chineseDays = need('chinese-days/dist/chinese-days.json');
    const {HolidayUtil} = need('lunar-javascript');

    const rows = new Map(); // day -> [kind, name]
    const add = (table, kind) => {
        for (const [day, value] of Object.entries(table)) {
            if (!inPackagedYears(day))
                continue;
            const name = fullNames[value.split(',')[1]];
            if (!name)
                throw new Error(`no full name for ${value}`);
            rows.set(day, [kind, name]);
        }
    };
    add(chineseDays.holidays, '休');
    add(chineseDays.workdays, '班');

    const lunar = new Map();
    for (let year = firstYear; year <= lastPackagedYear; ++year) {
        for (const holiday of HolidayUtil.getHolidays(year))
            lunar.set(holiday.getDay(),
                      [holiday.isWork() ? '班' : '休', lunarNames[holiday.getName()]]);
    }

    const comments = [];
    const days = new Set([...rows.keys(), ...lunar.keys()].filter(inPackagedYears));
    for (const day of [...days].sort()) {
        const ours = rows.get(day);
        const theirs = lunar.get(day);
        const worked = row => row ? row[0] === '班' : !isWeekend(day);
        if (worked(ours) !== worked(theirs)) {
            const settlement = settled[day];
            if (!settlement)
                throw new Error(`unsettled: ${day} chinese-days ${ours} lunar-javascript ${theirs}`);
            rows.set(day, [settlement[0], settlement[1]]);
            comments.push(`# ${day} ${settlement[0]}: ${settlement[2]}`);
        } else if (!ours && theirs && theirs[0] === '休') {
            // A weekend inside a holiday period: a rest day either way, named after its festival.
            rows.set(day, theirs);
        }
    }
    for (const day of Object.keys(settled)) {
        if (!comments.some(comment => comment.startsWith(`# ${day} `)))
            throw new Error(`settled but no longer disputed: ${day}`);
    }

    // A newer package holding a notice's year should replace the hand-written days.
    const packaged = [...Object.keys(chineseDays.holidays), ...Object.keys(chineseDays.workdays)];
    for (const year of Object.keys(notices)) {
        if (packaged.some(day => day.startsWith(`${year}-`))
            || HolidayUtil.getHolidays(Number(year)).length > 0)
            throw new Error(`a package holds ${year} now: check it against the notice`);
    }
    for (const [day, row] of noticeRows())
        rows.set(day, row);

    const lines = [
        `# 中国大陆法定节假日安排（含调休上班），${firstYear}年至${lastYear}年。`,
        '# 每行：日期<Tab>休或班<Tab>节日名称。休：放假的日子；班：调休上班的周末。',
        `# 来源：${firstYear}年至${lastPackagedYear}年，npm 包 ${sources[0]}，逐日对照 ${sources[1]} 的节假日表；`,
        '# 两者对某天是否上班不一致时，按国务院办公厅当年的节假日安排通知裁定：',
        ...comments,
        '# 周末落在假期之中而 chinese-days 未列出的，按 lunar-javascript 补为“休”。',
        ...Object.entries(notices).map(([year, {notice}]) =>
            `# ${year}年：两个包尚未收录，按${notice}逐日写在生成脚本中。`),
        '# 由 data/workdays/make_workdays.cjs 生成，请勿手改。',
        ...[...rows.keys()].sort().map(day => `${day}\t${rows.get(day)[0]}\t${rows.get(day)[1]}`),
    ];
    fs.writeFileSync(path.join(__dirname, 'workdays.tsv'), lines.join('\n') + '\n');
    fs.rmSync(scratch, {recursive: true, force: true});
    console.log(`${rows.size} days, ${comments.length} settled`);
}

main();
