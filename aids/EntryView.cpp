/*
 * Gathers in one pass what the windows show of the entry on view, from the run's history, its
 * overview and the step's words. Texts and counters are taken at the entry on view, whereas the
 * call list reaches to the newest entry, so looking back shows calls that began later as "später".
 * The fields of the entry's call are filled last, because they index that list.
 */
#include "EntryView.h"

#include "CallProgress.h"
#include "PanelCaption.h"
#include "PictureDescription.h"
#include "RunHistory.h"
#include "RunOverview.h"
#include "RunTexts.h"

#include <QCoreApplication>

namespace {
QString Tr(const char *text)
{
    return QCoreApplication::translate("EntryView", text);
}

QString StateText(CallProgress::State state)
{
    switch (state) {
    case CallProgress::State::Later:
        return Tr(QT_TRANSLATE_NOOP("EntryView", "später"));
    case CallProgress::State::Running:
        return Tr(QT_TRANSLATE_NOOP("EntryView", "läuft"));
    case CallProgress::State::Done:
        return Tr(QT_TRANSLATE_NOOP("EntryView", "fertig"));
    }
    return {};
}
} // namespace

EntryView EntryView::Of(const RunHistory &history, const RunOverview &overview,
                        const StepText &step)
{
    EntryView view;
    view.Entry = history.OnView();
    view.Newest = history.Size() - 1;
    const WalkPause &entry = history.Entry(view.Entry);
    view.Step = step;
    view.Picture = PictureDescription::Of(entry);
    // Entries count from 0 and steps from 1: entry 4 of a run with 12 pauses reads "Schritt 5 von
    // 12".
    view.Counter = entry.RunEnd() ? Tr(QT_TRANSLATE_NOOP("EntryView", "Lauf beendet"))
                                  : Tr(QT_TRANSLATE_NOOP("EntryView", "Schritt %1 von %2"))
                                        .arg(view.Entry + 1)
                                        .arg(history.PauseCount());
    const RunCounters &counted = overview.CountersAt(view.Entry);
    view.Comparisons = RunTexts::Comparisons(counted);
    view.Exchanges = RunTexts::Exchanges(counted);
    view.Calls = RunTexts::Calls(counted);
    view.Depth = RunTexts::Depth(counted);
    view.Field = RunTexts::Field(overview.ArrayAt(view.Entry));

    const QList<RunCall> &calls = overview.Calls();
    for (const RunCall &call : calls) {
        // Stopping at the first call beyond the newest entry relies on the calls being in order of
        // FirstEntry.
        if (call.FirstEntry > view.Newest)
            break;
        view.CallsBegun.append(EntryCall{PanelCaption(call.GrenzeL, call.GrenzeR), call.Parent,
                                         call.FirstEntry,
                                         StateText(CallProgress::At(call, view.Entry))});
    }
    const qint32 call = overview.CallAt(view.Entry);
    // CallsBegun is a leading part of calls, so one index serves both; without a call the defaults
    // -1, empty and 0 stay.
    if (call >= 0 && call < view.CallsBegun.size()) {
        view.Call = call;
        view.CallName = view.CallsBegun.at(call).Name;
        view.CallDepth = calls.at(call).Level;
    }
    return view;
}
