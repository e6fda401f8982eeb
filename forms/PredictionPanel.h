#pragma once

#include "PredictionRound.h"

#include <QList>
#include <QObject>

class QPushButton;
class QShortcut;
class TfrmMain;

// Asking the learner to predict the walk, in the "Lernhilfen" column:
// "Vorhersagen abfragen", the question, its answer buttons, the feedback and
// the score. An answer comes from a button, a digit key (0 for 10), or a
// click on the value's cell in the current call's panel.
//
// The main window tells it what the walk does, as it tells the history. It
// only asks at live pauses, reads the check box there, and never holds the
// walk: going on closes an open question unanswered. While a question is
// open the window's step timer stays off (QuestionOpen); an answer lets it
// run again.
//
// UI thread only.
class PredictionPanel : public QObject
{
    Q_OBJECT

public:
    explicit PredictionPanel(TfrmMain &window);

    // Before the worker is asked to start a run over `run`.
    void RunStarts(const ValueSet &run);
    // The walk's live pause is on view; it belongs to `call`.
    void PauseShown(const CallState &call);
    // The learner lets the walk go on, or looks back: an open question closes.
    void CloseQuestion();

    bool QuestionOpen() const { return round.Open().has_value(); }
    const std::optional<PredictionQuestion> &OpenQuestion() const { return round.Open(); }
    // The buttons of the open question's answers, in its order.
    const QList<QPushButton *> &AnswerButtons() const { return answerButtons; }
    // The open question's answer `chosen` (from 0).
    void Answer(qint32 chosen);
    // The open position question's answer at position `position`, if it has one.
    void AnswerPosition(qint32 position);

protected:
    // A click on ImgDarstell answers with the cell it hits.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowQuestion();
    void ClearAnswers();
    void ShowFeedback(const QString &feedback);
    qint32 PositionAt(QPoint point) const;

    TfrmMain &window;
    PredictionRound round;
    // The call of the live pause on view.
    CallState call;
    QList<QPushButton *> answerButtons;
    QList<QShortcut *> digitKeys;
};
