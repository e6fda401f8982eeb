#pragma once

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
};
