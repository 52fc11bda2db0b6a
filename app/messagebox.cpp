#include "app/messagebox.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// A box as narrow as a short refusal leaves the window manager no room for its title.
constexpr int narrowestBox = 260;

} // namespace

void showMessageBox(QWidget *parent, const Message &message)
{
    QMessageBox box(message.informationIcon ? QMessageBox::Information : QMessageBox::NoIcon,
                    message.title, message.text, QMessageBox::Ok, parent);
    // A text is never markup: a file's name may hold "<b>" or "<img src=...>".
    box.setTextFormat(Qt::PlainText);
    if (parent)
        box.setFont(parent->font());
    // QMessageBox sizes itself to its text; a spacer across the bottom of its grid widens it.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(narrowestBox, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}
