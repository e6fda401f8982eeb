/*
 * Checks which history entry a step leads to for a given size and direction, then the German and
 * English words for the sizes. For the targets, each table row's values become a run, RunLookAhead
 * lists that run's pauses, and StepTarget picks an entry from the list, so no window and no
 * earlier stepping are involved. For the words, the German texts are read before a translator
 * object exists and the English ones while it lives. Each test fetches its columns by name and
 * type, so a change to a table's columns must be made in both functions.
 */
#include "ProgramTranslators.h"
#include "RunLookAhead.h"
#include "StepSizeTexts.h"
#include "StepTarget.h"
#include "ValueSets.h"

#include <QtTest>

// Where "Schritt vor" and "Schritt zurück" go for each step size, and the
// words that name the sizes.
class tst_StepTarget : public QObject
{
    Q_OBJECT

private slots:
    void targetOverTheLookAhead_data();
    void targetOverTheLookAhead();
    void namesInBothLanguages_data();
    void namesInBothLanguages();
};

// Test table columns are stored by metatype; these declarations let both enums be streamed into a
// row and fetched again.
Q_DECLARE_METATYPE(StepSize)
Q_DECLARE_METATYPE(StepDirection)

// Entries are numbered from 0, as the history numbers them: entry e reads
// "Schritt e + 1 von n", entry n is the run's end. The targets below are
// counted off each run's listing of pauses.
//
// 3 1 2 (24 pauses, the end is entry 24; see tst_quicksortwalk's worked example):
//   0 the first call begins, 1-11 its partition, 12 its loop ends,
//   13 the right call (2,3) begins, 14-22 its partition, 23 its loop ends.
// 7 2 5 9 1 (46 pauses, the end is entry 46):
//   0 the first call begins, 21 its loop ends (after two rounds),
//   22 the left call (1,2) begins, 34 its loop ends,
//   35 the right call (4,5) begins, 45 its loop ends.
// 4 (11 pauses, the end is entry 11): 0 the only call begins, 1-9 its
//   partition of one value, with one exchange of the value with itself,
//   10 its loop ends; no call follows.
void tst_StepTarget::targetOverTheLookAhead_data()
{
    // The loop at the end of this function streams the fields in this same order; a column moved
    // here must move there too.
    QTest::addColumn<QList<qint32>>("values");
    QTest::addColumn<StepSize>("size");
    QTest::addColumn<qint32>("onView");
    QTest::addColumn<StepDirection>("direction");
    QTest::addColumn<qint32>("target");

    const QList<qint32> worked{3, 1, 2};
    const QList<qint32> five{7, 2, 5, 9, 1};
    const QList<qint32> one{4};
    using S = StepSize;
    constexpr StepDirection fwd = StepDirection::Forward;
    constexpr StepDirection back = StepDirection::Back;
    // Single moves by one entry and stops at either end. Partition looks for the nearest loop end
    // in its direction, and where none is left it takes the run's end or entry 0. With 3 1 2 the
    // loop ends are 12 and 23: forward from 11 gives 12, from 12 gives 23, from 23 gives 24, and
    // back from 12 gives 0. A loop end counts once per call, not once per round, so with five
    // values back from 20 passes the first round and reaches 0.
    const struct
    {
        const char *name;
        QList<qint32> values;
        // Call looks for the start of a call instead. With five values the starts are 0, 22 and
        // 35: forward from 22 gives 35, and forward from 35 finds no further start and gives the
        // end, 46. Back from inside a call gives that call's own start, 34 to 22, while back from
        // a start goes on to an earlier one. WholeRun goes straight to entry 0 or to the end.
        StepSize size;
        // May be the end entry as well as any pause, so it ranges from 0 to the number of pauses
        // inclusive; the target has the same range.
        qint32 onView;
        StepDirection direction;
        qint32 target;
    } rows[] = {
        {"single, forward from the first entry", worked, S::Single, 0, fwd, 1},
        {"single, back from the first entry stays", worked, S::Single, 0, back, 0},
        {"single, forward from the last pause to the end", worked, S::Single, 23, fwd, 24},
        {"single, forward from the end stays", worked, S::Single, 24, fwd, 24},
        {"single, back from the end to the last pause", worked, S::Single, 24, back, 23},
        {"single, back from the second entry", worked, S::Single, 1, back, 0},

        {"partition, forward from the first entry", worked, S::Partition, 0, fwd, 12},
        {"partition, forward from the entry before a loop end", worked, S::Partition, 11, fwd, 12},
        {"partition, forward from a loop end to the next", worked, S::Partition, 12, fwd, 23},
        {"partition, forward from the last loop end to the end", worked, S::Partition, 23, fwd, 24},
        {"partition, forward from the end stays", worked, S::Partition, 24, fwd, 24},
        {"partition, back from the end to the last loop end", worked, S::Partition, 24, back, 23},
        {"partition, back from a loop end to the one before", worked, S::Partition, 23, back, 12},
        {"partition, back from the entry after a loop end", worked, S::Partition, 13, back, 12},
        {"partition, back from the first loop end to the first entry", worked, S::Partition, 12,
         back, 0},
        {"partition, back from the first entry stays", worked, S::Partition, 0, back, 0},
        {"partition, forward from a call's start, five values", five, S::Partition, 22, fwd, 34},
        {"partition, forward over a call's start, five values", five, S::Partition, 21, fwd, 34},
        {"partition, back from a call's start, five values", five, S::Partition, 35, back, 34},
        {"partition, back over two rounds of a loop, five values", five, S::Partition, 20, back, 0},

        {"call, forward from the first entry", worked, S::Call, 0, fwd, 13},
        {"call, forward from a loop end to the call after it", worked, S::Call, 12, fwd, 13},
        {"call, forward from the last call's start to the end", worked, S::Call, 13, fwd, 24},
        {"call, back from the end to the last call's start", worked, S::Call, 24, back, 13},
        {"call, back from inside a call to its start", worked, S::Call, 20, back, 13},
        {"call, back from a call's start to the first entry", worked, S::Call, 13, back, 0},
        {"call, back from the first entry stays", worked, S::Call, 0, back, 0},
        {"call, forward to the left call, five values", five, S::Call, 0, fwd, 22},
        {"call, forward from the left call to the right, five values", five, S::Call, 22, fwd, 35},
        {"call, forward from the last call's start to the end, five values", five, S::Call, 35, fwd,
         46},
        {"call, back from a loop end to its call's start, five values", five, S::Call, 34, back,
         22},
        {"call, back from the end, five values", five, S::Call, 46, back, 35},

        {"whole run, forward from the first entry", worked, S::WholeRun, 0, fwd, 24},
        {"whole run, forward from a loop end", worked, S::WholeRun, 12, fwd, 24},
        {"whole run, forward from the end stays", worked, S::WholeRun, 24, fwd, 24},
        {"whole run, back from the end", worked, S::WholeRun, 24, back, 0},
        {"whole run, back from a call's start", worked, S::WholeRun, 13, back, 0},
        {"whole run, back from the first entry stays", worked, S::WholeRun, 0, back, 0},

        {"one value, single, forward from its loop end to the end", one, S::Single, 10, fwd, 11},
        {"one value, partition, forward from the first entry", one, S::Partition, 0, fwd, 10},
        {"one value, partition, forward from its loop end to the end", one, S::Partition, 10, fwd,
         11},
        {"one value, partition, back from the end", one, S::Partition, 11, back, 10},
        {"one value, partition, back from its loop end", one, S::Partition, 10, back, 0},
        {"one value, call, forward from its only call to the end", one, S::Call, 0, fwd, 11},
        {"one value, call, back from the end to its only call", one, S::Call, 11, back, 0},
        {"one value, whole run, forward", one, S::WholeRun, 0, fwd, 11},
        {"one value, whole run, back", one, S::WholeRun, 11, back, 0},
    };
    for (const auto &row : rows) {
        QTest::newRow(row.name) << row.values << row.size << row.onView << row.direction
                                << row.target;
    }
}

