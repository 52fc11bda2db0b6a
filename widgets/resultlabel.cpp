#include "widgets/resultlabel.h"

#include "widgets/datetexts.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A place where a new line may start; a line feed ends its line whatever the room.
struct LineStart
{
    qsizetype position;
    bool forced;
};

// A date as dateText and monthDayText write it in the language in use: a month's name with the
// numbers on either side, each with its 年, 日 or blank.
QRegularExpression datePattern()
{
    QStringList months;
    for (int month = 12; month >= 1; --month)
        months << QRegularExpression::escape(monthName(month));
    return QRegularExpression(
        QStringLiteral("(?:\\d+\\p{L}? ?)?(?:%1)(?: ?\\d+\\p{L}?)?").arg(months.join(u'|')));
}

// After "，" or "；", after blanks that are not inside a date, before a date or a bracketed
// remark; and the end.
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
        if (before == u'\n')
            starts.push_back({position, true});
        else if (at != u'\n'
                 && (before == u'，' || before == u'；' || at == u'（' || startsDate[position]
                     || (before == u' ' && at != u' ' && !insideDate[position])))
            starts.push_back({position, false});
    }
    starts.push_back({text.size(), true});
    return starts;
}

// The width a line takes on the screen: its trailing blanks and line feed show nothing.
qreal shownWidth(const QFontMetricsF &metrics, QStringView line)
{
    while (!line.isEmpty() && (line.back() == u' ' || line.back() == u'\n'))
        line.chop(1);
    return metrics.horizontalAdvance(line.toString());
}

} // namespace

// Each line reaches as far as the room allows, to the last place where a line may start; where
// even the first such place lies beyond the room, the line goes on to it.
struct ResultLabel::Layout
{
    Layout(const QString &text, int width, const QFont &font, Qt::Alignment alignment)
        : text(text)
        , width(width)
        , font(font)
        , alignment(alignment)
    {
        QString shown = text;
        lines.setText(shown.replace(u'\n', QChar::LineSeparator));
        lines.setFont(font);
        QTextOption option(alignment);
        // A line takes as many characters as it is given only where it may end anywhere.
        option.setWrapMode(QTextOption::WrapAnywhere);
        lines.setTextOption(option);

        const QFontMetricsF metrics(font);
        const std::vector<LineStart> starts = lineStarts(text);
        auto end = starts.begin();
        qreal top = 0;
        lines.beginLayout();
        for (qsizetype start = 0; start < text.size(); start = (end++)->position) {
            while (
                !end->forced
                && shownWidth(metrics, QStringView(text).sliced(start, (end + 1)->position - start))
                    <= width)
                ++end;
            QTextLine line = lines.createLine();
            line.setNumColumns(static_cast<int>(end->position - start), width);
            line.setPosition(QPointF(0, top));
            top += line.height();
        }
        lines.endLayout();
        height = static_cast<int>(std::ceil(top));
    }

    const QString text;
    const int width;
    const QFont font;
    const Qt::Alignment alignment;
    QTextLayout lines;
    int height = 0;
};

ResultLabel::ResultLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // QLabel's own selection would follow its own layout of the text, not the lines drawn here.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::ClickFocus);
}

ResultLabel::~ResultLabel() = default;

const ResultLabel::Layout &ResultLabel::layout(int width) const
{
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    if (!laidOut || laidOut->text != text() || laidOut->width != width || laidOut->font != font()
        || laidOut->alignment != horizontal)
        laidOut = std::make_unique<Layout>(text(), width, font(), horizontal);
    return *laidOut;
}

int ResultLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    return layout(width - margins.left() - margins.right()).height + margins.top()
        + margins.bottom();
}

QStringList ResultLabel::shownLines() const
{
    const QTextLayout &lines = layout(contentsRect().width()).lines;
    QStringList shown;
    for (int index = 0; index < lines.lineCount(); ++index) {
        const QTextLine line = lines.lineAt(index);
        shown << text().mid(line.textStart(), line.textLength());
    }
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

void ResultLabel::copy() const
{
    QGuiApplication::clipboard()->setText(hasSelection() ? selectedLines() : text());
}

void ResultLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    QList<QTextLayout::FormatRange> highlighted;
    if (hasSelection()) {
        const auto [first, last] = std::minmax(selection.anchor, selection.position);
        QTextLayout::FormatRange range;
        range.start = first;
        range.length = last - first;
        range.format.setBackground(palette().highlight());
        range.format.setForeground(palette().highlightedText());
        highlighted << range;
    }
    painter.setPen(palette().color(foregroundRole()));
    layout(room.width()).lines.draw(&painter, room.topLeft(), highlighted);
}

// The place between two characters nearest to the point, on the line at its height; a line ends
// before its line feed.
int ResultLabel::positionAt(QPoint point) const
{
    const QRect room = contentsRect();
    const QTextLayout &lines = layout(room.width()).lines;
    const QPointF inside = point - room.topLeft();
    for (int index = 0; index < lines.lineCount(); ++index) {
        const QTextLine line = lines.lineAt(index);
        if (inside.y() >= line.rect().bottom() && index + 1 < lines.lineCount())
            continue;
        int end = line.textStart() + line.textLength();
        if (end > line.textStart() && text()[end - 1] == u'\n')
            --end;
        return std::clamp(line.xToCursor(inside.x()), line.textStart(), end);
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
        copy();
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
    connect(copyItem, &QAction::triggered, this, &ResultLabel::copy);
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
