#include "ChildNamed.h"
#include "HandshakeLatch.h"
#include "ProgramRig.h"
#include "ScrollingContent.h"
#include "ServeUntil.h"
#include "SystemColors.h"
#include "TQuicksort.h"
#include "TestSeam.h"
#include "UEinstell.h"
#include "UInfo.h"
#include "UMain.h"
#include "WalkRecorder.h"
#include "WalkTexts.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>

#include <optional>

using CloseAt = std::optional<HandshakePoint>;
Q_DECLARE_METATYPE(CloseAt)

namespace {

const QString kStart = QStringLiteral("Sortieren");
const QString kStep = QStringLiteral("Nächster Schritt");

QString AccessibleName(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class tst_UMain : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void drawingShowsTheSurface();
    void showingAgainKeepsTheOneWorker();
    void leavingSettingsWithoutOk_data();
    void leavingSettingsWithoutOk();
    void manualRunOverTheWorkedExample_data();
    void manualRunOverTheWorkedExample();
    void secondRunRepeatsTheFirst();
    void automaticRunFollowsTheTimer();
    void clickWhileTheTimerRunsKeepsItsPeriod();
    void timerLeftOverAtTheEndStartsNoRun();
    void closingEndsPromptly_data();
    void closingEndsPromptly();
    void walkGoesOnBehindTheInfoDialog();
    void accessibleNamesFollowTheState();
    void scrollsOnlyWhereTheScreenIsSmallerThanTheLayout_data();
    void scrollsOnlyWhereTheScreenIsSmallerThanTheLayout();
    void focusedControlIsScrolledIntoViewWhole_data();
    void focusedControlIsScrolledIntoViewWhole();
};

void tst_UMain::startState()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();

    QVERIFY(ChildNamed<ListingView>(main, "lbxQuickSource")->selectedItems().isEmpty());
    QCOMPARE(ChildNamed<ListingView>(main, "lbxQuickSource")->count(), 21);
    QCOMPARE(ChildNamed<ListingView>(main, "lbxQuickSource")->item(3)->text(), QString());
    QCOMPARE(ChildNamed<ListingView>(main, "lbxQuickSource")->item(5)->text(),
             QStringLiteral("           Pivot: INTEGER;"));
    QVERIFY(ChildNamed<QLineEdit>(main, "edtExplain")->text().isEmpty());
    QVERIFY(ChildNamed<QLineEdit>(main, "edtExplain")->isReadOnly());
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdNext")->text(), kStart);
    QVERIFY(!ChildNamed<QPushButton>(main, "cmdNext")->isEnabled());
    QVERIFY(ChildNamed<QPushButton>(main, "cmdEinstell")->isEnabled());
    QVERIFY(TestSeam::Automatic(main.Session()));
    QVERIFY(TestSeam::Worker(main.Session()));
    QVERIFY(!TestSeam::StepTimer(main.Session()).isActive());
    QVERIFY(main.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(ServeUntil([&] {
        return QApplication::focusWidget() == ChildNamed<ListingView>(main, "lbxQuickSource");
    }));
}

// The drawing shows the surface as it stands: cleared to the face colour of
// the desktop's buttons before the first run, the panels once a run draws.
void tst_UMain::drawingShowsTheSurface()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    const QColor cleared = SystemColors::ColorTable::Current()[SystemColors::clBtnFace];
    QImage shown = ChildNamed<SurfaceView>(main, "ImgDarstell")
                       ->grab()
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(cleared);
    QVERIFY(shown == expected);
    // Shown without a bitmap, which would cost a megabyte at start-up.
    QVERIFY(main.Surface().UniformColor().has_value());

    rig.Confirm(kWorkedExample, 3, false);
    for (int press = 0; press < 6; ++press)
        QVERIFY(rig.ClickNextAndWait());
    shown = ChildNamed<SurfaceView>(main, "ImgDarstell")
                ->grab()
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
    QVERIFY(shown != expected);
    QVERIFY(shown == main.Surface().Image().copy(QRect(QPoint(0, 0), shown.size())));
}

