#include "CallGeometry.h"
#include "CallPanelPainter.h"
#include "DistinctColours.h"
#include "ListingFont.h"
#include "PaintedWalk.h"
#include "PanelCaption.h"
#include "RunLookAhead.h"
#include "SurfaceProbe.h"
#include "SystemColors.h"
#include "TCanvas.h"
#include "WalkRecorder.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(TFeld)

using namespace DistinctColours;
using namespace SurfaceProbe;

namespace {

// The fixed colours, beside the test desktop's distinct system colours.
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);

QColor InactiveCaption()
{
    return SystemColors::ColorTable::Current()[SystemColors::clInactiveCaption];
}

constexpr qint32 kMin = std::numeric_limits<qint32>::min();
constexpr int kCell = 8; // pixels per character at 13 pixels
constexpr int kLabelCell = 7; // pixels per character of the pivot label at 12 pixels

// A strip of the surface one text row high, over the whole width.
QRect Row(int y, int height = 15)
{
    return QRect(0, y, CallGeometry::kSurfaceWidth, height);
}

// "b47 y528": a blue character at x 47 and a yellow one at x 528 of row y.
QList<Ink> Glyphs(const QString &characters, int y)
{
    QList<Ink> glyphs;
    const QStringList items = characters.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        const QColor color = item.startsWith(QLatin1Char('b')) ? kBlue : kYellow;
        glyphs << Ink{TextBox(item.mid(1).toInt(), y, 1), color};
    }
    return glyphs;
}

// The values row and the index row of a panel at Y, one text per cell.
QList<Ink> ValueTexts(const QList<int> &anchors, const QStringList &values, int y)
{
    QList<Ink> texts;
    for (qsizetype i = 0; i < anchors.size(); ++i)
        texts << Ink{TextBox(anchors[i], y + 30, int(values[i].size())), kRed};
    return texts;
}

QList<Ink> IndexTexts(const QList<int> &anchors, int grenzeL, int y)
{
    QList<Ink> texts;
    for (qsizetype i = 0; i < anchors.size(); ++i) {
        const QString index = QString::number(grenzeL + i);
        texts << Ink{TextBox(anchors[i] + 4, y + 45, int(index.size())), kBtnText};
    }
    return texts;
}

QList<int> AnchorsOf(qint32 anzWerte, qint32 from, qint32 to)
{
    QList<int> anchors;
    for (qint32 i = from; i <= to; ++i)
        anchors << CallGeometry::Anchor(0, anzWerte, i);
    return anchors;
}

QStringList Texts(const TFeld &values, qint32 from, qint32 to)
{
    QStringList texts;
    for (qint32 i = from; i <= to; ++i)
        texts << QString::number(values[i]);
    return texts;
}

// One call of a run with ten values at depth `depth`, drawn whole: panel,
// values, pivot label and markers.
struct DeepCall
{
    TCanvas canvas{QSize(CallGeometry::kSurfaceWidth, CallGeometry::kSurfaceHeight)};
    CallPanelPainter painter{canvas};
    CallState call;

    explicit DeepCall(int depth)
    {
        painter.ClearDrawing(ListingFont());
        call.F = kDeepest;
        call.GrenzeL = 1;
        call.GrenzeR = 6;
        call.Y = CallGeometry::kLevelHeight * depth;
        call.W = CallGeometry::kSurfaceWidth;
        call.H = CallGeometry::kSurfaceHeight;
        call.AnzWerte = 10;
        call.Pivot = 8;
        call.PosL = 2;
        call.PosR = 5;
    }
    qint32 Right() const { return CallGeometry::PanelRight(0, 10, call.GrenzeR); }
    void DrawPanel()
    {
        painter.DoDrawCallPanel(
            PanelFrame{0, call.Y, Right(), call.H, PanelCaption(call.GrenzeL, call.GrenzeR)});
    }
    void DrawRest()
    {
        painter.DrawValues(call);
        painter.DrawPivot(call);
        painter.DrawMarkers(call);
    }
    QColor At(int x, int y) const { return PixelAt(canvas.Image(), x, y); }
};

} // namespace

