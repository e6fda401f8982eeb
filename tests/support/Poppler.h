#pragma once

#include <QString>
#include <QStringList>

// What one of poppler's PDF tools (pdftotext, pdfinfo, pdftoppm; Debian's
// poppler-utils) writes to its standard output; the test ends when the tool
// is missing or fails.
QString Poppler(const QString &tool, const QStringList &arguments);

// The text of a PDF file as pdftotext -layout places it, line by line as
// on the page.
QString PdfText(const QString &pdf);
