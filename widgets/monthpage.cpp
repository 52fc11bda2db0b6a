#include "widgets/monthpage.h"

#include "dates/lunarcalendar.h"
#include "texts/datetexts.h"
#include "texts/lunartexts.h"
#include "workdays/mainlandfestivals.h"
#include "workdays/workdayschedule.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace {

constexpr int margin = 6;
constexpr int cellWidth = 60;
constexpr int cellHeight = 44;
constexpr int titleLineHeight = 17;
constexpr int navWidth = 24;
// Two title lines and a gap of 4 put the weekday heads at 6 + 2 * 17 + 4 = 44, and so the grid at
// 62.
constexpr int headerTop = margin + 2 * titleLineHeight + 4;
constexpr int headerHeight = 18;
constexpr int gridTop = headerTop + headerHeight;
// The page is exactly as large as its parts: 432 wide, and 62 + 6 * 44 + 6 = 332 high. The
// geometry set in the constructor relies on these sums.
constexpr int pageWidth = 2 * margin + 7 * cellWidth;
constexpr int pageHeight = gridTop + 6 * cellHeight + margin;

// Red is the days off's alone: a festival's name takes it only on a day off.
const QColor dayOffColour(0xd0, 0x2c, 0x2c);
const QColor makeUpColour(0x3a, 0x62, 0xa8);
const QColor festivalColour(0x9a, 0x5b, 0x13);
const QColor termColour(0x2e, 0x7d, 0x32);

QColor blended(const QColor &base, const QColor &tint, double share)
{
    // Adding 0.5 before the cast rounds to the nearest value. A share of 0 gives the base and 1
    // the tint: from 255 towards 44 at 0.08 comes 238.12, which becomes 238.
    const auto mix
        = [share](int from, int to) { return static_cast<int>(from + (to - from) * share + 0.5); };
    return QColor(mix(base.red(), tint.red()), mix(base.green(), tint.green()),
                  mix(base.blue(), tint.blue()));
}

// What rests on a computed arrangement says so.
QString estimated(const QString &text)
{
    // A free function has no tr() of its own, so it names the context that MonthPage's tr() uses.
    return QCoreApplication::translate("MonthPage", "%1（推算）").arg(text);
}

// A festival or a solar term a day is named for, in the colour it is drawn in.
struct DayName
{
    QString text;
    QColor colour;
};

// Its lunar festival; the festivals of the arrangements named for its day, where they reach (those
// of a lunar festival are named by it already); and its solar term, unless a festival named for
// the term (清明节) stands for it.
QList<DayName> dayNames(CalendarDate date, const WorkdaySchedule &schedule, bool dayOff)
{
    const QColor festivalNameColour = dayOff ? dayOffColour : festivalColour;
    QList<DayName> names;
    if (const std::optional<lunar::Festival> festival = lunar::festivalOn(date))
        names.push_back({festivalName(*festival), festivalNameColour});
    bool termNamed = false;
    if (schedule.covers(date)) {
        for (const Festival &row : schedule.festivals()) {
            if (row.anchor.kind == FestivalAnchor::Kind::LunarFestival
                || anchorDay(row, date.year()) != date)
                continue;
            names.push_back({festivalText(row.name), festivalNameColour});
            termNamed = termNamed || row.anchor.kind == FestivalAnchor::Kind::SolarTerm;
        }
    }
    if (const std::optional<int> term = lunar::solarTermOn(date); term && !termNamed)
        names.push_back({solarTermName(*term), termColour});
    return names;
}

} // namespace

// Everything one cell of the grid draws and says.
struct DayFace
{
    std::optional<CalendarDate> date; // none outside the calendar's range
    int monthSide = 0; // -1 in the month before the one shown, 1 in the month after
    bool today = false;
    QString lunarDay; // drawn where the day has no name
    QList<DayName> names;
    std::optional<ListedKind> mark;
    bool computed = false; // the mark is of a computed arrangement
};

