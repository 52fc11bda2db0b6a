// Writes one of the published notices in a way the input chooses that keeps its meaning (blanks
// inside dates and 共N天, another range or list mark, make-up days after a comma or in brackets,
// the items alone, another numbering, headings broken over lines, the signature after them, a
// news line after them) and puts invisible marks and line breaks where the input says, anywhere
// in the text: the reader gives the days the notice gives, of its year, or refuses it, never
// other days.

#include "tests/fuzz/fuzzinput.h"
#include "tests/support/noticewriter.h"
#include "workdays/holidaynotice.h"
#include "workdays/noticereview.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace {

constexpr std::array<std::string_view, 14> blanks{"",       " ",      "\u00A0", "\u3000", "\u2002",
                                                  "\u2003", "\u2004", "\u2005", "\u2006", "\u2007",
                                                  "\u2008", "\u2009", "\u200A", "\u202F"};
constexpr std::array<std::string_view, 17> rangeMarks{
    "至",     "到", "-",      "\u2010", "\u2011", "\u2012", "\u2013", "\u2014", "\u2015",
    "\u2212", "~",  "\uFF5E", "\u301C", "\u2053", "\uFF0D", "\uFE63", "\uFE58"};
constexpr std::array<std::string_view, 3> listMarks{"、", "，", ","};
// Put where the input says: a line break as a PDF gives one, or what a page shows as nothing.
constexpr std::array<std::string_view, 18> inserted{
    "\n",     "\u200B", "\u200C", "\u200D", "\u200E", "\u200F", "\u2060", "\uFEFF", "\u00AD",
    "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"};
// Text after the items, with days of its own or without.
constexpr std::array<std::string_view, 7> after{
    "",
    "\n相关新闻：春节2月3日至9日放假\n",
    "\n延伸阅读\n明年春节2月3日至9日放假调休，共7天。\n",
    "\n国务院办公厅\n2026年11月4日\n",
    "\n据新华社报道，国庆节10月1日至7日放假。\n",
    "\n相关阅读：10月8日上班\n",
    "\n春节：2月3日至9日放假\n"};

bool sameDays(const std::vector<ListedDay> &a, const std::vector<ListedDay> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ListedDay &x, const ListedDay &y) {
                          return x.date == y.date && x.kind == y.kind && x.festival == y.festival;
                      });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::vector<WrittenNotice> notices = publishedNotices();
    if (size < 8)
        return 0;
    const WrittenNotice &notice = notices[data[0] % notices.size()];
    NoticeStyle style;
    // A change notice names its festival only in its title.
    style.title = !notice.festival.empty() || data[1] % 2 == 0;
    const std::string blank(blanks[data[2] % blanks.size()]);
    style.insideDates = blank;
    style.insideDaysStated = blank;
    style.rangeMark = rangeMarks[data[3] % rangeMarks.size()];
    style.listMark = listMarks[data[4] % listMarks.size()];
    style.makeUpDays = static_cast<NoticeStyle::MakeUpDays>(data[5] % 4);
    style.numbering = static_cast<NoticeStyle::Numbering>(data[6] % 4);
    style.headingBreak = data[6] / 4 % 7;
    style.closing = data[7] % 2 == 0;
    std::string text = noticeText(notice, style) + std::string(after[data[7] / 2 % after.size()]);

    // Each three bytes more: where, counted in characters, and what is put there.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            starts.push_back(at);
    }
    starts.push_back(text.size());
    std::vector<std::pair<std::size_t, std::string_view>> inserts;
    for (std::size_t at = 8; at + 2 < size; at += 3)
        inserts.emplace_back(starts[(data[at] << 8 | data[at + 1]) % starts.size()],
                             inserted[data[at + 2] % inserted.size()]);
    // From the end, so that the places before stay where they were.
    std::sort(inserts.begin(), inserts.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[at, mark] : inserts)
        text.insert(at, mark);

    const std::variant<Notice, NoticeProblem> read = readNotice(text, 2028);
    if (const Notice *reading = std::get_if<Notice>(&read)) {
        require(reading->year == notice.year);
        require(sameDays(applyNotice(*reading, {}), daysGiven(notice)));
    }
    return 0;
}
