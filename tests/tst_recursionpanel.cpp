#include "ChildNamed.h"
#include "OpenOf.h"
#include "PredictionPanel.h"
#include "ProgramRig.h"
#include "ServeUntil.h"
#include "TestSeam.h"
#include "UMain.h"

#include <QPointer>
#include <QtTest>

// "Rekursion verfolgen" in the main window: its box among the other two,
// when it starts and stops asking, and how the decisions of one pause hold
// the walk, by hand and with the timer, until each is answered right.
class tst_RecursionPanel : public QObject
{
    Q_OBJECT

private slots:
    void atMostOneBoxTicked_data();
    void atMostOneBoxTicked();
    void tickingCountsFromTheNextPause();
    void wrongThenRightHoldsTheWalk_data();
    void wrongThenRightHoldsTheWalk();
    void answerActsOnlyWhileItsDecisionIsOpen();
};

namespace {

const QList<const char *> kBoxes{"chkVorhersagen", "chkSelbstZerlegen", "chkRekursion"};
const QString kCalls = QStringLiteral("Für welche Teilmengen folgt ein neuer Aufruf?");
const QString kLeftBounds = QStringLiteral("Mit welchen Grenzen folgt der linke Aufruf?");
const QString kRightBounds = QStringLiteral("Mit welchen Grenzen folgt der rechte Aufruf?");

// 6 1 4 11 10: the first call's loop ends at step 15 and asks "Beide" (the
// fourth answer), then QuickSort(1,2) and QuickSort(2,5) (each the first);
// the loop of QuickSort(1,2) ends at step 26.
const TFeld kOneArray = MakeValues({6, 1, 4, 11, 10});
constexpr qint32 kFirstLoopEnd = 15;
constexpr qint32 kSecondLoopEnd = 26;

// The boxes ticked, by object name.
QStringList Ticked(TfrmMain &main)
{
    QStringList ticked;
    for (const char *box : kBoxes) {
        if (ChildNamed<QCheckBox>(main, box)->isChecked())
            ticked << QLatin1String(box);
    }
    return ticked;
}

QString OpenText(TfrmMain &main)
{
    const auto open = OpenOf(main.Session(), Aid::Recursion);
    return open ? open->Text : QStringLiteral("-");
}

qint32 Entries(TfrmMain &main)
{
    return main.Session().History().Size();
}

// Steps by hand, or lets the timer step, until a decision of the recursion
// is open or the run has ended.
bool NextDecision(ProgramRig &rig, bool automatic)
{
    TfrmMain &main = rig.Main();
    if (automatic)
        return ServeUntil([&] {
            return OpenOf(main.Session(), Aid::Recursion).has_value() || rig.RunFinished();
        });
    do {
        if (!rig.ClickNextAndWait())
            return false;
    } while (!OpenOf(main.Session(), Aid::Recursion).has_value() && !rig.RunFinished());
    return true;
}

void Answer(TfrmMain &main, qint32 answer)
{
    QTest::mouseClick(TestSeam::AnswerButtons(main).at(answer), Qt::LeftButton);
}

} // namespace

void tst_RecursionPanel::atMostOneBoxTicked_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<Aid>("asking");
    QTest::newRow("Rekursion verfolgen unticks Vorhersagen abfragen")
        << "chkVorhersagen"
        << "chkRekursion" << QStringList{"chkRekursion"} << Aid::Recursion;
    QTest::newRow("Rekursion verfolgen unticks Selbst zerlegen")
        << "chkSelbstZerlegen"
        << "chkRekursion" << QStringList{"chkRekursion"} << Aid::Recursion;
    QTest::newRow("Vorhersagen abfragen unticks Rekursion verfolgen")
        << "chkRekursion"
        << "chkVorhersagen" << QStringList{"chkVorhersagen"} << Aid::Predictions;
    QTest::newRow("Selbst zerlegen unticks Rekursion verfolgen")
        << "chkRekursion"
        << "chkSelbstZerlegen" << QStringList{"chkSelbstZerlegen"} << Aid::Decisions;
    QTest::newRow("unticking Rekursion verfolgen leaves none")
        << "chkRekursion"
        << "chkRekursion" << QStringList{} << Aid::None;
}

void tst_RecursionPanel::atMostOneBoxTicked()
{
    QFETCH(QString, before);
    QFETCH(QString, clicked);
    QFETCH(QStringList, ticked);
    QFETCH(Aid, asking);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    QVERIFY(Ticked(main).isEmpty());
    ChildNamed<QCheckBox>(main, qPrintable(before))->click();
    QCOMPARE(Ticked(main), QStringList{before});
    ChildNamed<QCheckBox>(main, qPrintable(clicked))->click();
    QCOMPARE(Ticked(main), ticked);
    QCOMPARE(main.Session().Aids().Active(), asking);
}

