/*
 * Joins three line edits to the single-date rules, moving text between the boxes and DateBoxes and
 * passing it through checkSingleDate(). The edits are created by the caller and are never deleted
 * here.
 */
#include "dates/dateentryboxes.h"

#include <QLineEdit>

DateEntryBoxes::DateEntryBoxes(const QString &what, QLineEdit *year, QLineEdit *month,
                               QLineEdit *day)
    : year(year)
    , month(month)
    , day(day)
{
    year->setAccessibleName(what + QStringLiteral(" 年"));
    month->setAccessibleName(what + QStringLiteral(" 月"));
    day->setAccessibleName(what + QStringLiteral(" 日"));
}

std::optional<CalendarDate>
DateEntryBoxes::check(const SingleDateVariant &variant, const ShowMessage &show,
                      std::initializer_list<std::string_view> alsoRequired)
{
    // The boxes are rewritten before any message appears, so the user reads each message beside
    // the numbers as they were understood.
    const SingleDateVerdict verdict = checkSingleDate(texts(), variant, alsoRequired);
    if (verdict.rewrittenBoxes)
        setTexts(*verdict.rewrittenBoxes);
    for (const Message &message : verdict.messages)
        show(message);
    return verdict.date;
}

DateBoxes DateEntryBoxes::texts() const
{
    return {year->text().toStdString(), month->text().toStdString(), day->text().toStdString()};
}

void DateEntryBoxes::setTexts(const DateBoxes &texts)
{
    year->setText(QString::fromStdString(texts.year));
    month->setText(QString::fromStdString(texts.month));
    day->setText(QString::fromStdString(texts.day));
}

void DateEntryBoxes::showDate(CalendarDate date)
{
    // Numbers are written without leading zeros, so May appears as 5.
    year->setText(QString::number(date.year()));
    insertMonthDay(date.month(), date.day());
}

void DateEntryBoxes::insertMonthDay(int monthNumber, int dayNumber)
{
    month->setText(QString::number(monthNumber));
    day->setText(QString::number(dayNumber));
}

void DateEntryBoxes::setEnabled(bool enabled)
{
    // Disabling keeps the texts, and setTexts() and showDate() still work on disabled boxes.
    year->setEnabled(enabled);
    month->setEnabled(enabled);
    day->setEnabled(enabled);
}