// The faces a day is drawn in, the page's own at the sizes a cell uses, made once for all the cells
// with their metrics.
struct DayFonts
{
    explicit DayFonts(const QFont &pageFont)
        : number(sized(pageFont, 11))
        , note(sized(pageFont, 8))
        , smallNote(sized(pageFont, 7))
        , mark(sized(pageFont, 7))
        , noteMetrics(note)
        , markMetrics(mark)
    {
    }

    static QFont sized(QFont font, qreal points)
    {
        font.setPointSizeF(points);
        return font;
    }

    QFont number;
    QFont note;
    QFont smallNote; // a name too long for one line
    QFont mark;
    QFontMetrics noteMetrics;
    QFontMetrics markMetrics;
};

// One day of the grid: a button that a click picks, and to screen readers a cell of its week's row.
// The keys are the page's, and so is the focus: a press does not take it, so that the day in
// focus is always the one Enter picks, also after a press dragged off its day.
class DayCell : public QAbstractButton
{
    Q_OBJECT

public:
    DayCell(const DayFonts &fonts, QWidget *parent)
        : QAbstractButton(parent)
        , fonts(fonts)
    {
        setFocusPolicy(Qt::NoFocus);
    }

    const DayFace &face() const { return shown; }
    void setFace(DayFace face)
    {
        shown = std::move(face);
        // A disabled button emits no clicked signal, and the page's click handler counts on that
        // when it dereferences the date.
        setEnabled(shown.date.has_value());
        // Under the mouse the day says all it is, as to a screen reader.
        setAccessibleName(spokenName());
        setToolTip(accessibleName());
        update();
    }

protected:
    // An ignored key event goes on to the parent, the page. QAbstractButton would otherwise use
    // the arrows to move the focus and Space to click.
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }
    void keyReleaseEvent(QKeyEvent *event) override { event->ignore(); }
    void paintEvent(QPaintEvent *) override;

private:
    QString spokenName() const;
    void paintNames(QPainter &painter, const QRect &box, const QColor &textColour) const;
    QString markText() const;
    QRect markBadge() const;
    void paintMark(QPainter &painter) const;

    const DayFonts &fonts;
    DayFace shown;
};

// A week of the grid, a row of a table to screen readers.
class WeekRow : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// The six weeks, a table to screen readers.
class MonthGrid : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

