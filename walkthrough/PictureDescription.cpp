/*
 * Builds the spoken text from a copied call state, adding sentences as the call progresses, or
 * gives a fixed sentence for the end of a run.
 */
#include "PictureDescription.h"

#include "PanelCaption.h"
#include "WalkTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace PictureDescription {

// The bounds and the pivot read as the call's panel shows them.
QString OfCall(const CallState &call)
{
    QStringList values;
    for (qint32 pos = call.GrenzeL; pos <= call.GrenzeR; ++pos)
        values << QStringLiteral("F[%1] = %2").arg(pos).arg(call.F[pos]);

    // This arg() fills all three markers in one pass, so inserted text is not searched for markers
    // again.
    QString text = QCoreApplication::translate("PictureDescription", "Aufruf %1, Ebene %2: %3.")
                       .arg(PanelCaption(call.GrenzeL, call.GrenzeR), QString::number(call.Ebene),
                            values.join(QStringLiteral(", ")));
    // Before the flag is set, Pivot holds its default 0, which would be read out as a real value.
    if (call.HasPivot)
        text += QStringLiteral(" %1.").arg(WalkTexts::PivotLabel(call.Pivot));
    if (call.HasScans)
        text += QStringLiteral(" PosL = %1, PosR = %2.").arg(call.PosL).arg(call.PosR);
    return text;
}

QString RunFinished()
{
    return QCoreApplication::translate("PictureDescription", "Lauf beendet.");
}

QString Of(const WalkPause &entry)
{
    // At the end of a run the entry's call is not read.
    return entry.RunEnd() ? RunFinished() : OfCall(entry.Call);
}

} // namespace PictureDescription
