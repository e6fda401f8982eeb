#include "UMain.h"
#include "ui_UMain.h"

#include "CallGeometry.h"
#include "CallTree.h"
#include "EnterKey.h"
#include "ExampleChoice.h"
#include "FormFonts.h"
#include "HistoryNavigator.h"
#include "Narrator.h"
#include "OverviewBand.h"
#include "PaceChoice.h"
#include "PredictionPanel.h"
#include "RatioFollower.h"
#include "RunSurface.h"
#include "ScrollingContent.h"
#include "UArbeitsblatt.h"
#include "UEinstell.h"
#include "UHilfe.h"
#include "UInfo.h"
#include "UPraesentation.h"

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

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfrmMain>())
    , canvas(QSize(CallGeometry::kSurfaceWidth, CallGeometry::kSurfaceHeight))
    , painter(canvas)
    , session(canvas, painter)
{
    {
        const FormFonts::WhileBuilding fonts(this);
        ui->setupUi(this);
    }
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    for (int row = 0; row < ui->lbxQuickSource->count(); ++row)
        ui->lbxQuickSource->item(row)->setSizeHint(QSize(0, kListingItemHeight));

    // A read-only line that looks like a label, yet its text can be selected and copied.
    QPalette explainPalette = ui->edtExplain->palette();
    explainPalette.setColor(QPalette::Base, explainPalette.color(QPalette::Button));
    ui->edtExplain->setPalette(explainPalette);

    nextDescription = ui->cmdNext->accessibleDescription();
    nextToolTip = ui->cmdNext->toolTip();
    ShowPhase();
    connect(&session, &RunSession::StateChanged, this, &TfrmMain::ShowPhase);
    connect(&session, &RunSession::StepShown, this, &TfrmMain::ShowStepText);
    connect(&session, &RunSession::EntryShown, this, &TfrmMain::ShowEntryOnView);
    history = std::make_unique<HistoryNavigator>(
        session,
        HistoryControls{ui->cmdSchrittZurueck, ui->cmdSchrittVor, ui->lblSchrittzaehler,
                        ui->cmdBildKopieren},
        *this);
    pace = std::make_unique<PaceChoice>(session, *ui->lblSchrittweite, *ui->cboSchrittweite,
                                        *ui->chkAutomatisch);
    predictions = std::make_unique<PredictionPanel>(
        session,
        PredictionControls{ui->chkVorhersagen, ui->chkSelbstZerlegen, ui->chkRekursion,
                           ui->lblFrage, ui->PnlAntworten, ui->LayAntworten, ui->lblRueckmeldung,
                           ui->lblPunktestand, ui->ImgDarstell, ui->cmdNext, ui->GbxLernhilfen},
        *this);
    overview = std::make_unique<OverviewBand>(
        session,
        OverviewControls{ui->sldSchritt, ui->lblVergleiche, ui->lblVertauschungen, ui->lblAufrufe,
                         ui->lblTiefe, ui->lblFeld});
    calls = std::make_unique<CallTree>(session, *ui->tvwAufrufe);
    examples = std::make_unique<ExampleChoice>(session, *ui->cboBeispielwerte, voice);
    narrator = std::make_unique<Narrator>(session, voice);
    ratio = std::make_unique<RatioFollower>(session, canvas, *this);
    auto *present = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(present, &QShortcut::activated, ui->cmdPraesentation, &QPushButton::click);
    auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setContext(Qt::ApplicationShortcut);
    connect(helpKey, &QShortcut::activated, this, &TfrmMain::cmdHilfeClick);
    counters = std::make_unique<ReaderStops>(
        QList<QWidget *>{ui->lblSchrittzaehler, ui->lblVergleiche, ui->lblVertauschungen,
                         ui->lblAufrufe, ui->lblTiefe, ui->lblFeld});
    // The layout reaches to the band's designed edges. On a screen as large
    // as that the window stays as it is laid out.
    const QRect band = ui->GbxUeberblick->geometry();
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
    painter.ClearDrawing(ui->lbxQuickSource->font());
    ui->ImgDarstell->SetCanvas(&canvas);
    pictureShown = &canvas;
    // Automatic mode on, then the worker.
    session.CreateWorker();
    ui->lbxQuickSource->setFocus();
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
    ui->GbxUeberblick->setGeometry(kBandMargin, kBandTop, content.width() - 2 * kBandMargin,
                                   content.height() - kBandTop - kBandMargin);
}

