/*
 * Runs a command-line PDF tool and returns its standard output as text.
 */
#include "Poppler.h"

#include <QProcess>

QString Poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A failed start, a timeout, a crash or a non-zero exit code all end in qFatal, so no partial
    // output reaches the caller.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(tool), qPrintable(process.errorString()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfText(const QString &pdf)
{
    return Poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}
