/*
 * Plays whole Quicksort runs through AidRound and compares its questions, reasons and score with
 * literal expectations. Each test hands the pauses from RunLookAhead to Start, then calls
 * PauseOnView once for each step forward. Where the pause asks something, Open holds a question
 * until Answer or Close ends it or the next pause replaces it. The score belongs to the round and
 * begins anew with each Start.
 */
#include "AidRound.h"
#include "RunLookAhead.h"
#include "ValueSets.h"

#include <QtTest>

// The questions of a run, their right answers and the reasons, all read from
// the walk's own pauses, and the score over the answers given.
class tst_PredictionRound : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the _data slot of the same name and runs it once for each row, so
    // the two names must change together.
    void eachQuestionAtItsPause_data();
    void eachQuestionAtItsPause();
    void feedbackGivesTheReason_data();
    void feedbackGivesTheReason();
    void answersNameWhatTheyStandFor();
    void onlyAnsweredQuestionsCount();
};

namespace {

// The question each kind of pause asks, as the learner reads it.
QString QuestionOfPause(const WalkPause &pause)
{
    // The null string for the remaining kinds is an expectation too: the test compares it with
    // what it gets when no question is open.
    switch (pause.Step.Kind) {
    case StepKind::LeftScanBegins:
        return QStringLiteral("Bei welchem Element bleibt PosL stehen?");
    case StepKind::RightScanBegins:
        return QStringLiteral("Bei welchem Element bleibt PosR stehen?");
    case StepKind::RightScanEnds:
        return QStringLiteral("Werden jetzt zwei Elemente vertauscht?");
    case StepKind::LoopEnds:
        return QStringLiteral("Für welche Teilmengen folgt ein neuer Aufruf?");
    default:
        return QString();
    }
}

} // namespace

void tst_PredictionRound::eachQuestionAtItsPause_data()
{
    // QFETCH finds columns by these names and exact types; a mismatch shows up at run time, not
    // when compiling.
    QTest::addColumn<QList<qint32>>("values");
    // The right answer of each question in the order asked.
    QTest::addColumn<QStringList>("rightAnswers");

    // Each pass of the outer loop asks three questions (PosL, PosR, exchange) and each call ends
    // with a fourth about further calls. Here the pivot is F[2] = 1, PosL stays at 1 and PosR
    // drops to 2. The exchange leaves 1 3 2 with PosL = 2 and PosR = 1, so the call over 2..3
    // follows and brings four more.
    QTest::newRow("worked example 3 1 2: exchanges, only right, none")
        << QList<qint32>{3, 1, 2}
        << QStringList{"1", "2", "Ja", "Nur rechts", "2", "3", "Ja", "Keine"};
    // The value is its own pivot and is exchanged with itself, which leaves PosL = 2 and PosR = 0,
    // so neither side gets a call.
    QTest::newRow("one value: both scans stop at once")
        << QList<qint32>{5} << QStringList{"1", "1", "Ja", "Keine"};
    QTest::newRow("1 3 2: only left")
        << QList<qint32>{1, 3, 2}
        << QStringList{"2", "3", "Ja", "Nur links", "1", "1", "Ja", "Keine"};
    QTest::newRow("sorted five: both, scans run to the middle")
        << QList<qint32>{1, 2, 3, 4, 5}
        << QStringList{"3", "3", "Ja", "Beide", "1", "1", "Ja", "Keine", "4", "4", "Ja", "Keine"};
    QTest::newRow("negatives -3 -7 -5")
        << QList<qint32>{-3, -7, -5}
        << QStringList{"1", "2", "Ja", "Nur rechts", "2", "3", "Ja", "Keine"};
    // The first call needs two passes. With pivot 4, positions 3 and 6 are exchanged, giving 1 2 3
    // 5 6 4 with PosL = 4 and PosR = 5. In the second pass PosL stays at 4 and PosR runs down to
    // 3, hence "Nein". The calls over 1..3, 4..6 and 4..5 follow, making 19 answers.
    QTest::newRow("1 2 4 5 6 3: scans cross, no exchange")
        << QList<qint32>{1, 2, 4, 5, 6, 3}
        << QStringList{"3",     "6", "Ja", "4",  "3",         "Nein", "Beide", "2",  "2",    "Ja",
                       "Keine", "5", "6",  "Ja", "Nur links", "4",    "5",     "Ja", "Keine"};
}

