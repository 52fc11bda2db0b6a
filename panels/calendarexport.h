#pragma once

#include "texts/message.h"

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;

// What the two export dialogs share: asking for the file, writing it, and the years they take.

// The file chosen to save into, as the system writes the name; empty where none was chosen.
using ChooseFile = std::function<QString(QWidget *parent, const QString &suggestedName)>;
// The system's own dialog, starting in the user's documents.
QString chooseCalendarFile(QWidget *parent, const QString &suggestedName);

// Writes the file beside the old one and renames it into place; the message where it could not.
std::optional<Message> writeCalendarFile(const QString &path, std::string_view text);

// The line under the dialog's choices once the file is written.
QString savedCalendarText(const QString &path, int days);

// A row's two year boxes with "至" between them, the first at `left`; and the dialog's two
// buttons at the bottom right, 保存… its default and 取消 closing it.
struct YearBoxes
{
    QLineEdit *from;
    QLineEdit *to;
};
YearBoxes addYearBoxes(QWidget *dialog, const char *fromName, const char *labelName,
                       const char *toName, int left, int top);
struct SaveButtons
{
    QPushButton *save;
    QPushButton *cancel;
};
SaveButtons addSaveButtons(QDialog *dialog, const char *saveName, const char *cancelName, int top);
