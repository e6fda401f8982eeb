#include "IWalkDrawing.h"
#include "IWalkPacing.h"
#include "QuickSortWalk.h"
#include "RunLookAhead.h"
#include "WalkRecorder.h"
#include "WalkTexts.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

Q_DECLARE_METATYPE(ValueSet)

namespace {

// A compact line for each thing the walk does: "L7" a step on listing
// line 7, "P1,3@0" the panel of the call over 1..3 at Y = 0, "V3,1,2" the
// call's values drawn, "Pivot" the pivot label, "M2,1" the markers with
// PosL = 2 and PosR = 1.
QString Trace(const WalkEvent &event)
{
    switch (event.kind) {
    case WalkEvent::Kind::Step:
        return QStringLiteral("L%1").arg(event.line);
    case WalkEvent::Kind::Panel:
        return QStringLiteral("P%1,%2@%3").arg(event.grenzeL).arg(event.grenzeR).arg(event.y);
    case WalkEvent::Kind::Values: {
        QStringList values;
        for (qint32 i = event.call.GrenzeL; i <= event.call.GrenzeR; ++i)
            values << QString::number(event.call.F[i]);
        return QLatin1Char('V') + values.join(QLatin1Char(','));
    }
    case WalkEvent::Kind::Pivot:
        return QStringLiteral("Pivot");
    case WalkEvent::Kind::Markers:
        return QStringLiteral("M%1,%2").arg(event.call.PosL).arg(event.call.PosR);
    default:
        return QStringLiteral("?");
    }
}

// The call a pause belongs to: "(1,3) 1: 3 1 2" for the call over 1..3 at
// depth 1 with its values, then " P1" once its pivot is chosen and
// " L1 R3" once its scans are set.
QString CallAt(const CallState &call)
{
    QString text
        = QStringLiteral("(%1,%2) %3:").arg(call.GrenzeL).arg(call.GrenzeR).arg(call.Ebene);
    for (qint32 i = call.GrenzeL; i <= call.GrenzeR; ++i)
        text += QStringLiteral(" %1").arg(call.F[i]);
    if (call.HasPivot)
        text += QStringLiteral(" P%1").arg(call.Pivot);
    if (call.HasScans)
        text += QStringLiteral(" L%1 R%2").arg(call.PosL).arg(call.PosR);
    return text;
}

// The traces between one pause and the next; the last entry holds what
// follows the last pause.
QStringList TracesPerResume(const QList<WalkEvent> &events)
{
    QStringList resumes{QString()};
    for (const WalkEvent &event : events) {
        if (event.kind == WalkEvent::Kind::Pause) {
            resumes.append(QString());
            continue;
        }
        QString &current = resumes.last();
        current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + Trace(event);
    }
    return resumes;
}

// A plain Quicksort with the same pivot and scans as the listing, on one
// array as the listing's VAR F, counting the pauses a learner goes through
// and recording the calls it makes.
struct ReferenceWalk
{
    int pauses = 0;
    QList<QPair<qint32, qint32>> calls;