// Every pause of the four kinds asks its question and no other pause asks;
// answering right, then wrong, in turn gives the score at the end.
void tst_PredictionRound::eachQuestionAtItsPause()
{
    QFETCH(QList<qint32>, values);
    QFETCH(QStringList, rightAnswers);
    const ValueSet run = RunOf(values);
    const QList<WalkPause> pauses = RunLookAhead::Of(run);

    AidRound round(AidTable::Predictions());
    round.Start(RunLookAhead::Of(run));
    QStringList asked;
    qint32 answeredRight = 0;
    for (const WalkPause &pause : pauses) {
        // Exactly one call for each entry of the list keeps the round level with the loop; a
        // second call here would compare every later question with the wrong pause.
        round.PauseOnView(true);
        const QString expected = QuestionOfPause(pause);
        QCOMPARE(round.Open() ? round.Open()->Text : QString(), expected);
        if (!round.Open())
            continue;
        // A copy, because the question is still needed after Answer has closed it.
        const AidQuestion question = *round.Open();
        asked << question.Answers.at(question.RightAnswer).Caption;
        // The caption has just been added, so odd-numbered questions are answered right and
        // even-numbered ones wrong.
        const bool answerRight = asked.size() % 2 == 1;
        // The next answer, wrapping from the last to the first. With a single answer this is (0 +
        // 1) % 1 = 0, the right one again.
        const qint32 wrong = (question.RightAnswer + 1) % question.Answers.size();
        // A call over one position has no wrong position to give.
        const qint32 chosen = answerRight ? question.RightAnswer : wrong;
        round.Answer(chosen);
        // Compares the index instead of using answerRight, since the wrong choice can turn out
        // right. For the run of 5 the second question does so, and the score is 3 of 4.
        answeredRight += chosen == question.RightAnswer ? 1 : 0;
        QVERIFY(!round.Open());
    }
    QCOMPARE(asked, rightAnswers);
    QCOMPARE(round.ScoreText(),
             QStringLiteral("Vorhersagen: %1 von %2 richtig")
                 .arg(answeredRight)
                 .arg(rightAnswers.size()));
    // Answered counts wrong answers as well as right ones.
    QCOMPARE(round.Answered(), rightAnswers.size());
}

void tst_PredictionRound::feedbackGivesTheReason_data()
{
    QTest::addColumn<QList<qint32>>("values");
    QTest::addColumn<int>("question"); // the how-manieth question of the run, from 1
    QTest::addColumn<QString>("answer"); // caption of the answer given
    QTest::addColumn<QString>("feedback");

    const QList<qint32> worked{3, 1, 2};
    const QList<qint32> crossing{1, 2, 4, 5, 6, 3};
    QTest::newRow("PosL stops at once, right")
        << worked << 1 << "1"
        << "Richtig! PosL bleibt bei F[1] = 3 stehen, denn 3 ist nicht kleiner als das "
           "Pivotelement 1.";
    QTest::newRow("PosL runs to the pivot, wrong")
        << crossing << 1 << "1"
        << "Leider nicht. PosL bleibt bei F[3] = 4 stehen, denn 4 ist nicht kleiner als das "
           "Pivotelement 4.";
    QTest::newRow("PosR, wrong") << worked << 2 << "3"
                                 << "Leider nicht. PosR bleibt bei F[2] = 1 stehen, denn 1 ist "
                                    "nicht größer als das Pivotelement 1.";
    // Questions 1 to 4 belong to the first call, so the sixth is the PosR question of the call
    // over 2..3. The exchange has left -7 -3 -5 by then, and the pivot is F[2] = -3.
    QTest::newRow("PosR on negatives after an exchange, right")
        << QList<qint32>{-3, -7, -5} << 6 << "3"
        << "Richtig! PosR bleibt bei F[3] = -5 stehen, denn -5 ist nicht größer als das "
           "Pivotelement -3.";
    // The reason names the positions where the scans stopped, before the exchange moves them on to
    // 2 and 1.
    QTest::newRow("exchange follows, right")
        << worked << 3 << "Ja"
        << "Richtig! PosL = 1 ist nicht größer als PosR = 2, also werden F[1] und F[2] "
           "vertauscht.";
    QTest::newRow("no exchange, wrong")
        << crossing << 6 << "Ja"
        << "Leider nicht. PosL = 4 ist größer als PosR = 3, also wird nichts vertauscht.";
    QTest::newRow("no exchange, right")
        << crossing << 6 << "Nein"
        << "Richtig! PosL = 4 ist größer als PosR = 3, also wird nichts vertauscht.";
    QTest::newRow("no calls, right")
        << worked << 8 << "Keine"
        << "Richtig! Links folgt nichts, denn 2 ist nicht kleiner als PosR = 2. Rechts folgt "
           "nichts, denn PosL = 3 ist nicht kleiner als 3.";
    QTest::newRow("only right, wrong")
        << worked << 4 << "Beide"
        << "Leider nicht. Links folgt nichts, denn 1 ist nicht kleiner als PosR = 1. Rechts "
           "folgt QuickSort(2,3), denn PosL = 2 ist kleiner als 3.";
    // Seven questions belong to the first call and four to the call over 1..3, so the fifteenth
    // closes the call over 4..6.
    QTest::newRow("only left, right")
        << crossing << 15 << "Nur links"
        << "Richtig! Links folgt QuickSort(4,5), denn 4 ist kleiner als PosR = 5. Rechts "
           "folgt nichts, denn PosL = 6 ist nicht kleiner als 6.";
    QTest::newRow("both, wrong")
        << crossing << 7 << "Keine"
        << "Leider nicht. Links folgt QuickSort(1,3), denn 1 ist kleiner als PosR = 3. "
           "Rechts folgt QuickSort(4,6), denn PosL = 4 ist kleiner als 6.";
}

