/*
 * Builds one date entry on a panel: boxes for year, month and day, and a button that opens a month
 * page. The page starts from the date typed, when the boxes hold a valid one, and a day picked
 * there is written back into them; the boxes' texts are the only record of the date. The page is
 * made at the first opening and kept for later ones. For screen readers, a factory gives the
 * button an interface of its own, which shows the page as its child while it is open.
 */
#include "widgets/dateentry.h"

#include "dates/dateentryrules.h"
#include "widgets/controls.h"

#include <QAccessibleWidget>
#include <QIconEngine>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>

namespace {

// A leaf of a wall calendar, a red band over a grid of days, drawn to the size asked for when it
// is first shown: most entries stand on panels not yet in view.
class CalendarGlyph : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // The painter is the caller's, so its state is put back at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Moved before it is scaled, so that the offset stays in the caller's units. From here on
        // the drawing uses a 14 by 14 grid; a 28-pixel icon is drawn at twice the size.
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 14.0, rect.height() / 14.0);
        const QColor ink
            = mode == QIcon::Disabled ? QColor(0xa0, 0xa0, 0xa0) : QColor(0x50, 0x50, 0x50);
        const QColor band
            = mode == QIcon::Disabled ? QColor(0xd8, 0xa8, 0xa8) : QColor(0xd0, 0x2c, 0x2c);
        painter->setPen(QPen(ink, 1));
        painter->setBrush(Qt::white);
        // The half units put the one-unit outline on whole pixels at size 14: a line centred on
        // 1.5 covers 1 to 2. The band below starts at 2 and 3, just inside it.
        painter->drawRoundedRect(QRectF(1.5, 2.5, 11, 10), 1, 1);
        painter->fillRect(QRectF(2, 3, 10, 2.5), band);
        // Without this, the outline would add half a unit to every side of the small squares.
        painter->setPen(Qt::NoPen);
        painter->setBrush(ink);
        // Columns start at 3, 5.25, 7.5 and 9.75 and the last row ends at 11.55, so the grid stays
        // inside the outline, whose inner edges are at 12.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column)
                painter->drawRect(QRectF(3 + column * 2.25, 6.5 + row * 1.9, 1.25, 1.25));
        }
        // Drawn last, as these two pegs reach from 1 to 4, across the outline and into the band.
        painter->drawRoundedRect(QRectF(4, 1, 1.25, 3), 0.5, 0.5);
        painter->drawRoundedRect(QRectF(8.75, 1, 1.25, 3), 0.5, 0.5);
        painter->restore();
    }
    // Qt's own pixmap() paints on a pixmap left as the memory was, which shows around the leaf.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }
    // The engine holds no state, so a new one equals a copy.
    QIconEngine *clone() const override { return new CalendarGlyph; }
};

} // namespace

// The button that opens the entry's month page, which is its child: to screen readers too, as
// the toolkit leaves a popup out of every list of children.
class PickButton : public QToolButton
{
    Q_OBJECT

public:
    using QToolButton::QToolButton;
};

namespace {

// Reports the month page as the button's one child while it is visible, and no child otherwise.
// The count, the lookup and the index all ask openPage, so that they agree with each other.
class PickButtonAccessible : public QAccessibleWidget
{
public:
    explicit PickButtonAccessible(PickButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    int childCount() const override { return openPage() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        MonthPage *page = openPage();
        return index == 0 && page ? QAccessible::queryAccessibleInterface(page) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        MonthPage *page = openPage();
        // Compares the objects behind the interfaces; -1 is Qt's answer for something that is not
        // a child.
        return page && child && child->object() == page ? 0 : -1;
    }
    QStringList actionNames() const override
    {
        // The press action must be both listed here and handled in doAction; the widget's own
        // actions follow it.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        // A click goes through the button's clicked signal, so a screen reader opens the page the
        // same way as the mouse, and a disabled button ignores it.
        if (action == pressAction())
            static_cast<PickButton *>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    MonthPage *openPage() const
    {
        // Looked up at each call, since the page does not exist before the first opening. A page
        // that is there but hidden does not count as open.
        auto *page = widget()->findChild<MonthPage *>(QString(), Qt::FindDirectChildrenOnly);
        return page && page->isVisible() ? page : nullptr;
    }
};

// Qt offers each object's class name to the installed factories; null leaves the object to the
// others. The name matches because Q_OBJECT gives the button a class name of its own; without it
// the button would report itself as a QToolButton.
QAccessibleInterface *pickButtonAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("PickButton") && object->isWidgetType())
        return new PickButtonAccessible(static_cast<PickButton *>(object));
    return nullptr;
}

} // namespace

