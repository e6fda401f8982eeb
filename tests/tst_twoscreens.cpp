#include "ChildNamed.h"
#include "Contrast.h"
#include "OpenOf.h"
#include "PaintedWalk.h"
#include "ProgramRig.h"
#include "ReadableColours.h"
#include "RunLookAhead.h"
#include "RunSession.h"
#include "ServeUntil.h"
#include "SurfaceView.h"
#include "SystemColors.h"
#include "TCanvas.h"
#include "TestSeam.h"
#include "UMain.h"
#include "UPraesentation.h"
#include "ValueSets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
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

QString TextOf(const QWidget &window, const char *label)
{
    return window.findChild<QLabel *>(QString::fromLatin1(label))->text();
}

const SurfaceView &ViewOf(const TfrmPraesentation &presentation)
{
    return *presentation.findChild<SurfaceView *>(QStringLiteral("ImgBild"));
}

const TCanvas &PictureOf(const TfrmPraesentation &presentation)
{
    return *ViewOf(presentation).Canvas();
}

// What the window's pixels on the screen show where the view is: what was
// painted there, not what the view would paint now. The screen takes and
// gives device pixels.
QImage OnScreen(const SurfaceView &view)
{
    QWidget *window = view.window();
    const QRectF logical(view.mapTo(window, QPoint(0, 0)), view.size());
    const QRect device = QRectF(logical.topLeft() * window->devicePixelRatioF(),
                                logical.size() * window->devicePixelRatioF())
                             .toRect();
    return window->screen()
        ->grabWindow(window->winId(), device.x(), device.y(), device.width(), device.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The view's surface as the screen shows it, to the pixel, where the two
// overlap; in the presentation, in the colours readable on a projector.
bool ScreenShowsSurface(const SurfaceView &view, bool readable)
{
    const QImage shown = OnScreen(view);
    QImage drawn = std::as_const(*view.Canvas()).Image().convertToFormat(QImage::Format_RGB32);
    if (readable)
        ReadableColours::Apply(drawn);
    const QRect both(QPoint(0, 0), shown.size().boundedTo(drawn.size()));
    return !both.isEmpty() && shown.copy(both) == drawn.copy(both);
}

// The main window on the screen of ratio 1, the worked example (or other
// values) walked by hand to pause `pause`, with the predictions asked there
// if `asking`, and the presentation opened with F5.
struct Presenting
{
    explicit Presenting(int pause, bool asking = false, const TFeld &values = kWorkedExample,
                        int count = 3)
    {
        MoveTo(rig.Main(), ScreenOfRatio(1));
        rig.Confirm(values, count, false);
        for (int step = 1; step <= pause; ++step) {
            if (asking && step == pause)
                ChildNamed<QCheckBox>(rig.Main(), "chkVorhersagen")->click();
            ok = ok && rig.ClickNextAndWait();
        }
        rig.Main().activateWindow();
        ok = ok && QTest::qWaitForWindowActive(&rig.Main());
        QTest::keyClick(&rig.Main(), Qt::Key_F5);
        presentation = rig.Main().Presentation();
    }

    ProgramRig rig;
    bool ok = true;
    TfrmPraesentation *presentation = nullptr;
};

} // namespace

// The program on two screens, of device pixel ratios 1 and 2.
class tst_TwoScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureFollowsTheScreen();
    void deepPictureFollowsTheScreenWhole();
    void presentationOpensOnTheOtherScreen();
    void presentationKeys_data();
    void presentationKeys();
    void presentationBlacksTheScreen_data();
    void presentationBlacksTheScreen();
    void presentationSwitchesAutomaticMode();
    void presentationKeysFollowTheStepSize();
    void presentationCloses_data();
    void presentationCloses();
    void presentationFitsTheScreen_data();
    void presentationFitsTheScreen();
    void presentationTextsAreReadable();
    void screenShowsEveryStep_data();
    void screenShowsEveryStep();
};

void tst_TwoScreens::initTestCase()
{
    QVERIFY(ScreenOfRatio(1));
    QVERIFY(ScreenOfRatio(2));
}

