#pragma once

#include <QComboBox>

// A drop-down list that a screen reader names by what it lists, with its accessible name, and not
// by the item chosen, as the toolkit names a list on Linux; the item chosen is its value.
class NamedList : public QComboBox
{
    Q_OBJECT

public:
    explicit NamedList(QWidget *parent = nullptr);
};
