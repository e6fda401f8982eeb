#include "ProgramIdentity.h"

#include "AppIcon.h"
#include "ProgramConfig.h"

#include <QApplication>

namespace ProgramIdentity {

void Apply()
{
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramConfig::kFileVersion));
    QApplication::setWindowIcon(AppIcon::Icon());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramConfig::kDesktopId));
}

} // namespace ProgramIdentity