    void Sort(std::array<qint64, 11> &f, qint32 l, qint32 r)
    {
        calls.append({l, r});
        pauses += 3; // panel, pivot, start of the scans
        const qint64 pivot = f[static_cast<std::size_t>((l + r) / 2)];
        qint32 i = l;
        qint32 j = r;
        do {
            pauses += 2; // start of the pass, start of the left scan
            while (f[static_cast<std::size_t>(i)] < pivot) {
                ++i;
                pauses += 2;
            }
            pauses += 2; // left scan stops, start of the right scan
            while (f[static_cast<std::size_t>(j)] > pivot) {
                --j;
                pauses += 2;
            }
            pauses += 1; // right scan stops
            if (i <= j) {
                std::swap(f[static_cast<std::size_t>(i)], f[static_cast<std::size_t>(j)]);
                ++i;
                --j;
                pauses += 2;
            }
        } while (i < j);
        pauses += 1; // the loop ends
        if (l < j)
            Sort(f, l, j);
        if (i < r)
            Sort(f, i, r);
    }
};

ReferenceWalk WalkReference(const TFeld &values, qint32 anzWerte)
{
    std::array<qint64, 11> f{};
    for (qint32 i = 1; i <= anzWerte; ++i)
        f[static_cast<std::size_t>(i)] = values[i];
    ReferenceWalk reference;
    reference.Sort(f, 1, anzWerte);
    return reference;
}

// Watches the run's array at every pause of a walk, without keeping the
// pauses: the values of a call's part when its loop ends must be the values
// the part held when the call began, in some order.
class PartWatch : public IWalkPacing, public IWalkDrawing
{
public:
    // The first part found changed, in words; empty while there is none.
    QString fault;
    // The array as the last pause showed it.
    TFeld lastShown;

private:
    void ShowStep(const WalkStep &step) override { announced = step; }
    void ShowCallPanel(qint32, qint32, qint32, qint32, qint32, qint32, const QString &) override { }
    void Pause(const CallState &call) override
    {
        lastShown = call.F;
        const auto level = static_cast<std::size_t>(call.Ebene);
        if (announced.BeginsCall()) {
            partAtBegin.resize(level + 1);
            partAtBegin[level] = SortedPart(call);
        } else if (announced.Kind == StepKind::LoopEnds && fault.isEmpty()
                   && SortedPart(call) != partAtBegin.at(level)) {
            fault = QStringLiteral("the part %1..%2 changed its values")
                        .arg(call.GrenzeL)
                        .arg(call.GrenzeR);
        }
    }
    void DrawValues(const CallState &) override { }
    void DrawPivot(const CallState &) override { }
    void DrawMarkers(const CallState &) override { }

    static std::vector<qint32> SortedPart(const CallState &call)
    {
        std::vector<qint32> part(call.F.values.begin() + call.GrenzeL - 1,
                                 call.F.values.begin() + call.GrenzeR);
        std::sort(part.begin(), part.end());
        return part;
    }

    WalkStep announced;
    // Indexed by level: the sorted values of the part of the call under way there.
    std::vector<std::vector<qint32>> partAtBegin;
};

// Every value set of `count` values from `lowest` to `highest`, in order.
QList<ValueSet> EverySet(qint32 count, qint32 lowest, qint32 highest)
{
    QList<ValueSet> sets;
    ValueSet set{{}, count};
    for (qint32 pos = 1; pos <= count; ++pos)
        set.Werte[pos] = lowest;
    while (true) {
        sets.append(set);
        qint32 pos = count;
        while (pos >= 1 && set.Werte[pos] == highest)
            set.Werte[pos--] = lowest;
        if (pos < 1)
            return sets;
        ++set.Werte[pos];
    }
}

// `number` sets of ten values, each drawn from `pool`.
QList<ValueSet> TenFrom(quint32 seed, int number, const QList<qint32> &pool)
{
    QRandomGenerator random(seed);
    QList<ValueSet> sets;
    for (int round = 0; round < number; ++round) {
        ValueSet set{{}, TFeld::kCapacity};
        for (qint32 pos = 1; pos <= TFeld::kCapacity; ++pos)
            set.Werte[pos] = pool.at(random.bounded(static_cast<int>(pool.size())));
        sets.append(set);
    }
    return sets;
}

} // namespace

class tst_QuickSortWalk : public QObject
{
    Q_OBJECT

private slots:
    void workedExample_data();
    void workedExample();
    void workedExampleEnd();
    void smallSets_data();
    void smallSets();
    void rightCallStartsFromTheArrayTheLeftCallLeft();
    void everyRunEndsSortedWithNoValueLost_data();
    void everyRunEndsSortedWithNoValueLost();
    void negativePivotKeepsItsSign();
    void deepestTenValues();
    void randomSetsMatchReference_data();
    void randomSetsMatchReference();
    void explanationOfEachStep_data();
    void explanationOfEachStep();
};

