#include "panels/aboutpanel.h"

#include "widgets/controls.h"
#include "widgets/faces.h"

#include <QEvent>
#include <QLineEdit>

AboutPanel::AboutPanel(QWidget *parent)
    : Panel(tr("关于"), parent)
{
    setObjectName(QStringLiteral("FrameA"));
    // Its lines are names, numbers and addresses.
    setFont(withLatinFace(font()));

    QLabel *title = addLabel(this, "Label1", QStringLiteral("Orvalen"),
                             twipRect(240, 360, 4095, 615), Qt::AlignHCenter);
    QFont titleFont = font();
    // The title is Latin: where the Chinese faces are missing, a Latin serif whose line fits the
    // label comes before the CJK faces, whose taller lines would be cut.
    titleFont.setFamilies({QStringLiteral("华文中宋"), QStringLiteral("STZhongsong"),
                           QStringLiteral("Liberation Serif"), QStringLiteral("Noto Serif CJK SC"),
                           QStringLiteral("AR PL UMing CN")});
    titleFont.setPointSizeF(26.25);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    titleFont.setUnderline(true);
    title->setFont(titleFont);

    addLabel(this, "Label10", tr("%1版").arg(QStringLiteral(ORVALEN_VERSION)),
             twipRect(1680, 960, 1095, 255), Qt::AlignHCenter);
    addLabel(this, "Label2", tr("作者：Orvalen 开发组"), twipRect(240, 1320, 2175, 255));
    addLabel(this, "Label3", tr("2007年6月17日完成编译"), twipRect(240, 1680, 2535, 255));
    addLabel(this, "Label4", tr("电子邮件：orvalen@example.org"), twipRect(240, 2040, 3255, 255));
    addLabel(this, "Label5", tr("即时通讯：000000"), twipRect(240, 2280, 3255, 255));
    addLabel(this, "Label6", tr("有任何问题请与作者联系！"), twipRect(240, 2640, 4215, 255));
    addLabel(this, "Label7", tr("软件帮助主题＆官方主页："), twipRect(240, 2880, 2415, 255));

    address = addControl<QLineEdit>(this, "Text1", QStringLiteral("https://orvalen.example.org/"),
                                    twipRect(240, 3120, 4215, 270));
    address->setReadOnly(true);
    address->setAccessibleName(tr("官方主页"));
    address->setFrame(false);
    colourAddress();

    addLabel(this, "Label8", tr("本软件为免费软件，可自由使用和传播。"),
             twipRect(240, 3600, 4335, 255));
    addLabel(this, "Label9", tr("版权所有 (C) 2007 Orvalen 开发组"),
             twipRect(240, 3960, 3135, 255));
}

void AboutPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        colourAddress();
    Panel::changeEvent(event);
}

// A link on the panel's own face, in the colours of the palette in use, so that it stays
// readable under a dark one and follows a change of theme.
void AboutPanel::colourAddress()
{
    QPalette colours;
    colours.setColor(QPalette::Base, palette().color(QPalette::Button));
    colours.setColor(QPalette::Text, palette().color(QPalette::Link));
    address->setPalette(colours);
}
