<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutPanel</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>%1版</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>作者：Orvalen 开发组</source>
        <translation>Author: the Orvalen team</translation>
    </message>
    <message>
        <source>2007年6月17日完成编译</source>
        <translation>Built on 17 June 2007</translation>
    </message>
    <message>
        <source>电子邮件：orvalen@example.org</source>
        <translation>E-mail: orvalen@example.org</translation>
    </message>
    <message>
        <source>即时通讯：000000</source>
        <translation>Instant messaging: 000000</translation>
    </message>
    <message>
        <source>有任何问题请与作者联系！</source>
        <translation>Questions? Please write to us!</translation>
    </message>
    <message>
        <source>软件帮助主题＆官方主页：</source>
        <translation>Help and home page:</translation>
    </message>
    <message>
        <source>官方主页</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>本软件为免费软件，可自由使用和传播。</source>
        <translation>Orvalen is free: use it and pass it on freely.</translation>
    </message>
    <message>
        <source>版权所有 (C) 2007 Orvalen 开发组</source>
        <translation>© 2007 the Orvalen team</translation>
    </message>
</context>
<context>
    <name>CalendarCommands</name>
    <message>
        <source>%1；请试试“%2”。</source>
        <translation>%1; try &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>只能是off（只有放假）或work（只有调休上班）。</source>
        <translation>--only takes off or work.</translation>
    </message>
    <message>
        <source>放假安排的日历文件（iCalendar）。</source>
        <translation>The holiday arrangements as a calendar file (iCalendar).</translation>
    </message>
    <message>
        <source>把这些年的放假安排写成iCalendar日历文件，与“导出放假安排”对话框写的相同，
默认写到标准输出。

例子：
  orvalen ics --from 2027 --to 2028 -o 放假安排.ics

选项：
  --from YEAR         起始年份（默认今年）。
  --to YEAR           结束年份（默认起始年份的下一年）。
  --only off|work     只有放假，或只有调休上班。
  --published-only    不包括推算的年份和节日。
  -o FILE             写入FILE：先写在旁边，再改名替换。
  --                  选项到此为止。
</source>
        <translation>Writes the years&apos; holiday arrangements as an iCalendar file, the one the Export holidays dialog writes, on standard output by default.

Example:
  orvalen ics --from 2027 --to 2028 -o holidays.ics

Options:
  --from YEAR         The first year (default: this year).
  --to YEAR           The last year (default: the year after the first).
  --only off|work     Days off alone, or make-up working days alone.
  --published-only    Leave out the computed years and festivals.
  -o FILE             Write to FILE (through a temporary file beside it, renamed into place).
  --                  End the options.
</translation>
    </message>
    <message>
        <source>农历月日每年一天的日历文件（iCalendar）。</source>
        <translation>A lunar month and day, one day each year, as a calendar file (iCalendar).</translation>
    </message>
    <message>
        <source>把农历MONTH月DAY日（如生日）写成iCalendar日历文件，每个农历年一天（这年的这个月没有三十的按廿九），与“导出农历日期”对话框写的相同，默认写到标准输出。年份是农历年。

例子：
  orvalen lunar-ics 4 23 --name 妈妈生日 -o 妈妈生日.ics

选项：
  --leap              闰月：有这个闰月的年份按闰月，其他年份按平月。
  --ordinary-month    闰月的日期每年按平月（与--leap同用）。
  --from YEAR         起始农历年（默认今年的农历年）。
  --to YEAR           结束农历年（默认起始年之后20年）。
  --name TEXT         日程的名称（默认如“农历四月廿三”）。
  -o FILE             写入FILE：先写在旁边，再改名替换。
  --                  选项到此为止。
</source>
        <translation>Writes day DAY of lunar month MONTH (a birthday, say) as an iCalendar file, one day in each lunar year (a 30th the month lacks that year falls on its 29th), the one the Export lunar dates dialog writes, on standard output by default. The years are lunar years.

Example:
  orvalen lunar-ics 4 23 --name &quot;Mum&apos;s birthday&quot; -o birthday.ics

Options:
  --leap              Use the leap month in years that have one, the ordinary month in the others.
  --ordinary-month    With --leap: use the ordinary month every year.
  --from YEAR         The first lunar year (default: this lunar year).
  --to YEAR           The last lunar year (default: 20 after the first).
  --name TEXT         The events&apos; name (default: the date in words, e.g. &quot;Lunar month 4, day 23&quot;).
  -o FILE             Write to FILE (through a temporary file beside it, renamed into place).
  --                  End the options.
</translation>
    </message>
    <message>
        <source>农历月日在每个农历年的日期。</source>
        <translation>The dates of a lunar month and day, one date for each year.</translation>
    </message>
    <message>
        <source>农历MONTH月DAY日在每个农历年的公历日期，一行一个YYYY-MM-DD，按lunar-ics的规矩。

例子：
  orvalen lunar-dates 4 23 --from 2026 --to 2027
  2026-06-08
  2027-05-28

选项：
  --leap              闰月：有这个闰月的年份按闰月，其他年份按平月。
  --ordinary-month    闰月的日期每年按平月（与--leap同用）。
  --from YEAR         起始农历年（默认今年的农历年）。
  --to YEAR           结束农历年（默认起始年之后20年）。
  --                  选项到此为止。
</source>
        <translation>The Gregorian date of day DAY of lunar month MONTH in each lunar year, one YYYY-MM-DD per line, by the same custom as lunar-ics.

Example:
  orvalen lunar-dates 4 23 --from 2026 --to 2027
  2026-06-08
  2027-05-28

Options:
  --leap              Use the leap month in years that have one, the ordinary month in the others.
  --ordinary-month    With --leap: use the ordinary month every year.
  --from YEAR         The first lunar year (default: this lunar year).
  --to YEAR           The last lunar year (default: 20 after the first).
  --                  End the options.
</translation>
    </message>
    <message>
        <source>选项“%1”后面少了值</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>用法：%1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>未知的选项“%1”</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>选项“--ordinary-month”只用于闰月（--leap）</source>
        <translation>option &apos;--ordinary-month&apos; is only for a leap month (--leap)</translation>
    </message>
    <message>
        <source>缺少参数：%1</source>
        <translation>missing arguments: %1</translation>
    </message>
    <message>
        <source>多余的参数“%1”</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>[选项]</source>
        <translation>[options]</translation>
    </message>
</context>
<context>
    <name>CalendarExport</name>
    <message>
        <source>保存日历文件</source>
        <translation>Save the calendar file</translation>
    </message>
    <message>
        <source>iCalendar 日历文件 (*.ics)</source>
        <translation>iCalendar files (*.ics)</translation>
    </message>
    <message numerus="yes">
        <source>已保存到%1，共%n天。</source>
        <translation>
            <numerusform>Saved to %1: %n day.</numerusform>
            <numerusform>Saved to %1: %n days.</numerusform>
        </translation>
    </message>
    <message>
        <source>年份只能在%1至%2之间！</source>
        <translation>The years must lie between %1 and %2!</translation>
    </message>
    <message>
        <source>起始年份不能晚于结束年份！</source>
        <translation>The first year cannot be later than the last!</translation>
    </message>
    <message>
        <source>起始年份</source>
        <translation>First year</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>结束年份</source>
        <translation>Last year</translation>
    </message>
    <message>
        <source>保存(&amp;S)…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>CalendarFile</name>
    <message>
        <source>中国大陆放假安排 %1</source>
        <translation>Mainland China holidays %1</translation>
    </message>
    <message>
        <source>中国大陆放假安排 %1–%2</source>
        <translation>Mainland China holidays %1–%2</translation>
    </message>
    <message>
        <source>%1（休）</source>
        <translation>%1 (day off)</translation>
    </message>
    <message>
        <source>%1（班）</source>
        <translation>%1 (make-up working day)</translation>
    </message>
    <message>
        <source>休</source>
        <translation>Day off</translation>
    </message>
    <message>
        <source>班</source>
        <translation>Make-up working day</translation>
    </message>
    <message>
        <source>%1假期第%2天，共%3天</source>
        <translation>%1 break: day %2 of %3</translation>
    </message>
    <message>
        <source>；法定节假日</source>
        <translation>; a statutory holiday</translation>
    </message>
    <message>
        <source>%1调休上班</source>
        <translation>%1: a make-up working day</translation>
    </message>
    <message>
        <source>%1年尚无官方放假安排，按现行放假办法推算，仅供参考。</source>
        <translation>No official arrangement for %1 yet: estimated by the rules in force, for reference only.</translation>
    </message>
    <message>
        <source>来自工作日安排文件</source>
        <translation>From your working-day file</translation>
    </message>
    <message>
        <source>这年%1没有三十，按廿九</source>
        <translation>In this year, lunar %1 has no 30th, so the date falls on the 29th.</translation>
    </message>
    <message>
        <source>放假安排%1.ics</source>
        <translation>Holidays %1.ics</translation>
    </message>
    <message>
        <source>放假安排%1-%2.ics</source>
        <translation>Holidays %1-%2.ics</translation>
    </message>
    <message>
        <source>%1年的%2尚无官方放假安排，按现行放假办法推算，仅供参考。</source>
        <translation>No official arrangement for %2 in %1 yet: estimated by the rules in force, for reference only.</translation>
    </message>
    <message>
        <source>；法定节假日，%1</source>
        <translation>; a statutory holiday of %1</translation>
    </message>
    <message>
        <source>%1（休）（推算）</source>
        <translation>%1 (day off, estimated)</translation>
    </message>
    <message>
        <source>%1（班）（推算）</source>
        <translation>%1 (make-up working day, estimated)</translation>
    </message>
    <message>
        <source>%1假期第%2天，共%3天</source>
        <comment>a break of one day</comment>
        <translation>%1: a one-day break</translation>
    </message>
    <message>
        <source>这年没有闰%1，按%1</source>
        <translation>This year has no leap month %1, so lunar month %1 is used.</translation>
    </message>
    <message>
        <source>这年没有闰%1，%1也没有三十，按廿九</source>
        <translation>This year has no leap month %1, and lunar month %1 has no 30th, so the date falls on the 29th.</translation>
    </message>
