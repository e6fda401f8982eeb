#include "UMain.h"

#include "CallGeometry.h"
#include "FormFonts.h"
#include "TQuicksort.h"
#include "UEinstell.h"
#include "UInfo.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

TfrmMain *frmMain = nullptr;

namespace {
constexpr int kListingItemHeight = 16;
const QString kStartCaption = QStringLiteral("Sortieren");
const QString kStepCaption = QStringLiteral("Nächster Schritt");
} // namespace

TfrmMain::TfrmMain(QWidget *parent)
    : QWidget(parent)
    , TmrGo(new QTimer(this))
    , canvas(QSize(CallGeometry::kSurfaceWidth, CallGeometry::kSurfaceHeight))
    , painter(canvas)
{
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    FormFonts::Apply(this);

    for (int row = 0; row < lbxQuickSource->count(); ++row)
        lbxQuickSource->item(row)->setSizeHint(QSize(0, kListingItemHeight));

    // A read-only line that looks like a label, yet its text can be selected and copied.
    QPalette explainPalette = edtExplain->palette();
    explainPalette.setColor(QPalette::Base, explainPalette.color(QPalette::Button));
    edtExplain->setPalette(explainPalette);

    TmrGo->setObjectName(QStringLiteral("TmrGo"));
    connect(TmrGo, &QTimer::timeout, this, &TfrmMain::TmrGoTimer);
}

TfrmMain::~TfrmMain()
{
    if (Sorter)
        Sorter->Close();
}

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
    AutoStep = true;
    Sorter = new TQuicksort(*this, painter, this);
    lbxQuickSource->setFocus();
}

// The worker is ended and joined before any control goes, so no step of it
// can reach a destroyed window.
void TfrmMain::closeEvent(QCloseEvent *event)
{
    TmrGo->stop();
    if (Sorter)
        Sorter->Close();
    event->accept();
}

void TfrmMain::cmdCloseClick()
{
    close();
}

void TfrmMain::cmdNextClick()
{
    cmdNext->setText(kStepCaption);
    Sorter->Resume();
    cmdEinstell->setEnabled(false);
}

void TfrmMain::TmrGoTimer()
{
    TmrGo->stop();
    Sorter->ResumeStep();
}

// QTimer::start would restart a running period; the rhythm of a running
// timer is left alone.
void TfrmMain::ArmTimer()
{
    if (!AutoStep)
        TmrGo->stop();
    else if (!TmrGo->isActive())
        TmrGo->start();
}

void TfrmMain::cmdEinstellClick()
{
    if (frmEinstell->exec() == QDialog::Accepted)
        cmdNext->setEnabled(true);
}

void TfrmMain::cmdInfoClick()
{
    AboutBox->exec();
}

void TfrmMain::SelectStep(qint32 line, const QString &text)
{
    lbxQuickSource->setCurrentRow(line);
    lbxQuickSource->scrollToItem(lbxQuickSource->item(line));
    edtExplain->setText(text);
    edtExplain->setCursorPosition(0);
}

// The learning aids take the state of the call on view from here.
void TfrmMain::StepShown(const CallState &)
{
}

void TfrmMain::StopTimer()
{
    TmrGo->stop();
}

ValueSet TfrmMain::CurrentSettings()
{
    return ValueSet{frmEinstell->Werte, frmEinstell->AnzWerte};
}

void TfrmMain::ShowRunFinished()
{
    cmdNext->setText(kStartCaption);
    cmdEinstell->setEnabled(true);
}
