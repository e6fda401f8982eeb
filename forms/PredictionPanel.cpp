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
#include <QSignalBlocker>

#include <array>
#include <utility>

namespace {

constexpr std::array kAids{Aid::Predictions, Aid::Decisions, Aid::Recursion};

// Position answers lie in rows of this many buttons; word answers in two columns.
constexpr int kPositionColumns = 5;
constexpr int kWordColumns = 2;
// Room each side of an answer's text.
constexpr int kAnswerPadding = 6;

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
    for (const Aid aid : kAids) {
        BoxOf(aid)->installEventFilter(this);
        connect(BoxOf(aid), &QCheckBox::toggled, &session,
                [&session, aid](bool asks) { session.SetAidAsking(aid, asks); });
    }
    connect(&session, &RunSession::ActiveAidChanged, this, &PredictionPanel::ShowActiveAid);
    connect(&session, &RunSession::QuestionChanged, this, &PredictionPanel::ShowQuestion);
    ShowActiveAid();
}

// The session lets one aid ask at a time; the boxes only show which.
void PredictionPanel::ShowActiveAid()
{
    const Aid active = session.Aids().Active();
    for (const Aid aid : kAids) {
        QCheckBox *box = BoxOf(aid);
        const QSignalBlocker quiet(box);
        box->setChecked(active == aid);
    }
}

QCheckBox *PredictionPanel::BoxOf(Aid aid) const
{
    switch (aid) {
    case Aid::Decisions:
        return controls.decide;
    case Aid::Recursion:
        return controls.follow;
    case Aid::None:
    case Aid::Predictions:
        break;
    }
    return controls.ask;
}

void PredictionPanel::AnswerPosition(qint32 position)
{
    const auto &question = session.Aids().OpenQuestion();
    if (question && question->AsksForPosition())
        session.Answer(position - question->FirstPosition);
}

bool PredictionPanel::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == controls.ask || watched == controls.decide || watched == controls.follow)
        && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            static_cast<QCheckBox *>(watched)->click();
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

// The question on view is the open question, or none; its buttons follow it. A label tells a screen
// reader of its new name itself, and only when its text changes. The focus moves to a new answer
// before the old answers go, so that a screen reader hears one move, not two.
void PredictionPanel::ShowQuestion()
{
    const auto &question = session.Aids().OpenQuestion();
    controls.question->setText(question ? question->Text : QString());
    controls.feedback->setText(session.Aids().Feedback());
    controls.score->setText(session.Aids().Score());
    for (QShortcut *key : std::as_const(digitKeys))
        key->setEnabled(question && question->AsksForPosition());
    // After a wrong answer a question the walk waits for stays, and so do its answers.
    if (question && question->WalkWaits
        && std::pair(question->Pause, question->Turn) == decisionOnView)
        return;
    const bool answerHadFocus = AnswerHasFocus();
    // A right answer lets the walk go on: the answers hold the focus until it pauses.
    if (answerHadFocus && !question && session.State().Current == RunSession::Phase::Walking)
        return;

    const bool focusNearby = FocusNearby();
    const QList<QPushButton *> previous = std::exchange(answerButtons, {});
    ++answersBuilt;
    decisionOnView.reset();
    if (question)
        ShowAnswersOf(*question);
    if (question && question->WalkWaits && focusNearby)
        answerButtons.first()->setFocus();
    else if (answerHadFocus)
        controls.stepButton->setFocus();
    // A button may be the one that answered, inside its own signal: it goes later.
    for (QPushButton *button : previous) {
        button->hide();
        button->deleteLater();
    }
}

// The answers of a question the walk waits for, which stays open over
// several tries, each say the question; they lie two to a row where each
// fits in half the column, else one to a row.
void PredictionPanel::ShowAnswersOf(const AidQuestion &question)
{
    if (question.WalkWaits)
        decisionOnView = std::pair(question.Pause, question.Turn);
    int widest = 0;
    for (const AidQuestion::Answer &answer : question.Answers) {
        QPushButton *button = NewAnswer(answer.Caption, answer.AccessibleName);
        const auto index = static_cast<int>(answerButtons.size());
        button->setToolTip(AnswerToolTip(question, index));
        connect(button, &QPushButton::clicked, this, [this, index, built = answersBuilt] {
            if (AnswersOpen(built))
                session.Answer(index);
        });
        if (question.WalkWaits) {
            button->setAccessibleDescription(question.Text);
            // A word needs its text and a little room each side, not the
            // least width the style gives any push button.
            const int needed
                = button->fontMetrics().horizontalAdvance(answer.Caption) + 2 * kAnswerPadding;
            button->setMinimumWidth(needed);
            widest = std::max(widest, needed);
        }
        answerButtons << button;
    }
    int columns = question.AsksForPosition() ? kPositionColumns : kWordColumns;
    if (question.WalkWaits) {
        const int spacing = controls.answerLayout->horizontalSpacing();
        columns = kWordColumns * widest + spacing <= controls.answers->width() ? kWordColumns : 1;
    }
    ShowAnswers(columns, BoxOf(question.By));
}

// What an answer button does, with its key where a digit key answers too:
// position 10 is the key 0.
QString PredictionPanel::AnswerToolTip(const AidQuestion &question, int index)
{
    const QString &caption = question.Answers.at(index).Caption;
    if (!question.AsksForPosition())
        return tr("Gibt diese Antwort: %1.").arg(caption);
    const qint32 position = question.FirstPosition + index;
    return tr("Gibt diese Antwort: %1 (Taste %2).").arg(caption).arg(position % 10);
}

QPushButton *PredictionPanel::NewAnswer(const QString &caption, const QString &accessibleName)
{
    auto *button = new QPushButton(caption, controls.answers);
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(true);
    return button;
}

void PredictionPanel::ShowAnswers(int columns, QWidget *after)
{
    QWidget *previous = after;
    for (int index = 0; index < answerButtons.size(); ++index) {
        QPushButton *button = answerButtons.at(index);
        controls.answerLayout->addWidget(button, index / columns, index % columns);
        button->show();
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

bool PredictionPanel::AnswersOpen(qint32 built) const
{
    return built == answersBuilt && session.Aids().OpenQuestion();
}

// The window's focus widget, whether the window is active or not.
bool PredictionPanel::FocusNearby() const
{
    const QWidget *focus = controls.column->window()->focusWidget();
    return focus && (focus == controls.stepButton || controls.column->isAncestorOf(focus));
}

bool PredictionPanel::AnswerHasFocus() const
{
    const QWidget *focus = controls.column->window()->focusWidget();
    return std::any_of(answerButtons.cbegin(), answerButtons.cend(),
                       [focus](const QPushButton *button) { return button == focus; });
}

// Only the cells of the current call's panel answer, in the rows of its own level.
qint32 PredictionPanel::PositionAt(QPoint point) const
{
    if (!session.History().HasEntryOnView())
        return 0;
    const CallState &call = session.History().EntryOnView().Call;
    if (point.y() < call.Y || point.y() >= call.Y + CallGeometry::kLevelHeight)
        return 0;
    const qint32 position = CallGeometry::PositionAt(point.x(), call.X, call.AnzWerte);
    return position >= call.GrenzeL && position <= call.GrenzeR ? position : 0;
}