void tst_UMain::showingAgainKeepsTheOneWorker()
{
    ProgramRig rig;
    const TQuicksort *const worker = TestSeam::Worker(rig.Main().Session());
    rig.Main().showMinimized();
    rig.Main().hide();
    rig.Main().ShowCoveringScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.Main()));

    QCOMPARE(TestSeam::Worker(rig.Main().Session()), worker);
    QCOMPARE(rig.Main().Session().findChildren<TQuicksort *>().size(), 1);
}

void tst_UMain::leavingSettingsWithoutOk_data()
{
    QTest::addColumn<bool>("confirmedBefore");
    QTest::newRow("before the first OK") << false;
    QTest::newRow("after an OK") << true;
}

void tst_UMain::leavingSettingsWithoutOk()
{
    QFETCH(bool, confirmedBefore);
    ProgramRig rig;
    if (confirmedBefore)
        rig.Confirm(kWorkedExample, 3, false);

    rig.OpenSettings([](TfrmEinstell &) {});
    QCOMPARE(ChildNamed<QPushButton>(rig.Main(), "cmdNext")->isEnabled(), confirmedBefore);
}

void tst_UMain::manualRunOverTheWorkedExample_data()
{
    QTest::addColumn<QList<int>>("keys");

    QTest::newRow("pressed with the mouse") << QList<int>{};
    // No button of the window is its default one, so the keys go to the focused button.
    QTest::newRow("Return and keypad Enter in turn on the focused button")
        << QList<int>{Qt::Key_Return, Qt::Key_Enter};
}

// The course of use in manual mode: every press shows exactly the next step
// of the walk, and the last one ends the run.
void tst_UMain::manualRunOverTheWorkedExample()
{
    QFETCH(QList<int>, keys);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kWorkedExample, 3, false);
    QVERIFY(ChildNamed<QPushButton>(main, "cmdNext")->isEnabled());
    QVERIFY(!TestSeam::Automatic(main.Session()));
    int presses = 0;
    const auto pressNext = [&] {
        if (keys.isEmpty()) {
            QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdNext"), Qt::LeftButton);
        } else {
            ChildNamed<QPushButton>(main, "cmdNext")->setFocus(Qt::TabFocusReason);
            QTest::keyClick(ChildNamed<QPushButton>(main, "cmdNext"),
                            Qt::Key(keys.at(presses % keys.size())));
        }
        ++presses;
        return rig.WaitForPauseOrEnd();
    };

    const QList<StepView> expected = RecordedPauses(kWorkedExample, 3);
    for (const StepView &pause : expected) {
        QVERIFY(pressNext());
        QCOMPARE(rig.OnView(), pause);
        QCOMPARE(ChildNamed<QPushButton>(main, "cmdNext")->text(), kStep);
        QVERIFY(!ChildNamed<QPushButton>(main, "cmdEinstell")->isEnabled());
        QVERIFY(!TestSeam::StepTimer(main.Session()).isActive());
    }

    QVERIFY(pressNext());
    QVERIFY(rig.RunFinished());
    QCOMPARE(rig.OnView(), (StepView{20, QStringLiteral("Array wurde komplett sortier !!!! ")}));
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdNext")->text(), kStart);
    QVERIFY(ChildNamed<QPushButton>(main, "cmdNext")->isEnabled());
    QVERIFY(ChildNamed<QPushButton>(main, "cmdEinstell")->isEnabled());
}

void tst_UMain::secondRunRepeatsTheFirst()
{
    ProgramRig rig;
    rig.Confirm(kWorkedExample, 3, false);
    for (int run = 0; run < 2; ++run) {
        QList<StepView> shown;
        do {
            QVERIFY(rig.ClickNextAndWait());
            shown.append(rig.OnView());
        } while (!rig.RunFinished());
        shown.removeLast();
        QCOMPARE(shown, RecordedPauses(kWorkedExample, 3));
    }
}

