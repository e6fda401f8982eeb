#pragma once

#include "TFeld.h"
#include "WorksheetContent.h"
#include "WorksheetListing.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmArbeitsblatt;
}

class QPrinter;
class WorksheetDocument;

// The dialog "Arbeitsblatt": the values of a run, the choice between the
// exercise sheet and its solution, and the buttons that print the chosen
// sheet or save it as a PDF file. It only chooses and saves: the sheet's
// content and layout are the aids' (WorksheetContent, WorksheetDocument).
// A system dialog cancelled changes nothing; a file that cannot be written
// or a printer that fails is told in a message box.
class TfrmArbeitsblatt : public QDialog
{
    Q_OBJECT

public:
    /* 1 <= run.AnzWerte <= 10 */
    TfrmArbeitsblatt(const ValueSet &run, WorksheetListing listing, QWidget *parent = nullptr);
    ~TfrmArbeitsblatt() override;

    // "quicksort-6_1_4_11_10.pdf"
    static QString ProposedFileName(const ValueSet &run);

    WorksheetKind ChosenKind() const;
    // The chosen sheet saved at `path`; false, after a message box saying
    // why, when it could not be.
    bool SaveTo(const QString &path);
    // The chosen sheet printed; false, after a message box, when the printer
    // fails. Printed to a file, it is saved as SaveTo saves it.
    bool PrintOn(QPrinter &printer);

public slots:
    void cmdDruckenClick();
    void cmdPdfClick();

private:
    // The controls of its form; no other class reaches them.
    std::unique_ptr<Ui::TfrmArbeitsblatt> ui;

    WorksheetDocument ChosenSheet() const;

    const ValueSet run;
    const WorksheetListing listing;
};
