#pragma once

#include "CallGeometry.h"

#include <QString>

// A call's panel as handed to the UI thread: its rectangle (right and bottom
// exclusive) and the caption of its title bar.
struct PanelFrame
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
    QString Caption;

    // The panel of the call over GrenzeL..GrenzeR whose top edge is Y: it
    // spans exactly the columns of the call's cells and reaches down to H.
    static PanelFrame Of(qint32 X, qint32 Y, qint32 H, qint32 anzWerte, qint32 GrenzeL,
                         qint32 GrenzeR, const QString &caption)
    {
        return PanelFrame{CallGeometry::PanelLeft(X, anzWerte, GrenzeL), Y,
                          CallGeometry::PanelRight(X, anzWerte, GrenzeR), H, caption};
    }
};
