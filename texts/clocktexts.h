#pragma once

#include "dates/clock.h"
#include "texts/message.h"

// The clock panel's notice that the system's date lies outside the dates the program takes, and
// which day it takes for today meanwhile.
Message systemDateOutOfRangeMessage(const LocalTime &reading);
