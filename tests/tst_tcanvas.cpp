/*
 * Draws on a TCanvas and reads single pixels back to pin down which ones each operation touches:
 * frames, lines, flood fills, text boxes, whole fills and a change of height. Most tests start
 * from a fresh Surface, so nothing drawn in one reaches another. Pen, brush and pen position stay
 * set on the canvas between calls, so each colour has to be set before the drawing that uses it.
 * Expected positions are written as literal numbers that follow from the canvas size and the
 * shapes drawn, and change with them.
 */
#include "LegacyFonts.h"
#include "ListingFont.h"
#include "SurfaceProbe.h"
#include "TCanvas.h"

#include <QtTest>

#include <functional>

using SurfaceProbe::PixelAt;

namespace {

// Four different colours, so that a pixel tells whether pen, brush or boundary painted it. White
// is also what a new canvas is expected to show where nothing has been drawn.
const QColor kBackground = Qt::white;
const QColor kPen = Qt::blue;
const QColor kBrush = Qt::yellow;
const QColor kBoundary = Qt::black;

// A small white surface with a blue pen and a yellow brush.
struct Surface
{
    // Columns run from 0 to 29 and rows from 0 to 19, so (29, 19) is the last pixel.
    TCanvas canvas{QSize(30, 20)};

    Surface()
    {
        canvas.SetPenColor(kPen);
        canvas.SetBrushColor(kBrush);
    }
    // Takes positions in the bitmap's own pixels; a test with a ratio other than 1 has to scale
    // them itself.
    QColor At(int x, int y) const { return PixelAt(canvas.Image(), x, y); }
};

using Drawing = std::function<void(TCanvas &)>;

} // namespace

Q_DECLARE_METATYPE(Drawing)

class tst_TCanvas : public QObject
{
    Q_OBJECT

private slots:
    void rectangleFramesWithPenAndFillsWithBrush();
    void lineToExcludesItsEndPoint_data();
    void lineToExcludesItsEndPoint();
    void floodFillStopsOnlyAtTheBoundaryColour();
    void floodFillFromNowhereDoesNothing_data();
    void floodFillFromNowhereDoesNothing();
    void textOutPaintsAnOpaqueBox();
    void wholeFillHoldsUntilDrawnOn_data();
    void wholeFillHoldsUntilDrawnOn();
    void newHeightKeepsTheRowsItKeeps_data();
    void newHeightKeepsTheRowsItKeeps();
};

void tst_TCanvas::rectangleFramesWithPenAndFillsWithBrush()
{
    Surface s;
    // Covers columns 5 to 19 and rows 4 to 13, which leaves columns 6 to 18 and rows 5 to 12 for
    // the brush.
    s.canvas.Rectangle(5, 4, 20, 14);

    // Frame on columns left and right - 1, rows top and bottom - 1.
    for (const QPoint corner : {QPoint(5, 4), QPoint(19, 4), QPoint(5, 13), QPoint(19, 13)})
        QCOMPARE(s.At(corner.x(), corner.y()), kPen);
    QCOMPARE(s.At(12, 4), kPen);
    QCOMPARE(s.At(12, 13), kPen);
    QCOMPARE(s.At(5, 9), kPen);
    QCOMPARE(s.At(19, 9), kPen);
    // The two opposite inner corners: a frame thicker than one pixel would show the pen here.
    QCOMPARE(s.At(6, 5), kBrush);
    QCOMPARE(s.At(18, 12), kBrush);
    // Right and bottom are exclusive.
    QCOMPARE(s.At(20, 9), kBackground);
    QCOMPARE(s.At(12, 14), kBackground);
    QCOMPARE(s.At(4, 9), kBackground);
    QCOMPARE(s.At(12, 3), kBackground);
}

