#include "UArbeitsblatt.h"
#include "ui_UArbeitsblatt.h"

#include "FormFonts.h"
#include "SaveFileDialog.h"
#include "WorksheetDocument.h"
#include "WorksheetPdf.h"

#include <QDir>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

TfrmArbeitsblatt::TfrmArbeitsblatt(const ValueSet &run, WorksheetListing listing, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmArbeitsblatt>())
    , run(run)
    , listing(std::move(listing))
{
    {
        const FormFonts::WhileBuilding fonts(this);
        ui->setupUi(this);
    }
    ui->lblWerte->setText(WorksheetContent::ValuesLine(run));
}

TfrmArbeitsblatt::~TfrmArbeitsblatt() = default;

QString TfrmArbeitsblatt::ProposedFileName(const ValueSet &run)
{
    return QStringLiteral("quicksort-%1.pdf")
        .arg(WorksheetContent::ValuesText(run).replace(QLatin1Char(' '), QLatin1Char('_')));
}

WorksheetKind TfrmArbeitsblatt::ChosenKind() const
{
    return ui->optLoesungsblatt->isChecked() ? WorksheetKind::Solution : WorksheetKind::Exercise;
}

WorksheetDocument TfrmArbeitsblatt::ChosenSheet() const
{
    return WorksheetDocument(WorksheetContent(run, ChosenKind()), listing);
}

bool TfrmArbeitsblatt::SaveTo(const QString &path)
{
    // An empty string means success; any other text is the reason, shown after the path.
    const QString failure = WorksheetPdf::Save(ChosenSheet(), path);
    if (failure.isEmpty())
        return true;
    // Both texts go into one arg call, so a path that itself contains %2 is not taken for a
    // placeholder.
    QMessageBox::warning(this, windowTitle(),
                         tr("Das Arbeitsblatt konnte nicht als „%1“ gespeichert werden: %2")
                             .arg(QDir::toNativeSeparators(path), failure));
    return false;
}

// A printer that prints to a file is given the sheet as it is saved: written
// to a temporary file beside the target and renamed over it once complete,
// so that a failure leaves an existing file as it was.
bool TfrmArbeitsblatt::PrintOn(QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString path = printer.outputFileName();
        const QString failure = WorksheetPdf::Save(ChosenSheet(), path);
        if (failure.isEmpty())
            return true;
        QMessageBox::warning(
            this, windowTitle(),
            tr("Das Arbeitsblatt konnte nicht gedruckt werden: Die Datei „%1“ wurde "
               "nicht geschrieben (%2).")
                .arg(QDir::toNativeSeparators(path), failure));
        return false;
    }
    if (ChosenSheet().Render(printer) && printer.printerState() != QPrinter::Error)
        return true;
    QMessageBox::warning(this, windowTitle(),
                         tr("Das Arbeitsblatt konnte nicht gedruckt werden: Der Drucker „%1“ "
                            "meldet einen Fehler.")
                             .arg(printer.printerName()));
    return false;
}

void TfrmArbeitsblatt::cmdDruckenClick()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // The dialog puts the user's choices into this same printer object, which PrintOn then uses.
    if (dialog.exec() == QDialog::Accepted)
        PrintOn(printer);
}

// The file dialog asks before an existing file is replaced, and takes the
// name as typed, with ".pdf" added where it has no suffix.
void TfrmArbeitsblatt::cmdPdfClick()
{
    const QString proposed
        = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
              .filePath(ProposedFileName(run));
    const QString path = SaveFileDialog::Ask(this, tr("Arbeitsblatt als PDF speichern"), proposed,
                                             tr("PDF-Dateien (*.pdf)"), QStringLiteral("pdf"));
    if (!path.isEmpty())
        SaveTo(path);
}
