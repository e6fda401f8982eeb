#include "ChildNamed.h"
#include "Poppler.h"
#include "ProgramRig.h"
#include "ProgramTranslators.h"
#include "ServeUntil.h"
#include "UArbeitsblatt.h"
#include "UMain.h"
#include "ValueSets.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QtTest>

#include <csignal>
#include <functional>

#include <sys/resource.h>

// The button "Arbeitsblatt…" of the main window and its dialog, driven as a
// teacher drives them: the real dialog, the real file dialog (Qt's own,
// offscreen), the PDF read back with poppler's tools.
class tst_UArbeitsblatt : public QObject
{
    Q_OBJECT

private slots:
    void buttonSitsInTheColumnBelowItsNeighbours();
    void buttonIsEnabledExactlyWhenSortierenIs();
    void dialogShowsTheValuesSortierenWouldSort();
    void savesBothSheetsThroughTheFileDialog_data();
    void savesBothSheetsThroughTheFileDialog();
    void cancelledFileDialogWritesNothing();
    void existingFileIsReplacedOnlyWhenConfirmed();
    void unwritablePathIsToldAndLeavesNoFile();
    void failingPrinterIsTold();
    void fileNameIsTakenAsTyped_data();
    void fileNameIsTakenAsTyped();
    void proposalStandsInAFolderThatExists_data();
    void proposalStandsInAFolderThatExists();
    void printToFileNeverDestroysTheOldFile_data();
    void printToFileNeverDestroysTheOldFile();
    void dialogSpeaksEnglish();
};

Q_DECLARE_METATYPE(WorksheetKind)

namespace {

const TFeld kSheetValues = MakeValues({6, 1, 4, 11, 10});
constexpr qint32 kSheetCount = 5;
const QString kProposedName = QStringLiteral("quicksort-6_1_4_11_10.pdf");

// Runs `act` on the next modal window of type Window once it is active, from
// inside the modal loop that shows it. Call it right before that window opens.
template<typename Window> void WhenActive(const std::function<void(Window &)> &act)
{
    QTimer::singleShot(0, qApp, [act] {
        Window *window = nullptr;
        const bool active = ServeUntil([&] {
            window = qobject_cast<Window *>(QApplication::activeModalWidget());
            return window && window->isActiveWindow();
        });
        QVERIFY2(active, Window::staticMetaObject.className());
        act(*window);
    });
}

// Answers the message box that opens next and keeps its text in `told`.
void AnswerMessage(QString &told, QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    WhenActive<QMessageBox>([&told, answer](QMessageBox &box) {
        told = box.text();
        box.button(answer)->click();
    });
}

QAbstractButton *AcceptButton(QFileDialog &dialog)
{
    for (QAbstractButton *button : dialog.findChild<QDialogButtonBox *>()->buttons()) {
        if (dialog.findChild<QDialogButtonBox *>()->buttonRole(button)
            == QDialogButtonBox::AcceptRole)
            return button;
    }
    return nullptr;
}

// In the file dialog: the name proposed, then `path` typed and saved.
void SaveInFileDialog(const QString &path, QString &proposed)
{
    WhenActive<QFileDialog>([path, &proposed](QFileDialog &dialog) {
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        proposed = name->text();
        name->setText(path);
        QTest::mouseClick(AcceptButton(dialog), Qt::LeftButton);
    });
}

QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

bool SortierenEnabled(const TfrmMain &main)
{
    return ChildNamed<QPushButton>(main, "cmdNext")->isEnabled()
        && ChildNamed<QPushButton>(main, "cmdNext")->text() == QStringLiteral("Sortieren");
}

// A dialog over the sheet's values, for what happens after the system's dialogs.
TfrmArbeitsblatt SheetDialog()
{
    return TfrmArbeitsblatt(ValueSet{kSheetValues, kSheetCount}, WorksheetListing{});
}

// While it lives, no file of this process grows past `bytes`: a write past
// that fails as on a full disk (EFBIG instead of ENOSPC, without a signal).
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        full = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool IsFull() const { return full; }

private:
    rlimit before{};
    bool full = false;
};

} // namespace

