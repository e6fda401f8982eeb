#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Announcer;
class RunSession;

// What a screen reader says of a run, without moving its focus: each entry
// that comes on view (by a step, going back and forth, the slider or the
// tree) as its explanation and then the picture's description, each a
// sentence of its own; a question or decision when it opens; the feedback to
// every answer followed by the score. All that comes with one event is said
// as one utterance, so that nothing cuts off the step's words.
//
// A right decision lets the walk go on at once: its feedback is said with
// the entry the walk comes to, before that entry's words. Where it opens
// its pause's next decision instead, that decision is said after the
// feedback and score.
//
// UI thread only.
class Narrator : public QObject
{
    Q_OBJECT

public:
    Narrator(RunSession &session, Announcer &announcer);

private:
    void TellEntry();
    void TellQuestion();
    void TellAnswer();

    RunSession &session;
    Announcer &announcer;
    // The question or decision told last, while it is open.
    std::optional<QString> openTold;
    // A pause's next decision, opened by the right answer to the one before,
    // until that answer's feedback and score are said.
    QString nextInTurn;
    // The feedback and score of a right decision, until the walk's next entry.
    QStringList held;
};
