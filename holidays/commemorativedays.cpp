/*
 * Supplies the texts and dates behind the commemorative days menu: a fixed table of solar dates,
 * reached through the span commemorativeDays, and a caption for each lunar festival. The captions
 * are only marked for translation here, since QT_TRANSLATE_NOOP leaves the literal as it is;
 * CommemorativeDaysMenu::addSubmenus looks them up at run time in the context "CommemorativeDays".
 * The context therefore has to be spelled the same in both places, or the lookup falls back to the
 * Chinese text. Table and captions have static storage, so pointers and references to them stay
 * good while the program runs.
 */
#include "holidays/commemorativedays.h"

#include <QtGlobal>

namespace {

// A row's month and day are what the menu reports when its item is chosen; the date in the caption
// is text alone, so the two must be changed together. The row of 14 February, for instance, shows
// 2月14日 but sends 2 and 14 from its last two fields. Rows of one month must stay next to each
// other, because the menu opens a submenu whenever the month changes: a March row placed after
// April would bring a second March submenu with the same object name. Occasions that share a date
// share a row, as on 21 March and 1 October.
const CommemorativeDay days[] = {
    {"yuandan", QT_TRANSLATE_NOOP("CommemorativeDays", "1月1日——元旦"), 1, 1},
    {"shidiri", QT_TRANSLATE_NOOP("CommemorativeDays", "2月2日——世界湿地日"), 2, 2},
    {"guojiqixiangjie", QT_TRANSLATE_NOOP("CommemorativeDays", "2月10日——国际气象节"), 2, 10},
    {"qinrenjie", QT_TRANSLATE_NOOP("CommemorativeDays", "2月14日——情人节"), 2, 14},
    {"guojiaierri", QT_TRANSLATE_NOOP("CommemorativeDays", "3月3日——全国爱耳日"), 3, 3},
    {"funvjie", QT_TRANSLATE_NOOP("CommemorativeDays", "3月8日——国际妇女节"), 3, 8},
    {"zhishujie", QT_TRANSLATE_NOOP("CommemorativeDays", "3月12日——植树节"), 3, 12},
    {"guojijingchari", QT_TRANSLATE_NOOP("CommemorativeDays", "3月14日——国际警察日"), 3, 14},
    {"xiaofeizhe", QT_TRANSLATE_NOOP("CommemorativeDays", "3月15日——国际消费者权益日"), 3, 15},
    {"senlinri", QT_TRANSLATE_NOOP("CommemorativeDays", "3月21日——世界森林日、世界儿歌日"), 3, 21},
    {"shuiri", QT_TRANSLATE_NOOP("CommemorativeDays", "3月22日——世界水日"), 3, 22},
    {"worldqixiangri", QT_TRANSLATE_NOOP("CommemorativeDays", "3月23日——世界气象日"), 3, 23},
    {"jihebing", QT_TRANSLATE_NOOP("CommemorativeDays", "3月24日——世界防治结核病日"), 3, 24},
    {"yurenjie", QT_TRANSLATE_NOOP("CommemorativeDays", "4月1日——愚人节"), 4, 1},
    {"qinming", QT_TRANSLATE_NOOP("CommemorativeDays", "4月5日——清明节"), 4, 5},
    {"shijieweishengri", QT_TRANSLATE_NOOP("CommemorativeDays", "4月7日——世界卫生日"), 4, 7},
    {"diqiuri", QT_TRANSLATE_NOOP("CommemorativeDays", "4月22日——世界地球日"), 4, 22},
    {"laodongjie", QT_TRANSLATE_NOOP("CommemorativeDays", "5月1日——国际劳动节"), 5, 1},
    {"qinnianjie", QT_TRANSLATE_NOOP("CommemorativeDays", "5月4日——中国青年节"), 5, 4},
    {"dianquefafangzhiri", QT_TRANSLATE_NOOP("CommemorativeDays", "5月5日——碘缺乏病防治日"), 5, 5},
    {"hongshiziri", QT_TRANSLATE_NOOP("CommemorativeDays", "5月8日——世界红十字日"), 5, 8},
    // The published caption, trailing blank included.
    {"hushijie", QT_TRANSLATE_NOOP("CommemorativeDays", "5月12日——国际护士节 "), 5, 12},
    {"jiatingri", QT_TRANSLATE_NOOP("CommemorativeDays", "5月15日——国际家庭日"), 5, 15},
    {"shijiedianxinri", QT_TRANSLATE_NOOP("CommemorativeDays", "5月17日——世界电信日"), 5, 17},
    {"shijiebowuguan", QT_TRANSLATE_NOOP("CommemorativeDays", "5月18日——国际博物馆日"), 5, 18},
    {"quanguoxueshengyinyang", QT_TRANSLATE_NOOP("CommemorativeDays", "5月20日——全国学生营养日"), 5,
     20},
    {"guojiniunairi", QT_TRANSLATE_NOOP("CommemorativeDays", "5月23日——国际牛奶日"), 5, 23},
    {"wuyanri", QT_TRANSLATE_NOOP("CommemorativeDays", "5月31日——世界无烟日"), 5, 31},
    {"ertongjie", QT_TRANSLATE_NOOP("CommemorativeDays", "6月1日——国际儿童节"), 6, 1},
    {"huanjinri", QT_TRANSLATE_NOOP("CommemorativeDays", "6月5日——世界环境日"), 6, 5},
    {"aiyanri", QT_TRANSLATE_NOOP("CommemorativeDays", "6月6日——全国爱眼日"), 6, 6},
    {"fangzhihuanmohua", QT_TRANSLATE_NOOP("CommemorativeDays", "6月17日——防治荒漠化和干旱日"), 6,
     17},
    {"aolingpikeri", QT_TRANSLATE_NOOP("CommemorativeDays", "6月23日——国际奥林匹克日"), 6, 23},
    {"tudiri", QT_TRANSLATE_NOOP("CommemorativeDays", "6月25日——全国土地日"), 6, 25},
    {"fandupin", QT_TRANSLATE_NOOP("CommemorativeDays", "6月26日——国际反毒品日"), 6, 26},
    {"zhonggong",
     QT_TRANSLATE_NOOP("CommemorativeDays", "7月1日——中国共产党诞生日、国际建筑日、香港回归日"), 7,
     1},
    {"kangzhan", QT_TRANSLATE_NOOP("CommemorativeDays", "7月7日——中国人民抗日战争纪念日"), 7, 7},
    {"shijierenkou", QT_TRANSLATE_NOOP("CommemorativeDays", "7月11日——世界人口日"), 7, 11},
    {"jianjujie", QT_TRANSLATE_NOOP("CommemorativeDays", "8月1日——建军节"), 8, 1},
    {"saomangri", QT_TRANSLATE_NOOP("CommemorativeDays", "9月8日——国际扫盲日"), 9, 8},
    {"zhonguojiaoshi", QT_TRANSLATE_NOOP("CommemorativeDays", "9月10日——中国教师节"), 9, 10},
    {"chouyangceng", QT_TRANSLATE_NOOP("CommemorativeDays", "9月16日——国际臭氧层保护日"), 9, 16},
    {"aiyari", QT_TRANSLATE_NOOP("CommemorativeDays", "9月20日——国际爱牙日"), 9, 20},
    {"lvyouri", QT_TRANSLATE_NOOP("CommemorativeDays", "9月27日——世界旅游日"), 9, 27},
    {"guoqing", QT_TRANSLATE_NOOP("CommemorativeDays", "10月1日——国庆节、国际音乐日"), 10, 1},
    {"zairanzaihai", QT_TRANSLATE_NOOP("CommemorativeDays", "10月2日——国际减轻自然灾害日"), 10, 2},
    {"dongwuri", QT_TRANSLATE_NOOP("CommemorativeDays", "10月4日——世界动物日"), 10, 4},
    {"zhufangri", QT_TRANSLATE_NOOP("CommemorativeDays", "10月7日——国际住房日"), 10, 7},
    {"gaoxueya", QT_TRANSLATE_NOOP("CommemorativeDays", "10月8日——全国高血压日、世界视觉日"), 10,
     8},
    {"youzhengri", QT_TRANSLATE_NOOP("CommemorativeDays", "10月9日——世界邮政日"), 10, 9},
    {"mangren", QT_TRANSLATE_NOOP("CommemorativeDays", "10月15日——国际盲人节"), 10, 15},
    {"liangshi", QT_TRANSLATE_NOOP("CommemorativeDays", "10月16日——世界粮食日"), 10, 16},
    {"xiaochupinkun", QT_TRANSLATE_NOOP("CommemorativeDays", "10月17日——世界消除贫困日"), 10, 17},
    {"lianheguo", QT_TRANSLATE_NOOP("CommemorativeDays", "10月24日——联合国日"), 10, 24},
    {"jizheri", QT_TRANSLATE_NOOP("CommemorativeDays", "11月8日——中国记者日"), 11, 8},
    {"xiaofang", QT_TRANSLATE_NOOP("CommemorativeDays", "11月9日——消防宣传日"), 11, 9},
    {"guanggun", QT_TRANSLATE_NOOP("CommemorativeDays", "11月11日——光棍节"), 11, 11},
    {"tangniaobing", QT_TRANSLATE_NOOP("CommemorativeDays", "11月14日——世界糖尿病日"), 11, 14},
    {"daxuesheng", QT_TRANSLATE_NOOP("CommemorativeDays", "11月17日——国际大学生节"), 11, 17},
    {"aids", QT_TRANSLATE_NOOP("CommemorativeDays", "12月1日——世界艾滋病日"), 12, 1},
    {"canjiren", QT_TRANSLATE_NOOP("CommemorativeDays", "12月3日——世界残疾人日"), 12, 3},
    {"zuqiuri", QT_TRANSLATE_NOOP("CommemorativeDays", "12月9日——世界足球日"), 12, 9},
    {"aomenhuigui", QT_TRANSLATE_NOOP("CommemorativeDays", "12月20日——澳门回归纪念日"), 12, 20},
    {"shengdan", QT_TRANSLATE_NOOP("CommemorativeDays", "12月25日——圣诞节"), 12, 25},
    {"shengwuduoyang", QT_TRANSLATE_NOOP("CommemorativeDays", "12月29日——国际生物多样性日"), 12,
     29},
};

} // namespace