void tst_TCanvas::lineToExcludesItsEndPoint_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("lastDrawn");

    // The last pixel drawn lies one step before the end point, seen in the line's direction: from
    // 2 to 10 it is 9, from 10 to 2 it is 3.
    QTest::newRow("rightwards") << QPoint(2, 5) << QPoint(10, 5) << QPoint(9, 5);
    QTest::newRow("leftwards") << QPoint(10, 5) << QPoint(2, 5) << QPoint(3, 5);
    QTest::newRow("downwards") << QPoint(4, 1) << QPoint(4, 9) << QPoint(4, 8);
    QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(6, 6) << QPoint(5, 5);
}

void tst_TCanvas::lineToExcludesItsEndPoint()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, lastDrawn);

    Surface s;
    s.canvas.MoveTo(from.x(), from.y());
    s.canvas.LineTo(to.x(), to.y());
    QCOMPARE(s.At(from.x(), from.y()), kPen);
    QCOMPARE(s.At(lastDrawn.x(), lastDrawn.y()), kPen);
    QCOMPARE(s.At(to.x(), to.y()), kBackground);

    // The pen now stands on the end point: the next line starts there.
    s.canvas.LineTo(to.x(), to.y() + 5);
    // This pixel was background a moment ago and is painted now as the first one of the second
    // line.
    QCOMPARE(s.At(to.x(), to.y()), kPen);
}

// A frame with a wall that the fill has to go round, a column of the fill
// colour that it has to pass through, and a pixel of another colour.
void tst_TCanvas::floodFillStopsOnlyAtTheBoundaryColour()
{
    Surface s;
    s.canvas.SetPenColor(kBoundary);
    s.canvas.SetBrushColor(kBackground);
    // The frame takes columns 2 to 20 and rows 2 to 15, so the inside is columns 3 to 19 and rows
    // 3 to 14.
    s.canvas.Rectangle(2, 2, 21, 16);
    s.canvas.MoveTo(10, 2);
    // The end point is left out, so the wall ends at row 12 and rows 13 and 14 stay open below it.
    s.canvas.LineTo(10, 13);
    s.canvas.SetPenColor(kPen);
    s.canvas.MoveTo(15, 3);
    // Reaches from row 3 to row 14, the full height inside. A fill that stopped at its own colour
    // would never get to columns 16 to 19.
    s.canvas.LineTo(15, 15);
    // Red is neither the boundary nor the fill colour, so the fill must paint over it.
    s.canvas.Image().setPixel(6, 6, qRgb(255, 0, 0));

    s.canvas.SetPenColor(kBoundary);
    s.canvas.SetBrushColor(kPen);
    s.canvas.FloodFill(4, 4, kBoundary);

    QCOMPARE(s.At(4, 4), kPen);
    QCOMPARE(s.At(6, 6), kPen);
    QCOMPARE(s.At(9, 3), kPen);
    QCOMPARE(s.At(11, 3), kPen); // round the wall's lower end
    QCOMPARE(s.At(19, 3), kPen); // through the column of the fill colour
    QCOMPARE(s.At(19, 14), kPen);
    QCOMPARE(s.At(10, 5), kBoundary);
    QCOMPARE(s.At(2, 8), kBoundary);
    QCOMPARE(s.At(20, 8), kBoundary);
    QCOMPARE(s.At(1, 1), kBackground);
    QCOMPARE(s.At(21, 8), kBackground);

    // Outside the frame the fill runs to the surface's edges and no further in.
    s.canvas.SetBrushColor(kBrush);
    s.canvas.FloodFill(0, 0, kBoundary);
    QCOMPARE(s.At(29, 19), kBrush);
    QCOMPARE(s.At(0, 19), kBrush);
    // Still the first fill's colour: the closed frame kept the second fill out.
    QCOMPARE(s.At(11, 3), kPen);
}