void tst_PredictionRound::feedbackGivesTheReason()
{
    QFETCH(QList<qint32>, values);
    QFETCH(int, question);
    QFETCH(QString, answer);
    QFETCH(QString, feedback);

    AidRound round(AidTable::Predictions());
    round.Start(RunLookAhead::Of(RunOf(values)));
    int asked = 0;
    // Passes over earlier questions without answering them. The number must lie within the
    // questions the run asks, as the loop has no other way out.
    while (asked < question) {
        round.PauseOnView(true);
        asked += round.Open() ? 1 : 0;
    }
    QVERIFY(round.Open());
    const auto &answers = round.Open()->Answers;
    const auto chosen = std::find_if(answers.cbegin(), answers.cend(),
                                     [&](const auto &given) { return given.Caption == answer; });
    // Stops a row whose caption is not among the answers before its index is used.
    QVERIFY(chosen != answers.cend());
    QCOMPARE(round.Answer(static_cast<qint32>(chosen - answers.cbegin())), feedback);
    // The skipped questions do not count, so the total is 1. The bool fills the placeholder as 1
    // or 0.
    QCOMPARE(round.ScoreText(),
             QStringLiteral("Vorhersagen: %1 von 1 richtig")
                 .arg(feedback.startsWith(QStringLiteral("Richtig! "))));
}

// A position's button shows the position and is named after the element the
// call holds there; a word's button is named as it reads.
void tst_PredictionRound::answersNameWhatTheyStandFor()
{
    AidRound round(AidTable::Predictions());
    round.Start(RunLookAhead::Of(RunOf({3, 1, 2})));
    QStringList named;
    // Five questions cover the four of the first call and the first of the nested one, where the
    // buttons start at position 2.
    while (named.size() < 5) {
        round.PauseOnView(true);
        if (!round.Open())
            continue;
        QStringList question;
        for (const AidQuestion::Answer &answer : round.Open()->Answers)
            question << answer.Caption + QLatin1Char(':') + answer.AccessibleName;
        named << question.join(QLatin1Char('|'));
    }
    const QStringList expected{
        "1:F[1] = 3|2:F[2] = 1|3:F[3] = 2",
        "1:F[1] = 3|2:F[2] = 1|3:F[3] = 2",
        "Ja:Ja|Nein:Nein",
        "Keine:Keine|Nur links:Nur links|Nur rechts:Nur rechts|Beide:Beide",
        // The nested call over 2..3 after the exchange.
        "2:F[2] = 3|3:F[3] = 2",
    };
    QCOMPARE(named, expected);
}

// Without asking nothing opens; a question left for the next pause, or
// closed, counts nowhere; the score stays empty until an answer.
void tst_PredictionRound::onlyAnsweredQuestionsCount()
{
    const ValueSet run = RunOf({3, 1, 2});
    const auto pauseCount = RunLookAhead::Of(run).size();
    AidRound round(AidTable::Predictions());
    round.Start(RunLookAhead::Of(run));
    for (qsizetype pause = 0; pause < pauseCount; ++pause) {
        // Walks the whole run with asking switched off, including the pauses that would otherwise
        // ask.
        round.PauseOnView(false);
        QVERIFY(!round.Open());
    }
    QCOMPARE(round.ScoreText(), QString());

    // The same round is used again, so this also checks that Start goes back to the first pause.
    round.Start(RunLookAhead::Of(run));
    qint32 opened = 0;
    for (qsizetype pause = 0; pause < pauseCount; ++pause) {
        round.PauseOnView(true);
        if (!round.Open())
            continue;
        ++opened;
        // The second question is answered and the third closed; the other six are left open, the
        // last of them when the run is over. All eight open, yet the total is 1.
        if (opened == 2)
            round.Answer(round.Open()->RightAnswer);
        else if (opened == 3)
            round.Close();
    }
    QCOMPARE(opened, 8);
    QCOMPARE(round.ScoreText(), QStringLiteral("Vorhersagen: 1 von 1 richtig"));

    // A new start must drop the score of the run before it.
    round.Start(RunLookAhead::Of(run));
    QCOMPARE(round.ScoreText(), QString());
}

QTEST_GUILESS_MAIN(tst_PredictionRound)
#include "tst_predictionround.moc"
