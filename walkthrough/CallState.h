#pragma once

#include "TFeld.h"

// Everything one call of the walk knows at a moment: the run's array as it
// stands then, the call's part GrenzeL..GrenzeR, where its panel lies, and
// how far the partition has come. The drawing reads it and never changes it.
struct CallState
{
    // All calls of a run share one array; this is a copy of it, taken for
    // the pause or the drawing that reads it.
    TFeld F;
    qint32 GrenzeL = 0;
    qint32 GrenzeR = 0;
    qint32 X = 0;
    qint32 Y = 0;
    qint32 W = 0;
    qint32 H = 0;
    // How deep the call is nested: 1 for the first call of a run.
    qint32 Ebene = 1;
    // Pivot is meaningful once HasPivot, PosL and PosR once HasScans.
    bool HasPivot = false;
    bool HasScans = false;
    qint32 Pivot = 0;
    qint32 PosL = 0;
    qint32 PosR = 0;
    // The number of values of the whole run; it sets the width of a cell.
    qint32 AnzWerte = 0;

    friend bool operator==(const CallState &, const CallState &) = default;
};