// Each tick samples the step on view before it lets the walk go on.
void tst_UMain::automaticRunFollowsTheTimer()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kWorkedExample, 3, true);
    QVERIFY(TestSeam::Automatic(main.Session()));
    SetInterval(main, 5);

    QList<StepView> atTicks;
    connect(&TestSeam::StepTimer(main.Session()), &QTimer::timeout, this,
            [&] { atTicks.append(rig.OnView()); });
    QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdNext"), Qt::LeftButton);

    QVERIFY(ServeUntil([&] {
        return rig.RunFinished() && ChildNamed<QPushButton>(main, "cmdEinstell")->isEnabled();
    }));
    QCOMPARE(atTicks, RecordedPauses(kWorkedExample, 3));
    QVERIFY(!TestSeam::StepTimer(main.Session()).isActive());
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdNext")->text(), kStart);
}

// A press while the timer runs releases the next step at once; the period
// under way runs on rather than starting over. Measured by the timer itself:
// whatever time passes from just before the press to the next pause is gone
// from its remaining time too, however long a busy machine takes meanwhile,
// while a restarted timer would have the time it had already run back.
void tst_UMain::clickWhileTheTimerRunsKeepsItsPeriod()
{
    // Long enough that no tick comes while the test looks.
    constexpr int kPeriod = 60000;
    // How long the timer has run at the press: what a restart would give back.
    constexpr int kRunBeforePress = 200;
    // The remaining time is counted in whole milliseconds.
    constexpr int kRounding = 2;
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kWorkedExample, 3, true);
    SetInterval(main, kPeriod);
    const QList<StepView> pauses = RecordedPauses(kWorkedExample, 3);

    QVERIFY(rig.ClickNextAndWait());
    QVERIFY(TestSeam::StepTimer(main.Session()).isActive());
    int remainingBefore = -1;
    QElapsedTimer sincePress;
    QTimer::singleShot(kRunBeforePress, ChildNamed<QPushButton>(main, "cmdNext"), [&] {
        remainingBefore = TestSeam::StepTimer(main.Session()).remainingTime();
        sincePress.start();
        QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdNext"), Qt::LeftButton);
    });
    QVERIFY(ServeUntil([&] { return remainingBefore >= 0; }));
    QVERIFY(rig.WaitForPauseOrEnd());
    const qint64 passed = sincePress.elapsed();
    const int remainingAfter = TestSeam::StepTimer(main.Session()).remainingTime();

    QCOMPARE(rig.OnView(), pauses.at(1));
    QVERIFY(TestSeam::StepTimer(main.Session()).isActive());
    QVERIFY2(remainingAfter + passed <= remainingBefore + kRounding,
             qPrintable(QStringLiteral("%1 ms left before the press, %2 ms after it, %3 ms later")
                            .arg(remainingBefore)
                            .arg(remainingAfter)
                            .arg(passed)));
}

// Automatic mode, every step advanced by the button: the timer armed by the
// last pause is stopped with the run, so it cannot start the next one.
void tst_UMain::timerLeftOverAtTheEndStartsNoRun()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kWorkedExample, 3, true);
    SetInterval(main, 60000);

    do {
        QVERIFY(rig.ClickNextAndWait());
    } while (!rig.RunFinished());

    QVERIFY(!TestSeam::StepTimer(main.Session()).isActive());
    TestSeam::Tick(main.Session());
    QVERIFY(rig.RunFinished());
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdNext")->text(), kStart);
}

void tst_UMain::closingEndsPromptly_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<CloseAt>("point");
    QTest::addColumn<bool>("hold");
    QTest::addColumn<bool>("byButton");

    // No point: at the third pause.
    QTest::newRow("paused, by the button") << false << CloseAt() << false << true;
    QTest::newRow("paused, by the system") << false << CloseAt() << false << false;
    QTest::newRow("automatic, timer running") << true << CloseAt() << false << false;
    QTest::newRow("hand-over posted")
        << false << CloseAt(HandshakePoint::HandOverPosting) << false << true;
    QTest::newRow("drawing") << true << CloseAt(HandshakePoint::Drawing) << true << false;
}