// In the "Lernhilfen" column, below "Bild kopieren" and the place of
// "Präsentation", named by its caption.
void tst_UArbeitsblatt::buttonSitsInTheColumnBelowItsNeighbours()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdArbeitsblatt")->parentWidget(),
             ChildNamed<QGroupBox>(main, "GbxLernhilfen"));
    // The column's buttons lie 36 pixels apart, this one last of them.
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdArbeitsblatt")->geometry(),
             ChildNamed<QPushButton>(main, "cmdPraesentation")->geometry().translated(0, 36));
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdArbeitsblatt")->font(),
             ChildNamed<QPushButton>(main, "cmdBildKopieren")->font());
    QCOMPARE(ChildNamed<QPushButton>(main, "cmdArbeitsblatt")->text(),
             QStringLiteral("Arbeitsblatt…"));
    QCOMPARE(QAccessible::queryAccessibleInterface(ChildNamed<QPushButton>(main, "cmdArbeitsblatt"))
                 ->text(QAccessible::Name),
             ChildNamed<QPushButton>(main, "cmdArbeitsblatt")->text());
    QVERIFY(ChildNamed<QWidget>(main, "PnlVorhersagen")->geometry().top()
            > ChildNamed<QPushButton>(main, "cmdArbeitsblatt")->geometry().bottom());
}

// Before values are chosen, during a run and after it: the button follows
// "Sortieren" at every pause.
void tst_UArbeitsblatt::buttonIsEnabledExactlyWhenSortierenIs()
{
    ProgramRig rig;
    TfrmMain &main = rig.Main();
    QVERIFY(!SortierenEnabled(main));
    QVERIFY(!ChildNamed<QPushButton>(main, "cmdArbeitsblatt")->isEnabled());
    rig.Confirm(kSheetValues, 3, false);
    QVERIFY(SortierenEnabled(main));
    QVERIFY(ChildNamed<QPushButton>(main, "cmdArbeitsblatt")->isEnabled());
    qint32 pauses = 0;
    while (rig.ClickNextAndWait() && !rig.RunFinished()) {
        ++pauses;
        QVERIFY2(!ChildNamed<QPushButton>(main, "cmdArbeitsblatt")->isEnabled(),
                 qPrintable(QString::number(pauses)));
        QCOMPARE(ChildNamed<QPushButton>(main, "cmdArbeitsblatt")->isEnabled(),
                 SortierenEnabled(main));
    }
    QVERIFY(rig.RunFinished());
    QVERIFY(pauses > 0);
    QVERIFY(SortierenEnabled(main));
    QVERIFY(ChildNamed<QPushButton>(main, "cmdArbeitsblatt")->isEnabled());
}

// After a run, new values from the settings: the dialog shows those, not the run's.
void tst_UArbeitsblatt::dialogShowsTheValuesSortierenWouldSort()
{
    ProgramRig rig;
    rig.Confirm(kWorkedExample, 3, false);
    rig.RunThrough();
    QVERIFY(rig.RunFinished());
    rig.Confirm(kSheetValues, kSheetCount, false);
    QString shown;
    WhenActive<TfrmArbeitsblatt>([&shown](TfrmArbeitsblatt &dialog) {
        shown = ChildNamed<QLabel>(dialog, "lblWerte")->text();
        QVERIFY(ChildNamed<QRadioButton>(dialog, "optAufgabenblatt")->isChecked());
        QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdSchliessen"), Qt::LeftButton);
    });
    QTest::mouseClick(ChildNamed<QPushButton>(rig.Main(), "cmdArbeitsblatt"), Qt::LeftButton);
    QCOMPARE(shown, QStringLiteral("Feld F: 6 1 4 11 10"));
}

void tst_UArbeitsblatt::savesBothSheetsThroughTheFileDialog_data()
{
    QTest::addColumn<WorksheetKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shot");
    QTest::newRow("Aufgabenblatt")
        << WorksheetKind::Exercise << QStringLiteral("Quicksort: Aufgabenblatt")
        << QStringLiteral("arbeitsblatt-aufgabenblatt");
    QTest::newRow("Lösungsblatt") << WorksheetKind::Solution
                                  << QStringLiteral("Quicksort: Lösungsblatt")
                                  << QStringLiteral("arbeitsblatt-loesungsblatt");
}

