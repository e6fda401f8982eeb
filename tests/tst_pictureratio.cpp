#include "CallGeometry.h"
#include "DistinctColours.h"
#include "PaintedWalk.h"
#include "SurfaceProbe.h"
#include "SystemColors.h"
#include "ValueSets.h"
#include "WalkTexts.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace DistinctColours;
using namespace SurfaceProbe;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);

// The end of the worked example: every panel of the run, the first call's
// values, pivot label and markers.
struct WorkedExampleEnd : PaintedWalk
{
    explicit WorkedExampleEnd(qreal ratio)
    {
        canvas.SetRatio(ratio);
        Walk(kWorkedExample, 3);
    }
};

// The device pixels of logical pixel (x, y), with edges rounded as the
// table's expected sizes are.
QRect Block(qreal ratio, int x, int y)
{
    const auto edge
        = [ratio](int logical) { return static_cast<int>(std::floor(logical * ratio + 0.5)); };
    return QRect(QPoint(edge(x), edge(y)), QPoint(edge(x + 1) - 1, edge(y + 1) - 1));
}

QRect Blocks(qreal ratio, const QRect &logical)
{
    return Block(ratio, logical.left(), logical.top())
        | Block(ratio, logical.right(), logical.bottom());
}

bool IsInk(QRgb pixel)
{
    for (const QColor &ink : {kRed, kBlue, kYellow, kBtnText, kWindowText}) {
        if (pixel == ink.rgb())
            return true;
    }
    return false;
}

// No text ink within `reach` logical pixels of (x, y).
bool FarFromText(const QImage &reference, int x, int y, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint at(x + dx, y + dy);
            if (reference.rect().contains(at) && IsInk(reference.pixel(at)))
                return false;
        }
    }
    return true;
}

// One colour over a whole block.
bool Uniform(const QImage &image, const QRect &block)
{
    const QRgb first = image.pixel(block.topLeft());
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

} // namespace

// The picture at device pixel ratios from below 1 to 3, against the same
// picture at 1, whose pixels the other tests hold to the drawing rules.
class tst_PictureRatio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnAtTheRatio_data();
    void drawnAtTheRatio();
    void brokenRatioCountsAsOne_data();
    void brokenRatioCountsAsOne();
};

void tst_PictureRatio::initTestCase()
{
    DistinctColours::UseAsSystemColours();
}

void tst_PictureRatio::drawnAtTheRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("deviceSize");
    // Whether each logical pixel has device pixels of its own.
    QTest::addColumn<bool>("exact");
    // Whether the glyphs must show detail finer than a logical pixel.
    QTest::addColumn<bool>("finer");

    QTest::newRow("0.8, smaller than the picture") << 0.8 << QSize(633, 265) << false << false;
    QTest::newRow("1, the picture as specified") << 1.0 << QSize(791, 331) << true << false;
    QTest::newRow("1.25, edges between device pixels") << 1.25 << QSize(989, 414) << true << false;
    QTest::newRow("1.5, edges between device pixels") << 1.5 << QSize(1187, 497) << true << true;
    QTest::newRow("2") << 2.0 << QSize(1582, 662) << true << true;
    QTest::newRow("3") << 3.0 << QSize(2373, 993) << true << true;
}

// Away from text every device pixel has the colour of its logical pixel at
// 1: frames, title bars and their fills meet without seams and lie where
// they should. Below 1, where logical pixels share device pixels, no fill
// leaks through a frame or line. The glyphs of a value and of the pivot label stay within the
// device pixels of their boxes, are of a face scaled with the ratio, and
// above 1.25 are drawn finer than a logical pixel, as no enlarged 1x
// picture is.
void tst_PictureRatio::drawnAtTheRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, deviceSize);
    QFETCH(bool, exact);
    QFETCH(bool, finer);

    const WorkedExampleEnd reference(1);
    const WorkedExampleEnd scaled(ratio);
    const QImage &one = reference.Image();
    const QImage &image = scaled.Image();
    QCOMPARE(image.size(), deviceSize);
    QCOMPARE(image.devicePixelRatio(), ratio);

    // The first call's body, between its pivot label and its values: a title
    // bar's fill that leaked through a frame or line would show here.
    const QRect body = Block(ratio, 200, 27);
    QCOMPARE(PixelAt(image, body.left(), body.top()), kBtnFace);

    QStringList wrong;
    for (int y = 0; exact && y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (!FarFromText(one, x, y, 1))
                continue;
            const QRect block = Block(ratio, x, y) & image.rect();
            if (block.isEmpty())
                continue;
            if (!Uniform(image, block) || image.pixel(block.topLeft()) != one.pixel(x, y))
                wrong << QStringLiteral("(%1,%2)").arg(x).arg(y);
        }
    }
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QString::number(wrong.size()) + QStringLiteral(" pixels: ")
                        + wrong.mid(0, 12).join(QLatin1Char(' '))));

    const QRect value = TextBox(CallGeometry::Anchor(0, 3, 1), CallGeometry::Panel::kValueRow, 1);
    const QString label = WalkTexts::PivotLabel(1);
    const QRect pivot(CallGeometry::Panel::kPivotLabelX, CallGeometry::Panel::kPivotLabelY,
                      7 * int(label.size()), 14);
    const QList<Ink> glyphs{{value, kRed}, {pivot, kBtnText}};
    for (const Ink &glyph : glyphs) {
        const QRect inkAtOne = InkBounds(one, glyph.box, glyph.color);
        QVERIFY(!inkAtOne.isEmpty());
        const QRect around = Blocks(ratio, glyph.box.adjusted(-2, -2, 2, 2)) & image.rect();
        const QRect ink = InkBounds(image, around, glyph.color);
        QVERIFY2(Blocks(ratio, glyph.box).contains(ink), qPrintable(glyph.color.name()));
        QVERIFY2(
            std::abs(ink.height() - inkAtOne.height() * ratio) <= ratio + 1,
            qPrintable(
                QStringLiteral("ink %1 high, %2 at 1").arg(ink.height()).arg(inkAtOne.height())));
        if (!finer)
            continue;
        bool mixed = false;
        for (int y = glyph.box.top(); y <= glyph.box.bottom() && !mixed; ++y) {
            for (int x = glyph.box.left(); x <= glyph.box.right() && !mixed; ++x)
                mixed = !Uniform(image, Block(ratio, x, y));
        }
        QVERIFY2(mixed, "every logical pixel of the glyphs is one colour: an enlarged 1x picture");
    }
}

void tst_PictureRatio::brokenRatioCountsAsOne_data()
{
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("0") << 0.0;
    QTest::newRow("NaN") << std::numeric_limits<qreal>::quiet_NaN();
    QTest::newRow("negative") << -2.0;
    QTest::newRow("infinite") << std::numeric_limits<qreal>::infinity();
}

void tst_PictureRatio::brokenRatioCountsAsOne()
{
    QFETCH(qreal, ratio);

    const WorkedExampleEnd reference(1);
    const WorkedExampleEnd broken(ratio);
    QCOMPARE(broken.canvas.Ratio(), 1.0);
    QCOMPARE(broken.Image(), reference.Image());
}

QTEST_MAIN(tst_PictureRatio)
#include "tst_pictureratio.moc"