class tst_CallPanelPainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fontIsEightPixelsPerCharacter();
    void firstPanel_data();
    void firstPanel();
    void pivotLabel_data();
    void pivotLabel();
    void markerRow_data();
    void markerRow();
    void childPanelsCoverTheirColumns();
    void secondChildCoversFirstChildsLastCell();
    void changedCellShowsOnlyItsNewValue_data();
    void changedCellShowsOnlyItsNewValue();
    void elevenCharactersRunOverTheFrame();
    void captionColour_data();
    void captionColour();
    void canvasStateLeftBehind_data();
    void canvasStateLeftBehind();
    void fourLevelsDownLosesTheMarkersFoot();
    void fiveLevelsDownShowsOnlyTheTopRows();
    void deeperCallsDrawNothing_data();
    void deeperCallsDrawNothing();
    void deepestWalkRunsToItsEnd();
    void deepRunShowsEveryPanelWhole_data();
    void deepRunShowsEveryPanelWhole();
};

void tst_CallPanelPainter::initTestCase()
{
    DistinctColours::UseAsSystemColours();

    const SystemColors::ColorTable table = SystemColors::ColorTable::Current();
    QList<QRgb> distinct;
    for (int c = 0; c < SystemColors::kColorCount; ++c) {
        const QRgb rgb = table[SystemColors::TColor(c)].rgb();
        QVERIFY2(!distinct.contains(rgb), "two colour constants look alike");
        distinct << rgb;
    }
}

// The marker strings cover each other only with 8-pixel characters, and the
// text rows are one 15-pixel character cell apart.
void tst_CallPanelPainter::fontIsEightPixelsPerCharacter()
{
    PaintedWalk walk;
    QCOMPARE(QFontMetrics(walk.canvas.Font()).horizontalAdvance(QString(80, QLatin1Char('x'))),
             640);
    QCOMPARE(walk.canvas.TextOut(0, 0, QStringLiteral("x")).height(), 15);
}

// The first pause of a run: the panel, its caption and its values.
void tst_CallPanelPainter::firstPanel_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("anzWerte");
    QTest::addColumn<int>("frameRight");
    QTest::addColumn<QList<int>>("anchors");

    QTest::newRow("one value") << MakeValues({7}) << 1 << 770 << QList<int>{385};
    QTest::newRow("five values, worked example")
        << kFiveValues << 5 << 774 << QList<int>{77, 232, 387, 542, 697};
    QTest::newRow("ten values") << MakeValues({5, 3, 10, 1, 7, 2, 9, 4, 8, 6}) << 10 << 779
                                << QList<int>{38, 116, 194, 272, 350, 428, 506, 584, 662, 740};
}

void tst_CallPanelPainter::firstPanel()
{
    QFETCH(TFeld, values);
    QFETCH(int, anzWerte);
    QFETCH(int, frameRight);
    QFETCH(QList<int>, anchors);

    PaintedWalk walk;
    QVERIFY(walk.Walk(values, anzWerte, PaintedWalk::AtPause(1)));
    const QImage &image = walk.Image();

    for (int y : {0, 17, 100, 330}) {
        QCOMPARE(PixelAt(image, 0, y), kBlack);
        QCOMPARE(PixelAt(image, frameRight, y), kBlack);
        QCOMPARE(PixelAt(image, frameRight + 1, y), kBtnFace);
    }
    for (int y : {0, 17, 330})
        QCOMPARE(PixelAt(image, frameRight / 2, y), kBlack);
    for (const QPoint p :
         {QPoint(1, 1), QPoint(frameRight - 1, 1), QPoint(1, 16), QPoint(frameRight - 1, 16)})
        QCOMPARE(PixelAt(image, p.x(), p.y()), InactiveCaption());
    QCOMPARE(PixelAt(image, 1, 18), kBtnFace);
    QCOMPARE(PixelAt(image, frameRight - 1, 329), kBtnFace);

    const QString caption = PanelCaption(1, anzWerte);
    QCOMPARE(InkMismatch(image, QRect(0, 0, frameRight, 17),
                         {{TextBox(3, 1, int(caption.size())), kWindowText}}),
             QString());
    QCOMPARE(InkMismatch(image, Row(30), ValueTexts(anchors, Texts(values, 1, anzWerte), 0)),
             QString());
    QCOMPARE(InkMismatch(image, Row(45), IndexTexts(anchors, 1, 0)), QString());
}

