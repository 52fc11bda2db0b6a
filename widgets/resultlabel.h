#pragma once

#include "widgets/opaquelabel.h"

#include <QString>
#include <QStringList>

#include <memory>

class QMenu;

// A label holding a calculated answer. It wraps its text only between phrases: after "，", "；"
// or a list's "、", at a blank, before a date or a bracketed remark, and never inside a number, a
// date, a weekday or a word, where a Chinese text would otherwise break between any two characters;
// only a phrase wider than the label is broken inside, and then not between a number and its unit.
// Its text is what was set, all of it drawn: the line breaks are drawn, not written into it.
//
// Its text can be selected with the mouse, on the lines as they are drawn, and the selection
// copied with Ctrl+C; its context menu copies all of the text. Ctrl+C with nothing selected is left
// to the window, which copies the panel's whole answer, and so is Enter.
//
// Screen readers read its text as its name; while it holds an answer it takes the focus by Tab and
// by a click, and while empty it has no name and Tab passes it by.
class ResultLabel : public OpaqueLabel
{
    Q_OBJECT

public:
    explicit ResultLabel(const QString &text, QWidget *parent = nullptr);
    ~ResultLabel() override;

    // Hide the label's own, which know nothing of the focus an answer takes nor of the lines drawn
    // here.
    void setText(const QString &text);
    void setAlignment(Qt::Alignment alignment);

    int heightForWidth(int width) const override;
    // The text as it is shown, line by line, each with its line break: together, the whole text.
    QStringList shownLines() const;

    // From the anchor to the position, in characters of the text; a new text has no selection.
    void select(int anchor, int position);
    void selectAll();
    bool hasSelection() const;
    QString selectedLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    struct Layout;
    void layOut() const;
    const Layout &shownLayout() const;
    int positionAt(QPoint point) const;
    QMenu *createContextMenu();

    struct Selection
    {
        QString text; // the text it was made in
        int anchor = 0;
        int position = 0;
    };

    mutable std::unique_ptr<Layout> laidOut; // of the text and font now
    Selection selection;
};

// The answer a panel shows: the texts of its result labels that are not empty, in the order the
// labels were made, one to a line.
QString answerText(const QWidget &panel);
