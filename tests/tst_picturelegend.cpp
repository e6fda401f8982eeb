#include "CallGeometry.h"
#include "DistinctColours.h"
#include "ListingFont.h"
#include "PictureLegend.h"
#include "RunLookAhead.h"
#include "SystemColors.h"

#include <QtTest>

namespace {

// The fixed colours of the picture.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);

QColor InactiveCaption()
{
    return SystemColors::ColorTable::Current()[SystemColors::clInactiveCaption];
}

// How many pixels of `colour` lie in the rows top..bottom of `image`.
int PixelsOf(const QImage &image, const QColor &colour, int top, int bottom)
{
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    }
    return count;
}

} // namespace

// The legend of the help is the real picture of a sample run, drawn by the
// program's own painter in the desktop's colours of the moment.
class tst_PictureLegend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sampleShowsANestedCallInTheMiddleOfItsScans();
    void everyElementIsDrawnInItsColour_data();
    void everyElementIsDrawnInItsColour();
};

void tst_PictureLegend::initTestCase()
{
    DistinctColours::UseAsSystemColours();
}

void tst_PictureLegend::sampleShowsANestedCallInTheMiddleOfItsScans()
{
    const QList<WalkPause> pauses = RunLookAhead::Of(PictureLegend::SampleRun());
    const qint32 scan = PictureLegend::ScanPause();
    QVERIFY(scan >= 1 && scan < pauses.size());
    const CallState &first = pauses.at(scan - 1).Call;
    QCOMPARE(first.Ebene, 1);
    // Both parts begun and the scans apart: every marker is on view.
    QVERIFY(first.GrenzeL < first.PosL && first.PosL < first.PosR && first.PosR < first.GrenzeR);
    const qint32 pause = PictureLegend::NestedPause();
    QVERIFY(pause > scan && pause < pauses.size());
    const CallState &call = pauses.at(pause - 1).Call;
    QCOMPARE(call.Ebene, 2);
    QVERIFY(call.HasPivot);
    QVERIFY(call.HasScans);
    // As the legend's description says: the first call is QuickSort(1,6),
    // the nested one the call on its left part.
    QCOMPARE(pauses.first().Call.GrenzeL, 1);
    QCOMPARE(pauses.first().Call.GrenzeR, 6);
    QCOMPARE(call.GrenzeL, 1);
    QVERIFY(call.GrenzeR < 6);
}

void tst_PictureLegend::everyElementIsDrawnInItsColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("band"); // 1: the first call alone, 2: the nested call's rows below

    const int first = 1;
    const int nested = 2;
    QTest::newRow("title bar of the first call") << InactiveCaption() << first;
    QTest::newRow("title bar of the nested call") << InactiveCaption() << nested;
    QTest::newRow("values in red") << kRed << first;
    QTest::newRow("positions in the button text colour") << DistinctColours::kBtnText << first;
    QTest::newRow("left part's markers in blue") << kBlue << first;
    QTest::newRow("right part's markers in yellow") << kYellow << first;
    QTest::newRow("nested call's markers in blue") << kBlue << nested;
    QTest::newRow("nested call's markers in yellow") << kYellow << nested;
    QTest::newRow("the face between, in the desktop's button face")
        << DistinctColours::kBtnFace << first;
}

// A legend that does not come from the painter (a picture kept in a file,
// a drawing of its own) shows other colours on the test desktop, or lacks one.
void tst_PictureLegend::everyElementIsDrawnInItsColour()
{
    QFETCH(QColor, colour);
    QFETCH(int, band);

    using namespace PictureLegend;
    const QImage legend = PictureLegend::Of(ListingFont(), 1);
    QCOMPARE(legend.size(),
             QSize(CallGeometry::kSurfaceWidth, kFirstBandHeight + kGap + kSecondBandHeight));
    const int top = band == 1 ? 0 : kFirstBandHeight + kGap + CallGeometry::kLevelHeight;
    const int bottom = band == 1 ? kFirstBandHeight - 1 : legend.height() - 1;
    QVERIFY(PixelsOf(legend, colour, top, bottom) > 0);
}

QTEST_MAIN(tst_PictureLegend)
#include "tst_picturelegend.moc"
