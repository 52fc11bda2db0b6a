/*
 * Feeds the text of State Council holiday notices to readNotice and checks what comes back, either
 * a Notice or a NoticeProblem. An accepted notice goes through applyNotice, and the days it yields
 * are compared, as lines of text, with the calendar shipped for that year. A refused one is
 * compared with the item, heading, kind and day the table expects. The raw strings are shared: the
 * data functions copy them and alter the copies with QByteArray::replace, which leaves the text as
 * it was when its pattern is not found. Rewording a notice can therefore turn a variant into a
 * second run of the plain text without any failure, so its patterns have to be changed with it.
 */
#include "tests/support/listeddays.h"
#include "workdays/holidaynotice.h"
#include "workdays/mainland.h"
#include "workdays/noticereview.h"
#include "workdays/schedulefile.h"
#include "workdays/workdayschedule.h"

#include <QDate>
#include <QStringList>
#include <QTest>

#include <variant>

namespace {

// 2008: the whole notice as pasted from a web page, the days before 元旦 with their years.
const char *const notice2008 = R"(首页 > 政策 > 最新政策
【字体：大 中 小】 打印
国务院办公厅关于2008年部分节假日安排的通知
国办发明电〔2007〕40号
各省、自治区、直辖市人民政府，国务院各部委、各直属机构：
    经国务院批准，现将2008年元旦、春节、清明节、劳动节、端午节、中秋节和国庆节放假调休日期的具体安排通知如下：
    一、元旦：2007年12月30日至2008年1月1日放假，共3天。其中，1月1日为法定节假日，12月30日为星期日公休，12月29日（星期六）上班。
    二、春节：2月6日至12日放假，共7天。2月2日（星期六）、2月3日（星期日）上班。
    三、清明节：4月4日至6日放假，共3天。
    四、劳动节：5月1日至3日放假，共3天。5月4日（星期日）上班。
    五、端午节：6月7日至9日放假，共3天。
    六、中秋节：9月13日至15日放假，共3天。
    七、国庆节：9月29日至10月5日放假调休，共7天。9月27日（星期六）、9月28日（星期日）上班。
    节假日期间，各地区、各部门要妥善安排好值班和安全、保卫等工作，遇有重大突发事件，要按规定及时报告并妥善处置，确保人民群众祥和平安度过节日假期。
国务院办公厅
二〇〇七年十二月十四日
【打印本页】 【关闭窗口】
)";

// 2009: the items alone, with no year: it follows from the weekdays and the festivals' days.
const char *const notice2009 = R"(一、元旦：1月1日至3日放假，共3天。1月4日（星期日）上班。
二、春节：1月25日至31日放假，共7天。1月24日（星期六）、2月1日（星期日）上班。
三、清明节：4月4日至6日放假，共3天。
四、劳动节：5月1日至3日放假，共3天。
五、端午节：5月28日至30日放假，共3天。5月31日（星期日）上班。
六、国庆节、中秋节：10月1日至8日放假，共8天。9月27日（星期日）、10月10日（星期六）上班。
)";

// 2010: ASCII punctuation throughout, a range with '-', make-up days without their month.
const char *const notice2010 = R"(国务院办公厅关于2010年部分节假日安排的通知
一、元旦:1月1日-3日放假公休,共3天.
二、春节:2月13日-19日放假调休,共7天.2月20日(星期六)、21日(星期日)上班.
三、清明节:4月3日-5日放假公休,共3天.
四、劳动节:5月1日-3日放假公休,共3天.
五、端午节:6月14日-16日放假调休,共3天.6月12日(星期六)、13日(星期日)上班.
六、中秋节:9月22日-24日放假调休,共3天.9月19日(星期日)、25日(星期六)上班.
七、国庆节:10月1日-7日放假调休,共7天.9月26日(星期日)、10月9日(星期六)上班.
)";

// 2011: ranges with "—", one across a month's end.
const char *const notice2011 = R"(国务院办公厅关于2011年部分节假日安排的通知
一、元旦：1月1日—3日放假公休，共3天。
二、春节：2月2日—8日放假调休，共7天。1月30日（星期日）、2月12日（星期六）上班。
三、清明节：4月3日—5日放假调休，共3天。4月2日（星期六）上班。
四、劳动节：4月30日—5月2日放假公休，共3天。
五、端午节：6月4日—6日放假公休，共3天。
六、中秋节：9月10日—12日放假公休，共3天。
七、国庆节：10月1日—7日放假调休，共7天。10月8日（星期六）、10月9日（星期日）上班。
)";

// 2012: a make-up day of 元旦 in the December before, its year left implicit; 中秋节 first.
const char *const notice2012 = R"(国务院办公厅关于2012年部分节假日安排的通知
一、元旦：1月1日至3日放假调休，共3天。12月31日（星期六）上班。
二、春节：1月22日至28日放假调休，共7天。1月21日（星期六）、29日（星期日）上班。
三、清明节：4月2日至4日放假调休，共3天。3月31日（星期六）、4月1日（星期日）上班。
四、劳动节：4月29日至5月1日放假调休，共3天。4月28日（星期六）上班。
五、端午节：6月22日至24日放假公休，共3天。
六、中秋节、国庆节：9月30日至10月7日放假调休，共8天。9月29日（星期六）上班。
)";

