/*
 * Drives the program's main window through a Quicksort run and checks which accessibility events
 * each learner action raises. A data table gives each case its earlier actions, the action under
 * test, the event kind and the expected result. The test replays the earlier actions, empties the
 * event spy, performs the one action and compares what the spy caught. A second test walks a whole
 * run to its end and checks that one text is spoken. Both need an active window and settle pending
 * events before emptying the spy, so that setup words are not counted.
 */
#include "AccessibleEventSpy.h"
#include "ChildNamed.h"
#include "PredictionPanel.h"
#include "ProgramRig.h"
#include "RunSession.h"
#include "ServeUntil.h"
#include "TestSeam.h"
#include "UMain.h"
#include "ValueSets.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

// What the main window sends a screen reader when the learner acts: the
// words of the entry that comes on view, the question, the feedback and the
// score, spoken beside the focus; and no focus event from the listing or the
// tree, whose marked row moves with each step while the learner's focus
// stays on the control used.
class tst_Narrator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with eventsOfAnAction by its _data suffix and runs it first, so the
    // two must be renamed together.
    void eventsOfAnAction_data();
    void eventsOfAnAction();
    void walkOnSpeaksTheTargetOnce();
};

namespace {

// The worked example 3 1 2.
const QString kFirstCall
    = QStringLiteral("Aufruf QuickSort(1,3), Ebene 1: F[1] = 3, F[2] = 1, F[3] = 2.");
// Each text extends the one before, as the picture gains a sentence per stage. The order of
// definition matters, since these objects are initialised from top to bottom.
const QString kPivot = kFirstCall + QStringLiteral(" Pivotelement = 1.");
const QString kPositions = kPivot + QStringLiteral(" PosL = 1, PosR = 3.");

// Turns one word of the table into a user action; an unknown word fails the test with that word as
// message. Answers count from 1 while the button list counts from 0: "answer 2" loses its first 7
// characters, leaving 2, and clicks the button at index 1.
void Act(ProgramRig &rig, const QString &action)
{
    TfrmMain &main = rig.Main();
    if (action == QLatin1String("press"))
        QVERIFY(rig.ClickNextAndWait());
    else if (action == QLatin1String("back"))
        ChildNamed<QPushButton>(main, "cmdSchrittZurueck")->click();
    else if (action == QLatin1String("ask"))
        ChildNamed<QCheckBox>(main, "chkVorhersagen")->setChecked(true);
    else if (action == QLatin1String("follow"))
        ChildNamed<QCheckBox>(main, "chkRekursion")->setChecked(true);
    else if (action.startsWith(QLatin1String("answer ")))
        TestSeam::AnswerButtons(main).at(action.mid(7).toInt() - 1)->click();
    else
        QFAIL(qPrintable(action));
}

} // namespace

void tst_Narrator::eventsOfAnAction_data()
{
    // The order and types of these columns must match the values streamed into each row and the
    // QFETCH lines that read them.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("source"); // a control's object name, or none for spoken text
    QTest::addColumn<QStringList>("spoken");

    // Beside the focus: an announcement where Qt has them, else inserted text.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const int text = QAccessible::Announcement;
#else
    const int text = QAccessible::TextInserted;
#endif
    const int focus = QAccessible::Focus;
    const QStringList none;
    QTest::newRow("first press: the explanation, then the picture")
        << none << "press" << text << QString()
        << QStringList{"Quicksort wird das erste mal aufgerufen, die Arbeit beginnt. "
                       + kFirstCall};
    QTest::newRow("second press: the pivot chosen, then the picture")
        << QStringList{"press"} << "press" << text << QString()
        << QStringList{"Als Pivotelement wurde F[2] ausgwählt (1). " + kPivot};
    // The focus rows name a source, which selects the check for zero events; their spoken list
    // stays empty and is not compared.
    QTest::newRow("a press: the listing's new line sends no focus")
        << QStringList{"press"} << "press" << focus << "lbxQuickSource" << none;
    QTest::newRow("a press: the tree's new call sends no focus")
        << none << "press" << focus << "tvwAufrufe" << none;
    QTest::newRow("step back: the entry before")
        << QStringList{"press", "press"} << "back" << text << QString()
        << QStringList{"Quicksort wird das erste mal aufgerufen, die Arbeit beginnt. "
                       + kFirstCall};
    // "ask" comes before the first press, so predictions are on from the start. Four presses lead
    // up to the question and the fifth, the action under test, opens it.
    QTest::newRow("a question opens: after the step's words")
        << QStringList{"ask", "press", "press", "press", "press"} << "press" << text << QString()
        << QStringList{"Ausdehnungsschleife für die linke Teilmenge beginnt. " + kPositions
                       + " Bei welchem Element bleibt PosL stehen?"};
    // Here the fifth press belongs to the earlier actions, so the question's own words are cleared
    // and only the answer's feedback is compared.
    QTest::newRow("a right answer: the feedback, then the score")
        << QStringList{"ask", "press", "press", "press", "press", "press"} << "answer 1" << text
        << QString()
        << QStringList{"Richtig! PosL bleibt bei F[1] = 3 stehen, denn 3 ist nicht kleiner als "
                       "das Pivotelement 1. Vorhersagen: 1 von 1 richtig."};
    QTest::newRow("a wrong answer: the feedback, then the score")
        << QStringList{"ask", "press", "press", "press", "press", "press"} << "answer 2" << text
        << QString()
        << QStringList{"Leider nicht. PosL bleibt bei F[1] = 3 stehen, denn 3 ist nicht kleiner "
                       "als das Pivotelement 1. Vorhersagen: 0 von 1 richtig."};
    // Builds "follow" and then 13 presses, which lead to the pause where the recursion question is
    // open.
    QStringList toFirstLoopEnd{"follow"};
    for (int press = 0; press < 13; ++press)
        toFirstLoopEnd << "press";
    // Feedback, score and the next question are expected as one list entry, hence as a single
    // event and not three.
    QTest::newRow("a right answer opens its pause's next decision: said after the score")
        << toFirstLoopEnd << "answer 3" << text << QString()
        << QStringList{"Richtig! Links folgt nichts, denn 1 ist nicht kleiner als PosR = 1. "
                       "Rechts folgt QuickSort(2,3), denn PosL = 2 ist kleiner als 3. Rekursion: "
                       "1 von 1 auf Anhieb richtig. Mit welchen Grenzen folgt der rechte Aufruf?"};
}

