#include "Contrast.h"
#include "ListingFont.h"
#include "Poppler.h"
#include "ProgramTranslators.h"
#include "SystemColors.h"
#include "ValueSets.h"
#include "WorksheetDocument.h"
#include "WorksheetPdf.h"

#include <QtTest>

// The sheet as a PDF file, saved as the dialog saves it and read back with
// poppler's text extractor: what a teacher's PDF reader finds and prints.
class tst_WorksheetPdf : public QObject
{
    Q_OBJECT

private slots:
    void solutionReadsAsTheRun_data();
    void solutionReadsAsTheRun();
    void exerciseGivesNoPivotAndNoExchange_data();
    void exerciseGivesNoPivotAndNoExchange();
    void sheetIsOneA4PortraitPage_data();
    void sheetIsOneA4PortraitPage();
    void solutionPictureIsDrawnFinerThanTheScreen();
    void solutionPictureIsTheWholePicture_data();
    void solutionPictureIsTheWholePicture();
    void solutionPictureIsReadableOnPaper();
    void missingFolderLeavesNoFile();
    void englishSheetSpeaksEnglish();

private:
    QTemporaryDir folder;
};

Q_DECLARE_METATYPE(WorksheetKind)

namespace {

WorksheetDocument SheetOf(const QList<qint32> &values, WorksheetKind kind)
{
    return WorksheetDocument(WorksheetContent(RunOf(values), kind),
                             WorksheetListing{ListingLines(), ListingFont()});
}

// The texts one after the other on one line, each after the one before;
// empty when they are, else what is missing or out of order. The extractor
// spaces words as they lie on the page, so runs of blanks count as one.
QString InOrderOnOneLine(const QString &printed, const QStringList &texts)
{
    const QString line = printed.simplified();
    qsizetype from = 0;
    for (const QString &text : texts) {
        const qsizetype at = line.indexOf(text.simplified(), from);
        if (at < 0)
            return QStringLiteral("\"%1\" not after column %2 of \"%3\"")
                .arg(text)
                .arg(from)
                .arg(line);
        from = at + text.size();
    }
    return {};
}

// The line of `lines` from `from` on that holds `text`, blanks counted as
// above; -1 if none does.
qsizetype LineWith(const QStringList &lines, const QString &text, qsizetype from)
{
    for (qsizetype index = from; index < lines.size(); ++index) {
        if (lines.at(index).simplified().contains(text.simplified()))
            return index;
    }
    return -1;
}

// What the sheet prints on each line of a row: the cells side by side, each
// with its items ("F[1] ↔ F[4], F[2] ↔ F[3]") one below the other.
QList<QStringList> LinesOfRow(const WorksheetRow &row)
{
    QList<QStringList> lines;
    for (const QString &cell : row.Cells()) {
        const QStringList items = cell.split(QStringLiteral(", "));
        for (qsizetype item = 0; item < items.size(); ++item) {
            if (lines.size() <= item)
                lines.append(QStringList());
            lines[item].append(items.at(item) + (item + 1 < items.size() ? "," : ""));
        }
    }
    return lines;
}

} // namespace

void tst_WorksheetPdf::solutionReadsAsTheRun_data()
{
    QTest::addColumn<QList<qint32>>("values");
    QTest::newRow("3 1 2") << QList<qint32>{3, 1, 2};
    QTest::newRow("6 1 4 11 10, two calls sharing a position") << QList<qint32>{6, 1, 4, 11, 10};
    QTest::newRow("2 2 2 2, equal values") << QList<qint32>{2, 2, 2, 2};
    QTest::newRow("3 1 5 2 9 8, depth first") << QList<qint32>{3, 1, 5, 2, 9, 8};
}

