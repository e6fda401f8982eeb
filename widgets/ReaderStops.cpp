/*
 * Switches the focus policy of a given set of controls as accessibility turns on or off.
 */
#include "ReaderStops.h"

ReaderStops::ReaderStops(const QList<QWidget *> &reached)
{
    for (QWidget *control : reached)
        controls << control;
    QAccessible::installActivationObserver(this);
    // The observer hears only of later changes, so the present state is applied here.
    accessibilityActiveChanged(QAccessible::isActive());
}

ReaderStops::~ReaderStops()
{
    QAccessible::removeActivationObserver(this);
}

void ReaderStops::accessibilityActiveChanged(bool active)
{
    for (QWidget *control : std::as_const(controls)) {
        if (control)
            control->setFocusPolicy(active ? Qt::TabFocus : Qt::NoFocus);
    }
}
