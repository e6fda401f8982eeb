/*
 * Each row names an array, the number of a pause in its sorting walk and the German sentence
 * expected there. The test replays the whole walk with WalkRecorder, takes the call recorded at
 * that pause and compares what PictureDescription::OfCall makes of it with the sentence. Every row
 * walks its array afresh, so rows share no state and can run alone or in any order.
 */
#include "PictureDescription.h"
#include "WalkRecorder.h"

#include <QtTest>

// What a screen reader is told of the picture at a pause, from the call the
// walk itself hands over there: the texts are written out as a learner hears
// them.
class tst_PictureDescription : public QObject
{
    Q_OBJECT

private slots:
    void atChosenPauses_data();
    void atChosenPauses();
};

void tst_PictureDescription::atChosenPauses_data()
{
    // Types and order here must match what each row streams in, and the names must match the
    // QFETCH lines of the test.
    QTest::addColumn<QList<qint32>>("values");
    QTest::addColumn<int>("pause");
    QTest::addColumn<QString>("description");

    const QList<qint32> worked{3, 1, 2};
    // Five levels deep, with negative values, a negative pivot and scans
    // that run one past their part.
    const QList<qint32> ten{12, -4, 7, 3, 15, 0, 9, -8, 5, 11};

    QTest::newRow("3 1 2: first pause of the first call")
        << worked << 1 << "Aufruf QuickSort(1,3), Ebene 1: F[1] = 3, F[2] = 1, F[3] = 2.";
    // The pivot is the value at the middle position, rounded down: (1 + 3) / 2 = 2, and F[2] = 1.
    QTest::newRow("3 1 2: after the pivot")
        << worked << 2
        << "Aufruf QuickSort(1,3), Ebene 1: F[1] = 3, F[2] = 1, F[3] = 2. Pivotelement = 1.";
    QTest::newRow("3 1 2: after the markers")
        << worked << 3
        << "Aufruf QuickSort(1,3), Ebene 1: F[1] = 3, F[2] = 1, F[3] = 2. Pivotelement = 1. "
           "PosL = 1, PosR = 3.";
    // F[3] = 2 is greater than the pivot 1, so PosR moves from 3 to 2; PosL stays at 1 because
    // F[1] = 3 is not smaller.
    QTest::newRow("3 1 2: right scan grown")
        << worked << 9
        << "Aufruf QuickSort(1,3), Ebene 1: F[1] = 3, F[2] = 1, F[3] = 2. Pivotelement = 1. "
           "PosL = 1, PosR = 2.";
    QTest::newRow("3 1 2: after an exchange")
        << worked << 11
        << "Aufruf QuickSort(1,3), Ebene 1: F[1] = 1, F[2] = 3, F[3] = 2. Pivotelement = 1. "
           "PosL = 1, PosR = 2.";
    QTest::newRow("3 1 2: both grown, crossed")
        << worked << 12
        << "Aufruf QuickSort(1,3), Ebene 1: F[1] = 1, F[2] = 3, F[3] = 2. Pivotelement = 1. "
           "PosL = 2, PosR = 1.";
    // The part left of the crossed markers, 1 to 1, needs no call. The nested call lists just its
    // own part, under the positions of the whole array, and has neither pivot nor markers yet.
    QTest::newRow("3 1 2: first pause of the nested call")
        << worked << 14 << "Aufruf QuickSort(2,3), Ebene 2: F[2] = 3, F[3] = 2.";
    QTest::newRow("3 1 2: exchange inside the nested call")
        << worked << 22
        << "Aufruf QuickSort(2,3), Ebene 2: F[2] = 2, F[3] = 3. Pivotelement = 3. "
           "PosL = 2, PosR = 3.";
    QTest::newRow("3 1 2: last pause")
        << worked << 24
        << "Aufruf QuickSort(2,3), Ebene 2: F[2] = 2, F[3] = 3. Pivotelement = 3. "
           "PosL = 3, PosR = 2.";

    QTest::newRow("ten: first pause, negative values")
        << ten << 1
        << "Aufruf QuickSort(1,10), Ebene 1: F[1] = 12, F[2] = -4, F[3] = 7, F[4] = 3, "
           "F[5] = 15, F[6] = 0, F[7] = 9, F[8] = -8, F[9] = 5, F[10] = 11.";
    QTest::newRow("ten: after an exchange")
        << ten << 17
        << "Aufruf QuickSort(1,10), Ebene 1: F[1] = 12, F[2] = -4, F[3] = 7, F[4] = 3, "
           "F[5] = 11, F[6] = 0, F[7] = 9, F[8] = -8, F[9] = 5, F[10] = 15. "
           "Pivotelement = 15. PosL = 5, PosR = 10.";
    QTest::newRow("ten: nested call starts from the array as its caller left it")
        << ten << 33
        << "Aufruf QuickSort(1,9), Ebene 2: F[1] = 12, F[2] = -4, F[3] = 7, F[4] = 3, "
           "F[5] = 11, F[6] = 0, F[7] = 9, F[8] = -8, F[9] = 5.";
    QTest::newRow("ten: negative pivot four levels deep")
        << ten << 89
        << "Aufruf QuickSort(1,4), Ebene 4: F[1] = 0, F[2] = -4, F[3] = -8, F[4] = 3. "
           "Pivotelement = -4.";
    // Both markers meet on the pivot at position 1, and after that exchange with itself PosL grows
    // to 2 and PosR falls to 0, which is no position of the array.
    QTest::newRow("ten: PosR one before the part")
        << ten << 112
        << "Aufruf QuickSort(1,2), Ebene 5: F[1] = -8, F[2] = -4. Pivotelement = -8. "
           "PosL = 2, PosR = 0.";
    QTest::newRow("ten: markers crossed in a part away from position 1")
        << ten << 155
        << "Aufruf QuickSort(4,5), Ebene 5: F[4] = 3, F[5] = 5. Pivotelement = 3. "
           "PosL = 5, PosR = 3.";
    QTest::newRow("ten: back up at depth 3")
        << ten << 170 << "Aufruf QuickSort(8,9), Ebene 3: F[8] = 11, F[9] = 12.";
    QTest::newRow("ten: last pause")
        << ten << 182
        << "Aufruf QuickSort(8,9), Ebene 3: F[8] = 11, F[9] = 12. Pivotelement = 11. "
           "PosL = 9, PosR = 7.";
}

void tst_PictureDescription::atChosenPauses()
{
    QFETCH(QList<qint32>, values);
    QFETCH(int, pause);
    QFETCH(QString, description);

    TFeld feld;
    // Positions count from 1, list indexes from 0.
    for (qint32 pos = 1; pos <= values.size(); ++pos)
        feld[pos] = values.at(pos - 1);
    WalkRecorder walk;
    walk.Walk(feld, static_cast<qint32>(values.size()));

    const QList<PauseView> pauses = walk.Pauses();
    // A failed check leaves the function here, before at() could reach past the end of the list.
    // Pauses count from 1, so pause 1 is index 0.
    QVERIFY(pause <= pauses.size());
    QCOMPARE(PictureDescription::OfCall(pauses.at(pause - 1).call), description);
}

QTEST_GUILESS_MAIN(tst_PictureDescription)
#include "tst_picturedescription.moc"
