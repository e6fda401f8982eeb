#include "SaveFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace {
constexpr QChar kQuote = u'"';

// A proposal in a folder that is not there, such as a documents folder never
// made, would stand as a name relative to whatever folder the dialog falls
// back to, and could not be saved; the home folder takes its place.
QString InAFolderThatExists(const QString &proposed)
{
    if (proposed.isEmpty())
        return proposed;
    const QFileInfo file(proposed);
    return file.absoluteDir().exists() ? proposed : QDir::home().filePath(file.fileName());
}
} // namespace

SaveFileDialog::SaveFileDialog(QWidget *parent, const QString &caption, const QString &proposed,
                               const QString &filter, const QString &suffix)
    : QFileDialog(parent, caption, InAFolderThatExists(proposed), filter)
{
    setAcceptMode(AcceptSave);
    setFileMode(AnyFile);
    setDefaultSuffix(suffix);
    if (!proposed.isEmpty())
        selectFile(InAFolderThatExists(proposed));
}

QString SaveFileDialog::Chosen() const
{
    if (result() != Accepted)
        return {};
    if (!quotedChoice.isEmpty())
        return quotedChoice;
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

QString SaveFileDialog::Ask(QWidget *parent, const QString &caption, const QString &proposed,
                            const QString &filter, const QString &suffix)
{
    SaveFileDialog dialog(parent, caption, proposed, filter, suffix);
    dialog.exec();
    return dialog.Chosen();
}

// Only a typed name with quotes is taken here; every other goes Qt's way.
void SaveFileDialog::accept()
{
    const auto *nameEdit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString typed = nameEdit ? nameEdit->text() : QString();
    if (!typed.contains(kQuote)) {
        quotedChoice.clear();
        QFileDialog::accept();
        return;
    }
    QString path = directory().absoluteFilePath(typed);
    const QFileInfo info(path);
    if (info.isDir()) {
        setDirectory(path);
        return;
    }
    if (info.suffix().isEmpty() && !defaultSuffix().isEmpty())
        path += QLatin1Char('.') + defaultSuffix();
    if (QFileInfo::exists(path)
        && QMessageBox::warning(this, windowTitle(),
                                tr("„%1“ gibt es schon. Soll die Datei ersetzt werden?")
                                    .arg(QDir::toNativeSeparators(path)),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return;
    quotedChoice = path;
    QDialog::accept();
}