// Values 3, 1, 2: what each resume runs and what is on view at its pause.
void tst_QuickSortWalk::workedExample_data()
{
    QTest::addColumn<int>("resume");
    QTest::addColumn<QString>("trace");
    QTest::addColumn<int>("line");
    QTest::addColumn<WalkStep>("step");
    QTest::addColumn<QString>("call");

    using K = StepKind;
    const WalkStep chosen1{K::PivotChosen, 2, 1};
    const WalkStep chosen3{K::PivotChosen, 2, 3};
    const WalkStep rightCall{K::RightCallFollows, 2, 3};
    const struct
    {
        const char *name;
        const char *trace;
        int line;
        WalkStep step;
        const char *call;
    } rows[] = {
        {"start, first panel", "L2 P1,3@0 V3,1,2", 2, {K::FirstCall}, "(1,3) 1: 3 1 2"},
        {"pivot 1", "Pivot L7", 7, chosen1, "(1,3) 1: 3 1 2 P1"},
        {"scans begin", "L8 M1,3", 8, {K::ScansBegin}, "(1,3) 1: 3 1 2 P1 L1 R3"},
        {"pass begins", "L9", 9, {K::LoopBegins}, "(1,3) 1: 3 1 2 P1 L1 R3"},
        {"left scan begins", "L10", 10, {K::LeftScanBegins}, "(1,3) 1: 3 1 2 P1 L1 R3"},
        {"3 < 1 fails", "L10 M1,3", 10, {K::LeftScanEnds}, "(1,3) 1: 3 1 2 P1 L1 R3"},
        {"right scan begins", "L11", 11, {K::RightScanBegins}, "(1,3) 1: 3 1 2 P1 L1 R3"},
        {"2 > 1", "L11", 11, {K::BelongsRight}, "(1,3) 1: 3 1 2 P1 L1 R3"},
        {"right grown", "L11 M1,2", 11, {K::RightGrown}, "(1,3) 1: 3 1 2 P1 L1 R2"},
        {"1 > 1 fails", "L11 M1,2", 11, {K::RightScanEnds}, "(1,3) 1: 3 1 2 P1 L1 R2"},
        {"exchange", "L14 V1,3,2", 14, {K::Exchanged}, "(1,3) 1: 1 3 2 P1 L1 R2"},
        {"both grown", "L15 M2,1", 15, {K::BothGrown}, "(1,3) 1: 1 3 2 P1 L2 R1"},
        {"loop ends", "L17", 17, {K::LoopEnds}, "(1,3) 1: 1 3 2 P1 L2 R1"},
        {"right call", "L18 L19 P2,3@65 V3,2", 19, rightCall, "(2,3) 2: 3 2"},
        {"pivot 3", "Pivot L7", 7, chosen3, "(2,3) 2: 3 2 P3"},
        {"nested scans begin", "L8 M2,3", 8, {K::ScansBegin}, "(2,3) 2: 3 2 P3 L2 R3"},
        {"nested pass", "L9", 9, {K::LoopBegins}, "(2,3) 2: 3 2 P3 L2 R3"},
        {"nested left scan", "L10", 10, {K::LeftScanBegins}, "(2,3) 2: 3 2 P3 L2 R3"},
        {"3 < 3 fails", "L10 M2,3", 10, {K::LeftScanEnds}, "(2,3) 2: 3 2 P3 L2 R3"},
        {"nested right scan", "L11", 11, {K::RightScanBegins}, "(2,3) 2: 3 2 P3 L2 R3"},
        {"2 > 3 fails", "L11 M2,3", 11, {K::RightScanEnds}, "(2,3) 2: 3 2 P3 L2 R3"},
        {"nested exchange", "L14 V2,3", 14, {K::Exchanged}, "(2,3) 2: 2 3 P3 L2 R3"},
        {"nested both grown", "L15 M3,2", 15, {K::BothGrown}, "(2,3) 2: 2 3 P3 L3 R2"},
        {"nested loop ends", "L17", 17, {K::LoopEnds}, "(2,3) 2: 2 3 P3 L3 R2"},
    };
    int resume = 1;
    for (const auto &row : rows) {
        QTest::newRow(row.name) << resume++ << QString::fromLatin1(row.trace) << row.line
                                << row.step << QString::fromLatin1(row.call);
    }
}

