#pragma once

class QLabel;

// Running text (the rules under a panel's entries) is laid out for the Song face; a face with
// taller lines (Noto CJK's are half as tall again) may need more rows than the label has. The
// label then takes the rows it needs down to bottomTwips, and where even those are too few, the
// largest smaller size that fits. That is measured now when the label is in view, or else when
// it first comes into view, so that the panels out of view cost nothing at start-up. Call it
// again when the text changes.
void fitRunningText(QLabel *label, int bottomTwips);

// Small but readable: the widest count keeps to it in either language.
inline constexpr double smallestRunningTextPoints = 7;