// The worker is ended and joined before any control goes, so no step of it
// can reach a destroyed window.
void TfrmMain::closeEvent(QCloseEvent *event)
{
    session.Close();
    if (presentation)
        presentation->close();
    if (help)
        help->close();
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
    session.Step(StepDirection::Forward);
}

void TfrmMain::cmdPraesentationClick()
{
    if (!presentation) {
        presentation = std::make_unique<TfrmPraesentation>(session, ListingLines(),
                                                           ui->lbxQuickSource->font());
    }
    presentation->Present(screen());
}

void TfrmMain::cmdArbeitsblattClick()
{
    const std::optional<ValueSet> run = SortableValues();
    if (!run)
        return;
    TfrmArbeitsblatt dialog(*run, WorksheetListing{ListingLines(), ui->lbxQuickSource->font()},
                            this);
    dialog.exec();
}

void TfrmMain::cmdHilfeClick()
{
    if (!help)
        help = std::make_unique<TfrmHilfe>(ui->lbxQuickSource->font());
    help->Open();
}

std::optional<ValueSet> TfrmMain::SortableValues() const
{
    if (!session.State().CanConfigure || !session.State().CanStart)
        return std::nullopt;
    return session.NextRun();
}

QStringList TfrmMain::ListingLines() const
{
    QStringList lines;
    for (int row = 0; row < ui->lbxQuickSource->count(); ++row)
        lines << ui->lbxQuickSource->item(row)->text();
    return lines;
}

// Before the first run and after each, "Sortieren" starts a run and the
// settings can change; from the first step to the end of the run, and
// while looking back at one, the button goes on by a step.
void TfrmMain::ShowPhase()
{
    const bool betweenRuns = session.State().CanConfigure;
    ui->cmdNext->setText(betweenRuns ? tr("Sortieren") : tr("Nächster Schritt"));
    ui->cmdNext->setEnabled(session.State().CanStart);
    // Its tooltip, set only when it changes: disabled, it says where to begin.
    const QString toolTip
        = session.State().CanStart ? nextToolTip : HistoryNavigator::ChooseValuesHint();
    if (ui->cmdNext->toolTip() != toolTip)
        ui->cmdNext->setToolTip(toolTip);
    ui->cmdEinstell->setEnabled(betweenRuns);
    ui->cmdArbeitsblatt->setEnabled(SortableValues().has_value());
    // Until values are chosen the button cannot be pressed; it says why.
    if (!session.State().CanStart)
        ChangeAccessibleDescription(ui->cmdNext,
                                    tr("Noch nicht möglich: zuerst Werte wählen, unter "
                                       "„Einstellungen“ mit OK oder unter „Beispielwerte“"));
    else if (!session.History().HasEntryOnView())
        ChangeAccessibleDescription(ui->cmdNext, nextDescription);
}

void TfrmMain::ShowStepText(const StepText &step)
{
    const qint32 line = step.Line;
    ui->lbxQuickSource->setCurrentRow(line);
    ui->lbxQuickSource->scrollToItem(ui->lbxQuickSource->item(line));
    ui->edtExplain->setText(step.Explanation);
    ui->edtExplain->setCursorPosition(0);
}

// The live surface, once on view, follows the walk by itself; a picture
// drawn again is put on view each time, since it may be drawn on the canvas
// that showed the entry before.
void TfrmMain::ShowEntryOnView()
{
    TCanvas &picture = session.PictureOnView();
    if (&picture != pictureShown || &picture != &canvas) {
        ui->ImgDarstell->SetCanvas(&picture);
        pictureShown = &picture;
    }
    if (const WalkPause &entry = session.History().EntryOnView(); !entry.RunEnd()) {
        const RunSurface::Rows rows = RunSurface::PanelRows(entry.Call.Y);
        ui->ImgDarstell->ShowRows(rows.Top, rows.Bottom);
    }
    const EntryView &view = session.View();
    ShowPictureDescription(view.Step.Explanation, view.Picture);
}

void TfrmMain::ShowPictureDescription(const QString &explanation, const QString &description)
{
    ChangeAccessibleDescription(ui->ImgDarstell, description);
    ChangeAccessibleDescription(ui->cmdNext, explanation + QLatin1Char(' ') + description);
}