// The span takes its length from the array, so a new row needs no count to be adjusted. A const at
// namespace scope would be private to this source without the extern declaration in the header, so
// that include is needed for linking. The menu's click handlers keep references to the rows, which
// is why they must not move into a temporary or a container that grows.
const std::span<const CommemorativeDay> commemorativeDays = days;

// A switch without a default: a new festival without an item does not compile.
const char *lunarFestivalCaption(lunar::Festival festival)
{
    using lunar::Festival;
    // What is returned is the source text, not the translation, and the caller passes it to
    // translate. The dates in brackets are lunar ones, with 正月 as the first month and 腊月 as the
    // twelfth, so none of them can be read as a solar month and day.
    switch (festival) {
    case Festival::SpringFestival:
        return QT_TRANSLATE_NOOP("CommemorativeDays", "春节（正月初一）");
    case Festival::Lantern:
        return QT_TRANSLATE_NOOP("CommemorativeDays", "元宵节（正月十五）");
    case Festival::DragonRaisesHead:
        return QT_TRANSLATE_NOOP("CommemorativeDays", "龙抬头（二月初二）");
    case Festival::DragonBoat:
        return QT_TRANSLATE_NOOP("CommemorativeDays", "端午节（五月初五）");
    case Festival::Qixi:
        return QT_TRANSLATE_NOOP("CommemorativeDays", "七夕节（七月初七）");
    case Festival::Ghost:
        return QT_TRANSLATE_NOOP("CommemorativeDays", "中元节（七月十五）");
    case Festival::MidAutumn:
        return QT_TRANSLATE_NOOP("CommemorativeDays", "中秋节（八月十五）");
    case Festival::DoubleNinth:
        return QT_TRANSLATE_NOOP("CommemorativeDays", "重阳节（九月初九）");
    case Festival::Laba:
        return QT_TRANSLATE_NOOP("CommemorativeDays", "腊八节（腊月初八）");
    case Festival::LittleNewYear:
        return QT_TRANSLATE_NOOP("CommemorativeDays", "小年（腊月廿三）");
    // The one caption without a lunar date: the twelfth month has 29 or 30 days depending on the
    // year, so the eve is given by its place before 春节.
    case Festival::NewYearsEve:
        return QT_TRANSLATE_NOOP("CommemorativeDays", "除夕（春节前一天）");
    }
    // Getting here is undefined behaviour in a release build, so a number from a setting or an
    // object name must be checked before it is cast to Festival.
    Q_UNREACHABLE(); // only a number cast to the enum from outside its values
}