// Moved to the screen of ratio 2 before the first run, the surface holds no
// bitmap still. Moved there at a pause, the main window's picture is
// drawn again there, the view shows it device pixel for device pixel and
// "Bild kopieren" copies it at that ratio; the walk draws on at that ratio,
// back on the first screen at 1 again.
void tst_TwoScreens::pictureFollowsTheScreen()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    // Before anything is drawn the surface takes the ratio without a bitmap.
    MoveTo(main, ScreenOfRatio(2));
    QTRY_COMPARE(main.Surface().Ratio(), 2.0);
    QVERIFY(main.Surface().UniformColor().has_value());
    MoveTo(main, ScreenOfRatio(1));
    QTRY_COMPARE(main.Surface().Ratio(), 1.0);
    rig.Confirm(kWorkedExample, 3, false);
    for (int pause = 1; pause <= 4; ++pause)
        QVERIFY(rig.ClickNextAndWait());

    MoveTo(main, ScreenOfRatio(2));
    QTRY_COMPARE(main.Surface().Ratio(), 2.0);
    QVERIFY(main.Surface().Image() == WorkedExampleAt(2, 4));
    QVERIFY(ChildNamed<SurfaceView>(main, "ImgDarstell")
                ->grab()
                .toImage()
                .convertToFormat(QImage::Format_RGB32)
            == main.Surface().Image());
    ChildNamed<QPushButton>(main, "cmdBildKopieren")->click();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(1582, 662));

    QVERIFY(rig.ClickNextAndWait());
    QVERIFY(main.Surface().Image() == WorkedExampleAt(2, 5));

    MoveTo(main, ScreenOfRatio(1));
    QTRY_COMPARE(main.Surface().Ratio(), 1.0);
    QVERIFY(main.Surface().Image() == WorkedExampleAt(1, 5));
}

// In the middle of a deep run the window moves to the screen of ratio 2 and
// back: the picture stays whole, as deep as the run, drawn as a surface at
// that ratio draws it, and the view still shows the current call.
void tst_TwoScreens::deepPictureFollowsTheScreenWhole()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    MoveTo(main, ScreenOfRatio(1));
    rig.Confirm(kDeepest, 10, false);
    constexpr int kPause = 150;
    for (int pause = 1; pause <= kPause; ++pause)
        QVERIFY(rig.ClickNextAndWait());

    MoveTo(main, ScreenOfRatio(2));
    QTRY_COMPARE(main.Surface().Ratio(), 2.0);
    PaintedWalk fresh;
    fresh.canvas.SetRatio(2);
    fresh.Walk(kDeepest, 10, PaintedWalk::AtPause(kPause));
    QCOMPARE(main.Surface().Image().size(), QSize(1582, 1200));
    QVERIFY(main.Surface().Image() == fresh.Image());
    QVERIFY(rig.ClickNextAndWait());
    const auto *view = main.findChild<SurfaceView *>(QStringLiteral("ImgDarstell"));
    const int top = main.Session().History().EntryOnView().Call.Y;
    QVERIFY(view->ScrolledTo() <= top && top + 75 <= view->ScrolledTo() + view->height());

    MoveTo(main, ScreenOfRatio(1));
    QTRY_COMPARE(main.Surface().Ratio(), 1.0);
    QCOMPARE(main.Surface().Image().size(), QSize(791, 600));
}

void tst_TwoScreens::presentationOpensOnTheOtherScreen()
{
    Presenting on(4);
    QVERIFY(on.ok);
    QVERIFY(on.presentation);
    QCOMPARE(on.presentation->windowTitle(), QStringLiteral("Zerlegomat – Präsentation"));
    QCOMPARE(on.presentation->screen(), ScreenOfRatio(2));
    QVERIFY(on.presentation->isFullScreen());
    QCOMPARE(on.presentation->geometry(), ScreenOfRatio(2)->geometry());
}

