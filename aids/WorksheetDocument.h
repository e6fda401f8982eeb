#pragma once

#include "WorksheetContent.h"
#include "WorksheetListing.h"

#include <QImage>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// The one layout of a sheet: Qt's text layout of a document with the
// title, the values line, the listing in its fixed-pitch face, the table of
// the calls and, on the solution, the totals and the picture of the run's
// end. It renders onto any paged device, a PDF file or a printer, as A4
// portrait with real text.
class WorksheetDocument
{
public:
    WorksheetDocument(WorksheetContent content, WorksheetListing listing);
    ~WorksheetDocument();

    const WorksheetContent &Content() const { return content; }

    // Sets the device to A4 portrait and paints every page onto it. False
    // when the device cannot be painted on (a printer that is not there, a
    // file that cannot be written).
    bool Render(QPagedPaintDevice &device) const;

private:
    // The document laid out for a device of `dotsPerInch`: pages of the
    // sheet's text area, in units of 1/96 inch.
    std::unique_ptr<QTextDocument> Layout(int dotsPerInch) const;

    WorksheetContent content;
    WorksheetListing listing;
};
