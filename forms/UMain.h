#pragma once

#include "Announcer.h"
#include "CallPanelPainter.h"
#include "ReaderStops.h"
#include "RunSession.h"
#include "TCanvas.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class TfrmMain;
}

class CallTree;
class ExampleChoice;
class HistoryNavigator;
class PaceChoice;
class Narrator;
class OverviewBand;
class PredictionPanel;
class RatioFollower;
class TfrmHilfe;
class ScrollingContent;
class TfrmPraesentation;

// The main window: the drawing of the recursion, the explanation of the
// current step, the listing with the step's line selected, and the buttons
// that pace the walk. It shows what its run session has on view and hands
// the learner's presses to it; the session creates the worker when the
// window is first shown and ends it, joined, when the window is closed.
class TfrmMain : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Borderless and maximised over the whole available screen, also where
    // no window manager maximises it.
    void ShowCoveringScreen();

    // The run on view, with the worker, the step timer and the automatic mode.
    RunSession &Session() { return session; }
    const RunSession &Session() const { return session; }
    // The drawing surface that ImgDarstell shows while the walk is live.
    const TCanvas &Surface() const { return canvas; }
    // The presentation, once it has been opened.
    TfrmPraesentation *Presentation() const { return presentation.get(); }

    // Tells a screen reader what the picture on view shows: the drawing's
    // accessible description, and the step button's (the step's
    // `explanation`, a blank, and the drawing's), so that a learner who keeps
    // the focus on the button hears each step.
    void ShowPictureDescription(const QString &explanation, const QString &description);

public slots:
    void cmdCloseClick();
    void cmdNextClick();
    void cmdEinstellClick();
    void cmdInfoClick();
    // "Schritt vor": goes forward through the history and on through a
    // paused run; it never starts a run.
    void cmdSchrittVorClick();
    // "Präsentation" and F5: the presentation on another screen, or on this one.
    void cmdPraesentationClick();
    // "Arbeitsblatt…": the dialog over the values "Sortieren" would sort.
    void cmdArbeitsblattClick();
    // "Hilfe" and F1, in every window of the program that is not blocked by
    // a modal dialog: the help, not modal.
    void cmdHilfeClick();

protected:
    void showEvent(QShowEvent *event) override;
    // No button is the window's default: Return and Enter press the focused one.
    void keyPressEvent(QKeyEvent *event) override;
    // The "Überblick" band grows with the window.
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The answer buttons, which only the tests read through the window.
    friend struct TestSeam;
    // The controls of its form; no other class reaches them.
    std::unique_ptr<Ui::TfrmMain> ui;

    void FormShow();
    // The "Überblick" band grows with the window's content.
    void PlaceBand(QSize content);
    // The captions and enabled states of the step and settings buttons,
    // all from the session's phase.
    void ShowPhase();
    // Selects the step's listing line and shows its explanation.
    void ShowStepText(const StepText &step);
    // The picture of the entry on view, and what a screen reader is told of it.
    void ShowEntryOnView();
    // The values a press of "Sortieren" would sort now, and none while the
    // step button does not read "Sortieren" or cannot be pressed: the one
    // place the worksheet learns the next run from the session.
    std::optional<ValueSet> SortableValues() const;
    // The listing's lines as lbxQuickSource shows them.
    QStringList ListingLines() const;

    TCanvas canvas;
    CallPanelPainter painter;
    // Declared after the surface and its painter, which its worker draws
    // with: it is destroyed, and the worker joined, before them.
    RunSession session;
    // The picture ImgDarstell shows.
    const TCanvas *pictureShown = nullptr;
    bool formShowDone = false;
    // The step button's description while it can start a run.
    QString nextDescription;
    // The step button's tooltip while it can be pressed.
    QString nextToolTip;
    Announcer voice;
    std::unique_ptr<ReaderStops> counters;
    std::unique_ptr<Narrator> narrator;
    std::unique_ptr<HistoryNavigator> history;
    std::unique_ptr<PaceChoice> pace;
    std::unique_ptr<PredictionPanel> predictions;
    std::unique_ptr<OverviewBand> overview;
    std::unique_ptr<CallTree> calls;
    std::unique_ptr<ExampleChoice> examples;
    std::unique_ptr<RatioFollower> ratio;
    std::unique_ptr<TfrmPraesentation> presentation;
    std::unique_ptr<TfrmHilfe> help;
    // Only on a screen smaller than the window's layout.
    ScrollingContent *scroller = nullptr;
};

// Set once at start-up; valid until the program ends.
extern TfrmMain *frmMain;
