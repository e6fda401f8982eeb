/*
 * Drives the real main window and its dialogs through their widgets and reads back what they show.
 * The constructor publishes the windows in the global form pointers; presses are synthetic clicks
 * on children found by object name, so a renamed widget breaks the rig only at run time. The
 * worker walks on its own thread, so the waits serve events until its gate reads Awaiting or Idle,
 * and OnView, Window and RunFinished read the moment reached by such a wait.
 */
#include "ProgramRig.h"
#include "ChildNamed.h"
#include "TestSeam.h"

#include "ServeUntil.h"
#include "SolidPagesStyle.h"
#include "SurfaceView.h"
#include "TCanvas.h"
#include "TQuicksort.h"
#include "UEinstell.h"
#include "UInfo.h"
#include "UMain.h"
#include "WhileModal.h"

#include <QScrollBar>
#include <QTest>

namespace {
// More than any run of ten values takes.
constexpr int kMaxPressesPerRun = 500;
} // namespace

ProgramRig::ProgramRig()
{
    SolidPagesStyle::UseUnderThreadSanitizer();
    mainWindow = std::make_unique<TfrmMain>();
    // Before the window is first shown, which creates the worker.
    TestSeam::SetProbes(mainWindow->Session(),
                        SessionProbes{[this](HandshakePoint point) {
                                          // The lambdas read the members at each call, so a probe
                                          // can be set later without touching the session; an
                                          // empty one is skipped.
                                          if (handshakeProbe)
                                              handshakeProbe(point);
                                      },
                                      [this] {
                                          if (replayProbe)
                                              replayProbe();
                                      }});
    frmMain = mainWindow.get();
    settings = std::make_unique<TfrmEinstell>(mainWindow->Session(), mainWindow.get());
    frmEinstell = settings.get();
    about = std::make_unique<TAboutBox>(mainWindow.get());
    AboutBox = about.get();
    mainWindow->ShowCoveringScreen();
    if (!QTest::qWaitForWindowExposed(mainWindow.get()))
        qWarning("main window not exposed");
}

ProgramRig::~ProgramRig()
{
    // The dialogs go first: the main window is their parent and would delete them too, leaving
    // their unique_ptrs to delete them again.
    about.reset();
    settings.reset();
    mainWindow.reset();
    AboutBox = nullptr;
    frmEinstell = nullptr;
    frmMain = nullptr;
}

int ProgramRig::OpenSettings(const std::function<void(TfrmEinstell &)> &whileOpen)
{
    // Arranged before the click, because the click returns only once the dialog's modal loop has
    // ended.
    WhileModal(*settings, [this, whileOpen] { whileOpen(*settings); });
    QTest::mouseClick(ChildNamed<QPushButton>(*mainWindow, "cmdEinstell"), Qt::LeftButton);
    return settings->result();
}

void ProgramRig::Confirm(const TFeld &values, qint32 count, bool automatic)
{
    OpenSettings([this, values, count, automatic](TfrmEinstell &dialog) {
        mainWindow->Session().EditSettings(ValueSet{values, count});
        ChildNamed<QCheckBox>(dialog, "CbxUseTimer")->setChecked(automatic);
        QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
    });
}

void ProgramRig::SetHandshakeProbe(HandshakeProbe probe)
{
    // The worker's thread calls the probe as well, so replacing it during a run would be a data
    // race.
    Q_ASSERT(TestSeam::GateState(*TestSeam::Worker(mainWindow->Session()))
             == StepGate::State::Idle);
    handshakeProbe = std::move(probe);
}

void ProgramRig::SetReplayProbe(std::function<void()> probe)
{
    replayProbe = std::move(probe);
}

bool ProgramRig::ClickNextAndWait()
{
    // The wait looks at the gate right away, so it relies on the click having moved the gate off
    // Awaiting or Idle before mouseClick returns.
    QTest::mouseClick(ChildNamed<QPushButton>(*mainWindow, "cmdNext"), Qt::LeftButton);
    return WaitForPauseOrEnd();
}

bool ProgramRig::WaitForPauseOrEnd()
{
    return ServeUntil([this] {
        const auto state = TestSeam::GateState(*TestSeam::Worker(mainWindow->Session()));
        return state == StepGate::State::Awaiting || state == StepGate::State::Idle;
    });
}

