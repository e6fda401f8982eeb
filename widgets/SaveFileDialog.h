#pragma once

#include <QFileDialog>

// Asks where a file is to be saved, and takes the name as it was typed: a
// name without a suffix gets the default suffix, and a name with double
// quotes is one name, quotes and all (Qt's own dialog would read quoted
// names as a list of names and keep only the first). Before an existing
// file is replaced it asks, as Qt's dialog does.
class SaveFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // `suffix` without its dot, "pdf"; `filter` as QFileDialog takes it.
    SaveFileDialog(QWidget *parent, const QString &caption, const QString &proposed,
                   const QString &filter, const QString &suffix);

    // The path chosen, or empty when the dialog was cancelled.
    QString Chosen() const;

    // The whole way: shown modally, the path chosen or empty.
    static QString Ask(QWidget *parent, const QString &caption, const QString &proposed,
                       const QString &filter, const QString &suffix);

public slots:
    void accept() override;

private:
    QString quotedChoice;
};
