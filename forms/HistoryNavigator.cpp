#include "HistoryNavigator.h"

#include "StepButtonTexts.h"
#include "UMain.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QShortcut>
#include <QTimer>

HistoryNavigator::HistoryNavigator(TfrmMain &window, TCanvas &surface,
                                   const CallPanelPainter &painter)
    : window(window)
    , surface(surface)
    , history(surface, painter)
{
    connect(window.cmdSchrittZurueck, &QPushButton::clicked, this, &HistoryNavigator::StepBack);
    connect(window.cmdBildKopieren, &QPushButton::clicked, this, &HistoryNavigator::CopyPicture);
    // Anywhere in the main window, and only where the buttons themselves are usable.
    auto *back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), &window);
    connect(back, &QShortcut::activated, window.cmdSchrittZurueck, &QPushButton::click);
    auto *forward = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), &window);
    connect(forward, &QShortcut::activated, window.cmdSchrittVor, &QPushButton::click);

    window.cmdNext->installEventFilter(this);
    UpdateControls();
}

void HistoryNavigator::RunStarts(const ValueSet &run)
{
    Q_ASSERT(!LookingBack());
    history.Start(run);
    WalkGoesOn();
}

void HistoryNavigator::StepAnnounced(qint32 line, const QString &text)
{
    announcedLine = line;
    announcedText = text;
}

void HistoryNavigator::PauseShown(const CallState &call)
{
    history.Add(HistoryEntry{announcedLine, announcedText, call, false});
    walkStill = true;
    PutOnView(history.Size() - 1, Showing::Live);
}

void HistoryNavigator::RunFinished()
{
    history.Add(HistoryEntry{announcedLine, announcedText, CallState{}, true});
    walkStill = true;
    PutOnView(history.Size() - 1, Showing::Live);
}

void HistoryNavigator::WalkGoesOn()
{
    walkStill = false;
    UpdateControls();
}

bool HistoryNavigator::ShowNextOlder()
{
    if (!LookingBack())
        return false;
    const qint32 next = history.OnView() + 1;
    PutOnView(next, next == history.Size() - 1 ? Showing::NewestAgain : Showing::Older);
    return true;
}

// Only while the walk stands still: the entries are complete up to the
// newest, and nothing the worker does can change the view behind our back.
void HistoryNavigator::StepBack()
{
    if (!walkStill || history.OnView() < 1)
        return;
    PutOnView(history.OnView() - 1, Showing::Older);
}

void HistoryNavigator::CopyPicture()
{
    TCanvas &shown = PictureOnView();
    shown.Lock();
    const QImage picture = shown.Image().copy();
    shown.Unlock();
    QGuiApplication::clipboard()->setImage(picture);
}

bool HistoryNavigator::LookingBack() const
{
    return history.Size() > 0 && !history.NewestOnView();
}

bool HistoryNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window.cmdNext && event->type() == QEvent::EnabledChange)
        UpdateControls();
    return QObject::eventFilter(watched, event);
}

// Every entry comes on view here, and the window hears of each.
void HistoryNavigator::PutOnView(qint32 index, Showing showing)
{
    history.Show(index);
    const HistoryEntry &entry = history.Entry(index);
    if (showing != Showing::Live) {
        window.ShowStepText(entry.Line, entry.Text);
        window.ImgDarstell->SetCanvas(&PictureOnView());
        if (showing == Showing::Older)
            ShowAsPaused();
        else
            RestoreStateOf(entry);
    }
    window.lblSchrittzaehler->setText(CounterText());
    UpdateControls();
    window.HistoryEntryShown(entry);
}

void HistoryNavigator::ShowAsPaused()
{
    window.TmrGo->stop();
    window.cmdNext->setText(StepButtonTexts::Step);
    window.cmdEinstell->setEnabled(false);
}

// In a paused run the timer runs again as after a step (in automatic mode);
// after the end the window is ready for the next run.
void HistoryNavigator::RestoreStateOf(const HistoryEntry &newest)
{
    if (newest.RunEnd) {
        window.cmdNext->setText(StepButtonTexts::Start);
        window.cmdEinstell->setEnabled(true);
    } else {
        window.cmdNext->setText(StepButtonTexts::Step);
        window.cmdEinstell->setEnabled(false);
        window.ArmTimer();
    }
}

void HistoryNavigator::UpdateControls()
{
    window.cmdSchrittZurueck->setEnabled(walkStill && history.OnView() > 0);
    window.cmdSchrittVor->setEnabled(window.cmdNext->isEnabled());
}

QString HistoryNavigator::CounterText() const
{
    if (history.Entry(history.OnView()).RunEnd)
        return QStringLiteral("Lauf beendet");
    return QStringLiteral("Schritt %1 von %2").arg(history.OnView() + 1).arg(history.PauseCount());
}

TCanvas &HistoryNavigator::PictureOnView()
{
    return LookingBack() ? history.Picture(history.OnView()) : surface;
}