void tst_TCanvas::floodFillFromNowhereDoesNothing_data()
{
    QTest::addColumn<QPoint>("seed");

    QTest::newRow("left of the surface") << QPoint(-1, 5);
    QTest::newRow("above the surface") << QPoint(5, -1);
    // Column 30 and row 20 are the first positions past a surface of 30 by 20.
    QTest::newRow("right of the surface") << QPoint(30, 5);
    QTest::newRow("below the surface") << QPoint(5, 20);
    QTest::newRow("on the boundary") << QPoint(2, 2);
}

void tst_TCanvas::floodFillFromNowhereDoesNothing()
{
    QFETCH(QPoint, seed);

    Surface s;
    s.canvas.SetPenColor(kBoundary);
    s.canvas.Rectangle(2, 2, 21, 16);
    // A deep copy, so that the fill below cannot change the picture it is compared with.
    const QImage before = s.canvas.Image().copy();

    // Blue occurs nowhere in the picture yet, so even one filled pixel would make the images
    // differ.
    s.canvas.SetBrushColor(kPen);
    s.canvas.FloodFill(seed.x(), seed.y(), kBoundary);
    QCOMPARE(s.canvas.Image(), before);
}

void tst_TCanvas::textOutPaintsAnOpaqueBox()
{
    TCanvas canvas(QSize(100, 40));
    canvas.SetFont(LegacyFonts::Resolve(ListingFont()));
    canvas.SetBrushColor(kBrush);
    canvas.SetFontColor(kPen);

    const QRect box = canvas.TextOut(10, 5, QStringLiteral("ab"));
    // Each character takes 8 by 15 pixels in this font, so two give a box over columns 10 to 25
    // and rows 5 to 19.
    QCOMPARE(box, QRect(10, 5, 16, 15));

    const QImage &image = canvas.Image();
    QCOMPARE(PixelAt(image, 10, 5), kBrush);
    QCOMPARE(PixelAt(image, 25, 19), kBrush);
    QVERIFY(box.contains(SurfaceProbe::InkBounds(image, image.rect(), kPen)));
    // Makes sure that glyphs were painted at all and not just the box behind them.
    QVERIFY(!SurfaceProbe::InkBounds(image, box, kPen).isEmpty());
    QVERIFY(SurfaceProbe::InkOnlyIn(image, image.rect(), kBrush, {box}));

    // Clipped by the surface only.
    const QRect cut = canvas.TextOut(90, 30, QStringLiteral("abc"));
    // The returned box is not cut: it runs to column 113 although the surface ends at column 99,
    // where the paint stops.
    QCOMPARE(cut, QRect(90, 30, 24, 15));
    QCOMPARE(PixelAt(image, 99, 30), kBrush);
}

void tst_TCanvas::wholeFillHoldsUntilDrawnOn_data()
{
    // Each lambda has a type of its own; wrapped as Drawing they fit into one column.
    QTest::addColumn<Drawing>("draw");
    QTest::addColumn<QPoint>("drawn");
    QTest::addColumn<QColor>("drawnColor");

    QTest::newRow("rectangle") << Drawing([](TCanvas &c) { c.Rectangle(2, 2, 6, 6); })
                               << QPoint(2, 2) << kPen;
    QTest::newRow("part filled") << Drawing([](TCanvas &c) { c.FillRect(QRect(2, 2, 4, 4)); })
                                 << QPoint(3, 3) << kBrush;
    QTest::newRow("line") << Drawing([](TCanvas &c) {
        c.MoveTo(2, 2);
        c.LineTo(8, 2);
    }) << QPoint(4, 2) << kPen;
    QTest::newRow("text") << Drawing([](TCanvas &c) { c.TextOut(2, 2, QStringLiteral("7")); })
                          << QPoint(2, 2) << kBrush;
    // Draws nothing: merely asking for the bitmap must give one that already shows the whole fill.
    QTest::newRow("the bitmap asked for")
        << Drawing([](TCanvas &c) { c.Image(); }) << QPoint(2, 2) << QColor(Qt::gray);
}

