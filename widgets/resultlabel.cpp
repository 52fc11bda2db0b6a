#include "widgets/resultlabel.h"

#include "texts/datetexts.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// A place where a new line may start; a line break ends its line whatever the room.
struct LineStart
{
    qsizetype position;
    bool forced;
};

// A line feed, or the separator with which text layout itself ends a line.
bool isLineBreak(QChar character)
{
    return character == u'\n' || character == QChar::LineSeparator;
}

// A date as dateText and monthDayText write it in the language in use: a month's name with the
// numbers on either side, each with its 年, 日 or blank. Made again only when the language changes
// the months' names.
const QRegularExpression &datePattern()
{
    QStringList months;
    for (int month = 12; month >= 1; --month)
        months << QRegularExpression::escape(monthName(month));
    static QString madeFor;
    static QRegularExpression pattern;
    const QString alternatives = months.join(u'|');
    if (alternatives != madeFor) {
        madeFor = alternatives;
        pattern = QRegularExpression(
            QStringLiteral("(?:\\d+\\p{L}? ?)?(?:%1)(?: ?\\d+\\p{L}?)?").arg(alternatives));
    }
    return pattern;
}

// After "，", "；" or the "、" of a list, after blanks that are not inside a date, before a date or
// a bracketed remark; and the end.
std::vector<LineStart> lineStarts(const QString &text)
{
    std::vector<bool> startsDate(text.size() + 1, false);
    std::vector<bool> insideDate(text.size() + 1, false);
    QRegularExpressionMatchIterator dates = datePattern().globalMatch(text);
    while (dates.hasNext()) {
        const QRegularExpressionMatch date = dates.next();
        startsDate[date.capturedStart()] = true;
        for (qsizetype position = date.capturedStart() + 1; position < date.capturedEnd();
             ++position)
            insideDate[position] = true;
    }
    std::vector<LineStart> starts;
    for (qsizetype position = 1; position < text.size(); ++position) {
        const QChar before = text[position - 1];
        const QChar at = text[position];
        if (isLineBreak(before))
            starts.push_back({position, true});
        else if (!isLineBreak(at)
                 && (before == u'，' || before == u'；' || before == u'、' || at == u'（'
                     || startsDate[position]
                     || (before == u' ' && at != u' ' && !insideDate[position])))
            starts.push_back({position, false});
    }
    starts.push_back({text.size(), true});
    return starts;
}

// The width a line takes on the screen: its trailing blanks and line break show nothing.
qreal shownWidth(const QFontMetricsF &metrics, QStringView line)
{
    while (!line.isEmpty() && (line.back() == u' ' || isLineBreak(line.back())))
        line.chop(1);
    return metrics.horizontalAdvance(line.toString());
}

// Between a number and the unit that follows it (1天, 3日), which the script's rules would part.
bool splitsNumberFromUnit(const QString &text, qsizetype at)
{
    return text[at - 1].isDigit() && text[at].isLetter();
}

// Where a line from `start` ends inside a phrase that reaches `end` and is wider than the room:
// as far as the room allows, where a line may end in the text's script and no number is parted
// from its unit, and failing that between any two characters. A character wider than the room
// has a line of its own.
template<typename Fits>
qsizetype endInsidePhrase(const QString &text, qsizetype start, qsizetype end, const Fits &fits)
{
    for (const auto kind : {QTextBoundaryFinder::Line, QTextBoundaryFinder::Grapheme}) {
        QTextBoundaryFinder boundaries(kind, text);
        boundaries.setPosition(end);
        for (qsizetype at = boundaries.toPreviousBoundary(); at > start;
             at = boundaries.toPreviousBoundary()) {
            if (fits(at)
                && (kind == QTextBoundaryFinder::Grapheme || !splitsNumberFromUnit(text, at)))
                return at;
        }
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(start);
    return characters.toNextBoundary();
}

// A result says its text, and nothing while it has none: the toolkit would name an empty label
// after the frame around it.
class ResultLabelAccessible : public QAccessibleWidget
{
public:
    explicit ResultLabelAccessible(ResultLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const ResultLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *resultLabelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("ResultLabel") && object->isWidgetType())
        return new ResultLabelAccessible(static_cast<ResultLabel *>(object));
    return nullptr;
}

} // namespace

