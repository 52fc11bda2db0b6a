#pragma once

#include "panels/panel.h"

#include <QString>

#include <span>

// One row per panel: everything the window builds around it. A new panel is a new row here and
// a class of its own.
struct PanelRow
{
    const char *selector; // the selector button's object name
    const char *caption; // the selector's caption with its access key, in the context "PanelTable"
    int selectorTop; // the selector's place in the left column, in twips
    const char *menuItem = nullptr; // the calc menu item's object name; none when it has no item
    Qt::Key menuKey = Qt::Key_unknown; // the item's shortcut is Ctrl and this key
    bool menuAccessKey = false; // the item keeps the selector's access key
    const char *hint; // what the hint bar says over the selector
    bool keepsDefaultButton = false; // selecting the panel leaves Enter's button where it was
    Panel *(*make)(const PanelServices &services);
};

// In the order the selectors are made and the calc menu lists its items; the first row's panel is
// the one in view at start.
std::span<const PanelRow> panelTable();

// The calc menu item says what the selector says, without the blanks that line the selectors' keys
// up, and without the access key unless the row keeps it.
QString menuCaption(const PanelRow &row);