void tst_CallPanelPainter::pivotLabel_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("anzWerte");
    QTest::addColumn<WalkStep>("step");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("label");

    QTest::newRow("first call") << kFiveValues << 5 << WalkStep{StepKind::PivotChosen, 3, 5}
                                << QPoint(1, 18) << QStringLiteral("Pivotelement = 5");
    QTest::newRow("second child, one level down")
        << kFiveValues << 5 << WalkStep{StepKind::PivotChosen, 4, 9} << QPoint(466, 83)
        << QStringLiteral("Pivotelement = 9");
    QTest::newRow("negative pivot")
        << MakeValues({3, -5, 8}) << 3 << WalkStep{StepKind::PivotChosen, 2, -5} << QPoint(1, 18)
        << QStringLiteral("Pivotelement = -5");
}

namespace {

// The box of the label as the canvas draws that text with the box's corner
// at `at`: 12 pixels, clBtnText on clBtnFace.
QImage LabelBoxDrawnAt(const QPoint &at, const QString &label)
{
    PaintedWalk blank;
    blank.canvas.SetBrushColor(kBtnFace);
    blank.canvas.SetFontColor(kBtnText);
    blank.canvas.SetFontPixelSize(12);
    return blank.Image().copy(blank.canvas.TextOut(at.x(), at.y(), label));
}

} // namespace

// 12-pixel characters are 7 pixels wide: the label ends in its last cell,
// and its number starts right after "Pivotelement = ". Its box stands
// exactly at its place: every pixel of it is as the canvas draws the text
// there, so a label a pixel off shows its glyphs a pixel off.
void tst_CallPanelPainter::pivotLabel()
{
    QFETCH(TFeld, values);
    QFETCH(int, anzWerte);
    QFETCH(WalkStep, step);
    QFETCH(QPoint, at);
    QFETCH(QString, label);

    PaintedWalk walk;
    QVERIFY(walk.Walk(values, anzWerte, PaintedWalk::AtStep(step, 1)));
    const QImage &image = walk.Image();

    const int length = int(label.size());
    const QRect box(at.x(), at.y(), length * kLabelCell, 14);
    const QRect labelRows(at.x(), at.y(), CallGeometry::kSurfaceWidth - at.x(), 12);
    QVERIFY(box.contains(InkBounds(image, labelRows, kBtnText)));
    const auto cell = [&](int n) { return QRect(at.x() + n * kLabelCell, at.y(), kLabelCell, 14); };
    QVERIFY(!InkBounds(image, cell(15), kBtnText).isEmpty());
    QVERIFY(!InkBounds(image, cell(length - 1), kBtnText).isEmpty());

    const QImage expected = LabelBoxDrawnAt(at, label);
    QCOMPARE(image.copy(QRect(at, expected.size())), expected);
}

// The marker row at chosen moments: where each character stands, in which
// colour, and that nothing of the earlier markers is left.
void tst_CallPanelPainter::markerRow_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("anzWerte");
    QTest::addColumn<WalkStep>("step");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("frameRight");
    QTest::addColumn<QString>("glyphs");

    QTest::newRow("worked example, after the first exchange")
        << kFiveValues << 5 << WalkStep{StepKind::BothGrown} << 1 << 774
        << QStringLiteral("b47 b81 b236 b252 y528 y536 y691 y728");
    QTest::newRow("worked example, after the second exchange")
        << kFiveValues << 5 << WalkStep{StepKind::BothGrown} << 2 << 774
        << QStringLiteral("b47 b81 y218 y226 b236 y381 b391 y536 b546 b562 y691 y728");
    QTest::newRow("one value, after its exchange")
        << MakeValues({7}) << 1 << WalkStep{StepKind::BothGrown} << 1 << 770
        << QStringLiteral("b355 y379 b389 y416");
    QTest::newRow("two values, PosL reaches GrenzeR")
        << MakeValues({1, 2}) << 2 << WalkStep{StepKind::BothGrown} << 1 << 771
        << QStringLiteral("b162 y186 b196 y572 b582 b598 y609");
    QTest::newRow("ten values, scans begin")
        << MakeValues({5, 3, 10, 1, 7, 2, 9, 4, 8, 6}) << 10 << WalkStep{StepKind::ScansBegin} << 1
        << 779 << QStringLiteral("b8 b42 b58 y726 y734 y771");
}

