/*
 * Turns each aid's own kind of question into the shared AidQuestion and ties it to its score text
 * in a table. Predictions and decisions pass through an adapter here, while the recursion's
 * function already fits the table's signature. Each table is built on first use and lives until
 * the program ends, so rounds can hold references to it.
 */
#include "AidTable.h"

#include "PartitionDecision.h"
#include "PredictionQuestion.h"
#include "RecursionDecision.h"

namespace {

QList<AidQuestion> PredictionAt(const QList<WalkPause> &pauses, qint32 index)
{
    const std::optional<PredictionQuestion> question = PredictionQuestion::At(pauses, index);
    if (!question)
        return {};
    // Turn is left out and stays 0, as this aid asks one question at most per pause.
    AidQuestion asked{.By = Aid::Predictions,
                      .Pause = index,
                      .Text = question->Text,
                      .Answers = {},
                      .RightAnswer = question->RightAnswer,
                      .Reason = question->Reason};
    for (const PredictionQuestion::Answer &answer : question->Answers)
        asked.Answers.append({answer.Caption, answer.AccessibleName});
    // For answers in words FirstPosition stays 0, which AidQuestion::AsksForPosition reads as
    // false.
    if (question->AsksForPosition())
        asked.FirstPosition = question->FirstPosition;
    return {asked};
}

QList<AidQuestion> DecisionAfter(const QList<WalkPause> &pauses, qint32 index)
{
    const std::optional<PartitionDecision> decision = PartitionDecision::After(pauses, index);
    if (!decision)
        return {};
    // WalkWaits keeps the question open in AidRound after a wrong answer.
    AidQuestion asked{.By = Aid::Decisions,
                      .Pause = decision->Pause,
                      .Text = decision->Text,
                      .Answers = {},
                      .RightAnswer = decision->RightAnswer,
                      .Reason = decision->Reason,
                      .WalkWaits = true};
    for (const QString &caption : decision->Answers)
        asked.Answers.append({caption, caption});
    return {asked};
}

} // namespace

const AidTable &AidTable::Predictions()
{
    // The score text is only marked for translation here; AidRound::ScoreText looks it up when it
    // is called.
    static const AidTable table{
        Aid::Predictions, PredictionAt, true, "PredictionRound",
        QT_TRANSLATE_NOOP("PredictionRound", "Vorhersagen: %1 von %2 richtig")};
    return table;
}

const AidTable &AidTable::Decisions()
{
    static const AidTable table{
        Aid::Decisions, DecisionAfter, false, "DecisionRound",
        QT_TRANSLATE_NOOP("DecisionRound", "Selbst zerlegt: %1 von %2 auf Anhieb richtig")};
    return table;
}

const AidTable &AidTable::Recursion()
{
    static const AidTable table{
        Aid::Recursion, RecursionDecision::After, false, "RecursionDecision",
        QT_TRANSLATE_NOOP("RecursionDecision", "Rekursion: %1 von %2 auf Anhieb richtig")};
    return table;
}
