#include "CallGeometry.h"
#include "CallPanelPainter.h"
#include "ListingFont.h"
#include "RecordingListener.h"
#include "RunLookAhead.h"
#include "ServeUntil.h"
#include "SystemColors.h"
#include "TCanvas.h"
#include "TQuicksort.h"
#include "WalkRecorder.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

// Looks at the surface as often as it can while the worker draws, the way
// the view may repaint at any moment: only with the lock, never waiting for
// it. It reads the font state, which after ClearDrawing only the worker's
// routines change, so a routine that drew outside its lock shows up as a
// race under ThreadSanitizer (the pixels are written inside Qt, where it
// cannot see them).
class Looker
{
public:
    explicit Looker(TCanvas &canvas)
        : canvas(canvas)
        , thread([this] { Run(); })
    {
    }
    ~Looker()
    {
        stop = true;
        thread.join();
    }
    int Looks() const { return looks; }

private:
    void Run()
    {
        while (!stop) {
            if (const std::unique_lock held(canvas, std::try_to_lock); held) {
                if (canvas.FontColor().isValid() && canvas.Font().pixelSize() > 0)
                    ++looks;
            }
            std::this_thread::yield();
        }
    }

    TCanvas &canvas;
    std::atomic<bool> stop = false;
    std::atomic<int> looks = 0;
    std::thread thread;
};

} // namespace

// The real worker draws values, pivot labels and markers on its own thread,
// under the canvas lock, while the UI thread draws the panels.
class tst_PaintingWorker : public QObject
{
    Q_OBJECT

private slots:
    void deepestRunDrawsUnderTheLock();
};

void tst_PaintingWorker::deepestRunDrawsUnderTheLock()
{
    TCanvas canvas(QSize(CallGeometry::kSurfaceWidth, CallGeometry::kSurfaceHeight));
    CallPanelPainter painter(canvas);
    painter.ClearDrawing(ListingFont());
    std::atomic<int> notices = 0;
    connect(
        &canvas, &TCanvas::changed, this, [&] { ++notices; }, Qt::DirectConnection);

    RecordingListener listener;
    TQuicksort sorter(listener, painter);
    {
        const Looker looker(canvas);
        while (listener.runsEnded == 0) {
            const auto pauses = listener.atPauses.size();
            PressStep(sorter, {kDeepest, 10});
            QVERIFY(ServeUntil(
                [&] { return listener.atPauses.size() > pauses || listener.runsEnded > 0; }));
        }
        QVERIFY(looker.Looks() > 0);
    }

    WalkRecorder recorded;
    recorded.Walk(kDeepest, 10);
    QCOMPARE(listener.atPauses.size(), RunLookAhead::Of({kDeepest, 10}).size());
    // A panel, its values, and the pivot label and markers of every call.
    QVERIFY(notices > 3 * recorded.Panels().size());
    const QColor inactiveCaption
        = SystemColors::ColorTable::Current()[SystemColors::clInactiveCaption];
    QCOMPARE(QColor(canvas.Image().pixel(1, 1)), inactiveCaption);
    sorter.Close();
}

QTEST_MAIN(tst_PaintingWorker)
#include "tst_paintingworker.moc"
