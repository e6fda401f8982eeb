/*
 * Drives whole sorting runs through an AidRound and checks which questions open, which answers are
 * right, the feedback and the score. RunLookAhead::Of turns a value set into its list of pauses,
 * Start hands that list to the round, and one PauseOnView call per pause moves it on, after which
 * Open tells whether a decision is waiting. The helpers use this loop in three ways: to answer
 * each decision right, to read the right answers without giving them, or to stop at a chosen
 * decision. Two tests compare the outcome with handwritten tables; the other two follow a single
 * run step by step.
 */
#include "AidRound.h"
#include "RunLookAhead.h"
#include "ValueSets.h"

#include <QtTest>

// The decisions of the partition that a learner makes in the walk's place:
// after which pauses they are asked, their answers, the right answer and its
// reason, all read from the walk's own pauses, and the score that counts the
// first answer to each.
class tst_DecisionRound : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first and then runs the slot of the same name
    // once for each row it added, so the two names have to stay in step.
    void wholeRunWrittenOutByHand_data();
    void wholeRunWrittenOutByHand();
    void rightAnswersFollowTheWalk_data();
    void rightAnswersFollowTheWalk();
    void wrongAnswerLeavesTheDecisionOpen();
    void onlyTheFirstAnswerCounts();
};

namespace {

// These captions are compared as whole strings with the ones the round offers, so a change of
// wording there has to be made here too, umlauts and capitals included.
const QString kLeftOn = QStringLiteral("PosL rückt weiter");
const QString kLeftStays = QStringLiteral("PosL bleibt stehen");
const QString kRightOn = QStringLiteral("PosR rückt weiter");
const QString kRightStays = QStringLiteral("PosR bleibt stehen");
const QString kYes = QStringLiteral("Ja");
const QString kNo = QStringLiteral("Nein");
const QString kAgain = QStringLiteral("Schleife von vorn");
const QString kEnds = QStringLiteral("Schleife endet");
const QString kNone = QStringLiteral("Keine");
const QString kLeftOnly = QStringLiteral("Nur links");
const QString kRightOnly = QStringLiteral("Nur rechts");
const QString kBoth = QStringLiteral("Beide");

// The answers the design offers to each question.
QStringList AnswersTo(const QString &question)
{
    // The order within each list matters, because the caller compares it as a list with the
    // captions in the decision's own order. The tests further down also use the positions as
    // answer numbers, for example 0 for Ja and 1 for Nein.
    const QHash<QString, QStringList> answers{
        {QStringLiteral("Was macht PosL?"), {kLeftOn, kLeftStays}},
        {QStringLiteral("Was macht PosR?"), {kRightOn, kRightStays}},
        {QStringLiteral("Werden jetzt zwei Elemente vertauscht?"), {kYes, kNo}},
        {QStringLiteral("Wie geht es weiter?"), {kAgain, kEnds}},
        {QStringLiteral("Für welche Teilmengen folgt ein neuer Aufruf?"),
         {kNone, kLeftOnly, kRightOnly, kBoth}},
    };
    // A question that is not in the table gives an empty list, which matches no decision that
    // offers answers, so a reworded or new question shows up as a failure in DecisionsOfRun.
    return answers.value(question);
}

// The captions of a decision's answers, in its order.
QStringList Captions(const AidQuestion &decision)
{
    QStringList captions;
    for (const AidQuestion::Answer &answer : decision.Answers)
        captions << answer.Caption;
    return captions;
}

// Every decision of a whole run, answered right at once, as
// "Schritt k: question answer: reason", k the pause it follows as the step
// counter reads it.
QStringList DecisionsOfRun(const ValueSet &run)
{
    // A failed check in this function returns a list with a single message instead of the
    // decisions. The caller's comparison then fails and shows that message, since no expected row
    // holds such a text.
    AidRound round(AidTable::Decisions());
    const QList<WalkPause> pauses = RunLookAhead::Of(run);
    round.Start(pauses);
    QStringList decided;
    // The round gets exactly one PauseOnView call for each pause, so the loop index is also the
    // zero-based pause a decision has to name as its own.
    for (qint32 pause = 0; pause < pauses.size(); ++pause) {
        round.PauseOnView(true);
        if (!round.Open())
            continue;
        // A copy, not a reference: the right answer closes the decision and empties Open, yet its
        // text is still needed for the line put together afterwards.
        const AidQuestion decision = *round.Open();
        if (Captions(decision) != AnswersTo(decision.Text) || decision.Pause != pause)
            return {QStringLiteral("offers other answers or belongs elsewhere: ") + decision.Text};
        const QString answer = decision.Answers.at(decision.RightAnswer).Caption;
        const QString feedback = round.Answer(decision.RightAnswer);
        // Two things must hold after the right answer: the feedback begins with the praise, and
        // nothing is open any more. A decision still open here would mean that the answer was not
        // taken.
        if (!feedback.startsWith(QStringLiteral("Richtig! ")) || round.Open())
            return {QStringLiteral("the right answer is not taken: ") + feedback};
        // The index counts from 0 and the step counter from 1, so index 4 becomes Schritt 5.
        // mid(9) cuts off the nine characters of "Richtig! " with its blank and leaves the bare
        // reason. The three texts go in through one arg call, so a percent sign with a digit in
        // one of them would not be taken for a place marker.
        decided << QStringLiteral("Schritt %1: %2 %3: %4")
                       .arg(pause + 1)
                       .arg(decision.Text, answer, feedback.mid(9));
    }
    return decided;
}

// The right answers of a whole run, in the order decided.
QStringList RightAnswers(const ValueSet &run)
{
    // Unlike DecisionsOfRun this never answers, so it depends on the next pause closing the
    // decision left open. If one stayed open over a pause without a question, its answer would be
    // listed twice.
    AidRound round(AidTable::Decisions());
    round.Start(RunLookAhead::Of(run));
    QStringList answers;
    // The look-ahead is worked out again for every test of the loop condition, so the loop relies
    // on the same values giving the same number of pauses each time.
    for (qsizetype pause = 0; pause < RunLookAhead::Of(run).size(); ++pause) {
        round.PauseOnView(true);
        if (round.Open())
            answers << round.Open()->Answers.at(round.Open()->RightAnswer).Caption;
    }
    return answers;
}

// Goes on through the run's pauses until the `number`-th decision from here
// is open; those before it close unanswered.
bool OpenDecision(AidRound &round, qint32 number)
{
    // Ends the search when the run has fewer decisions left than asked for. The loop then goes on
    // past the last pause, opens nothing more and the function returns false instead of running
    // forever.
    constexpr int kMorePausesThanAnyRun = 1000;
    qint32 opened = 0;
    // The loop stops as soon as the wanted decision opens, so the round stays at that pause and
    // the caller can answer it. A second call starts with the following pause and therefore counts
    // only later decisions.
    for (int pause = 0; pause < kMorePausesThanAnyRun && opened < number; ++pause) {
        round.PauseOnView(true);
        // Counts one for each pause with an open decision. This is right only because a decision
        // does not stay open into the next pause; otherwise it would be counted again there.
        opened += round.Open() ? 1 : 0;
    }
    return opened == number;
}

} // namespace

