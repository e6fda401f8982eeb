#pragma once

#include "TFeld.h"

// Everything one call of the walk knows at a moment: its own copy of the
// values, its part GrenzeL..GrenzeR, where its panel lies, and how far the
// partition has come. The drawing reads it and never changes it.
struct CallState
{
    TFeld F;
    qint32 GrenzeL = 0;
    qint32 GrenzeR = 0;
    qint32 X = 0;
    qint32 Y = 0;
    qint32 W = 0;
    qint32 H = 0;
    qint32 Pivot = 0;
    qint32 PosL = 0;
    qint32 PosR = 0;
    // The number of values of the whole run; it sets the width of a cell.
    qint32 AnzWerte = 0;
};
