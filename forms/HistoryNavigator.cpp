/*
 * Links the step-back, step-forward and copy controls to the session and mirrors its state in
 * them. A press of the back button asks the session for a step; the session's signals then bring
 * what the buttons and the counter show. Until an entry is on view, the counter's place holds a
 * hint derived from the session's state.
 */
#include "HistoryNavigator.h"

#include "AidLabel.h"
#include "RunSession.h"
#include "TCanvas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

HistoryNavigator::HistoryNavigator(RunSession &session, const HistoryControls &controls,
                                   QWidget &window)
    : session(session)
    , controls(controls)
{
    connect(controls.back, &QPushButton::clicked, &session,
            [&session] { session.Step(StepDirection::Back); });
    connect(controls.copyPicture, &QPushButton::clicked, this, &HistoryNavigator::CopyPicture);
    auto *back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), &window);
    // The keys press the buttons instead of calling the session: click() does nothing on a
    // disabled button, so ShowState governs keys and mouse alike.
    connect(back, &QShortcut::activated, controls.back, &QPushButton::click);
    auto *forward = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), &window);
    connect(forward, &QShortcut::activated, controls.forward, &QPushButton::click);

    connect(&session, &RunSession::StateChanged, this, &HistoryNavigator::ShowState);
    connect(&session, &RunSession::StateChanged, this, &HistoryNavigator::ShowStartHint);
    connect(&session, &RunSession::EntryShown, this, &HistoryNavigator::ShowCounter);
    ShowCounter();
    ShowState();
}

void HistoryNavigator::ShowState()
{
    controls.back->setEnabled(session.State().CanGoBack);
    controls.forward->setEnabled(session.State().CanGoForward);
}

// The counter changes only when an entry comes on view: while a new run
// works out its first step, the end of the last one still reads as such.
// Values chosen change the hint before the first run; nothing else here.
void HistoryNavigator::ShowStartHint()
{
    if (!session.History().HasEntryOnView() && !StartHint(session).isEmpty())
        ShowCounter();
}

void HistoryNavigator::ShowCounter()
{
    AidLabel::Show(controls.counter,
                   session.History().HasEntryOnView() ? session.View().Counter
                                                      : StartHint(session));
}

QString HistoryNavigator::StartHint(const RunSession &session)
{
    // The order matters: without CanStart the answer is to choose values, whatever CanConfigure
    // says. CanStart true with CanConfigure false gives the empty text, which ShowStartHint takes
    // as leaving the counter alone.
    if (!session.State().CanStart)
        return ChooseValuesHint();
    if (session.State().CanConfigure)
        return tr("Bereit: „Sortieren“ startet den Lauf.");
    return {};
}

QString HistoryNavigator::ChooseValuesHint()
{
    return tr("Zuerst Werte wählen: „Einstellungen“ (mit OK) oder „Beispielwerte“.");
}

void HistoryNavigator::CopyPicture()
{
    TCanvas &shown = session.PictureOnView();
    shown.Lock();
    // copy() makes a deep copy under the lock, so later drawing on the canvas cannot alter the
    // clipboard's image, and the lock is free again before the clipboard is touched.
    const QImage picture = std::as_const(shown).Image().copy();
    shown.Unlock();
    QGuiApplication::clipboard()->setImage(picture);
}