</context>
<context>
    <name>ClockPanel</name>
    <message>
        <source>系统当前时间</source>
        <translation>System time</translation>
    </message>
    <message>
        <source>独立的日期</source>
        <translation>Own date</translation>
    </message>
    <message>
        <source>现在是：</source>
        <translation>It is now:</translation>
    </message>
    <message>
        <source>使用独立的日期</source>
        <translation>Use my own date</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>未选择“使用独立的日期”，不能插入日期！</source>
        <translation>“Use my own date” is not ticked, so no date can be inserted!</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>系统日期%1超出了100年1月1日至9999年12月31日的范围，本软件暂以%2为今天。请勾选“使用独立的日期”，输入正确的日期！</source>
        <translation>The system date, %1, lies outside 1 January 100 to 31 December 9999, so Orvalen takes %2 as today for now. Please tick “Use my own date” and enter the right date!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>如果您的系统时间不正确而且您不能修改或不愿修改，为了计算准确，请使用独立的日期！</source>
        <translation>If your system’s date is wrong and you cannot or do not want to change it, use a date of your own so that the answers come out right!</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source># %1年的放假安排：已公布</source>
        <translation># The arrangement for %1: published</translation>
    </message>
    <message>
        <source># %1年的放假安排：尚无官方放假安排，按现行放假办法推算，仅供参考</source>
        <translation># The arrangement for %1: not published yet, estimated by the rules in force, for reference only</translation>
    </message>
    <message>
        <source># %1年的放假安排：取自用户文件%2</source>
        <translation># The arrangement for %1: from your file %2</translation>
    </message>
    <message>
        <source># %1年的放假安排：部分节日取自用户文件%2，其余按现行放假办法推算，仅供参考</source>
        <translation># The arrangement for %1: some festivals from your file %2, the rest estimated by the rules in force, for reference only</translation>
    </message>
    <message>
        <source>DATE是否工作日：是则状态为0，否则为1。</source>
        <translation>Whether DATE is a working day (0) or not (1).</translation>
    </message>
    <message>
        <source>写出工作日面板对DATE（默认今天）说的那句话，DATE是工作日时以状态0结束，是休息日时以状态1结束。</source>
        <translation>Writes the working-day panel&apos;s sentence for DATE (default: today) and ends with status 0 for a working day, 1 for a day off.</translation>
    </message>
    <message>
        <source>orvalen workday 2027-02-14
  2027年2月14日是工作日（春节调休上班）。</source>
        <translation>orvalen workday 2027-02-14
  14 February 2027 is a make-up working day for the Spring Festival break.</translation>
    </message>
    <message>
        <source>从FROM到TO的工作日数。</source>
        <translation>The working days from FROM to TO.</translation>
    </message>
    <message>
        <source>从FROM到TO的工作日数，两头都算，两个日期不分先后。</source>
        <translation>Counts the working days from FROM to TO, both counted, in either order.</translation>
    </message>
    <message>
        <source>orvalen workdays 2027-01-01 2027-12-31
  248</source>
        <translation>orvalen workdays 2027-01-01 2027-12-31
  248</translation>
    </message>
    <message>
        <source>DATE之后的第N个工作日。</source>
        <translation>The N-th working day after DATE.</translation>
    </message>
    <message>
        <source>DATE之后的第N个工作日，N是负数时是DATE之前的；DATE本身从不算在内。</source>
        <translation>The N-th working day after DATE, or before it for a negative N; DATE itself never counts.</translation>
    </message>
    <message>
        <source>orvalen add-workdays 2027-09-28 3
  2027-10-08</source>
        <translation>orvalen add-workdays 2027-09-28 3
  2027-10-08</translation>
    </message>
    <message>
        <source>TO减去FROM的天数。</source>
        <translation>TO minus FROM in days.</translation>
    </message>
    <message>
        <source>orvalen days 2027-02-14 2027-02-11
  -3</source>
        <translation>orvalen days 2027-02-14 2027-02-11
  -3</translation>
    </message>
    <message>
        <source>DATE加上N天。</source>
        <translation>DATE plus N days.</translation>
    </message>
    <message>
        <source>DATE加上N天；N可以是负数。</source>
        <translation>DATE plus N days; N may be negative.</translation>
    </message>
    <message>
        <source>orvalen add 2027-02-14 -30
  2027-01-15</source>
        <translation>orvalen add 2027-02-14 -30
  2027-01-15</translation>
    </message>
    <message>
        <source>DATE的农历日期。</source>
        <translation>The lunar date of DATE.</translation>
    </message>
    <message>
        <source>DATE（默认今天）的农历日期，写法和窗口写在答案下面的一样。</source>
        <translation>The lunar date of DATE (default: today), as the window writes it under an answer.</translation>
    </message>
    <message>
        <source>orvalen lunar 2027-01-03
  农历丙午年冬月廿六</source>
        <translation>orvalen lunar 2027-01-03
  Lunar year Bingwu, month 11, day 26</translation>
    </message>
    <message>
        <source>农历日期的公历日期。</source>
        <translation>The Gregorian date of a lunar date.</translation>
    </message>
    <message>
        <source>农历日期的公历日期：农历年份、月份1至12（闰月加--leap）和日1至30。</source>
        <translation>The Gregorian date of a lunar date: the lunar year&apos;s number, the month 1 to 12 (--leap for the leap month) and the day 1 to 30.</translation>
    </message>
    <message>
        <source>orvalen solar 2027 3 8
  2027-04-14</source>
        <translation>orvalen solar 2027 3 8
  2027-04-14</translation>
    </message>
    <message>
        <source>这一年的放假安排。</source>
        <translation>The year&apos;s holiday arrangement.</translation>
    </message>
    <message>
        <source>这一年的放假安排，写法和用户文件的相同，前面一行注释说明安排从哪里来。</source>
        <translation>The year&apos;s arrangement in the form of the user&apos;s file, after a comment line naming where it comes from.</translation>
    </message>
    <message>
        <source>orvalen holidays 2027
  # 2027年的放假安排：已公布
  2027-01-01	休	元旦 ...</source>
        <translation>orvalen holidays 2027
  # The arrangement for 2027: published
  2027-01-01	休	元旦 ...</translation>
    </message>
    <message>
        <source>用法：%1 [-q | --json] [--published-only]
%2

例子：
  %3

选项：
  -q, --quiet         标准输出上什么也不写，也不写推算的那一行提示。
  --json              写一个JSON对象，代替文字。
  --published-only    答案依据推算的年份时拒绝回答（状态3）。
  --                  选项到此为止。
</source>
        <translation>Usage: %1 [-q | --json] [--published-only]
%2

Example:
  %3

Options:
  -q, --quiet         Write nothing on standard output, and no estimate line.
  --json              Write one JSON object in place of the text.
  --published-only    Refuse (status 3) an answer that rests on a computed year.
  --                  End the options.
</translation>
    </message>
    <message>
        <source>%1；用法见“%2”。</source>
        <translation>%1; try &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>没有“%1”这个命令</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>没有“%1”这个选项</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>没有写出命令</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>选项“--leap”只用于solar</source>
        <translation>option &apos;--leap&apos; is only for solar</translation>
    </message>
    <message>
        <source>-q和--json不能一起用</source>
        <translation>-q and --json do not go together</translation>
    </message>
    <message>
        <source>缺少参数：%1</source>
        <translation>missing arguments: %1</translation>
    </message>
    <message>
        <source>多余的参数“%1”</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>用法：orvalen [选项]
%1

选项：
  -h, --help     显示这段说明后结束。
  -v, --version  显示版本后结束。

用法：orvalen 命令 参数 [-q | --json] [--published-only]
不打开窗口，在标准输出上回答。命令（orvalen 命令 --help 说明其中一个）：
</source>
        <translation>Usage: orvalen [options]
%1

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.

Usage: orvalen COMMAND ARGUMENTS [-q | --json] [--published-only]
Answers on standard output without opening the window. Commands (orvalen COMMAND --help explains one):
</translation>
    </message>
    <message>
        <source>
日期：2027-02-14、2027/2/14、20270214、2027年2月14日或today。N：整数，可带正负号。
退出状态：0 已回答（workday：是工作日），1 是休息日，2 输入有误，3 因--published-only拒绝回答，4 无法写出答案。

Qt自己的选项交给Qt：-platform、-platformpluginpath、-platformtheme、-plugin、-qwindowgeometry、-qwindowicon、-qwindowtitle、-reverse、-session、-style、-stylesheet、-widgetcount，在X11上还有-display和-geometry。
</source>
        <translation>
Dates: 2027-02-14, 2027/2/14, 20270214, 2027年2月14日 or today. N: a signed whole number.
Exit status: 0 answered (workday: a working day), 1 a day off, 2 bad input, 3 refused by --published-only, 4 the answer could not be written.

Qt&apos;s own options are passed on to Qt: -platform, -platformpluginpath, -platformtheme, -plugin, -qwindowgeometry, -qwindowicon, -qwindowtitle, -reverse, -session, -style, -stylesheet, -widgetcount and, on X11, -display and -geometry.
</translation>
    </message>
    <message>
        <source>选项“%1”后面要有一个值</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