// The whole way: the main window's button, the sheet chosen, "Als PDF
// speichern…", the name proposed, a path typed into the file dialog. Page 1
// is kept as a picture beside the test for a person to look at.
void tst_UArbeitsblatt::savesBothSheetsThroughTheFileDialog()
{
    QFETCH(WorksheetKind, kind);
    QFETCH(QString, title);
    QFETCH(QString, shot);
    ProgramRig rig;
    rig.Confirm(kSheetValues, kSheetCount, false);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("blatt.pdf"));
    QString proposed;
    WhenActive<TfrmArbeitsblatt>([&](TfrmArbeitsblatt &dialog) {
        // On its round button: the button's row is wider than its caption.
        QRadioButton *choice = ChildNamed<QRadioButton>(dialog, "optLoesungsblatt");
        if (kind == WorksheetKind::Solution)
            QTest::mouseClick(choice, Qt::LeftButton, {},
                              QPoint(choice->height() / 2, choice->height() / 2));
        SaveInFileDialog(path, proposed);
        QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdPdf"), Qt::LeftButton);
        QTest::mouseClick(ChildNamed<QPushButton>(dialog, "cmdSchliessen"), Qt::LeftButton);
    });
    QTest::mouseClick(ChildNamed<QPushButton>(rig.Main(), "cmdArbeitsblatt"), Qt::LeftButton);

    QCOMPARE(QFileInfo(proposed).fileName(), kProposedName);
    QCOMPARE(FilesIn(folder.path()), QStringList{QStringLiteral("blatt.pdf")});
    const QString text = PdfText(path);
    QVERIFY2(text.contains(title), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Feld F: 6 1 4 11 10")));
    QCOMPARE(text.contains(QStringLiteral("Vergleiche: 13")), kind == WorksheetKind::Solution);

    const QString shots = QStringLiteral(QT_TESTCASE_BUILDDIR "/worksheet-shots");
    QVERIFY(QDir().mkpath(shots));
    Poppler(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
             QStringLiteral("-singlefile"), path, shots + QLatin1Char('/') + shot});
    QVERIFY(QFileInfo::exists(shots + QLatin1Char('/') + shot + QStringLiteral(".png")));
}

void tst_UArbeitsblatt::cancelledFileDialogWritesNothing()
{
    TfrmArbeitsblatt dialog = SheetDialog();
    const QTemporaryDir folder;
    bool cancelled = false;
    WhenActive<QFileDialog>([&](QFileDialog &files) {
        files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(folder.filePath(kProposedName));
        files.reject();
        cancelled = true;
    });
    dialog.cmdPdfClick();
    QVERIFY(cancelled);
    QCOMPARE(FilesIn(folder.path()), QStringList());
    QVERIFY(!QApplication::activeModalWidget());
}

// The file dialog asks; "No" keeps the file as it was, "Yes" replaces it.
void tst_UArbeitsblatt::existingFileIsReplacedOnlyWhenConfirmed()
{
    TfrmArbeitsblatt dialog = SheetDialog();
    const QTemporaryDir folder;
    const QString path = folder.filePath(kProposedName);
    const QByteArray before("not a sheet");
    {
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write(before);
    }
    QString asked;
    QString proposed;
    WhenActive<QFileDialog>([&](QFileDialog &files) {
        AnswerMessage(asked, QMessageBox::No);
        files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        QTest::mouseClick(AcceptButton(files), Qt::LeftButton);
        files.reject();
    });
    dialog.cmdPdfClick();
    QVERIFY2(!asked.isEmpty(), "not asked before replacing");
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);
    kept.close();

    asked.clear();
    WhenActive<QFileDialog>([&](QFileDialog &files) {
        AnswerMessage(asked, QMessageBox::Yes);
        files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        QTest::mouseClick(AcceptButton(files), Qt::LeftButton);
    });
    dialog.cmdPdfClick();
    QVERIFY(!asked.isEmpty());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(kept.readAll().startsWith("%PDF"));
}

