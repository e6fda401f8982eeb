/*
 * Turns a picked combo box entry into the session's values for the next run. The pick is announced
 * first; Choose then hands the session a value set of the configured count. Signals from the
 * session travel back to enable the box or to return it to the own-values entry.
 */
#include "ExampleChoice.h"

#include "Announcer.h"
#include "ExampleValues.h"
#include "RunSession.h"

#include <QComboBox>
#include <QDateTime>

namespace {
// The box's entries, in the order of the form.
enum Entry { kOwn, kRandom, kAscending, kDescending, kAllEqual, kWorstCase };
} // namespace

ExampleChoice::ExampleChoice(RunSession &session, QComboBox &box, Announcer &voice)
    : session(session)
    , box(box)
    , voice(voice)
    , random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()))
{
    // QComboBox emits activated only for a user's pick, even of the entry already shown: picking
    // kRandom twice runs Choose twice, while setCurrentIndex in ShowOwnValues never leads back
    // here.
    connect(&box, &QComboBox::activated, this, &ExampleChoice::Choose);
    connect(&session, &RunSession::StateChanged, this, &ExampleChoice::ShowState);
    connect(&session, &RunSession::ValuesChanged, this, &ExampleChoice::ShowOwnValues);
    ShowState();
}

void ExampleChoice::ShowOwnValues()
{
    box.setCurrentIndex(kOwn);
}

void ExampleChoice::Choose(int entry)
{
    voice.Say(box.itemText(entry));
    if (entry == kOwn || !session.State().CanConfigure)
        return;
    const qint32 count = session.SettingsValues().AnzWerte;
    switch (entry) {
    case kRandom:
        session.ChooseValues(ValueSet{ExampleValues::Random(random), count});
        break;
    case kAscending:
        session.ChooseValues(ExampleValues::Of(ExampleKind::Ascending, count));
        break;
    case kDescending:
        session.ChooseValues(ExampleValues::Of(ExampleKind::Descending, count));
        break;
    case kAllEqual:
        session.ChooseValues(ExampleValues::Of(ExampleKind::AllEqual, count));
        break;
    // kWorstCase lands here, as would an index past it.
    default:
        session.ChooseValues(ExampleValues::Of(ExampleKind::WorstCase, count));
        break;
    }
}

void ExampleChoice::ShowState()
{
    box.setEnabled(session.State().CanConfigure);
}
