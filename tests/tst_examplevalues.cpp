#include "ExampleValues.h"
#include "RunLookAhead.h"

#include <QtTest>

#include <algorithm>
#include <numeric>

// The ready value sets, and the worst case held against the real walk.
class tst_ExampleValues : public QObject
{
    Q_OBJECT

private slots:
    void presetsSetTheirValues_data();
    void presetsSetTheirValues();
    void worstCaseClaimsHoldOnTheWalk_data();
    void worstCaseClaimsHoldOnTheWalk();
    void noOrderBeatsTheWorstCase_data();
    void noOrderBeatsTheWorstCase();
    void noNeighbourBeatsTheWorstCase_data();
    void noNeighbourBeatsTheWorstCase();
};

Q_DECLARE_METATYPE(ExampleKind)

namespace {

// Every order of up to this many values is walked (8! = 40320 runs); beyond
// it only the orders one exchange away from the worst case are.
constexpr qint32 kBruteForceLimit = 8;

// All ten positions, so that a value left beyond the count shows.
QList<qint32> AllPositions(const TFeld &values)
{
    return QList<qint32>(values.values.begin(), values.values.end());
}

QList<qint32> Order(const ValueSet &set)
{
    return AllPositions(set.Werte).first(set.AnzWerte);
}

// The positions of `set` in use, as one range to permute.
qint32 *First(ValueSet &set)
{
    return set.Werte.values.data();
}

qint32 *Last(ValueSet &set)
{
    return First(set) + set.AnzWerte;
}

// A value set with what its run, walked for real, shows of it.
struct Ranked
{
    ValueSet set;
    qint32 deepestLevel = 0;
    qint32 pauses = 0;
};

Ranked Walked(const ValueSet &set)
{
    const QList<WalkPause> pauses = RunLookAhead::Of(set);
    Ranked ranked{set, 0, static_cast<qint32>(pauses.size())};
    for (const WalkPause &pause : pauses)
        ranked.deepestLevel = std::max(ranked.deepestLevel, pause.Call.Ebene);
    return ranked;
}

// The worst case's rule: deeper; as deep with more pauses; as deep, as many
// pauses and first in lexicographic order.
bool Beats(const Ranked &rival, const Ranked &worst)
{
    if (rival.deepestLevel != worst.deepestLevel)
        return rival.deepestLevel > worst.deepestLevel;
    if (rival.pauses != worst.pauses)
        return rival.pauses > worst.pauses;
    return Order(rival.set) < Order(worst.set);
}

QString Described(const Ranked &ranked)
{
    QStringList values;
    for (qint32 value : Order(ranked.set))
        values << QString::number(value);
    return QStringLiteral("%1 (level %2, %3 pauses)")
        .arg(values.join(QLatin1Char(' ')))
        .arg(ranked.deepestLevel)
        .arg(ranked.pauses);
}

void AddCountRows(qint32 from, qint32 to)
{
    QTest::addColumn<qint32>("count");
    for (qint32 count = from; count <= to; ++count)
        QTest::addRow(count == 1 ? "%d value" : "%d values", count) << count;
}

} // namespace

