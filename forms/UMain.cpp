#include "UMain.h"

#include "CallGeometry.h"
#include "EnterKey.h"
#include "FormFonts.h"
#include "HistoryNavigator.h"
#include "PictureDescription.h"
#include "PredictionPanel.h"
#include "StepButtonTexts.h"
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
const QString &kStartCaption = StepButtonTexts::Start;
const QString &kStepCaption = StepButtonTexts::Step;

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
    , TmrGo(new QTimer(this))
    , canvas(QSize(CallGeometry::kSurfaceWidth, CallGeometry::kSurfaceHeight))
    , painter(canvas)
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

    TmrGo->setObjectName(QStringLiteral("TmrGo"));
    connect(TmrGo, &QTimer::timeout, this, &TfrmMain::TmrGoTimer);
    history = std::make_unique<HistoryNavigator>(*this, canvas, painter);
    predictions = std::make_unique<PredictionPanel>(*this);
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

void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    if (!EnterKey::PressFocusedButton(this, event))
        QWidget::keyPressEvent(event);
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
    if (history->ShowNextOlder())
        return;
    predictions->CloseQuestion();
    if (Sorter->GateState() == StepGate::State::Idle) {
        const ValueSet run{Sorter->Werte, Sorter->AnzWerte};
        history->RunStarts(run);
        predictions->RunStarts(run);
    }
    cmdNext->setText(kStepCaption);
    Sorter->Resume();
    cmdEinstell->setEnabled(false);
    history->WalkGoesOn();
}

void TfrmMain::TmrGoTimer()
{
    TmrGo->stop();
    predictions->CloseQuestion();
    Sorter->ResumeStep();
    history->WalkGoesOn();
}

// QTimer::start would restart a running period; the rhythm of a running
// timer is left alone. An open question holds the timer until it is answered.
void TfrmMain::ArmTimer()
{
    if (!AutoStep || predictions->QuestionOpen())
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
    history->StepAnnounced(line, text);
    ShowStepText(line, text);
}

void TfrmMain::ShowStepText(qint32 line, const QString &text)
{
    lbxQuickSource->setCurrentRow(line);
    lbxQuickSource->scrollToItem(lbxQuickSource->item(line));
    edtExplain->setText(text);
    edtExplain->setCursorPosition(0);
}

// The learning aids take the state of the call on view from here.
void TfrmMain::StepShown(const CallState &call)
{
    history->PauseShown(call);
    predictions->PauseShown(call);
}

// Questions belong to the live pause: looking back closes an open one.
void TfrmMain::HistoryEntryShown(const HistoryEntry &entry)
{
    if (history->LookingBack())
        predictions->CloseQuestion();
    ShowPictureDescription(entry.RunEnd ? PictureDescription::RunFinished
                                        : PictureDescription::OfCall(entry.Call));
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
    history->RunFinished();
}

void TfrmMain::ShowPictureDescription(const QString &description)
{
    ChangeAccessibleDescription(ImgDarstell, description);
    ChangeAccessibleDescription(cmdNext, edtExplain->text() + QLatin1Char(' ') + description);
}
