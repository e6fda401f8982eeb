/*
 * Fills in both bounds in order, as digits no locale changes.
 */
#include "PanelCaption.h"

QString PanelCaption(qint32 grenzeL, qint32 grenzeR)
{
    return QStringLiteral("QuickSort(%1,%2)").arg(grenzeL).arg(grenzeR);
}
