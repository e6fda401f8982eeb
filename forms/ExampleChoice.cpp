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
    connect(&box, &QComboBox::activated, this, &ExampleChoice::Choose);
    connect(&session, &RunSession::StateChanged, this, &ExampleChoice::ShowState);
    ShowState();
}

void ExampleChoice::SettingsClosed()
{
    const ValueSet held = session.SettingsValues();
    if (box.currentIndex() != kOwn
        && (held.AnzWerte != chosen.AnzWerte || !(held.Werte == chosen.Werte)))
        box.setCurrentIndex(kOwn);
}

void ExampleChoice::Choose(int entry)
{
    voice.Say(box.itemText(entry));
    if (entry == kOwn || !session.CanConfigure())
        return;
    const qint32 count = session.SettingsValues().AnzWerte;
    switch (entry) {
    case kRandom:
        chosen = ValueSet{ExampleValues::Random(random), count};
        break;
    case kAscending:
        chosen = ExampleValues::Of(ExampleKind::Ascending, count);
        break;
    case kDescending:
        chosen = ExampleValues::Of(ExampleKind::Descending, count);
        break;
    case kAllEqual:
        chosen = ExampleValues::Of(ExampleKind::AllEqual, count);
        break;
    default:
        chosen = ExampleValues::Of(ExampleKind::WorstCase, count);
        break;
    }
    session.ChooseValues(chosen);
}

void ExampleChoice::ShowState()
{
    box.setEnabled(session.CanConfigure());
}
