#include "ProgramIdentity.h"

#include "AppIcon.h"
#include "ProgramConfig.h"

#include <QGuiApplication>

namespace ProgramIdentity {

void Apply()
{
    ApplyNames();
    ApplyIcon();
}

void ApplyNames()
{
    QGuiApplication::setApplicationVersion(QString::fromLatin1(ProgramConfig::kFileVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramConfig::kDesktopId));
}

void ApplyIcon()
{
    QGuiApplication::setWindowIcon(AppIcon::Icon());
}

} // namespace ProgramIdentity