void tst_ExampleValues::presetsSetTheirValues_data()
{
    QTest::addColumn<ExampleKind>("kind");
    QTest::addColumn<qint32>("count");
    // Positions 1 to 10.
    QTest::addColumn<QList<qint32>>("values");

    using K = ExampleKind;
    QTest::newRow("ascending, 1 value")
        << K::Ascending << 1 << QList<qint32>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("ascending, 3 values")
        << K::Ascending << 3 << QList<qint32>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("ascending, 8 values")
        << K::Ascending << 8 << QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 0, 0};
    QTest::newRow("descending, 1 value")
        << K::Descending << 1 << QList<qint32>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("descending, 3 values")
        << K::Descending << 3 << QList<qint32>{3, 2, 1, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("descending, 8 values")
        << K::Descending << 8 << QList<qint32>{8, 7, 6, 5, 4, 3, 2, 1, 0, 0};
    QTest::newRow("all equal, 1 value")
        << K::AllEqual << 1 << QList<qint32>{5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("all equal, 3 values")
        << K::AllEqual << 3 << QList<qint32>{5, 5, 5, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("all equal, 8 values")
        << K::AllEqual << 8 << QList<qint32>{5, 5, 5, 5, 5, 5, 5, 5, 0, 0};
    QTest::newRow("worst case, 1 value")
        << K::WorstCase << 1 << QList<qint32>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("worst case, 3 values: one exchange, then a call for each part")
        << K::WorstCase << 3 << QList<qint32>{3, 2, 1, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("worst case, 8 values: 48 comparisons, 11 calls, level 7")
        << K::WorstCase << 8 << QList<qint32>{2, 6, 5, 1, 8, 4, 3, 7, 0, 0};
}

void tst_ExampleValues::presetsSetTheirValues()
{
    QFETCH(ExampleKind, kind);
    QFETCH(qint32, count);
    QFETCH(QList<qint32>, values);

    const ValueSet set = ExampleValues::Of(kind, count);

    QCOMPARE(set.AnzWerte, count);
    QCOMPARE(AllPositions(set.Werte), values);
}

void tst_ExampleValues::worstCaseClaimsHoldOnTheWalk_data()
{
    AddCountRows(1, TFeld::kCapacity);
}

// The table's order is one of 1..n, and its run reaches the level and the
// pause count the table claims for it, the level being n - 1 from 3 values on.
void tst_ExampleValues::worstCaseClaimsHoldOnTheWalk()
{
    QFETCH(qint32, count);
    const WorstCaseOrder &claimed = ExampleValues::WorstCase(count);
    const ValueSet set = ExampleValues::Of(ExampleKind::WorstCase, count);

    QList<qint32> oneToN(count);
    std::iota(oneToN.begin(), oneToN.end(), 1);
    QList<qint32> sorted = Order(set);
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, oneToN);
    QCOMPARE(AllPositions(set.Werte).sliced(count), QList<qint32>(TFeld::kCapacity - count, 0));

    const Ranked walked = Walked(set);
    QCOMPARE(walked.deepestLevel, claimed.DeepestLevel);
    QCOMPARE(walked.pauses, claimed.Pauses);
    QCOMPARE(claimed.DeepestLevel, std::max(1, count - 1));
}

void tst_ExampleValues::noOrderBeatsTheWorstCase_data()
{
    AddCountRows(1, kBruteForceLimit);
}

void tst_ExampleValues::noOrderBeatsTheWorstCase()
{
    QFETCH(qint32, count);
    const Ranked worst = Walked(ExampleValues::Of(ExampleKind::WorstCase, count));

    ValueSet rivalSet;
    rivalSet.AnzWerte = count;
    std::iota(First(rivalSet), Last(rivalSet), 1);
    do {
        const Ranked rival = Walked(rivalSet);
        if (Beats(rival, worst))
            QFAIL(qPrintable(Described(rival) + QStringLiteral(" beats ") + Described(worst)));
    } while (std::next_permutation(First(rivalSet), Last(rivalSet)));
}

void tst_ExampleValues::noNeighbourBeatsTheWorstCase_data()
{
    AddCountRows(kBruteForceLimit + 1, TFeld::kCapacity);
}

// Too many orders to walk them all: at least none that exchanges two of the
// worst case's values beats it.
void tst_ExampleValues::noNeighbourBeatsTheWorstCase()
{
    QFETCH(qint32, count);
    const Ranked worst = Walked(ExampleValues::Of(ExampleKind::WorstCase, count));

    for (qint32 i = 1; i <= count; ++i) {
        for (qint32 j = i + 1; j <= count; ++j) {
            ValueSet rivalSet = worst.set;
            std::swap(rivalSet.Werte[i], rivalSet.Werte[j]);
            const Ranked rival = Walked(rivalSet);
            if (Beats(rival, worst))
                QFAIL(qPrintable(Described(rival) + QStringLiteral(" beats ") + Described(worst)));
        }
    }
}

QTEST_GUILESS_MAIN(tst_ExampleValues)
#include "tst_examplevalues.moc"
