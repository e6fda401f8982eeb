/*
 * Start resets the round. After it, PauseOnView must come once per live pause, in order, since the
 * position is counted here rather than passed in. It queues the table's questions for that pause,
 * and Answer scores the open one and draws the next.
 */
#include "AidRound.h"

#include <QCoreApplication>

AidRound::AidRound(const AidTable &table)
    : table(table)
{
}

void AidRound::Start(const QList<WalkPause> &runPauses)
{
    pauses = runPauses;
    reached = -1;
    Close();
    answered = 0;
    rightAtFirstTry = 0;
}

void AidRound::PauseOnView(bool asking)
{
    ++reached;
    Close();
    if (asking && reached < pauses.size()) {
        toCome = table.At(pauses, reached);
        OpenNext();
    }
}

void AidRound::Close()
{
    open.reset();
    toCome.clear();
    tried = false;
}

void AidRound::OpenNext()
{
    open.reset();
    tried = false;
    if (!toCome.isEmpty())
        open = toCome.takeFirst();
}

QString AidRound::Answer(qint32 chosen)
{
    Q_ASSERT(open && chosen >= 0 && chosen < open->Answers.size());
    const bool right = chosen == open->RightAnswer;
    // Formed before OpenNext replaces the question it is read from.
    const QString feedback = open->Feedback(chosen);
    // A wrong, then a right answer to a waiting question gives 1 answered, 0 right at first try.
    if (!tried) {
        tried = true;
        ++answered;
        rightAtFirstTry += right ? 1 : 0;
    }
    if (right || !open->WalkWaits)
        OpenNext();
    return feedback;
}

QString AidRound::ScoreText() const
{
    if (answered == 0)
        return QString();
    return QCoreApplication::translate(table.ScoreContext, table.ScoreText)
        .arg(rightAtFirstTry)
        .arg(answered);
}