void tst_QuickSortWalk::workedExample()
{
    QFETCH(int, resume);
    QFETCH(QString, trace);
    QFETCH(int, line);
    QFETCH(WalkStep, step);
    QFETCH(QString, call);

    WalkRecorder walk;
    walk.Walk(MakeValues({3, 1, 2}), 3);

    const QList<PauseView> pauses = walk.Pauses();
    QCOMPARE(pauses.size(), 24);
    QCOMPARE(TracesPerResume(walk.events).at(resume - 1), trace);
    QCOMPARE(pauses.at(resume - 1).line, line);
    QCOMPARE(pauses.at(resume - 1).step, step);
    QCOMPARE(CallAt(pauses.at(resume - 1).call), call);
}

void tst_QuickSortWalk::workedExampleEnd()
{
    WalkRecorder walk;
    walk.Walk(MakeValues({3, 1, 2}), 3);

    // The nested call finds both of its parts sorted; its caller has
    // nothing left to do, and the run ends.
    QCOMPARE(TracesPerResume(walk.events).last(), QStringLiteral("L18 L19 L20"));
    QList<StepKind> kinds;
    for (const WalkEvent &event : walk.events) {
        if (event.kind == WalkEvent::Kind::Step)
            kinds.append(event.step.Kind);
    }
    const QList<StepKind> tail{StepKind::LeftSorted, StepKind::RightSorted, StepKind::RunEnds};
    QCOMPARE(kinds.mid(kinds.size() - 3), tail);
}

void tst_QuickSortWalk::smallSets_data()
{
    QTest::addColumn<QList<qint32>>("values");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<QString>("lastResume");

    // One value: exchanged with itself, PosL = 2 and PosR = 0 afterwards.
    QTest::newRow("one value") << QList<qint32>{7} << 11 << QStringLiteral("L18 L19 L20");
    QTest::newRow("in order") << QList<qint32>{1, 2, 3} << 15 << QStringLiteral("L18 L19 L20");
    QTest::newRow("two equal") << QList<qint32>{2, 2} << 11 << QStringLiteral("L18 L19 L20");
}

void tst_QuickSortWalk::smallSets()
{
    QFETCH(QList<qint32>, values);
    QFETCH(int, pauses);
    QFETCH(QString, lastResume);

    TFeld feld;
    std::copy(values.cbegin(), values.cend(), feld.values.begin());
    WalkRecorder walk;
    walk.Walk(feld, static_cast<qint32>(values.size()));

    QCOMPARE(RunLookAhead::Of({feld, static_cast<qint32>(values.size())}).size(), pauses);
    QCOMPARE(walk.Panels().size(), 1);
    QCOMPARE(TracesPerResume(walk.events).last(), lastResume);
}

// 3, 4, 1, 2: the first call ends with PosL = PosR = 3, and both nested
// calls contain position 3. The call over 3..4 starts from the array as the
// call over 1..3 left it, 3 and 4, as the listing's VAR F has it.
void tst_QuickSortWalk::rightCallStartsFromTheArrayTheLeftCallLeft()
{
    WalkRecorder walk;
    walk.Walk(MakeValues({3, 4, 1, 2}), 4);

    QStringList panels;
    for (const WalkEvent &panel : walk.Panels())
        panels << panel.text;
    QCOMPARE(panels.first(), QStringLiteral("QuickSort(1,4)"));
    QVERIFY(panels.contains(QStringLiteral("QuickSort(1,3)")));
    QVERIFY(panels.contains(QStringLiteral("QuickSort(3,4)")));

    const QStringList resumes = TracesPerResume(walk.events);
    const auto rightPanel = std::find_if(resumes.cbegin(), resumes.cend(), [](const QString &r) {
        return r.contains(QStringLiteral("P3,4@65"));
    });
    QVERIFY(rightPanel != resumes.cend());
    QVERIFY2(rightPanel->endsWith(QStringLiteral("P3,4@65 V3,4")), qPrintable(*rightPanel));
}

