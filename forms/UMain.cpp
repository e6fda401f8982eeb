#include "UMain.h"

#include "CallGeometry.h"
#include "CallTree.h"
#include "EnterKey.h"
#include "ExampleChoice.h"
#include "FormFonts.h"
#include "HistoryNavigator.h"
#include "Narrator.h"
#include "OverviewBand.h"
#include "PictureDescription.h"
#include "PredictionPanel.h"
#include "UArbeitsblatt.h"
#include "UEinstell.h"
#include "UInfo.h"
#include "WalkTexts.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

TfrmMain *frmMain = nullptr;

namespace {
constexpr int kListingItemHeight = 16;
// The "Überblick" band lies below the window's own controls and keeps this
// margin to the window's edges.
constexpr int kBandTop = 583;
constexpr int kBandMargin = 8;

// QWidget's setter sends the accessibility event for a changed description
// itself, even when the text stays the same; setting only what changed lets a
// screen reader hear each change once.
void ChangeAccessibleDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}
} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent)
    , canvas(QSize(CallGeometry::kSurfaceWidth, CallGeometry::kSurfaceHeight))
    , painter(canvas)
    , session(canvas, painter)
{
    {
        const FormFonts::WhileBuilding fonts(this);
        setupUi(this);
    }
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    for (int row = 0; row < lbxQuickSource->count(); ++row)
        lbxQuickSource->item(row)->setSizeHint(QSize(0, kListingItemHeight));

    // A read-only line that looks like a label, yet its text can be selected and copied.
    QPalette explainPalette = edtExplain->palette();
    explainPalette.setColor(QPalette::Base, explainPalette.color(QPalette::Button));
    edtExplain->setPalette(explainPalette);

    nextDescription = cmdNext->accessibleDescription();
    ShowPhase();
    connect(&session, &RunSession::StateChanged, this, &TfrmMain::ShowPhase);
    connect(&session, &RunSession::StepAnnounced, this, &TfrmMain::ShowStepText);
    connect(&session, &RunSession::EntryShown, this, &TfrmMain::ShowEntry);
    history = std::make_unique<HistoryNavigator>(
        session,
        HistoryControls{cmdSchrittZurueck, cmdSchrittVor, lblSchrittzaehler, cmdBildKopieren},
        *this);
    predictions = std::make_unique<PredictionPanel>(
        session,
        PredictionControls{chkVorhersagen, chkSelbstZerlegen, lblFrage, PnlAntworten, LayAntworten,
                           lblRueckmeldung, lblPunktestand, ImgDarstell, cmdNext, GbxLernhilfen},
        *this);
    overview = std::make_unique<OverviewBand>(session,
                                              OverviewControls{sldSchritt, lblVergleiche,
                                                               lblVertauschungen, lblAufrufe,
                                                               lblTiefe, lblFeld});
    calls = std::make_unique<CallTree>(session, *tvwAufrufe);
    examples = std::make_unique<ExampleChoice>(session, *cboBeispielwerte, voice);
    narrator = std::make_unique<Narrator>(session, voice);
    counters = std::make_unique<ReaderStops>(QList<QWidget *>{
        lblSchrittzaehler, lblVergleiche, lblVertauschungen, lblAufrufe, lblTiefe, lblFeld});
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::ShowCoveringScreen()
{
    if (const QScreen *shownOn = screen())
        setGeometry(shownOn->availableGeometry());
    showMaximized();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window shown again after being minimised keeps its one worker.
    if (!formShowDone) {
        formShowDone = true;
        FormShow();
    }
}

void TfrmMain::FormShow()
{
    painter.ClearDrawing(lbxQuickSource->font());
    ImgDarstell->SetCanvas(&canvas);
    // AutoStep := true, then the worker.
    session.CreateWorker();
    lbxQuickSource->setFocus();
}

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    if (!EnterKey::PressFocusedButton(this, event))
        QWidget::keyPressEvent(event);
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    GbxUeberblick->setGeometry(kBandMargin, kBandTop, width() - 2 * kBandMargin,
                               height() - kBandTop - kBandMargin);
}

// The worker is ended and joined before any control goes, so no step of it
// can reach a destroyed window.
void TfrmMain::closeEvent(QCloseEvent *event)
{
    session.Close();
    event->accept();
}

void TfrmMain::cmdCloseClick()
{
    close();
}

void TfrmMain::cmdNextClick()
{
    session.GoOn();
}

// The dialog's OK hands the values and the pacing to the session, which
// makes the step button usable from then on.
void TfrmMain::cmdEinstellClick()
{
    frmEinstell->exec();
    examples->SettingsClosed();
}

void TfrmMain::cmdInfoClick()
{
    AboutBox->exec();
}

void TfrmMain::cmdSchrittVorClick()
{
    session.Forward();
}

void TfrmMain::cmdArbeitsblattClick()
{
    const std::optional<ValueSet> run = SortableValues();
    if (!run)
        return;
    WorksheetListing listing{{}, lbxQuickSource->font()};
    for (int row = 0; row < lbxQuickSource->count(); ++row)
        listing.Lines.append(lbxQuickSource->item(row)->text());
    TfrmArbeitsblatt dialog(*run, listing, this);
    dialog.exec();
}

std::optional<ValueSet> TfrmMain::SortableValues() const
{
    if (!session.CanConfigure() || !session.CanStart())
        return std::nullopt;
    return session.NextRun();
}

// Before the first run and after each, "Sortieren" starts a run and the
// settings can change; from the first step to the end of the run, and
// while looking back at one, the button goes on by a step.
void TfrmMain::ShowPhase()
{
    const bool betweenRuns = session.CanConfigure();
    cmdNext->setText(betweenRuns ? tr("Sortieren") : tr("Nächster Schritt"));
    cmdNext->setEnabled(session.CanStart());
    cmdEinstell->setEnabled(betweenRuns);
    cmdArbeitsblatt->setEnabled(SortableValues().has_value());
    // Until values are chosen the button cannot be pressed; it says why.
    if (!session.CanStart())
        ChangeAccessibleDescription(cmdNext,
                                    tr("Noch nicht möglich: zuerst Werte wählen, unter "
                                       "„Einstellungen“ mit OK oder unter „Beispielwerte“"));
    else if (!session.HasEntryOnView())
        ChangeAccessibleDescription(cmdNext, nextDescription);
}

void TfrmMain::ShowStepText(const WalkStep &step)
{
    const qint32 line = step.Line();
    lbxQuickSource->setCurrentRow(line);
    lbxQuickSource->scrollToItem(lbxQuickSource->item(line));
    edtExplain->setText(WalkTexts::Explanation(step));
    edtExplain->setCursorPosition(0);
}

// A live entry is on view already; one looked back at, or the newest
// again, brings its line, explanation and picture.
void TfrmMain::ShowEntry(bool live)
{
    const WalkPause &entry = session.EntryOnView();
    if (!live) {
        ShowStepText(entry.Step);
        ImgDarstell->SetCanvas(&session.PictureOnView());
    }
    ShowPictureDescription(PictureDescription::Of(entry));
}

void TfrmMain::ShowPictureDescription(const QString &description)
{
    ChangeAccessibleDescription(ImgDarstell, description);
    ChangeAccessibleDescription(cmdNext, edtExplain->text() + QLatin1Char(' ') + description);
}
