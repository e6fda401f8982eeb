#pragma once

#include <QList>
#include <QObject>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QShortcut;
class QWidget;
class RunSession;

// The controls of the predictions, in the "Lernhilfen" column.
struct PredictionControls
{
    QCheckBox *ask = nullptr; // "Vorhersagen abfragen"
    QLabel *question = nullptr;
    QWidget *answers = nullptr; // holds the answer buttons ...
    QGridLayout *answerLayout = nullptr; // ... laid out here
    QLabel *feedback = nullptr;
    QLabel *score = nullptr;
    QWidget *picture = nullptr; // a click on a cell of the current call answers
    QWidget *stepButton = nullptr; // takes the focus when the answer that had it goes
};

// Asking the learner to predict the walk: the check box, the question, its
// answer buttons, the feedback and the score. An answer comes from a button,
// a digit key (0 for 10), or a click on the value's cell in the current
// call's panel. It shows the session's open question and hands the answers
// to it; the session decides when a question opens and closes.
//
// UI thread only.
class PredictionPanel : public QObject
{
    Q_OBJECT

public:
    // The digit keys work anywhere in `window`, while a position is asked for.
    PredictionPanel(RunSession &session, const PredictionControls &controls, QWidget &window);

    // The buttons of the open question's answers, in its order.
    const QList<QPushButton *> &AnswerButtons() const { return answerButtons; }

protected:
    // A click on the picture answers with the cell it hits; Return ticks the
    // check box, as it presses every aid.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowQuestion();
    void ClearAnswers();
    // The open position question's answer at position `position`, if it has one.
    void AnswerPosition(qint32 position);
    qint32 PositionAt(QPoint point) const;

    RunSession &session;
    const PredictionControls controls;
    QList<QPushButton *> answerButtons;
    QList<QShortcut *> digitKeys;
};
