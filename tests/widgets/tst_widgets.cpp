#include "widgets/controls.h"
#include "widgets/opaquelabel.h"
#include "widgets/resultlabel.h"
#include "widgets/runningtext.h"

#include <QGroupBox>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QtMath>

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void twips_data();
    void twips();
    void resultLinesHoldTheText_data();
    void resultLinesHoldTheText();
    void resultLinesHoldAnyText();
    void changedLabelRepaintsAlone_data();
    void changedLabelRepaintsAlone();
    void runningTextTakesTheLargestSizeThatFits_data();
    void runningTextTakesTheLargestSizeThatFits();
    void resultNumbersKeepTheirUnits();
};

namespace {

// Why the lines of a label `width` wide do not show `text`, or nothing where they do: together
// they must give back the whole text, start between two characters, and fit the room, unless a
// line holds a single character.
QString misdrawnLines(const QString &text, int width)
{
    ResultLabel label(text);
    label.resize(width, 100);
    const QStringList lines = label.shownLines();
    const QString shown = QStringLiteral("at %1 px: %2").arg(width).arg(lines.join(u'|'));
    if (lines.join(QString()) != text)
        return QStringLiteral("text lost ") + shown;
    const QFontMetricsF metrics(label.font());
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (const QString &line : lines) {
        characters.setPosition(start);
        if (!characters.isAtBoundary())
            return QStringLiteral("a character split ") + shown;
        start += line.size();
        QString visible = line;
        while (visible.endsWith(u' ') || visible.endsWith(u'\n')
               || visible.endsWith(QChar::LineSeparator))
            visible.chop(1);
        QTextBoundaryFinder first(QTextBoundaryFinder::Grapheme, visible);
        if (metrics.horizontalAdvance(visible) > width && first.toNextBoundary() < visible.size())
            return QStringLiteral("wider than the room ") + shown;
    }
    return {};
}

// A panel's frame with one label in it, where an answer stands.
struct Framed
{
    explicit Framed(bool result)
    {
        window.resize(313, 305);
        frame = new QGroupBox(QStringLiteral("工作日计算"), &window);
        frame->setGeometry(window.rect());
        if (result)
            label
                = addResultLabel(frame, "answer", twipRect(240, 2805, 4215, 540), Qt::AlignHCenter);
        else
            label = addLabel<OpaqueLabel>(frame, "answer", {}, twipRect(240, 2805, 4215, 540),
                                          Qt::AlignHCenter);
    }

    void setText(const QString &text) const
    {
        if (auto *result = qobject_cast<ResultLabel *>(label))
            result->setText(text);
        else
            static_cast<OpaqueLabel *>(label)->setText(text);
    }

    QWidget window;
    QGroupBox *frame;
    QLabel *label;
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

void TestWidgets::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("just under half a pixel") << 7 << 0;
    QTest::newRow("just over half a pixel") << 8 << 1;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("under one and a half") << 22 << 1;
    QTest::newRow("over one and a half") << 23 << 2;
    QTest::newRow("a text box's height") << 270 << 18;
    QTest::newRow("a label's height") << 255 << 17;
    QTest::newRow("a selector's width") << 2055 << 137;
    QTest::newRow("a panel's width") << 4695 << 313;
}

// 15 twips to the pixel, to the nearest pixel, on every side of the box alike.
void TestWidgets::twips()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipRect(twips, twips, twips, twips), QRect(pixels, pixels, pixels, pixels));
}

// Texts whose phrases are wider than a label, and characters the layout takes apart or ends a
// line at, in both languages; each laid out at every width up to a panel's and beyond.
void TestWidgets::resultLinesHoldTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a phrase wider than the label")
        << QStringLiteral("2027年1月1日是休息日（%1）。").arg(QStringLiteral("元旦").repeated(20));
    QTest::newRow("a name of phrases")
        << "2027年1月2日是工作日（春节，调休，补班，长长的名字很长很长很长很长很长很长很长很长"
           "很长很长调休上班）。";
    QTest::newRow("a long word") << "2 January 2027 is a working day (made up for "
                                    "Pneumonoultramicroscopicsilicovolcanoconiosis).";
    QTest::newRow("a line separator in a name") << "2027年1月1日是休息日（前\u2028后）。";
    QTest::newRow("line feeds") << "2007年1月1日  之前-3天是\n2007年1月4日  星期四";
    QTest::newRow("a date of long words")
        << "-2147483648 days before 30 September 9999 is\n30 September 9999, Wednesday";
    QTest::newRow("a trailing line feed") << "今天\n";
    QTest::newRow("two line feeds") << "a\n\nb";
    QTest::newRow("characters of several code units") << QStringLiteral("🇨🇳").repeated(10)
            + QStringLiteral("👨‍👩‍👧").repeated(5)
            + QStringLiteral("e\u0301").repeated(10);
    QTest::newRow("blanks") << "     ";
    QTest::newRow("nothing") << QString();
}