// Title, values line, the listing, the header and each row with its cells
// in the order of the columns, the rows in the order the calls begin, and
// the totals after the table.
void tst_WorksheetPdf::solutionReadsAsTheRun()
{
    QFETCH(QList<qint32>, values);
    const WorksheetDocument sheet = SheetOf(values, WorksheetKind::Solution);
    const QString path = folder.filePath(QStringLiteral("solution.pdf"));
    QCOMPARE(WorksheetPdf::Save(sheet, path), QString());
    const QStringList lines = PdfText(path).split(QLatin1Char('\n'));
    const WorksheetContent &content = sheet.Content();

    qsizetype at = LineWith(lines, content.Title(), 0);
    QVERIFY2(at >= 0, "no title");
    at = LineWith(lines, content.ValuesLine(), at + 1);
    QVERIFY2(at >= 0, qPrintable(content.ValuesLine()));
    for (const QString &listed : ListingLines()) {
        if (listed.isEmpty())
            continue;
        at = LineWith(lines, listed.trimmed(), at + 1);
        QVERIFY2(at >= 0, qPrintable("listing line missing or out of order: " + listed));
    }
    at = LineWith(lines, content.Header().first(), at + 1);
    QVERIFY2(at >= 0, "no header");
    QCOMPARE(InOrderOnOneLine(lines.at(at), content.Header()), QString());
    for (const WorksheetRow &row : content.Rows()) {
        const QList<QStringList> printed = LinesOfRow(row);
        at = LineWith(lines, printed.first().first(), at + 1);
        QVERIFY2(at >= 0, qPrintable("row missing or out of order: " + row.Call));
        for (const QStringList &line : printed) {
            QVERIFY(at < lines.size());
            QCOMPARE(InOrderOnOneLine(lines.at(at++), line), QString());
        }
        --at;
    }
    for (const QString &total : content.Totals()) {
        at = LineWith(lines, total, at + 1);
        QVERIFY2(at >= 0, qPrintable("total missing or out of order: " + total));
    }
}

void tst_WorksheetPdf::exerciseGivesNoPivotAndNoExchange_data()
{
    solutionReadsAsTheRun_data();
}

// The first call is given; no pivot, no exchange, no part and no total of
// the solution is, nor any other call.
void tst_WorksheetPdf::exerciseGivesNoPivotAndNoExchange()
{
    QFETCH(QList<qint32>, values);
    const QString path = folder.filePath(QStringLiteral("exercise.pdf"));
    QCOMPARE(WorksheetPdf::Save(SheetOf(values, WorksheetKind::Exercise), path), QString());
    const QString text = PdfText(path);
    const WorksheetContent solution(RunOf(values), WorksheetKind::Solution);

    QVERIFY(text.contains(QStringLiteral("Quicksort: Aufgabenblatt")));
    QVERIFY(text.contains(solution.ValuesLine()));
    const QStringList lines = text.split(QLatin1Char('\n'));
    qsizetype at = -1;
    const WorksheetContent exercise(RunOf(values), WorksheetKind::Exercise);
    for (const QStringList &given : LinesOfRow(exercise.Rows().first())) {
        at = LineWith(lines, given.first(), at + 1);
        QVERIFY2(at >= 0, qPrintable("first call not given: " + given.first()));
    }
    QVERIFY2(!text.contains(QStringLiteral("↔")), "an exchange is given away");
    for (const WorksheetRow &row : solution.Rows())
        QVERIFY2(!text.contains(row.Pivot), qPrintable("pivot given away: " + row.Pivot));
    // Every call after the first, as it would be named in its row or in its caller's.
    for (const WorksheetRow &row : solution.Rows().mid(1)) {
        const QString call = LinesOfRow(row).first().first().chopped(1);
        QVERIFY2(!text.contains(call), qPrintable("call given away: " + call));
    }
    QVERIFY(!text.contains(QStringLiteral("Sortiert:")));
    QVERIFY(!text.contains(QStringLiteral("Vergleiche:")));
}

