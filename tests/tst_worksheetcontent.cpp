#include "ValueSets.h"
#include "WorksheetContent.h"

#include <QtTest>

// What a sheet says of a run, worked out by hand from the listing for each
// set: the one-array walk, in which the right call finds the array as the
// left call left it.
class tst_WorksheetContent : public QObject
{
    Q_OBJECT

private slots:
    void solutionTellsEveryCall_data();
    void solutionTellsEveryCall();
    void exerciseGivesOnlyTheFirstCall_data();
    void exerciseGivesOnlyTheFirstCall();
};

namespace {

using Rows = QList<QStringList>;

void AddSets()
{
    QTest::addColumn<QList<qint32>>("values");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QStringList>("totals");

    QTest::newRow("3 1 2: only right calls, one exchange each")
        << QList<qint32>{3, 1, 2}
        << Rows{{"QuickSort(1,3), Ebene 1", "F[2] = 1", "F[1] ↔ F[2]", "1 3 2", "QuickSort(2,3)"},
                {"QuickSort(2,3), Ebene 2", "F[2] = 3", "F[2] ↔ F[3]", "2 3", "—"}}
        << QStringList{"Sortiert: 1 2 3", "Vergleiche: 5", "Vertauschungen: 2", "Aufrufe: 2",
                       "Tiefe: 2"};
    // The first loop ends with PosL = PosR = 2: both nested calls hold
    // position 2, and the right call finds there the 4 the left call put.
    QTest::newRow("6 1 4 11 10: calls sharing a position, the right one after the left")
        << QList<qint32>{6, 1, 4, 11, 10}
        << Rows{{"QuickSort(1,5), Ebene 1", "F[3] = 4", "F[1] ↔ F[3]", "4 1 6 11 10",
                 "QuickSort(1,2), QuickSort(2,5)"},
                {"QuickSort(1,2), Ebene 2", "F[1] = 4", "F[1] ↔ F[2]", "1 4", "—"},
                {"QuickSort(2,5), Ebene 2", "F[3] = 6", "F[3] ↔ F[3]", "4 6 11 10",
                 "QuickSort(4,5)"},
                {"QuickSort(4,5), Ebene 3", "F[4] = 11", "F[4] ↔ F[5]", "10 11", "—"}}
        << QStringList{"Sortiert: 1 4 6 10 11", "Vergleiche: 13", "Vertauschungen: 4", "Aufrufe: 4",
                       "Tiefe: 3"};
    // Equal values stop both scans: every position is exchanged, two
    // exchanges in the first call, and both parts are called.
    QTest::newRow("2 2 2 2: equal values, two exchanges in one call")
        << QList<qint32>{2, 2, 2, 2}
        << Rows{{"QuickSort(1,4), Ebene 1", "F[2] = 2", "F[1] ↔ F[4], F[2] ↔ F[3]", "2 2 2 2",
                 "QuickSort(1,2), QuickSort(3,4)"},
                {"QuickSort(1,2), Ebene 2", "F[1] = 2", "F[1] ↔ F[2]", "2 2", "—"},
                {"QuickSort(3,4), Ebene 2", "F[3] = 2", "F[3] ↔ F[4]", "2 2", "—"}}
        << QStringList{"Sortiert: 2 2 2 2", "Vergleiche: 8", "Vertauschungen: 4", "Aufrufe: 3",
                       "Tiefe: 2"};
    // Depth first: the left part's calls, down to level 3, come before the
    // right part's call on level 2.
    QTest::newRow("3 1 5 2 9 8: the left part's calls before the right part")
        << QList<qint32>{3, 1, 5, 2, 9, 8}
        << Rows{{"QuickSort(1,6), Ebene 1", "F[3] = 5", "F[3] ↔ F[4]", "3 1 2 5 9 8",
                 "QuickSort(1,3), QuickSort(4,6)"},
                {"QuickSort(1,3), Ebene 2", "F[2] = 1", "F[1] ↔ F[2]", "1 3 2", "QuickSort(2,3)"},
                {"QuickSort(2,3), Ebene 3", "F[2] = 3", "F[2] ↔ F[3]", "2 3", "—"},
                {"QuickSort(4,6), Ebene 2", "F[5] = 9", "F[5] ↔ F[6]", "5 8 9", "QuickSort(4,5)"},
                {"QuickSort(4,5), Ebene 3", "F[4] = 5", "F[4] ↔ F[4]", "5 8", "—"}}
        << QStringList{"Sortiert: 1 2 3 5 8 9", "Vergleiche: 17", "Vertauschungen: 5", "Aufrufe: 5",
                       "Tiefe: 3"};
    QTest::newRow("7: one value, exchanged with itself")
        << QList<qint32>{7}
        << Rows{{"QuickSort(1,1), Ebene 1", "F[1] = 7", "F[1] ↔ F[1]", "7", "—"}}
        << QStringList{"Sortiert: 7", "Vergleiche: 2", "Vertauschungen: 1", "Aufrufe: 1",
                       "Tiefe: 1"};
}

Rows CellsOf(const WorksheetContent &content)
{
    Rows cells;
    for (const WorksheetRow &row : content.Rows())
        cells.append(row.Cells());
    return cells;
}

} // namespace

void tst_WorksheetContent::solutionTellsEveryCall_data()
{
    AddSets();
}

void tst_WorksheetContent::solutionTellsEveryCall()
{
    QFETCH(QList<qint32>, values);
    QFETCH(Rows, rows);
    QFETCH(QStringList, totals);
    const WorksheetContent content(RunOf(values), WorksheetKind::Solution);

    QCOMPARE(content.Title(), QStringLiteral("Quicksort: Lösungsblatt"));
    QStringList words;
    for (const qint32 value : values)
        words.append(QString::number(value));
    QCOMPARE(content.ValuesLine(), QStringLiteral("Feld F: ") + words.join(' '));
    QCOMPARE(content.Header(),
             (QStringList{"Aufruf", "Pivot", "Vertauscht", "Nach der Zerlegung", "Es folgen"}));
    QCOMPARE(CellsOf(content), rows);
    QCOMPARE(content.Totals(), totals);
}

void tst_WorksheetContent::exerciseGivesOnlyTheFirstCall_data()
{
    AddSets();
}

void tst_WorksheetContent::exerciseGivesOnlyTheFirstCall()
{
    QFETCH(QList<qint32>, values);
    QFETCH(Rows, rows);
    const WorksheetContent content(RunOf(values), WorksheetKind::Exercise);

    QCOMPARE(content.Title(), QStringLiteral("Quicksort: Aufgabenblatt"));
    Rows expected(rows.size(), QStringList(5));
    expected.first().first() = rows.first().first();
    QCOMPARE(CellsOf(content), expected);
    QVERIFY(content.Totals().isEmpty());
}

QTEST_GUILESS_MAIN(tst_WorksheetContent)
#include "tst_worksheetcontent.moc"
