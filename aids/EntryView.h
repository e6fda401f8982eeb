#pragma once

#include "StepText.h"

#include <QList>
#include <QString>

class RunHistory;
class RunOverview;

// One call of a run as the call tree shows it at the entry on view.
struct EntryCall
{
    // "QuickSort(2,3)"
    QString Name;
    // Index into the calls begun, -1 for the first call.
    qint32 Parent = -1;
    // The entry at which its panel was drawn: activating the call shows it.
    qint32 FirstEntry = 0;
    // "läuft", "fertig" or "später", as the call stands at the entry on view.
    QString State;
};

// Everything the windows show of the entry on view, formed once when it
// comes on view: the main window, the presentation, the "Überblick" band,
// the call tree and what a screen reader is told all read it, and none of
// them looks a text up again. Before the first run every text is empty.
struct EntryView
{
    // The entry on view and the run's newest, from 0; -1 before the first run.
    qint32 Entry = -1;
    qint32 Newest = -1;
    // The listing line and the explanation.
    StepText Step;
    // What the picture shows, for a screen reader.
    QString Picture;
    // "Schritt k von n", or "Lauf beendet" at the run's end.
    QString Counter;
    // "Vergleiche: c", "Vertauschungen: s", "Aufrufe: k", "Tiefe: d", up to the entry.
    QString Comparisons;
    QString Exchanges;
    QString Calls;
    QString Depth;
    // "Feld F: 1 4 6 [10 11]": the array as the entry has it, its call's part in brackets.
    QString Field;
    // The entry's call, as an index into CallsBegun; -1 at the run's end.
    qint32 Call = -1;
    // "QuickSort(2,3)" and its level, from 1; empty and 0 at the run's end.
    QString CallName;
    qint32 CallDepth = 0;
    // Every call begun up to the newest entry, in the order they begin.
    QList<EntryCall> CallsBegun;

    // The entry on view of `history`, read off the run's `overview`; `step`
    // holds the words of its step, looked up when the step was shown.
    /* history.Size() > 0 */
    static EntryView Of(const RunHistory &history, const RunOverview &overview,
                        const StepText &step);
};
