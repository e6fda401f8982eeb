/*
 * Records through Qt's process-wide accessibility update handler, a plain function pointer, so the
 * static Record finds the living spy by way of activeSpy. The constructor installs the handler and
 * the destructor puts the earlier one back. In between, Record keeps the events of the chosen kind
 * in two lists, which Count and Texts search by source object.
 */
#include "AccessibleEventSpy.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {
AccessibleEventSpy *activeSpy = nullptr;

void SetPlatformAccessibility(bool active)
{
    if (QPlatformAccessibility *platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}
} // namespace

AccessibleEventSpy::AccessibleEventSpy(QAccessible::Event kind)
    : kind(kind)
{
    Q_ASSERT(!activeSpy);
    activeSpy = this;
    // Record passes nothing on to this handler, so it hears no events until the destructor
    // installs it again.
    previousHandler = QAccessible::installUpdateHandler(&AccessibleEventSpy::Record);
    SetPlatformAccessibility(true);
}

AccessibleEventSpy::~AccessibleEventSpy()
{
    SetPlatformAccessibility(false);
    QAccessible::installUpdateHandler(previousHandler);
    activeSpy = nullptr;
}

int AccessibleEventSpy::Count(const QObject *object) const
{
    return static_cast<int>(sources.count(object));
}

QStringList AccessibleEventSpy::Texts(const QObject *object) const
{
    QStringList sent;
    for (const auto &[source, text] : texts) {
        if (source == object)
            sent << text;
    }
    return sent;
}

void AccessibleEventSpy::Clear()
{
    sources.clear();
    texts.clear();
}

void AccessibleEventSpy::Record(QAccessibleEvent *event)
{
    if (!activeSpy || event->type() != activeSpy->kind)
        return;
    // Sources are later compared by address only, so an entry may outlast its object.
    activeSpy->sources.append(event->object());
    if (event->type() == QAccessible::TextInserted)
        activeSpy->texts.append(
            {event->object(), static_cast<QAccessibleTextInsertEvent *>(event)->textInserted()});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        activeSpy->texts.append(
            {event->object(), static_cast<QAccessibleAnnouncementEvent *>(event)->message()});
#endif
}