void tst_TwoScreens::presentationKeys_data()
{
    QTest::addColumn<QTestEventList>("input");
    QTest::addColumn<bool>("asking");
    QTest::addColumn<int>("entry");

    const QList<std::pair<const char *, Qt::Key>> onKeys{
        {"Right", Qt::Key_Right}, {"Down", Qt::Key_Down},     {"PageDown", Qt::Key_PageDown},
        {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
    for (const auto &[name, key] : onKeys) {
        QTestEventList input;
        input.addKeyClick(key);
        QTest::addRow("%s goes on", name) << input << false << 5;
    }
    QTestEventList click;
    click.addMouseClick(Qt::LeftButton);
    QTest::newRow("a click goes on") << click << false << 5;
    QTestEventList onQuestion;
    onQuestion.addKeyClick(Qt::Key_PageDown);
    QTest::newRow("PageDown on an open question goes on") << onQuestion << true << 5;

    const QList<std::pair<const char *, Qt::Key>> backKeys{{"Left", Qt::Key_Left},
                                                           {"Up", Qt::Key_Up},
                                                           {"PageUp", Qt::Key_PageUp},
                                                           {"Backspace", Qt::Key_Backspace}};
    for (const auto &[name, key] : backKeys) {
        QTestEventList input;
        input.addKeyClick(key);
        QTest::addRow("%s goes back", name) << input << false << 3;
    }
    QTestEventList home;
    home.addKeyClick(Qt::Key_Home);
    QTest::newRow("Home goes to entry 1") << home << false << 0;
    QTestEventList end;
    end.addKeyClick(Qt::Key_Home);
    end.addKeyClick(Qt::Key_End);
    QTest::newRow("End goes to the newest entry") << end << false << 4;
    QTestEventList blackAndBack;
    blackAndBack.addKeyClick(Qt::Key_B);
    blackAndBack.addKeyClick(Qt::Key_Period);
    QTest::newRow("B and . leave the entry") << blackAndBack << false << 4;
}

// At pause 5 (entry 4), a key in the presentation: the session shows the
// entry expected, the main window follows, and the presentation shows it
// with the picture drawn at its own scale.
void tst_TwoScreens::presentationKeys()
{
    QFETCH(QTestEventList, input);
    QFETCH(bool, asking);
    QFETCH(int, entry);

    Presenting on(5, asking);
    QVERIFY(on.ok);
    TfrmMain &main = on.rig.Main();
    QCOMPARE(OpenOf(main.Session(), Aid::Predictions).has_value(), asking);
    input.simulate(on.presentation);

    QTRY_COMPARE(main.Session().History().OnView(), entry);
    QVERIFY(on.rig.WaitForPauseOrEnd());
    QVERIFY(!OpenOf(main.Session(), Aid::Predictions));
    QCOMPARE(TextOf(*on.presentation, "lblZaehler"),
             ChildNamed<QLabel>(main, "lblSchrittzaehler")->text());
    QCOMPARE(TextOf(*on.presentation, "lblErklaerung"),
             ChildNamed<QLineEdit>(main, "edtExplain")->text());
    QVERIFY(!on.presentation->Blacked());
    QCOMPARE(on.presentation->findChild<SurfaceView *>(QStringLiteral("ImgBild"))
                 ->accessibleDescription(),
             ChildNamed<SurfaceView>(main, "ImgDarstell")->accessibleDescription());
    const TCanvas &shown = PictureOf(*on.presentation);
    const qreal ratio = on.presentation->Scale() * on.presentation->devicePixelRatioF();
    QCOMPARE(shown.Ratio(), ratio);
    QVERIFY(shown.Image() == WorkedExampleAt(ratio, entry + 1));
}

void tst_TwoScreens::presentationBlacksTheScreen_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("B") << int(Qt::Key_B);
    QTest::newRow(".") << int(Qt::Key_Period);
}

// Black with nothing on it, and back with the same key.
void tst_TwoScreens::presentationBlacksTheScreen()
{
    QFETCH(int, key);

    Presenting on(2);
    QTest::keyClick(on.presentation, Qt::Key(key));
    QVERIFY(on.presentation->Blacked());
    const QImage black = on.presentation->grab().toImage();
    QCOMPARE(QColor(black.pixel(black.width() / 2, black.height() / 3)), QColor(Qt::black));
    QCOMPARE(QColor(black.pixel(10, 10)), QColor(Qt::black));
    QTest::keyClick(on.presentation, Qt::Key(key));
    QVERIFY(!on.presentation->Blacked());
    const QImage back = on.presentation->grab().toImage();
    QVERIFY(QColor(back.pixel(back.width() / 2, back.height() / 3)) != QColor(Qt::black));
}

// "P" ticks and unticks the main window's "Automatisch fortfahren": the
// walk paused on the projector goes on by itself, and stops again.
void tst_TwoScreens::presentationSwitchesAutomaticMode()
{
    Presenting on(2);
    QVERIFY(on.ok);
    TfrmMain &main = on.rig.Main();
    const bool before = main.Session().State().Automatic;
    for (const bool automatic : {!before, before}) {
        QTest::keyClick(on.presentation, Qt::Key_P);
        QCOMPARE(main.Session().State().Automatic, automatic);
        QCOMPARE(ChildNamed<QCheckBox>(main, "chkAutomatisch")->isChecked(), automatic);
        QCOMPARE(TestSeam::StepTimer(main.Session()).isActive(), automatic);
    }
    QCOMPARE(main.Session().History().OnView(), 1);
}

// With the main window's "Ganzer Lauf", the forward keys go through the run
// to its end as "Schritt vor" does, and the back keys to entry 1; with the
// run ended, the forward keys start the next, as the step button does.
void tst_TwoScreens::presentationKeysFollowTheStepSize()
{
    Presenting on(2, false, kFiveValues, 5);
    QVERIFY(on.ok);
    TfrmMain &main = on.rig.Main();
    const auto entries = static_cast<qint32>(RunLookAhead::Of({kFiveValues, 5}).size()) + 1;
    ChildNamed<QComboBox>(main, "cboSchrittweite")->setCurrentIndex(3);

    QTest::keyClick(on.presentation, Qt::Key_PageDown);
    QVERIFY(ServeUntil([&] { return main.Session().State().WalkStill; }));
    QCOMPARE(main.Session().History().Size(), entries);
    QCOMPARE(main.Session().State().Current, RunSession::Phase::Finished);
    QCOMPARE(TextOf(*on.presentation, "lblZaehler"),
             ChildNamed<QLabel>(main, "lblSchrittzaehler")->text());

    QTest::keyClick(on.presentation, Qt::Key_Left);
    QCOMPARE(main.Session().History().OnView(), 0);
    QTest::keyClick(on.presentation, Qt::Key_End);
    QTest::keyClick(on.presentation, Qt::Key_Space);
    QVERIFY(ServeUntil([&] { return main.Session().State().WalkStill; }));
    QCOMPARE(main.Session().History().Size(), 1);
}

void tst_TwoScreens::presentationCloses_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("F5") << int(Qt::Key_F5);
}

