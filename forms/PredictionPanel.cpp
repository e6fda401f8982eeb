#include "PredictionPanel.h"

#include "CallGeometry.h"
#include "RunSession.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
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

PredictionPanel::PredictionPanel(RunSession &session, const PredictionControls &controls,
                                 QWidget &window)
    : session(session)
    , controls(controls)
{
    for (int digit = 0; digit < kDigitKeys; ++digit) {
        auto *key = new QShortcut(QKeySequence(Qt::Key_0 + digit), &window);
        key->setEnabled(false);
        connect(key, &QShortcut::activated, this,
                [this, digit] { AnswerPosition(PositionOfDigit(digit)); });
        digitKeys << key;
    }
    controls.picture->installEventFilter(this);
    controls.ask->installEventFilter(this);
    connect(controls.ask, &QCheckBox::toggled, &session, &RunSession::SetAsking);
    connect(&session, &RunSession::QuestionChanged, this, &PredictionPanel::ShowQuestion);
}

void PredictionPanel::AnswerPosition(qint32 position)
{
    const auto &question = session.OpenQuestion();
    if (question && question->AsksForPosition())
        session.Answer(position - question->FirstPosition);
}

bool PredictionPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == controls.ask && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            controls.ask->click();
            return true;
        }
    }
    if (watched == controls.picture && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            const qint32 position = PositionAt(press->position().toPoint());
            if (position > 0)
                AnswerPosition(position);
        }
    }
    return QObject::eventFilter(watched, event);
}

// The question on view is the open one, or none; its buttons follow it. A
// label tells a screen reader of its new name itself, and only when its
// text changes.
void PredictionPanel::ShowQuestion()
{
    ClearAnswers();
    const auto &question = session.OpenQuestion();
    controls.question->setText(question ? question->Text : QString());
    controls.feedback->setText(session.Feedback());
    controls.score->setText(session.Score());
    for (QShortcut *key : std::as_const(digitKeys))
        key->setEnabled(question && question->AsksForPosition());
    if (!question)
        return;

    const int columns = question->AsksForPosition() ? kPositionColumns : kWordColumns;
    QWidget *previous = controls.ask;
    for (const PredictionQuestion::Answer &answer : question->Answers) {
        auto *button = new QPushButton(answer.Caption, controls.answers);
        button->setAccessibleName(answer.AccessibleName);
        button->setAutoDefault(true);
        const auto index = static_cast<int>(answerButtons.size());
        connect(button, &QPushButton::clicked, this, [this, index] { session.Answer(index); });
        controls.answerLayout->addWidget(button, index / columns, index % columns);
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
        controls.stepButton->setFocus();
}

// Only the cells of the current call's panel answer, in the rows of its own level.
qint32 PredictionPanel::PositionAt(QPoint point) const
{
    if (!session.HasEntryOnView())
        return 0;
    const CallState &call = session.EntryOnView().Call;
    if (point.y() < call.Y || point.y() >= call.Y + CallGeometry::kLevelHeight)
        return 0;
    const qint32 position = CallGeometry::PositionAt(point.x(), call.X, call.AnzWerte);
    return position >= call.GrenzeL && position <= call.GrenzeR ? position : 0;
}