namespace {

class DayCellAccessible : public QAccessibleWidget
{
public:
    explicit DayCellAccessible(DayCell *cell)
        : QAccessibleWidget(cell, QAccessible::Cell)
    {
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<DayCell *>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// The page is a popup, which the toolkit takes for a window of the application's, though the
// application lists no popups among its windows: its place is under the button that opened it.
class MonthPageAccessible : public QAccessibleWidget
{
public:
    explicit MonthPageAccessible(MonthPage *page)
        : QAccessibleWidget(page, QAccessible::Dialog)
    {
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(widget()->parentWidget());
    }
};

QAccessibleInterface *monthPageAccessible(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("MonthPage"))
        return new MonthPageAccessible(static_cast<MonthPage *>(widget));
    if (className == QLatin1String("DayCell"))
        return new DayCellAccessible(static_cast<DayCell *>(widget));
    if (className == QLatin1String("WeekRow"))
        return new QAccessibleWidget(widget, QAccessible::Row);
    if (className == QLatin1String("MonthGrid"))
        return new QAccessibleWidget(widget, QAccessible::Table);
    return nullptr;
}

} // namespace

// Its parts one after the other, as a screen reader should pause between them.
QString DayCell::spokenName() const
{
    if (!shown.date)
        return {};
    const CalendarDate date = *shown.date;
    QStringList parts{dateText(date), weekdayText(date.weekday())};
    if (const QString lunarDate = lunarMonthDayText(date); !lunarDate.isEmpty())
        parts << inSentence(lunarDate);
    for (const DayName &name : shown.names)
        parts << name.text;
    if (shown.mark) {
        const QString mark = *shown.mark == ListedKind::DayOff
            ? QCoreApplication::translate("MonthPage", "休", "a day's spoken name")
            : QCoreApplication::translate("MonthPage", "班", "a day's spoken name");
        parts << (shown.computed ? estimated(mark) : mark);
    }
    if (shown.today)
        parts << QCoreApplication::translate("MonthPage", "今天", "the working date's day");
    if (shown.monthSide < 0)
        parts << QCoreApplication::translate("MonthPage", "上个月");
    else if (shown.monthSide > 0)
        parts << QCoreApplication::translate("MonthPage", "下个月");
    return parts.join(QCoreApplication::translate("MonthPage", "，", "between a day's parts"));
}

void DayCell::paintEvent(QPaintEvent *)
{
    if (!shown.date)
        return;
    QPainter painter(this);
    const QPalette &colours = palette();
    const QRect box = rect().adjusted(1, 1, -1, -1);
    const bool weekend = shown.date->weekday() >= 6;
    if (hasFocus())
        painter.fillRect(box, colours.color(QPalette::Highlight));
    else if (weekend)
        painter.fillRect(box, blended(colours.color(QPalette::Base), dayOffColour, 0.08));
    if (shown.today) {
        painter.setPen(QPen(hasFocus() ? colours.color(QPalette::HighlightedText)
                                       : colours.color(QPalette::Highlight),
                            2));
        // Inside the focus colour, so that the page's ground does not swallow it.
        const qreal inset = hasFocus() ? 3 : 1;
        painter.drawRect(QRectF(box).adjusted(inset, inset, -inset, -inset));
    }

    QColor textColour
        = hasFocus() ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::Text);
    // The neighbouring months' days are greyed, with all they show.
    if (shown.monthSide != 0)
        painter.setOpacity(0.4);
    painter.setFont(fonts.number);
    painter.setPen(textColour);
    // The number keeps clear of a mark wider than one sign (the English ones).
    const QString number = QString::number(shown.date->day());
    QRect numberBox(0, 3, width(), 18);
    if (shown.mark
        && (width() + painter.fontMetrics().horizontalAdvance(number)) / 2 >= markBadge().left())
        numberBox.setRight(markBadge().left() - 2);
    painter.drawText(numberBox, Qt::AlignHCenter | Qt::AlignVCenter, number);

    const QRect noteBox(2, 21, width() - 4, height() - 22);
    if (shown.names.size() > 1) {
        paintNames(painter, noteBox, textColour);
    } else {
        // A name too long for one line (the English of a term) takes two, a size smaller.
        const QString note = shown.names.isEmpty() ? shown.lunarDay : shown.names.front().text;
        painter.setFont(fonts.noteMetrics.horizontalAdvance(note) > noteBox.width()
                            ? fonts.smallNote
                            : fonts.note);
        painter.setPen(shown.names.isEmpty() || hasFocus() ? textColour
                                                           : shown.names.front().colour);
        painter.drawText(noteBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, note);
    }
    paintMark(painter);
}

// Each name a line of its own, a size smaller, all read at once. A name of words wider than its
// line (the English of a festival) breaks between them where the lines, a size smaller still,
// fit the cell under its number; any line wider than the box is narrowed to it.
void DayCell::paintNames(QPainter &painter, const QRect &box, const QColor &textColour) const
{
    struct NameLine
    {
        QString text;
        QColor colour;
    };
    QFont nameFont = fonts.smallNote;
    QList<NameLine> lines;
    for (const DayName &name : shown.names)
        lines.push_back({name.text, name.colour});
    QRect linesBox = box;
    qreal lineHeight = box.height() / static_cast<int>(lines.size());
    const auto tooWide = [&box, &nameFont](const NameLine &line) {
        return QFontMetrics(nameFont).horizontalAdvance(line.text) > box.width();
    };
    if (std::ranges::any_of(lines, tooWide)) {
        QFont smaller = font();
        smaller.setPointSizeF(6);
        const QFontMetricsF metrics(smaller);
        QList<NameLine> broken;
        for (const DayName &name : shown.names) {
            QString line;
            for (const QString &word : name.text.split(QLatin1Char(' '))) {
                const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
                if (!line.isEmpty() && metrics.horizontalAdvance(longer) > box.width()) {
                    broken.push_back({line, name.colour});
                    line = word;
                } else {
                    line = longer;
                }
            }
            broken.push_back({line, name.colour});
        }
        // The digits of the number end a little above the box.
        const QRect roomier = box.adjusted(0, -3, 0, 1);
        const qreal brokenHeight = roomier.height() / qreal(broken.size());
        if (brokenHeight >= metrics.capHeight() + metrics.descent() + 1) {
            nameFont = smaller;
            lines = broken;
            linesBox = roomier;
            lineHeight = brokenHeight;
        }
    }
    painter.setFont(nameFont);
    for (int i = 0; i < lines.size(); ++i) {
        const NameLine &line = lines[i];
        painter.setPen(hasFocus() ? textColour : line.colour);
        const qreal narrowing = std::min(
            1.0, qreal(linesBox.width()) / painter.fontMetrics().horizontalAdvance(line.text));
        painter.save();
        painter.translate(linesBox.left(), linesBox.top() + i * lineHeight);
        painter.scale(narrowing, 1);
        painter.drawText(QRectF(0, 0, linesBox.width() / narrowing, lineHeight), Qt::AlignCenter,
                         line.text);
        painter.restore();
    }
}

