/*
 * Keeps the step size box and the automatic check box matched to the session's pace, and sends a
 * change of either back as one pair.
 */
#include "PaceChoice.h"

#include "RunSession.h"
#include "StepSizeTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <algorithm>

PaceChoice::PaceChoice(RunSession &session, QLabel &sizeLabel, QComboBox &size,
                       QCheckBox &automatic)
    : session(session)
    , size(size)
    , automatic(automatic)
{
    sizeLabel.setText(StepSizeTexts::Label());
    sizeLabel.setBuddy(&size);
    size.setAccessibleName(StepSizeTexts::AccessibleName());
    for (const StepSize each : kStepSizes)
        size.addItem(StepSizeTexts::Name(each));
    // Runs before the connections, as does the filling above: the first addItem moves the box to
    // index 0, which would otherwise send a pace through Choose.
    ShowState();
    connect(&automatic, &QCheckBox::toggled, this, &PaceChoice::Choose);
    connect(&size, &QComboBox::currentIndexChanged, this, &PaceChoice::Choose);
    connect(&session, &RunSession::StateChanged, this, &PaceChoice::ShowState);
}

// Controls set to what the session holds already change nothing there.
void PaceChoice::ShowState()
{
    const RunSession::RunState state = session.State();
    automatic.setChecked(state.Automatic);
    // The place in kStepSizes is also the box's index, because the constructor adds the items in
    // that order.
    size.setCurrentIndex(static_cast<int>(
        std::find(kStepSizes.cbegin(), kStepSizes.cend(), state.Size) - kStepSizes.cbegin()));
}

void PaceChoice::Choose()
{
    const int chosen = size.currentIndex();
    // With nothing selected the index is -1, which the cast below would turn into a huge one.
    if (chosen < 0 || chosen >= static_cast<int>(kStepSizes.size()))
        return;
    session.SetPace(automatic.isChecked(), kStepSizes.at(static_cast<std::size_t>(chosen)));
}