void tst_WorksheetPdf::sheetIsOneA4PortraitPage_data()
{
    QTest::addColumn<WorksheetKind>("kind");
    QTest::newRow("exercise") << WorksheetKind::Exercise;
    QTest::newRow("solution") << WorksheetKind::Solution;
}

void tst_WorksheetPdf::sheetIsOneA4PortraitPage()
{
    QFETCH(WorksheetKind, kind);
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    QCOMPARE(WorksheetPdf::Save(SheetOf({6, 1, 4, 11, 10}, kind), path), QString());
    const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
    // 210 x 297 mm in points, portrait: width first.
    QVERIFY2(info.contains(QRegularExpression(
                 QStringLiteral("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))), qPrintable(info));
}

// The end picture in the PDF is drawn at the file's resolution, capped at
// three device pixels per picture pixel (about 300 dots per inch as
// printed), never the screen's 791 x 331 scaled up by the reader; the
// exercise gives no picture at all.
void tst_WorksheetPdf::solutionPictureIsDrawnFinerThanTheScreen()
{
    const QString solution = folder.filePath(QStringLiteral("picture.pdf"));
    QCOMPARE(WorksheetPdf::Save(SheetOf({6, 1, 4, 11, 10}, WorksheetKind::Solution), solution),
             QString());
    const QStringList images = Poppler(QStringLiteral("pdfimages"), {"-list", solution})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                   .mid(2); // the header and its rule
    QCOMPARE(images.size(), 1);
    const QStringList columns = images.first().simplified().split(QLatin1Char(' '));
    // page, num, type, width, height, ...
    QCOMPARE(columns.at(3), QStringLiteral("2373"));
    QCOMPARE(columns.at(4), QStringLiteral("993"));

    const QString exercise = folder.filePath(QStringLiteral("no-picture.pdf"));
    QCOMPARE(WorksheetPdf::Save(SheetOf({6, 1, 4, 11, 10}, WorksheetKind::Exercise), exercise),
             QString());
    QCOMPARE(Poppler(QStringLiteral("pdfimages"), {"-list", exercise})
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                 .size(),
             2);
}

void tst_WorksheetPdf::solutionPictureIsTheWholePicture_data()
{
    QTest::addColumn<QList<qint32>>("values");
    QTest::addColumn<QSize>("pixels");

    // Three device pixels per picture pixel, as above.
    QTest::newRow("two levels deep: 791 x 331")
        << QList<qint32>{6, 1, 4, 11, 10} << QSize(2373, 993);
    QTest::newRow("four levels deep, six values in the worst order: 791 x 331")
        << QList<qint32>{5, 4, 1, 6, 3, 2} << QSize(2373, 993);
    QTest::newRow("five levels deep, seven values in the worst order: 791 x 405")
        << QList<qint32>{2, 6, 5, 1, 7, 4, 3} << QSize(2373, 1215);
    QTest::newRow("eight levels deep, ten values: 791 x 600")
        << QList<qint32>{1, 4, 6, 8, 10, 5, 3, 7, 2, 9} << QSize(2373, 1800);
}

// The end picture on the solution sheet is the whole picture, as high as
// the run's deepest call reaches, read back from the file.
void tst_WorksheetPdf::solutionPictureIsTheWholePicture()
{
    QFETCH(QList<qint32>, values);
    QFETCH(QSize, pixels);
    const QString solution = folder.filePath(QStringLiteral("whole.pdf"));
    QCOMPARE(WorksheetPdf::Save(SheetOf(values, WorksheetKind::Solution), solution), QString());
    const QStringList images = Poppler(QStringLiteral("pdfimages"), {"-list", solution})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                   .mid(2);
    QCOMPARE(images.size(), 1);
    const QStringList columns = images.first().simplified().split(QLatin1Char(' '));
    QCOMPARE(QSize(columns.at(3).toInt(), columns.at(4).toInt()), pixels);
    // Placed in its own proportions: as many pixels per inch down as across.
    QVERIFY(std::abs(columns.at(13).toInt() - columns.at(12).toInt()) <= 1);
}

// Measured on the picture in the file, which keeps it as a JPEG image, so
// within a tolerance: no pixel near the pure yellow or red, the right part's
// markers in dark amber and the values in dark red, and each ink at least
// 4.5 : 1 against the face, the colour most of the picture has.
void tst_WorksheetPdf::solutionPictureIsReadableOnPaper()
{
    const QString solution = folder.filePath(QStringLiteral("readable.pdf"));
    QCOMPARE(WorksheetPdf::Save(SheetOf({6, 1, 4, 11, 10}, WorksheetKind::Solution), solution),
             QString());
    const QString prefix = folder.filePath(QStringLiteral("readable"));
    Poppler(QStringLiteral("pdfimages"), {"-png", solution, prefix});
    const QImage printed(prefix + QStringLiteral("-000.png"));
    QCOMPARE(printed.size(), QSize(2373, 993));

    constexpr int kLoss = 24;
    QCOMPARE(PixelsNear(printed, QColor(255, 255, 0), 2 * kLoss).count, 0);
    QCOMPARE(PixelsNear(printed, QColor(255, 0, 0), 2 * kLoss).count, 0);
    const QColor face = CommonestColour(printed);
    for (const QColor &ink : {QColor(140, 85, 0), QColor(170, 0, 0), QColor(0, 0, 255)}) {
        const NearPixels near = PixelsNear(printed, ink, kLoss);
        QVERIFY2(near.count > 0, qPrintable(ink.name()));
        QVERIFY2(ContrastRatio(near.mean, face) >= 4.5, qPrintable(ink.name()));
    }
}

// A folder that does not exist: a reason to tell, and no file anywhere.
void tst_WorksheetPdf::missingFolderLeavesNoFile()
{
    const QTemporaryDir empty;
    const QString missing = empty.filePath(QStringLiteral("missing"));
    const QString path = missing + QStringLiteral("/sheet.pdf");
    const QString error = WorksheetPdf::Save(SheetOf({3, 1, 2}, WorksheetKind::Solution), path);
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(missing));
    const QStringList left = QDir(empty.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
}

// The program in English: every text of the sheet in English, the listing
// and the names of the walk as in German.
void tst_WorksheetPdf::englishSheetSpeaksEnglish()
{
    const ProgramTranslators english(ProgramLanguage::Language::English);
    QVERIFY(english.ProgramTextsLoaded());
    const QString path = folder.filePath(QStringLiteral("english.pdf"));
    QCOMPARE(WorksheetPdf::Save(SheetOf({3, 1, 2}, WorksheetKind::Solution), path), QString());
    const QStringList lines = PdfText(path).split(QLatin1Char('\n'));
    const QStringList inOrder{"Quicksort: solution sheet",
                              "Array F: 3 1 2",
                              "PROCEDURE QuickSort(VAR F: TFeld; GrenzeL, GrenzeR: INTEGER);",
                              "Call Pivot Exchanged After partitioning Calls next",
                              "QuickSort(1,3), F[2] = 1 F[1] ↔ F[2] 1 3 2 QuickSort(2,3)",
                              "level 1",
                              "Sorted: 1 2 3",
                              "Comparisons: 5",
                              "Exchanges: 2",
                              "Calls: 2",
                              "Depth: 2"};
    qsizetype at = -1;
    for (const QString &text : inOrder) {
        at = LineWith(lines, text, at + 1);
        QVERIFY2(at >= 0, qPrintable("missing or out of order: " + text));
    }
    QCOMPARE(WorksheetContent(RunOf({3, 1, 2}), WorksheetKind::Exercise).Title(),
             QStringLiteral("Quicksort: exercise sheet"));
}

QTEST_MAIN(tst_WorksheetPdf)
#include "tst_worksheetpdf.moc"
