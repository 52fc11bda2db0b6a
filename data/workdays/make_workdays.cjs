#!/usr/bin/env node
// Writes workdays.tsv, mainland China's official holiday arrangements of 2004 to 2026, from the
// npm package chinese-days, checked day by day against the holiday table of lunar-javascript.
// Where the two disagree on whether a day is worked, the published arrangement settles it below,
// and the file says so in a comment. Run it where npm can reach its registry:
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
const lastYear = 2026;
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

function inYears(day)
{
    const year = Number(day.slice(0, 4));
    return year >= firstYear && year <= lastYear;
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
            if (!inYears(day))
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
    for (let year = firstYear; year <= lastYear; ++year) {
        for (const holiday of HolidayUtil.getHolidays(year))
            lunar.set(holiday.getDay(),
                      [holiday.isWork() ? '班' : '休', lunarNames[holiday.getName()]]);
    }

    const comments = [];
    const days = new Set([...rows.keys(), ...lunar.keys()].filter(inYears));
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

    const lines = [
        `# 中国大陆法定节假日安排（含调休上班），${firstYear}年至${lastYear}年。`,
        '# 每行：日期<Tab>休或班<Tab>节日名称。休：放假的日子；班：调休上班的周末。',
        `# 来源：npm 包 ${sources[0]}，逐日对照 ${sources[1]} 的节假日表；`,
        '# 两者对某天是否上班不一致时，按国务院办公厅当年的节假日安排通知裁定：',
        ...comments,
        '# 周末落在假期之中而 chinese-days 未列出的，按 lunar-javascript 补为“休”。',
        '# 由 data/workdays/make_workdays.cjs 生成，请勿手改。',
        ...[...rows.keys()].sort().map(day => `${day}\t${rows.get(day)[0]}\t${rows.get(day)[1]}`),
    ];
    fs.writeFileSync(path.join(__dirname, 'workdays.tsv'), lines.join('\n') + '\n');
    fs.rmSync(scratch, {recursive: true, force: true});
    console.log(`${rows.size} days, ${comments.length} settled`);
}

main();