// 2017: 元旦 with its 补休 after a weekend, a quoted heading, "与周末连休", 周X.
const char *const notice2017 = R"(国务院办公厅关于2017年部分节假日安排的通知
一、元旦：1月1日放假，1月2日（周一）补休。
二、春节：1月27日至2月2日放假调休，共7天。1月22日（周日）、2月4日（周六）上班。
三、清明节：4月2日至4日放假调休，共3天。4月1日（周六）上班。
四、“五一”国际劳动节：5月1日放假，与周末连休。
五、端午节：5月28日至30日放假调休，共3天。5月27日（周六）上班。
六、中秋节、国庆节：10月1日至8日放假调休，共8天。9月30日（周六）上班。
)";

// 2023: a 元旦 break across the year end with the earlier year implicit.
const char *const notice2023 = R"(国务院办公厅关于2023年部分节假日安排的通知
一、元旦：12月31日至1月2日放假调休，共3天。
二、春节：1月21日至27日放假调休，共7天。1月28日（星期六）、1月29日（星期日）上班。
三、清明节：4月5日放假，共1天。
四、劳动节：4月29日至5月3日放假调休，共5天。4月23日（星期日）、5月6日（星期六）上班。
五、端午节：6月22日至24日放假调休，共3天。6月25日（星期日）上班。
六、中秋节、国庆节：9月29日至10月6日放假调休，共8天。10月7日（星期六）、10月8日（星期日）上班。
)";

// 2024: weekends before 元旦 by "与周末连休", and a sentence naming 除夕 that gives no day off.
const char *const notice2024 = R"(国务院办公厅关于2024年部分节假日安排的通知
一、元旦：1月1日放假，与周末连休。
二、春节：2月10日至17日放假调休，共8天。2月4日（星期日）、2月18日（星期日）上班。鼓励各单位结合带薪年休假等制度落实，安排职工在除夕（2月9日）休息。
三、清明节：4月4日至6日放假调休，共3天。4月7日（星期日）上班。
四、劳动节：5月1日至5日放假调休，共5天。4月28日（星期日）、5月11日（星期六）上班。
五、端午节：6月10日放假，与周末连休。
六、中秋节：9月15日至17日放假调休，共3天。9月14日（星期六）上班。
七、国庆节：10月1日至7日放假调休，共7天。9月29日（星期日）、10月12日（星期六）上班。
)";

// 2025: "放假1天，不调休", notes of the Chinese calendar, 国庆节 first in a merged item.
const char *const notice2025 = R"(国务院办公厅关于2025年部分节假日安排的通知
一、元旦：1月1日（周三）放假1天，不调休。
二、春节：1月28日（农历除夕、周二）至2月4日（农历正月初七、周二）放假调休，共8天。1月26日（周日）、2月8日（周六）上班。
三、清明节：4月4日（周五）至6日（周日）放假，共3天。
四、劳动节：5月1日（周四）至5日（周一）放假调休，共5天。4月27日（周日）上班。
五、端午节：5月31日（周六）至6月2日（周一）放假，共3天。
六、国庆节、中秋节：10月1日（周三）至8日（周三）放假调休，共8天。9月28日（周日）、10月11日（周六）上班。
)";

// 2026: the items as the newspapers print them, without the year.
const char *const notice2026
    = R"(一、元旦：1月1日（周四）至3日（周六）放假调休，共3天。1月4日（周日）上班。
二、春节：2月15日（农历腊月二十八、周日）至23日（农历正月初七、周一）放假调休，共9天。2月14日（周六）、2月28日（周六）上班。
三、清明节：4月4日（周六）至6日（周一）放假，共3天。
四、劳动节：5月1日（周五）至5日（周二）放假调休，共5天。5月9日（周六）上班。
五、端午节：6月19日（周五）至21日（周日）放假，共3天。
六、中秋节：9月25日（周五）至27日（周日）放假，共3天。
七、国庆节：10月1日（周四）至7日（周三）放假调休，共7天。9月20日（周日）、10月10日（周六）上班。
)";

// 2027: full-width digits, make-up days in the middle of a sentence.
const char *const notice2027 = R"(国务院办公厅关于２０２７年部分节假日安排的通知
一、元旦：１月１日（周五）至３日（周日）放假，共３天。
二、春节：１月３１日（周日）上班，２月５日（农历除夕、周五）至１３日（农历正月初八、周六）放假调休，共９天，２月１４日（周日）上班。
三、清明节：４月３日（周六）至５日（周一）放假，共３天。
四、劳动节：５月１日（周六）至５日（周三）放假调休，共５天。５月８日（周六）上班。
五、端午节：６月９日（周三）放假，共１天。
六、中秋节：９月１５日（周三）放假，共１天。
七、国庆节：１０月１日（周五）至７日（周四）放假调休，共７天。９月２６日（周日）、１０月９日（周六）上班。
)";

// 2015 as first arranged, and the day off of 9月3日 given by a notice of its own.
const char *const notice2015 = R"(国务院办公厅关于2015年部分节假日安排的通知
一、元旦：1月1日至3日放假调休，共3天。1月4日（星期日）上班。
二、春节：2月18日至24日放假调休，共7天。2月15日（星期日）、2月28日（星期六）上班。
三、清明节：4月5日放假，4月6日（星期一）补休。
四、劳动节：5月1日放假，与周末连休。
五、端午节：6月20日放假，6月22日（星期一）补休。
六、中秋节：9月27日放假。
七、国庆节：10月1日至7日放假调休，共7天。10月10日（星期六）上班。
)";
// Has no numbered items, and its title holds a 70 but no year; 2015 stands in the first sentence
// of the body. 9月3日 comes twice, once as the single day off and once as the start of 9月3日至5日, and
// must not be refused as a day given twice.
const char *const notice2015September
    = R"(国务院关于中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日调休放假的通知
