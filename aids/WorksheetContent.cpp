#include "WorksheetContent.h"

#include "PanelCaption.h"
#include "RunLookAhead.h"
#include "RunTexts.h"

#include <QCoreApplication>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("WorksheetContent", text);
}

// The cell of a call that has nothing of the kind: no exchange, no nested call.
QString NoneOr(const QStringList &items)
{
    // Joining an empty list would leave the cell blank, which on the solution could not be told
    // from a cell still to be filled in.
    return items.isEmpty() ? QStringLiteral("—") : items.join(QStringLiteral(", "));
}

// The run's values as an array without a part.
RunArray ValuesOf(const ValueSet &run)
{
    QList<qint32> values;
    for (qint32 pos = 1; pos <= run.AnzWerte; ++pos)
        values.append(run.Werte[pos]);
    return RunArray{values};
}

QString PartText(const CallState &call)
{
    QList<qint32> part;
    for (qint32 pos = call.GrenzeL; pos <= call.GrenzeR; ++pos)
        part.append(call.F[pos]);
    return RunArray{part}.Text();
}

// Each pause belongs to one call (RunOverview::CallAt); the pivot, each
// exchange and the part at the loop's end are read at the pauses of their
// kind, the nested calls from the calls' parents.
QList<WorksheetRow> SolutionRows(const QList<WalkPause> &pauses, const RunOverview &overview)
{
    const QList<RunCall> &calls = overview.Calls();
    QList<WorksheetRow> rows(calls.size());
    QList<QStringList> exchanges(calls.size());
    QList<QStringList> nested(calls.size());
    for (qsizetype index = 0; index < calls.size(); ++index) {
        const RunCall &call = calls.at(index);
        rows[index].Call = RunTexts::CallAtLevel(call);
        if (call.Parent >= 0)
            nested[call.Parent].append(PanelCaption(call.GrenzeL, call.GrenzeR));
    }
    for (qint32 entry = 0; entry < pauses.size(); ++entry) {
        const WalkPause &pause = pauses.at(entry);
        const qint32 index = overview.CallAt(entry);
        switch (pause.Step.Kind) {
        case StepKind::PivotChosen:
            rows[index].Pivot = QStringLiteral("F[%1] = %2").arg(pause.Step.A).arg(pause.Step.B);
            break;
        case StepKind::Exchanged:
            // The pause follows the exchange before the scans move on.
            exchanges[index].append(
                QStringLiteral("F[%1] ↔ F[%2]").arg(pause.Call.PosL).arg(pause.Call.PosR));
            break;
        case StepKind::LoopEnds:
            rows[index].After = PartText(pause.Call);
            break;
        default:
            break;
        }
    }
    for (qsizetype index = 0; index < calls.size(); ++index) {
        rows[index].Exchanged = NoneOr(exchanges.at(index));
        rows[index].Next = NoneOr(nested.at(index));
    }
    return rows;
}

// As many rows as calls, to be written in; the first call is given, so
// that the learner knows where to begin.
QList<WorksheetRow> ExerciseRows(const QList<WorksheetRow> &solution)
{
    QList<WorksheetRow> rows(solution.size());
    // first() needs at least one row, so the run must have begun a call.
    rows.first().Call = solution.first().Call;
    return rows;
}

} // namespace

WorksheetContent::WorksheetContent(const ValueSet &run, WorksheetKind kind)
    : kind(kind)
    , run(run)
{
    const QList<WalkPause> pauses = RunLookAhead::Of(run);
    RunOverview overview;
    overview.Start(pauses);
    const QList<WorksheetRow> solution = SolutionRows(pauses, overview);

    title = kind == WorksheetKind::Exercise
        ? Tr(QT_TRANSLATE_NOOP("WorksheetContent", "Quicksort: Aufgabenblatt"))
        : Tr(QT_TRANSLATE_NOOP("WorksheetContent", "Quicksort: Lösungsblatt"));
    valuesLine = ValuesLine(run);
    header = QStringList{Tr(QT_TRANSLATE_NOOP("WorksheetContent", "Aufruf")),
                         Tr(QT_TRANSLATE_NOOP("WorksheetContent", "Pivot")),
                         Tr(QT_TRANSLATE_NOOP("WorksheetContent", "Vertauscht")),
                         Tr(QT_TRANSLATE_NOOP("WorksheetContent", "Nach der Zerlegung")),
                         Tr(QT_TRANSLATE_NOOP("WorksheetContent", "Es folgen"))};
    if (kind == WorksheetKind::Exercise) {
        rows = ExerciseRows(solution);
        return;
    }
    rows = solution;
    const auto end = static_cast<qint32>(pauses.size());
    const RunCounters &counted = overview.CountersAt(end);
    // The end of a run has no part, so its array is the values alone.
    totals = QStringList{
        Tr(QT_TRANSLATE_NOOP("WorksheetContent", "Sortiert: %1")).arg(overview.ArrayAt(end).Text()),
        RunTexts::Comparisons(counted), RunTexts::Exchanges(counted), RunTexts::Calls(counted),
        RunTexts::Depth(counted)};
}

QString WorksheetContent::ValuesText(const ValueSet &run)
{
    return ValuesOf(run).Text();
}

QString WorksheetContent::ValuesLine(const ValueSet &run)
{
    return RunTexts::Field(ValuesOf(run));
}
