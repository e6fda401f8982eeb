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

void AccessibleEventSpy::Clear()
{
    sources.clear();
}

void AccessibleEventSpy::Record(QAccessibleEvent *event)
{
    if (activeSpy && event->type() == activeSpy->kind)
        activeSpy->sources.append(event->object());
}
