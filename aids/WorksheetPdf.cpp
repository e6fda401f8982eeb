/*
 * Paints a sheet through a PDF writer into a save file, reporting the first step that fails as
 * text.
 */
#include "WorksheetPdf.h"

#include "WorksheetDocument.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>

namespace WorksheetPdf {

QString Save(const WorksheetDocument &sheet, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        // The inner block ends the writer's life before the commit, since it still points at the
        // file that the commit closes.
        QPdfWriter writer(&file);
        writer.setTitle(sheet.Content().Title());
        writer.setCreator(QCoreApplication::applicationName());
        if (!sheet.Render(writer)) {
            file.cancelWriting();
            return QCoreApplication::translate("WorksheetPdf",
                                               "Das PDF konnte nicht erzeugt werden.");
        }
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace WorksheetPdf