// Each row holds the start values and every decision line of the whole run, in order. The pivot is
// the middle element of the part, rounded down: for 3 1 2 that is F[2] = 1, and for the later call
// QuickSort(2,3) on 1 3 2 it is F[2] = 3.
void tst_DecisionRound::wholeRunWrittenOutByHand_data()
{
    QTest::addColumn<QList<qint32>>("values");
    // A missing, additional or shifted decision changes this list, because the step number is part
    // of each line. The gaps between the numbers are pauses at which nothing is asked.
    QTest::addColumn<QStringList>("decisions");

    // The steps numbered as the step counter shows them: Schritt k is the k-th pause.
    QTest::newRow("worked example 3 1 2: stops at once, PosR moves once, only right, none")
        << QList<qint32>{3, 1, 2}
        << QStringList{
               "Schritt 5: Was macht PosL? PosL bleibt stehen: F[1] = 3 ist nicht kleiner als das "
               "Pivotelement 1, also bleibt PosL stehen.",
               "Schritt 7: Was macht PosR? PosR rückt weiter: F[3] = 2 ist größer als das "
               "Pivotelement 1, also rückt PosR weiter.",
               "Schritt 9: Was macht PosR? PosR bleibt stehen: F[2] = 1 ist nicht größer als das "
               "Pivotelement 1, also bleibt PosR stehen.",
               "Schritt 10: Werden jetzt zwei Elemente vertauscht? Ja: PosL = 1 ist nicht größer "
               "als PosR = 2, also werden F[1] und F[2] vertauscht.",
               "Schritt 12: Wie geht es weiter? Schleife endet: PosL = 2 ist nicht kleiner als "
               "PosR = 1, also endet die Schleife.",
               "Schritt 13: Für welche Teilmengen folgt ein neuer Aufruf? Nur rechts: Links folgt "
               "nichts, denn 1 ist nicht kleiner als PosR = 1. Rechts folgt QuickSort(2,3), denn "
               "PosL = 2 ist kleiner als 3.",
               "Schritt 18: Was macht PosL? PosL bleibt stehen: F[2] = 3 ist nicht kleiner als das "
               "Pivotelement 3, also bleibt PosL stehen.",
               "Schritt 20: Was macht PosR? PosR bleibt stehen: F[3] = 2 ist nicht größer als das "
               "Pivotelement 3, also bleibt PosR stehen.",
               "Schritt 21: Werden jetzt zwei Elemente vertauscht? Ja: PosL = 2 ist nicht größer "
               "als PosR = 3, also werden F[2] und F[3] vertauscht.",
               "Schritt 23: Wie geht es weiter? Schleife endet: PosL = 3 ist nicht kleiner als "
               "PosR = 2, also endet die Schleife.",
               "Schritt 24: Für welche Teilmengen folgt ein neuer Aufruf? Keine: Links folgt "
               "nichts, denn 2 ist nicht kleiner als PosR = 2. Rechts folgt nichts, denn PosL = 3 "
               "ist nicht kleiner als 3.",
           };
    // QuickSort(1,5), pivot 3: 5 stops PosL, 4 lets PosR move on, 2 stops it;
    // after exchanging F[1] and F[4] (2 1 3 5 4) the loop goes round again,
    // PosL moves over 1 and both stop at the pivot itself. Then QuickSort(1,2)
    // with pivot 2 and QuickSort(4,5) with pivot 5, one exchange each.
    QTest::newRow("5 1 3 2 4: both scans move on, the loop goes round again, both calls")
        << QList<qint32>{5, 1, 3, 2, 4}
        << QStringList{
               "Schritt 5: Was macht PosL? PosL bleibt stehen: F[1] = 5 ist nicht kleiner als das "
               "Pivotelement 3, also bleibt PosL stehen.",
               "Schritt 7: Was macht PosR? PosR rückt weiter: F[5] = 4 ist größer als das "
               "Pivotelement 3, also rückt PosR weiter.",
               "Schritt 9: Was macht PosR? PosR bleibt stehen: F[4] = 2 ist nicht größer als das "
               "Pivotelement 3, also bleibt PosR stehen.",
               "Schritt 10: Werden jetzt zwei Elemente vertauscht? Ja: PosL = 1 ist nicht größer "
               "als PosR = 4, also werden F[1] und F[4] vertauscht.",
               "Schritt 12: Wie geht es weiter? Schleife von vorn: PosL = 2 ist kleiner als "
               "PosR = 3, also beginnt die Schleife von vorn.",
               "Schritt 14: Was macht PosL? PosL rückt weiter: F[2] = 1 ist kleiner als das "
               "Pivotelement 3, also rückt PosL weiter.",
               "Schritt 16: Was macht PosL? PosL bleibt stehen: F[3] = 3 ist nicht kleiner als das "
               "Pivotelement 3, also bleibt PosL stehen.",
               "Schritt 18: Was macht PosR? PosR bleibt stehen: F[3] = 3 ist nicht größer als das "
               "Pivotelement 3, also bleibt PosR stehen.",
               "Schritt 19: Werden jetzt zwei Elemente vertauscht? Ja: PosL = 3 ist nicht größer "
               "als PosR = 3, also werden F[3] und F[3] vertauscht.",
               "Schritt 21: Wie geht es weiter? Schleife endet: PosL = 4 ist nicht kleiner als "
               "PosR = 2, also endet die Schleife.",
               "Schritt 22: Für welche Teilmengen folgt ein neuer Aufruf? Beide: Links folgt "
               "QuickSort(1,2), denn 1 ist kleiner als PosR = 2. Rechts folgt QuickSort(4,5), "
               "denn PosL = 4 ist kleiner als 5.",
               "Schritt 27: Was macht PosL? PosL bleibt stehen: F[1] = 2 ist nicht kleiner als das "
               "Pivotelement 2, also bleibt PosL stehen.",
               "Schritt 29: Was macht PosR? PosR bleibt stehen: F[2] = 1 ist nicht größer als das "
               "Pivotelement 2, also bleibt PosR stehen.",
               "Schritt 30: Werden jetzt zwei Elemente vertauscht? Ja: PosL = 1 ist nicht größer "
               "als PosR = 2, also werden F[1] und F[2] vertauscht.",
               "Schritt 32: Wie geht es weiter? Schleife endet: PosL = 2 ist nicht kleiner als "
               "PosR = 1, also endet die Schleife.",
               "Schritt 33: Für welche Teilmengen folgt ein neuer Aufruf? Keine: Links folgt "
               "nichts, denn 1 ist nicht kleiner als PosR = 1. Rechts folgt nichts, denn PosL = 2 "
               "ist nicht kleiner als 2.",
               "Schritt 38: Was macht PosL? PosL bleibt stehen: F[4] = 5 ist nicht kleiner als das "
               "Pivotelement 5, also bleibt PosL stehen.",
               "Schritt 40: Was macht PosR? PosR bleibt stehen: F[5] = 4 ist nicht größer als das "
               "Pivotelement 5, also bleibt PosR stehen.",
               "Schritt 41: Werden jetzt zwei Elemente vertauscht? Ja: PosL = 4 ist nicht größer "
               "als PosR = 5, also werden F[4] und F[5] vertauscht.",
               "Schritt 43: Wie geht es weiter? Schleife endet: PosL = 5 ist nicht kleiner als "
               "PosR = 4, also endet die Schleife.",
               "Schritt 44: Für welche Teilmengen folgt ein neuer Aufruf? Keine: Links folgt "
               "nichts, denn 4 ist nicht kleiner als PosR = 4. Rechts folgt nichts, denn PosL = 5 "
               "ist nicht kleiner als 5.",
           };
    // The smallest run still passes through the whole partition. The exchange test asks whether
    // PosL is greater than PosR, so 1 and 1 still exchange F[1] with itself. PosL then becomes 2
    // and PosR 0, outside the part 1 to 1, and since neither 1 < 0 nor 2 < 1 holds, no call
    // follows.
    QTest::newRow("one value: both scans stop at it, the loop ends past the part")
        << QList<qint32>{5}
        << QStringList{
               "Schritt 5: Was macht PosL? PosL bleibt stehen: F[1] = 5 ist nicht kleiner als das "
               "Pivotelement 5, also bleibt PosL stehen.",
               "Schritt 7: Was macht PosR? PosR bleibt stehen: F[1] = 5 ist nicht größer als das "
               "Pivotelement 5, also bleibt PosR stehen.",
               "Schritt 8: Werden jetzt zwei Elemente vertauscht? Ja: PosL = 1 ist nicht größer "
               "als PosR = 1, also werden F[1] und F[1] vertauscht.",
               "Schritt 10: Wie geht es weiter? Schleife endet: PosL = 2 ist nicht kleiner als "
               "PosR = 0, also endet die Schleife.",
               "Schritt 11: Für welche Teilmengen folgt ein neuer Aufruf? Keine: Links folgt "
               "nichts, denn 1 ist nicht kleiner als PosR = 0. Rechts folgt nichts, denn PosL = 2 "
               "ist nicht kleiner als 1.",
           };
    // The values have the same order of size as 3 1 2, so the step numbers and answers are those
    // of the first row and only the numbers in the reasons differ. A comparison that ignored the
    // sign would let PosL move over -3 and stop PosR at -5.
    QTest::newRow("negatives -3 -7 -5: -5 is greater than the pivot -7")
        << QList<qint32>{-3, -7, -5}
        << QStringList{
               "Schritt 5: Was macht PosL? PosL bleibt stehen: F[1] = -3 ist nicht kleiner als das "
               "Pivotelement -7, also bleibt PosL stehen.",
               "Schritt 7: Was macht PosR? PosR rückt weiter: F[3] = -5 ist größer als das "
               "Pivotelement -7, also rückt PosR weiter.",
               "Schritt 9: Was macht PosR? PosR bleibt stehen: F[2] = -7 ist nicht größer als das "
               "Pivotelement -7, also bleibt PosR stehen.",
               "Schritt 10: Werden jetzt zwei Elemente vertauscht? Ja: PosL = 1 ist nicht größer "
               "als PosR = 2, also werden F[1] und F[2] vertauscht.",
               "Schritt 12: Wie geht es weiter? Schleife endet: PosL = 2 ist nicht kleiner als "
               "PosR = 1, also endet die Schleife.",
               "Schritt 13: Für welche Teilmengen folgt ein neuer Aufruf? Nur rechts: Links folgt "
               "nichts, denn 1 ist nicht kleiner als PosR = 1. Rechts folgt QuickSort(2,3), denn "
               "PosL = 2 ist kleiner als 3.",
               "Schritt 18: Was macht PosL? PosL bleibt stehen: F[2] = -3 ist nicht kleiner als "
               "das Pivotelement -3, also bleibt PosL stehen.",
               "Schritt 20: Was macht PosR? PosR bleibt stehen: F[3] = -5 ist nicht größer als das "
               "Pivotelement -3, also bleibt PosR stehen.",
               "Schritt 21: Werden jetzt zwei Elemente vertauscht? Ja: PosL = 2 ist nicht größer "
               "als PosR = 3, also werden F[2] und F[3] vertauscht.",
               "Schritt 23: Wie geht es weiter? Schleife endet: PosL = 3 ist nicht kleiner als "
               "PosR = 2, also endet die Schleife.",
               "Schritt 24: Für welche Teilmengen folgt ein neuer Aufruf? Keine: Links folgt "
               "nichts, denn 2 ist nicht kleiner als PosR = 2. Rechts folgt nichts, denn PosL = 3 "
               "ist nicht kleiner als 3.",
           };
}