</context>
<context>
    <name>CommemorativeDays</name>
    <message>
        <source>1月1日——元旦</source>
        <translation>1 January — New Year’s Day</translation>
    </message>
    <message>
        <source>2月2日——世界湿地日</source>
        <translation>2 February — World Wetlands Day</translation>
    </message>
    <message>
        <source>2月10日——国际气象节</source>
        <translation>10 February — International Meteorological Festival</translation>
    </message>
    <message>
        <source>2月14日——情人节</source>
        <translation>14 February — Valentine’s Day</translation>
    </message>
    <message>
        <source>3月3日——全国爱耳日</source>
        <translation>3 March — National Ear Care Day</translation>
    </message>
    <message>
        <source>3月8日——国际妇女节</source>
        <translation>8 March — International Women’s Day</translation>
    </message>
    <message>
        <source>3月12日——植树节</source>
        <translation>12 March — Tree Planting Day</translation>
    </message>
    <message>
        <source>3月14日——国际警察日</source>
        <translation>14 March — International Police Day</translation>
    </message>
    <message>
        <source>3月15日——国际消费者权益日</source>
        <translation>15 March — World Consumer Rights Day</translation>
    </message>
    <message>
        <source>3月21日——世界森林日、世界儿歌日</source>
        <translation>21 March — International Day of Forests and World Children’s Song Day</translation>
    </message>
    <message>
        <source>3月22日——世界水日</source>
        <translation>22 March — World Water Day</translation>
    </message>
    <message>
        <source>3月23日——世界气象日</source>
        <translation>23 March — World Meteorological Day</translation>
    </message>
    <message>
        <source>3月24日——世界防治结核病日</source>
        <translation>24 March — World Tuberculosis Day</translation>
    </message>
    <message>
        <source>4月1日——愚人节</source>
        <translation>1 April — April Fools’ Day</translation>
    </message>
    <message>
        <source>4月5日——清明节</source>
        <translation>5 April — Qingming Festival</translation>
    </message>
    <message>
        <source>4月7日——世界卫生日</source>
        <translation>7 April — World Health Day</translation>
    </message>
    <message>
        <source>4月22日——世界地球日</source>
        <translation>22 April — Earth Day</translation>
    </message>
    <message>
        <source>5月1日——国际劳动节</source>
        <translation>1 May — International Workers’ Day</translation>
    </message>
    <message>
        <source>5月4日——中国青年节</source>
        <translation>4 May — Youth Day</translation>
    </message>
    <message>
        <source>5月5日——碘缺乏病防治日</source>
        <translation>5 May — Iodine Deficiency Prevention Day</translation>
    </message>
    <message>
        <source>5月8日——世界红十字日</source>
        <translation>8 May — World Red Cross Day</translation>
    </message>
    <message>
        <source>5月12日——国际护士节 </source>
        <translation>12 May — International Nurses Day</translation>
    </message>
    <message>
        <source>5月15日——国际家庭日</source>
        <translation>15 May — International Day of Families</translation>
    </message>
    <message>
        <source>5月17日——世界电信日</source>
        <translation>17 May — World Telecommunication Day</translation>
    </message>
    <message>
        <source>5月18日——国际博物馆日</source>
        <translation>18 May — International Museum Day</translation>
    </message>
    <message>
        <source>5月20日——全国学生营养日</source>
        <translation>20 May — National Student Nutrition Day</translation>
    </message>
    <message>
        <source>5月23日——国际牛奶日</source>
        <translation>23 May — International Milk Day</translation>
    </message>
    <message>
        <source>5月31日——世界无烟日</source>
        <translation>31 May — World No Tobacco Day</translation>
    </message>
    <message>
        <source>6月1日——国际儿童节</source>
        <translation>1 June — International Children’s Day</translation>
    </message>
    <message>
        <source>6月5日——世界环境日</source>
        <translation>5 June — World Environment Day</translation>
    </message>
    <message>
        <source>6月6日——全国爱眼日</source>
        <translation>6 June — National Eye Care Day</translation>
    </message>
    <message>
        <source>6月17日——防治荒漠化和干旱日</source>
        <translation>17 June — Day to Combat Desertification and Drought</translation>
    </message>
    <message>
        <source>6月23日——国际奥林匹克日</source>
        <translation>23 June — Olympic Day</translation>
    </message>
    <message>
        <source>6月25日——全国土地日</source>
        <translation>25 June — National Land Day</translation>
    </message>
    <message>
        <source>6月26日——国际反毒品日</source>
        <translation>26 June — International Day against Drug Abuse</translation>
    </message>
    <message>
        <source>7月1日——中国共产党诞生日、国际建筑日、香港回归日</source>
        <translation>1 July — Founding of the Communist Party of China, World Architecture Day and Hong Kong’s return</translation>
    </message>
    <message>
        <source>7月7日——中国人民抗日战争纪念日</source>
        <translation>7 July — Anniversary of the War of Resistance against Japan</translation>
    </message>
    <message>
        <source>7月11日——世界人口日</source>
        <translation>11 July — World Population Day</translation>
    </message>
    <message>
        <source>8月1日——建军节</source>
        <translation>1 August — Army Day</translation>
    </message>
    <message>
        <source>9月8日——国际扫盲日</source>
        <translation>8 September — International Literacy Day</translation>
    </message>
    <message>
        <source>9月10日——中国教师节</source>
        <translation>10 September — Teachers’ Day</translation>
    </message>
    <message>
        <source>9月16日——国际臭氧层保护日</source>
        <translation>16 September — International Ozone Layer Day</translation>
    </message>
    <message>
        <source>9月20日——国际爱牙日</source>
        <translation>20 September — National Love Teeth Day</translation>
    </message>
    <message>
        <source>9月27日——世界旅游日</source>
        <translation>27 September — World Tourism Day</translation>
    </message>
    <message>
        <source>10月1日——国庆节、国际音乐日</source>
        <translation>1 October — National Day and International Music Day</translation>
    </message>
    <message>
        <source>10月2日——国际减轻自然灾害日</source>
        <translation>2 October — International Day for Disaster Reduction</translation>
    </message>
    <message>
        <source>10月4日——世界动物日</source>
        <translation>4 October — World Animal Day</translation>
    </message>
    <message>
        <source>10月7日——国际住房日</source>
        <translation>7 October — World Habitat Day</translation>
    </message>
    <message>
        <source>10月8日——全国高血压日、世界视觉日</source>
        <translation>8 October — National Hypertension Day and World Sight Day</translation>
    </message>
    <message>
        <source>10月9日——世界邮政日</source>
        <translation>9 October — World Post Day</translation>
    </message>
    <message>
        <source>10月15日——国际盲人节</source>
        <translation>15 October — International White Cane Day</translation>
    </message>
    <message>
        <source>10月16日——世界粮食日</source>
        <translation>16 October — World Food Day</translation>
    </message>
    <message>
        <source>10月17日——世界消除贫困日</source>
        <translation>17 October — International Day for the Eradication of Poverty</translation>
    </message>
    <message>
        <source>10月24日——联合国日</source>
        <translation>24 October — United Nations Day</translation>
    </message>
    <message>
        <source>11月8日——中国记者日</source>
        <translation>8 November — Journalists’ Day</translation>
    </message>
    <message>
        <source>11月9日——消防宣传日</source>
        <translation>9 November — Fire Safety Day</translation>
    </message>
    <message>
        <source>11月11日——光棍节</source>
        <translation>11 November — Singles’ Day</translation>
    </message>
    <message>
        <source>11月14日——世界糖尿病日</source>
        <translation>14 November — World Diabetes Day</translation>
    </message>
    <message>
        <source>11月17日——国际大学生节</source>
        <translation>17 November — International Students’ Day</translation>
    </message>
    <message>
        <source>12月1日——世界艾滋病日</source>
        <translation>1 December — World AIDS Day</translation>
    </message>
    <message>
        <source>12月3日——世界残疾人日</source>
        <translation>3 December — International Day of Persons with Disabilities</translation>
    </message>
    <message>
        <source>12月9日——世界足球日</source>
        <translation>9 December — World Football Day</translation>
    </message>
    <message>
        <source>12月20日——澳门回归纪念日</source>
        <translation>20 December — Macao’s return</translation>
    </message>
    <message>
        <source>12月25日——圣诞节</source>
        <translation>25 December — Christmas Day</translation>
    </message>
    <message>
        <source>12月29日——国际生物多样性日</source>
        <translation>29 December — International Day for Biological Diversity</translation>
    </message>
    <message>
        <source>春节（正月初一）</source>
        <translation>Spring Festival (lunar month 1, day 1)</translation>
    </message>
    <message>
        <source>元宵节（正月十五）</source>
        <translation>Lantern Festival (lunar month 1, day 15)</translation>
    </message>
    <message>
        <source>龙抬头（二月初二）</source>
        <translation>Dragon Raises Its Head (lunar month 2, day 2)</translation>
    </message>
    <message>
        <source>端午节（五月初五）</source>
        <translation>Dragon Boat Festival (lunar month 5, day 5)</translation>
    </message>
    <message>
        <source>七夕节（七月初七）</source>
        <translation>Qixi Festival (lunar month 7, day 7)</translation>
    </message>
    <message>
        <source>中元节（七月十五）</source>
        <translation>Ghost Festival (lunar month 7, day 15)</translation>
    </message>
    <message>
        <source>中秋节（八月十五）</source>
        <translation>Mid-Autumn Festival (lunar month 8, day 15)</translation>
    </message>
    <message>
        <source>重阳节（九月初九）</source>
        <translation>Double Ninth Festival (lunar month 9, day 9)</translation>
    </message>
    <message>
        <source>除夕（春节前一天）</source>
        <translation>Chinese New Year’s Eve (the day before Spring Festival)</translation>
    </message>
    <message>
        <source>腊八节（腊月初八）</source>
        <translation>Laba Festival (lunar month 12, day 8)</translation>
    </message>
    <message>
        <source>小年（腊月廿三）</source>
        <translation>Little New Year (lunar month 12, day 23)</translation>
    </message>
</context>
<context>
    <name>CommemorativeDaysMenu</name>
    <message>
        <source>农历节日</source>
        <translation>Lunar festivals</translation>
    </message>
    <message>
        <source>二十四节气</source>
        <translation>Solar terms</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>计算结果</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>DateEntry</name>
    <message>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>日</source>
        <translation>D</translation>
    </message>
    <message>
        <source>打开月历，从中选择日期。</source>
        <translation>Opens a month calendar to pick the date from.</translation>
    </message>
    <message>
        <source>%1 年</source>
        <translation>%1: Year</translation>
    </message>
    <message>
        <source>%1 月</source>
        <translation>%1: Month</translation>
    </message>
    <message>
        <source>%1 日</source>
        <translation>%1: Day</translation>
    </message>
    <message>
        <source>选择%1</source>
        <translation>%1 from the calendar</translation>
    </message>
</context>
<context>
    <name>DateOffsetPanel</name>
    <message>
        <source>某日之后（前）n天</source>
        <translation>A date ± n days</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>请输入一个日期：</source>
        <translation>Enter a date:</translation>
    </message>
    <message>
        <source>包含这天</source>
        <translation>Inclusive</translation>
    </message>
    <message>
        <source>之前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>之后</source>
        <translation>After</translation>
    </message>
    <message>
        <source>天数</source>
        <translation>Number of days</translation>
    </message>
    <message>
        <source>天</source>
        <translation>d</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message numerus="yes">
        <source>%1  之前%n天是
%2  %3</source>
        <translation>
            <numerusform>%n day before %1 is
%3, %2.</numerusform>
            <numerusform>%n days before %1 is
%3, %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  之后%n天是
%2  %3</source>
        <translation>
            <numerusform>%n day after %1 is
%3, %2.</numerusform>
            <numerusform>%n days after %1 is
%3, %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  之前%n天是
%2  %3</source>
        <comment>counting the date as the first day</comment>
        <translation>
            <numerusform>Counting %1 as day 1, day %n back is
%3, %2.</numerusform>
            <numerusform>Counting %1 as day 1, day %n back is
%3, %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1  之后%n天是
%2  %3</source>
        <comment>counting the date as the first day</comment>
        <translation>
            <numerusform>Counting %1 as day 1, day %n ahead is
