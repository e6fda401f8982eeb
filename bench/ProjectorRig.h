#pragma once

#include "ProgramRig.h"
#include "UMain.h"
#include "UPraesentation.h"

#include <QCoreApplication>
#include <QSize>

#include <benchmark/benchmark.h>

// The deepest ten values confirmed and the presentation opened in a window
// of a projector's 1920 x 1080, laid out; its scale is told as a counter.
inline TfrmPraesentation &PresentDeepestRun(ProgramRig &rig, benchmark::State &state)
{
    const QSize projector(1920, 1080);
    rig.Confirm(kDeepest, 10, false);
    rig.Main().cmdPraesentationClick();
    TfrmPraesentation &presentation = *rig.Main().Presentation();
    presentation.showNormal();
    presentation.resize(projector);
    QCoreApplication::processEvents();
    state.counters["scale"] = presentation.Scale();
    return presentation;
}