void TestWidgets::resultLinesHoldTheText()
{
    QFETCH(QString, text);
    for (int width = 0; width <= 400; ++width)
        QCOMPARE(misdrawnLines(text, width), QString());
}

// Texts made at random of the pieces answers are made of, and of what a name in the user's file
// may hold, at random widths.
void TestWidgets::resultLinesHoldAnyText()
{
    const QStringList pieces{"2027年1月1日",
                             "是休息日",
                             "（",
                             "）",
                             "。",
                             "，",
                             "；",
                             "元旦",
                             "元旦元旦元旦元旦",
                             "工作日",
                             " ",
                             "  ",
                             "\n",
                             "\u2028",
                             "星期四",
                             "2147483647",
                             "天",
                             "调休上班",
                             "30 September 9999",
                             "is",
                             "a working day",
                             "(made up for",
                             "Pneumonoultramicroscopic",
                             "🇨🇳",
                             "👨‍👩‍👧",
                             "e\u0301",
                             "😀"};
    QRandomGenerator random(20070617);
    for (int round = 0; round < 400; ++round) {
        QString text;
        for (int piece = random.bounded(1, 30); piece > 0; --piece)
            text += pieces[random.bounded(int(pieces.size()))];
        const int width = random.bounded(0, 320);
        QCOMPARE(misdrawnLines(text, width), QString());
    }
}

void TestWidgets::changedLabelRepaintsAlone_data()
{
    QTest::addColumn<bool>("result");
    QTest::newRow("an answer") << true;
    QTest::newRow("the clock's time") << false;
}

// A label whose text changes in view repaints its own rectangle, the frame under it untouched, and
// looks as it would had it been given its text before the window was first painted.
void TestWidgets::changedLabelRepaintsAlone()
{
    QFETCH(bool, result);
    const QString texts[] = {QStringLiteral("2004年1月1日至2100年12月31日之间有23,907个工作日"),
                             QStringLiteral("2004年1月1日至2100年12月30日之间有23,906个工作日")};
    Framed changed(result);
    changed.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&changed.window));
    const PaintCounter framePaints(changed.frame);
    const PaintCounter labelPaints(changed.label);
    for (const QString &text : {texts[0], texts[1], texts[0]}) {
        const int painted = labelPaints.count;
        changed.setText(text);
        QTRY_VERIFY(labelPaints.count > painted);
    }
    QCOMPARE(framePaints.count, 1); // at the first change, for the ground under the label

    Framed given(result);
    given.setText(texts[0]);
    given.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&given.window));
    QCOMPARE(changed.window.grab().toImage(), given.window.grab().toImage());
}

void TestWidgets::runningTextTakesTheLargestSizeThatFits_data()
{
    QTest::addColumn<int>("repeats");
    for (const int repeats : {1, 8, 12, 16, 20, 24, 40})
        QTest::addRow("%d festivals", repeats) << repeats;
}

// The size the running text is fitted at is the largest, in quarter points down to the smallest, at
// which its lines fit above the bottom, as trying each size in turn would find.
void TestWidgets::runningTextTakesTheLargestSizeThatFits()
{
    QFETCH(int, repeats);
    const QString text = QStringLiteral("休息日中有法定节假日%1天（%2）")
                             .arg(repeats * 367)
                             .arg(QStringLiteral("春节367天").repeated(repeats));
    constexpr int bottom = 4530;
    const QRect place = twipRect(240, 3345, 4215, bottom - 3345);
    QWidget panel;
    panel.resize(313, 305);
    ResultLabel *label = addResultLabel(&panel, "fitted", place, Qt::AlignHCenter);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    label->setText(text);
    fitRunningText(label, bottom);

    qreal expected = panel.font().pointSizeF();
    for (;; expected -= 0.25) {
        ResultLabel trial(text, &panel);
        trial.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        trial.setGeometry(place);
        QFont font = panel.font();
        font.setPointSizeF(expected);
        trial.setFont(font);
        if (expected <= smallestRunningTextPoints
            || trial.heightForWidth(place.width()) <= place.height())
            break;
    }
    QCOMPARE(label->font().pointSizeF(), expected);
}

// A phrase wider than the label is broken inside, but never between a number and its unit, at
// any width that has room for the two together.
void TestWidgets::resultNumbersKeepTheirUnits()
{
    const QString text
        = "休息日中有法定节假日1天（中国人民抗日战争暨世界反法西斯战争胜利70周年纪念日1天）。";
    ResultLabel label(text);
    const int narrowest = qCeil(QFontMetricsF(label.font()).horizontalAdvance("70周"));
    for (int width = narrowest; width <= 400; ++width) {
        label.resize(width, 100);
        const QStringList lines = label.shownLines();
        for (qsizetype line = 1; line < lines.size(); ++line) {
            const bool parted = lines[line - 1].back().isDigit() && lines[line].front().isLetter();
            QVERIFY2(!parted,
                     qPrintable(QStringLiteral("at %1 px: %2").arg(width).arg(lines.join(u'|'))));
        }
    }
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
