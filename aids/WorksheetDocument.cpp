#include "WorksheetDocument.h"

#include "CallGeometry.h"
#include "EndPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

namespace {

// The document is laid out in units of 1/96 inch, as a screen's text is,
// and scaled onto the device: its text stays text at any resolution.
constexpr int kLayoutDpi = 96;
constexpr qreal kMillimetresPerInch = 25.4;
constexpr qreal kMarginMm = 15;
// Half a layout unit, 1/192 inch.
constexpr qreal kPageSeam = 0.5;

// Sizes in layout units: 13 is 10 points, 12 is 9 points.
constexpr int kBodyPixels = 13;
constexpr int kTitlePixels = 21;
constexpr int kListingPixels = 12;
constexpr qreal kSpaceAfterTitle = 8;
constexpr qreal kSpaceAround = 12;
constexpr qreal kCellPadding = 4;
constexpr qreal kTableBorder = 1;
// Below each cell of the exercise, room for a second written line.
constexpr qreal kWritingRoom = 30;
// The columns' shares of the table's width, in percent, each cell's items
// one below the other: ten two-digit values fit "Nach der Zerlegung".
constexpr qreal kColumnPercent[] = {18, 15, 18, 31, 18};
// The part's values, in the fixed-pitch face as the values line: their
// blanks as wide as a digit, so that they read as separate numbers.
constexpr int kValuesColumn = 3;

// The picture is kept at most at this many device pixels per picture
// pixel: about 9 MB at 3, some 300 dots per inch across the picture as
// printed, as fine as a common printer prints, however fine the device says it is.
constexpr qreal kMaxPictureRatio = 3;

const QString kBodyFace = QStringLiteral("Liberation Sans");
const QString kItemSeparator = QStringLiteral(", ");
const QUrl kEndPictureName(QStringLiteral("zerlegomat:end-of-run"));

QPageLayout SheetPage()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

// The text area of a page, in layout units.
QSizeF TextArea()
{
    const QRectF area = SheetPage().paintRect(QPageLayout::Millimeter);
    return area.size() * (kLayoutDpi / kMillimetresPerInch);
}

QTextCharFormat Face(const QString &family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(Qt::black);
    return format;
}

QTextBlockFormat Spaced(qreal before, qreal after)
{
    QTextBlockFormat format;
    format.setTopMargin(before);
    format.setBottomMargin(after);
    return format;
}

QTextTableFormat TableFormat(qsizetype columns)
{
    QTextTableFormat format;
    format.setBorder(kTableBorder);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(kCellPadding);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setHeaderRowCount(1);
    QList<QTextLength> widths;
    for (qsizetype column = 0; column < columns; ++column)
        widths.append(QTextLength(QTextLength::PercentageLength, kColumnPercent[column]));
    format.setColumnWidthConstraints(widths);
    return format;
}

// A cell's items, "QuickSort(1,2), QuickSort(2,5)", each on a line of its
// own, the comma kept at the end of the line before.
QString OneItemPerLine(const QString &cell)
{
    return cell.split(kItemSeparator).join(QLatin1Char(',') + QChar(QChar::LineSeparator));
}

} // namespace

WorksheetDocument::WorksheetDocument(WorksheetContent content, WorksheetListing listing)
    : content(std::move(content))
    , listing(std::move(listing))
{
}

WorksheetDocument::~WorksheetDocument() = default;

