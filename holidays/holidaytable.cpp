/*
 * Supplies the texts and dates behind the holiday menu as constant data. Days fixed in the
 * Gregorian calendar sit in one private array that other code reaches through a span, while lunar
 * festivals, whose Gregorian date moves from year to year, have just a caption looked up by enum
 * value. Both kinds hand out untranslated literals marked for the context "Holidays", and
 * HolidayMenu translates them when it creates the items. The context must be spelt the same on
 * both sides, or the lookup falls back to the Chinese source text.
 */
#include "holidays/holidaytable.h"

#include <QtGlobal>

namespace {

// The order matters: HolidayMenu starts a submenu at each change of month, so a new row goes in at
// its date, a 9 September one between the rows for the 8th and the 10th. The date stands twice in
// a row: the menu shows the caption's, holidayChosen sends the two numbers, and nothing compares
// them, so change both together. The caption is also the translation key, so even a changed blank
// detaches its existing translations. Names pass through fromLatin1 to become object names; keep
// them ASCII and distinct.
const Holiday holidays[] = {
    Holiday{"yuandan", QT_TRANSLATE_NOOP("Holidays", "1月1日——元旦"), 1, 1},
    Holiday{"shidiri", QT_TRANSLATE_NOOP("Holidays", "2月2日——世界湿地日"), 2, 2},
    Holiday{"guojiqixiangjie", QT_TRANSLATE_NOOP("Holidays", "2月10日——国际气象节"), 2, 10},
    Holiday{"qinrenjie", QT_TRANSLATE_NOOP("Holidays", "2月14日——情人节"), 2, 14},
    Holiday{"guojiaierri", QT_TRANSLATE_NOOP("Holidays", "3月3日——全国爱耳日"), 3, 3},
    Holiday{"funvjie", QT_TRANSLATE_NOOP("Holidays", "3月8日——国际妇女节"), 3, 8},
    Holiday{"zhishujie", QT_TRANSLATE_NOOP("Holidays", "3月12日——植树节"), 3, 12},
    Holiday{"guojijingchari", QT_TRANSLATE_NOOP("Holidays", "3月14日——国际警察日"), 3, 14},
    Holiday{"xiaofeizhe", QT_TRANSLATE_NOOP("Holidays", "3月15日——国际消费者权益日"), 3, 15},
    Holiday{"senlinri", QT_TRANSLATE_NOOP("Holidays", "3月21日——世界森林日、世界儿歌日"), 3, 21},
    Holiday{"shuiri", QT_TRANSLATE_NOOP("Holidays", "3月22日——世界水日"), 3, 22},
    Holiday{"worldqixiangri", QT_TRANSLATE_NOOP("Holidays", "3月23日——世界气象日"), 3, 23},
    Holiday{"jihebing", QT_TRANSLATE_NOOP("Holidays", "3月24日——世界防治结核病日"), 3, 24},
    Holiday{"yurenjie", QT_TRANSLATE_NOOP("Holidays", "4月1日——愚人节"), 4, 1},
    Holiday{"qinming", QT_TRANSLATE_NOOP("Holidays", "4月5日——清明节"), 4, 5},
    Holiday{"shijieweishengri", QT_TRANSLATE_NOOP("Holidays", "4月7日——世界卫生日"), 4, 7},
    Holiday{"diqiuri", QT_TRANSLATE_NOOP("Holidays", "4月22日——世界地球日"), 4, 22},
    Holiday{"laodongjie", QT_TRANSLATE_NOOP("Holidays", "5月1日——国际劳动节"), 5, 1},
    Holiday{"qinnianjie", QT_TRANSLATE_NOOP("Holidays", "5月4日——中国青年节"), 5, 4},
    Holiday{"dianquefafangzhiri", QT_TRANSLATE_NOOP("Holidays", "5月5日——碘缺乏病防治日"), 5, 5},
    Holiday{"hongshiziri", QT_TRANSLATE_NOOP("Holidays", "5月8日——世界红十字日"), 5, 8},
    // The published caption, trailing blank included.
    Holiday{"hushijie", QT_TRANSLATE_NOOP("Holidays", "5月12日——国际护士节 "), 5, 12},
    Holiday{"jiatingri", QT_TRANSLATE_NOOP("Holidays", "5月15日——国际家庭日"), 5, 15},
    Holiday{"shijiedianxinri", QT_TRANSLATE_NOOP("Holidays", "5月17日——世界电信日"), 5, 17},
    Holiday{"shijiebowuguan", QT_TRANSLATE_NOOP("Holidays", "5月18日——国际博物馆日"), 5, 18},
    Holiday{"quanguoxueshengyinyang", QT_TRANSLATE_NOOP("Holidays", "5月20日——全国学生营养日"), 5,
            20},
    Holiday{"guojiniunairi", QT_TRANSLATE_NOOP("Holidays", "5月23日——国际牛奶日"), 5, 23},
    Holiday{"wuyanri", QT_TRANSLATE_NOOP("Holidays", "5月31日——世界无烟日"), 5, 31},
    Holiday{"ertongjie", QT_TRANSLATE_NOOP("Holidays", "6月1日——国际儿童节"), 6, 1},
    Holiday{"huanjinri", QT_TRANSLATE_NOOP("Holidays", "6月5日——世界环境日"), 6, 5},
    Holiday{"aiyanri", QT_TRANSLATE_NOOP("Holidays", "6月6日——全国爱眼日"), 6, 6},
    Holiday{"fangzhihuanmohua", QT_TRANSLATE_NOOP("Holidays", "6月17日——防治荒漠化和干旱日"), 6,
            17},
    Holiday{"aolingpikeri", QT_TRANSLATE_NOOP("Holidays", "6月23日——国际奥林匹克日"), 6, 23},
    Holiday{"tudiri", QT_TRANSLATE_NOOP("Holidays", "6月25日——全国土地日"), 6, 25},
    Holiday{"fandupin", QT_TRANSLATE_NOOP("Holidays", "6月26日——国际反毒品日"), 6, 26},
    Holiday{"zhonggong",
            QT_TRANSLATE_NOOP("Holidays", "7月1日——中国共产党诞生日、国际建筑日、香港回归日"), 7,
            1},
    Holiday{"kangzhan", QT_TRANSLATE_NOOP("Holidays", "7月7日——中国人民抗日战争纪念日"), 7, 7},
    Holiday{"shijierenkou", QT_TRANSLATE_NOOP("Holidays", "7月11日——世界人口日"), 7, 11},
    Holiday{"jianjujie", QT_TRANSLATE_NOOP("Holidays", "8月1日——建军节"), 8, 1},
    Holiday{"saomangri", QT_TRANSLATE_NOOP("Holidays", "9月8日——国际扫盲日"), 9, 8},
    Holiday{"zhonguojiaoshi", QT_TRANSLATE_NOOP("Holidays", "9月10日——中国教师节"), 9, 10},
    Holiday{"chouyangceng", QT_TRANSLATE_NOOP("Holidays", "9月16日——国际臭氧层保护日"), 9, 16},
    Holiday{"aiyari", QT_TRANSLATE_NOOP("Holidays", "9月20日——国际爱牙日"), 9, 20},
    Holiday{"lvyouri", QT_TRANSLATE_NOOP("Holidays", "9月27日——世界旅游日"), 9, 27},
    Holiday{"guoqing", QT_TRANSLATE_NOOP("Holidays", "10月1日——国庆节、国际音乐日"), 10, 1},
    Holiday{"zairanzaihai", QT_TRANSLATE_NOOP("Holidays", "10月2日——国际减轻自然灾害日"), 10, 2},
    Holiday{"dongwuri", QT_TRANSLATE_NOOP("Holidays", "10月4日——世界动物日"), 10, 4},
    Holiday{"zhufangri", QT_TRANSLATE_NOOP("Holidays", "10月7日——国际住房日"), 10, 7},
    Holiday{"gaoxueya", QT_TRANSLATE_NOOP("Holidays", "10月8日——全国高血压日、世界视觉日"), 10, 8},
    Holiday{"youzhengri", QT_TRANSLATE_NOOP("Holidays", "10月9日——世界邮政日"), 10, 9},
    Holiday{"mangren", QT_TRANSLATE_NOOP("Holidays", "10月15日——国际盲人节"), 10, 15},
    Holiday{"liangshi", QT_TRANSLATE_NOOP("Holidays", "10月16日——世界粮食日"), 10, 16},
    Holiday{"xiaochupinkun", QT_TRANSLATE_NOOP("Holidays", "10月17日——世界消除贫困日"), 10, 17},
    Holiday{"lianheguo", QT_TRANSLATE_NOOP("Holidays", "10月24日——联合国日"), 10, 24},
    Holiday{"jizheri", QT_TRANSLATE_NOOP("Holidays", "11月8日——中国记者日"), 11, 8},
    Holiday{"xiaofang", QT_TRANSLATE_NOOP("Holidays", "11月9日——消防宣传日"), 11, 9},
    Holiday{"guanggun", QT_TRANSLATE_NOOP("Holidays", "11月11日——光棍节"), 11, 11},
    Holiday{"tangniaobing", QT_TRANSLATE_NOOP("Holidays", "11月14日——世界糖尿病日"), 11, 14},
    Holiday{"daxuesheng", QT_TRANSLATE_NOOP("Holidays", "11月17日——国际大学生节"), 11, 17},
    Holiday{"aids", QT_TRANSLATE_NOOP("Holidays", "12月1日——世界艾滋病日"), 12, 1},
    Holiday{"canjiren", QT_TRANSLATE_NOOP("Holidays", "12月3日——世界残疾人日"), 12, 3},
    Holiday{"zuqiuri", QT_TRANSLATE_NOOP("Holidays", "12月9日——世界足球日"), 12, 9},
    Holiday{"aomenhuigui", QT_TRANSLATE_NOOP("Holidays", "12月20日——澳门回归纪念日"), 12, 20},
    Holiday{"shengdan", QT_TRANSLATE_NOOP("Holidays", "12月25日——圣诞节"), 12, 25},
    Holiday{"shengwuduoyang", QT_TRANSLATE_NOOP("Holidays", "12月29日——国际生物多样性日"), 12, 29},
};

} // namespace

