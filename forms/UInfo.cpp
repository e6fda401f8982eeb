#include "UInfo.h"

#include "FormFonts.h"

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    FormFonts::Apply(this);
}