std::unique_ptr<QTextDocument> WorksheetDocument::Layout(int dotsPerInch) const
{
    auto document = std::make_unique<QTextDocument>();
    document->setUseDesignMetrics(true);
    document->setDocumentMargin(0);
    const QTextCharFormat body = Face(kBodyFace, kBodyPixels);
    document->setDefaultFont(body.font());
    const QSizeF area = TextArea();
    document->setPageSize(area);

    const QString fixedFace = listing.Font.family();
    const QTextCharFormat fixed = Face(fixedFace, kListingPixels);
    QTextBlockFormat keepLine;
    keepLine.setNonBreakableLines(true);

    QTextCursor cursor(document.get());
    cursor.setBlockFormat(Spaced(0, kSpaceAfterTitle));
    cursor.insertText(content.Title(), Face(kBodyFace, kTitlePixels, true));
    cursor.insertBlock(Spaced(0, kSpaceAround), body);
    const QTextCharFormat fixedBody = Face(fixedFace, kBodyPixels);
    cursor.insertText(content.ValuesLine(), fixedBody);
    for (const QString &line : listing.Lines) {
        cursor.insertBlock(keepLine, fixed);
        cursor.insertText(line, fixed);
    }
    cursor.insertBlock(Spaced(kSpaceAround, 0), body);

    const QStringList &header = content.Header();
    const QList<WorksheetRow> &rows = content.Rows();
    QTextTable *table
        = cursor.insertTable(static_cast<int>(rows.size()) + 1, static_cast<int>(header.size()),
                             TableFormat(header.size()));
    const QTextCharFormat heading = Face(kBodyFace, kBodyPixels, true);
    for (int column = 0; column < header.size(); ++column)
        table->cellAt(0, column).firstCursorPosition().insertText(header.at(column), heading);
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList cells = rows.at(row).Cells();
        for (int column = 0; column < cells.size(); ++column) {
            QTextTableCell cell = table->cellAt(row + 1, column);
            if (content.Kind() == WorksheetKind::Exercise) {
                QTextTableCellFormat writingRoom = cell.format().toTableCellFormat();
                writingRoom.setBottomPadding(kCellPadding + kWritingRoom);
                cell.setFormat(writingRoom);
            }
            cell.firstCursorPosition().insertText(OneItemPerLine(cells.at(column)),
                                                  column == kValuesColumn ? fixedBody : body);
        }
    }
    cursor.movePosition(QTextCursor::End);

    if (content.Kind() != WorksheetKind::Solution)
        return document;
    cursor.insertBlock(Spaced(kSpaceAround, 0), body);
    for (qsizetype line = 0; line < content.Totals().size(); ++line) {
        if (line > 0)
            cursor.insertBlock(QTextBlockFormat(), body);
        cursor.insertText(content.Totals().at(line), body);
    }

    // As wide as the surface, or as the text area where that is narrower.
    const qreal placedWidth = std::min<qreal>(CallGeometry::kSurfaceWidth, area.width());
    const qreal ratio
        = std::clamp(placedWidth * dotsPerInch / kLayoutDpi / CallGeometry::kSurfaceWidth, qreal(1),
                     kMaxPictureRatio);
    const QImage endPicture = EndPicture::For(content.Run(), listing.Font, ratio);
    document->addResource(QTextDocument::ImageResource, kEndPictureName, endPicture);
    QTextImageFormat picture;
    picture.setName(kEndPictureName.toString());
    picture.setWidth(placedWidth);
    // The whole picture, as high as the run's calls reach.
    picture.setHeight(placedWidth * endPicture.height() / endPicture.width());
    cursor.insertBlock(Spaced(kSpaceAround, 0), body);
    cursor.insertImage(picture);
    return document;
}

bool WorksheetDocument::Render(QPagedPaintDevice &device) const
{
    device.setPageLayout(SheetPage());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const std::unique_ptr<QTextDocument> document = Layout(device.logicalDpiX());
    const QSizeF page = document->pageSize();
    painter.scale(qreal(device.logicalDpiX()) / kLayoutDpi,
                  qreal(device.logicalDpiY()) / kLayoutDpi);
    // Black on white whatever the desktop's colours.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int index = 0; index < document->pageCount(); ++index) {
        if (index > 0 && !device.newPage())
            return false;
        // Short of the next page's first row: what begins exactly there, such as
        // the picture moved to the next page, is not drawn at this one's foot.
        const QRectF shown(QPointF(0, index * page.height()),
                           QSizeF(page.width(), page.height() - kPageSeam));
        painter.save();
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        context.clip = shown;
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}
