#pragma once

#include "ui_UInfo.h"

#include <QDialog>

// The info box: what the program is, its version and whom to ask.
class TAboutBox : public QDialog, public Ui::TAboutBox
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
};

// Set once at start-up; valid until the program ends.
extern TAboutBox *AboutBox;