%3, %2.</numerusform>
            <numerusform>Counting %1 as day 1, day %n ahead is
%3, %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DateTexts</name>
    <message>
        <source>1月</source>
        <translation>January</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>February</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>March</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>April</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>May</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>June</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>July</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>August</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>September</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>October</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>November</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>December</translation>
    </message>
    <message>
        <source>星期一</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>星期二</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>星期三</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>星期四</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>星期五</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>星期日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>%1年%2%3日</source>
        <translation>%3 %2 %1</translation>
    </message>
    <message>
        <source>%1%2日</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>年份须在100至9999之间，月份须在1至12之间；日在1、3、5、7、8、10、12月不超过31，在4、6、9、11月不超过30，在2月闰年不超过29、平年不超过28。</source>
        <translation>Year 100 to 9999, month 1 to 12; day up to 31 (months 1, 3, 5, 7, 8, 10, 12), up to 30 (4, 6, 9, 11), in February up to 29 in a leap year, else 28.</translation>
    </message>
    <message>
        <source>%1年至%2年</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>、</source>
        <comment>before the last of a list</comment>
        <translation> and </translation>
    </message>
    <message>
        <source>既是%1又是%2</source>
        <translation>both %1 and %2</translation>
    </message>
</context>
<context>
    <name>DaysBetweenPanel</name>
    <message>
        <source>距离某日多少天</source>
        <translation>Days between two dates</translation>
    </message>
    <message>
        <source>第一个日期</source>
        <translation>First date</translation>
    </message>
    <message>
        <source>第二个日期</source>
        <translation>Second date</translation>
    </message>
    <message>
        <source>请输入两个日期，来计算这两个日期之间间隔天数</source>
        <translation>Enter two dates to count the days between them.</translation>
    </message>
    <message>
        <source>提示：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>第一个日期：</source>
        <translation>First date:</translation>
    </message>
    <message>
        <source>第二个日期：</source>
        <translation>Second date:</translation>
    </message>
    <message>
        <source>允许插入节日</source>
        <translation>Holidays here</translation>
    </message>
    <message>
        <source>包含这一天</source>
        <translation>Inclusive</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>节日日期将只允许插入到第一个日期中。</source>
        <translation>Holidays will now go into the first date only.</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>节日日期将只允许插入到第二个日期中。</source>
        <translation>Holidays will now go into the second date only.</translation>
    </message>
    <message numerus="yes">
        <source>%1在%2之后%n天</source>
        <translation>
            <numerusform>%1 is %n day after %2.</numerusform>
            <numerusform>%1 is %n days after %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>您输入的两个日期是同一天！</source>
        <translation>The two dates are the same day!</translation>
    </message>
    <message numerus="yes">
        <source>%1在%2之前%n天</source>
        <translation>
            <numerusform>%1 is %n day before %2.</numerusform>
            <numerusform>%1 is %n days before %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>节日插入第一个日期</source>
        <translation>Holidays go into the first date</translation>
    </message>
    <message>
        <source>节日插入第二个日期</source>
        <translation>Holidays go into the second date</translation>
    </message>
    <message numerus="yes">
        <source>%1在%2之后%n天</source>
        <comment>counting both days</comment>
        <translation>
            <numerusform>%n day from %2 to %1, both counted.</numerusform>
            <numerusform>%n days from %2 to %1, both counted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1在%2之前%n天</source>
        <comment>counting both days</comment>
        <translation>
            <numerusform>%n day from %1 to %2, both counted.</numerusform>
            <numerusform>%n days from %1 to %2, both counted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DaysToTodayPanel</name>
    <message>
        <source>某日距离今天多少天</source>
        <translation>Days from a date to today</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>请输入一个日期</source>
        <translation>Enter a date</translation>
    </message>
    <message>
        <source>包含这一天</source>
        <translation>Inclusive</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>提示：
%1</source>
        <translation>Note:
%1</translation>
    </message>
    <message numerus="yes">
        <source>今天距离%1还有%n天</source>
        <translation>
            <numerusform>%1 is %n day from today.</numerusform>
            <numerusform>%1 is %n days from today.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1就是今天</source>
        <translation>%1 is today.</translation>
    </message>
    <message numerus="yes">
        <source>今天已经超过%1%n天</source>
        <translation>
            <numerusform>%1 was %n day ago.</numerusform>
            <numerusform>%1 was %n days ago.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>今天距离%1还有%n天</source>
        <comment>counting both days</comment>
        <translation>
            <numerusform>%n day to %1, both counted.</numerusform>
            <numerusform>%n days to %1, both counted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>今天已经超过%1%n天</source>
        <comment>counting both days</comment>
        <translation>
            <numerusform>%n day since %1, both counted.</numerusform>
            <numerusform>%n days since %1, both counted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>导出放假安排</source>
        <translation>Export holidays</translation>
    </message>
    <message>
        <source>年份：</source>
        <translation>Years:</translation>
    </message>
    <message>
        <source>包括：</source>
        <translation>Days:</translation>
    </message>
    <message>
        <source>放假和调休上班</source>
        <translation>Days off and make-up working days</translation>
    </message>
    <message>
        <source>只有放假</source>
        <translation>Days off only</translation>
    </message>
    <message>
        <source>只有调休上班</source>
        <translation>Make-up working days only</translation>
    </message>
    <message>
        <source>导出的日子</source>
        <translation>Days exported</translation>
    </message>
    <message>
        <source>包括推算的年份</source>
        <translation>Include the computed years</translation>
    </message>
