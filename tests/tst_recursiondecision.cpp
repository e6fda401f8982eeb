/*
 * Runs short lists of numbers through the look-ahead of a sorting walk and compares the questions
 * about its recursion, as text, with expectations written out in full. RunOf and RunLookAhead::Of
 * turn a list into its pauses, RecursionDecision::After gives the questions for one pause, and
 * small helpers flatten these into strings. Four data-driven tests read the same lists from
 * different sides: the order of the questions, the calls that follow, their bounds, and the call
 * that goes on. The remaining tests check the feedback, feed the pauses to an AidRound one by one
 * to check opening and scoring, and repeat part of this in English. Pauses count from 0, while the
 * step numbers in the strings count from 1.
 */
#include "AidRound.h"
#include "ProgramTranslators.h"
#include "RecursionDecision.h"
#include "RunLookAhead.h"
#include "ValueSets.h"

#include <QtTest>

// The decisions about the recursion that a learner makes once a call's loop
// has ended: which parts get a new call, the bounds of each call that
// follows, and which call goes on once a call that makes none returns, with
// the answers offered in their order, the right answer and its reason, all
// read from the walk's own pauses; and the round that asks them in turn,
// counting the first answer to each. Every expectation is traced by hand
// through the listing.
class tst_RecursionDecision : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the suffix _data first and then runs the slot of the same name
    // once per row, so the two names of a pair have to be changed together.
    void decisionsInTurn_data();
    void decisionsInTurn();
    void nestedCalls_data();
    void nestedCalls();
    void bounds_data();
    void bounds();
    void whoGoesOn_data();
    void whoGoesOn();
    void feedbackGivesTheVerdictThenTheReason();
    void roundAsksInTurnAndCountsFirstAnswers_data();
    void roundAsksInTurnAndCountsFirstAnswers();
    void inEnglish();
};

namespace {

// KindOf compares these three texts with the question character by character, so they have to
// match the German wording exactly. Under the English translation none of them would match, which
// is why inEnglish doesn't sort its decisions by kind.
const QString kCalls = QStringLiteral("Für welche Teilmengen folgt ein neuer Aufruf?");
const QString kLeftBounds = QStringLiteral("Mit welchen Grenzen folgt der linke Aufruf?");
const QString kRightBounds = QStringLiteral("Mit welchen Grenzen folgt der rechte Aufruf?");

// Builds the expected question with the finished call in it: "QuickSort(1,2)" gives "Welcher
// Aufruf macht nach QuickSort(1,2) weiter?". Only this question varies with the call, so it can't
// be a constant like the three above.
QString GoesOnAfter(const char *call)
{
    return QStringLiteral("Welcher Aufruf macht nach %1 weiter?").arg(QLatin1String(call));
}

// What a decision decides, told by its question.
enum class Kind { NestedCalls, LeftBounds, RightBounds, GoesOn };

// Tells the kind from the wording alone, by exact comparison with the three fixed questions.
Kind KindOf(const AidQuestion &decision)
{
    if (decision.Text == kCalls)
        return Kind::NestedCalls;
    if (decision.Text == kLeftBounds)
        return Kind::LeftBounds;
    if (decision.Text == kRightBounds)
        return Kind::RightBounds;
    // Whatever matches none of the fixed texts counts as GoesOn. If the wording of one of them
    // changed, that decision would go missing from its own test and turn up as an extra entry in
    // whoGoesOn.
    return Kind::GoesOn;
}

// Keeps the order of the buttons, because RightAnswer is an index into that order and the tests
// check the order too.
QStringList Captions(const AidQuestion &decision)
{
    QStringList captions;
    for (const AidQuestion::Answer &answer : decision.Answers)
        captions << answer.Caption;
    return captions;
}

// The questions asked in turn after pause k - 1, as "Schritt k: first |
// second | ...", k as the step counter reads it.
QString InTurn(qint32 step, const QStringList &questions)
{
    // With step 11 and only kCalls this gives "Schritt 11: Für welche Teilmengen folgt ein neuer
    // Aufruf?". The caller passes the step already counted from 1.
    return QStringLiteral("Schritt %1: ").arg(step) + questions.join(QStringLiteral(" | "));
}

// "Schritt k: question answer / answer / ... => right answer: reason".
QString Written(const AidQuestion &decision)
{
    // Kept as a list because it is used twice: joined for the row of buttons, and indexed for the
    // caption of the right answer.
    const QStringList answers = Captions(decision);
    // The first arg fills %1, and the call with several arguments then fills %2 to %5 in one pass,
    // so a percent sign within a question or reason isn't taken for a placeholder. An index
    // outside the answers yields "(none)" through value(), so the comparison fails with a readable
    // text instead of an assertion. "Schritt" belongs to this format and stays German in the
    // English test too.
    return QStringLiteral("Schritt %1: %2 %3 => %4: %5")
        .arg(decision.Pause + 1)
        .arg(decision.Text, answers.join(QStringLiteral(" / ")),
             answers.value(decision.RightAnswer, QStringLiteral("(none)")), decision.Reason);
}

// Collects the decisions of a whole run, ordered by pause and, within a pause, as After returns
// them. The expected lists rely on that order.
QList<AidQuestion> DecisionsOfRun(const QList<qint32> &values)
{
    // The look-ahead is computed once, and After gets the whole list together with an index rather
    // than a single pause.
    const QList<WalkPause> pauses = RunLookAhead::Of(RunOf(values));
    QList<AidQuestion> decisions;
    for (qint32 pause = 0; pause < pauses.size(); ++pause)
        decisions.append(RecursionDecision::After(pauses, pause));
    return decisions;
}

// Picks the decisions of the given kinds without changing their order. If a run has none of them,
// the result is an empty list, which the rows for the single value 7 expect.
QStringList WrittenOfKinds(const QList<qint32> &values, const QList<Kind> &kinds)
{
    QStringList written;
    for (const AidQuestion &decision : DecisionsOfRun(values)) {
        if (kinds.contains(KindOf(decision)))
            written << Written(decision);
    }
    return written;
}

// The column names and types have to agree with the QFETCH lines of the tests that use them, and
// the columns have to exist before the first newRow.
void AddValueColumns()
{
    QTest::addColumn<QList<qint32>>("values");
    QTest::addColumn<QStringList>("decisions");
}

} // namespace

