#include "ProgramRig.h"

#include "ServeUntil.h"
#include "TQuicksort.h"
#include "UEinstell.h"
#include "UInfo.h"
#include "UMain.h"

#include <QTest>
#include <QTimer>

ProgramRig::ProgramRig()
    : mainWindow(std::make_unique<TfrmMain>())
{
    frmMain = mainWindow.get();
    settings = std::make_unique<TfrmEinstell>(mainWindow.get());
    frmEinstell = settings.get();
    about = std::make_unique<TAboutBox>(mainWindow.get());
    AboutBox = about.get();
    mainWindow->ShowMaximized();
    if (!QTest::qWaitForWindowExposed(mainWindow.get()))
        qWarning("main window not exposed");
}

ProgramRig::~ProgramRig()
{
    about.reset();
    settings.reset();
    mainWindow.reset();
    AboutBox = nullptr;
    frmEinstell = nullptr;
    frmMain = nullptr;
}

void ProgramRig::UseSettings(const std::function<void()> &whileOpen, bool confirm)
{
    QTimer::singleShot(0, settings.get(), [this, whileOpen, confirm] {
        whileOpen();
        if (confirm)
            QTest::mouseClick(settings->cmdSave, Qt::LeftButton);
        else
            settings->reject();
    });
    QTest::mouseClick(mainWindow->cmdEinstell, Qt::LeftButton);
}

void ProgramRig::Confirm(const TFeld &values, qint32 count, bool automatic)
{
    UseSettings([this, values, count, automatic] {
        settings->Werte = values;
        settings->AnzWerte = count;
        settings->CbxUseTimer->setChecked(automatic);
    });
}

bool ProgramRig::ClickNextAndWait()
{
    QTest::mouseClick(mainWindow->cmdNext, Qt::LeftButton);
    return WaitForPauseOrEnd();
}

bool ProgramRig::WaitForPauseOrEnd()
{
    return ServeUntil([this] {
        const auto state = mainWindow->Sorter->GateState();
        return state == StepGate::State::Awaiting || state == StepGate::State::Idle;
    });
}

StepView ProgramRig::OnView() const
{
    return {SelectedLine(), Explanation()};
}

qint32 ProgramRig::SelectedLine() const
{
    const auto selected = mainWindow->lbxQuickSource->selectedItems();
    return selected.size() == 1 ? mainWindow->lbxQuickSource->row(selected.first()) : -1;
}

QString ProgramRig::Explanation() const
{
    return mainWindow->edtExplain->text();
}

bool ProgramRig::RunFinished() const
{
    return mainWindow->Sorter->GateState() == StepGate::State::Idle;
}
