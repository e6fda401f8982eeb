#include "UEinstell.h"

#include "FormFonts.h"
#include "TQuicksort.h"
#include "UMain.h"

#include <QTimer>

TfrmEinstell *frmEinstell = nullptr;

namespace {
constexpr qint32 kStartCount = 5;
}

TfrmEinstell::TfrmEinstell(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    FormFonts::Apply(this);
    FormCreate();
}

void TfrmEinstell::FormCreate()
{
    Werte = TFeld{};
    AnzWerte = kStartCount;
}

void TfrmEinstell::cmdSaveClick()
{
    frmMain->Sorter->Werte = Werte;
    frmMain->Sorter->AnzWerte = AnzWerte;
    accept();
    frmMain->AutoStep = CbxUseTimer->isChecked();
    frmMain->TmrGo->setInterval(TbrSpeed->value());
}
