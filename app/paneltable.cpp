/*
 * Describes the window's panels as constant data and derives the calc menu captions from it. The
 * window walks the rows once, makes a selector button from each and calls the row's make function
 * with the shared services, which yields the panel that button shows. Later it reads the same rows
 * again for menu items, shortcuts and hints. Texts are stored untranslated and looked up in the
 * context "PanelTable" when used, so translations must be installed before the window is built.
 */
#include "app/paneltable.h"

#include "panels/aboutpanel.h"
#include "panels/clockpanel.h"
#include "panels/dateoffsetpanel.h"
#include "panels/daysbetweenpanel.h"
#include "panels/daystotodaypanel.h"
#include "panels/lunardatepanel.h"
#include "panels/todayoffsetpanel.h"
#include "panels/workdate.h"
#include "panels/workdaypanel.h"

#include "widgets/controls.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Fields must be named in PanelRow's declaration order; one left out takes its default, so a row
// without menuItem gets no calc menu item. Selectors are 375 twips high and follow every 360, so
// neighbours share a 15-twip edge. The lunar row ends at 2280 + 375 = 2655, above the working date
// at 2775; another row at 2640 would run into it.
const PanelRow rows[] = {
    {
        .selector = "opttime",
        .caption = QT_TRANSLATE_NOOP("PanelTable", "系统当前时间      (&T)"),
        .selectorTop = 120,
        // The published hint, "当期" included.
        .hint = QT_TRANSLATE_NOOP("PanelTable", "显示系统当期日期及时间。"),
        .keepsDefaultButton = true,
        .make = [](const PanelServices &s) -> Panel * {
            // The one panel handed the clock and the WorkDate itself; others that need the working
            // date get only its source().
            return new ClockPanel(s.clock, s.workDate, s.showMessage, s.monthPages(), s.parent);
        },
    },
    {
        .selector = "someday",
        .caption = QT_TRANSLATE_NOOP("PanelTable", "某日距离今天多少天(&B)"),
        .selectorTop = 480,
        .menuItem = "menucalc1",
        .menuKey = Qt::Key_B,
        .hint = QT_TRANSLATE_NOOP("PanelTable", "计算某年某月某日距离今天有多少天。"),
        .make = [](const PanelServices &s) -> Panel * {
            return new DaysToTodayPanel(s.workDate.source(), s.showMessage, s.monthPages(),
                                        s.parent);
        },
    },
    {
        .selector = "tosomeday",
        .caption = QT_TRANSLATE_NOOP("PanelTable", "某日距离某日多少天(&M)"),
        .selectorTop = 840,
        .menuItem = "menucalc2",
        .menuKey = Qt::Key_M,
        // The published hint, "多啊少" included.
        .hint = QT_TRANSLATE_NOOP("PanelTable", "计算某年某月某日距离某年某月某日有多啊少天。"),
        .make = [](const PanelServices &s) -> Panel * {
            return new DaysBetweenPanel(s.showMessage, s.monthPages(), s.parent);
        },
    },
    {
        .selector = "todaynday",
        .caption = QT_TRANSLATE_NOOP("PanelTable", "今天之后（前）n天 (&W)"),
        .selectorTop = 1200,
        .menuItem = "menucalc3",
        .menuKey = Qt::Key_W,
        .hint = QT_TRANSLATE_NOOP("PanelTable", "计算今天之后或之前n天是几月几日。"),
        .make = [](const PanelServices &s) -> Panel * {
            return new TodayOffsetPanel(s.workDate.source(), s.showMessage, s.parent);
        },
    },
    {
        .selector = "somedaynday",
        .caption = QT_TRANSLATE_NOOP("PanelTable", "某日之后（前）n天 (&H)"),
        .selectorTop = 1560,
        .menuItem = "menucalc4",
        .menuKey = Qt::Key_H,
        .hint = QT_TRANSLATE_NOOP("PanelTable", "计算某年某月某日之后或之前n天是几月几日。"),
        .make = [](const PanelServices &s) -> Panel * {
            return new DateOffsetPanel(s.showMessage, s.monthPages(), s.parent);
        },
    },
    {
        .selector = "workday",
        .caption = QT_TRANSLATE_NOOP("PanelTable", "工作日计算        (&G)"),
        .selectorTop = 1920,
        .menuItem = "menucalc5",
        .menuKey = Qt::Key_G,
        .menuAccessKey = true,
        .hint = QT_TRANSLATE_NOOP("PanelTable",
                                  "计算两个日期之间的工作日天数，或某日之后（前）第n个工作日。"),
        .make = [](const PanelServices &s) -> Panel * {
            // The window searches the made panels for a WorkdayPanel to serve its import and
            // export commands and uses the result unchecked, so this row must stay.
            return new WorkdayPanel(s.workDate.source(), s.showMessage, s.workdays, s.monthPages(),
                                    s.parent);
        },
    },
    {
        .selector = "lunarday",
        .caption = QT_TRANSLATE_NOOP("PanelTable", "农历日期换算      (&L)"),
        .selectorTop = 2280,
        .menuItem = "menucalc6",
        .menuKey = Qt::Key_L,
        .menuAccessKey = true,
        .hint = QT_TRANSLATE_NOOP("PanelTable",
                                  "输入农历日期，换算成公历日期，或推算下一个农历生日、纪念日。"),
        .make = [](const PanelServices &s) -> Panel * {
            return new LunarDatePanel(s.workDate.source(), s.showMessage, s.monthPages(), s.parent);
        },
    },
    {
        .selector = "about",
        .caption = QT_TRANSLATE_NOOP("PanelTable", "关于(&A)"),
        .selectorTop = 3960,
        .hint = QT_TRANSLATE_NOOP("PanelTable", "关于本软件。"),
        .make = [](const PanelServices &s) -> Panel * { return new AboutPanel(s.parent); },
    },
};
} // namespace

std::span<const PanelRow> panelTable()
{
    // The window keeps pointers to these rows, which is sound because the array is static.
    return rows;
}

QString menuCaption(const PanelRow &row)
{
    const QString caption = QCoreApplication::translate("PanelTable", row.caption);
    if (!row.menuAccessKey)
        return withoutAccessKey(caption);
    // The lookahead leaves the key in place: "工作日计算        (&G)" becomes "工作日计算(&G)". A single
    // blank is kept.
    static const QRegularExpression padding(QStringLiteral("\\s{2,}(?=\\(&)"));
    return QString(caption).remove(padding);
}