// The extern declaration in the header gives this const object external linkage; without that
// include it would be private to this translation unit and its users would not link. The span owns
// and copies nothing. It views an array of static storage duration, so references to its elements
// stay valid for the whole run, which the lambdas in HolidayMenu rely on. Its length comes from
// the array, so a new row needs no count changed.
const std::span<const Holiday> holidayTable = holidays;

// A switch without a default: a new festival without an item does not compile.
const char *festivalCaption(lunar::Festival festival)
{
    using lunar::Festival;
    // QT_TRANSLATE_NOOP yields its literal unchanged at run time and just marks it for extraction,
    // so the caller has to translate the result before showing it. The pointers are to string
    // literals and must not be freed. The order of the cases has no effect on the menu, which
    // follows lunar::festivals.
    switch (festival) {
    case Festival::SpringFestival:
        return QT_TRANSLATE_NOOP("Holidays", "春节（正月初一）");
    case Festival::Lantern:
        return QT_TRANSLATE_NOOP("Holidays", "元宵节（正月十五）");
    case Festival::DragonRaisesHead:
        return QT_TRANSLATE_NOOP("Holidays", "龙抬头（二月初二）");
    case Festival::DragonBoat:
        return QT_TRANSLATE_NOOP("Holidays", "端午节（五月初五）");
    case Festival::Qixi:
        return QT_TRANSLATE_NOOP("Holidays", "七夕节（七月初七）");
    case Festival::Ghost:
        return QT_TRANSLATE_NOOP("Holidays", "中元节（七月十五）");
    case Festival::MidAutumn:
        return QT_TRANSLATE_NOOP("Holidays", "中秋节（八月十五）");
    case Festival::DoubleNinth:
        return QT_TRANSLATE_NOOP("Holidays", "重阳节（九月初九）");
    // This caption gives no lunar month and day, unlike the others: the last lunar month has 29 or
    // 30 days, so the eve has no fixed number and is described by the day that follows it.
    case Festival::NewYearsEve:
        return QT_TRANSLATE_NOOP("Holidays", "除夕（春节前一天）");
    }
    // Reaching this point is undefined behaviour in a release build, so a number from elsewhere
    // has to be checked before it is cast to Festival and passed in.
    Q_UNREACHABLE(); // only a number cast to the enum from outside its values
}
