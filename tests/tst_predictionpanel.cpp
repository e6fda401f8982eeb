#include "AccessibleEventSpy.h"
#include "CallGeometry.h"
#include "ChildNamed.h"
#include "HistoryNavigator.h"
#include "OpenOf.h"
#include "PredictionPanel.h"
#include "ProgramRig.h"
#include "RunLookAhead.h"
#include "ServeUntil.h"
#include "TQuicksort.h"
#include "TestSeam.h"
#include "UMain.h"
#include "WalkRecorder.h"
#include "WalkTexts.h"

#include <QtTest>

// The predictions and the learner's own decisions in the main window: where
// they are, how a learner answers them with the mouse or the keyboard alone,
// how the predictions leave the walk and its pacing as they are, and how the
// decisions hold the walk until they are answered right.
class tst_PredictionPanel : public QObject
{
    Q_OBJECT

private slots:
    void columnHoldsThePredictions();
    void cellMapsToItsPosition_data();
    void cellMapsToItsPosition();
    void clickOnACellAnswersIt_data();
    void clickOnACellAnswersIt();
    void automaticRunWaitsForEachAnswer_data();
    void automaticRunWaitsForEachAnswer();
    void goingOnClosesTheQuestionUnanswered_data();
    void goingOnClosesTheQuestionUnanswered();
    void tickingCountsFromTheNextPause();
    void screenReaderHearsEachChange();
    void columnHoldsTheDecisions();
    void boxesExcludeEachOther_data();
    void boxesExcludeEachOther();
    void keyboardAloneMakesEveryDecision_data();
    void keyboardAloneMakesEveryDecision();
};

