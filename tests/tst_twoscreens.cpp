#include "PaintedWalk.h"
#include "ProgramRig.h"
#include "UMain.h"
#include "ValueSets.h"

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

QScreen *ScreenOfRatio(qreal ratio)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio)
            return screen;
    }
    return nullptr;
}

// The worked example's picture at pause `pause`, drawn at `ratio`.
QImage WorkedExampleAt(qreal ratio, int pause)
{
    PaintedWalk walk;
    walk.canvas.SetRatio(ratio);
    walk.Walk(kWorkedExample, 3, PaintedWalk::AtPause(pause));
    return walk.Image().copy();
}

void MoveTo(QWidget &window, QScreen *screen)
{
    window.windowHandle()->setScreen(screen);
    window.setGeometry(screen->availableGeometry());
}

} // namespace

// The program on two screens, of device pixel ratios 1 and 2.
class tst_TwoScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureFollowsTheScreen();
};

void tst_TwoScreens::initTestCase()
{
    QVERIFY(ScreenOfRatio(1));
    QVERIFY(ScreenOfRatio(2));
}

// Moved to the screen of ratio 2 at a pause, the main window's picture is
// drawn again there, the view shows it device pixel for device pixel and
// "Bild kopieren" copies it at that ratio; the walk draws on at that ratio,
// back on the first screen at 1 again.
void tst_TwoScreens::pictureFollowsTheScreen()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    MoveTo(main, ScreenOfRatio(1));
    rig.Confirm(kWorkedExample, 3, false);
    for (int pause = 1; pause <= 4; ++pause)
        QVERIFY(rig.ClickNextAndWait());

    MoveTo(main, ScreenOfRatio(2));
    QTRY_COMPARE(main.Surface().Ratio(), 2.0);
    QVERIFY(main.Surface().Image() == WorkedExampleAt(2, 4));
    QVERIFY(main.ImgDarstell->grab().toImage().convertToFormat(QImage::Format_RGB32)
            == main.Surface().Image());
    main.cmdBildKopieren->click();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(1582, 662));

    QVERIFY(rig.ClickNextAndWait());
    QVERIFY(main.Surface().Image() == WorkedExampleAt(2, 5));

    MoveTo(main, ScreenOfRatio(1));
    QTRY_COMPARE(main.Surface().Ratio(), 1.0);
    QVERIFY(main.Surface().Image() == WorkedExampleAt(1, 5));
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZM_TWO_SCREENS);
    QApplication app(argc, argv);
    tst_TwoScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_twoscreens.moc"