// A folder that is not there: the message names the file, and nothing is
// left behind, neither the file nor its temporary.
void tst_UArbeitsblatt::unwritablePathIsToldAndLeavesNoFile()
{
    TfrmArbeitsblatt dialog = SheetDialog();
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fehlt/") + kProposedName);
    QString told;
    AnswerMessage(told);
    QVERIFY(!dialog.SaveTo(path));
    QVERIFY2(told.contains(QDir::toNativeSeparators(path)), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("nicht")), qPrintable(told));
    QCOMPARE(FilesIn(folder.path()), QStringList());
}

// A printer that cannot print (its output goes to a folder that is not
// there): the message box says so.
void tst_UArbeitsblatt::failingPrinterIsTold()
{
    TfrmArbeitsblatt dialog = SheetDialog();
    const QTemporaryDir folder;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("fehlt/druck.pdf")));
    QString told;
    AnswerMessage(told);
    QVERIFY(!dialog.PrintOn(printer));
    QVERIFY2(told.contains(QStringLiteral("nicht gedruckt")), qPrintable(told));
    QCOMPARE(FilesIn(folder.path()), QStringList());
}

void tst_UArbeitsblatt::fileNameIsTakenAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("existing");

    QTest::newRow("without a suffix") << "blatt"
                                      << "blatt.pdf" << false;
    QTest::newRow("with .pdf") << "blatt.pdf"
                               << "blatt.pdf" << false;
    QTest::newRow("with another suffix") << "blatt.v2"
                                         << "blatt.v2" << false;
    QTest::newRow("a quoted word") << "Blatt \"neu\""
                                   << "Blatt \"neu\".pdf" << false;
    QTest::newRow("quoted, with .pdf") << "\"Blatt\".pdf"
                                       << "\"Blatt\".pdf" << false;
    QTest::newRow("two quoted words") << "\"a\" \"b\""
                                      << "\"a\" \"b\".pdf" << false;
    QTest::newRow("quoted, over a file kept") << "Blatt \"neu\""
                                              << "Blatt \"neu\".pdf" << true;
}

// Typed into the file dialog in an empty folder: one file of the name as
// typed, ".pdf" added where it has no suffix. Over an existing file the
// dialog asks, and "No" keeps it.
void tst_UArbeitsblatt::fileNameIsTakenAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, existing);
    TfrmArbeitsblatt dialog = SheetDialog();
    const QTemporaryDir folder;
    const QByteArray before("not a sheet");
    if (existing) {
        QFile old(folder.filePath(saved));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    QString asked;
    WhenActive<QFileDialog>([&](QFileDialog &files) {
        if (existing)
            AnswerMessage(asked, QMessageBox::No);
        files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(folder.filePath(typed));
        QTest::mouseClick(AcceptButton(files), Qt::LeftButton);
        if (files.isVisible())
            files.reject();
    });
    dialog.cmdPdfClick();

    QCOMPARE(FilesIn(folder.path()), QStringList{saved});
    QFile file(folder.filePath(saved));
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (existing) {
        QVERIFY(!asked.isEmpty());
        QCOMPARE(file.readAll(), before);
    } else {
        QVERIFY(file.readAll().startsWith("%PDF"));
    }
}

void tst_UArbeitsblatt::proposalStandsInAFolderThatExists_data()
{
    QTest::addColumn<bool>("documents");
    QTest::newRow("in the documents folder") << true;
    QTest::newRow("no documents folder: in the home folder") << false;
}

