#include "EventQueueRoom.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {
// Far more than the hand-overs, repaints and queued calls of a test at once.
constexpr int kRoom = 1024;
} // namespace

void MakeEventQueueRoom()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    QObject receiver;
    for (int event = 0; event < kRoom; ++event)
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&receiver, QEvent::User);
}
