#pragma once

#include <QString>

class WorksheetDocument;

// A sheet saved as a PDF file: written to a temporary file beside `path`
// and renamed to it once complete, so that a failure leaves no file behind
// and an existing file as it was.
namespace WorksheetPdf {

// Empty on success; otherwise what went wrong, in the system's words.
QString Save(const WorksheetDocument &sheet, const QString &path);

} // namespace WorksheetPdf