namespace {

enum class Means { Button, DigitKey, CellClick };

TFeld Descending(qint32 count)
{
    TFeld values;
    for (qint32 pos = 1; pos <= count; ++pos)
        values[pos] = count + 1 - pos;
    return values;
}

const CallState &LiveCall(TfrmMain &main)
{
    const RunHistory &entries = main.Session().History();
    return entries.Entry(entries.Size() - 1).Call;
}

// The middle of the value's text in its cell of the live call's panel.
QPoint CellOf(TfrmMain &main, qint32 position)
{
    const CallState &call = LiveCall(main);
    return QPoint(CallGeometry::Anchor(call.X, call.AnzWerte, position),
                  call.Y + CallGeometry::Panel::kValueRow + 6);
}

// Steps, or lets the timer step, until a question is open or the run ends.
bool NextQuestion(ProgramRig &rig, bool automatic)
{
    TfrmMain &main = rig.Main();
    if (automatic)
        return ServeUntil([&] {
            return OpenOf(main.Session(), Aid::Predictions).has_value() || rig.RunFinished();
        });
    do {
        if (!rig.ClickNextAndWait())
            return false;
    } while (!OpenOf(main.Session(), Aid::Predictions).has_value() && !rig.RunFinished());
    return true;
}

QWidget *NextTabStop(QWidget *from)
{
    QWidget *next = from->nextInFocusChain();
    while (!(next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    return next;
}

// Moves the focus with Tab (or Shift+Tab) until it reaches `target`.
bool TabTo(QWidget *target, Qt::Key key)
{
    constexpr int kMoreTabStopsThanTheWindowHas = 40;
    for (int press = 0; press < kMoreTabStopsThanTheWindowHas; ++press) {
        if (QApplication::focusWidget() == target)
            return true;
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    return QApplication::focusWidget() == target;
}

// Moves the focus from one answer of the open decision to answer `index`
// with Tab or Shift+Tab.
bool FocusAnswer(TfrmMain &main, qint32 index)
{
    const QList<QPushButton *> answers = TestSeam::AnswerButtons(main);
    const auto focused = answers.indexOf(QApplication::focusWidget());
    if (focused < 0)
        return false;
    return TabTo(answers.at(index), focused < index ? Qt::Key_Tab : Qt::Key_Backtab);
}

void Give(TfrmMain &main, qint32 answer, Means means)
{
    const AidQuestion question = *OpenOf(main.Session(), Aid::Predictions);
    const qint32 position = question.FirstPosition + answer;
    if (!question.AsksForPosition() && means == Means::DigitKey) {
        // The keyboard alone: from the check box along the tab order to the answer.
        ChildNamed<QCheckBox>(main, "chkVorhersagen")->setFocus();
        for (qint32 tab = 0; tab <= answer; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), TestSeam::AnswerButtons(main).at(answer));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (!question.AsksForPosition() || means == Means::Button) {
        QTest::mouseClick(TestSeam::AnswerButtons(main).at(answer), Qt::LeftButton);
    } else if (means == Means::DigitKey) {
        QTest::keyClick(ChildNamed<ListingView>(main, "lbxQuickSource"),
                        static_cast<char>('0' + position % 10));
    } else {
        QTest::mouseClick(ChildNamed<SurfaceView>(main, "ImgDarstell"), Qt::LeftButton, {},
                          CellOf(main, position));
    }
}

} // namespace

void tst_PredictionPanel::columnHoldsThePredictions()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();

    QVERIFY(!ChildNamed<QCheckBox>(main, "chkVorhersagen")->isChecked());
    QCOMPARE(ChildNamed<QCheckBox>(main, "chkVorhersagen")->text(),
             QStringLiteral("Vorhersagen abfragen"));
    const QRect column = ChildNamed<QGroupBox>(main, "GbxLernhilfen")->rect();
    QVERIFY(column.contains(ChildNamed<QWidget>(main, "PnlVorhersagen")->geometry()));
    QVERIFY(ChildNamed<QWidget>(main, "PnlVorhersagen")->y()
            > ChildNamed<QPushButton>(main, "cmdPraesentation")->geometry().bottom());
    const QList<QWidget *> controls{
        ChildNamed<QCheckBox>(main, "chkVorhersagen"), ChildNamed<QLabel>(main, "lblFrage"),
        ChildNamed<QLabel>(main, "lblRueckmeldung"), ChildNamed<QLabel>(main, "lblPunktestand")};
    for (QWidget *control : controls)
        QCOMPARE(control->font(), ChildNamed<QPushButton>(main, "cmdNext")->font());
    QCOMPARE(ChildNamed<QLabel>(main, "lblFrage")->accessibleDescription(),
             QStringLiteral("Frage"));
    QCOMPARE(ChildNamed<QLabel>(main, "lblRueckmeldung")->accessibleDescription(),
             QStringLiteral("Rückmeldung"));
    QCOMPARE(ChildNamed<QLabel>(main, "lblPunktestand")->accessibleDescription(),
             QStringLiteral("Punktestand"));
    for (QLabel *label :
         {ChildNamed<QLabel>(main, "lblFrage"), ChildNamed<QLabel>(main, "lblRueckmeldung"),
          ChildNamed<QLabel>(main, "lblPunktestand")}) {
        QVERIFY(label->wordWrap());
        QCOMPARE(label->text(), QString());
    }
    QCOMPARE(NextTabStop(ChildNamed<QPushButton>(main, "cmdPraesentation")),
             ChildNamed<QCheckBox>(main, "chkVorhersagen"));

    // The longest question, its ten buttons and the longest reason stay in the column.
    ChildNamed<QCheckBox>(main, "chkVorhersagen")->setChecked(true);
    rig.Confirm(Descending(10), 10, false);
    QVERIFY(NextQuestion(rig, false));
    ChildNamed<QLabel>(main, "lblRueckmeldung")
        ->setText(
            QStringLiteral("Leider nicht. Links folgt QuickSort(10,10), denn 10 ist kleiner als "
                           "PosR = 10. Rechts folgt QuickSort(10,10), denn PosL = 10 ist kleiner "
                           "als 10."));
    ChildNamed<QLabel>(main, "lblPunktestand")
        ->setText(QStringLiteral("Vorhersagen: 88 von 88 richtig"));
    QCOMPARE(TestSeam::AnswerButtons(main).size(), 10);
    ChildNamed<QVBoxLayout>(main, "LayVorhersagen")->activate();
    ChildNamed<QGridLayout>(main, "LayAntworten")->activate();
    QList<QWidget *> shown{ChildNamed<QLabel>(main, "lblFrage"),
                           ChildNamed<QLabel>(main, "lblRueckmeldung"),
                           ChildNamed<QLabel>(main, "lblPunktestand")};
    for (QPushButton *button : TestSeam::AnswerButtons(main))
        shown << button;
    for (QWidget *widget : shown) {
        const QRect inColumn(
            widget->mapTo(ChildNamed<QGroupBox>(main, "GbxLernhilfen"), QPoint(0, 0)),
            widget->size());
        QVERIFY2(column.contains(inColumn), qPrintable(widget->objectName()));
    }
    // The answers follow the check box in the tab order.
    QWidget *tabStop = ChildNamed<QCheckBox>(main, "chkVorhersagen");
    for (QPushButton *button : TestSeam::AnswerButtons(main)) {
        tabStop = NextTabStop(tabStop);
        QCOMPARE(tabStop, button);
    }
}

void tst_PredictionPanel::cellMapsToItsPosition_data()
{
    QTest::addColumn<int>("count");
    for (int count = 1; count <= TFeld::kCapacity; ++count)
        QTest::addRow("%d values", count) << count;
}

// Every column of a cell, from the panel's left edge of a one-cell panel to
// the column before its right edge, belongs to the cell; none beyond.
void tst_PredictionPanel::cellMapsToItsPosition()
{
    QFETCH(int, count);
    for (const qint32 x0 : {0, 12}) {
        QCOMPARE(CallGeometry::PositionAt(x0 - 1, x0, count), 0);
        for (qint32 position = 1; position <= count; ++position) {
            const qint32 left = CallGeometry::PanelLeft(x0, count, position);
            const qint32 right = CallGeometry::PanelRight(x0, count, position) - 1;
            const qint32 anchor = CallGeometry::Anchor(x0, count, position);
            for (const qint32 x : {left, anchor, right})
                QCOMPARE(CallGeometry::PositionAt(x, x0, count), position);
        }
        QCOMPARE(CallGeometry::PositionAt(CallGeometry::PanelRight(x0, count, count), x0, count),
                 0);
    }
}

void tst_PredictionPanel::clickOnACellAnswersIt_data()
{
    cellMapsToItsPosition_data();
}

// In the drawing, a click on the value of the right position answers right,
// and a click below the current call's panel answers nothing.
void tst_PredictionPanel::clickOnACellAnswersIt()
{
    QFETCH(int, count);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    ChildNamed<QCheckBox>(main, "chkVorhersagen")->setChecked(true);
    rig.Confirm(Descending(count), count, false);
    QVERIFY(NextQuestion(rig, false));
    const AidQuestion question = *OpenOf(main.Session(), Aid::Predictions);
    QVERIFY(question.AsksForPosition());

    const QPoint right = CellOf(main, question.FirstPosition + question.RightAnswer);
    QTest::mouseClick(ChildNamed<SurfaceView>(main, "ImgDarstell"), Qt::LeftButton, {},
                      right + QPoint(0, CallGeometry::kLevelHeight));
    QVERIFY(OpenOf(main.Session(), Aid::Predictions).has_value());
    QTest::mouseClick(ChildNamed<SurfaceView>(main, "ImgDarstell"), Qt::LeftButton, {}, right);
    QVERIFY(!OpenOf(main.Session(), Aid::Predictions).has_value());
    QVERIFY2(
        ChildNamed<QLabel>(main, "lblRueckmeldung")->text().startsWith(QStringLiteral("Richtig! ")),
        qPrintable(ChildNamed<QLabel>(main, "lblRueckmeldung")->text()));
}

void tst_PredictionPanel::automaticRunWaitsForEachAnswer_data()
{
    QTest::addColumn<Means>("means");
    QTest::newRow("buttons") << Means::Button;
    QTest::newRow("keyboard alone: digit keys, Tab and Return") << Means::DigitKey;
    QTest::newRow("clicks on the cells") << Means::CellClick;
}

// With a short period the timer would pass each question at once: it stays
// off while the question is open, runs again after the answer, and the walk
// is the one the walk records.
void tst_PredictionPanel::automaticRunWaitsForEachAnswer()
{
    QFETCH(Means, means);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kWorkedExample, 3, true);
    SetInterval(main, 1);
    // Keys reach the window's shortcuts only while it is active.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    ChildNamed<QCheckBox>(main, "chkVorhersagen")->setFocus();
    QTest::keyClick(ChildNamed<QCheckBox>(main, "chkVorhersagen"),
                    means == Means::DigitKey ? Qt::Key_Return : Qt::Key_Space);
    QVERIFY(ChildNamed<QCheckBox>(main, "chkVorhersagen")->isChecked());

    QList<StepView> shown;
    connect(&TestSeam::StepTimer(main.Session()), &QTimer::timeout, this,
            [&] { shown.append(rig.OnView()); });
    QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdNext"), Qt::LeftButton);
    qint32 questions = 0;
    while (NextQuestion(rig, true) && !rig.RunFinished()) {
        ++questions;
        QVERIFY(!TestSeam::StepTimer(main.Session()).isActive());
        QCOMPARE(TestSeam::GateState(*TestSeam::Worker(main.Session())), StepGate::State::Awaiting);
        Give(main, OpenOf(main.Session(), Aid::Predictions)->RightAnswer, means);
        QVERIFY(!OpenOf(main.Session(), Aid::Predictions).has_value());
        QVERIFY(ChildNamed<QLabel>(main, "lblRueckmeldung")
                    ->text()
                    .startsWith(QStringLiteral("Richtig! ")));
        QVERIFY(TestSeam::StepTimer(main.Session()).isActive());
    }
    QVERIFY(ServeUntil([&] { return ChildNamed<QPushButton>(main, "cmdEinstell")->isEnabled(); }));
    QCOMPARE(questions, 8);
    QCOMPARE(ChildNamed<QLabel>(main, "lblPunktestand")->text(),
             QStringLiteral("Vorhersagen: 8 von 8 richtig"));
    QCOMPARE(shown, RecordedPauses(kWorkedExample, 3));
}

void tst_PredictionPanel::goingOnClosesTheQuestionUnanswered_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("lookBack");
    QTest::newRow("step button, by hand") << false << false;
    QTest::newRow("step button, automatic") << true << false;
    QTest::newRow("looking back, automatic") << true << true;
}

