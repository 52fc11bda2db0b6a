#pragma once

#include <string>

// The texts of one date entry's year, month and day boxes, as typed or to be written back.
struct DateBoxes
{
    std::string year;
    std::string month;
    std::string day;

    friend bool operator==(const DateBoxes &, const DateBoxes &) = default;
};