// The press that ends the run adds no step: for 3 1 2 with its 24 pauses, presses 1 to 24 each
// append one, and press 25 finds the gate idle and returns the 24. A timed-out wait or 500 presses
// without an end discard what was seen.
QList<StepView> ProgramRig::RunThrough()
{
    QList<StepView> seen;
    for (int press = 0; press < kMaxPressesPerRun; ++press) {
        if (!ClickNextAndWait())
            break;
        if (RunFinished())
            return seen;
        seen.append(OnView());
    }
    return {};
}

StepView ProgramRig::OnView() const
{
    return {SelectedLine(), Explanation()};
}

namespace {

// The picture as the view shows it; where it is higher than the view, the
// whole of it, wherever the view has been scrolled to on the way there.
QImage PictureOnView(const SurfaceView &view)
{
    const auto *scrollBar = view.findChild<QScrollBar *>(QStringLiteral("surfaceScrollBar"));
    // A grab would hold only the part scrolled into view, so the canvas supplies the whole; copy()
    // keeps later drawing out of it.
    if (scrollBar && scrollBar->isVisible() && view.Canvas())
        return view.Canvas()->Image().copy();
    return const_cast<SurfaceView &>(view).grab().toImage();
}

} // namespace

WindowView ProgramRig::Window() const
{
    // Filled by position: five bools stand side by side, so a swapped pair would still compile.
    return WindowView{SelectedLine(),
                      Explanation(),
                      ChildNamed<QLabel>(*mainWindow, "lblSchrittzaehler")->text(),
                      ChildNamed<QPushButton>(*mainWindow, "cmdNext")->text(),
                      ChildNamed<QPushButton>(*mainWindow, "cmdNext")->isEnabled(),
                      ChildNamed<QPushButton>(*mainWindow, "cmdEinstell")->isEnabled(),
                      ChildNamed<QPushButton>(*mainWindow, "cmdSchrittZurueck")->isEnabled(),
                      ChildNamed<QPushButton>(*mainWindow, "cmdSchrittVor")->isEnabled(),
                      TestSeam::StepTimer(mainWindow->Session()).isActive(),
                      PictureOnView(*ChildNamed<SurfaceView>(*mainWindow, "ImgDarstell"))};
}

QString Difference(const WindowView &seen, const WindowView &expected)
{
    // A field added to WindowView needs a line here, or its differences go unreported.
    QStringList differences;
    const auto differ = [&](const char *what, const auto &a, const auto &b) {
        if (a != b)
            differences << QString::fromLatin1(what);
    };
    differ("listing line", seen.line, expected.line);
    differ("explanation", seen.explanation, expected.explanation);
    differ("counter", seen.counter, expected.counter);
    differ("step button caption", seen.nextCaption, expected.nextCaption);
    differ("step button enabled", seen.nextEnabled, expected.nextEnabled);
    differ("settings button enabled", seen.settingsEnabled, expected.settingsEnabled);
    differ("back enabled", seen.backEnabled, expected.backEnabled);
    differ("forward enabled", seen.forwardEnabled, expected.forwardEnabled);
    differ("timer", seen.timerActive, expected.timerActive);
    differ("picture", seen.picture, expected.picture);
    return differences.join(QStringLiteral(", "));
}

qint32 ProgramRig::SelectedLine() const
{
    const auto selected = ChildNamed<ListingView>(*mainWindow, "lbxQuickSource")->selectedItems();
    return selected.size() == 1
        ? ChildNamed<ListingView>(*mainWindow, "lbxQuickSource")->row(selected.first())
        : -1;
}

QString ProgramRig::Explanation() const
{
    return ChildNamed<QLineEdit>(*mainWindow, "edtExplain")->text();
}

bool ProgramRig::RunFinished() const
{
    return TestSeam::GateState(*TestSeam::Worker(mainWindow->Session())) == StepGate::State::Idle;
}

void SetInterval(TfrmMain &main, int intervalMs)
{
    // SetPacing writes mode and interval together, so the current mode is handed back unchanged.
    TestSeam::SetPacing(main.Session(), TestSeam::Automatic(main.Session()), intervalMs);
}