void tst_RecursionDecision::decisionsInTurn_data()
{
    AddValueColumns();
    // Shows the pattern that the other rows vary: the question about the calls comes first, then
    // one about bounds for each call that follows, left before right. Who goes on is asked only
    // where no call follows, as at steps 26 and 54.
    QTest::newRow("6 1 4 11 10: one array, both calls, then a return and only a right call")
        << QList<qint32>{6, 1, 4, 11, 10}
        << QStringList{InTurn(15, {kCalls, kLeftBounds, kRightBounds}),
                       InTurn(26, {kCalls, GoesOnAfter("QuickSort(1,2)")}),
                       InTurn(43, {kCalls, kRightBounds}),
                       InTurn(54, {kCalls, GoesOnAfter("QuickSort(4,5)")})};
    // After QuickSort(2,3) at step 43 the calling QuickSort(1,3) has nothing left to do either, so
    // the next loop to end, at step 56, belongs to QuickSort(4,6), two levels up and down again.
    QTest::newRow("3 1 5 2 9 8: depth first, a return of two levels")
        << QList<qint32>{3, 1, 5, 2, 9, 8}
        << QStringList{InTurn(19, {kCalls, kLeftBounds, kRightBounds}),
                       InTurn(32, {kCalls, kRightBounds}),
                       InTurn(43, {kCalls, GoesOnAfter("QuickSort(2,3)")}),
                       InTurn(56, {kCalls, kLeftBounds}),
                       InTurn(69, {kCalls, GoesOnAfter("QuickSort(4,5)")})};
    QTest::newRow("2 2 2 2: equal values, both calls of two elements")
        << QList<qint32>{2, 2, 2, 2}
        << QStringList{InTurn(18, {kCalls, kLeftBounds, kRightBounds}),
                       InTurn(29, {kCalls, GoesOnAfter("QuickSort(1,2)")}),
                       InTurn(40, {kCalls, GoesOnAfter("QuickSort(3,4)")})};
    // A single element leads to no further call, and the first call has no caller that could go
    // on, so the second question is left out here although the answer to the first is "Keine".
    QTest::newRow("7: the first call makes none, and nobody goes on after it")
        << QList<qint32>{7} << QStringList{InTurn(11, {kCalls})};
}

