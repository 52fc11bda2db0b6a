/*
 * Turns a refusal into the message box that tells the user about it. refusalWords picks the
 * untranslated text and title, refusalMessage translates both, and showRefusals hands the finished
 * messages to the caller's show function one by one. The words are marked under the context
 * "Refusals" and looked up under it only when a message is built, so they follow the language in
 * use at that moment.
 */
#include "widgets/message.h"

#include <QCoreApplication>

namespace {

// A refusal's text and title, as the translation knows them.
struct RefusalWords
{
    // Both point to string literals, so the struct can be copied and returned freely. They hold
    // the Chinese source text, which is also the key of the translation: changing a character here
    // loses the existing translation until that is updated too.
    const char *text;
    const char *title;
};

const char *const inputTitle = QT_TRANSLATE_NOOP("Refusals", "输入非法");
const char *const dateTitle = QT_TRANSLATE_NOOP("Refusals", "日期非法");
const char *const errorTitle = QT_TRANSLATE_NOOP("Refusals", "错误提示");

// A switch without a default: a new refusal without words does not compile.
RefusalWords refusalWords(Refusal refusal)
{
    switch (refusal) {
    case Refusal::EmptyDate:
        // The published wording, the stray "、" included.
        return {QT_TRANSLATE_NOOP("Refusals", "年、月、日、有空值，请检查！"), inputTitle};
    case Refusal::EmptyDateOrCount:
        return {QT_TRANSLATE_NOOP("Refusals", "年、月、日或天数为空，请检查！"), inputTitle};
    case Refusal::DateNotWhole:
        return {QT_TRANSLATE_NOOP("Refusals", "年、月、日必须是整数，请检查！"), inputTitle};
    // The published wording of the date refusals ends in a half-width "!".
    case Refusal::YearOutOfRange:
        return {QT_TRANSLATE_NOOP("Refusals", "年份越界!"), dateTitle};
    case Refusal::MonthInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "月份非法!"), dateTitle};
    case Refusal::DayInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "日期非法!"), dateTitle};
    case Refusal::EmptyDates:
        // Close to the text of EmptyDate but without the "、" after 日, so the two are separate
        // entries for the translator, and the titles differ as well.
        return {QT_TRANSLATE_NOOP("Refusals", "年、月、日有空值，请检查！"), dateTitle};
    case Refusal::DatesNotWhole:
        // The same text as DateNotWhole, so both share one translation; only the title tells them
        // apart.
        return {QT_TRANSLATE_NOOP("Refusals", "年、月、日必须是整数，请检查！"), dateTitle};
    case Refusal::FirstYearOutOfRange:
        return {QT_TRANSLATE_NOOP("Refusals", "第一个日期年份越界!"), dateTitle};
    case Refusal::FirstMonthInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "第一个日期月份非法!"), dateTitle};
    case Refusal::SecondYearOutOfRange:
        return {QT_TRANSLATE_NOOP("Refusals", "第二个日期年份越界!"), dateTitle};
    case Refusal::SecondMonthInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "第二个日期月份非法!"), dateTitle};
    case Refusal::FirstDayInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "第一个日期的日非法!"), dateTitle};
    case Refusal::SecondDayInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "第二个日期的日非法!"), dateTitle};
    case Refusal::CountEmpty:
        return {QT_TRANSLATE_NOOP("Refusals", "输入的天数为空，请输入一个天数！"), inputTitle};
    case Refusal::CountNotWhole:
        return {QT_TRANSLATE_NOOP("Refusals", "输入的天数必须是整数，请检查！"), inputTitle};
    case Refusal::CountNegative:
        return {QT_TRANSLATE_NOOP("Refusals", "输入的天数为负，请检查！"), inputTitle};
    case Refusal::CountNotNumber:
        return {QT_TRANSLATE_NOOP("Refusals", "输入的天数必须是数字，请检查！"), inputTitle};
    case Refusal::LunarYearOutOfRange:
        return {QT_TRANSLATE_NOOP("Refusals", "农历节日只能插入1900年至2100年之间的日期！"),
                errorTitle};
    case Refusal::TermYearOutOfRange:
        return {QT_TRANSLATE_NOOP("Refusals", "节气只能插入1900年至2100年之间的日期！"),
                errorTitle};
    case Refusal::WorkdayCountInvalid:
        return {QT_TRANSLATE_NOOP("Refusals", "工作日数必须是正整数，请检查！"), inputTitle};
    case Refusal::OutsideSchedule:
        // %1 and %2: the first and the last day covered.
        return {QT_TRANSLATE_NOOP("Refusals",
                                  "工作日只能在%1至%2之间计算（已收录这些年份的法定节假日安排）。"),
                QT_TRANSLATE_NOOP("Refusals", "超出范围")};
    case Refusal::ResultOutOfRange:
        return {QT_TRANSLATE_NOOP("Refusals", "计算结果超出了100年1月1日至9999年12月31日的范围！"),
                dateTitle};
    case Refusal::TextTooLong:
        // %1: the most characters a box takes.
        return {QT_TRANSLATE_NOOP("Refusals",
                                  "输入的内容太长，一个输入框最多只能容纳%1个字符，请检查！"),
                inputTitle};
    }
    // Reached by no named value, since each case returns.
    Q_UNREACHABLE(); // only a number cast to the enum from outside its values
}

} // namespace

Message refusalMessage(Refusal refusal)
{
    const RefusalWords words = refusalWords(refusal);
    // Markers such as %1 are still in the text of OutsideSchedule and TextTooLong, because a
    // Refusal carries no values; whoever has them fills them in with arg on the returned text.
    // informationIcon is not listed and so keeps its default, false.
    return {QCoreApplication::translate("Refusals", words.text),
            QCoreApplication::translate("Refusals", words.title)};
}

void showRefusals(const ShowMessage &show, const std::vector<Refusal> &refusals)
{
    // The boxes come in the order of the vector, each waiting for the one before to be closed, as
    // ShowMessage returns only then. An empty vector shows nothing; otherwise show must hold a
    // function, as calling an empty std::function throws.
    for (const Refusal refusal : refusals)
        show(refusalMessage(refusal));
}
