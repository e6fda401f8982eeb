#pragma once

#include "ui_UEinstell.h"

#include "TFeld.h"

#include <QDialog>

// The settings dialog: the master copy of the values and their count, and
// the pacing of the walk. Its OK hands them to the worker and the main window.
class TfrmEinstell : public QDialog, public Ui::TfrmEinstell
{
    Q_OBJECT

public:
    explicit TfrmEinstell(QWidget *parent = nullptr);

    TFeld Werte;
    qint32 AnzWerte = 0;

public slots:
    void cmdSaveClick();

private:
    void FormCreate();
};

// Set once at start-up; valid until the program ends.
extern TfrmEinstell *frmEinstell;