void tst_UMain::closingEndsPromptly()
{
    QFETCH(bool, automatic);
    QFETCH(CloseAt, point);
    QFETCH(bool, hold);
    QFETCH(bool, byButton);

    auto rig = std::make_unique<ProgramRig>();
    TfrmMain &main = rig->Main();
    rig->Confirm(MakeValues({1, 4, 6, 8, 10, 5, 3, 7, 2, 9}), 10, automatic);
    SetInterval(main, automatic ? 1 : 60000);

    HandshakeLatch latch(point.value_or(HandshakePoint::PauseOnView), 3, hold);
    rig->SetHandshakeProbe(latch.Probe());
    QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdNext"), Qt::LeftButton);
    if (!point) {
        while (latch.Count(HandshakePoint::PauseOnView) < 3)
            QVERIFY(rig->ClickNextAndWait());
    } else {
        // Steps go on by the timer or by clicks until the point is reached.
        QVERIFY(ServeUntil([&] {
            if (!automatic
                && TestSeam::GateState(*TestSeam::Worker(main.Session()))
                    == StepGate::State::Awaiting)
                QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdNext"), Qt::LeftButton);
            return latch.Reached();
        }));
    }
    if (hold)
        latch.Release();

    const TQuicksort *const worker = TestSeam::Worker(main.Session());
    if (byButton)
        QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdClose"), Qt::LeftButton);
    else
        QVERIFY(main.close());

    QVERIFY(worker->isFinished());
    QVERIFY(!TestSeam::StepTimer(main.Session()).isActive());
    rig.reset();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// In automatic mode the walk goes on behind a modal dialog, whose loop
// serves the worker's hand-overs.
void tst_UMain::walkGoesOnBehindTheInfoDialog()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kWorkedExample, 3, true);
    SetInterval(main, 1);
    QVERIFY(rig.ClickNextAndWait());

    bool stepsWentOn = false;
    QTimer::singleShot(0, &rig.About(), [&] {
        const QString first = rig.Explanation();
        stepsWentOn
            = rig.About().isVisible() && ServeUntil([&] { return rig.Explanation() != first; });
        rig.About().reject();
    });
    QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdInfo"), Qt::LeftButton);

    QVERIFY(stepsWentOn);
    QVERIFY(ServeUntil([&] { return rig.RunFinished(); }));
}

void tst_UMain::accessibleNamesFollowTheState()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    for (QWidget *control :
         {static_cast<QWidget *>(ChildNamed<ListingView>(main, "lbxQuickSource")),
          static_cast<QWidget *>(ChildNamed<QLineEdit>(main, "edtExplain")),
          static_cast<QWidget *>(ChildNamed<SurfaceView>(main, "ImgDarstell")),
          static_cast<QWidget *>(ChildNamed<QPushButton>(main, "cmdClose")),
          static_cast<QWidget *>(ChildNamed<QPushButton>(main, "cmdEinstell")),
          static_cast<QWidget *>(ChildNamed<QPushButton>(main, "cmdInfo"))}) {
        QVERIFY2(!AccessibleName(control).isEmpty(), qPrintable(control->objectName()));
    }

    QCOMPARE(AccessibleName(ChildNamed<QPushButton>(main, "cmdNext")), kStart);
    rig.Confirm(kWorkedExample, 3, false);
    QVERIFY(rig.ClickNextAndWait());
    QCOMPARE(AccessibleName(ChildNamed<QPushButton>(main, "cmdNext")), kStep);

    QAccessibleInterface *edit
        = QAccessible::queryAccessibleInterface(ChildNamed<QLineEdit>(main, "edtExplain"));
    QCOMPARE(edit->text(QAccessible::Value),
             QStringLiteral("Quicksort wird das erste mal aufgerufen, die Arbeit beginnt "));
    QAccessibleInterface *listing
        = QAccessible::queryAccessibleInterface(ChildNamed<ListingView>(main, "lbxQuickSource"));
    QStringList selected;
    for (int i = 0; i < listing->childCount(); ++i) {
        if (listing->child(i)->state().selected)
            selected << listing->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(selected,
             QStringList{ChildNamed<ListingView>(main, "lbxQuickSource")->item(2)->text()});
}