void tst_CallPanelPainter::markerRow()
{
    QFETCH(TFeld, values);
    QFETCH(int, anzWerte);
    QFETCH(WalkStep, step);
    QFETCH(int, occurrence);
    QFETCH(int, frameRight);
    QFETCH(QString, glyphs);

    PaintedWalk walk;
    QVERIFY(walk.Walk(values, anzWerte, PaintedWalk::AtStep(step, occurrence)));
    QCOMPARE(InkMismatch(walk.Image(), Row(60), Glyphs(glyphs, 60)), QString());
    QCOMPARE(PixelAt(walk.Image(), frameRight, 65), kBlack);
}

// At the end of the worked example: QuickSort(1,2) and QuickSort(4,5) one
// level down, over the parent's marker row from row 65 on.
void tst_CallPanelPainter::childPanelsCoverTheirColumns()
{
    PaintedWalk walk;
    QVERIFY(!walk.Walk(kFiveValues, 5));
    const QImage &image = walk.Image();

    for (const auto &[left, right] : {std::pair{0, 310}, std::pair{465, 775}}) {
        for (int y : {65, 82, 330})
            QCOMPARE(PixelAt(image, (left + right) / 2, y), kBlack);
        for (int y : {65, 200, 330}) {
            QCOMPARE(PixelAt(image, left, y), kBlack);
            QCOMPARE(PixelAt(image, right - 1, y), kBlack);
        }
        QCOMPARE(PixelAt(image, left + 1, 66), InactiveCaption());
        QCOMPARE(PixelAt(image, right - 2, 81), InactiveCaption());
        const QRect coveredMarkers(left, 65, right - left, 10);
        QVERIFY(InkBounds(image, coveredMarkers, kBlue).isEmpty());
        QVERIFY(InkBounds(image, coveredMarkers, kYellow).isEmpty());
    }
    QCOMPARE(PixelAt(image, 310, 200), kBtnFace);
    QCOMPARE(PixelAt(image, 464, 200), kBtnFace);
    // Cell 3 keeps the y and the x of the parent's last markers.
    QCOMPARE(InkMismatch(image, QRect(310, 60, 155, 15), Glyphs(QStringLiteral("y381 b391"), 60)),
             QString());
}

// Values 2 6 8 4: the partition ends with PosL = PosR = 3, so QuickSort(3,4)
// starts on the cell where QuickSort(1,3) ends.
void tst_CallPanelPainter::secondChildCoversFirstChildsLastCell()
{
    PaintedWalk walk;
    QVERIFY(walk.Walk(MakeValues({2, 6, 8, 4}), 4, PaintedWalk::AtPanel(PanelCaption(3, 4))));
    const QImage &image = walk.Image();

    for (int x : {0, 386, 771})
        QCOMPARE(PixelAt(image, x, 200), kBlack);
    QCOMPARE(PixelAt(image, 578, 200), kBtnFace);
    QCOMPARE(PixelAt(image, 578, 82), kBlack);

    const QRect firstChildsMarkers = Row(125);
    const QRect sharedCell(386, 125, 193, 15);
    QVERIFY(!InkBounds(image, firstChildsMarkers, kBlue).isEmpty());
    QVERIFY(sharedCell.intersected(InkBounds(image, firstChildsMarkers, kBlue)).isEmpty());
    QVERIFY(sharedCell.intersected(InkBounds(image, firstChildsMarkers, kYellow)).isEmpty());
}

void tst_CallPanelPainter::changedCellShowsOnlyItsNewValue_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("anzWerte");
    QTest::addColumn<TFeld>("exchanged");

    QTest::newRow("two digits with one") << MakeValues({12, 3}) << 2 << MakeValues({3, 12});
    QTest::newRow("eleven characters out of the last cell")
        << MakeValues({9, 1, 2, 3, 5, 6, 7, 8, 4, kMin}) << 10
        << MakeValues({kMin, 1, 2, 3, 5, 6, 7, 8, 4, 9});
}