// The question closes and counts nowhere; its digit keys answer nothing more.
void tst_PredictionPanel::goingOnClosesTheQuestionUnanswered()
{
    QFETCH(bool, automatic);
    QFETCH(bool, lookBack);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kWorkedExample, 3, automatic);
    SetInterval(main, 60000);
    ChildNamed<QCheckBox>(main, "chkVorhersagen")->setChecked(true);
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QVERIFY(NextQuestion(rig, false));
    const QList<StepView> pauses = RecordedPauses(kWorkedExample, 3);
    const qsizetype asked = pauses.indexOf(rig.OnView());

    if (lookBack)
        QTest::mouseClick(ChildNamed<QPushButton>(main, "cmdSchrittZurueck"), Qt::LeftButton);
    else
        QVERIFY(rig.ClickNextAndWait());
    QVERIFY(!OpenOf(main.Session(), Aid::Predictions).has_value());
    QCOMPARE(ChildNamed<QLabel>(main, "lblFrage")->text(), QString());
    QTRY_VERIFY(ChildNamed<QWidget>(main, "PnlAntworten")->findChildren<QPushButton *>().isEmpty());
    QTest::keyClick(ChildNamed<ListingView>(main, "lbxQuickSource"), '1');
    QCOMPARE(ChildNamed<QLabel>(main, "lblRueckmeldung")->text(), QString());
    QCOMPARE(ChildNamed<QLabel>(main, "lblPunktestand")->text(), QString());
    QCOMPARE(rig.OnView(), pauses.at(asked + (lookBack ? -1 : 1)));
    QCOMPARE(TestSeam::StepTimer(main.Session()).isActive(), automatic && !lookBack);
}