void tst_StepTarget::targetOverTheLookAhead()
{
    QFETCH(QList<qint32>, values);
    QFETCH(StepSize, size);
    QFETCH(qint32, onView);
    QFETCH(StepDirection, direction);
    QFETCH(qint32, target);

    // The pauses are worked out afresh from the row's values. If the walk gains or loses a pause,
    // the entry numbers in the table shift and have to be counted again.
    const QList<WalkPause> pauses = RunLookAhead::Of(RunOf(values));
    QCOMPARE(StepTarget::Of(pauses, onView, size, direction), target);
}

void tst_StepTarget::namesInBothLanguages_data()
{
    QTest::addColumn<StepSize>("size");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");

    QTest::newRow("single step") << StepSize::Single << QStringLiteral("Einzelschritt")
                                 << QStringLiteral("Single step");
    QTest::newRow("partition") << StepSize::Partition << QStringLiteral("Zerlegung")
                               << QStringLiteral("Partition");
    QTest::newRow("call") << StepSize::Call << QStringLiteral("Aufruf") << QStringLiteral("Call");
    QTest::newRow("whole run") << StepSize::WholeRun << QStringLiteral("Ganzer Lauf")
                               << QStringLiteral("Whole run");
}

void tst_StepTarget::namesInBothLanguages()
{
    QFETCH(StepSize, size);
    QFETCH(QString, german);
    QFETCH(QString, english);

    // The German texts must be compared before the translator object is made, because the same
    // calls answer in English afterwards.
    QCOMPARE(StepSizeTexts::Name(size), german);
    QCOMPARE(StepSizeTexts::Label(), QStringLiteral("Schrittweite:"));
    QCOMPARE(StepSizeTexts::AccessibleName(), QStringLiteral("Schrittweite"));
    // Has to stay a named local: the English comparisons need it alive until the function ends.
    // The next row begins with German again, so it relies on the translation ending with this
    // object.
    const ProgramTranslators translators(ProgramLanguage::Language::English);
    // Checked first, so that texts that did not load are reported as such and not as a wrong word.
    QVERIFY(translators.ProgramTextsLoaded());
    QCOMPARE(StepSizeTexts::Name(size), english);
    QCOMPARE(StepSizeTexts::Label(), QStringLiteral("Step size:"));
    QCOMPARE(StepSizeTexts::AccessibleName(), QStringLiteral("Step size"));
}

// Translated texts need an application object but no windows, so the test runs without a GUI
// application.
QTEST_GUILESS_MAIN(tst_StepTarget)
#include "tst_steptarget.moc"
