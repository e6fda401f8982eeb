/*
 * Writes a spin box's value into an associated edit on each change, and steps the value when Up or
 * Down is pressed there. Text typed into the edit is not read back.
 */
#include "UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>

UpDown::UpDown(QWidget *parent)
    : QSpinBox(parent)
{
    lineEdit()->setReadOnly(true);
    lineEdit()->hide();
    connect(this, &QSpinBox::valueChanged, this, [this](int position) {
        if (associate)
            associate->setText(QString::number(position));
    });
}

void UpDown::Associate(QLineEdit *edit)
{
    if (associate)
        associate->removeEventFilter(this);
    associate = edit;
    associate->installEventFilter(this);
    // valueChanged fires only on a change, so the value already held is written here.
    associate->setText(QString::number(value()));
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == associate && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QSpinBox::eventFilter(watched, event);
}
