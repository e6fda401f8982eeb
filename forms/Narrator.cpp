#include "Narrator.h"

#include "Announcer.h"
#include "RunSession.h"

#include <utility>

Narrator::Narrator(RunSession &session, Announcer &announcer)
    : session(session)
    , announcer(announcer)
{
    connect(&session, &RunSession::EntryShown, this, &Narrator::TellEntry);
    connect(&session, &RunSession::QuestionChanged, this, &Narrator::TellQuestion);
    connect(&session, &RunSession::Answered, this, &Narrator::TellAnswer);
}

void Narrator::TellEntry()
{
    for (const QString &text : std::exchange(held, {}))
        announcer.Say(text);
    const EntryView &view = session.View();
    announcer.Say(view.Step.Explanation);
    announcer.Say(view.Picture);
}

// Said once when it opens; a decision stays open after a wrong answer. One
// that the right answer to its pause's decision before opens is said after
// that answer's feedback and score.
void Narrator::TellQuestion()
{
    const auto &question = session.Aids().OpenQuestion();
    if (!question) {
        openTold.reset();
        return;
    }
    const QString &text = question->Text;
    if (openTold != text) {
        if (question->Turn > 0)
            nextInTurn = text;
        else
            announcer.Say(text);
    }
    openTold = text;
}

void Narrator::TellAnswer()
{
    QStringList told{session.Aids().Feedback(), session.Aids().Score()};
    if (!nextInTurn.isEmpty())
        told << std::exchange(nextInTurn, {});
    if (session.State().Current == RunSession::Phase::Walking) {
        held = told;
        return;
    }
    for (const QString &text : told)
        announcer.Say(text);
}
