#pragma once

#include "ui_UMain.h"

#include "CallPanelPainter.h"
#include "IWalkWindow.h"
#include "TCanvas.h"

#include <QWidget>

#include <memory>

class HistoryNavigator;
class PredictionPanel;
class QTimer;
class TQuicksort;
struct HistoryEntry;

// The main window: the drawing of the recursion, the explanation of the
// current step, the listing with the step's line selected, and the buttons
// that pace the walk. It creates the worker when it is first shown and ends
// it, joined, when it is closed.
class TfrmMain : public QWidget, public Ui::TfrmMain, private IWalkWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Borderless and maximised over the whole available screen, also where
    // no window manager maximises it.
    void ShowCoveringScreen();

    // After each step the worker asks for the timer: it runs exactly when
    // AutoStep is true and no prediction question waits for its answer. The
    // settings dialog's OK writes AutoStep, the worker's values and the
    // timer's interval.
    bool AutoStep = false;
    TQuicksort *Sorter = nullptr;
    QTimer *const TmrGo;
    void ArmTimer() override;

    // The drawing surface that ImgDarstell shows.
    const TCanvas &Surface() const { return canvas; }

    // Tells a screen reader what the picture on view shows: the drawing's
    // accessible description, and the step button's (the explanation on view,
    // a blank, and the drawing's), so that a learner who keeps the focus on
    // the button hears each step. Call it once the explanation is on view.
    void ShowPictureDescription(const QString &description);
    // Going back through the current run, in the "Lernhilfen" column.
    HistoryNavigator &History() { return *history; }
    // Questions about what the walk does next, below the history's controls.
    PredictionPanel &Predictions() { return *predictions; }
    // Selects listing line `line` and shows `text` as the explanation.
    void ShowStepText(qint32 line, const QString &text);
    // Every entry of the run's history comes on view through here, live at
    // its pause or looked back at, once the window shows it.
    void HistoryEntryShown(const HistoryEntry &entry);

public slots:
    void cmdCloseClick();
    void cmdNextClick();
    void cmdEinstellClick();
    void cmdInfoClick();
    void TmrGoTimer();

protected:
    void showEvent(QShowEvent *event) override;
    // No button is the window's default: Return and Enter press the focused one.
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();

    // IWalkWindow, on the UI thread inside the worker's hand-overs
    void SelectStep(qint32 line, const QString &text) override;
    void StepShown(const CallState &call) override;
    void StopTimer() override;
    ValueSet CurrentSettings() override;
    void ShowRunFinished() override;

    TCanvas canvas;
    CallPanelPainter painter;
    bool formShowDone = false;
    std::unique_ptr<HistoryNavigator> history;
    std::unique_ptr<PredictionPanel> predictions;
};

// Set once at start-up; valid until the program ends.
extern TfrmMain *frmMain;