// At the first exchange the row shows the new values and nothing of the old.
void tst_CallPanelPainter::changedCellShowsOnlyItsNewValue()
{
    QFETCH(TFeld, values);
    QFETCH(int, anzWerte);
    QFETCH(TFeld, exchanged);

    PaintedWalk walk;
    QVERIFY(walk.Walk(values, anzWerte, PaintedWalk::AtStep({StepKind::Exchanged}, 1)));
    const QList<Ink> texts
        = ValueTexts(AnchorsOf(anzWerte, 1, anzWerte), Texts(exchanged, 1, anzWerte), 0);
    QCOMPARE(InkMismatch(walk.Image(), Row(30), texts), QString());
}

// The smallest value in the last of ten cells: 88 pixels from x 740, over
// the frame on column 779, cut at the surface's edge.
void tst_CallPanelPainter::elevenCharactersRunOverTheFrame()
{
    PaintedWalk walk;
    QVERIFY(walk.Walk(MakeValues({1, 2, 3, 4, 5, 6, 7, 8, 9, kMin}), 10, PaintedWalk::AtPause(1)));
    const QImage &image = walk.Image();

    QCOMPARE(PixelAt(image, 779, 30), kBtnFace);
    QCOMPARE(PixelAt(image, 779, 29), kBlack);
    QCOMPARE(PixelAt(image, 779, 45), kBlack);
    QVERIFY(!InkBounds(image, QRect(780, 30, 11, 15), kRed).isEmpty());
    QCOMPARE(InkBounds(image, Row(30), kRed).right(), 790);
}

void tst_CallPanelPainter::captionColour_data()
{
    QTest::addColumn<int>("runsBefore");
    QTest::addColumn<int>("stopAtPause");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<QColor>("other");

    QTest::newRow("first panel after start") << 0 << 1 << QPoint(3, 1) << kWindowText << kBtnText;
    QTest::newRow("nested panel") << 0 << 0 << QPoint(3, 66) << kBtnText << kWindowText;
    QTest::newRow("first panel of the next run")
        << 1 << 1 << QPoint(3, 1) << kBtnText << kWindowText;
}

// The caption takes the font colour that the drawing before left.
void tst_CallPanelPainter::captionColour()
{
    QFETCH(int, runsBefore);
    QFETCH(int, stopAtPause);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    QFETCH(QColor, other);

    PaintedWalk walk;
    for (int run = 0; run < runsBefore; ++run)
        QVERIFY(!walk.Walk(kFiveValues, 5));
    if (stopAtPause > 0)
        QVERIFY(walk.Walk(kFiveValues, 5, PaintedWalk::AtPause(stopAtPause)));
    else
        QVERIFY(!walk.Walk(kFiveValues, 5));

    const QRect caption = TextBox(at.x(), at.y(), 14);
    QVERIFY(!InkBounds(walk.Image(), caption, expected).isEmpty());
    QVERIFY(InkBounds(walk.Image(), caption, other).isEmpty());
}

enum class Routine { ClearDrawing, DoDrawCallPanel, DrawValues, DrawPivot, DrawMarkers };
Q_DECLARE_METATYPE(Routine)

void tst_CallPanelPainter::canvasStateLeftBehind_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<QColor>("pen");
    QTest::addColumn<QColor>("brush");
    QTest::addColumn<QColor>("fontColor");
    QTest::addColumn<int>("fontPixels");

    // Magenta, cyan, gray and 20 pixels stand for "left as it was".
    const QColor pen = Qt::magenta;
    const QColor brush = Qt::cyan;
    const QColor font = Qt::gray;
    QTest::newRow("ClearDrawing") << Routine::ClearDrawing << kBlack << kBtnFace << kWindowText
                                  << 13;
    QTest::newRow("DoDrawCallPanel")
        << Routine::DoDrawCallPanel << kBlack << InactiveCaption() << font << 20;
    QTest::newRow("DrawValues") << Routine::DrawValues << kBlack << kBtnFace << kBtnText << 20;
    QTest::newRow("DrawPivot") << Routine::DrawPivot << pen << brush << font << 13;
    QTest::newRow("DrawMarkers") << Routine::DrawMarkers << kBlack << kBtnFace << kBtnText << 20;
}

