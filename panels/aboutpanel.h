#pragma once

#include "panels/panel.h"

class QLineEdit;

// Who made the program and where to find help. Nothing on it changes or reacts to a click.
class AboutPanel : public Panel
{
    Q_OBJECT

public:
    explicit AboutPanel(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void colourAddress();

    QLineEdit *address = nullptr;
};
