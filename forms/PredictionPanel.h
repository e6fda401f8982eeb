#pragma once

#include "AidQuestion.h"

#include <QList>
#include <QObject>

#include <optional>
#include <utility>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QShortcut;
class QWidget;
class RunSession;

// The controls of the predictions and the learner's own decisions, in the
// "Lernhilfen" column.
struct PredictionControls
{
    QCheckBox *ask = nullptr; // "Vorhersagen abfragen"
    QCheckBox *decide = nullptr; // "Selbst zerlegen"
    QCheckBox *follow = nullptr; // "Rekursion verfolgen"
    QLabel *question = nullptr;
    QWidget *answers = nullptr; // holds the answer buttons ...
    QGridLayout *answerLayout = nullptr; // ... laid out here
    QLabel *feedback = nullptr;
    QLabel *score = nullptr;
    QWidget *picture = nullptr; // a click on a cell of the current call answers
    QWidget *stepButton = nullptr; // takes the focus when the answer that had it goes
    QWidget *column = nullptr; // the "Lernhilfen" column
};

// Asking the learner to predict the walk, to make its decisions, or to follow
// its recursion: the three check boxes, which show the aid the session lets ask, and the question
// area they share: the question, its answer buttons, the feedback and the score. A prediction is
// answered with a button, a digit key (0 for 10), or a click on the value's cell in the current
// call's panel; a decision with a button. It shows the session's open question or decision and
// hands the answers to it; the session decides when either opens and closes.
//
// Keyboard: a decision that opens while the focus is on the step button or
// in the column takes the focus to its first answer. The answers of a
// decision answered right keep the focus while the walk goes on; at the next
// pause the next decision's first answer takes it, or the step button. A
// right answer that opens its pause's next decision gives it the focus at once.
//
// UI thread only.
class PredictionPanel : public QObject
{
    Q_OBJECT

public:
    // The digit keys work anywhere in `window`, while a position is asked for.
    PredictionPanel(RunSession &session, const PredictionControls &controls, QWidget &window);

protected:
    // A click on the picture answers with the cell it hits; Return ticks
    // any of the check boxes, as it presses every aid.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The buttons of the open question's or decision's answers, which only
    // the tests read.
    friend struct TestSeam;

    void ShowActiveAid();
    void ShowQuestion();
    // The answer buttons, `columns` to a row, after the check box that asked
    // for them in the tab order.
    void ShowAnswers(int columns, QWidget *after);
    QPushButton *NewAnswer(const QString &caption, const QString &accessibleName);
    static QString AnswerToolTip(const AidQuestion &question, int index);
    // The answers of the open question.
    void ShowAnswersOf(const AidQuestion &question);
    // The check box that lets `aid` ask.
    QCheckBox *BoxOf(Aid aid) const;
    // The answers built `built`-th are those of the open question.
    bool AnswersOpen(qint32 built) const;
    // The focus is on the step button or in the column.
    bool FocusNearby() const;
    bool AnswerHasFocus() const;
    // The open position question's answer at position `position`, if it has one.
    void AnswerPosition(qint32 position);
    qint32 PositionAt(QPoint point) const;

    RunSession &session;
    const PredictionControls controls;
    // The open question's or decision's answers, in its order (while the
    // walk goes on after a right decision, that decision's).
    QList<QPushButton *> answerButtons;
    // The pause and turn of the question the walk waits for whose answers
    // are on view.
    std::optional<std::pair<qint32, qint32>> decisionOnView;
    // How many times answers were built: a button answers only while its
    // question is open, never one asked after it.
    qint32 answersBuilt = 0;
    QList<QShortcut *> digitKeys;
};