// Ticked at a pause that would ask, the box asks from the next such pause on.
void tst_PredictionPanel::tickingCountsFromTheNextPause()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    rig.Confirm(kWorkedExample, 3, false);
    while (!main.Session().History().HasEntryOnView()
           || main.Session().History().EntryOnView().Step.Kind != StepKind::LeftScanBegins)
        QVERIFY(rig.ClickNextAndWait());
    ChildNamed<QCheckBox>(main, "chkVorhersagen")->setChecked(true);
    QVERIFY(!OpenOf(main.Session(), Aid::Predictions).has_value());
    QVERIFY(NextQuestion(rig, false));
    QCOMPARE(main.Session().History().EntryOnView().Step.Kind, StepKind::RightScanBegins);

    ChildNamed<QCheckBox>(main, "chkVorhersagen")->setChecked(false);
    QVERIFY(OpenOf(main.Session(), Aid::Predictions).has_value());
    do {
        QVERIFY(rig.ClickNextAndWait());
        QVERIFY(!OpenOf(main.Session(), Aid::Predictions).has_value());
    } while (!rig.RunFinished());
}

// The question, the feedback and the score each tell a screen reader when
// they change, and only then.
void tst_PredictionPanel::screenReaderHearsEachChange()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    AccessibleEventSpy spy(QAccessible::NameChanged);
    QVERIFY2(QAccessible::isActive(), "no accessibility on this platform");
    rig.Confirm(kWorkedExample, 3, false);
    ChildNamed<QCheckBox>(main, "chkVorhersagen")->setChecked(true);

    QVERIFY(NextQuestion(rig, false));
    QCOMPARE(spy.Count(ChildNamed<QLabel>(main, "lblFrage")), 1);
    QCOMPARE(spy.Count(ChildNamed<QLabel>(main, "lblRueckmeldung")), 0);
    QAccessibleInterface *answer
        = QAccessible::queryAccessibleInterface(TestSeam::AnswerButtons(main).at(0));
    QCOMPARE(answer->text(QAccessible::Name), QStringLiteral("F[1] = 3"));

    spy.Clear();
    Give(main, 0, Means::Button);
    QCOMPARE(spy.Count(ChildNamed<QLabel>(main, "lblFrage")), 1);
    QCOMPARE(spy.Count(ChildNamed<QLabel>(main, "lblRueckmeldung")), 1);
    QCOMPARE(spy.Count(ChildNamed<QLabel>(main, "lblPunktestand")), 1);
    QAccessibleInterface *feedback
        = QAccessible::queryAccessibleInterface(ChildNamed<QLabel>(main, "lblRueckmeldung"));
    QCOMPARE(feedback->text(QAccessible::Name),
             ChildNamed<QLabel>(main, "lblRueckmeldung")->text());
    QVERIFY(feedback->text(QAccessible::Name).startsWith(QStringLiteral("Richtig! ")));

    spy.Clear();
    QVERIFY(NextQuestion(rig, false));
    QCOMPARE(spy.Count(ChildNamed<QLabel>(main, "lblFrage")), 1);
    QCOMPARE(spy.Count(ChildNamed<QLabel>(main, "lblRueckmeldung")), 1);
    QCOMPARE(spy.Count(ChildNamed<QLabel>(main, "lblPunktestand")), 0);
}