各省、自治区、直辖市人民政府，国务院各部委、各直属机构：
    2015年9月3日全国放假1天。为便于公众安排假期，9月3日至5日调休放假，共3天。9月6日（星期日）上班。
)";

// 2019 as first arranged, and its 劳动节 lengthened by a later notice.
const char *const notice2019
    = R"(一、元旦：2018年12月30日至2019年1月1日放假调休，共3天。2018年12月29日（星期六）上班。
二、春节：2月4日至10日放假调休，共7天。2月2日（星期六）、2月3日（星期日）上班。
三、清明节：4月5日放假，与周末连休。
四、劳动节：5月1日放假。
五、端午节：6月7日放假，与周末连休。
六、中秋节：9月13日放假，与周末连休。
七、国庆节：10月1日至7日放假调休，共7天。9月29日（星期日）、10月12日（星期六）上班。
)";
// A single unnumbered arrangement, with the festival named in the title and the sentence before
// the dates. It replaces the lone 5月1日 of the notice above with four days and adds two make-up
// days.
const char *const notice2019May = R"(国务院办公厅关于调整2019年劳动节假期安排的通知
各省、自治区、直辖市人民政府，国务院各部委、各直属机构：
经国务院批准，现将2019年劳动节假期调整如下：
2019年5月1日至4日放假调休，共4天。4月28日（星期日）、5月5日（星期日）上班。
)";

// 2020 as first arranged, and its 春节 lengthened, which also gives 2月1日 off.
const char *const notice2020 = R"(国务院办公厅关于2020年部分节假日安排的通知
一、元旦：1月1日放假，共1天。
二、春节：1月24日至30日放假调休，共7天。1月19日（星期日）、2月1日（星期六）上班。
三、清明节：4月4日至6日放假，共3天。
四、劳动节：5月1日至5日放假调休，共5天。4月26日（星期日）、5月9日（星期六）上班。
五、端午节：6月25日至27日放假调休，共3天。6月28日（星期日）上班。
六、国庆节、中秋节：10月1日至8日放假调休，共8天。9月27日（星期日）、10月10日（星期六）上班。
)";
// States just the new end of the break, 2月2日; its start, 1月24日, is in the earlier notice. 2月3日 is
// the day normal work resumes and not a make-up day, and items 二 and 三 name no dates, although 二
// speaks of 补休.
const char *const notice2020January = R"(国务院办公厅关于延长2020年春节假期的通知
各省、自治区、直辖市人民政府，国务院各部委、各直属机构：
经国务院批准，现将延长2020年春节假期有关事项通知如下：
一、延长2020年春节假期至2月2日（农历正月初九，星期日），2月3日（星期一）起正常上班。
二、因疫情防控不能休假的职工，由所在单位按规定安排补休。
三、各地区、各部门要做好疫情防控工作。
)";

// What went wrong, for a test's message; empty for a notice.
QByteArray problemText(const std::variant<Notice, NoticeProblem> &read)
{
    // get_if gives null when the variant holds a Notice, so success maps to an empty text. A
    // problem's text starts with "item", so the two can't be equal when refusals() compares them.
    const NoticeProblem *problem = std::get_if<NoticeProblem>(&read);
    if (!problem)
        return {};
    // All six fields go into one line, so comparing two such texts compares the whole problem at
    // once, and a failure shows each field. The kind appears as its enum number, and a missing day
    // as nothing.
    return QString("item %1 (%2) kind %3 day %4 year %5 written %6")
        .arg(problem->item)
        .arg(QString::fromStdString(problem->heading))
        .arg(static_cast<int>(problem->kind))
        .arg(problem->day ? isoText(*problem->day) : QString())
        .arg(problem->year)
        .arg(QString::fromStdString(problem->written))
        .toUtf8();
}

} // namespace

// The meta-type lets the enum be a column of a QTest table and be fetched again. The macro
// specialises a Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(NoticeProblemKind)

class TestHolidayNotice : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the private slots as tests. For a slot with a partner of the same name plus _data
    // it calls the partner first to fill the table, then the test once for each row, so the two
    // names must change together. yearOutOfRange has no table and runs once.
    void readsPublishedYears_data();
    void readsPublishedYears();
    void changeNoticesChangeWhatTheyName_data();
    void changeNoticesChangeWhatTheyName();
    void refusals_data();
    void refusals();
    void weekendsJoinUpToTheDaysStated_data();
    void weekendsJoinUpToTheDaysStated();
    void contradictionsWithoutYear_data();
    void contradictionsWithoutYear();
    void yearOutOfRange();
};