// Every decision after the pauses the design names, and none elsewhere, with
// the answers it offers, its right answer and the reason.
void tst_DecisionRound::wholeRunWrittenOutByHand()
{
    QFETCH(QList<qint32>, values);
    QFETCH(QStringList, decisions);
    // RunOf makes the value set from the plain list. Comparing whole lists checks number, order
    // and wording of the decisions at once.
    QCOMPARE(DecisionsOfRun(RunOf(values)), decisions);
}

// These rows hold only the captions of the right answers, without steps or reasons, which keeps
// longer runs readable. Each call of QuickSort adds its scans, the exchange, the loop question if
// there was an exchange, and the question about new calls.
void tst_DecisionRound::rightAnswersFollowTheWalk_data()
{
    QTest::addColumn<QList<qint32>>("values");
    // In the second row kNo is followed directly by kBoth: without an exchange the loop question
    // is not asked. The calls are QuickSort(1,3) on 1 2 3, which needs no further call, and
    // QuickSort(4,6) on 5 6 4. The latter becomes 5 4 6 with PosL = 6 and PosR = 5, so only
    // QuickSort(4,5) follows.
    QTest::addColumn<QStringList>("rightAnswers");

    // The first exchange swaps F[1] and F[3] and leaves PosL = PosR = 2. The loop ends because 2
    // is not smaller than 2, and both 1 < 2 and 2 < 3 hold, so the calls QuickSort(1,2) and
    // QuickSort(2,3) share F[2]. That makes three calls with five decisions each.
    QTest::newRow("all equal 4 4 4: every scan stops at once, both calls")
        << QList<qint32>{4, 4, 4} << QStringList{kLeftStays, kRightStays, kYes, kEnds, kBoth,
                                                 kLeftStays, kRightStays, kYes, kEnds, kNone,
                                                 kLeftStays, kRightStays, kYes, kEnds, kNone};
    // QuickSort(1,6), pivot 4: PosL moves over 1 and 2, both stop at the pivot;
    // after the exchange (1 2 3 5 6 4) the loop goes round again, PosR moves
    // over 6 and 5 past PosL, and nothing is exchanged.
    QTest::newRow("1 2 4 5 6 3: the scans cross with no exchange")
        << QList<qint32>{1, 2, 4, 5, 6, 3}
        << QStringList{kLeftOn,    kLeftOn,    kLeftStays,  kRightStays, kYes,  kAgain,
                       kLeftStays, kRightOn,   kRightOn,    kRightStays, kNo,   kBoth,
                       kLeftOn,    kLeftStays, kRightOn,    kRightStays, kYes,  kEnds,
                       kNone,      kLeftOn,    kLeftStays,  kRightStays, kYes,  kEnds,
                       kLeftOnly,  kLeftStays, kRightStays, kYes,        kEnds, kNone};
}