// The box below the predictions' box, and the answers of every kind of
// decision in the column, after the box in the tab order, each named by its
// caption and described by the question.
void tst_PredictionPanel::columnHoldsTheDecisions()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    QCheckBox *box = ChildNamed<QCheckBox>(main, "chkSelbstZerlegen");
    QCOMPARE(box->text(), QStringLiteral("Selbst zerlegen"));
    QVERIFY(!box->isChecked());
    QCOMPARE(box->parentWidget(), ChildNamed<QWidget>(main, "PnlVorhersagen"));
    QVERIFY(box->y() > ChildNamed<QCheckBox>(main, "chkVorhersagen")->geometry().bottom());
    QVERIFY(ChildNamed<QLabel>(main, "lblFrage")->y() > box->geometry().bottom());
    QCOMPARE(box->font(), ChildNamed<QPushButton>(main, "cmdNext")->font());
    QCOMPARE(NextTabStop(ChildNamed<QCheckBox>(main, "chkVorhersagen")), box);

    // 5 1 3 2 4 asks every kind of decision; going on leaves each unanswered.
    box->setChecked(true);
    rig.Confirm(MakeValues({5, 1, 3, 2, 4}), 5, false);
    const QRect column = ChildNamed<QGroupBox>(main, "GbxLernhilfen")->rect();
    QSet<QString> asked;
    while (rig.ClickNextAndWait() && !rig.RunFinished()) {
        const auto &decision = OpenOf(main.Session(), Aid::Decisions);
        if (!decision)
            continue;
        asked << decision->Text;
        QCOMPARE(ChildNamed<QLabel>(main, "lblFrage")->text(), decision->Text);
        ChildNamed<QVBoxLayout>(main, "LayVorhersagen")->activate();
        ChildNamed<QGridLayout>(main, "LayAntworten")->activate();
        QWidget *tabStop = box;
        const QList<QPushButton *> answers = TestSeam::AnswerButtons(main);
        QCOMPARE(answers.size(), decision->Answers.size());
        for (qint32 index = 0; index < answers.size(); ++index) {
            QPushButton *button = answers.at(index);
            QCOMPARE(button->text(), decision->Answers.at(index).Caption);
            QAccessibleInterface *answer = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(answer->text(QAccessible::Name), button->text());
            QCOMPARE(answer->text(QAccessible::Description), decision->Text);
            const QRect inColumn(
                button->mapTo(ChildNamed<QGroupBox>(main, "GbxLernhilfen"), QPoint(0, 0)),
                button->size());
            QVERIFY2(column.contains(inColumn), qPrintable(button->text()));
            // Its text shows whole, a little room each side, and the button
            // is not pressed flat.
            QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 8,
                     qPrintable(button->text()));
            QVERIFY2(button->height() >= button->sizeHint().height(), qPrintable(button->text()));
            tabStop = NextTabStop(tabStop);
            QCOMPARE(tabStop, button);
        }
    }
    QVERIFY(rig.RunFinished());
    QCOMPARE(asked.size(), 5);
}