// The file dialog opens on the proposed name in a folder that is there: the
// documents folder where it exists, else the home folder, never a name
// relative to some other folder.
void tst_UArbeitsblatt::proposalStandsInAFolderThatExists()
{
    QFETCH(bool, documents);
    const QTemporaryDir home;
    const QByteArray homeBefore = qgetenv("HOME");
    const QByteArray documentsBefore = qgetenv("XDG_DOCUMENTS_DIR");
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_DOCUMENTS_DIR");
    const QString folder = documents ? home.filePath(QStringLiteral("Documents")) : home.path();
    if (documents)
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    TfrmArbeitsblatt dialog = SheetDialog();
    QString shownFolder;
    QString shownName;
    WhenActive<QFileDialog>([&](QFileDialog &files) {
        shownFolder = files.directory().absolutePath();
        shownName = files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        files.reject();
    });
    dialog.cmdPdfClick();
    qputenv("HOME", homeBefore);
    if (!documentsBefore.isEmpty())
        qputenv("XDG_DOCUMENTS_DIR", documentsBefore);
    QCOMPARE(shownFolder, QDir(folder).absolutePath());
    QCOMPARE(shownName, kProposedName);
}

void tst_UArbeitsblatt::printToFileNeverDestroysTheOldFile_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("diskFull");

    QTest::newRow("over an old file on a full disk") << true << true;
    QTest::newRow("a new file on a full disk") << false << true;
    QTest::newRow("over an old file") << true << false;
    QTest::newRow("a new file") << false << false;
}

// The print dialog's "print to file": the printer names the output file. On a
// disk that fills up the old file stays as it was, nothing else is left in
// its folder, and a message names the file; otherwise the file is a complete
// sheet that pdfinfo reads.
void tst_UArbeitsblatt::printToFileNeverDestroysTheOldFile()
{
    QFETCH(bool, existing);
    QFETCH(bool, diskFull);
    constexpr rlim_t kRoomLeft = 4 * 1024;
    TfrmArbeitsblatt dialog = SheetDialog();
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("druck.pdf"));
    const QByteArray before("%PDF-1.4 the old sheet");
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(path);
    // Only a failure shows a message, and only then does an event loop run.
    QString told;
    if (diskFull)
        AnswerMessage(told);
    bool printed = false;
    {
        const FullDisk disk(diskFull ? kRoomLeft : RLIM_INFINITY);
        QVERIFY(disk.IsFull() || !diskFull);
        printed = dialog.PrintOn(printer);
    }

    QCOMPARE(printed, !diskFull);
    QCOMPARE(FilesIn(folder.path()),
             existing || !diskFull ? QStringList{QStringLiteral("druck.pdf")} : QStringList());
    if (diskFull) {
        QVERIFY2(told.contains(QDir::toNativeSeparators(path)), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("nicht gedruckt")), qPrintable(told));
        if (existing) {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), before);
        }
    } else {
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(QFileInfo(path).size() > qint64(kRoomLeft));
        const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
    }
}

void tst_UArbeitsblatt::dialogSpeaksEnglish()
{
    const ProgramTranslators english(ProgramLanguage::Language::English);
    QVERIFY(english.ProgramTextsLoaded());
    TfrmArbeitsblatt dialog = SheetDialog();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Worksheet"));
    QCOMPARE(ChildNamed<QLabel>(dialog, "lblWerte")->text(),
             QStringLiteral("Array F: 6 1 4 11 10"));
    QCOMPARE(ChildNamed<QRadioButton>(dialog, "optAufgabenblatt")->text(),
             QStringLiteral("Exercise sheet"));
    QCOMPARE(ChildNamed<QRadioButton>(dialog, "optLoesungsblatt")->text(),
             QStringLiteral("Solution sheet"));
    QCOMPARE(ChildNamed<QPushButton>(dialog, "cmdDrucken")->text(), QStringLiteral("Print…"));
    QCOMPARE(ChildNamed<QPushButton>(dialog, "cmdPdf")->text(), QStringLiteral("Save as PDF…"));
    QCOMPARE(ChildNamed<QPushButton>(dialog, "cmdSchliessen")->text(), QStringLiteral("Close"));
    QString told;
    AnswerMessage(told);
    QVERIFY(!dialog.SaveTo(QStringLiteral("/nonexistent-folder/sheet.pdf")));
    QVERIFY2(told.startsWith(QStringLiteral("The worksheet could not be saved as")),
             qPrintable(told));
}

QTEST_MAIN(tst_UArbeitsblatt)
#include "tst_uarbeitsblatt.moc"