void tst_QuickSortWalk::everyRunEndsSortedWithNoValueLost_data()
{
    QTest::addColumn<QList<ValueSet>>("sets");

    for (qint32 count = 1; count <= 7; ++count)
        QTest::addRow("every set of %d values from 0 to 4", count) << EverySet(count, 0, 4);
    QList<qint32> oneTo98(98);
    std::iota(oneTo98.begin(), oneTo98.end(), 1);
    QTest::newRow("3000 sets of ten values from 1 to 98") << TenFrom(1, 3000, oneTo98);
    const QList<qint32> extremes{std::numeric_limits<qint32>::min(), -1, 0, 1,
                                 std::numeric_limits<qint32>::max()};
    QTest::newRow("1000 sets of ten values from the 32-bit extremes") << TenFrom(2, 1000, extremes);
}

// Held against std::sort, which knows nothing of the walk: the run's array
// ends sorted, the end shows it as the last pause did, and no call's
// partition loses or doubles a value of its part.
void tst_QuickSortWalk::everyRunEndsSortedWithNoValueLost()
{
    QFETCH(QList<ValueSet>, sets);

    for (const ValueSet &set : sets) {
        TFeld expected = set.Werte;
        std::sort(expected.values.begin(), expected.values.begin() + set.AnzWerte);
        PartWatch watch;
        const TFeld walked = QuickSortWalk::Run(watch, watch, set.Werte, set.AnzWerte);
        QStringList input;
        for (qint32 pos = 1; pos <= set.AnzWerte; ++pos)
            input << QString::number(set.Werte[pos]);
        const QString values = QStringLiteral("values ") + input.join(QLatin1Char(' '));
        QVERIFY2(walked == expected, qPrintable(values));
        QVERIFY2(watch.lastShown == walked, qPrintable(values));
        QVERIFY2(watch.fault.isEmpty(), qPrintable(watch.fault + QStringLiteral(", ") + values));
    }
}

void tst_QuickSortWalk::negativePivotKeepsItsSign()
{
    WalkRecorder walk;
    walk.Walk(MakeValues({3, -5, 7}), 3);

    QCOMPARE(walk.Pauses().at(1).text,
             QStringLiteral("Als Pivotelement wurde F[2] ausgwählt (-5)"));
}

// The deepest walk of ten values reaches eight levels below the first call,
// far below the surface, and still pauses at every step and ends.
void tst_QuickSortWalk::deepestTenValues()
{
    const TFeld values = MakeValues({1, 4, 6, 8, 10, 5, 3, 7, 2, 9});
    WalkRecorder walk;
    walk.Walk(values, 10);

    qint32 deepest = 0;
    for (const WalkEvent &panel : walk.Panels())
        deepest = std::max(deepest, panel.y);
    QCOMPARE(deepest, 520);
    QCOMPARE(RunLookAhead::Of({values, 10}).size(), WalkReference(values, 10).pauses);
    QCOMPARE(walk.Steps().last().first, 20);
}

void tst_QuickSortWalk::randomSetsMatchReference_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<qint32>("count");
    QTest::addColumn<int>("range");

    for (qint32 count = 1; count <= TFeld::kCapacity; ++count) {
        QTest::addRow("%d values, few distinct", count) << quint32(count) << count << 3;
        QTest::addRow("%d values, 1 to 98", count) << quint32(100 + count) << count << 98;
        QTest::addRow("%d values, 32-bit extremes", count) << quint32(200 + count) << count << 0;
    }
}