// Only the pause where a call's loop ends asks, and it asks in this order.
void tst_RecursionDecision::decisionsInTurn()
{
    QFETCH(QList<qint32>, values);
    QFETCH(QStringList, decisions);

    // Calls After directly instead of using DecisionsOfRun, because the flat list would hide which
    // pause was asked for, and that is compared with the pause each decision names.
    const QList<WalkPause> pauses = RunLookAhead::Of(RunOf(values));
    QStringList asked;
    // Goes through all pauses and not just those expected to ask, so that a question at a wrong
    // pause shows up as an additional entry.
    for (qint32 pause = 0; pause < pauses.size(); ++pause) {
        QStringList questions;
        for (const AidQuestion &decision : RecursionDecision::After(pauses, pause)) {
            // Before the text is added, the size of the list equals the turn that the decision
            // should have: 0 for the first, 1 for the second. A mismatch adds a note to the list,
            // so the final comparison fails and shows the values. The note also shifts the size,
            // so later decisions of the same pause are then reported as well.
            if (decision.Pause != pause || decision.Turn != questions.size()
                || decision.By != Aid::Recursion || !decision.WalkWaits)
                questions << QStringLiteral("(belongs to pause %1, turn %2, another aid or lets "
                                            "the walk go on)")
                                 .arg(decision.Pause)
                                 .arg(decision.Turn);
            // The text is added even after a note, so the failure message still tells which
            // question it was.
            questions << decision.Text;
        }
        // Pauses without questions leave no entry, which keeps the expected lists short and still
        // proves that those pauses are silent.
        if (!questions.isEmpty())
            asked << InTurn(pause + 1, questions);
    }
    QCOMPARE(asked, decisions);
}

void tst_RecursionDecision::nestedCalls_data()
{
    AddValueColumns();
    // The four answers are the same at each step, in this order, so their indices are fixed: 0 for
    // none, 1 for only left, 2 for only right, 3 for both. The round tests below answer with these
    // numbers.
    const QString question = kCalls + QStringLiteral(" Keine / Nur links / Nur rechts / Beide");
    // A part gets a call only if its lower bound is smaller than its upper one. At step 43
    // QuickSort(2,5) ends with PosR = 2 and PosL = 4: 2 < 2 fails on the left, 4 < 5 holds on the
    // right, hence "Nur rechts". At step 15 both positions are 2, so the two parts share that
    // element.
    QTest::newRow("6 1 4 11 10: both, none, only right, none")
        << QList<qint32>{6, 1, 4, 11, 10}
        << QStringList{
               "Schritt 15: " + question
                   + " => Beide: Links folgt QuickSort(1,2), denn 1 ist kleiner als PosR = 2. "
                     "Rechts folgt QuickSort(2,5), denn PosL = 2 ist kleiner als 5.",
               "Schritt 26: " + question
                   + " => Keine: Links folgt nichts, denn 1 ist nicht kleiner als PosR = 1. "
                     "Rechts folgt nichts, denn PosL = 2 ist nicht kleiner als 2.",
               "Schritt 43: " + question
                   + " => Nur rechts: Links folgt nichts, denn 2 ist nicht kleiner als PosR = 2. "
                     "Rechts folgt QuickSort(4,5), denn PosL = 4 ist kleiner als 5.",
               "Schritt 54: " + question
                   + " => Keine: Links folgt nichts, denn 4 ist nicht kleiner als PosR = 4. "
                     "Rechts folgt nichts, denn PosL = 5 ist nicht kleiner als 5.",
           };
    // The one row with "Nur links": at step 56 QuickSort(4,6) ends with PosR = 5 and PosL = 6, so
    // 4 < 5 holds and 6 < 6 fails. At step 69 PosR = 3 even lies below the call's own lower bound
    // 4, and the reason has to name it as it is.
    QTest::newRow("3 1 5 2 9 8: both, only right, none, only left, none")
        << QList<qint32>{3, 1, 5, 2, 9, 8}
        << QStringList{
               "Schritt 19: " + question
                   + " => Beide: Links folgt QuickSort(1,3), denn 1 ist kleiner als PosR = 3. "
                     "Rechts folgt QuickSort(4,6), denn PosL = 4 ist kleiner als 6.",
               "Schritt 32: " + question
                   + " => Nur rechts: Links folgt nichts, denn 1 ist nicht kleiner als PosR = 1. "
                     "Rechts folgt QuickSort(2,3), denn PosL = 2 ist kleiner als 3.",
               "Schritt 43: " + question
                   + " => Keine: Links folgt nichts, denn 2 ist nicht kleiner als PosR = 2. "
                     "Rechts folgt nichts, denn PosL = 3 ist nicht kleiner als 3.",
               "Schritt 56: " + question
                   + " => Nur links: Links folgt QuickSort(4,5), denn 4 ist kleiner als PosR = 5. "
                     "Rechts folgt nichts, denn PosL = 6 ist nicht kleiner als 6.",
               "Schritt 69: " + question
                   + " => Keine: Links folgt nichts, denn 4 ist nicht kleiner als PosR = 3. "
                     "Rechts folgt nichts, denn PosL = 5 ist nicht kleiner als 5.",
           };
    QTest::newRow("2 2 2 2: both, then none twice")
        << QList<qint32>{2, 2, 2, 2}
        << QStringList{
               "Schritt 18: " + question
                   + " => Beide: Links folgt QuickSort(1,2), denn 1 ist kleiner als PosR = 2. "
                     "Rechts folgt QuickSort(3,4), denn PosL = 3 ist kleiner als 4.",
               "Schritt 29: " + question
                   + " => Keine: Links folgt nichts, denn 1 ist nicht kleiner als PosR = 1. "
                     "Rechts folgt nichts, denn PosL = 2 ist nicht kleiner als 2.",
               "Schritt 40: " + question
                   + " => Keine: Links folgt nichts, denn 3 ist nicht kleiner als PosR = 3. "
                     "Rechts folgt nichts, denn PosL = 4 ist nicht kleiner als 4.",
           };
    // Both positions leave the part 1 to 1: PosR = 0 lies below it and PosL = 2 above it. Neither
    // 1 < 0 nor 2 < 1 holds, so no call follows.
    QTest::newRow("7: none, the loop ends past the part")
        << QList<qint32>{7}
        << QStringList{
               "Schritt 11: " + question
                   + " => Keine: Links folgt nichts, denn 1 ist nicht kleiner als PosR = 0. "
                     "Rechts folgt nichts, denn PosL = 2 ist nicht kleiner als 1.",
           };
}