void TestHolidayNotice::readsPublishedYears_data()
{
    // The names and types here must match the QFETCH lines of the test, and each row streams its
    // values in this order. year is the year that must be found, while yearExpected is the hint
    // passed to readNotice, which may differ from it.
    QTest::addColumn<int>("year");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("yearExpected"); // 0 for none

    // The page also carries 2007, in its reference number, in the dates before 元旦 and, in Chinese
    // numerals, in its closing date. The title's 2008 has to win.
    QTest::newRow("2008 pasted page") << 2008 << QByteArray(notice2008) << 0;
    // The hint is one year off on purpose. 1月4日 is written as a Sunday, which holds for 2009 but
    // not for 2010, when it was a Monday. With no hint the same text is refused as NoYear, as
    // refusals_data checks.
    QTest::newRow("2009 items without a year") << 2009 << QByteArray(notice2009) << 2010;
    QTest::newRow("2010 ASCII punctuation") << 2010 << QByteArray(notice2010) << 0;
    QTest::newRow("2011 dashes") << 2011 << QByteArray(notice2011) << 0;
    // The pattern occurs in 元旦 alone, so the other ranges keep 日 at both ends and the two forms
    // are met in one text.
    QTest::newRow("2011 range with 日 at its end only")
        << 2011 << QByteArray(notice2011).replace("1月1日—3日", "1月1—3日") << 0;
    // Each item a line of its own, begun by its heading.
    QByteArray unnumbered(notice2011);
    // replace works on the whole text, not just at line starts. The weekdays survive because a
    // bracket stands between them and the 、, as in （星期六）、.
    for (const char *number : {"一、", "二、", "三、", "四、", "五、", "六、", "七、"})
        unnumbered.replace(number, "");
    QTest::newRow("2011 items without numbers") << 2011 << unnumbered << 0;
    QTest::newRow("2012 make-up day in December") << 2012 << QByteArray(notice2012) << 0;
    // 1月1日 2017 is a Sunday, so the Saturday beside it is 2016-12-31, in the year before. 劳动节
    // falls on a Monday, so its 与周末连休 means the weekend before it.
    QTest::newRow("2017 weekend before 元旦") << 2017 << QByteArray(notice2017) << 0;
    // 12月31日 has to be read as 2022-12-31 although the title says 2023. The refusal of a December
    // day for 国庆节 in refusals_data marks the limit of this reading.
    QTest::newRow("2023 break across the year end") << 2023 << QByteArray(notice2023) << 0;
    QTest::newRow("2024 除夕 sentence") << 2024 << QByteArray(notice2024) << 0;
    // A chat's quote marks are no page trail, whose year is not the notice's.
    QTest::newRow("2024 quoted in a chat under a page trail")
        << 2024 << "首页 > 专题 > 2014年春节\n> " + QByteArray(notice2024).replace("\n", "\n> ")
        << 0;
    QTest::newRow("2025 不调休") << 2025 << QByteArray(notice2025) << 0;
    // Its notes of the Chinese calendar leave one year, whatever is expected.
    QTest::newRow("2026 newspaper items") << 2026 << QByteArray(notice2026) << 0;
    // 2015 and 2026 both begin on a Thursday and are not leap years, so every weekday in the text
    // fits both. The notes tell them apart: 正月初七 is 2月23日 in 2026 but 2月25日 in 2015.
    QTest::newRow("2026 newspaper items, 2015 expected") << 2026 << QByteArray(notice2026) << 2015;
    QTest::newRow("2027 full-width digits") << 2027 << QByteArray(notice2027) << 0;
    // Lines broken as a PDF breaks them, inside dates, notes and words.
    QByteArray pdf(notice2026);
    // The breaks fall inside numbers too: 21日 becomes a 2 at the end of one line and 1日 at the
    // start of the next, which must be joined again before the date is read.
    for (const auto &[whole, broken] :
         {std::pair("2月28日（周六）上班", "2月28\n日（周\n六）上\n班"),
          std::pair("6月19日（周五）至21日", "6月19日（周五）至2\n1日"),
          std::pair("9月20日（周日）", "9月20日（\n周日）"), std::pair("5月9日", "5月\n9日")})
        pdf.replace(whole, broken);
    pdf.replace("六、中秋节", "六、中\n秋节");
    // Without its bracket the weekday leaves 六、 at the start of a line, which looks just like the
    // number of item six. It has to be taken as the end of 周六.
    pdf.replace("2月14日（周六）、", "2月14日周\n六、");
    QTest::newRow("2026 lines broken as from a PDF") << 2026 << pdf << 0;
    QByteArray pdf2025(notice2025);
    // Here the broken name is the second of a merged heading, so the next line begins with 秋节： and
    // must still belong to item 六.
    pdf2025.replace("六、国庆节、中秋节", "六、国庆节、中\n秋节");
    QTest::newRow("2025 heading broken as from a PDF") << 2025 << pdf2025 << 0;
    QByteArray bracketed2025(notice2025);
    // The last pair takes the heading along with the number, so the same step both brackets the 六
    // and breaks 中秋节 over two lines.
    for (const auto &[number, inBrackets] :
         {std::pair("一、", "（一）"), std::pair("二、", "（二）"), std::pair("三、", "（三）"),
          std::pair("四、", "（四）"), std::pair("五、", "（五）"),
          std::pair("六、国庆节、中秋节", "（六）国庆节、中\n秋节")})
        bracketed2025.replace(number, inBrackets);
    QTest::newRow("2025 numbered in brackets, a heading broken as from a PDF")
        << 2025 << bracketed2025 << 0;
    // A blank inside 上班 hides neither a bracket's make-up day nor a sentence's.
    QByteArray spaced(notice2026);
    // This puts the make-up day, with its own bracket, inside a bracket after the count of days,
    // so the brackets nest. The blank here is an ASCII space, while the next replacement uses the
    // full-width one.
    spaced.replace("共5天。5月9日（周六）上班", "共5天（5月9日（周六）上 班）");
    spaced.replace("9月20日（周日）、10月10日（周六）上班",
                   "9月20日（周日）、10月10日（周六）上　班");
    QTest::newRow("2026 上班 with a blank inside") << 2026 << spaced << 0;
    // A weekday after a blank, in a bracket of make-up days listed with commas.
    QByteArray weekdayApart(notice2026);
    weekdayApart.replace("共9天。2月14日（周六）、2月28日（周六）上班",
                         "共9天（2月14日 周六，2月28日　周六上班）");
    weekdayApart.replace("9月20日（周日）、10月10日（周六）上班", "9月20日周 日，10月10日周六上班");
    weekdayApart.replace("2月14日 周六，", "2月14日周 六、");
    QTest::newRow("2026 weekday apart from its make-up day") << 2026 << weekdayApart << 0;
    // Quoted in a chat, listed with bullets.
    QByteArray quoted(notice2026);
    // The bullets below look for the "> " that this line puts in, so the order matters. The first
    // line follows no line break and gets its mark when the row is added.
    quoted.replace("\n", "\n> ");
    quoted.replace("> 五、", "> • 五、");
    quoted.replace("> 六、", "> - 六、");
    QTest::newRow("2026 quoted, bullets") << 2026 << "> " + quoted << 0;
    // A line after the items, of the day work resumes.
    QTest::newRow("2026 news after the items")
        << 2026 << QByteArray(notice2026) + "\n相关新闻：2月24日起恢复上班\n"
        << 0;
    // Numbered in brackets, each item a line begun by its heading, one set out wide.
    QByteArray bracketed(notice2026);
    for (const auto &[number, inBrackets] :
         {std::pair("一、元旦", "（一）元　旦"), std::pair("二、", "（二）"),
          std::pair("三、", "（三）"), std::pair("四、", "（四）"), std::pair("五、", "（五）"),
          std::pair("六、", "（六）"), std::pair("七、", "（七）")})
        bracketed.replace(number, inBrackets);
    QTest::newRow("2026 numbered in brackets, a heading set out wide") << 2026 << bracketed << 0;
    // Copied from a page's source: blanks as entities, lines ended by tags.
    QByteArray entities(notice2026);
    // The entity stands between the digits and 月, so the month is lost unless entities are turned
    // into blanks before dates are sought.
    entities.replace("10月10日", "10&nbsp;月10日");
    entities.replace("共5天", "共&nbsp;5&nbsp;天");
    QTest::newRow("2026 blanks as HTML entities") << 2026 << entities << 0;
    QByteArray tags(notice2026);
    // No line break is left in the text, so the tags alone separate the items. The tag is in
    // capitals and closes itself, a form a search for a plain lower-case br tag would miss.
    tags.replace("\n", "<BR/>");
    QTest::newRow("2026 lines ended by HTML tags") << 2026 << tags << 0;
    // Make-up days listed with commas, where a day lost would join its weekend to the break.
    QByteArray commas(notice2026);
    commas.replace("2月14日（周六）、", "2月14日（周六），");
    QTest::newRow("2026 make-up days after a comma") << 2026 << commas << 0;
    // Starts from the comma variant, not from the notice, so the comma put after 2月14日 becomes an
    // ASCII one as well.
    QByteArray ascii = commas;
    for (const auto &[wide, narrow] :
         {std::pair("（", "("), std::pair("）", ")"), std::pair("，", ","), std::pair("：", ":"),
          std::pair("。", ".")})
        ascii.replace(wide, narrow);
    QTest::newRow("2026 make-up days after an ASCII comma") << 2026 << ascii << 0;
    // Without the title, the year is the arrangement's, not that of the December day before it.
    QByteArray untitled2012 = QByteArray(notice2012).split('\n').mid(1).join('\n');
    // The title line is gone and 2011 is now the one year written in the text, yet the row expects
    // 2012.
    untitled2012.replace("12月31日（星期六）", "2011年12月31日（星期六）");
    QTest::newRow("2012 without its title") << 2012 << untitled2012 << 0;
    QByteArray untitled2023 = QByteArray(notice2023).split('\n').mid(1).join('\n');
    // 2022 is the one year written here. The range's end carries none and has to move on to 2023,
    // the year of the arrangement.
    untitled2023.replace("12月31日至1月2日", "2022年12月31日至1月2日");
    QTest::newRow("2023 without its title, the range's first year written")
        << 2023 << untitled2023 << 0;
}

