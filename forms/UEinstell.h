#pragma once

#include "ui_UEinstell.h"

#include "TFeld.h"

#include <QDialog>
#include <QRandomGenerator>

class RunSession;

// The settings dialog: the program's master copy of the values and their
// count, and the pacing of the walk. Its OK hands the values, the count and
// the pacing to the run session; the session takes the values and the count
// from here once more at the end of every run.
//
// It is created once, only ever hidden between showings, and keeps all it
// holds from one showing to the next. OK is its only way out: Escape does
// nothing, and Enter presses only the button that has the focus. Closed by
// the window system it is rejected and hands over nothing.
class TfrmEinstell : public QDialog, public Ui::TfrmEinstell
{
    Q_OBJECT

public:
    // `session` must outlive the dialog.
    explicit TfrmEinstell(RunSession &session, QWidget *parent = nullptr);
    ~TfrmEinstell() override;

    // All ten values are held at all times, also those beyond the count.
    // Written only by the dialog's own handlers, on the UI thread.
    TFeld Werte;
    /* 1 <= AnzWerte <= TFeld::kCapacity */
    qint32 AnzWerte = 1;

public slots:
    void edtAnzwerteChange();
    void cmdZufallClick();
    void SAusgabeSetEditText(int ACol, int ARow, const QString &Value);
    void cmdSaveClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void TakeValues(const ValueSet &run);
    void FormCreate();
    void InitGrid();
    void ClearWerte();
    void ShowWerte();

    RunSession &session;
    QRandomGenerator random;
};

// Set once at start-up; valid until the program ends.
extern TfrmEinstell *frmEinstell;