DateEntry::DateEntry(QWidget *panel, const QString &what, const DateEntryLayout &layout,
                     MonthPageSources pageSources, const DateBoxes &initial)
    : pageSources(std::move(pageSources))
{
    const std::array<QString, 3> units = {QCoreApplication::translate("DateEntry", "年"),
                                          QCoreApplication::translate("DateEntry", "月"),
                                          QCoreApplication::translate("DateEntry", "日")};
    // What a screen reader calls each box: the label's unit may be a mere letter.
    const std::array<QString, 3> boxNames
        = {QCoreApplication::translate("DateEntry", "%1 年").arg(what),
           QCoreApplication::translate("DateEntry", "%1 月").arg(what),
           QCoreApplication::translate("DateEntry", "%1 日").arg(what)};
    // This array, the units, the names and the parts share one order with `boxes`: year, month,
    // day. A change in one must be made in all.
    const std::array<const std::string *, 3> texts = {&initial.year, &initial.month, &initial.day};
    const std::array<const DateEntryLayout::Part *, 3> parts
        = {&layout.year, &layout.month, &layout.day};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const DateEntryLayout::Box &box = parts[i]->box;
        const DateEntryLayout::Label &label = parts[i]->label;
        // Heights are in twips: 270 gives (270 + 7) / 15 = 18 pixels, and the label's 255 gives
        // 17.
        boxes[i] = addControl<QLineEdit>(panel, box.name, QString::fromStdString(*texts[i]),
                                         twipRect(box.left, layout.top, box.width, 270));
        boxes[i]->setAccessibleName(boxNames[i]);
        addLabel(panel, label.name, units[i], twipRect(label.left, layout.top, label.width, 255),
                 label.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        // Works only while its own box has the focus. With a window-wide shortcut, the same keys
        // on three boxes would be ambiguous and open nothing. The lambda holds `this`, so the
        // entry must stay at its address for as long as its boxes and button live.
        new QShortcut(
            QKeySequence(Qt::ALT | Qt::Key_Down), boxes[i], [this] { openPage(); },
            Qt::WidgetShortcut);
    }
    // A static, so that the factory is installed once however many entries are made, and before
    // the first button exists.
    [[maybe_unused]] static const bool accessibleInstalled = [] {
        QAccessible::installFactory(pickButtonAccessible);
        return true;
    }();
    pick = new PickButton(panel);
    pick->setObjectName(QString::fromLatin1(layout.year.box.name) + QStringLiteral("Pick"));
    pick->setGeometry(twipRect(layout.pickLeft, layout.top, 300, 270));
    pick->setIcon(QIcon(new CalendarGlyph));
    pick->setIconSize(QSize(14, 14));
    pick->setAccessibleName(QCoreApplication::translate("DateEntry", "选择%1").arg(what));
    // The window shows a control's status tip in its hint bar.
    pick->setStatusTip(QCoreApplication::translate("DateEntry", "打开月历，从中选择日期。"));
    QObject::connect(pick, &QToolButton::clicked, pick, [this] { openPage(); });
}

// Neither the labels nor the month page count as part of the entry here; a null control gives
// false.
bool DateEntry::contains(const QWidget *control) const
{
    return control == pick || std::find(boxes.begin(), boxes.end(), control) != boxes.end();
}

void DateEntry::openPage()
{
    // The connection is made together with the page, so that reopening it does not connect the
    // signal twice.
    if (!page) {
        page = new MonthPage(pageSources, pick);
        QObject::connect(page, &MonthPage::picked, pick, [this](CalendarDate day) {
            showDate(day);
            dayBox()->setFocus(Qt::OtherFocusReason);
        });
    }
    // Just the answer is used: a refusal for empty or wrong boxes is not shown, and the page then
    // opens at the work date.
    const Verdict<CalendarDate> typed = checkSingleDate(
        texts(), SingleDateForm{.whenEmpty = Refusal::EmptyDate, .rewritesBoxes = false});
    page->open(typed.answer.value_or(pageSources.workDate()), yearBox());
}

DateBoxes DateEntry::texts() const
{
    return {boxes[0]->text().toStdString(), boxes[1]->text().toStdString(),
            boxes[2]->text().toStdString()};
}

// Puts the texts in unchecked. Each setText can emit a change signal, so a listener may meet the
// new year beside the old month and day.
void DateEntry::setTexts(const DateBoxes &texts)
{
    boxes[0]->setText(QString::fromStdString(texts.year));
    boxes[1]->setText(QString::fromStdString(texts.month));
    boxes[2]->setText(QString::fromStdString(texts.day));
}

// Writes plain numbers without leading zeros: 5 March 2024 becomes 2024, 3 and 5.
void DateEntry::showDate(CalendarDate date)
{
    boxes[0]->setText(QString::number(date.year()));
    insertMonthDay(date.month(), date.day());
}

// Leaves the year box as it was typed.
void DateEntry::insertMonthDay(int month, int day)
{
    boxes[1]->setText(QString::number(month));
    boxes[2]->setText(QString::number(day));
}

// The button goes with the boxes, or the month page could still be opened and change them.
void DateEntry::setEnabled(bool enabled)
{
    for (QLineEdit *box : boxes)
        box->setEnabled(enabled);
    pick->setEnabled(enabled);
}

#include "dateentry.moc"