// Ticked at a loop's end, the box asks from the next one on; unticked while
// a decision is open, that decision stays until the step button closes it
// unanswered, and nothing asks after it.
void tst_RecursionPanel::tickingCountsFromTheNextPause()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kOneArray, 5, false);
    while (Entries(main) < kFirstLoopEnd)
        QVERIFY(rig.ClickNextAndWait());
    ChildNamed<QCheckBox>(main, "chkRekursion")->click();
    QCOMPARE(OpenText(main), QStringLiteral("-"));

    QVERIFY(NextDecision(rig, false));
    QCOMPARE(Entries(main), kSecondLoopEnd);
    QCOMPARE(OpenText(main), kCalls);
    ChildNamed<QCheckBox>(main, "chkRekursion")->click();
    QCOMPARE(OpenText(main), kCalls);

    QVERIFY(rig.ClickNextAndWait());
    QCOMPARE(Entries(main), kSecondLoopEnd + 1);
    QCOMPARE(OpenText(main), QStringLiteral("-"));
    QCOMPARE(ChildNamed<QLabel>(main, "lblPunktestand")->text(), QString());
    QVERIFY(NextDecision(rig, false));
    QVERIFY(rig.RunFinished());
}

void tst_RecursionPanel::wrongThenRightHoldsTheWalk_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::newRow("by hand") << false;
    QTest::newRow("automatic, the timer at a short period") << true;
}

// A wrong first answer, then the right ones: the walk and the timer stand
// still until the last decision of the pause is answered right, which goes
// on by one step; the score counts the first answer to each decision.
void tst_RecursionPanel::wrongThenRightHoldsTheWalk()
{
    QFETCH(bool, automatic);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kOneArray, 5, automatic);
    SetInterval(main, automatic ? 1 : 60000);
    ChildNamed<QCheckBox>(main, "chkRekursion")->click();
    if (automatic)
        QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdNext"), Qt::LeftButton);
    QVERIFY(NextDecision(rig, automatic));
    QCOMPARE(Entries(main), kFirstLoopEnd);
    QLabel *score = ChildNamed<QLabel>(main, "lblPunktestand");
    QLabel *feedback = ChildNamed<QLabel>(main, "lblRueckmeldung");

    // Each answer, the decision open after it, and the score; the walk stays.
    const QList<std::tuple<qint32, QString, QString>> answers{
        {0, kCalls, "Rekursion: 0 von 1 auf Anhieb richtig"},
        {3, kLeftBounds, "Rekursion: 0 von 1 auf Anhieb richtig"},
        {0, kRightBounds, "Rekursion: 1 von 2 auf Anhieb richtig"},
    };
    for (const auto &[answer, openAfter, scoreAfter] : answers) {
        Answer(main, answer);
        // Long enough for many periods of the timer, were it running.
        QTest::qWait(50);
        QCOMPARE(OpenText(main), openAfter);
        QCOMPARE(score->text(), scoreAfter);
        QCOMPARE(Entries(main), kFirstLoopEnd);
        QVERIFY(!TestSeam::StepTimer(main.Session()).isActive());
    }
    QVERIFY(feedback->text().startsWith(QStringLiteral("Richtig! Links folgt QuickSort(1,2)")));

    Answer(main, 0);
    QVERIFY(ServeUntil([&] { return Entries(main) > kFirstLoopEnd; }));
    if (!automatic) {
        // By hand it goes on by one step only.
        QTest::qWait(50);
        QCOMPARE(Entries(main), kFirstLoopEnd + 1);
    }
    QCOMPARE(score->text(), QStringLiteral("Rekursion: 2 von 3 auf Anhieb richtig"));
    QCOMPARE(feedback->text(),
             QStringLiteral("Richtig! Rechts folgt QuickSort(2,5), denn die rechte Teilmenge "
                            "reicht von PosL = 2 bis GrenzeR = 5."));
}

// A button of a decision answered right answers nothing once the pause's
// next decision is open, even before it is gone from the screen.
void tst_RecursionPanel::answerActsOnlyWhileItsDecisionIsOpen()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kOneArray, 5, false);
    ChildNamed<QCheckBox>(main, "chkRekursion")->click();
    QVERIFY(NextDecision(rig, false));
    QCOMPARE(OpenText(main), kCalls);
    // Its first answer is at the place of the left call's right bounds.
    const QPointer<QPushButton> none = TestSeam::AnswerButtons(main).at(0);
    Answer(main, 3);
    QCOMPARE(OpenText(main), kLeftBounds);
    QVERIFY(none);
    none->click();
    QCOMPARE(OpenText(main), kLeftBounds);
    QCOMPARE(ChildNamed<QLabel>(main, "lblPunktestand")->text(),
             QStringLiteral("Rekursion: 1 von 1 auf Anhieb richtig"));
    QCOMPARE(Entries(main), kFirstLoopEnd);
}

QTEST_MAIN(tst_RecursionPanel)
#include "tst_recursionpanel.moc"
