#include "AidTable.h"

#include "PartitionDecision.h"
#include "PredictionQuestion.h"

namespace {

std::optional<AidQuestion> PredictionAt(const QList<WalkPause> &pauses, qint32 index)
{
    const std::optional<PredictionQuestion> question = PredictionQuestion::At(pauses, index);
    if (!question)
        return std::nullopt;
    AidQuestion asked{Aid::Predictions, index, question->Text, {}, question->RightAnswer,
                      question->Reason, 0,     false};
    for (const PredictionQuestion::Answer &answer : question->Answers)
        asked.Answers.append({answer.Caption, answer.AccessibleName});
    if (question->AsksForPosition())
        asked.FirstPosition = question->FirstPosition;
    return asked;
}

std::optional<AidQuestion> DecisionAfter(const QList<WalkPause> &pauses, qint32 index)
{
    const std::optional<PartitionDecision> decision = PartitionDecision::After(pauses, index);
    if (!decision)
        return std::nullopt;
    AidQuestion asked{Aid::Decisions,
                      decision->Pause,
                      decision->Text,
                      {},
                      decision->RightAnswer,
                      decision->Reason,
                      0,
                      true};
    for (const QString &caption : decision->Answers)
        asked.Answers.append({caption, caption});
    return asked;
}

} // namespace

const AidTable &AidTable::Predictions()
{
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
