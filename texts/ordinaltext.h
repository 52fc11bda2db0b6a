#pragma once

#include <QString>

// A number that says a place in a row: in English 1st, 2nd, 3rd, 4th, 11th, 21st; in Chinese the
// number alone, as 第 before it says the rest.
QString ordinalText(int number);
