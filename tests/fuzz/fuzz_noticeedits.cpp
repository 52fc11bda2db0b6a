// Edits one of the published notices in a way whose effect is known, as the input chooses: a
// digit of a date changed, a range written from its end, 共N天 with another N, a make-up day
// moved. The reader refuses the text or gives exactly the days the edited text says.

#include "tests/fuzz/fuzzinput.h"
#include "tests/support/noticewriter.h"
#include "workdays/holidaynotice.h"
#include "workdays/noticereview.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>

namespace {

bool sameDays(const std::vector<ListedDay> &a, const std::vector<ListedDay> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ListedDay &x, const ListedDay &y) {
                          return x.date == y.date && x.kind == y.kind && x.festival == y.festival;
                      });
}

// The date with one digit of its day of the month changed, where there is such a day.
std::optional<CalendarDate> digitChanged(CalendarDate date, std::uint8_t choice)
{
    const int tens = date.day() / 10;
    const int units = date.day() % 10;
    const int digit = choice % 10;
    const int day = choice / 10 % 2 == 0 ? digit * 10 + units : tens * 10 + digit;
    if (day == date.day())
        return std::nullopt;
    return CalendarDate::fromYmd(date.year(), date.month(), day);
}

int daysOf(const WrittenItem &item)
{
    return CalendarDate::daysBetween(item.firstOff, item.lastOff) + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::vector<WrittenNotice> notices = publishedNotices();
    if (size < 5)
        return 0;
    WrittenNotice notice = notices[data[0] % notices.size()];
    WrittenItem &item = notice.items[data[1] % notice.items.size()];
    if (item.lengthens)
        return 0;
    // Edits that leave the text meaning something give that; the others must be refused.
    bool meaningful = true;
    switch (data[2] % 5) {
    case 0:
    case 1: { // a digit of the break's first or last day: 共N天 still gives the old length
        CalendarDate &end = data[2] % 5 == 0 ? item.firstOff : item.lastOff;
        const std::optional<CalendarDate> changed = digitChanged(end, data[3]);
        if (!changed)
            return 0;
        item.daysStated = daysOf(item);
        end = *changed;
        meaningful = item.firstOff <= item.lastOff && *item.daysStated == daysOf(item);
        break;
    }
    case 2: // the range from its end
        if (item.firstOff == item.lastOff)
            return 0;
        item.backwards = true;
        meaningful = false;
        break;
    case 3: { // 共N天 with another N
        const int by = data[3] % 20 + 1;
        item.daysStated
            = data[4] % 2 == 0 || daysOf(item) <= by ? daysOf(item) + by : daysOf(item) - by;
        meaningful = false;
        break;
    }
    case 4: { // a make-up day moved, or a digit of it changed, its weekday written anew
        if (item.makeUpDays.empty())
            return 0;
        CalendarDate &day = item.makeUpDays[data[3] % item.makeUpDays.size()];
        const std::optional<CalendarDate> moved = data[4] % 2 == 0
            ? day.addDays(data[4] / 2 % 41 - 20)
            : digitChanged(day, data[4] / 2);
        if (!moved || *moved == day)
            return 0;
        day = *moved;
        std::sort(item.makeUpDays.begin(), item.makeUpDays.end());
        break;
    }
    }

    const std::variant<Notice, NoticeProblem> read = readNotice(noticeText(notice));
    if (const Notice *reading = std::get_if<Notice>(&read)) {
        require(meaningful);
        require(reading->year == notice.year);
        require(sameDays(applyNotice(*reading, {}), daysGiven(notice)));
    }
    return 0;
}