void tst_RecursionDecision::nestedCalls()
{
    QFETCH(QList<qint32>, values);
    QFETCH(QStringList, decisions);
    // The questions about bounds and about who goes on are filtered out, so a change to those
    // doesn't fail this test.
    QCOMPARE(WrittenOfKinds(values, {Kind::NestedCalls}), decisions);
}

// The buttons: the right bounds and the first two of the guesses that differ
// from them and from each other and name x < y, in ascending order.
void tst_RecursionDecision::bounds_data()
{
    // Sorting the buttons moves the right answer around: for the right call it is index 0 at step
    // 15 and index 2 at step 43 of the first row. RightAnswer has to be found after sorting, or
    // the caption behind "=>" would be a different one.
    AddValueColumns();
    // QuickSort(1,5): a = 1, b = 5, m = 3, i = j = 2. Left: (1,2) and (1,2)
    // are the call's own, (1,1) is no part: only (1,3). Right: (4,5) and
    // (3,5) come before (1,5). QuickSort(2,5): m = 3, i = 4, j = 2.
    QTest::newRow("6 1 4 11 10: one guess left, the first two of three right, right one last")
        << QList<qint32>{6, 1, 4, 11, 10}
        << QStringList{
               "Schritt 15: " + kLeftBounds
                   + " QuickSort(1,2) / QuickSort(1,3) => QuickSort(1,2): Links folgt "
                     "QuickSort(1,2), denn die linke Teilmenge reicht von GrenzeL = 1 bis PosR = "
                     "2.",
               "Schritt 15: " + kRightBounds
                   + " QuickSort(2,5) / QuickSort(3,5) / QuickSort(4,5) => QuickSort(2,5): Rechts "
                     "folgt QuickSort(2,5), denn die rechte Teilmenge reicht von PosL = 2 bis "
                     "GrenzeR = 5.",
               "Schritt 43: " + kRightBounds
                   + " QuickSort(2,5) / QuickSort(3,5) / QuickSort(4,5) => QuickSort(4,5): Rechts "
                     "folgt QuickSort(4,5), denn die rechte Teilmenge reicht von PosL = 4 bis "
                     "GrenzeR = 5.",
           };
    // QuickSort(1,6): m = 3, i = 4, j = 3. QuickSort(1,3): m = 2, i = 2,
    // j = 1. QuickSort(4,6): m = 5, i = 6, j = 5.
    QTest::newRow("3 1 5 2 9 8: the right bounds in the middle, a guess repeated and dropped")
        << QList<qint32>{3, 1, 5, 2, 9, 8}
        << QStringList{
               "Schritt 19: " + kLeftBounds
                   + " QuickSort(1,2) / QuickSort(1,3) / QuickSort(1,4) => QuickSort(1,3): Links "
                     "folgt QuickSort(1,3), denn die linke Teilmenge reicht von GrenzeL = 1 bis "
                     "PosR = 3.",
               "Schritt 19: " + kRightBounds
                   + " QuickSort(3,6) / QuickSort(4,6) / QuickSort(5,6) => QuickSort(4,6): Rechts "
                     "folgt QuickSort(4,6), denn die rechte Teilmenge reicht von PosL = 4 bis "
                     "GrenzeR = 6.",
               "Schritt 32: " + kRightBounds
                   + " QuickSort(1,3) / QuickSort(2,3) => QuickSort(2,3): Rechts folgt "
                     "QuickSort(2,3), denn die rechte Teilmenge reicht von PosL = 2 bis GrenzeR = "
                     "3.",
               "Schritt 56: " + kLeftBounds
                   + " QuickSort(4,5) / QuickSort(4,6) => QuickSort(4,5): Links folgt "
                     "QuickSort(4,5), denn die linke Teilmenge reicht von GrenzeL = 4 bis PosR = "
                     "5.",
           };
    // QuickSort(1,4): m = 2, i = 3, j = 2.
    QTest::newRow("2 2 2 2: one guess for each call")
        << QList<qint32>{2, 2, 2, 2}
        << QStringList{
               "Schritt 18: " + kLeftBounds
                   + " QuickSort(1,2) / QuickSort(1,3) => QuickSort(1,2): Links folgt "
                     "QuickSort(1,2), denn die linke Teilmenge reicht von GrenzeL = 1 bis PosR = "
                     "2.",
               "Schritt 18: " + kRightBounds
                   + " QuickSort(2,4) / QuickSort(3,4) => QuickSort(3,4): Rechts folgt "
                     "QuickSort(3,4), denn die rechte Teilmenge reicht von PosL = 3 bis GrenzeR = "
                     "4.",
           };
    // No call follows, so there are no bounds to ask for. The empty list makes the test fail if a
    // question about bounds appears all the same.
    QTest::newRow("7: no call, no bounds") << QList<qint32>{7} << QStringList{};
}