void TestHolidayNotice::readsPublishedYears()
{
    QFETCH(int, year);
    QFETCH(QByteArray, text);
    QFETCH(int, yearExpected);

    const std::variant<Notice, NoticeProblem> read
        = readNotice(text.constData(), yearExpected ? std::optional(yearExpected) : std::nullopt);
    // std::get throws when the variant holds a problem. QVERIFY2 leaves the function on failure,
    // so it must come first, and its message says what was refused.
    QVERIFY2(std::holds_alternative<Notice>(read), problemText(read).constData());
    const Notice &notice = std::get<Notice>(read);
    QCOMPARE(notice.year, year);
    const QStringList shipped = dayLines(shippedYear(year));
    // Starting from an empty list, the notice itself has to supply each day of the shipped year,
    // so a day lost or added in reading shows up as a differing line.
    QCOMPARE(dayLines(applyNotice(notice, {})), shipped);
    // Read onto the year as shipped, the notice changes nothing.
    QCOMPARE(dayLines(applyNotice(notice, shippedYear(year))), shipped);
}

void TestHolidayNotice::changeNoticesChangeWhatTheyName_data()
{
    // first is the year's original arrangement and change the later notice. The result expected is
    // the shipped calendar of year, which has the change in it.
    QTest::addColumn<int>("year");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("change");

    QTest::newRow("2015 抗战胜利70周年纪念日")
        << 2015 << QByteArray(notice2015) << QByteArray(notice2015September);
    QTest::newRow("2019 劳动节 changed")
        << 2019 << QByteArray(notice2019) << QByteArray(notice2019May);
    QTest::newRow("2020 春节 lengthened")
        << 2020 << QByteArray(notice2020) << QByteArray(notice2020January);
}