// Needs a mark to be set, as does markBadge, which measures this text.
QString DayCell::markText() const
{
    return *shown.mark == ListedKind::DayOff
        ? QCoreApplication::translate("MonthPage", "休", "a day's mark")
        : QCoreApplication::translate("MonthPage", "班", "a day's mark");
}

QRect DayCell::markBadge() const
{
    const int markWidth = std::max(13, fonts.markMetrics.horizontalAdvance(markText()) + 6);
    return QRect(width() - markWidth - 3, 3, markWidth, 13);
}

// 休 or 班 in the top right corner: white on its colour where published, in its colour within a
// dashed outline where computed.
void DayCell::paintMark(QPainter &painter) const
{
    if (!shown.mark)
        return;
    const QColor colour = *shown.mark == ListedKind::DayOff ? dayOffColour : makeUpColour;
    painter.setFont(fonts.mark);
    const QRect badge = markBadge();
    painter.setRenderHint(QPainter::Antialiasing);
    if (shown.computed) {
        painter.setPen(QPen(colour, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(badge).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        painter.setPen(colour);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(badge, 2, 2);
        painter.setPen(Qt::white);
    }
    painter.drawText(badge, Qt::AlignCenter, markText());
}

MonthPage::MonthPage(MonthPageSources sources, QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint)
    , sources(std::move(sources))
    , current(*CalendarDate::fromYmd(2000, 1, 1))
{
    setObjectName(QStringLiteral("monthpage"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setFixedSize(pageWidth, pageHeight);

    const auto addNavButton
        = [this](const char *name, const char *glyph, const QString &what, int left) {
              auto *button = new QToolButton(this);
              button->setObjectName(QString::fromLatin1(name));
              button->setText(QString::fromUtf8(glyph));
              button->setAccessibleName(what);
              button->setToolTip(what);
              button->setFocusPolicy(Qt::NoFocus);
              button->setAutoRaise(true);
              button->setGeometry(left, margin, navWidth, titleLineHeight);
              return button;
          };
    previousYear = addNavButton("previousyear", "«", tr("上一年"), margin);
    previousMonth = addNavButton("previousmonth", "‹", tr("上一月"), margin + navWidth);
    nextMonth = addNavButton("nextmonth", "›", tr("下一月"), pageWidth - margin - 2 * navWidth);
    nextYear = addNavButton("nextyear", "»", tr("下一年"), pageWidth - margin - navWidth);

    monthLabel = new QLabel(this);
    monthLabel->setObjectName(QStringLiteral("monthtitle"));
    monthLabel->setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    monthLabel->setFont(bold);
    monthLabel->setGeometry(margin + 2 * navWidth, margin, pageWidth - 2 * (margin + 2 * navWidth),
                            titleLineHeight);
    lunarLabel = new QLabel(this);
    lunarLabel->setObjectName(QStringLiteral("monthlunar"));
    lunarLabel->setAlignment(Qt::AlignCenter);
    lunarLabel->setGeometry(margin, margin + titleLineHeight, pageWidth - 2 * margin,
                            titleLineHeight);

    // The columns' heads, Monday first.
    const QString weekdays[]
        = {tr("一"), tr("二"), tr("三"), tr("四"), tr("五"), tr("六"), tr("日")};
    for (int column = 0; column < 7; ++column) {
        auto *header = new QLabel(weekdays[column], this);
        header->setAlignment(Qt::AlignCenter);
        header->setGeometry(margin + column * cellWidth, headerTop, cellWidth, headerHeight);
    }

    [[maybe_unused]] static const bool accessibleInstalled = [] {
        QAccessible::installFactory(monthPageAccessible);
        return true;
    }();
    dayFonts = std::make_unique<DayFonts>(font());
    grid = new MonthGrid(this);
    grid->setObjectName(QStringLiteral("monthgrid"));
    grid->setGeometry(margin, gridTop, 7 * cellWidth, 6 * cellHeight);
    for (int week = 0; week < 6; ++week) {
        auto *row = new WeekRow(grid);
        row->setObjectName(QStringLiteral("monthweek%1").arg(week));
        row->setGeometry(0, week * cellHeight, 7 * cellWidth, cellHeight);
        for (int weekday = 0; weekday < 7; ++weekday) {
            const int i = week * 7 + weekday;
            cells[i] = new DayCell(*dayFonts, row);
            cells[i]->setObjectName(QStringLiteral("monthday%1").arg(i));
            cells[i]->setGeometry(weekday * cellWidth, 0, cellWidth, cellHeight);
        }
    }

    for (DayCell *cell : cells)
        connect(cell, &QAbstractButton::clicked, this, [this, cell] { pick(*cell->face().date); });
    connect(previousYear, &QToolButton::clicked, this, [this] { moveByMonths(-12); });
    connect(previousMonth, &QToolButton::clicked, this, [this] { moveByMonths(-1); });
    connect(nextMonth, &QToolButton::clicked, this, [this] { moveByMonths(1); });
    connect(nextYear, &QToolButton::clicked, this, [this] { moveByMonths(12); });
}

MonthPage::~MonthPage() = default;

void MonthPage::open(CalendarDate day, const QWidget *below)
{
    // Only the address is kept, so the schedule must outlive its use by this page, until the next
    // opening replaces it.
    schedule = &sources.schedule();
    showDay(day);
    // Under the widget, or over it where the screen ends below; never past the screen's sides.
    const QRect screen = below->screen()->availableGeometry();
    const QPoint top = below->mapToGlobal(QPoint(0, 0));
    // QRect's right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919 the page
    // starts at 1488 at the latest.
    QPoint place(std::clamp(top.x(), screen.left(), screen.right() + 1 - width()),
                 top.y() + below->height());
    if (place.y() + height() > screen.bottom() + 1)
        place.setY(top.y() - height());
    move(place);
    show();
    // The focus set by showDay may have come while the page was still hidden, so it is set again
    // once the page is visible.
    currentCell()->setFocus(Qt::PopupFocusReason);
}

QString MonthPage::title() const
{
    // Read back from the labels, so it is right only after showDay has filled them.
    const QString lunar = lunarLabel->text();
    return lunar.isEmpty() ? monthLabel->text() : monthLabel->text() + QLatin1Char(' ') + lunar;
}

void MonthPage::showDay(CalendarDate day)
{
    current = day;
    const int year = day.year();
    const int month = day.month();
    const CalendarDate first = *CalendarDate::fromYmd(year, month, 1);
    const CalendarDate last
        = *CalendarDate::fromYmd(year, month, CalendarDate::daysInMonth(year, month));
    const bool computed = schedule->covers(first) && schedule->source(year) == YearSource::Computed;
    monthLabel->setText(tr("%1年%2").arg(year).arg(monthName(month)));
    const QString lunarMonths = lunarMonthsText(first, last);
    lunarLabel->setText(computed && !lunarMonths.isEmpty() ? estimated(lunarMonths) : lunarMonths);
    setAccessibleName(title());
    grid->setAccessibleName(title());
    previousYear->setEnabled(year > CalendarDate::firstYear);
    previousMonth->setEnabled(first > *CalendarDate::fromYmd(CalendarDate::firstYear, 1, 1));
    nextMonth->setEnabled(last < *CalendarDate::fromYmd(CalendarDate::lastYear, 12, 31));
    nextYear->setEnabled(year < CalendarDate::lastYear);

    // The month's first day stands in the first row, in its weekday's column.
    const int lead = first.weekday() - 1;
    const CalendarDate today = sources.workDate();
    for (int i = 0; i < cellCount; ++i) {
        DayFace face;
        face.date = first.addDays(i - lead);
        if (face.date) {
            const CalendarDate date = *face.date;
            if (date.month() != month)
                face.monthSide = date < first ? -1 : 1;
            face.today = date == today;
            if (schedule->covers(date)) {
                if (const ListedDay *listed = schedule->listed(date)) {
                    face.mark = listed->kind;
                    face.computed = schedule->isEstimate(*listed);
                }
            }
            const bool dayOff = face.mark ? *face.mark == ListedKind::DayOff : isWeekend(date);
            face.names = dayNames(date, *schedule, dayOff);
            if (face.names.isEmpty())
                face.lunarDay = lunarDayText(date);
        }
        cells[i]->setFace(std::move(face));
    }
    DayCell *cell = currentCell();
    if (cell->hasFocus()) {
        // A move that keeps the cell (a month on, from one that starts on the same weekday) is
        // said as a move of the focus would be, with the name screen readers may have kept
        // renewed first.
        QAccessibleEvent renamed(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent moved(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&moved);
    }
    cell->setFocus(Qt::OtherFocusReason);
}

DayCell *MonthPage::currentCell() const
{
    const CalendarDate first = *CalendarDate::fromYmd(current.year(), current.month(), 1);
    // The same place that showDay gives the day, lead + day - 1. In a month starting on a
    // Thursday, the 15th is in cell 4 - 2 + 15 = 17, the Thursday of the third row.
    return cells[first.weekday() - 2 + current.day()];
}

// The same day of another month, or its last day where that month is shorter.
void MonthPage::moveByMonths(int months)
{
    // Counting months from year 0 carries over the turn of the year: January 2027 less one is
    // 24323, which is year 2026 and remainder 11, so December.
    const int index = current.year() * 12 + current.month() - 1 + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    // Must precede the calls below, whose result is dereferenced. A move out of range changes
    // nothing.
    if (year < CalendarDate::firstYear || year > CalendarDate::lastYear)
        return;
    // The shortened day is kept: from 31 January two single steps lead by 28 February to 28 March.
    showDay(*CalendarDate::fromYmd(
        year, month, std::min(current.day(), CalendarDate::daysInMonth(year, month))));
}

void MonthPage::moveByDays(int days)
{
    // Going past the month's edge turns the page through showDay; at the end of the calendar's
    // range the day stays.
    if (const std::optional<CalendarDate> day = current.addDays(days))
        showDay(*day);
}

void MonthPage::pick(CalendarDate day)
{
    // Hidden first, so that whoever receives the signal finds the popup already closed.
    hide();
    emit picked(day);
}

void MonthPage::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        moveByDays(-1);
        break;
    case Qt::Key_Right:
        moveByDays(1);
        break;
    case Qt::Key_Up:
        moveByDays(-7);
        break;
    case Qt::Key_Down:
        moveByDays(7);
        break;
    // With Ctrl, by a year, as the buttons beside the title, which take no focus.
    case Qt::Key_PageUp:
        moveByMonths(event->modifiers() & Qt::ControlModifier ? -12 : -1);
        break;
    case Qt::Key_PageDown:
        moveByMonths(event->modifiers() & Qt::ControlModifier ? 12 : 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pick(current);
        break;
    case Qt::Key_Escape:
        hide();
        break;
    default:
        QFrame::keyPressEvent(event);
    }
}

#include "monthpage.moc"