void tst_RecursionDecision::bounds()
{
    QFETCH(QList<qint32>, values);
    QFETCH(QStringList, decisions);
    // Both kinds are requested together, so the order is checked too: at a step with two calls the
    // left bounds come before the right ones.
    QCOMPARE(WrittenOfKinds(values, {Kind::LeftBounds, Kind::RightBounds}), decisions);
}

// One button per call the finished call was called from, nearest first,
// and "Keiner: der Lauf ist fertig" last.
void tst_RecursionDecision::whoGoesOn_data()
{
    AddValueColumns();
    // This caption closes each list of buttons and is also the right answer once no caller has a
    // right call to come, which is why it occurs twice in some of the strings.
    const QString none = QStringLiteral("Keiner: der Lauf ist fertig");
    // QuickSort(1,2) returns to QuickSort(1,5), whose right call QuickSort(2,5) is still to come.
    // QuickSort(4,5) is the right call of QuickSort(2,5), itself the right call of QuickSort(1,5),
    // so nothing is left to do at either level and the run is finished.
    QTest::newRow("6 1 4 11 10: after a left call its caller goes on; the last call two down")
        << QList<qint32>{6, 1, 4, 11, 10}
        << QStringList{
               "Schritt 26: Welcher Aufruf macht nach QuickSort(1,2) weiter? QuickSort(1,5) / "
                   + none
                   + " => QuickSort(1,5): QuickSort(1,5) macht weiter, denn dort folgt noch der "
                     "rechte Aufruf QuickSort(2,5).",
               "Schritt 54: Welcher Aufruf macht nach QuickSort(4,5) weiter? QuickSort(2,5) / "
               "QuickSort(1,5) / "
                   + none + " => " + none
                   + ": QuickSort(4,5) war der letzte offene Aufruf: der Lauf ist fertig.",
           };
    // QuickSort(1,3) was the left call of QuickSort(1,6), so the search for an unfinished caller
    // passes over the first and stops at the second. At step 69 a left call returns and the run
    // still ends: its caller QuickSort(4,6) gets no right call, since PosL = 6 isn't smaller than
    // 6.
    QTest::newRow("3 1 5 2 9 8: after a right call two levels down the first call goes on")
        << QList<qint32>{3, 1, 5, 2, 9, 8}
        << QStringList{
               "Schritt 43: Welcher Aufruf macht nach QuickSort(2,3) weiter? QuickSort(1,3) / "
               "QuickSort(1,6) / "
                   + none
                   + " => QuickSort(1,6): QuickSort(1,3) ist damit auch fertig; QuickSort(1,6) "
                     "macht weiter, denn dort folgt noch der rechte Aufruf QuickSort(4,6).",
               "Schritt 69: Welcher Aufruf macht nach QuickSort(4,5) weiter? QuickSort(4,6) / "
               "QuickSort(1,6) / "
                   + none + " => " + none
                   + ": QuickSort(4,5) war der letzte offene Aufruf: der Lauf ist fertig.",
           };
    // QuickSort(1,6) calls QuickSort(1,4) and QuickSort(5,6); QuickSort(1,4)
    // only QuickSort(2,4), which only calls QuickSort(3,4).
    QTest::newRow("3 1 5 4 6 2: three levels up, the two calls between finished, nearest first")
        << QList<qint32>{3, 1, 5, 4, 6, 2}
        << QStringList{
               "Schritt 65: Welcher Aufruf macht nach QuickSort(3,4) weiter? QuickSort(2,4) / "
               "QuickSort(1,4) / QuickSort(1,6) / "
                   + none
                   + " => QuickSort(1,6): QuickSort(2,4) ist damit auch fertig; QuickSort(1,4) "
                     "ist damit auch fertig; QuickSort(1,6) macht weiter, denn dort folgt noch "
                     "der rechte Aufruf QuickSort(5,6).",
               "Schritt 76: Welcher Aufruf macht nach QuickSort(5,6) weiter? QuickSort(1,6) / "
                   + none + " => " + none
                   + ": QuickSort(5,6) war der letzte offene Aufruf: der Lauf ist fertig.",
           };
    // The smallest case with both outcomes under one caller: after the left call QuickSort(1,4)
    // has its right call ahead, after the right one it has nothing more.
    QTest::newRow("2 2 2 2: after the left call its caller goes on; then the run ends")
        << QList<qint32>{2, 2, 2, 2}
        << QStringList{
               "Schritt 29: Welcher Aufruf macht nach QuickSort(1,2) weiter? QuickSort(1,4) / "
                   + none
                   + " => QuickSort(1,4): QuickSort(1,4) macht weiter, denn dort folgt noch der "
                     "rechte Aufruf QuickSort(3,4).",
               "Schritt 40: Welcher Aufruf macht nach QuickSort(3,4) weiter? QuickSort(1,4) / "
                   + none + " => " + none
                   + ": QuickSort(3,4) war der letzte offene Aufruf: der Lauf ist fertig.",
           };
    // QuickSort(1,1) is the first call and has no caller to offer, so the question is left out
    // instead of being asked with a single button.
    QTest::newRow("7: the first call is asked about no one") << QList<qint32>{7} << QStringList{};
}

