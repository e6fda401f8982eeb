#pragma once

#include "RunOverview.h"

#include <QString>

// The words in which a run's overview is told, wherever it is told: the
// "Überblick" band, the step counter's neighbours and the sheet. Made in
// the program's language when asked for.
class RunTexts
{
public:
    // "Vergleiche: c", "Vertauschungen: s", "Aufrufe: k", "Tiefe: d"
    static QString Comparisons(const RunCounters &counted);
    static QString Exchanges(const RunCounters &counted);
    static QString Calls(const RunCounters &counted);
    static QString Depth(const RunCounters &counted);
    // "Feld F: 1 4 6 [10 11]"
    static QString Field(const RunArray &array);
    // "QuickSort(2,5), Ebene 2": the call's one name and its level.
    static QString CallAtLevel(const RunCall &call);
};