// Every walk ends, stays in its part (the walk asserts each position it
// reads), makes the calls a plain Quicksort makes and pauses as often.
void tst_QuickSortWalk::randomSetsMatchReference()
{
    QFETCH(quint32, seed);
    QFETCH(qint32, count);
    QFETCH(int, range);

    QRandomGenerator random(seed);
    const qint32 extremes[]
        = {std::numeric_limits<qint32>::min(), -1, 0, 1, std::numeric_limits<qint32>::max()};
    for (int round = 0; round < 200; ++round) {
        TFeld values;
        for (qint32 i = 1; i <= count; ++i) {
            values[i] = range > 0 ? random.bounded(1, range + 1)
                                  : extremes[random.bounded(int(std::size(extremes)))];
        }
        WalkRecorder walk;
        walk.Walk(values, count);
        const ReferenceWalk reference = WalkReference(values, count);

        QList<QPair<qint32, qint32>> calls;
        for (const WalkEvent &panel : walk.Panels())
            calls.append({panel.grenzeL, panel.grenzeR});
        QCOMPARE(calls, reference.calls);
        QCOMPARE(RunLookAhead::Of({values, count}).size(), reference.pauses);
        for (const WalkEvent &event : walk.events) {
            if (event.kind != WalkEvent::Kind::Markers)
                continue;
            QVERIFY(event.call.PosL >= event.call.GrenzeL
                    && event.call.PosL <= event.call.GrenzeR + 1);
            QVERIFY(event.call.PosR >= event.call.GrenzeL - 1
                    && event.call.PosR <= event.call.GrenzeR);
        }
    }
}

// Each kind of step, its listing line and its explanation word for word, as
// the learner reads it (misspellings and trailing blanks included).
void tst_QuickSortWalk::explanationOfEachStep_data()
{
    QTest::addColumn<WalkStep>("step");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    using K = StepKind;
    const struct
    {
        WalkStep step;
        int line;
        const char *text;
    } rows[] = {
        {{K::FirstCall}, 2, "Quicksort wird das erste mal aufgerufen, die Arbeit beginnt "},
        {{K::PivotChosen, 3, -7}, 7, "Als Pivotelement wurde F[3] ausgwählt (-7)"},
        {{K::ScansBegin}, 8, "Linke und rechte Teilmenge beginnen mit je einem Element"},
        {{K::LoopBegins}, 9, "Beginn der äußeren (repeat - until) Schleife."},
        {{K::LeftScanBegins}, 10, "Ausdehnungsschleife für die linke Teilmenge beginnt"},
        {{K::BelongsLeft}, 10, "Element gehört in die linke Teilmenge"},
        {{K::LeftGrown}, 10, "Linke Teilmenge ausgedehnt"},
        {{K::LeftScanEnds}, 10, "Element gehört in die andere Teilmenge"},
        {{K::RightScanBegins}, 11, "Ausdehnungsschleife für die rechte Teilmenge beginnt"},
        {{K::BelongsRight}, 11, "Element gehört in die rechte Teilmenge"},
        {{K::RightGrown}, 11, "Rechte Teilmenge ausgedehnt"},
        {{K::RightScanEnds}, 11, "Element gehört in die andere Teilmenge"},
        {{K::Exchanged}, 14, "Elemente werden ausgetauscht"},
        {{K::BothGrown}, 15, "Beide Teilmenge werden ausgedehnt"},
        {{K::LoopEnds},
         17,
         "Teilmenge grenzen aneinander oder überschneiden sich => äußere Schleife endet"},
        {{K::LeftCallFollows, 1, 2},
         18,
         "Es folgt der Aufruf Quicksort (1,2) für die linke Teilmenge"},
        {{K::LeftSorted},
         18,
         "Linke Teilmenge schon sortiert => kein erneuter Aufruf von Quicksort"},
        {{K::RightCallFollows, 4, 10},
         19,
         "Es folgt der Aufruf Quicksort (4,10) für die rechte Teilmenge"},
        {{K::RightSorted},
         19,
         "Rechte Teilmenge schon sortiert => kein erneuter Aufruf von Quicksort"},
        {{K::RunEnds}, 20, "Array wurde komplett sortier !!!! "},
    };
    for (const auto &row : rows) {
        QTest::addRow("line %d: %s", row.line, row.text)
            << row.step << row.line << QString::fromUtf8(row.text);
    }
}

void tst_QuickSortWalk::explanationOfEachStep()
{
    QFETCH(WalkStep, step);
    QFETCH(int, line);
    QFETCH(QString, text);

    QCOMPARE(step.Line(), line);
    QCOMPARE(WalkTexts::Explanation(step), text);
}

QTEST_GUILESS_MAIN(tst_QuickSortWalk)
#include "tst_quicksortwalk.moc"