// Each line reaches as far as the room allows, to the last place where a line may start; where
// even the first such place lies beyond the room, the phrase is broken inside. Every line is laid
// out on its own, so that it holds exactly the characters meant for it, and together the lines
// hold the whole text.
struct ResultLabel::Layout
{
    struct Line
    {
        qsizetype start;
        std::unique_ptr<QTextLayout> shape; // holds this line alone

        QTextLine textLine() const { return shape->lineAt(0); }
    };

    Layout(const QString &text, int width, const QFont &font, Qt::Alignment alignment)
        : width(width)
    {
        if (text.isEmpty())
            return; // as every label is made, with nothing to measure
        const QFontMetricsF metrics(font);
        const std::vector<LineStart> starts = lineStarts(text);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::NoWrap);
        qreal top = 0;
        for (qsizetype start = 0; start < text.size();) {
            // Each width from `start` is measured once: the line's own is asked for again below.
            std::vector<std::pair<qsizetype, qreal>> measured;
            const auto widthTo = [&](qsizetype end) {
                for (const auto &[at, shown] : measured) {
                    if (at == end)
                        return shown;
                }
                const qreal shown
                    = shownWidth(metrics, QStringView(text).sliced(start, end - start));
                measured.emplace_back(end, shown);
                return shown;
            };
            const auto fits = [&](qsizetype end) { return widthTo(end) <= width; };
            auto next = std::upper_bound(starts.begin(), starts.end(), start,
                                         [](qsizetype position, const LineStart &lineStart) {
                                             return position < lineStart.position;
                                         });
            qsizetype end = next->position;
            if (fits(end)) {
                while (!next->forced && fits((next + 1)->position))
                    end = (++next)->position;
            } else {
                end = endInsidePhrase(text, start, end, fits);
            }
            // The layout draws no line feed, but ends a line at a line separator.
            QString shown = text.sliced(start, end - start);
            Line line{
                start,
                std::make_unique<QTextLayout>(shown.replace(u'\n', QChar::LineSeparator), font)};
            line.shape->setTextOption(option);
            line.shape->beginLayout();
            QTextLine textLine = line.shape->createLine();
            textLine.setLineWidth(width);
            // The layout centres or right-aligns a line with the blanks that end it; they show
            // nothing, so they get room of their own beyond the label's, and what shows stays in.
            const qreal blanks = textLine.naturalTextWidth() - widthTo(end);
            if (blanks > 0)
                textLine.setLineWidth(width + blanks);
            textLine.setPosition(QPointF(0, top));
            line.shape->endLayout();
            top += textLine.height();
            lines.push_back(std::move(line));
            start = end;
        }
        height = static_cast<int>(std::ceil(top));
    }

    const int width;
    std::vector<Line> lines;
    int height = 0;
};

ResultLabel::ResultLabel(const QString &text, QWidget *parent)
    : OpaqueLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // QLabel's own selection would follow its own layout of the text, not the lines drawn here.
    setTextInteractionFlags(Qt::NoTextInteraction);
    [[maybe_unused]] static const bool accessibleInstalled = [] {
        QAccessible::installFactory(resultLabelAccessible);
        return true;
    }();
    setFocusPolicy(text.isEmpty() ? Qt::ClickFocus : Qt::StrongFocus);
    layOut();
}

void ResultLabel::setText(const QString &text)
{
    if (text == this->text())
        return;
    OpaqueLabel::setText(text);
    setFocusPolicy(text.isEmpty() ? Qt::ClickFocus : Qt::StrongFocus);
    layOut();
}

void ResultLabel::setAlignment(Qt::Alignment alignment)
{
    QLabel::setAlignment(alignment);
    layOut();
}

ResultLabel::~ResultLabel() = default;

// The lines are laid out when what they depend on changes, so that a repaint only draws them.
void ResultLabel::layOut() const
{
    laidOut = std::make_unique<Layout>(text(), contentsRect().width(), font(),
                                       alignment() & Qt::AlignHorizontal_Mask);
}

// A hidden label learns of a new size only when it is shown again.
const ResultLabel::Layout &ResultLabel::shownLayout() const
{
    if (contentsRect().width() != laidOut->width)
        layOut();
    return *laidOut;
}

int ResultLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int room = width - margins.left() - margins.right();
    const int height = room == laidOut->width
        ? laidOut->height
        : Layout(text(), room, font(), alignment() & Qt::AlignHorizontal_Mask).height;
    return height + margins.top() + margins.bottom();
}

void ResultLabel::resizeEvent(QResizeEvent *event)
{
    shownLayout();
    OpaqueLabel::resizeEvent(event);
}

void ResultLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        layOut();
    OpaqueLabel::changeEvent(event);
}

QStringList ResultLabel::shownLines() const
{
    QStringList shown;
    for (const Layout::Line &line : shownLayout().lines)
        shown << text().sliced(line.start, line.textLine().textLength());
    return shown;
}

void ResultLabel::select(int anchor, int position)
{
    selection = {text(), anchor, position};
    update();
}

void ResultLabel::selectAll()
{
    select(0, static_cast<int>(text().size()));
}

bool ResultLabel::hasSelection() const
{
    return selection.text == text() && selection.anchor != selection.position;
}

QString ResultLabel::selectedLines() const
{
    if (!hasSelection())
        return {};
    const auto [first, last] = std::minmax(selection.anchor, selection.position);
    return text().sliced(first, last - first);
}

void ResultLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintGround(painter);
    const QRect room = contentsRect();
    const auto [first, last] = std::minmax(selection.anchor, selection.position);
    painter.setPen(palette().color(foregroundRole()));
    for (const Layout::Line &line : laidOut->lines) {
        QList<QTextLayout::FormatRange> highlighted;
        const qsizetype start = std::max<qsizetype>(first, line.start);
        const qsizetype end = std::min<qsizetype>(last, line.start + line.textLine().textLength());
        if (hasSelection() && start < end) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(start - line.start);
            range.length = static_cast<int>(end - start);
            range.format.setBackground(palette().highlight());
            range.format.setForeground(palette().highlightedText());
            highlighted << range;
        }
        line.shape->draw(&painter, room.topLeft(), highlighted);
    }
}

// The place between two characters nearest to the point, on the line at its height; a line ends
// before its line break.
int ResultLabel::positionAt(QPoint point) const
{
    const QRect room = contentsRect();
    const std::vector<Layout::Line> &lines = shownLayout().lines;
    const QPointF inside = point - room.topLeft();
    for (const Layout::Line &line : lines) {
        const QTextLine textLine = line.textLine();
        if (inside.y() >= textLine.rect().bottom() && &line != &lines.back())
            continue;
        int end = textLine.textLength();
        if (end > 0 && isLineBreak(text()[line.start + end - 1]))
            --end;
        return static_cast<int>(line.start) + std::clamp(textLine.xToCursor(inside.x()), 0, end);
    }
    return 0;
}

void ResultLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int position = positionAt(event->position().toPoint());
    select(position, position);
}

void ResultLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        select(selection.anchor, positionAt(event->position().toPoint()));
}

// As everywhere on X11, a selection made with the mouse can be pasted with the middle button.
void ResultLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    select(selection.anchor, positionAt(event->position().toPoint()));
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedLines(), QClipboard::Selection);
}

void ResultLabel::keyPressEvent(QKeyEvent *event)
{
    if (!event->matches(QKeySequence::Copy)) {
        QLabel::keyPressEvent(event);
        return;
    }
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedLines());
    else
        event->ignore(); // the window copies the whole answer
}

// As in a text box, the selection goes when the focus goes elsewhere, but stays while a menu is
// open or another window is in front.
void ResultLabel::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        select(0, 0);
    QLabel::focusOutEvent(event);
}

void ResultLabel::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu *ResultLabel::createContextMenu()
{
    auto *menu = new QMenu(this);
    // A popup menu is a window of its own, which takes no font from the label by itself.
    menu->setFont(font());
    QAction *copyItem = menu->addAction(tr("复制"));
    QAction *selectAllItem = menu->addAction(tr("全选"));
    copyItem->setEnabled(!text().isEmpty());
    selectAllItem->setEnabled(!text().isEmpty());
    connect(copyItem, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(text()); });
    connect(selectAllItem, &QAction::triggered, this, &ResultLabel::selectAll);
    return menu;
}

QString answerText(const QWidget &panel)
{
    QStringList lines;
    for (const ResultLabel *label : panel.findChildren<ResultLabel *>(Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty())
            lines << label->text();
    }
    return lines.join(u'\n');
}
