#include "AutomaticChoice.h"

#include "RunSession.h"

#include <QCheckBox>

AutomaticChoice::AutomaticChoice(RunSession &session, QCheckBox &box)
    : session(session)
    , box(box)
{
    ShowState();
    connect(&box, &QCheckBox::toggled, &session, &RunSession::SetAutomatic);
    connect(&session, &RunSession::StateChanged, this, &AutomaticChoice::ShowState);
}

// A box set to what the session holds already changes nothing there.
void AutomaticChoice::ShowState()
{
    box.setChecked(session.State().Automatic);
}
