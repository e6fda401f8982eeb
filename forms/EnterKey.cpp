/*
 * Turns Return or Enter into a click on the focused push button; without one the key is still
 * consumed.
 */
#include "EnterKey.h"

#include <QKeyEvent>
#include <QPushButton>

bool EnterKey::PressFocusedButton(QWidget *window, QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (auto *button = qobject_cast<QPushButton *>(window->focusWidget()))
        button->click();
    event->accept();
    return true;
}