void tst_RecursionDecision::whoGoesOn()
{
    QFETCH(QList<qint32>, values);
    QFETCH(QStringList, decisions);
    QCOMPARE(WrittenOfKinds(values, {Kind::GoesOn}), decisions);
}

void tst_RecursionDecision::feedbackGivesTheVerdictThenTheReason()
{
    const QList<WalkPause> pauses = RunLookAhead::Of(RunOf({6, 1, 4, 11, 10}));
    // Index 14 is step 15, where both calls follow and three decisions are made: calls, left
    // bounds, right bounds.
    const QList<AidQuestion> decisions = RecursionDecision::After(pauses, 14);
    // QCOMPARE leaves the function when it fails, so at(2) below isn't reached with a list that is
    // too short.
    QCOMPARE(decisions.size(), 3);
    const AidQuestion &rightBounds = decisions.at(2);
    const QString reason = QStringLiteral("Rechts folgt QuickSort(2,5), denn die rechte Teilmenge "
                                          "reicht von PosL = 2 bis GrenzeR = 5.");
    // Button 0 is the right QuickSort(2,5) and button 2 the wrong QuickSort(4,5). The reason is
    // the same for both and explains the right answer; only the verdict in front of it changes.
    QCOMPARE(rightBounds.Feedback(0), QStringLiteral("Richtig! ") + reason);
    QCOMPARE(rightBounds.Feedback(2), QStringLiteral("Leider nicht. ") + reason);
}

