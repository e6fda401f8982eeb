#pragma once

#include <QDialog>
#include <QRandomGenerator>
#include <memory>

namespace Ui {
class TfrmEinstell;
}

class RunSession;

// The settings dialog: it shows and edits the settings' values and their
// count, which the run session holds, and the pacing of the walk. Its OK lets
// the next run take the values and the count and hands the pacing to the
// session; the session takes the settings' values and count once more at the
// end of every run.
//
// It is created once, only ever hidden between showings, and keeps all it
// holds from one showing to the next. OK is its only way out: Escape does
// nothing, and Enter presses only the button that has the focus. Closed by
// the window system it is rejected and hands over nothing.
class TfrmEinstell : public QDialog
{
    Q_OBJECT

public:
    // `session` must outlive the dialog.
    explicit TfrmEinstell(RunSession &session, QWidget *parent = nullptr);
    ~TfrmEinstell() override;

public slots:
    void edtAnzwerteChange();
    void cmdZufallClick();
    void SAusgabeSetEditText(int ACol, int ARow, const QString &Value);
    void SAusgabeListPasted(int ACol, const QList<qint32> &values);
    void cmdSaveClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The controls of its form; no other class reaches them.
    std::unique_ptr<Ui::TfrmEinstell> ui;

    void FormCreate();
    void InitGrid();
    void ClearWerte();
    void ShowWerte();
    // The session holds the pacing on view in the dialog.
    void HandOverPacing();

    RunSession &session;
    QRandomGenerator random;
};

// Set once at start-up; valid until the program ends.
extern TfrmEinstell *frmEinstell;