void tst_PredictionPanel::boxesExcludeEachOther_data()
{
    QTest::addColumn<bool>("decide"); // the key goes to "Selbst zerlegen", else to the other
    QTest::addColumn<int>("key");
    QTest::newRow("Space on Selbst zerlegen unticks Vorhersagen abfragen")
        << true << int(Qt::Key_Space);
    QTest::newRow("Return ticks Selbst zerlegen, as it presses every aid")
        << true << int(Qt::Key_Return);
    QTest::newRow("Return on Vorhersagen abfragen unticks Selbst zerlegen")
        << false << int(Qt::Key_Return);
}

// The box ticked last is the aid that asks at the first pause that can ask.
void tst_PredictionPanel::boxesExcludeEachOther()
{
    QFETCH(bool, decide);
    QFETCH(int, key);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    QCheckBox *ticked = decide ? ChildNamed<QCheckBox>(main, "chkSelbstZerlegen")
                               : ChildNamed<QCheckBox>(main, "chkVorhersagen");
    QCheckBox *other = decide ? ChildNamed<QCheckBox>(main, "chkVorhersagen")
                              : ChildNamed<QCheckBox>(main, "chkSelbstZerlegen");
    other->setChecked(true);
    QTest::keyClick(ticked, static_cast<Qt::Key>(key));
    QVERIFY(ticked->isChecked());
    QVERIFY(!other->isChecked());

    rig.Confirm(kWorkedExample, 3, false);
    do
        QVERIFY(rig.ClickNextAndWait());
    while (main.Session().History().EntryOnView().Step.Kind != StepKind::LeftScanBegins);
    QCOMPARE(OpenOf(main.Session(), Aid::Decisions).has_value(), decide);
    QCOMPARE(OpenOf(main.Session(), Aid::Predictions).has_value(), !decide);
}

void tst_PredictionPanel::keyboardAloneMakesEveryDecision_data()
{
    QTest::addColumn<TFeld>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<int>("decisions");
    QTest::newRow("3 1 2 by hand") << kWorkedExample << 3 << false << 11;
    QTest::newRow("5 1 3 2 4, the timer waiting at each decision")
        << MakeValues({5, 1, 3, 2, 4}) << 5 << true << 21;
}