// A surface filled whole is that colour everywhere, however it is drawn on
// next; drawing on it changes only what is drawn; filled whole again, it is
// the new colour everywhere.
void tst_TCanvas::wholeFillHoldsUntilDrawnOn()
{
    QFETCH(Drawing, draw);
    QFETCH(QPoint, drawn);
    QFETCH(QColor, drawnColor);
    Surface s;
    s.canvas.SetBrushColor(Qt::gray);
    s.canvas.FillRect(s.canvas.Rect());
    // With no uniform colour reported, the fallback 0 reads as black and the comparison with grey
    // fails.
    QCOMPARE(QColor(s.canvas.UniformColor().value_or(0)), QColor(Qt::gray));
    // Back to yellow, so that what the row draws with the brush stands out from the grey.
    s.canvas.SetBrushColor(kBrush);

    draw(s.canvas);
    QCOMPARE(s.At(drawn.x(), drawn.y()), drawnColor);
    // The far corner lies outside what each row draws and must keep the whole fill.
    QCOMPARE(s.At(29, 19), QColor(Qt::gray));
    QCOMPARE(s.canvas.Image().size(), QSize(30, 20));

    s.canvas.SetBrushColor(Qt::red);
    // Reaches past the surface on all four sides, so it must count as a whole fill although it is
    // not equal to the canvas's rectangle.
    s.canvas.FillRect(QRect(-5, -5, 50, 50));
    QCOMPARE(s.At(drawn.x(), drawn.y()), QColor(Qt::red));
    QCOMPARE(s.At(0, 19), QColor(Qt::red));
}

void tst_TCanvas::newHeightKeepsTheRowsItKeeps_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("drawn");

    // Height 35 adds rows 20 to 34; height 8 keeps only rows 0 to 7, which still hold the filled
    // rows 3 to 6.
    QTest::newRow("higher, drawn on") << qreal(1) << 35 << true;
    QTest::newRow("higher, drawn on, at ratio 2") << qreal(2) << 35 << true;
    QTest::newRow("lower, drawn on") << qreal(1) << 8 << true;
    QTest::newRow("higher, one colour") << qreal(1) << 35 << false;
}

// The rows the surface keeps show what they showed, the new ones the fill,
// the bitmap as many device pixels as the new size has; the viewers are told.
void tst_TCanvas::newHeightKeepsTheRowsItKeeps()
{
    QFETCH(qreal, ratio);
    QFETCH(int, height);
    QFETCH(bool, drawn);

    Surface surface;
    surface.canvas.SetRatio(ratio);
    if (drawn)
        surface.canvas.FillRect(QRect(2, 3, 10, 4));
    // Set up after the ratio and the drawing, so that it counts only the signal from SetHeight.
    QSignalSpy resized(&surface.canvas, &TCanvas::resized);
    surface.canvas.SetHeight(height, qRgb(0, 128, 0));

    QCOMPARE(resized.size(), 1);
    QCOMPARE(surface.canvas.Rect(), QRect(0, 0, 30, height));
    // At ratio 2 a height of 35 gives a bitmap of 60 by 70 pixels.
    QCOMPARE(surface.canvas.Image().size(), QSize(qRound(30 * ratio), qRound(height * ratio)));
    QCOMPARE(surface.At(int(5 * ratio), int(4 * ratio)), drawn ? kBrush : kBackground);
    // Row 7 is the last row left at height 8, and column 20 lies right of the filled part.
    QCOMPARE(surface.At(int(20 * ratio), int(7 * ratio)), kBackground);
    // Row 25 exists only when the surface has grown; after the change to height 8 it would lie
    // outside the bitmap.
    if (height > 20)
        QCOMPARE(surface.At(int(20 * ratio), int(25 * ratio)), QColor(0, 128, 0));
}

// Fonts and text drawing need a GUI application, so the variant without one will not do here.
QTEST_MAIN(tst_TCanvas)
#include "tst_tcanvas.moc"