void tst_TwoScreens::presentationCloses()
{
    QFETCH(int, key);

    Presenting on(2);
    QVERIFY(on.presentation->isVisible());
    QTest::keyClick(on.presentation, Qt::Key(key));
    QVERIFY(!on.presentation->isVisible());
    QVERIFY(on.rig.Main().isVisible());
    QCOMPARE(on.rig.Main().Session().History().OnView(), 1);
}

void tst_TwoScreens::presentationFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pictureRows");

    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << false << kWorkedExample << 3 << 331;
    QTest::newRow("smaller than the picture")
        << QSize(600, 300) << true << kWorkedExample << 3 << 331;
    QTest::newRow("wide and low, 1920 x 600")
        << QSize(1920, 600) << false << kWorkedExample << 3 << 331;
    QTest::newRow("deepest ten, 1920 x 1080")
        << QSize(1920, 1080) << false << kDeepest << 10 << 600;
    QTest::newRow("deepest ten, wide and low, 1920 x 600")
        << QSize(1920, 600) << true << kDeepest << 10 << 600;
}

// The picture and its three lines inside the window, the picture as wide as
// it can be, drawn at the scale it is shown at: scaled down where the
// screen is smaller than the picture, never cut off. A deep run's picture
// is shown whole, as high as its surface, without a scroll bar.
void tst_TwoScreens::presentationFitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(bool, smaller);
    QFETCH(TFeld, values);
    QFETCH(int, count);
    QFETCH(int, pictureRows);

    Presenting on(3, false, values, count);
    on.presentation->showNormal();
    on.presentation->resize(screen);
    QTRY_COMPARE(on.presentation->size(), screen);
    const QWidget *picture = on.presentation->findChild<SurfaceView *>(QStringLiteral("ImgBild"));
    const QRect counter
        = on.presentation->findChild<QLabel *>(QStringLiteral("lblZaehler"))->geometry();
    QVERIFY(on.presentation->rect().contains(picture->geometry()));
    QVERIFY(on.presentation->rect().contains(counter));
    QVERIFY(picture->geometry().bottom() < counter.top());
    QCOMPARE(on.presentation->Scale() < 1, smaller);
    QVERIFY(screen.width() - picture->width() <= 2 * 8 + 1
            || screen.height() - counter.bottom() <= 2 * 8 + 1);
    const TCanvas &shown = PictureOf(*on.presentation);
    QCOMPARE(shown.Ratio(), on.presentation->Scale() * on.presentation->devicePixelRatioF());
    QCOMPARE(shown.Image().size(), shown.DeviceSize());
    QCOMPARE(shown.Rect().height(), pictureRows);
    QVERIFY(std::abs(picture->height() - pictureRows * on.presentation->Scale()) <= 1);
    QVERIFY(!picture->findChild<QScrollBar *>(QStringLiteral("surfaceScrollBar"))->isVisible());
}

