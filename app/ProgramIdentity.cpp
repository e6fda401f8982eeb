#include "ProgramIdentity.h"

#include "AppIcon.h"
#include "ProgramConfig.h"

#include <QGuiApplication>

namespace ProgramIdentity {

void Apply()
{
    QGuiApplication::setApplicationVersion(QString::fromLatin1(ProgramConfig::kFileVersion));
    QGuiApplication::setWindowIcon(AppIcon::Icon());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramConfig::kDesktopId));
}

} // namespace ProgramIdentity
