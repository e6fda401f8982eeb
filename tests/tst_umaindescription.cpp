#include "AccessibleEventSpy.h"
#include "ChildNamed.h"
#include "PictureDescription.h"
#include "ProgramRig.h"
#include "RunLookAhead.h"
#include "UMain.h"
#include "WalkRecorder.h"

#include <QtTest>

// The main window tells a screen reader what the picture shows: the drawing's
// description, and the step button's, where a learner's focus stays while
// stepping. Each change is announced once, as a screen reader that follows
// the focus needs it.
class tst_UMainDescription : public QObject
{
    Q_OBJECT

private slots:
    void emptyBeforeTheFirstRun();
    void eachPauseTellsItsCall_data();
    void eachPauseTellsItsCall();
    void anyTextAtAnyTime();
};

void tst_UMainDescription::emptyBeforeTheFirstRun()
{
    ProgramRig rig;
    QCOMPARE(ChildNamed<SurfaceView>(rig.Main(), "ImgDarstell")->accessibleDescription(),
             QString());
}

void tst_UMainDescription::eachPauseTellsItsCall_data()
{
    QTest::addColumn<QList<qint32>>("values");
    QTest::newRow("worked example 3 1 2") << QList<qint32>{3, 1, 2};
    QTest::newRow("ten values, five levels, negatives")
        << QList<qint32>{12, -4, 7, 3, 15, 0, 9, -8, 5, 11};
}

// At every pause the description is that of the call the walk hands over
// there, the step button adds the explanation on view, and each of the two
// sends its event exactly when its text changed.
void tst_UMainDescription::eachPauseTellsItsCall()
{
    QFETCH(QList<qint32>, values);
    TFeld feld;
    for (qint32 pos = 1; pos <= values.size(); ++pos)
        feld[pos] = values.at(pos - 1);
    const auto count = static_cast<qint32>(values.size());
    WalkRecorder walk;
    walk.Walk(feld, count);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    AccessibleEventSpy spy(QAccessible::DescriptionChanged);
    QVERIFY2(QAccessible::isActive(), "no accessibility on this platform");
    rig.Confirm(feld, count, false);

    // One entry per pause: what the window shows, and what the walk says it must.
    QStringList drawing, expectedDrawing, button, expectedButton;
    QList<int> drawingEvents, expectedDrawingEvents, buttonEvents;
    for (const PauseView &pause : walk.Pauses()) {
        spy.Clear();
        QVERIFY(rig.ClickNextAndWait());
        drawing << ChildNamed<SurfaceView>(main, "ImgDarstell")->accessibleDescription();
        button << ChildNamed<QPushButton>(main, "cmdNext")->accessibleDescription();
        drawingEvents << spy.Count(ChildNamed<SurfaceView>(main, "ImgDarstell"));
        buttonEvents << spy.Count(ChildNamed<QPushButton>(main, "cmdNext"));

        const QString description = PictureDescription::OfCall(pause.call);
        const bool changed = expectedDrawing.isEmpty() || expectedDrawing.last() != description;
        expectedDrawingEvents << (changed ? 1 : 0);
        expectedDrawing << description;
        expectedButton << pause.text + ' ' + description;
    }
    QCOMPARE(drawing, expectedDrawing);
    QCOMPARE(button, expectedButton);
    QCOMPARE(drawingEvents, expectedDrawingEvents);
    QCOMPARE(buttonEvents, QList<int>(RunLookAhead::Of({feld, count}).size(), 1));

    spy.Clear();
    QVERIFY(rig.ClickNextAndWait());
    QVERIFY(rig.RunFinished());
    QCOMPARE(ChildNamed<SurfaceView>(main, "ImgDarstell")->accessibleDescription(),
             QStringLiteral("Lauf beendet."));
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdNext")->accessibleDescription(),
             QStringLiteral("Array wurde komplett sortier !!!!  Lauf beendet."));
    QCOMPARE(spy.Count(ChildNamed<SurfaceView>(main, "ImgDarstell")), 1);
    QCOMPARE(spy.Count(ChildNamed<QPushButton>(main, "cmdNext")), 1);
}

// A step shown again from elsewhere (going back through a run) takes the
// same way: both descriptions follow, and a text that is already on view is
// not announced a second time.
void tst_UMainDescription::anyTextAtAnyTime()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    AccessibleEventSpy spy(QAccessible::DescriptionChanged);
    const QString explanation = QStringLiteral("Elemente werden ausgetauscht");
    const QString text = QStringLiteral("Aufruf QuickSort(1,2), Ebene 1: F[1] = 1, F[2] = 2.");

    for (int shown = 0; shown < 2; ++shown) {
        main.ShowPictureDescription(explanation, text);
        QCOMPARE(ChildNamed<SurfaceView>(main, "ImgDarstell")->accessibleDescription(), text);
        QCOMPARE(ChildNamed<QPushButton>(main, "cmdNext")->accessibleDescription(),
                 QStringLiteral("Elemente werden ausgetauscht ") + text);
        QCOMPARE(spy.Count(ChildNamed<SurfaceView>(main, "ImgDarstell")), 1);
        QCOMPARE(spy.Count(ChildNamed<QPushButton>(main, "cmdNext")), 1);
    }
}

QTEST_MAIN(tst_UMainDescription)
#include "tst_umaindescription.moc"