// Measured on what the presentation shows of a deep run at 1920 x 1080: no
// pixel of the pure yellow or red, the right part's markers in dark amber,
// the values in dark red, and every ink at least 4.5 : 1 against the face it
// is drawn on, the captions against their title bars. The main window keeps
// the colours the picture is drawn in.
void tst_TwoScreens::presentationTextsAreReadable()
{
    Presenting on(20, false, kDeepest, 10);
    QVERIFY(on.ok);
    on.presentation->showNormal();
    on.presentation->resize(1920, 1080);
    QTRY_COMPARE(on.presentation->size(), QSize(1920, 1080));
    const QImage shown = const_cast<SurfaceView &>(ViewOf(*on.presentation))
                             .grab()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);

    const SystemColors::ColorTable colours = SystemColors::ColorTable::Current();
    const QColor face = colours[SystemColors::clBtnFace];
    const QColor titleBar = colours[SystemColors::clInactiveCaption];
    QVERIFY(!HasPixelOf(shown, QColor(255, 255, 0)));
    QVERIFY(!HasPixelOf(shown, QColor(255, 0, 0)));
    QVERIFY(HasPixelOf(shown, QColor(140, 85, 0)));
    QVERIFY(HasPixelOf(shown, QColor(170, 0, 0)));
    QVERIFY(HasPixelOf(shown, QColor(0, 0, 255)));
    QCOMPARE(InkBelowContrast(shown, face, {titleBar}, 4.5), QString());
    for (const SystemColors::TColor caption : {SystemColors::clWindowText, SystemColors::clBtnText})
        QVERIFY(ContrastRatio(colours[caption], titleBar) >= 4.5);

    const QImage inTheWindow
        = on.rig.Main().findChild<SurfaceView *>(QStringLiteral("ImgDarstell"))->grab().toImage();
    QVERIFY(HasPixelOf(inTheWindow, QColor(255, 255, 0)));
    QVERIFY(HasPixelOf(inTheWindow, QColor(255, 0, 0)));
}

void tst_TwoScreens::screenShowsEveryStep_data()
{
    QTest::addColumn<bool>("presenting");

    QTest::newRow("main window") << false;
    QTest::newRow("presentation") << true;
}

// A view repaints only what a step drew. Whatever it leaves out stays on the
// screen as it was: after every step of the run, forwards and back again,
// the screen shows the picture of that step. Both on the screen of ratio 1,
// whose window pixels the offscreen platform keeps one to one: the
// presentation at a fractional scale there. Five values pass a keyframe
// of the replay, which going back draws on from.
void tst_TwoScreens::screenShowsEveryStep()
{
    QFETCH(bool, presenting);

    Presenting on(1, false, kFiveValues, 5);
    QVERIFY(on.ok);
    RunSession &session = on.rig.Main().Session();
    QWidget *keys = &on.rig.Main();
    const SurfaceView *view = ChildNamed<SurfaceView>(on.rig.Main(), "ImgDarstell");
    if (presenting) {
        on.presentation->Present(ScreenOfRatio(2));
        QTRY_COMPARE(on.presentation->screen(), ScreenOfRatio(1));
        QTRY_COMPARE(PictureOf(*on.presentation).Ratio(), on.presentation->Scale());
        QVERIFY(on.presentation->Scale() != std::floor(on.presentation->Scale()));
        keys = on.presentation;
        view = &ViewOf(*on.presentation);
    } else {
        on.presentation->close();
    }
    const auto step = [&](Qt::Key key) {
        if (presenting)
            QTest::keyClick(keys, key);
        else if (key == Qt::Key_Right)
            session.GoOn();
        else
            session.Step(StepDirection::Back);
        return on.rig.WaitForPauseOrEnd();
    };
    QTRY_VERIFY(ScreenShowsSurface(*view, presenting));
    while (!on.rig.RunFinished()) {
        QVERIFY(step(Qt::Key_Right));
        QTRY_VERIFY2(ScreenShowsSurface(*view, presenting),
                     qPrintable(QStringLiteral("entry %1").arg(session.History().OnView())));
    }
    while (session.History().OnView() > 0) {
        QVERIFY(step(Qt::Key_Left));
        QTRY_VERIFY2(
            ScreenShowsSurface(*view, presenting),
            qPrintable(QStringLiteral("back at entry %1").arg(session.History().OnView())));
    }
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