void TestHolidayNotice::changeNoticesChangeWhatTheyName()
{
    QFETCH(int, year);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, change);

    // Neither text gets a hint, so each must yield its own year. The 2019 arrangement has no title
    // and writes years just in the dates of 元旦, both 2018 and 2019.
    const std::variant<Notice, NoticeProblem> firstRead = readNotice(first.constData());
    QVERIFY2(std::holds_alternative<Notice>(firstRead), problemText(firstRead).constData());
    const std::variant<Notice, NoticeProblem> changeRead = readNotice(change.constData());
    QVERIFY2(std::holds_alternative<Notice>(changeRead), problemText(changeRead).constData());
    const Notice &changeNotice = std::get<Notice>(changeRead);
    QCOMPARE(changeNotice.year, year);
    // The 2020 change has three numbered items but gives days for one festival, so the two without
    // dates must not become festivals.
    QCOMPARE(changeNotice.festivals.size(), std::size_t(1));
    const std::vector<ListedDay> before = applyNotice(std::get<Notice>(firstRead), {});
    // Guards the last comparison: if the first notice already gave the shipped year, a change that
    // did nothing would pass.
    QVERIFY(dayLines(before) != dayLines(shippedYear(year)));
    // The change is laid over the earlier days, not over an empty list. For 2020 that turns 2月1日
    // from a make-up day into a day off and keeps the start of the break, which the change never
    // states.
    QCOMPARE(dayLines(applyNotice(changeNotice, before)), dayLines(shippedYear(year)));
}

