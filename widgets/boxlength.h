#pragma once

#include "texts/message.h"

class QLineEdit;

// The most characters a box takes: room for any date part or day count the program can read,
// with blanks, signs, zeros and fraction digits to spare.
constexpr int boxLength = 64;

// Holds the box to boxLength characters without ever shortening what is put into it: an edit
// that would make the text longer (a long paste, above all) is undone as a whole, and `show`
// says so once the edit is over.
void limitBoxLength(QLineEdit *box, ShowMessage show);
