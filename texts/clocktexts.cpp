/*
 * Words the notice for a system date out of range, naming both the date read and the one that
 * dateWithinRange() puts in its place.
 */
#include "texts/clocktexts.h"

#include "texts/datetexts.h"

#include <QCoreApplication>

Message systemDateOutOfRangeMessage(const LocalTime &reading)
{
    return {QCoreApplication::translate(
                "ClockPanel",
                "系统日期%1超出了100年1月1日至9999年12月31日的范围，本软件暂以%2为今天。"
                "请勾选“使用独立的日期”，输入正确的日期！")
                .arg(dateText(reading.year, reading.month, reading.day),
                     dateText(reading.dateWithinRange())),
            QCoreApplication::translate("ClockPanel", "提示"), true};
}