void tst_DecisionRound::rightAnswersFollowTheWalk()
{
    QFETCH(QList<qint32>, values);
    QFETCH(QStringList, rightAnswers);
    QCOMPARE(RightAnswers(RunOf(values)), rightAnswers);
}

// The exchange that 1 2 4 5 6 3 does not make: a wrong answer tells why and
// leaves the decision open, as often as it is given; the right one closes it.
void tst_DecisionRound::wrongAnswerLeavesTheDecisionOpen()
{
    // The reason is the same for the wrong and the right answer; only the words in front of it
    // differ.
    const QString reason
        = QStringLiteral("PosL = 4 ist größer als PosR = 3, also wird nichts vertauscht.");
    AidRound round(AidTable::Decisions());
    round.Start(RunLookAhead::Of(RunOf({1, 2, 4, 5, 6, 3})));
    // The eleventh decision is the kNo in the row for these values above: six decisions in the
    // first pass of the loop, then one for PosL, three for PosR and this one.
    QVERIFY(OpenDecision(round, 11));
    QCOMPARE(round.Open()->Text, QStringLiteral("Werden jetzt zwei Elemente vertauscht?"));
    // Positions in the decision's list of answers, which AnswersTo gives as Ja, then Nein.
    const qint32 yes = 0;
    const qint32 no = 1;
    // The second attempt shows that a repeated wrong answer gets the same reply and does not use
    // up the decision.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QCOMPARE(round.Answer(yes), QStringLiteral("Leider nicht. ") + reason);
        QVERIFY(round.Open().has_value());
    }
    QCOMPARE(round.Answer(no), QStringLiteral("Richtig! ") + reason);
    QVERIFY(!round.Open().has_value());
}

