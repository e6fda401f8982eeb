/*
 * Turns a run's counters, array and calls into translated phrases: each method looks up its German
 * source text when called and only then fills in the values, so a translation has to keep the
 * markers.
 */
#include "RunTexts.h"

#include "PanelCaption.h"

#include <QCoreApplication>

namespace {
QString Tr(const char *text)
{
    return QCoreApplication::translate("RunTexts", text);
}
} // namespace

QString RunTexts::Comparisons(const RunCounters &counted)
{
    return Tr(QT_TRANSLATE_NOOP("RunTexts", "Vergleiche: %1")).arg(counted.Comparisons);
}

QString RunTexts::Exchanges(const RunCounters &counted)
{
    return Tr(QT_TRANSLATE_NOOP("RunTexts", "Vertauschungen: %1")).arg(counted.Exchanges);
}

QString RunTexts::Calls(const RunCounters &counted)
{
    return Tr(QT_TRANSLATE_NOOP("RunTexts", "Aufrufe: %1")).arg(counted.Calls);
}

QString RunTexts::Depth(const RunCounters &counted)
{
    return Tr(QT_TRANSLATE_NOOP("RunTexts", "Tiefe: %1")).arg(counted.Depth);
}

QString RunTexts::Field(const RunArray &array)
{
    return Tr(QT_TRANSLATE_NOOP("RunTexts", "Feld F: %1")).arg(array.Text());
}

QString RunTexts::CallAtLevel(const RunCall &call)
{
    // The caption takes %1 first, then the level takes the lowest marker left, %2; a translation
    // may swap their places.
    return Tr(QT_TRANSLATE_NOOP("RunTexts", "%1, Ebene %2"))
        .arg(PanelCaption(call.GrenzeL, call.GrenzeR))
        .arg(call.Level);
}
