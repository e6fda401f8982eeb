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
#include "RatioFollower.h"
#include "ScrollingContent.h"
#include "UArbeitsblatt.h"
#include "UEinstell.h"
#include "UInfo.h"
#include "UPraesentation.h"
#include "WalkTexts.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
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

TfrmMain::TfrmMain(QWidget *parent, SessionProbes probes)
    : QWidget(parent)
    , canvas(QSize(CallGeometry::kSurfaceWidth, CallGeometry::kSurfaceHeight))
    , painter(canvas)
    , session(canvas, painter, std::move(probes))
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
    connect(&session, &RunSession::StepShown, this, &TfrmMain::ShowStepText);
    connect(&session, &RunSession::EntryShown, this, &TfrmMain::ShowEntryOnView);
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
    ratio = std::make_unique<RatioFollower>(session, canvas, *this);
    auto *present = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(present, &QShortcut::activated, cmdPraesentation, &QPushButton::click);
    counters = std::make_unique<ReaderStops>(QList<QWidget *>{
        lblSchrittzaehler, lblVergleiche, lblVertauschungen, lblAufrufe, lblTiefe, lblFeld});
    // The layout reaches to the band's designed edges. On a screen as large
    // as that the window stays as it is laid out.
    const QRect band = GbxUeberblick->geometry();
    const QSize layout(band.right() + 1 + kBandMargin, band.bottom() + 1 + kBandMargin);
    if (ScrollingContent::Needed(*this, layout)) {
        scroller = new ScrollingContent(*this, layout);
        connect(scroller, &ScrollingContent::ContentResized, this, &TfrmMain::PlaceBand);
    }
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
    ratio->Follow();
    painter.ClearDrawing(lbxQuickSource->font());
    ImgDarstell->SetCanvas(&canvas);
    pictureShown = &canvas;
    // Automatic mode on, then the worker.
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
    if (!scroller)
        PlaceBand(size());
}

void TfrmMain::PlaceBand(QSize content)
{
    GbxUeberblick->setGeometry(kBandMargin, kBandTop, content.width() - 2 * kBandMargin,
                               content.height() - kBandTop - kBandMargin);
}

// The worker is ended and joined before any control goes, so no step of it
// can reach a destroyed window.
void TfrmMain::closeEvent(QCloseEvent *event)
{
    session.Close();
    if (presentation)
        presentation->close();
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
}

void TfrmMain::cmdInfoClick()
{
    AboutBox->exec();
}

void TfrmMain::cmdSchrittVorClick()
{
    session.Forward();
}

void TfrmMain::cmdPraesentationClick()
{
    if (!presentation) {
        presentation
            = std::make_unique<TfrmPraesentation>(session, ListingLines(), lbxQuickSource->font());
    }
    presentation->Present(screen());
}

void TfrmMain::cmdArbeitsblattClick()
{
    const std::optional<ValueSet> run = SortableValues();
    if (!run)
        return;
    TfrmArbeitsblatt dialog(*run, WorksheetListing{ListingLines(), lbxQuickSource->font()}, this);
    dialog.exec();
}

std::optional<ValueSet> TfrmMain::SortableValues() const
{
    if (!session.CanConfigure() || !session.CanStart())
        return std::nullopt;
    return session.NextRun();
}

QStringList TfrmMain::ListingLines() const
{
    QStringList lines;
    for (int row = 0; row < lbxQuickSource->count(); ++row)
        lines << lbxQuickSource->item(row)->text();
    return lines;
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

// The live surface, once on view, follows the walk by itself; a picture
// drawn again is put on view each time, since it may be drawn on the canvas
// that showed the entry before.
void TfrmMain::ShowEntryOnView()
{
    TCanvas &picture = session.PictureOnView();
    if (&picture != pictureShown || &picture != &canvas) {
        ImgDarstell->SetCanvas(&picture);
        pictureShown = &picture;
    }
    ShowPictureDescription(PictureDescription::Of(session.EntryOnView()));
}

void TfrmMain::ShowPictureDescription(const QString &description)
{
    ChangeAccessibleDescription(ImgDarstell, description);
    ChangeAccessibleDescription(cmdNext, edtExplain->text() + QLatin1Char(' ') + description);
}
