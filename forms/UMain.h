#pragma once

#include "ui_UMain.h"

#include "CallPanelPainter.h"
#include "IWalkWindow.h"
#include "TCanvas.h"

#include <QWidget>

class QTimer;
class TQuicksort;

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
    // AutoStep is true. The settings dialog's OK writes AutoStep, the
    // worker's values and the timer's interval.
    bool AutoStep = false;
    TQuicksort *Sorter = nullptr;
    QTimer *const TmrGo;
    void ArmTimer() override;

public slots:
    void cmdCloseClick();
    void cmdNextClick();
    void cmdEinstellClick();
    void cmdInfoClick();
    void TmrGoTimer();

protected:
    void showEvent(QShowEvent *event) override;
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
};

// Set once at start-up; valid until the program ends.
extern TfrmMain *frmMain;
