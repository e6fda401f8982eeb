/*
 * Defers the work with a zero timer, which fires once the dialog's own event loop runs.
 */
#include "WhileModal.h"

#include "ServeUntil.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

void WhileModal(QDialog &dialog, const std::function<void()> &whileOpen)
{
    QTimer::singleShot(0, &dialog, [&dialog, whileOpen] {
        // QVERIFY returns from its enclosing function; this inner lambda keeps that return from
        // skipping the close below.
        [&] {
            QVERIFY(ServeUntil([&] {
                return QApplication::activeModalWidget() == &dialog && dialog.isActiveWindow();
            }));
            whileOpen();
        }();
        if (dialog.isVisible())
            dialog.windowHandle()->close();
    });
}