</context>
<context>
    <name>Festivals</name>
    <message>
        <source>元旦</source>
        <translation>New Year’s Day</translation>
    </message>
    <message>
        <source>春节</source>
        <translation>Spring Festival</translation>
    </message>
    <message>
        <source>清明节</source>
        <translation>Qingming Festival</translation>
    </message>
    <message>
        <source>劳动节</source>
        <translation>Labour Day</translation>
    </message>
    <message>
        <source>端午节</source>
        <translation>Dragon Boat Festival</translation>
    </message>
    <message>
        <source>中秋节</source>
        <translation>Mid-Autumn Festival</translation>
    </message>
    <message>
        <source>国庆节</source>
        <translation>National Day</translation>
    </message>
    <message>
        <source>抗战胜利70周年纪念日</source>
        <translation>Victory Day 70th anniversary</translation>
    </message>
    <message>
        <source>中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日</source>
        <translation>70th anniversary of victory in the War of Resistance against Japanese Aggression and the World Anti-Fascist War</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>没有安排</source>
        <translation>nothing arranged</translation>
    </message>
    <message>
        <source>%1至%2</source>
        <translation>%1 to %2</translation>
    </message>
    <message numerus="yes">
        <source>%1放假（%n天）</source>
        <translation>
            <numerusform>%1 off (%n day)</numerusform>
            <numerusform>%1 off (%n days)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1上班</source>
        <translation>made up on %1</translation>
    </message>
    <message>
        <source>，</source>
        <translation>; </translation>
    </message>
    <message>
        <source>一</source>
        <translation>1</translation>
    </message>
    <message>
        <source>二</source>
        <translation>2</translation>
    </message>
    <message>
        <source>三</source>
        <translation>3</translation>
    </message>
    <message>
        <source>四</source>
        <translation>4</translation>
    </message>
    <message>
        <source>五</source>
        <translation>5</translation>
    </message>
    <message>
        <source>六</source>
        <translation>6</translation>
    </message>
    <message>
        <source>七</source>
        <translation>7</translation>
    </message>
    <message>
        <source>八</source>
        <translation>8</translation>
    </message>
    <message>
        <source>九</source>
        <translation>9</translation>
    </message>
    <message>
        <source>十</source>
        <translation>10</translation>
    </message>
    <message>
        <source>导入放假安排</source>
        <translation>Import a holiday arrangement</translation>
    </message>
    <message>
        <source>把国务院办公厅关于某年部分节假日安排的通知全文或其中各条粘贴到这里。</source>
        <translation>Paste the State Council’s notice of a year’s holiday arrangement here, whole or only its numbered items.</translation>
    </message>
    <message>
        <source>通知的文字</source>
        <translation>Text of the notice</translation>
    </message>
    <message>
        <source>识别结果：</source>
        <translation>What was read:</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>What was read</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;原为：%1</source>
        <translation>    was: %1</translation>
    </message>
    <message>
        <source>本软件还没有%1年的安排。</source>
        <translation>Orvalen has no arrangement for %1 yet.</translation>
    </message>
    <message>
        <source>与本软件已有的安排（%1）不同：上面以“原为”列出了原来的安排。</source>
        <translation>This differs from the arrangement Orvalen has (%1): the lines marked “was” above give it.</translation>
    </message>
    <message>
        <source>与本软件已有的安排相同</source>
        <translation>This is the same as the arrangement Orvalen has.</translation>
    </message>
    <message>
        <source>本软件自带</source>
        <translation>shipped with Orvalen</translation>
    </message>
    <message>
        <source>按现行放假办法推算</source>
        <translation>computed by the rules in force</translation>
    </message>
    <message>
        <source>取自用户文件</source>
        <translation>from your own file</translation>
    </message>
    <message>
        <source>没有找到通知安排的是哪一年</source>
        <translation>the text does not say which year it arranges</translation>
    </message>
    <message>
        <source>只能导入%1年至%2年的安排，文中是%3年</source>
        <translation>only the years %1 to %2 can be imported; the text arranges %3</translation>
    </message>
    <message>
        <source>没有找到任何节日的放假安排</source>
        <translation>no festival with its days off was found</translation>
    </message>
    <message>
        <source>没有找到放假日期</source>
        <translation>no days off found</translation>
    </message>
    <message>
        <source>没有%1这一天</source>
        <translation>there is no such day as %1</translation>
    </message>
    <message>
        <source>%1是%2，与文中所写的星期不符</source>
        <translation>%1 is a %2, not the weekday the text gives</translation>
    </message>
    <message>
        <source>%1不属于这一年的安排</source>
        <translation>%1 is not in the year arranged</translation>
    </message>
    <message>
        <source>%1在放假期间，不能调休上班</source>
        <translation>%1 lies within the days off and cannot be a make-up working day</translation>
    </message>
    <message>
        <source>%1写了两次</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>第%1条（%2）：%3</source>
        <translation>Item %1 (%2): %3.</translation>
    </message>
    <message>
        <source>%1日</source>
        <comment>the day after a date of the same month; %2: its month, where a language names it again</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>本软件还没有%1年的安排；这一年的安排要含春节、并与已有的年份相连，才能使用。</source>
        <translation>Orvalen has no arrangement for %1 yet; it can use one only if the notice includes Spring Festival and the year adjoins the years it has.</translation>
    </message>
    <message>
        <source>不知道是哪个节日</source>
        <translation>names no festival Orvalen knows</translation>
    </message>
    <message>
        <source>第%1条：%2</source>
        <translation>Item %1: %2.</translation>
    </message>
    <message>
        <source>文字太长，远超一份通知的篇幅，没有识别。</source>
        <translation>The text is far longer than any notice; it was not read.</translation>
    </message>
    <message>
        <source>识别(&amp;R)</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>日期中有不认识的字符“%1”</source>
        <translation>a date holds a character that is not understood, “%1”</translation>
    </message>
    <message>
        <source>日期中有看不见的字符U+%1</source>
        <translation>a date holds an invisible character, U+%1</translation>
    </message>
    <message>
        <source>%1，结束的日期早于开始的日期</source>
        <translation>the range from %2 to %3 ends before it begins</translation>
    </message>
    <message>
        <source>文中写共%1天，所写的放假日期却是%2天</source>
        <translation>the text says %1 days in all, but the days off it gives come to %2</translation>
    </message>
    <message>
        <source>与其余各条所合的%1年不符，没有哪一年与各条都相符</source>
        <translation>does not fit %1, the year the other items fit; no year fits them all</translation>
    </message>
    <message>
        <source>%1（推算）</source>
        <translation>%1 (estimate)</translation>
    </message>
    <message>
        <source>部分取自用户文件、其余推算</source>
        <translation>partly from your own file, the rest estimated</translation>
    </message>
    <message>
        <source>看不出“%1”是几天</source>
        <translation>“%1” gives no number of days that can be read</translation>
    </message>
    <message>
        <source>其后的“%1”一段也写有放假或上班的日期</source>
        <translation>the text after it, “%1”, gives days off or working days of its own</translation>
    </message>
    <message>
        <source>放假日期不相连，%1不放假</source>
        <translation>the days off are not one break: %1 is not among them</translation>
    </message>
    <message>
        <source>前面已有一条写这个节日的安排</source>
        <translation>an earlier item already arranges this festival</translation>
    </message>
    <message>
        <source>通知的标题只写了%1，没有这个节日</source>
        <translation>the notice&apos;s title names only %1, not this festival</translation>
    </message>
    <message>
        <source>%1至%2</source>
        <comment>a range in one month; %3: its first day&apos;s number</comment>
        <translation>%3 to %2</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a problem of the whole text</comment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>LunarDatePanel</name>
    <message>
        <source>农历日期</source>
        <translation>Lunar dates</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Birth date</translation>
    </message>
    <message>
        <source>农历：</source>
        <translation>Lunar:</translation>
    </message>
    <message>
        <source>农历年份</source>
        <translation>Lunar year</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>闰月</source>
        <translation>Leap month</translation>
    </message>
    <message>
        <source>换算成公历</source>
        <translation>To Gregorian</translation>
    </message>
    <message>
        <source>下一次是哪天</source>
        <translation>Next occurrence</translation>
    </message>
    <message>
        <source>出生日期：</source>
        <translation>Birth date:</translation>
    </message>
    <message>
        <source>计算年龄</source>
        <translation>Work out age</translation>
    </message>
    <message>
        <source>提示：推算下一次时，该月只有29天则三十取廿九，当年没有这个闰月则取同名的月份。</source>
        <translation>Note: a missing 30th falls on the 29th, a missing leap month on the ordinary month. Nominal age (虚岁) counts 1 at birth and adds a year at each Spring Festival.</translation>
    </message>
    <message>
        <source>%1是%2，%3。</source>
        <translation>%1 is %3, %2.</translation>
    </message>
    <message>
        <source>%1下一次是%2，%3，就是今天。</source>
        <translation>%1 is today, %3, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1下一次是%2，%3，还有%n天。</source>
        <translation>
            <numerusform>%1 next falls on %3, %2, in %n day.</numerusform>
            <numerusform>%1 next falls on %3, %2, in %n days.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1出生（%2），今天周岁%n岁，虚岁%3岁。</source>
        <translation>
            <numerusform>Born %1 (%2): %n year old today, nominal age %3.</numerusform>
            <numerusform>Born %1 (%2): %n years old today, nominal age %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1出生，今天周岁%n岁。</source>
        <translation>
            <numerusform>Born %1: %n year old today.</numerusform>
            <numerusform>Born %1: %n years old today.</numerusform>
        </translation>
    </message>
    <message>
        <source>导出农历日期…</source>
        <translation>Export lunar dates…</translation>
    </message>
    <message>
        <source>农历月</source>
        <translation>Lunar month</translation>
    </message>
    <message>
        <source>农历日</source>
        <translation>Lunar day</translation>
    </message>
    <message>
        <source>这年没有闰%1，按%1</source>
        <translation>this year has no leap month %1, so lunar month %1 is used</translation>
    </message>
    <message>
        <source>这年没有闰%1，%1也没有三十，按廿九</source>
        <translation>this year has no leap month %1, and lunar month %1 has no 30th, so the 29th is used</translation>
    </message>
    <message>
        <source>这年闰%1没有三十，按廿九</source>
        <translation>leap month %1 has no 30th this year, so the 29th is used</translation>
    </message>
    <message>
        <source>这年%1没有三十，按廿九</source>
        <translation>lunar month %1 has no 30th this year, so the 29th is used</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>这年没有2月29日，生日按3月1日算</source>
        <translation>no 29 February this year: the birthday is 1 March</translation>
    </message>
    <message numerus="yes">
        <source>%1出生（%2），今天周岁%n岁（%3），虚岁%4岁。</source>
        <translation>
            <numerusform>Born %1 (%2): %n year old today (%3), nominal age %4.</numerusform>
            <numerusform>Born %1 (%2): %n years old today (%3), nominal age %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1出生，今天周岁%n岁（%2）。</source>
        <translation>
            <numerusform>Born %1: %n year old today (%2).</numerusform>
            <numerusform>Born %1: %n years old today (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LunarExportDialog</name>
    <message>
        <source>导出农历日期</source>
        <translation>Export lunar dates</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>农历年份：</source>
        <translation>Lunar years:</translation>
    </message>
    <message>
        <source>每年按平月</source>
        <translation>The ordinary month every year</translation>
    </message>
    <message>
        <source>名称不能为空！</source>
        <translation>The name cannot be empty!</translation>
    </message>
</context>
<context>
    <name>LunarTexts</name>
    <message>
        <source>正月</source>
        <translation>1</translation>
    </message>
    <message>
        <source>二月</source>
        <translation>2</translation>
    </message>
    <message>
        <source>三月</source>
        <translation>3</translation>
    </message>
    <message>
        <source>四月</source>
        <translation>4</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>5</translation>
    </message>
    <message>
        <source>六月</source>
        <translation>6</translation>
    </message>
    <message>
        <source>七月</source>
        <translation>7</translation>
    </message>
    <message>
        <source>八月</source>
        <translation>8</translation>
    </message>
    <message>
        <source>九月</source>
        <translation>9</translation>
    </message>
    <message>
        <source>十月</source>
        <translation>10</translation>
    </message>
    <message>
        <source>冬月</source>
        <translation>11</translation>
    </message>
    <message>
        <source>腊月</source>
        <translation>12</translation>
    </message>
    <message>
        <source>春节</source>
        <translation>Spring Festival</translation>
    </message>
    <message>
        <source>元宵节</source>
        <translation>Lantern Festival</translation>
    </message>
    <message>
        <source>龙抬头</source>
        <translation>Dragon Raises Its Head</translation>
    </message>
    <message>
        <source>端午节</source>
        <translation>Dragon Boat Festival</translation>
    </message>
    <message>
        <source>七夕节</source>
        <translation>Qixi Festival</translation>
    </message>
    <message>
        <source>中元节</source>
        <translation>Ghost Festival</translation>
    </message>
    <message>
        <source>中秋节</source>
        <translation>Mid-Autumn Festival</translation>
    </message>
    <message>
        <source>重阳节</source>
        <translation>Double Ninth Festival</translation>
    </message>
    <message>
        <source>除夕</source>
        <translation>Chinese New Year’s Eve</translation>
    </message>
    <message>
        <source>小寒</source>
        <translation>Minor Cold</translation>
    </message>
    <message>
        <source>大寒</source>
        <translation>Major Cold</translation>
    </message>
    <message>
        <source>立春</source>
        <translation>Start of Spring</translation>
    </message>
    <message>
        <source>雨水</source>
        <translation>Rain Water</translation>
    </message>
    <message>
        <source>惊蛰</source>
        <translation>Awakening of Insects</translation>
    </message>
    <message>
        <source>春分</source>
        <translation>Spring Equinox</translation>
    </message>
    <message>
        <source>清明</source>
        <translation>Pure Brightness</translation>
    </message>
    <message>
        <source>谷雨</source>
        <translation>Grain Rain</translation>
    </message>
    <message>
        <source>立夏</source>
        <translation>Start of Summer</translation>
    </message>
    <message>
        <source>小满</source>
        <translation>Grain Buds</translation>
    </message>
    <message>
        <source>芒种</source>
        <translation>Grain in Ear</translation>
    </message>
    <message>
        <source>夏至</source>
        <translation>Summer Solstice</translation>
    </message>
    <message>
        <source>小暑</source>
        <translation>Minor Heat</translation>
    </message>
    <message>
        <source>大暑</source>
        <translation>Major Heat</translation>
    </message>
    <message>
        <source>立秋</source>
        <translation>Start of Autumn</translation>
    </message>
    <message>
        <source>处暑</source>
        <translation>End of Heat</translation>
    </message>
    <message>
        <source>白露</source>
        <translation>White Dew</translation>
    </message>
    <message>
        <source>秋分</source>
        <translation>Autumn Equinox</translation>
    </message>
    <message>
        <source>寒露</source>
        <translation>Cold Dew</translation>
    </message>
    <message>
        <source>霜降</source>
        <translation>Frost’s Descent</translation>
    </message>
    <message>
        <source>立冬</source>
        <translation>Start of Winter</translation>
    </message>
    <message>
        <source>小雪</source>
        <translation>Minor Snow</translation>
    </message>
    <message>
        <source>大雪</source>
        <translation>Major Snow</translation>
    </message>
    <message>
        <source>冬至</source>
        <translation>Winter Solstice</translation>
    </message>
    <message>
        <source>农历%1年闰%2%3</source>
        <translation>Lunar year %1, leap month %2, day %3</translation>
    </message>
    <message>
        <source>农历%1年%2%3</source>
        <translation>Lunar year %1, month %2, day %3</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation> and </translation>
    </message>
    <message>
        <source>初一</source>
        <translation>1</translation>
    </message>
    <message>
        <source>初二</source>
        <translation>2</translation>
    </message>
    <message>
        <source>初三</source>
        <translation>3</translation>
    </message>
    <message>
        <source>初四</source>
        <translation>4</translation>
    </message>
    <message>
        <source>初五</source>
        <translation>5</translation>
    </message>
    <message>
        <source>初六</source>
        <translation>6</translation>
    </message>
    <message>
        <source>初七</source>
        <translation>7</translation>
    </message>
    <message>
        <source>初八</source>
        <translation>8</translation>
    </message>
    <message>
        <source>初九</source>
        <translation>9</translation>
    </message>
    <message>
        <source>初十</source>
        <translation>10</translation>
    </message>
    <message>
        <source>十一</source>
        <translation>11</translation>
    </message>
    <message>
        <source>十二</source>
        <translation>12</translation>
    </message>
    <message>
        <source>十三</source>
        <translation>13</translation>
    </message>
    <message>
        <source>十四</source>
        <translation>14</translation>
    </message>
    <message>
        <source>十五</source>
        <translation>15</translation>
    </message>
    <message>
        <source>十六</source>
        <translation>16</translation>
    </message>
    <message>
        <source>十七</source>
        <translation>17</translation>
    </message>
    <message>
        <source>十八</source>
        <translation>18</translation>
    </message>
    <message>
        <source>十九</source>
        <translation>19</translation>
    </message>
    <message>
        <source>二十</source>
        <translation>20</translation>
    </message>
    <message>
        <source>廿一</source>
        <translation>21</translation>
    </message>
    <message>
        <source>廿二</source>
        <translation>22</translation>
    </message>
    <message>
        <source>廿三</source>
        <translation>23</translation>
    </message>
    <message>
        <source>廿四</source>
        <translation>24</translation>
    </message>
    <message>
        <source>廿五</source>
        <translation>25</translation>
    </message>
    <message>
        <source>廿六</source>
        <translation>26</translation>
    </message>
    <message>
        <source>廿七</source>
        <translation>27</translation>
    </message>
    <message>
        <source>廿八</source>
        <translation>28</translation>
    </message>
    <message>
        <source>廿九</source>
        <translation>29</translation>
    </message>
    <message>
        <source>三十</source>
        <translation>30</translation>
    </message>
    <message>
        <source>甲</source>
        <translation>Jia</translation>
    </message>
    <message>
        <source>乙</source>
        <translation>Yi</translation>
    </message>
    <message>
        <source>丙</source>
        <translation>Bing</translation>
    </message>
    <message>
        <source>丁</source>
        <translation>Ding</translation>
    </message>
    <message>
        <source>戊</source>
        <translation>Wu</translation>
    </message>
    <message>
        <source>己</source>
        <translation>Ji</translation>
    </message>
    <message>
        <source>庚</source>
        <translation>Geng</translation>
    </message>
    <message>
        <source>辛</source>
        <translation>Xin</translation>
    </message>
    <message>
        <source>壬</source>
        <translation>Ren</translation>
    </message>
    <message>
        <source>癸</source>
        <translation>Gui</translation>
    </message>
    <message>
        <source>子</source>
        <translation>zi</translation>
    </message>
    <message>
        <source>丑</source>
        <translation>chou</translation>
    </message>
    <message>
        <source>寅</source>
        <translation>yin</translation>
    </message>
    <message>
        <source>卯</source>
        <translation>mao</translation>
    </message>
    <message>
        <source>辰</source>
        <translation>chen</translation>
    </message>
    <message>
        <source>巳</source>
        <translation>si</translation>
    </message>
    <message>
        <source>午</source>
        <translation>wu</translation>
    </message>
    <message>
        <source>未</source>
        <translation>wei</translation>
    </message>
    <message>
        <source>申</source>
        <translation>shen</translation>
    </message>
    <message>
        <source>酉</source>
        <translation>you</translation>
    </message>
    <message>
        <source>戌</source>
        <translation>xu</translation>
    </message>
    <message>
        <source>亥</source>
        <translation>hai</translation>
    </message>
    <message>
        <source>农历闰%1%2</source>
        <translation>Lunar leap month %1, day %2</translation>
    </message>
    <message>
        <source>农历%1%2</source>
        <translation>Lunar month %1, day %2</translation>
    </message>
    <message>
        <source>闰%1</source>
        <translation>leap month %1</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a lunar month&apos;s name on its first day</comment>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>农历%1年%2—%3年%4</source>
        <translation>Lunar year %1, %2 – year %3, %4</translation>
    </message>
    <message>
        <source>农历%1年%2—%3</source>
        <translation>Lunar year %1, %2 – %3</translation>
    </message>
    <message>
        <source>农历%1年%2</source>
        <translation>Lunar year %1, %2</translation>
    </message>
    <message>
        <source>%1年闰%2%3</source>
        <translation>year %1, leap month %2, day %3</translation>
    </message>
    <message>
        <source>%1年%2%3</source>
        <translation>year %1, month %2, day %3</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>an ordinary lunar month</comment>
        <translation>month %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a lunar date and its solar term</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>闰%1</source>
        <comment>a leap month&apos;s name on its first day</comment>
        <translation>Leap %1</translation>
    </message>
    <message>
        <source>腊八节</source>
        <translation>Laba Festival</translation>
    </message>
    <message>
        <source>小年</source>
        <translation>Little New Year</translation>
    </message>
    <message>
        <source>农历%1年%2—%3</source>
        <comment>two ordinary months; %4, %5: their numbers</comment>
        <translation>Lunar year %1, months %4–%5</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>退出。</source>
        <translation>Quit.</translation>
    </message>
    <message>
        <source>使用独立于系统时间的日期</source>
        <translation>Use a date of your own instead of the system’s.</translation>
    </message>
    <message>
        <source>这是什么？</source>
        <translation>What is this?</translation>
    </message>
    <message>
        <source>计算。</source>
        <translation>Calculate.</translation>
    </message>
    <message>
        <source>本软件的版权归 Orvalen 开发组所有。</source>
        <translation>Orvalen is copyright of the Orvalen team.</translation>
    </message>
    <message>
        <source>Orvalen  V%1</source>
        <translation>Orvalen %1</translation>
    </message>
    <message>
        <source>欢迎使用本软件，如果发现问题、bug请告诉我们！</source>
        <translation>Welcome! If you find a problem or a bug, please tell us.</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>计算(&amp;C)</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>插入节日(&amp;I)</source>
        <translation>&amp;Insert holiday</translation>
    </message>
    <message>
        <source>免责声明</source>
        <translation>Disclaimer</translation>
    </message>
    <message>
        <source>这里所述的节日名称、日期均来自网络，本软件及作者均不对该节日名称、日期的准确性负责，由节日名称、日期的错误所带来的问题与本软件及作者无关。如有疑问请自行输入</source>
        <translation>The names and dates of these holidays come from the Internet. Neither Orvalen nor its authors answer for their accuracy or for any problem an error in them may cause. If in doubt, please type the date yourself.</translation>
    </message>
    <message>
        <source>本软件使用的时间是%1</source>
        <translation>Orvalen takes today to be %1</translation>
    </message>
    <message>
        <source>农历只能显示%1至%2之间的日期。</source>
        <translation>Lunar dates can be shown only from %1 to %2.</translation>
    </message>
    <message>
        <source>导入放假安排(&amp;I)…</source>
        <translation>&amp;Import holidays…</translation>
    </message>
    <message>
        <source>导出放假安排(&amp;E)…</source>
        <translation>&amp;Export holidays…</translation>
    </message>
</context>
<context>
    <name>MonthPage</name>
    <message>
        <source>%1（推算）</source>
        <translation>%1 (holidays estimated)</translation>
    </message>
    <message>
        <source>休</source>
        <comment>a day&apos;s spoken name</comment>
        <translation>day off</translation>
    </message>
    <message>
        <source>班</source>
        <comment>a day&apos;s spoken name</comment>
        <translation>working day</translation>
    </message>
    <message>
        <source>休</source>
        <comment>a day&apos;s mark</comment>
        <translation>off</translation>
    </message>
    <message>
        <source>班</source>
        <comment>a day&apos;s mark</comment>
        <translation>work</translation>
    </message>
    <message>
        <source>上一年</source>
        <translation>Previous year</translation>
    </message>
    <message>
        <source>上一月</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>下一月</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>下一年</source>
        <translation>Next year</translation>
    </message>
    <message>
        <source>一</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>二</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>三</source>
        <translation>We</translation>
    </message>
    <message>
        <source>四</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>五</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>六</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>%1年%2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>今天</source>
        <comment>the working date&apos;s day</comment>
        <translation>today</translation>
    </message>
    <message>
        <source>上个月</source>
        <translation>previous month</translation>
    </message>
    <message>
        <source>下个月</source>
        <translation>next month</translation>
    </message>
    <message>
        <source>，</source>
        <comment>between a day&apos;s parts</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Ordinals</name>
    <message>
        <source>%1</source>
        <comment>a place ending in 1 but not 11: 1st, 21st, 101st</comment>
        <translation>%1st</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a place ending in 2 but not 12: 2nd, 22nd</comment>
        <translation>%1nd</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a place ending in 3 but not 13: 3rd, 23rd</comment>
        <translation>%1rd</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>any other place: 4th, 11th, 12th, 13th, 111th</comment>
        <translation>%1th</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>当前栏目不允许插入日期！</source>
        <translation>This panel has no date to insert a holiday into!</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>PanelTable</name>
    <message>
        <source>系统当前时间      (&amp;T)</source>
        <translation>System time (&amp;T)</translation>
    </message>
    <message>
        <source>显示系统当期日期及时间。</source>
        <translation>Shows the system’s date and time.</translation>
    </message>
    <message>
        <source>某日距离今天多少天(&amp;B)</source>
        <translation>Days to today (&amp;B)</translation>
    </message>
    <message>
        <source>计算某年某月某日距离今天有多少天。</source>
        <translation>Counts the days from a date to today.</translation>
    </message>
    <message>
        <source>某日距离某日多少天(&amp;M)</source>
        <translation>Days between (&amp;M)</translation>
    </message>
    <message>
        <source>计算某年某月某日距离某年某月某日有多啊少天。</source>
        <translation>Counts the days between two dates.</translation>
    </message>
    <message>
        <source>今天之后（前）n天 (&amp;W)</source>
        <translation>Today ± n days (&amp;W)</translation>
    </message>
    <message>
        <source>计算今天之后或之前n天是几月几日。</source>
        <translation>Finds the date n days before or after today.</translation>
    </message>
    <message>
        <source>某日之后（前）n天 (&amp;H)</source>
        <translation>Date ± n days (&amp;H)</translation>
    </message>
    <message>
        <source>计算某年某月某日之后或之前n天是几月几日。</source>
        <translation>Finds the date n days before or after a given date.</translation>
    </message>
    <message>
        <source>工作日计算        (&amp;G)</source>
        <translation>Working days (&amp;G)</translation>
    </message>
    <message>
        <source>计算两个日期之间的工作日天数，或某日之后（前）第n个工作日。</source>
        <translation>Counts working days between two dates, or finds the n-th working day.</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>About (&amp;A)</translation>
    </message>
    <message>
        <source>关于本软件。</source>
        <translation>About Orvalen.</translation>
    </message>
    <message>
        <source>农历日期换算      (&amp;L)</source>
        <translation>Lunar dates (&amp;L)</translation>
    </message>
    <message>
        <source>输入农历日期，换算成公历日期，或推算下一个农历生日、纪念日。</source>
        <translation>Converts a lunar date, or finds the next lunar birthday or anniversary.</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>输入非法</source>
        <translation>Invalid input</translation>
    </message>
    <message>
        <source>日期非法</source>
        <translation>Invalid date</translation>
    </message>
    <message>
        <source>年、月、日、有空值，请检查！</source>
        <translation>The year, month or day is empty.</translation>
    </message>
    <message>
        <source>年、月、日或天数为空，请检查！</source>
        <translation>The year, month, day or number of days is empty.</translation>
    </message>
    <message>
        <source>年、月、日必须是整数，请检查！</source>
        <translation>The year, month and day must be whole numbers.</translation>
    </message>
    <message>
        <source>年份越界!</source>
        <translation>Year out of range!</translation>
    </message>
    <message>
        <source>月份非法!</source>
        <translation>Invalid month!</translation>
    </message>
    <message>
        <source>日期非法!</source>
        <translation>Invalid date!</translation>
    </message>
    <message>
        <source>年、月、日有空值，请检查！</source>
        <translation>A year, month or day is empty.</translation>
    </message>
    <message>
        <source>第一个日期年份越界!</source>
        <translation>The first date’s year is out of range!</translation>
    </message>
    <message>
        <source>第一个日期月份非法!</source>
        <translation>The first date’s month is invalid!</translation>
    </message>
    <message>
        <source>第二个日期年份越界!</source>
        <translation>The second date’s year is out of range!</translation>
    </message>
    <message>
        <source>第二个日期月份非法!</source>
        <translation>The second date’s month is invalid!</translation>
    </message>
    <message>
        <source>第一个日期的日非法!</source>
        <translation>The first date’s day is invalid!</translation>
    </message>
    <message>
        <source>第二个日期的日非法!</source>
        <translation>The second date’s day is invalid!</translation>
    </message>
    <message>
        <source>输入的天数为空，请输入一个天数！</source>
        <translation>The number of days is empty. Please enter one!</translation>
    </message>
    <message>
        <source>输入的天数必须是整数，请检查！</source>
        <translation>The number of days must be a whole number.</translation>
    </message>
    <message>
        <source>输入的天数为负，请检查！</source>
        <translation>The number of days cannot be negative.</translation>
    </message>
    <message>
        <source>输入的天数必须是数字，请检查！</source>
        <translation>The number of days must be a number.</translation>
    </message>
    <message>
        <source>农历节日只能插入1900年至2100年之间的日期！</source>
        <translation>Lunar festivals can only be inserted for the years 1900 to 2100!</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>节气只能插入1900年至2100年之间的日期！</source>
        <translation>Solar terms can only be inserted for the years 1900 to 2100!</translation>
    </message>
    <message>
        <source>工作日数必须是正整数，请检查！</source>
        <translation>The number of working days must be a whole number of 1 or more.</translation>
    </message>
    <message>
        <source>超出范围</source>
        <translation>Out of range</translation>
    </message>
    <message>
        <source>计算结果超出了100年1月1日至9999年12月31日的范围！</source>
        <translation>The answer would lie outside 1 January 100 to 31 December 9999!</translation>
    </message>
    <message>
        <source>输入的内容太长，一个输入框最多只能容纳%1个字符，请检查！</source>
        <translation>That is too long: a box holds at most %1 characters.</translation>
    </message>
    <message>
        <source>工作日只能在%1至%2之间计算（这些年份的法定节假日安排已收录或可按现行放假办法推算）；其他年份的安排可以自己写入%3。</source>
        <translation>Working days can only be counted from %1 to %2 (the years whose holidays are published or can be estimated by the rules in force); the arrangements of other years can go into %3.</translation>
    </message>
    <message>
        <source>农历年份为空，请输入一个年份！</source>
        <translation>The lunar year is empty. Please enter one!</translation>
    </message>
    <message>
        <source>农历年份必须是整数，请检查！</source>
        <translation>The lunar year must be a whole number.</translation>
    </message>
    <message>
        <source>农历%1年没有闰%2！</source>
        <translation>Lunar year %1 has no leap month %2!</translation>
    </message>
    <message>
        <source>农历%1年%2只有29天，没有三十！</source>
        <translation>In lunar year %1, %2 has only 29 days; it has no 30th.</translation>
    </message>
    <message>
        <source>出生日期不能晚于今天！</source>
        <translation>The birth date cannot be later than today!</translation>
    </message>
    <message>
        <source>农历日期只能在农历%1至%2之间换算！</source>
        <translation>Lunar dates can only be converted from lunar %1 to lunar %2!</translation>
    </message>
    <message>
        <source>%1年没有%2！</source>
        <translation>%1 has no %2.</translation>
    </message>
    <message>
        <source>农历日期只能在农历%1至%2之间换算！</source>
        <comment>of a Gregorian date; %3, %4: the calendar&apos;s first and last Gregorian day</comment>
        <translation>Lunar dates can be shown only from %3 to %4.</translation>
    </message>
</context>
<context>
    <name>ResultLabel</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>SpanText</name>
    <message numerus="yes">
        <source>%n年</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n个月</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n周</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weeks</numerusform>
        </translation>
    </message>
    <message>
        <source>（共%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>（共%1%2）</source>
        <translation> (%1, %2)</translation>
    </message>
    <message>
        <source>相差%1%2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>相差%1%2%3</source>
        <translation>%1, %2%3</translation>
    </message>
    <message>
        <source>相差%1%2%3%4</source>
        <translation>%1, %2, %3%4</translation>
    </message>
</context>
<context>
    <name>TodayOffsetPanel</name>
    <message>
        <source>今天之后（前）n天</source>
        <translation>Today ± n days</translation>
    </message>
    <message>
        <source>请输入一个天数：</source>
        <translation>Number of days:</translation>
    </message>
    <message>
        <source>请不要输入负数！</source>
        <translation>Not negative!</translation>
    </message>
    <message>
        <source>天数</source>
        <translation>Number of days</translation>
    </message>
    <message>
        <source>之前</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>之后</source>
        <translation>Ahead</translation>
    </message>
    <message>
        <source>包含今天</source>
        <translation>Count today</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message numerus="yes">
        <source>今天之前%n天是%1  %2</source>
        <translation>
            <numerusform>%n day before today is %2, %1.</numerusform>
            <numerusform>%n days before today is %2, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>今天之后%n天是%1  %2</source>
        <translation>
            <numerusform>%n day after today is %2, %1.</numerusform>
            <numerusform>%n days after today is %2, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>今天之前%n天是%1  %2</source>
        <comment>counting today as the first day</comment>
        <translation>
            <numerusform>Counting today as day 1, day %n back is %2, %1.</numerusform>
            <numerusform>Counting today as day 1, day %n back is %2, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>今天之后%n天是%1  %2</source>
        <comment>counting today as the first day</comment>
        <translation>
            <numerusform>Counting today as day 1, day %n ahead is %2, %1.</numerusform>
            <numerusform>Counting today as day 1, day %n ahead is %2, %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorkdayFile</name>
    <message>
        <source>工作日安排文件%1是指向不存在的文件的链接，没有读取，仍使用本软件自带的安排。</source>
        <translation>The working-day file %1 is a link to a file that does not exist. It was not read; Orvalen’s own arrangements are used.</translation>
    </message>
    <message>
        <source>工作日安排文件%1不是普通文件，没有读取，仍使用本软件自带的安排。</source>
        <translation>The working-day file %1 is not a regular file. It was not read; Orvalen’s own arrangements are used.</translation>
    </message>
    <message>
        <source>工作日安排文件%1无法读取，仍使用本软件自带的安排。</source>
        <translation>The working-day file %1 cannot be read; Orvalen’s own arrangements are used.</translation>
    </message>
    <message>
        <source>工作日安排文件%1超过1 MB，没有读取，仍使用本软件自带的安排。</source>
        <translation>The working-day file %1 is larger than 1 MB. It was not read; Orvalen’s own arrangements are used.</translation>
    </message>
    <message>
        <source>工作日安排文件%1不是UTF-8文本，没有读取，仍使用本软件自带的安排。</source>
        <translation>The working-day file %1 is not UTF-8 text. It was not read; Orvalen’s own arrangements are used.</translation>
    </message>
    <message>
        <source>应有三列：日期、休或班、节日名称，以Tab分隔</source>
        <translation>three columns are needed, separated by tabs: the date, 休 or 班, and the festival</translation>
    </message>
    <message>
        <source>日期应写作年-月-日，例如2027-01-01</source>
        <translation>the date must be written year-month-day, for example 2027-01-01</translation>
    </message>
    <message>
        <source>日期应在0100-01-01至9999-12-31之间</source>
        <translation>the date must lie between 0100-01-01 and 9999-12-31</translation>
    </message>
    <message>
        <source>没有这一天</source>
        <translation>there is no such day</translation>
    </message>
    <message>
        <source>第二列应为“休”或“班”</source>
        <translation>the second column must be 休 or 班</translation>
    </message>
    <message>
        <source>这一天在前面已经写过</source>
        <translation>this day is listed already</translation>
    </message>
    <message>
        <source>第%1行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>另有%n行无法读取，没有列出。</source>
        <translation>
            <numerusform>One more line cannot be read and is not listed.</numerusform>
            <numerusform>%n more lines cannot be read and are not listed.</numerusform>
        </translation>
    </message>
    <message>
        <source>工作日安排文件%1中有无法读取的行，已跳过，其余照常使用：
%2</source>
        <translation>Some lines of the working-day file %1 cannot be read and were skipped; the rest is used:
%2</translation>
    </message>
    <message>
        <source>工作日安排文件%1中%2的日子没有使用：已收录和推算的年份之外，只能整年写出（含春节），并与这些年份相连。</source>
        <translation>The days of %2 in the working-day file %1 are not used: beyond the published and estimated years, a year must be given whole (with its Spring Festival) and follow on from them.</translation>
    </message>
    <message>
        <source>工作日安排文件%1无法完整读取，为免丢失其中的内容，放假安排没有保存。</source>
        <translation>The working-day file %1 could not be read whole; so as not to lose what it holds, the arrangement was not saved.</translation>
    </message>
    <message>
        <source>放假安排没有保存：没有写入%1的权限。原有的文件没有改动。</source>
        <translation>The arrangement was not saved: there is no permission to write %1. The file as it was is unchanged.</translation>
    </message>
    <message>
        <source>放假安排没有保存：%1是只读文件。原有的文件没有改动。</source>
        <translation>The arrangement was not saved: %1 is a read-only file. The file as it was is unchanged.</translation>
    </message>
    <message>
        <source>放假安排没有保存：另一个程序正在写入%1，请稍后再试。</source>
        <translation>The arrangement was not saved: another program is writing %1. Try again in a moment.</translation>
    </message>
    <message>
        <source>放假安排没有保存：磁盘空间不足，无法写入%1。原有的文件没有改动。</source>
        <translation>The arrangement was not saved: the disk is too full to write %1. The file as it was is unchanged.</translation>
    </message>
    <message>
        <source>放假安排没有保存：%1不是普通文件（例如是一个文件夹）。</source>
        <translation>The arrangement was not saved: %1 is not a regular file (it may be a folder).</translation>
    </message>
    <message>
        <source>放假安排没有保存：无法写入%1。原有的文件没有改动。</source>
        <translation>The arrangement was not saved: %1 could not be written. The file as it was is unchanged.</translation>
    </message>
    <message>
        <source>放假安排没有保存：%1写入后将超过1 MB，本软件将不再读取它。原有的文件没有改动。</source>
        <translation>The arrangement was not saved: %1 would grow past 1 MB, and Orvalen would no longer read it. The file as it was is unchanged.</translation>
    </message>
    <message>
        <source>放假安排没有保存：%1不是文件夹，工作日安排文件无法写在其中。</source>
        <translation>The arrangement was not saved: %1 is not a folder, so the working-day file cannot be written in it.</translation>
    </message>
    <message>
        <source>放假安排没有保存：工作日安排文件是指向文件夹%1中的链接，而这个文件夹不存在。</source>
        <translation>The arrangement was not saved: the working-day file is a link into the folder %1, which does not exist.</translation>
    </message>
    <message>
        <source>文件没有保存：没有写入%1的权限。</source>
        <translation>The file was not saved: no permission to write %1.</translation>
    </message>
    <message>
        <source>文件没有保存：%1是只读文件。原有的文件没有改动。</source>
        <translation>The file was not saved: %1 is read-only. The old file is unchanged.</translation>
    </message>
    <message>
        <source>文件没有保存：磁盘空间不足，无法写入%1。</source>
        <translation>The file was not saved: not enough disk space to write %1.</translation>
    </message>
    <message>
        <source>文件没有保存：%1不是普通文件（例如是一个文件夹）。</source>
        <translation>The file was not saved: %1 is not a regular file (a folder, for example).</translation>
    </message>
    <message>
        <source>文件没有保存：%1不是文件夹，文件无法写在其中。</source>
        <translation>The file was not saved: %1 is not a folder, so the file cannot be written in it.</translation>
    </message>
    <message>
        <source>文件没有保存：文件夹%1不存在。</source>
        <translation>The file was not saved: the folder %1 does not exist.</translation>
    </message>
    <message>
        <source>文件没有保存：无法写入%1。</source>
        <translation>The file was not saved: %1 could not be written.</translation>
    </message>
    <message>
        <source>日期应在0100-01-01至9999-12-31之间</source>
        <comment>a date argument&apos;s refusal</comment>
        <translation>The date must lie between 0100-01-01 and 9999-12-31.</translation>
    </message>
    <message>
        <source>没有这一天</source>
        <comment>a date argument&apos;s refusal</comment>
        <translation>There is no such day.</translation>
    </message>
    <message>
        <source>日期应写作年-月-日，例如2027-01-01</source>
        <comment>a date argument&apos;s refusal</comment>
        <translation>The date must be written year-month-day, for example 2027-01-01.</translation>
    </message>
</context>
<context>
    <name>WorkdayPanel</name>
    <message>
        <source>工作日计算</source>
        <translation>Working days</translation>
    </message>
    <message>
        <source>开始日期</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>结束日期</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>开始日期：</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>结束日期：</source>
        <translation>End date:</translation>
    </message>
    <message>
        <source>计算工作日</source>
        <translation>Count days</translation>
    </message>
    <message>
        <source>之后</source>
        <translation>After</translation>
    </message>
    <message>
        <source>之前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>第</source>
        <translation>#</translation>
    </message>
    <message>
        <source>工作日数</source>
        <translation>Number of working days</translation>
    </message>
    <message>
        <source>个工作日</source>
        <translation>working days</translation>
    </message>
    <message>
        <source>推算日期</source>
        <translation>Find date</translation>
    </message>
    <message>
        <source>%1至%2共%3天，其中工作日%4天，休息日%5天。</source>
        <translation>From %1 to %2: %6 in all, %7, %8.</translation>
    </message>
    <message>
        <source>%1是工作日。</source>
        <translation>%1 is a working day.</translation>
    </message>
    <message>
        <source>%1是工作日（%2调休上班）。</source>
        <translation>%1 is a make-up working day for the %2 break.</translation>
    </message>
    <message>
        <source>%1是休息日。</source>
        <translation>%1 is a rest day.</translation>
    </message>
    <message>
        <source>%1是休息日（%2）。</source>
        <translation>%1 is a rest day (%2).</translation>
    </message>
    <message numerus="yes">
        <source>%1之后第%n个工作日是%2，%3。</source>
        <translation>
            <numerusform>The %4 working day after %1 is %3, %2.</numerusform>
            <numerusform>The %4 working day after %1 is %3, %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1之前第%n个工作日是%2，%3。</source>
        <translation>
            <numerusform>The %4 working day before %1 is %3, %2.</numerusform>
            <numerusform>The %4 working day before %1 is %3, %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>提示：已收录%1年至%2年的法定节假日安排（含调休上班）；</source>
        <translation>Note: official holidays of %1 to %2; </translation>
    </message>
    <message>
        <source>%1按现行放假办法推算；</source>
        <translation>%1 estimated by the rules in force; </translation>
    </message>
    <message>
        <source>%1的安排取自用户文件；</source>
        <translation>%1 from your own file; </translation>
    </message>
    <message>
        <source>起止两天都计入；第n个工作日从开始日期的次日（之前则为前一日）数起。</source>
        <translation>both ends count; the n-th working day counts from the day after the start (or before it).</translation>
    </message>
    <message>
        <source>其中%1尚无官方放假安排，按现行放假办法推算，仅供参考。</source>
        <translation>No official arrangement for %1 yet: estimated by the rules in force, for reference only.</translation>
    </message>
    <message numerus="yes">
        <source>%1%n天</source>
        <translation>
            <numerusform>%1: %n day</numerusform>
            <numerusform>%1: %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>、</source>
        <translation>; </translation>
    </message>
    <message>
        <source>休息日中没有法定节假日。</source>
        <translation>No statutory holidays among the rest days.</translation>
    </message>
    <message numerus="yes">
        <source>休息日中有法定节假日%n天（%1）。</source>
        <translation>
            <numerusform>%n statutory holiday among the rest days (%1).</numerusform>
            <numerusform>%n statutory holidays among the rest days (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1年至%2年以外的年份未计入。</source>
        <translation> Years outside %1 to %2 are not counted.</translation>
    </message>
    <message>
        <source>%1是休息日（%2，法定节假日）。</source>
        <translation>%1 is a rest day, a statutory holiday (%2).</translation>
    </message>
    <message>
        <source>导入放假安排…</source>
        <translation>Import holidays…</translation>
    </message>
    <message>
        <source>导出放假安排…</source>
        <translation>Export holidays…</translation>
    </message>
    <message>
        <source>%1部分节日取自用户文件、其余推算；</source>
        <translation>%1 partly from your own file, the rest estimated; </translation>
    </message>
    <message>
        <source>已把%1年的放假安排保存到%2。</source>
        <translation>The arrangement for %1 was saved to %2.</translation>
    </message>
    <message>
        <source>%1年的%2</source>
        <translation>%2 in %1</translation>
    </message>
    <message>
        <source>以及</source>
        <translation>, for </translation>
    </message>
    <message>
        <source>%1年除%2以外的节日</source>
        <translation>%1 apart from %2</translation>
    </message>
    <message numerus="yes">
        <source>共%n天</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>工作日%n天</source>
        <translation>
            <numerusform>%n working day</numerusform>
            <numerusform>%n working days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>休息日%n天</source>
        <translation>
            <numerusform>%n rest day</numerusform>
            <numerusform>%n rest days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>休息日中有法定节假日%n天（%1，其中%2）。</source>
        <translation>
            <numerusform>%n statutory holiday among the rest days (%1; %2).</numerusform>
            <numerusform>%n statutory holidays among the rest days (%1; %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n天%1</source>
        <translation>
            <numerusform>%n day is %1</numerusform>
            <numerusform>%n days are %1</numerusform>
        </translation>
    </message>
    <message>
        <source>其中%1年除%2以外的节日尚无官方放假安排，按现行放假办法推算，仅供参考。</source>
        <translation>No official arrangement for %1 yet apart from %2: estimated by the rules in force, for reference only.</translation>
    </message>
    <message>
        <source>其中%1尚无官方放假安排，按现行放假办法推算，仅供参考。</source>
        <comment>several parts, each of its own years</comment>
        <translation>No official arrangement yet for %1: estimated by the rules in force, for reference only.</translation>
    </message>
    <message>
        <source>以及</source>
        <comment>before the last part</comment>
        <translation>, or for </translation>
    </message>
</context>
</TS>
