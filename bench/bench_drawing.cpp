// What one step of the walk costs on the 791 x 331 surface: each drawing
// routine on its own, a repaint of the view that shows the surface, and a
// marker step together with its repaint; and a whole step with a new panel
// on a surface at a device pixel ratio of 2, with the repaint of the view
// that shows it device pixel for device pixel.
#include "BenchSupport.h"
#include "CallGeometry.h"
#include "CallPanelPainter.h"
#include "ListingFont.h"
#include "PanelCaption.h"
#include "SurfaceView.h"
#include "TCanvas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <vector>

namespace {

using namespace CallGeometry;

// A cleared surface with its painter, as the main window has them.
struct Surface
{
    TCanvas canvas{QSize(kSurfaceWidth, kSurfaceHeight)};
    CallPanelPainter painter{canvas};

    Surface() { painter.ClearDrawing(ListingFont()); }
};

// The widest first call: ten values, wide ones among them, with the scans
// crossed in the middle so that every cell carries markers.
CallState TenValueCall()
{
    CallState call;
    const qint32 values[] = {-2147483647, 12, 3, 1000000, 5, 6, 77, 8, -9, 10};
    for (qint32 i = 1; i <= 10; ++i)
        call.F[i] = values[i - 1];
    call.GrenzeL = 1;
    call.GrenzeR = 10;
    call.W = kSurfaceWidth;
    call.H = kSurfaceHeight;
    call.AnzWerte = 10;
    call.Pivot = 5;
    call.PosL = 6;
    call.PosR = 5;
    return call;
}

const PanelFrame kFirstPanel{0, 0, PanelRight(0, 10, 10), kSurfaceHeight, PanelCaption(1, 10)};

// The surface together with the view that shows it, repainted as a whole
// the way the window does after a change anywhere on it.
struct ViewedSurface : Surface
{
    SurfaceView view;
    QImage target{kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32};

    ViewedSurface()
    {
        view.resize(kSurfaceWidth, kSurfaceHeight);
        view.SetCanvas(&canvas);
    }
    // Delivers the change notices as the UI thread would, then repaints.
    void Repaint()
    {
        QCoreApplication::processEvents();
        view.render(&target);
    }
};

using WorkerRoutine = void (CallPanelPainter::*)(const CallState &);

void RunWorkerRoutine(benchmark::State &state, WorkerRoutine routine)
{
    Surface s;
    const CallState call = TenValueCall();
    s.painter.DoDrawCallPanel(kFirstPanel);
    for (auto _ : state)
        (s.painter.*routine)(call);
}

void BM_DoDrawCallPanel(benchmark::State &state)
{
    Surface s;
    for (auto _ : state)
        s.painter.DoDrawCallPanel(kFirstPanel);
}
BENCHMARK(BM_DoDrawCallPanel)->Unit(benchmark::kMicrosecond);

void BM_DrawValues(benchmark::State &state)
{
    RunWorkerRoutine(state, &CallPanelPainter::DrawValues);
}
BENCHMARK(BM_DrawValues)->Unit(benchmark::kMicrosecond);

void BM_DrawPivot(benchmark::State &state)
{
    RunWorkerRoutine(state, &CallPanelPainter::DrawPivot);
}
BENCHMARK(BM_DrawPivot)->Unit(benchmark::kMicrosecond);

void BM_DrawMarkers(benchmark::State &state)
{
    RunWorkerRoutine(state, &CallPanelPainter::DrawMarkers);
}
BENCHMARK(BM_DrawMarkers)->Unit(benchmark::kMicrosecond);

void BM_SurfaceViewRepaint(benchmark::State &state)
{
    ViewedSurface s;
    for (auto _ : state)
        s.Repaint();
}
BENCHMARK(BM_SurfaceViewRepaint)->Unit(benchmark::kMicrosecond);

// The heaviest step a learner sees: a new panel with its values, repainted.
void BM_PanelStepWithRepaint(benchmark::State &state)
{
    ViewedSurface s;
    const CallState call = TenValueCall();
    for (auto _ : state) {
        s.painter.DoDrawCallPanel(kFirstPanel);
        s.painter.DrawValues(call);
        s.Repaint();
    }
}
BENCHMARK(BM_PanelStepWithRepaint)->Unit(benchmark::kMicrosecond);

// The most frequent drawing step: the markers, repainted.
void BM_MarkerStepWithRepaint(benchmark::State &state)
{
    ViewedSurface s;
    const CallState call = TenValueCall();
    for (auto _ : state) {
        s.painter.DrawMarkers(call);
        s.Repaint();
    }
}
BENCHMARK(BM_MarkerStepWithRepaint)->Unit(benchmark::kMicrosecond);

void BM_StepWithRepaintAtRatio2(benchmark::State &state)
{
    constexpr qreal kRatio = 2;
    Surface s;
    s.canvas.SetRatio(kRatio);
    SurfaceView view;
    view.resize(kSurfaceWidth, kSurfaceHeight);
    view.SetCanvas(&s.canvas);
    QImage target(s.canvas.DeviceSize(), QImage::Format_RGB32);
    target.setDevicePixelRatio(kRatio);
    const CallState call = TenValueCall();

    std::vector<double> microseconds;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        s.painter.DoDrawCallPanel(kFirstPanel);
        s.painter.DrawValues(call);
        s.painter.DrawPivot(call);
        s.painter.DrawMarkers(call);
        QCoreApplication::processEvents();
        view.render(&target);
        const double elapsed = double(clock.nsecsElapsed()) / 1000.0;
        state.SetIterationTime(elapsed / 1e6);
        microseconds.push_back(elapsed);
    }
    state.counters["median_us"] = Percentile(microseconds, 0.5);
    state.counters["p99_us"] = Percentile(microseconds, 0.99);
}
BENCHMARK(BM_StepWithRepaintAtRatio2)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