// Tab, Space and Return alone: the box, the step button, and at each
// decision its first answer with the focus, Tab to the right one (every
// third decision first to a wrong one, which leaves the walk and the focus
// where they are). Where no decision follows a pause the focus is back on
// the step button, which tells the step. A decision that follows a right
// answer at once takes the focus straight from it.
void tst_PredictionPanel::keyboardAloneMakesEveryDecision()
{
    QFETCH(TFeld, values);
    QFETCH(int, count);
    QFETCH(bool, automatic);
    QFETCH(int, decisions);
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    RunSession &session = main.Session();
    rig.Confirm(values, count, automatic);
    SetInterval(main, automatic ? 1 : 60000);
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Where the focus went, as a screen reader that follows it hears it.
    QList<QWidget *> focusMoves;
    const QObject watchUntilTheEnd;
    connect(qApp, &QApplication::focusChanged, &watchUntilTheEnd,
            [&](QWidget *, QWidget *now) { focusMoves << now; });

    ChildNamed<QPushButton>(main, "cmdNext")->setFocus();
    QVERIFY(TabTo(ChildNamed<QCheckBox>(main, "chkSelbstZerlegen"), Qt::Key_Tab));
    QTest::keyClick(ChildNamed<QCheckBox>(main, "chkSelbstZerlegen"), Qt::Key_Space);
    QVERIFY(ChildNamed<QCheckBox>(main, "chkSelbstZerlegen")->isChecked());
    QVERIFY(TabTo(ChildNamed<QPushButton>(main, "cmdNext"), Qt::Key_Backtab));
    const auto settle = [&] {
        if (!automatic)
            return rig.WaitForPauseOrEnd();
        return ServeUntil(
            [&] { return OpenOf(session, Aid::Decisions).has_value() || rig.RunFinished(); });
    };
    QTest::keyClick(ChildNamed<QPushButton>(main, "cmdNext"), Qt::Key_Return);
    QVERIFY(settle());

    int decided = 0;
    int wrongFirst = 0;
    // The entry after which a decision was answered right last.
    qint32 answeredAt = -1;
    while (!rig.RunFinished()) {
        if (!OpenOf(session, Aid::Decisions)) {
            QCOMPARE(QApplication::focusWidget(), ChildNamed<QPushButton>(main, "cmdNext"));
            QVERIFY(ChildNamed<QPushButton>(main, "cmdNext")
                        ->accessibleDescription()
                        .startsWith(ChildNamed<QLineEdit>(main, "edtExplain")->text()));
            QTest::keyClick(ChildNamed<QPushButton>(main, "cmdNext"), Qt::Key_Return);
            QVERIFY(settle());
            continue;
        }
        const QList<QPushButton *> answers = TestSeam::AnswerButtons(main);
        QCOMPARE(QApplication::focusWidget(), answers.first());
        if (session.History().OnView() == answeredAt + 1)
            QCOMPARE(focusMoves, QList<QWidget *>{answers.first()});
        QVERIFY(!TestSeam::StepTimer(session).isActive());
        const qint32 right = OpenOf(session, Aid::Decisions)->RightAnswer;
        const qint32 waitingAt = session.History().OnView();
        if (decided % 3 == 0) {
            const qint32 wrong = (right + 1) % answers.size();
            QVERIFY(FocusAnswer(main, wrong));
            QTest::keyClick(answers.at(wrong), Qt::Key_Return);
            QVERIFY(ChildNamed<QLabel>(main, "lblRueckmeldung")
                        ->text()
                        .startsWith(QStringLiteral("Leider nicht. ")));
            QVERIFY(OpenOf(session, Aid::Decisions).has_value());
            QCOMPARE(QApplication::focusWidget(), answers.at(wrong));
            // Still paused where it was: the worker waits for a go-on.
            QCOMPARE(session.State().Current, RunSession::Phase::Paused);
            QCOMPARE(TestSeam::GateState(*TestSeam::Worker(session)), StepGate::State::Awaiting);
            QCOMPARE(session.History().OnView(), waitingAt);
            QVERIFY(!TestSeam::StepTimer(session).isActive());
            ++wrongFirst;
        }
        QVERIFY(FocusAnswer(main, right));
        focusMoves.clear();
        QTest::keyClick(answers.at(right), Qt::Key_Return);
        QVERIFY(ChildNamed<QLabel>(main, "lblRueckmeldung")
                    ->text()
                    .startsWith(QStringLiteral("Richtig! ")));
        ++decided;
        answeredAt = waitingAt;
        QVERIFY(settle());
    }
    QCOMPARE(decided, decisions);
    QCOMPARE(ChildNamed<QLabel>(main, "lblPunktestand")->text(),
             QStringLiteral("Selbst zerlegt: %1 von %2 auf Anhieb richtig")
                 .arg(decided - wrongFirst)
                 .arg(decided));
    QCOMPARE(QApplication::focusWidget(), ChildNamed<QPushButton>(main, "cmdNext"));
    const QList<WalkPause> pauses = RunLookAhead::Of({values, count});
    QCOMPARE(session.History().Size(), pauses.size() + 1);
    for (qint32 index = 0; index < pauses.size(); ++index)
        QVERIFY(session.History().Entry(index) == pauses.at(index));
}

QTEST_MAIN(tst_PredictionPanel)
#include "tst_predictionpanel.moc"
