/*
 * Gives the running application its version, desktop file name and window icon through static
 * setters of Qt's application classes, names before icon.
 */
#include "ProgramIdentity.h"

#include "AppIcon.h"
#include "ProgramConfig.h"

#include <QApplication>

namespace ProgramIdentity {

void Apply()
{
    ApplyNames();
    ApplyIcon();
}

void ApplyNames()
{
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramConfig::kFileVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramConfig::kDesktopId));
}

void ApplyIcon()
{
    QApplication::setWindowIcon(AppIcon::Icon());
}

} // namespace ProgramIdentity