void TestHolidayNotice::refusals_data()
{
    // item is 0 and heading empty when the problem belongs to no item. day is an ISO date or
    // empty, and written holds the date as it stands in the text when no real date can be made of
    // it.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<NoticeProblemKind>("kind");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("written");

    // The title settles the year and the two items below are correct, so a row that adds a faulty
    // item is refused for that item and not for something before it.
    const QByteArray title2026 = "国务院办公厅关于2026年部分节假日安排的通知\n";
    const QByteArray newYear2026
        = "一、元旦：1月1日（周四）至3日（周六）放假调休，共3天。1月4日（周日）上班。\n";
    const QByteArray spring2026
        = "二、春节：2月15日至23日放假调休，共9天。2月14日（周六）、2月28日（周六）上班。\n";

    QTest::newRow("empty") << QByteArray() << 0 << QString() << NoticeProblemKind::NoItems
                           << QString() << QString();
    // The preamble lists all seven festivals but gives no dates, so naming a festival is not
    // enough to make an item.
    QTest::newRow("preamble only")
        << title2026
            + "各省、自治区、直辖市人民政府，国务院各部委、各直属机构：\n经国务院批准，现将2026年元"
              "旦、春节、清明节、劳动节、端午节、中秋节和国庆节放假调休日期的具体安排通知如下："
        << 0 << QString() << NoticeProblemKind::NoItems << QString() << QString();
    // The text that is accepted in readsPublishedYears_data with 2010 as its hint.
    QTest::newRow("no year") << QByteArray(notice2009) << 0 << QString()
                             << NoticeProblemKind::NoYear << QString() << QString();
    // Its items alone fit 2030 only: a title there but unreadable lets them choose none.
    QTest::newRow("title's year unreadable")
        << QByteArray("国务院办公厅关于2O22年部分节假日安排的通知\n"
                      "一、春节：2月2日（周六）至8日（周五）放假，共7天。\n"
                      "二、端午节：6月3日（周一）至5日（周三）放假，共3天。")
        << 0 << QString() << NoticeProblemKind::NoYear << QString() << QString();
    // Item 三 has a known festival but no date at all. The correct item 四 after it must neither
    // hide the problem nor lend it its days.
    QTest::newRow("no days off") << title2026 + newYear2026 + spring2026
            + "三、清明节：另行通知。\n四、劳动节：5月1日至5日放假调休，共5天。"
                                 << 3 << "清明节" << NoticeProblemKind::NoDaysOff << QString()
                                 << QString();
    QTest::newRow("make-up days only")
        << title2026 + newYear2026 + "二、春节：2月14日（周六）、2月28日（周六）上班。" << 2
        << "春节" << NoticeProblemKind::NoDaysOff << QString() << QString();
    // April has 30 days, so there is no date to report: day stays empty and the text goes into
    // written. The heading comes back with its quotation marks.
    QTest::newRow("no such date") << title2026 + newYear2026
            + "二、“五一”国际劳动节：4月31日至5月4日放假。"
                                  << 2 << "“五一”国际劳动节" << NoticeProblemKind::NoSuchDate
                                  << QString() << "4月31日";
    // The whole run of digits must be taken as the day. Reading just part of it would give 11日 or
    // 18日, real dates that the notice doesn't mean.
    QTest::newRow("three-digit make-up day")
        << title2026 + newYear2026
            + "二、劳动节：5月1日至5日放假调休，共5天。5月118日（周六）上班。"
        << 2 << "劳动节" << NoticeProblemKind::NoSuchDate << QString() << "5月118日";
    QTest::newRow("three-digit day after a listed make-up day")
        << title2026 + newYear2026
            + "二、国庆节：10月1日至7日放假调休，共7天。9月20日（周日）、10月199日（周六）上班。"
        << 2 << "国庆节" << NoticeProblemKind::NoSuchDate << QString() << "10月199日";
    QTest::newRow("three-digit month of a make-up day")
        << title2026 + newYear2026
            + "二、劳动节：5月1日至5日放假调休，共5天。105月9日（周六）上班。"
        << 2 << "劳动节" << NoticeProblemKind::NoSuchDate << QString() << "105月9日";
    // 1月1日 2027 is a Friday. The row below has that start right and the end wrong, as 1月3日 is a
    // Sunday, so both ends of a range are checked.
    QTest::newRow("weekday of a day off")
        << QByteArray("国务院办公厅关于2027年部分节假日安排的通知\n一、元旦：1月1日（周四）至3日（"
                      "周日）放假，共3天。")
        << 1 << "元旦" << NoticeProblemKind::WeekdayMismatch << "2027-01-01" << QString();
    QTest::newRow("weekday of a range's end")
        << QByteArray("国务院办公厅关于2027年部分节假日安排的通知\n一、元旦：1月1日（周五）至3日（"
                      "周六）放假，共3天。")
        << 1 << "元旦" << NoticeProblemKind::WeekdayMismatch << "2027-01-03" << QString();
    QTest::newRow("weekday of a make-up day")
        << title2026 + newYear2026 + "二、春节：2月15日至23日放假调休，共9天。2月14日（周日）上班。"
        << 2 << "春节" << NoticeProblemKind::WeekdayMismatch << "2026-02-14" << QString();
    // 2月21日 2026 really is a Saturday, so the weekday passes and the clash with the break is what
    // gets reported.
    QTest::newRow("make-up day among the days off")
        << title2026 + newYear2026 + "二、春节：2月15日至23日放假调休，共9天。2月21日（周六）上班。"
        << 2 << "春节" << NoticeProblemKind::WorkdayInsideBreak << "2026-02-21" << QString();
    // 2月18日 is in neither run, but it lies between the first and last day off of the item, and
    // that is enough to refuse it.
    QTest::newRow("make-up day between two runs of days off")
        << title2026 + newYear2026 + "二、春节：2月15日至17日、19日至23日放假，2月18日上班。" << 2
        << "春节" << NoticeProblemKind::WorkdayInsideBreak << "2026-02-18" << QString();
    // The clash is charged to item 三, which names the make-up day, and not to 春节, whose break it
    // falls in.
    QTest::newRow("make-up day in another item's break")
        << title2026 + newYear2026 + spring2026
            + "三、清明节：4月4日至6日放假。2月20日（周五）上班。"
        << 3 << "清明节" << NoticeProblemKind::WorkdayInsideBreak << "2026-02-20" << QString();
    // 9月27日 ends one break and starts the next. The later item is blamed, under the number written
    // in the text: 7, although it is the second item here.
    QTest::newRow("day off in two items")
        << title2026 + "六、中秋节：9月25日至27日放假，共3天。\n七、国庆节：9月27日至10月3日放假。"
        << 7 << "国庆节" << NoticeProblemKind::DayTwice << "2026-09-27" << QString();
    QTest::newRow("make-up day twice in its item")
        << title2026 + newYear2026
            + "二、春节：2月15日至23日放假调休，共9天。2月14日（周六）、2月14日（周六）上班。"
        << 2 << "春节" << NoticeProblemKind::DayTwice << "2026-02-14" << QString();
    QTest::newRow("make-up day in two items")
        << title2026 + newYear2026 + "二、春节：2月15日至23日放假调休，共9天。1月4日（周日）上班。"
        << 2 << "春节" << NoticeProblemKind::DayTwice << "2026-01-04" << QString();
    QTest::newRow("day outside the year")
        << title2026 + newYear2026 + "二、春节：2027年2月6日至12日放假。" << 2 << "春节"
        << NoticeProblemKind::DayOutsideYear << "2027-02-06" << QString();
    // For 元旦 such a range would begin in the year before. For 国庆节 12月30日 stays in 2026, so it is
    // 1月1日 that falls outside, as 2027-01-01.
    QTest::newRow("December day of another festival")
        << title2026 + "七、国庆节：12月30日至1月1日放假。" << 7 << "国庆节"
        << NoticeProblemKind::DayOutsideYear << "2027-01-01" << QString();
    // The dates and weekdays are right, so the refusal rests on the heading alone: 十一 is not
    // accepted as a name for 国庆节.
    QTest::newRow("festival unknown by its heading")
        << title2026 + newYear2026 + spring2026
            + "七、十一：10月1日（周四）至7日（周三）放假调休，共7天。10月10日（周六）上班。"
        << 7 << "十一" << NoticeProblemKind::UnknownFestival << QString() << QString();
    QTest::newRow("festival unknown")
        << title2026 + newYear2026 + spring2026 + "八、植树节：3月12日放假。" << 8 << "植树节"
        << NoticeProblemKind::UnknownFestival << QString() << QString();
    // The line has neither a number nor a colon after 元旦, so its days belong to no item. They are
    // refused rather than dropped, with item 0 and no heading.
    QTest::newRow("days before the first item")
        << title2026 + "元旦1月1日（周四）至3日（周六）放假调休，共3天。\n" + spring2026 << 0
        << QString() << NoticeProblemKind::UnknownFestival << QString() << QString();
    QTest::newRow("festival not named")
        << title2026 + newYear2026 + "二、3月12日放假。" << 2 << QString()
        << NoticeProblemKind::UnknownFestival << QString() << QString();
}

void TestHolidayNotice::refusals()
{
    QFETCH(QByteArray, text);
    QFETCH(int, item);
    QFETCH(QString, heading);
    QFETCH(NoticeProblemKind, kind);
    QFETCH(QString, day);
    QFETCH(QString, written);

    const std::variant<Notice, NoticeProblem> read = readNotice(text.constData());
    // Comparing the texts checks all the fields together, and a text wrongly accepted shows as an
    // empty one. The day is cut from its ISO form, 2026-02-14 into 2026, 02 and 14, and value()
    // needs the table to hold a real date. The year is left at its default, so a refusal that
    // filled it in would differ.
    QCOMPARE(problemText(read),
             problemText(NoticeProblem{
                 .item = item,
                 .heading = heading.toStdString(),
                 .kind = kind,
                 .day = day.isEmpty() ? std::nullopt
                                      : std::optional(CalendarDate::fromYmd(day.left(4).toInt(),
                                                                            day.mid(5, 2).toInt(),
                                                                            day.right(2).toInt())
                                                          .value()),
                 .written = written.toStdString()}));
}

