#include "WalkTexts.h"

namespace WalkTexts {

QString PanelCaption(qint32 grenzeL, qint32 grenzeR)
{
    return QStringLiteral("QuickSort(%1,%2)").arg(grenzeL).arg(grenzeR);
}

QString PivotLabel(qint32 pivot)
{
    return QStringLiteral("Pivotelement = %1").arg(pivot);
}

QString PivotChosen(qint32 position, qint32 pivot)
{
    return QStringLiteral("Als Pivotelement wurde F[%1] ausgwählt (%2)").arg(position).arg(pivot);
}

QString LeftCallFollows(qint32 grenzeL, qint32 posR)
{
    return QStringLiteral("Es folgt der Aufruf Quicksort (%1,%2) für die linke Teilmenge")
        .arg(grenzeL)
        .arg(posR);
}

QString RightCallFollows(qint32 posL, qint32 grenzeR)
{
    return QStringLiteral("Es folgt der Aufruf Quicksort (%1,%2) für die rechte Teilmenge")
        .arg(posL)
        .arg(grenzeR);
}

} // namespace WalkTexts
