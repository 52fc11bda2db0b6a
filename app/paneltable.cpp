#include "app/paneltable.h"

#include "panels/aboutpanel.h"
#include "panels/clockpanel.h"
#include "panels/dateoffsetpanel.h"
#include "panels/daysbetweenpanel.h"
#include "panels/daystotodaypanel.h"
#include "panels/todayoffsetpanel.h"
#include "panels/workdate.h"
#include "panels/workdaypanel.h"

#include <QRegularExpression>

namespace {

const PanelRow rows[] = {
    // The published hint, "当期" included.
    {"opttime", QT_TRANSLATE_NOOP("PanelTable", "系统当前时间      (&T)"), 120, nullptr,
     Qt::Key_unknown, QT_TRANSLATE_NOOP("PanelTable", "显示系统当期日期及时间。"), true,
     [](const PanelServices &s) -> Panel * {
         return new ClockPanel(s.clock, s.workDate, s.showMessage, s.parent);
     }},
    {"someday", QT_TRANSLATE_NOOP("PanelTable", "某日距离今天多少天(&B)"), 480, "menucalc1",
     Qt::Key_B, QT_TRANSLATE_NOOP("PanelTable", "计算某年某月某日距离今天有多少天。"), false,
     [](const PanelServices &s) -> Panel * {
         return new DaysToTodayPanel(s.workDate.source(), s.showMessage, s.parent);
     }},
    // The published hint, "多啊少" included.
    {"tosomeday", QT_TRANSLATE_NOOP("PanelTable", "某日距离某日多少天(&M)"), 840, "menucalc2",
     Qt::Key_M, QT_TRANSLATE_NOOP("PanelTable", "计算某年某月某日距离某年某月某日有多啊少天。"),
     false,
     [](const PanelServices &s) -> Panel * {
         return new DaysBetweenPanel(s.showMessage, s.parent);
     }},
    {"todaynday", QT_TRANSLATE_NOOP("PanelTable", "今天之后（前）n天 (&W)"), 1200, "menucalc3",
     Qt::Key_W, QT_TRANSLATE_NOOP("PanelTable", "计算今天之后或之前n天是几月几日。"), false,
     [](const PanelServices &s) -> Panel * {
         return new TodayOffsetPanel(s.workDate.source(), s.showMessage, s.parent);
     }},
    {"somedaynday", QT_TRANSLATE_NOOP("PanelTable", "某日之后（前）n天 (&H)"), 1560, "menucalc4",
     Qt::Key_H, QT_TRANSLATE_NOOP("PanelTable", "计算某年某月某日之后或之前n天是几月几日。"), false,
     [](const PanelServices &s) -> Panel * {
         return new DateOffsetPanel(s.showMessage, s.parent);
     }},
    {"workday", QT_TRANSLATE_NOOP("PanelTable", "工作日计算        (&G)"), 1920, "menucalc5",
     Qt::Key_G,
     QT_TRANSLATE_NOOP("PanelTable", "计算两个日期之间的工作日天数，或某日之后（前）第n个工作日。"),
     false,
     [](const PanelServices &s) -> Panel * {
         return new WorkdayPanel(s.workDate.source(), s.showMessage, s.workdays, s.parent);
     }},
    {"about", QT_TRANSLATE_NOOP("PanelTable", "关于(&A)"), 3960, nullptr, Qt::Key_unknown,
     QT_TRANSLATE_NOOP("PanelTable", "关于本软件。"), false,
     [](const PanelServices &s) -> Panel * { return new AboutPanel(s.parent); }},
};

} // namespace

std::span<const PanelRow> panelTable()
{
    return rows;
}

QString menuCaption(const QString &selectorCaption)
{
    static const QRegularExpression accessKey(QStringLiteral("\\s*\\(&\\w\\)$"));
    return QString(selectorCaption).remove(accessKey);
}
