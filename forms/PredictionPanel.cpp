#include "PredictionPanel.h"

#include "CallGeometry.h"
#include "UMain.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>

namespace {

// Position answers lie in rows of this many buttons; word answers in two columns.
constexpr int kPositionColumns = 5;
constexpr int kWordColumns = 2;

// Digit key k answers position k, 0 position 10.
constexpr int kDigitKeys = 10;
qint32 PositionOfDigit(int digit)
{
    return digit == 0 ? 10 : digit;
}

} // namespace

PredictionPanel::PredictionPanel(TfrmMain &window)
    : window(window)
{
    for (int digit = 0; digit < kDigitKeys; ++digit) {
        auto *key = new QShortcut(QKeySequence(Qt::Key_0 + digit), &window);
        key->setEnabled(false);
        connect(key, &QShortcut::activated, this,
                [this, digit] { AnswerPosition(PositionOfDigit(digit)); });
        digitKeys << key;
    }
    window.ImgDarstell->installEventFilter(this);
    window.chkVorhersagen->installEventFilter(this);
}

void PredictionPanel::RunStarts(const ValueSet &run)
{
    round.Start(run);
    ShowQuestion();
    window.lblRueckmeldung->setText(QString());
    window.lblPunktestand->setText(QString());
}

void PredictionPanel::PauseShown(const CallState &pauseCall)
{
    call = pauseCall;
    round.PauseReached(window.chkVorhersagen->isChecked());
    if (QuestionOpen())
        window.lblRueckmeldung->setText(QString());
    ShowQuestion();
}

void PredictionPanel::CloseQuestion()
{
    if (!QuestionOpen())
        return;
    round.Close();
    ShowQuestion();
}

void PredictionPanel::Answer(qint32 chosen)
{
    if (!QuestionOpen() || chosen < 0 || chosen >= round.Open()->Answers.size())
        return;
    const QString feedback = round.Answer(chosen);
    ShowQuestion();
    ShowFeedback(feedback);
    // The walk waits at its pause; in automatic mode its timer runs again.
    window.ArmTimer();
}

void PredictionPanel::AnswerPosition(qint32 position)
{
    if (QuestionOpen() && round.Open()->AsksForPosition())
        Answer(position - round.Open()->FirstPosition);
}

bool PredictionPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Like every aid, the check box is pressed with Return as well as Space.
    if (watched == window.chkVorhersagen && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            window.chkVorhersagen->click();
            return true;
        }
    }
    if (watched == window.ImgDarstell && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            const qint32 position = PositionAt(press->position().toPoint());
            if (position > 0)
                AnswerPosition(position);
        }
    }
    return QObject::eventFilter(watched, event);
}

// The question on view is the open one, or none; its buttons follow it.
void PredictionPanel::ShowQuestion()
{
    ClearAnswers();
    const auto &question = round.Open();
    window.lblFrage->setText(question ? question->Text : QString());
    for (QShortcut *key : std::as_const(digitKeys))
        key->setEnabled(question && question->AsksForPosition());
    if (!question)
        return;

    const int columns = question->AsksForPosition() ? kPositionColumns : kWordColumns;
    QWidget *previous = window.chkVorhersagen;
    for (const PredictionQuestion::Answer &answer : question->Answers) {
        auto *button = new QPushButton(answer.Caption, window.PnlAntworten);
        button->setAccessibleName(answer.AccessibleName);
        button->setAutoDefault(true);
        const auto index = static_cast<int>(answerButtons.size());
        connect(button, &QPushButton::clicked, this, [this, index] { Answer(index); });
        window.LayAntworten->addWidget(button, index / columns, index % columns);
        button->show();
        QWidget::setTabOrder(previous, button);
        previous = button;
        answerButtons << button;
    }
}

// A button may be the one that answered, inside its own signal: it goes later.
void PredictionPanel::ClearAnswers()
{
    bool hadFocus = false;
    for (QPushButton *button : std::as_const(answerButtons)) {
        hadFocus = hadFocus || button->hasFocus();
        button->hide();
        button->deleteLater();
    }
    answerButtons.clear();
    if (hadFocus)
        window.cmdNext->setFocus();
}

// A label tells a screen reader of its new name itself, and only when its
// text changes.
void PredictionPanel::ShowFeedback(const QString &feedback)
{
    window.lblRueckmeldung->setText(feedback);
    window.lblPunktestand->setText(round.ScoreText());
}

// Only the cells of the current call's panel answer, in the rows of its own level.
qint32 PredictionPanel::PositionAt(QPoint point) const
{
    if (point.y() < call.Y || point.y() >= call.Y + CallGeometry::kLevelHeight)
        return 0;
    const qint32 position = CallGeometry::PositionAt(point.x(), call.X, call.AnzWerte);
    return position >= call.GrenzeL && position <= call.GrenzeR ? position : 0;
}
