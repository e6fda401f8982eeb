/*
 * Sets the application-wide names and icon, either together or with the creation of the windows in
 * between.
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

void ApplyIcon()
{
    // Qt passes a changed application icon on to windows that already exist, so this may follow
    // their creation.
    QGuiApplication::setWindowIcon(AppIcon::Icon());
}

} // namespace

void Apply()
{
    ApplyNames();
    ApplyIcon();
}

void ApplyAroundShowing(const std::function<void()> &createAndShowWindows)
{
    ApplyNames();
    createAndShowWindows();
    ApplyIcon();
}

} // namespace ProgramIdentity
