#include "PaintedWalk.h"
#include "RunHistory.h"
#include "RunLookAhead.h"
#include "SurfaceProbe.h"
#include "WalkRecorder.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

Q_DECLARE_METATYPE(TFeld)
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
};

// Button text and window text apart, so that a caption drawn in the colour
// of the wrong run shows.
void tst_RunHistory::initTestCase()
{
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(224, 220, 212));
    palette.setColor(QPalette::ButtonText, QColor(16, 80, 48));
    palette.setColor(QPalette::WindowText, QColor(96, 16, 112));
    QGuiApplication::setPalette(palette);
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

QTEST_MAIN(tst_RunHistory)
#include "tst_runhistory.moc"
