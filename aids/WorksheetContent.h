#pragma once

#include "RunOverview.h"
#include "TFeld.h"

#include <QList>
#include <QString>
#include <QStringList>

// Which sheet of a run: the exercise a learner fills in, or its solution.
enum class WorksheetKind { Exercise, Solution };

// One call of a run as the sheet tells it, each cell as it is printed.
struct WorksheetRow
{
    // "QuickSort(2,5), Ebene 2"
    QString Call;
    // "F[3] = 6": the pivot's position and value.
    QString Pivot;
    // "F[1] ↔ F[3], F[2] ↔ F[4]", the positions of each exchange in order, or "—".
    QString Exchanged;
    // "4 1 6 11 10": the part's values when the loop has ended.
    QString After;
    // "QuickSort(1,2), QuickSort(2,5)": the nested calls this call makes, or "—".
    QString Next;

    // The cells in the order of the sheet's columns.
    QStringList Cells() const { return {Call, Pivot, Exchanged, After, Next}; }

    friend bool operator==(const WorksheetRow &, const WorksheetRow &) = default;
};

// What one sheet of a run says, as text: its title, the values line, the
// column headings, one row per call in the order the calls begin, and, on
// the solution, the sorted values and the run's four counters. Everything is
// read off the real walk over the values, run without a window, and its
// overview; nothing here sorts. Texts are made in the program's language
// when the content is made.
class WorksheetContent
{
public:
    /* 1 <= run.AnzWerte <= 10 */
    WorksheetContent(const ValueSet &run, WorksheetKind kind);

    WorksheetKind Kind() const { return kind; }
    const ValueSet &Run() const { return run; }
    // "Quicksort: Aufgabenblatt" or "Quicksort: Lösungsblatt"
    const QString &Title() const { return title; }
    // "Feld F: 6 1 4 11 10"
    const QString &ValuesLine() const { return valuesLine; }
    const QStringList &Header() const { return header; }
    // As many rows as the run has calls. On the exercise only the first
    // call's "Aufruf" cell is filled: every other cell is empty.
    const QList<WorksheetRow> &Rows() const { return rows; }
    // "Sortiert: …" and the four counters, one line each; none on the exercise.
    const QStringList &Totals() const { return totals; }

    // The values one blank apart, as the sheet writes them: "6 1 4 11 10".
    static QString ValuesText(const ValueSet &run);
    // The values line of `run`'s sheet, as the dialog that chooses it shows
    // it too: "Feld F: 6 1 4 11 10".
    static QString ValuesLine(const ValueSet &run);

private:
    WorksheetKind kind;
    ValueSet run;
    QString title;
    QString valuesLine;
    QStringList header;
    QList<WorksheetRow> rows;
    QStringList totals;
};
