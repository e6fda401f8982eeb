#include "RatioFollower.h"

#include "RunSession.h"
#include "TCanvas.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

RatioFollower::RatioFollower(RunSession &session, const TCanvas &surface, QWidget &window)
    : session(session)
    , surface(surface)
    , window(window)
{
    connect(&session, &RunSession::EntryShown, this, &RatioFollower::Apply);
}

void RatioFollower::Follow()
{
    if (QWindow *shownIn = window.windowHandle())
        connect(shownIn, &QWindow::screenChanged, this, &RatioFollower::ScreenChanged,
                Qt::UniqueConnection);
    ScreenChanged(window.screen());
}

void RatioFollower::ScreenChanged(QScreen *screen)
{
    wanted = TCanvas::UsableRatio(screen ? screen->devicePixelRatio() : 1);
    Apply();
}

// While the walk works the worker draws on the surface from its thread; the
// pause that ends the step brings the entry that this redraws.
void RatioFollower::Apply()
{
    if (wanted == surface.Ratio() || session.State().Current == RunSession::Phase::Walking)
        return;
    session.SetPictureRatio(wanted);
}
