/*
 * Gives a NamedList its own accessibility interface, through a factory that the first list
 * constructed installs for the whole program; the interface answers queries from the live widget.
 */
#include "widgets/namedlist.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace {

class NamedListAccessible : public QAccessibleWidget
{
public:
    explicit NamedListAccessible(NamedList *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // The items, in the list that drops down.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    // The inverse of child(): the drop-down's view gives 0, while null or another object gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }

private:
    const NamedList *list() const { return static_cast<const NamedList *>(widget()); }
};

QAccessibleInterface *namedListAccessible(const QString &className, QObject *object)
{
    // Qt asks with the object's class name, then its base classes' names, so this literal must
    // match the class for the cast to be reached.
    if (className == QLatin1String("NamedList") && object->isWidgetType())
        return new NamedListAccessible(static_cast<NamedList *>(object));
    return nullptr;
}

} // namespace

NamedList::NamedList(QWidget *parent)
    : QComboBox(parent)
{
    // A static's initialiser runs once, however many lists are made.
    [[maybe_unused]] static const bool accessibleInstalled = [] {
        QAccessible::installFactory(namedListAccessible);
        return true;
    }();
}
