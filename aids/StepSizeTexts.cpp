/*
 * Looks up the words around the step size choice anew at each call, keeping none, so a translator
 * installed later counts from the next call on.
 */
#include "StepSizeTexts.h"

#include <QCoreApplication>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("StepSizeTexts", text);
}

} // namespace

namespace StepSizeTexts {

QString Label()
{
    return Tr(QT_TRANSLATE_NOOP("StepSizeTexts", "Schrittweite:"));
}

QString AccessibleName()
{
    return Tr(QT_TRANSLATE_NOOP("StepSizeTexts", "Schrittweite"));
}

QString Name(StepSize size)
{
    switch (size) {
    case StepSize::Single:
        return Tr(QT_TRANSLATE_NOOP("StepSizeTexts", "Einzelschritt"));
    case StepSize::Partition:
        return Tr(QT_TRANSLATE_NOOP("StepSizeTexts", "Zerlegung"));
    case StepSize::Call:
        return Tr(QT_TRANSLATE_NOOP("StepSizeTexts", "Aufruf"));
    case StepSize::WholeRun:
        return Tr(QT_TRANSLATE_NOOP("StepSizeTexts", "Ganzer Lauf"));
    }
    // Each of the four sizes has returned above; any other value cast to StepSize would make this
    // undefined behaviour in a release build.
    Q_UNREACHABLE();
    return {};
}

} // namespace StepSizeTexts
