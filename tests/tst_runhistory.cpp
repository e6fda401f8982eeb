#include "DistinctColours.h"
#include "PaintedWalk.h"
#include "RunHistory.h"
#include "RunLookAhead.h"
#include "SurfaceProbe.h"
#include "WalkRecorder.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

Q_DECLARE_METATYPE(TFeld)
Q_DECLARE_METATYPE(ValueSet)
using SurfaceProbe::PictureHash;

// The pictures of a run's history against the picture the live walk showed
// at the same pause, pixel for pixel.
class tst_RunHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPictureIsTheOneOnView_data();
    void everyPictureIsTheOneOnView();
    void picturesFollowARatioChange_data();
    void picturesFollowARatioChange();
};

// Button text and window text apart, so that a caption drawn in the colour
// of the wrong run shows.
void tst_RunHistory::initTestCase()
{
    DistinctColours::UseAsSystemColours();
}

void tst_RunHistory::everyPictureIsTheOneOnView_data()
{
    QTest::addColumn<TFeld>("before");
    QTest::addColumn<int>("beforeCount");
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");

    const TFeld none;
    QTest::newRow("3 1 2 on a cleared surface") << none << 0 << kWorkedExample << 3;
    QTest::newRow("deepest ten on a cleared surface") << none << 0 << kDeepest << 10;
    QTest::newRow("one value") << none << 0 << MakeValues({42}) << 1;
    QTest::newRow("wide and negative values")
        << none << 0 << MakeValues({-2147483647 - 1, 5, 2147483647, -3, 0}) << 5;
    // The second run starts on the first one's picture and with the pen,
    // brush and font colour that it left: the first caption is no longer in
    // the window text colour, and the first run's right edge stays.
    QTest::newRow("3 1 2 over the deepest ten") << kDeepest << 10 << kWorkedExample << 3;
    QTest::newRow("deepest ten over 3 1 2") << kWorkedExample << 3 << kDeepest << 10;
}

// The live walk adds an entry at each pause, and the picture of each entry
// is then asked for going back from the end, forward from the start and
// jumping about: each must be the picture the live surface showed.
void tst_RunHistory::everyPictureIsTheOneOnView()
{
    QFETCH(TFeld, before);
    QFETCH(int, beforeCount);
    QFETCH(TFeld, values);
    QFETCH(int, count);

    PaintedWalk live;
    if (beforeCount > 0)
        QVERIFY(!live.Walk(before, beforeCount));
    const qint32 pauses = static_cast<qint32>(RunLookAhead::Of({values, count}).size());
    RunHistory history(live.canvas, live.painter);
    history.Start(ValueSet{values, count}, pauses);

    QList<size_t> onView;
    const auto add = [&](bool end) {
        history.Add(WalkPause{{end ? StepKind::RunEnds : StepKind::LoopBegins}, CallState{}});
        onView << PictureHash(live.Image());
    };
    live.Walk(values, count, [&](const PaintedWalk::Moment &) {
        add(false);
        return false;
    });
    add(true);
    QCOMPARE(history.Size(), history.PauseCount() + 1);

    const qint32 size = history.Size();
    QList<qint32> order;
    for (qint32 i = size - 1; i >= 0; --i)
        order << i;
    for (qint32 i = 0; i < size; ++i)
        order << i;
    for (qint32 i = 0; i < size; ++i)
        order << (i * 37) % size;
    QList<qint32> wrong;
    for (const qint32 index : std::as_const(order)) {
        if (PictureHash(history.Picture(index).Image()) != onView.at(index))
            wrong << index;
    }
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QStringLiteral("entries %1 of %2 differ")
                            .arg(QString::number(wrong.size()))
                            .arg(order.size())));
}

namespace {

// The picture a surface at `ratio` shows at pause `pause` of the second run,
// after the whole first run; 0 for the second run's end.
QImage DrawnAt(qreal ratio, const ValueSet &first, const ValueSet &second, int pause)
{
    PaintedWalk fresh;
    fresh.canvas.SetRatio(ratio);
    if (first.AnzWerte > 0)
        fresh.Walk(first.Werte, first.AnzWerte);
    fresh.Walk(second.Werte, second.AnzWerte,
               pause > 0 ? PaintedWalk::AtPause(pause) : PaintedWalk::StopRule());
    return fresh.Image().copy();
}

} // namespace

void tst_RunHistory::picturesFollowARatioChange_data()
{
    QTest::addColumn<ValueSet>("first");
    QTest::addColumn<ValueSet>("second");
    QTest::addColumn<int>("changeAt");

    QTest::newRow("in the second run")
        << ValueSet{kDeepest, 10} << ValueSet{kWorkedExample, 3} << 5;
    QTest::newRow("in the first run, past a keyframe")
        << ValueSet{} << ValueSet{kDeepest, 10} << 100;
}

// The ratio changes at a pause of a run: the live surface is drawn again at
// the new ratio as it stands, the walk draws on from there, and the pictures
// of the entries before and after, at the surface's ratio and at a third
// one, are those a surface at that ratio shows at the same pause.
void tst_RunHistory::picturesFollowARatioChange()
{
    QFETCH(ValueSet, first);
    QFETCH(ValueSet, second);
    QFETCH(int, changeAt);
    constexpr qreal kNew = 2;
    constexpr qreal kThird = 1.5;

    PaintedWalk live;
    RunHistory history(live.canvas, live.painter);
    const auto walk = [&](const ValueSet &run, int changeAt) {
        history.Start(run, static_cast<qint32>(RunLookAhead::Of(run).size()));
        live.Walk(run.Werte, run.AnzWerte, [&](const PaintedWalk::Moment &now) {
            history.Add(WalkPause{{StepKind::LoopBegins}, CallState{}});
            if (now.pause == changeAt)
                history.SetRatio(kNew);
            return false;
        });
        history.Add(WalkPause{{StepKind::RunEnds}, CallState{}});
    };
    if (first.AnzWerte > 0)
        walk(first, 0);
    const QImage atChange = DrawnAt(kNew, first, second, changeAt);
    walk(second, changeAt);

    QCOMPARE(live.canvas.Ratio(), kNew);
    QVERIFY(live.Image() == DrawnAt(kNew, first, second, 0));
    const qint32 end = history.Size() - 1;
    const QList<qint32> entries{0, changeAt - 2, changeAt - 1, changeAt, 32, 33, end - 1};
    for (const qint32 index : entries) {
        if (index < 0 || index >= end)
            continue;
        const QString at = QStringLiteral("entry %1").arg(index);
        QVERIFY2(history.Picture(index).Image() == DrawnAt(kNew, first, second, index + 1),
                 qPrintable(at));
        QVERIFY2(history.Picture(index, kThird).Image()
                     == DrawnAt(kThird, first, second, index + 1),
                 qPrintable(at + QStringLiteral(" at a third ratio")));
    }
    QVERIFY(history.Picture(changeAt - 1).Image() == atChange);
    QVERIFY(history.Picture(end, kThird).Image() == DrawnAt(kThird, first, second, 0));
}

QTEST_MAIN(tst_RunHistory)
#include "tst_runhistory.moc"