// What each routine leaves for the next one to rely on.
void tst_CallPanelPainter::canvasStateLeftBehind()
{
    QFETCH(Routine, routine);
    QFETCH(QColor, pen);
    QFETCH(QColor, brush);
    QFETCH(QColor, fontColor);
    QFETCH(int, fontPixels);

    DeepCall drawing(0);
    TCanvas &canvas = drawing.canvas;
    canvas.SetPenColor(Qt::magenta);
    canvas.SetBrushColor(Qt::cyan);
    canvas.SetFontColor(Qt::gray);
    canvas.SetFontPixelSize(20);

    switch (routine) {
    case Routine::ClearDrawing:
        drawing.painter.ClearDrawing(ListingFont());
        break;
    case Routine::DoDrawCallPanel:
        drawing.DrawPanel();
        break;
    case Routine::DrawValues:
        drawing.painter.DrawValues(drawing.call);
        break;
    case Routine::DrawPivot:
        drawing.painter.DrawPivot(drawing.call);
        break;
    case Routine::DrawMarkers:
        drawing.painter.DrawMarkers(drawing.call);
        break;
    }
    QCOMPARE(canvas.PenColor(), pen);
    QCOMPARE(canvas.BrushColor(), brush);
    QCOMPARE(canvas.FontColor(), fontColor);
    QCOMPARE(canvas.Font().pixelSize(), fontPixels);
}

// Y = 260: all shows, but the marker row (rows 320 to 334) is cut at the
// bottom edge, and the markers' boxes cover the frame's bottom row.
void tst_CallPanelPainter::fourLevelsDownLosesTheMarkersFoot()
{
    DeepCall deep(4);
    deep.DrawPanel();
    deep.DrawRest();

    QCOMPARE(deep.At(100, 260), kBlack);
    QCOMPARE(deep.At(100, 277), kBlack);
    QCOMPARE(deep.At(1, 261), InactiveCaption());
    QVERIFY(!InkBounds(deep.canvas.Image(), Row(290), kRed).isEmpty());
    QVERIFY(!InkBounds(deep.canvas.Image(), Row(305), kBtnText).isEmpty());
    // PosL = 2: "x  " of cell 1 from x 42, its blanks over the bottom row.
    const QString markers = QStringLiteral("b8 b42 b120 b136 y336 y344 y422 y459");
    QCOMPARE(InkMismatch(deep.canvas.Image(), Row(320, 11), Glyphs(markers, 320)), QString());
    QCOMPARE(deep.At(60, 330), kBtnFace);
    QCOMPARE(deep.At(75, 330), kBlack);
}

// Y = 325: the frame's top row, sides and bottom row, the title bar's fill
// between them over the whole width, and the top of the caption, whose box
// also covers the bottom row under it.
void tst_CallPanelPainter::fiveLevelsDownShowsOnlyTheTopRows()
{
    DeepCall deep(5);
    deep.DrawPanel();
    const QImage panelOnly = deep.canvas.Image().copy();
    const int right = deep.Right();

    QCOMPARE(deep.At(200, 325), kBlack);
    QCOMPARE(deep.At(0, 327), kBlack);
    QCOMPARE(deep.At(right - 1, 327), kBlack);
    for (int y = 326; y <= 329; ++y)
        QCOMPARE(deep.At(right - 2, y), InactiveCaption());
    QCOMPARE(deep.At(right - 2, 330), kBlack);
    const QRect captionFoot(3, 330, 14 * kCell, 1);
    QVERIFY(InkBounds(deep.canvas.Image(), captionFoot, kBlack).isEmpty());
    QCOMPARE(deep.At(2, 330), kBlack);
    QCOMPARE(deep.At(3 + 14 * kCell, 330), kBlack);

    deep.DrawRest();
    QCOMPARE(deep.canvas.Image(), panelOnly);
}

void tst_CallPanelPainter::deeperCallsDrawNothing_data()
{
    QTest::addColumn<int>("depth");

    QTest::newRow("six levels down, Y 390") << 6;
    QTest::newRow("seven levels down, Y 455") << 7;
    QTest::newRow("eight levels down, Y 520") << 8;
}