void tst_RecursionDecision::roundAsksInTurnAndCountsFirstAnswers_data()
{
    // Each number is the index of the button pressed. The same number can be right for one
    // question and wrong for the next, so a row only makes sense when read together with the
    // question open at that moment.
    QTest::addColumn<QList<qint32>>("answers");
    QTest::addColumn<QStringList>("afterEach"); // the question open after each answer, or "-"
    QTest::addColumn<QString>("score");
    // At step 15 of 6 1 4 11 10: "Beide" (3), then QuickSort(1,2) (0) from
    // QuickSort(1,2) / QuickSort(1,3), then QuickSort(2,5)
    // (0) from QuickSort(2,5) / QuickSort(3,5) / QuickSort(4,5).
    QTest::newRow("all right at once: each right answer opens the next, the last closes")
        << QList<qint32>{3, 0, 0} << QStringList{kLeftBounds, kRightBounds, "-"}
        << "Rekursion: 3 von 3 auf Anhieb richtig";
    // The second answer, 1, picks QuickSort(1,3) for the left bounds. The question stays open, the
    // following 0 answers it, and the last 0 answers the right bounds. Three decisions are
    // answered, two of them at the first try.
    QTest::newRow("wrong then right: the retry does not count")
        << QList<qint32>{3, 1, 0, 0} << QStringList{kLeftBounds, kLeftBounds, kRightBounds, "-"}
        << "Rekursion: 2 von 3 auf Anhieb richtig";
    // 0 and 1 both miss "Beide", so the first question stays open twice. It costs one point and
    // not two, because only its first answer counts: 2 of 3.
    QTest::newRow("two wrong tries at the first, then right")
        << QList<qint32>{0, 1, 3, 0, 0}
        << QStringList{kCalls, kCalls, kLeftBounds, kRightBounds, "-"}
        << "Rekursion: 2 von 3 auf Anhieb richtig";
    // 2 is wrong and 3 is right, which opens the left bounds without an answer to them. The total
    // counts decisions that have been answered, hence 0 of 1 and not 0 of 3.
    QTest::newRow("only the first decision answered: the others do not count yet")
        << QList<qint32>{2, 3} << QStringList{kCalls, kLeftBounds}
        << "Rekursion: 0 von 1 auf Anhieb richtig";
}

// The decisions of one pause open one after the other, each once the one
// before is answered right; the score counts each by its first answer.
void tst_RecursionDecision::roundAsksInTurnAndCountsFirstAnswers()
{
    QFETCH(QList<qint32>, answers);
    QFETCH(QStringList, afterEach);
    QFETCH(QString, score);

    AidRound round(AidTable::Recursion());
    const QList<WalkPause> pauses = RunLookAhead::Of(RunOf({6, 1, 4, 11, 10}));
    // The round gets the same look-ahead that the other tests pass to After, and each PauseOnView
    // below moves it on by one pause.
    round.Start(pauses);
    // Fifteen calls, for the pauses 0 to 14, bring the round to step 15, the first step of this
    // run that asks anything.
    for (qint32 pause = 0; pause <= 14; ++pause)
        round.PauseOnView(true);
    // Has to come before the next line, which reads through the result of Open().
    QVERIFY(round.Open());
    QCOMPARE(round.Open()->Text, kCalls);
    QStringList open;
    for (const qint32 answer : answers) {
        // If the round closes too early, the loop stops instead of answering a question that isn't
        // there. The list then has fewer entries than expected, and the comparison below fails.
        if (!round.Open())
            break;
        round.Answer(answer);
        // Open() is asked again after the answer, because a right answer moves on to the next
        // decision or closes the round, shown as "-".
        open << (round.Open() ? round.Open()->Text : QStringLiteral("-"));
    }
    QCOMPARE(open, afterEach);
    QCOMPARE(round.ScoreText(), score);
    // The next pause asks nothing, and closes what is still open.
    round.PauseOnView(true);
    // Matters most for the row that stops after the first decision: there the left bounds are
    // still open, and moving on to step 16 has to close them. In the other rows the last answer
    // has already done so.
    QVERIFY(!round.Open());
}