void tst_Narrator::eventsOfAnAction()
{
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    QFETCH(int, kind);
    QFETCH(QString, source);
    QFETCH(QStringList, spoken);

    ProgramRig rig;
    TfrmMain &main = rig.Main();
    TFeld feld;
    feld[1] = 3;
    feld[2] = 1;
    feld[3] = 2;
    rig.Confirm(feld, 3, false);
    // A screen reader hears what is said beside the focus of the active window.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    ChildNamed<QPushButton>(main, "cmdNext")->setFocus();
    QVERIFY(!ChildNamed<ListingView>(main, "lbxQuickSource")->hasFocus()
            && !ChildNamed<CallTreeView>(main, "tvwAufrufe")->hasFocus());
    // The kind travels through the table as an int, because its value depends on the Qt version,
    // and is cast back here.
    AccessibleEventSpy spy(static_cast<QAccessible::Event>(kind));
    QVERIFY2(QAccessible::isActive(), "no accessibility on this platform");
    for (const QString &earlier : std::as_const(before))
        Act(rig, earlier);
    // Lets events queued by the earlier actions arrive before the spy is emptied; otherwise they
    // could be taken for the result of the action under test.
    QCoreApplication::processEvents();
    spy.Clear();

    Act(rig, action);
    if (source.isEmpty()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Read after the action, since the action itself may move the focus.
        const QObject *beside = QApplication::focusWidget();
#else
        const QObject *beside = nullptr;
#endif
        // Polls until the list matches, because the words may arrive after the action returns.
        QTRY_COMPARE(spy.Texts(beside), spoken);
    } else {
        // A count of zero would hold at once, so polling would prove nothing; pending events are
        // delivered first and then counted once.
        QCoreApplication::processEvents();
        QCOMPARE(spy.Count(main.findChild<QObject *>(source)), 0);
    }
}

// "Schritt vor" with "Ganzer Lauf" walks on through every pause to the end:
// a screen reader hears the end's words once, and none of a pause passed.
void tst_Narrator::walkOnSpeaksTheTargetOnce()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kFiveValues, 5, false);
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QVERIFY(rig.ClickNextAndWait());
    // The step width is chosen by position, so a change in the order of the box's entries must be
    // followed here.
    ChildNamed<QComboBox>(main, "cboSchrittweite")->setCurrentIndex(3);
    ChildNamed<QPushButton>(main, "cmdSchrittVor")->setFocus();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    AccessibleEventSpy spy(QAccessible::Announcement);
    const QObject *beside = ChildNamed<QPushButton>(main, "cmdSchrittVor");
#else
    AccessibleEventSpy spy(QAccessible::TextInserted);
    const QObject *beside = nullptr;
#endif
    QCoreApplication::processEvents();
    spy.Clear();

    QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdSchrittVor"), Qt::LeftButton);
    QVERIFY(
        ServeUntil([&] { return main.Session().State().Current == RunSession::Phase::Finished; }));
    // Passes as soon as one text is there, so it cannot tell whether a second one follows; the
    // last comparison covers that.
    QTRY_COMPARE(spy.Texts(beside).size(), 1);
    QVERIFY2(
        spy.Texts(beside).first().startsWith(QStringLiteral("Array wurde komplett sortier !!!!")),
        qPrintable(spy.Texts(beside).first()));
    // Whatever was still due has come: nothing more was said.
    QCoreApplication::processEvents();
    QCOMPARE(spy.Texts(beside).size(), 1);
}

// Supplies main with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_Narrator)
#include "tst_narrator.moc"