void tst_CallPanelPainter::deeperCallsDrawNothing()
{
    QFETCH(int, depth);

    DeepCall deep(depth);
    const QImage before = deep.canvas.Image().copy();
    deep.DrawPanel();
    deep.DrawRest();
    QCOMPARE(deep.canvas.Image(), before);
}

// Ten values in this order nest eight levels deep; the drawing of the
// calls below the surface has no effect on the walk.
void tst_CallPanelPainter::deepestWalkRunsToItsEnd()
{
    PaintedWalk walk;
    int pauses = 0;
    QVERIFY(!walk.Walk(kDeepest, 10, [&](const PaintedWalk::Moment &) {
        ++pauses;
        return false;
    }));
    QCOMPARE(pauses, RunLookAhead::Of({kDeepest, 10}).size());
    QCOMPARE(PixelAt(walk.Image(), 1, 1), InactiveCaption());
}

void tst_CallPanelPainter::deepRunShowsEveryPanelWhole_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("deepestY");
    QTest::addColumn<bool>("markersWhole");

    QTest::newRow("ten values nesting eight levels deep") << kDeepest << 10 << 600 << 520 << true;
    QTest::newRow("seven in the worst order, five levels deep")
        << MakeValues({2, 6, 5, 1, 7, 4, 3}) << 7 << 405 << 325 << true;
    QTest::newRow("six in the worst order, four levels deep: the surface as it was")
        << MakeValues({5, 4, 1, 6, 3, 2}) << 6 << 331 << 260 << false;
}

// A run deeper than four levels: the surface reaches below its deepest
// panel, every panel shows its frame, title bar and bottom row when it is
// drawn, and the deepest panels' marker rows show whole. A run four levels
// deep keeps the surface that cuts its deepest marker row's foot off.
void tst_CallPanelPainter::deepRunShowsEveryPanelWhole()
{
    QFETCH(TFeld, values);
    QFETCH(int, count);
    QFETCH(int, height);
    QFETCH(int, deepestY);
    QFETCH(bool, markersWhole);

    const QList<WalkPause> pauses = RunLookAhead::Of({values, count});
    QStringList wrong;
    int deepestMarkers = 0;
    PaintedWalk walk;
    walk.Walk(values, count, [&](const PaintedWalk::Moment &now) {
        const QImage &image = walk.Image();
        const CallState &call = pauses.at(now.pause - 1).Call;
        const QString at = QStringLiteral("pause %1").arg(now.pause);
        if (image.size() != QSize(791, height))
            wrong << at + QStringLiteral(": surface size");
        if (call.Y == deepestY && now.step.Kind == StepKind::ScansBegin) {
            ++deepestMarkers;
            const QRect markerRow = Row(deepestY + 60);
            const bool whole = !InkBounds(image, markerRow, kBlue).isEmpty()
                && !InkBounds(image, markerRow, kYellow).isEmpty() && markerRow.bottom() < height;
            if (whole != markersWhole)
                wrong << at + QStringLiteral(": marker row");
        }
        if (!now.panelNew)
            return false;
        const int left = CallGeometry::PanelLeft(0, count, call.GrenzeL);
        const int right = CallGeometry::PanelRight(0, count, call.GrenzeR) - 1;
        const int top = call.Y;
        const bool frame = PixelAt(image, left, top) == kBlack
            && PixelAt(image, right, top) == kBlack && PixelAt(image, left, height - 1) == kBlack
            && PixelAt(image, right, height - 1) == kBlack
            && PixelAt(image, (left + right) / 2, height - 1) == kBlack
            && PixelAt(image, right, top + 40) == kBlack;
        const bool titleBar = PixelAt(image, right - 1, top + 1) == InactiveCaption()
            && PixelAt(image, right - 1, top + 16) == InactiveCaption()
            && PixelAt(image, right - 1, top + 17) == kBlack;
        if (!frame || !titleBar)
            wrong << at + QStringLiteral(": panel ") + now.panel;
        return false;
    });
    QVERIFY(deepestMarkers > 0);
    QCOMPARE(wrong, QStringList());
}

QTEST_MAIN(tst_CallPanelPainter)
#include "tst_callpanelpainter.moc"