// Without deciding nothing opens. Each decision counts once, by its first
// answer; one closed unanswered counts nowhere; a new run starts afresh.
void tst_DecisionRound::onlyTheFirstAnswerCounts()
{
    const ValueSet run = RunOf({3, 1, 2});
    const QList<WalkPause> pauses = RunLookAhead::Of(run);
    AidRound round(AidTable::Decisions());
    round.Start(pauses);
    // Goes through the complete run with deciding switched off. As no decision was answered, the
    // score text has to be empty rather than read 0 von 0.
    for (qsizetype pause = 0; pause < pauses.size(); ++pause) {
        round.PauseOnView(false);
        QVERIFY(!round.Open());
    }
    QCOMPARE(round.ScoreText(), QString());

    // The loop above has already gone through every pause, so the run has to be started again
    // before a decision can open.
    round.Start(pauses);
    QVERIFY(OpenDecision(round, 1));
    // Kept in a variable because it is used for both answers. This first question, on PosL, has
    // two answers, so 1 - right is the wrong one: here right is 1, PosL bleibt stehen, and 1 -
    // right is 0.
    const qint32 right = round.Open()->RightAnswer;
    round.Answer(1 - right);
    QCOMPARE(round.ScoreText(), QStringLiteral("Selbst zerlegt: 0 von 1 auf Anhieb richtig"));
    // This closes the decision, but its first answer was wrong, so the score stays at 0 of 1.
    round.Answer(right);
    QCOMPARE(round.ScoreText(), QStringLiteral("Selbst zerlegt: 0 von 1 auf Anhieb richtig"));

    // The second decision, whether PosR moves over F[3] = 2, is answered right at once and raises
    // both numbers.
    QVERIFY(OpenDecision(round, 1));
    round.Answer(round.Open()->RightAnswer);
    QCOMPARE(round.ScoreText(), QStringLiteral("Selbst zerlegt: 1 von 2 auf Anhieb richtig"));

    // The third decision is closed without an answer. It must raise neither number, which the
    // score after the fourth one shows.
    QVERIFY(OpenDecision(round, 1));
    round.Close();
    QVERIFY(OpenDecision(round, 1));
    // The fourth decision is the exchange question, again with two answers, so 1 - right is a
    // valid wrong one. The question about new calls has four, so this way of finding a wrong
    // answer would not do there.
    round.Answer(1 - round.Open()->RightAnswer);
    // Moving on while the wrongly answered decision is still open must not take back its count or
    // add another.
    round.PauseOnView(true);
    QCOMPARE(round.ScoreText(), QStringLiteral("Selbst zerlegt: 1 von 3 auf Anhieb richtig"));
    // Answered are the first, second and fourth decision, and only the second was right at the
    // first try. The two numbers must agree with those in the text.
    QCOMPARE(round.Answered(), 3);
    QCOMPARE(round.RightAtFirstTry(), 1);

    // Starting again clears the score even though the same pauses are handed over.
    round.Start(pauses);
    QCOMPARE(round.ScoreText(), QString());
}

// Provides a main function with an application object that needs no display. The moc file is
// included below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_DecisionRound)
#include "tst_decisionround.moc"