void tst_UMain::scrollsOnlyWhereTheScreenIsSmallerThanTheLayout_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("down");
    QTest::newRow("1366 x 768") << QSize(1366, 768) << false << false;
    QTest::newRow("1024 x 768, the layout") << QSize(1024, 768) << false << false;
    // The bar down takes room across.
    QTest::newRow("1024 x 600") << QSize(1024, 600) << true << true;
    QTest::newRow("800 x 600") << QSize(800, 600) << true << true;
    QTest::newRow("1280 x 600") << QSize(1280, 600) << false << true;
}

// Where the window is at least as large as its layout it is pixel for pixel
// what its controls draw on the window's background at their places, with
// nothing of the scrolling between: no frame, no scroll bar, no offset.
// Where it is smaller, the content keeps the layout's size, the band at its
// foot, and scroll bars appear.
void tst_UMain::scrollsOnlyWhereTheScreenIsSmallerThanTheLayout()
{
    QFETCH(QSize, window);
    QFETCH(bool, across);
    QFETCH(bool, down);
    const QSize layout(1024, 768);
    constexpr int kBandMargin = 8;
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    main.showNormal();
    main.resize(window);
    auto *scroller = main.findChild<ScrollingContent *>();
    QVERIFY(scroller);
    QWidget &content = scroller->Content();
    // The scroll bars settle once the resized window has been laid out.
    QVERIFY(ServeUntil([&] {
        return main.size() == window
            && content.size() == scroller->viewport()->size().expandedTo(layout)
            && scroller->horizontalScrollBar()->isVisible() == across
            && scroller->verticalScrollBar()->isVisible() == down;
    }));
    const auto *band = main.findChild<QWidget *>(QStringLiteral("GbxUeberblick"));
    QCOMPARE(band->geometry().bottom() + 1 + kBandMargin, content.height());
    if (across || down)
        return;

    QImage today(window, QImage::Format_RGB32);
    today.fill(main.palette().color(QPalette::Window));
    for (QWidget *control : content.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible())
            control->render(&today, control->pos(), QRegion(),
                            QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    const QImage shown = main.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), window);
    QVERIFY(shown == today);
}

void tst_UMain::focusedControlIsScrolledIntoViewWhole_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("the call tree, its current item below its header") << "tvwAufrufe";
    QTest::newRow("the step slider") << "sldSchritt";
    QTest::newRow("a box right of the screen's edge") << "chkSelbstZerlegen";
    QTest::newRow("the listing") << "lbxQuickSource";
}

// In a window of 800 x 600, smaller than its layout, a control that
// takes the focus is scrolled into view whole, from wherever the view stands:
// in the middle of a run, the tree's current item lies below its header, and
// the view must not stop at the item's place.
void tst_UMain::focusedControlIsScrolledIntoViewWhole()
{
    QFETCH(QString, control);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(MakeValues({5, 2, 8, 1, 9}), 5, false);
    for (int press = 0; press < 40; ++press)
        QVERIFY(rig.ClickNextAndWait());
    auto *scroller = main.findChild<ScrollingContent *>();
    QVERIFY(scroller);
    auto *target = main.findChild<QWidget *>(control);
    QVERIFY(target);
    main.showNormal();
    main.resize(800, 600);
    QVERIFY(ServeUntil([&] { return scroller->verticalScrollBar()->isVisible(); }));
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    for (const QPoint from : {QPoint(0, 0), QPoint(10000, 10000)}) {
        scroller->horizontalScrollBar()->setValue(from.x());
        scroller->verticalScrollBar()->setValue(from.y());
        main.setFocus(Qt::OtherFocusReason);
        target->setFocus(Qt::TabFocusReason);
        QVERIFY(ServeUntil([&] { return target->hasFocus(); }));
        const QRect shown(target->mapTo(scroller->viewport(), QPoint(0, 0)), target->size());
        QVERIFY2(scroller->viewport()->rect().contains(shown),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a view of %6x%7")
                                .arg(control)
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(scroller->viewport()->width())
                                .arg(scroller->viewport()->height())));
    }
}

QTEST_MAIN(tst_UMain)
#include "tst_umain.moc"