// The decisions of 3 1 5 2 9 8 where its first call's loop ends, after its
// right call two levels down and after its last call, in English; the
// names of the calls are the listing's own.
void tst_RecursionDecision::inEnglish()
{
    const ProgramTranslators english(ProgramLanguage::Language::English);
    // Stops here if the English texts are missing; otherwise the comparisons below would fail one
    // by one against German wording.
    QVERIFY(english.ProgramTextsLoaded());
    const QList<WalkPause> pauses = RunLookAhead::Of(RunOf({3, 1, 5, 2, 9, 8}));
    QStringList written;
    // These indices are the steps 19, 43 and 69. Together they cover all four kinds of question:
    // both bounds at the first, and who goes on at the other two, once with a caller and once with
    // none.
    for (const qint32 pause : {18, 42, 68}) {
        for (const AidQuestion &decision : RecursionDecision::After(pauses, pause))
            written << Written(decision);
    }
    const QString none = QStringLiteral("None: the run is finished");
    const QString calls = QStringLiteral("Which parts get a new call? None / Left only / Right "
                                         "only / Both");
    // QCOMPARE is a macro, and commas within braces would split its arguments, so the list needs
    // the extra parentheses around it.
    QCOMPARE(written,
             (QStringList{
                 "Schritt 19: " + calls
                     + " => Both: Left: QuickSort(1,3) follows, because 1 is smaller than PosR = "
                       "3. Right: QuickSort(4,6) follows, because PosL = 4 is smaller than 6.",
                 "Schritt 19: With which bounds does the left call follow? QuickSort(1,2) / "
                 "QuickSort(1,3) / QuickSort(1,4) => QuickSort(1,3): The left call is "
                 "QuickSort(1,3), because the left part runs from GrenzeL = 1 to PosR = 3.",
                 "Schritt 19: With which bounds does the right call follow? QuickSort(3,6) / "
                 "QuickSort(4,6) / QuickSort(5,6) => QuickSort(4,6): The right call is "
                 "QuickSort(4,6), because the right part runs from PosL = 4 to GrenzeR = 6.",
                 "Schritt 43: " + calls
                     + " => None: Left: nothing follows, because 2 is not smaller than PosR = 2. "
                       "Right: nothing follows, because PosL = 3 is not smaller than 3.",
                 "Schritt 43: Which call goes on after QuickSort(2,3)? QuickSort(1,3) / "
                 "QuickSort(1,6) / "
                     + none
                     + " => QuickSort(1,6): QuickSort(1,3) is finished with it too; "
                       "QuickSort(1,6) goes on, because its right call QuickSort(4,6) is still "
                       "to come.",
                 "Schritt 69: " + calls
                     + " => None: Left: nothing follows, because 4 is not smaller than PosR = 3. "
                       "Right: nothing follows, because PosL = 5 is not smaller than 5.",
                 "Schritt 69: Which call goes on after QuickSort(4,5)? QuickSort(4,6) / "
                 "QuickSort(1,6) / "
                     + none + " => " + none
                     + ": QuickSort(4,5) was the last open call: the run is finished.",
             }));
    // At step 69 index 1 is the question about who goes on, after the one about the calls. Its
    // button 0 is QuickSort(4,6), while the right answer is the last button, so the feedback
    // starts with the negative verdict.
    QCOMPARE(RecursionDecision::After(pauses, 68).at(1).Feedback(0),
             QStringLiteral("Not quite. QuickSort(4,5) was the last open call: the run is "
                            "finished."));
    // At step 43 the walk asks about the calls ("Keine", 0), then who goes
    // on (QuickSort(1,6), 1): the first is missed once.
    AidRound round(AidTable::Recursion());
    round.Start(pauses);
    // On the way to step 43 the round passes steps 19 and 32, whose questions are left unanswered.
    // They must not enter the score, which is why only two decisions are counted at the end.
    for (qint32 pause = 0; pause <= 42; ++pause)
        round.PauseOnView(true);
    // 3 is "Both" and wrong, 0 is "None" and right, and 1 is QuickSort(1,6) and right at once.
    // That makes one of two at the first try.
    for (const qint32 answer : {3, 0, 1})
        round.Answer(answer);
    QCOMPARE(round.ScoreText(), QStringLiteral("Recursion: 1 of 2 right at the first try"));
}

// Runs the tests with a QCoreApplication, as nothing here needs a window. The moc output is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_RecursionDecision)
#include "tst_recursiondecision.moc"
