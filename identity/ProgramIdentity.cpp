/*
 * Sets the application-wide version and desktop name through one shared helper, then the window
 * icon, drawn either on demand or ahead of time.
 */
#include "ProgramIdentity.h"

#include "AppIcon.h"
#include "ProgramConfig.h"

#include <QGuiApplication>

namespace ProgramIdentity {

namespace {

void ApplyNames()
{
    QGuiApplication::setApplicationVersion(QString::fromLatin1(ProgramConfig::kFileVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramConfig::kDesktopId));
}

} // namespace

void Apply()
{
    ApplyNames();
    QGuiApplication::setWindowIcon(AppIcon::Icon());
}

void ApplyAroundShowing(const std::function<void()> &createAndShowWindows)
{
    ApplyNames();
    // Asking this icon for a pixmap before the callback runs would block until every size is
    // drawn.
    const QIcon icon = AppIcon::IconDrawnAhead();
    createAndShowWindows();
    QGuiApplication::setWindowIcon(icon);
}

} // namespace ProgramIdentity
