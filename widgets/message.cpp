#include "widgets/message.h"

#include <QCoreApplication>

namespace {

struct RefusalWords
{
    Refusal refusal;
    const char *text;
    const char *title;
};

const char *const inputTitle = QT_TRANSLATE_NOOP("Refusals", "输入非法");
const char *const dateTitle = QT_TRANSLATE_NOOP("Refusals", "日期非法");

const RefusalWords refusalTable[] = {
    {Refusal::EmptyDate, QT_TRANSLATE_NOOP("Refusals", "年、月、日、有空值，请检查！"), inputTitle},
    {Refusal::EmptyDateOrCount, QT_TRANSLATE_NOOP("Refusals", "年、月、日或天数为空，请检查！"),
     inputTitle},
    {Refusal::DateNotWhole, QT_TRANSLATE_NOOP("Refusals", "年、月、日必须是整数，请检查！"),
     inputTitle},
    {Refusal::YearOutOfRange, QT_TRANSLATE_NOOP("Refusals", "年份越界!"), dateTitle},
    {Refusal::MonthInvalid, QT_TRANSLATE_NOOP("Refusals", "月份非法!"), dateTitle},
    {Refusal::DayInvalid, QT_TRANSLATE_NOOP("Refusals", "日期非法!"), dateTitle},
    {Refusal::EmptyDates, QT_TRANSLATE_NOOP("Refusals", "年、月、日有空值，请检查！"), dateTitle},
    {Refusal::DatesNotWhole, QT_TRANSLATE_NOOP("Refusals", "年、月、日必须是整数，请检查！"),
     dateTitle},
    {Refusal::FirstYearOutOfRange, QT_TRANSLATE_NOOP("Refusals", "第一个日期年份越界!"), dateTitle},
    {Refusal::FirstMonthInvalid, QT_TRANSLATE_NOOP("Refusals", "第一个日期月份非法!"), dateTitle},
    {Refusal::SecondYearOutOfRange, QT_TRANSLATE_NOOP("Refusals", "第二个日期年份越界!"),
     dateTitle},
    {Refusal::SecondMonthInvalid, QT_TRANSLATE_NOOP("Refusals", "第二个日期月份非法!"), dateTitle},
    {Refusal::FirstDayInvalid, QT_TRANSLATE_NOOP("Refusals", "第一个日期的日非法!"), dateTitle},
    {Refusal::SecondDayInvalid, QT_TRANSLATE_NOOP("Refusals", "第二个日期的日非法!"), dateTitle},
    {Refusal::CountEmpty, QT_TRANSLATE_NOOP("Refusals", "输入的天数为空，请输入一个天数！"),
     inputTitle},
    {Refusal::CountNotWhole, QT_TRANSLATE_NOOP("Refusals", "输入的天数必须是整数，请检查！"),
     inputTitle},
    {Refusal::CountNegative, QT_TRANSLATE_NOOP("Refusals", "输入的天数为负，请检查！"), inputTitle},
    {Refusal::CountNotNumber, QT_TRANSLATE_NOOP("Refusals", "输入的天数必须是数字，请检查！"),
     inputTitle},
    {Refusal::LunarYearOutOfRange,
     QT_TRANSLATE_NOOP("Refusals", "农历节日只能插入1900年至2100年之间的日期！"),
     QT_TRANSLATE_NOOP("Refusals", "错误提示")},
    {Refusal::TermYearOutOfRange,
     QT_TRANSLATE_NOOP("Refusals", "节气只能插入1900年至2100年之间的日期！"),
     QT_TRANSLATE_NOOP("Refusals", "错误提示")},
    {Refusal::WorkdayCountInvalid, QT_TRANSLATE_NOOP("Refusals", "工作日数必须是正整数，请检查！"),
     inputTitle},
    // %1 and %2: the first and the last day covered.
    {Refusal::OutsideSchedule,
     QT_TRANSLATE_NOOP("Refusals",
                       "工作日只能在%1至%2之间计算（已收录这些年份的法定节假日安排）。"),
     QT_TRANSLATE_NOOP("Refusals", "超出范围")},
    {Refusal::ResultOutOfRange,
     QT_TRANSLATE_NOOP("Refusals", "计算结果超出了100年1月1日至9999年12月31日的范围！"), dateTitle},
    // %1: the most characters a box takes.
    {Refusal::TextTooLong,
     QT_TRANSLATE_NOOP("Refusals", "输入的内容太长，一个输入框最多只能容纳%1个字符，请检查！"),
     inputTitle},
};

} // namespace

Message refusalMessage(Refusal refusal)
{
    for (const RefusalWords &words : refusalTable) {
        if (words.refusal == refusal)
            return {QCoreApplication::translate("Refusals", words.text),
                    QCoreApplication::translate("Refusals", words.title)};
    }
    Q_UNREACHABLE();
}

void showRefusals(const ShowMessage &show, const std::vector<Refusal> &refusals)
{
    for (const Refusal refusal : refusals)
        show(refusalMessage(refusal));
}