// A break takes in the weekends next to it up to the days the item says it has, where it says.
void TestHolidayNotice::weekendsJoinUpToTheDaysStated_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // 2月15日 is a Sunday, so Saturday the 14th adjoins the break. The 15th to the 23rd are already
    // the nine days stated, so it must stay out.
    QTest::newRow("weekend before a break of the days stated")
        << QByteArray("二、春节：2月15日至23日放假调休，共9天。") << "2026-02-15"
        << "2026-02-23";
    // 6月19日 is a Friday, and with Saturday and Sunday the break reaches the three days stated,
    // ending on the 21st.
    QTest::newRow("weekend after within the days stated")
        << QByteArray("五、端午节：6月19日放假，与周末连休，共3天。") << "2026-06-19"
        << "2026-06-21";
}

void TestHolidayNotice::weekendsJoinUpToTheDaysStated()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const std::variant<Notice, NoticeProblem> read
        = readNotice(("国务院办公厅关于2026年部分节假日安排的通知\n" + item).constData());
    QVERIFY2(std::holds_alternative<Notice>(read), problemText(read).constData());
    const QStringList days = dayLines(applyNotice(std::get<Notice>(read), {}));
    // first() and last() must not be called on an empty list, so this check has to precede them.
    QVERIFY(!days.isEmpty());
    // A line begins with its ISO date, ten characters long. Taking the first and last lines as the
    // ends of the break relies on the lines being in date order.
    QCOMPARE(days.first().left(10), first);
    QCOMPARE(days.last().left(10), last);
}

// Items without their year that no year fits are read as the year most items fit, so that the
// item that contradicts it is named.
void TestHolidayNotice::contradictionsWithoutYear_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<NoticeProblemKind>("kind");
    QTest::addColumn<QString>("day");

    // Dropping the title leaves no year in the text. Each row then spoils one item and leaves the
    // others fitting 2027.
    const QByteArray items2027 = QByteArray(notice2027).split('\n').mid(1).join('\n');
    QByteArray weekday = items2027;
    // The digits in the pattern are full-width, as in the notice; ASCII ones would match nothing.
    // 1月1日 2027 is a Friday, so 周四 is the contradiction.
    weekday.replace("１月１日（周五）", "１月１日（周四）");
    QTest::newRow("wrong weekday")
        << weekday << 1 << "元旦" << NoticeProblemKind::WeekdayMismatch << "2027-01-01";
    QByteArray inside = items2027;
    // 2月10日 2027 is a Wednesday, so the weekday agrees and the fault is that the day lies within
    // 2月5日 to 13日.
    inside.replace("２月１４日（周日）上班", "２月１０日（周三）上班");
    QTest::newRow("make-up day inside the break")
        << inside << 2 << "春节" << NoticeProblemKind::WorkdayInsideBreak << "2027-02-10";
    QByteArray lunarNote = items2027;
    // The break's end, eight days later, is still noted as 正月初八, but eight days after 腊月二十 is
    // 腊月二十八. The two notes contradict each other in any year, so no single day is to blame and day
    // stays empty.
    lunarNote.replace("农历除夕", "农历腊月二十");
    QTest::newRow("note of the Chinese calendar no year fits")
        << lunarNote << 2 << "春节" << NoticeProblemKind::NoYearFits << QString();
}

void TestHolidayNotice::contradictionsWithoutYear()
{
    QFETCH(QByteArray, text);
    QFETCH(int, item);
    QFETCH(QString, heading);
    QFETCH(NoticeProblemKind, kind);
    QFETCH(QString, day);

    // The hint is the year the remaining items fit, so the reading has to settle on 2027 and
    // report the spoiled item instead of giving up for want of a year.
    const std::variant<Notice, NoticeProblem> read = readNotice(text.constData(), 2027);
    const NoticeProblem *problem = std::get_if<NoticeProblem>(&read);
    // A null pointer means the text was accepted; stopping here keeps the lines below from reading
    // through it. They compare field by field because the table says nothing of year and written.
    QVERIFY(problem);
    QCOMPARE(problem->item, item);
    QCOMPARE(QString::fromStdString(problem->heading), heading);
    QCOMPARE(problem->kind, kind);
    QCOMPARE(problem->day ? isoText(*problem->day) : QString(), day);
}

void TestHolidayNotice::yearOutOfRange()
{
    // The item itself is in order, so the refusal is about the title's year. It belongs to no
    // item, hence item 0 and no heading, and the year refused is handed back in year.
    const std::variant<Notice, NoticeProblem> read
        = readNotice("国务院办公厅关于2150年部分节假日安排的通知\n一、元旦：1月1日放假。");
    QCOMPARE(
        problemText(read),
        problemText(NoticeProblem{
            .item = 0, .heading = {}, .kind = NoticeProblemKind::YearOutOfRange, .year = 2150}));
}

// Supplies a main without a QCoreApplication, so these tests must not come to need an event loop.
// The moc output is included below because the Q_OBJECT class is defined in this source file, and
// it must come after the class.
QTEST_APPLESS_MAIN(TestHolidayNotice)
#include "tst_holidaynotice.moc"
