#include "ValueGrid.h"

#include "IntegerText.h"
#include "ValueCellDelegate.h"
#include "ValueList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace {

constexpr int kGridLine = 1;
constexpr int kDefaultColWidth = 32;
constexpr int kDefaultRowHeight = 24;
constexpr int kFixedCols = 1;
constexpr int kFixedRows = 1;

QTableWidgetItem *NewCell(int col, int row)
{
    auto *cell = new QTableWidgetItem;
    const bool fixed = col < kFixedCols || row < kFixedRows;
    cell->setFlags(fixed ? Qt::NoItemFlags
                         : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    return cell;
}

std::optional<qint32> IntegerFrom(const QString &text)
{
    return IntegerText::Parse(std::u16string_view(QStringView(text).utf16(), text.size()));
}

// The decimal text of an integer text's value; any other text as it is.
QString Decimal(const QString &text)
{
    const auto value = IntegerFrom(text);
    return value ? QString::number(*value) : text;
}

} // namespace

ValueGrid::ValueGrid(QWidget *parent)
    : QTableWidget(parent)
{
    auto *delegate = new ValueCellDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &ValueCellDelegate::EditTextChanged, this,
            [this](const QModelIndex &cell, const QString &text) {
                emit SetEditText(cell.column(), cell.row(), text);
            });
    connect(delegate, &ValueCellDelegate::EditEnded, this, &ValueGrid::EndEdit);

    // No SelectedClicked: its delayed opening would swallow a key typed right after the click.
    setEditTriggers(AnyKeyPressed | EditKeyPressed | DoubleClicked);
    setTabKeyNavigation(false);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setWordWrap(false);

    // The fixed cells are the headers. A section holds its cell and the grid
    // line right of or below it.
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(0);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    horizontalHeader()->setDefaultSectionSize(kDefaultColWidth + kGridLine);
    verticalHeader()->setDefaultSectionSize(kDefaultRowHeight + kGridLine);

    setRowCount(kRowCount);
    SetColCount(kFixedCols);
}

void ValueGrid::SetColCount(int count)
{
    const int before = columnCount();
    setColumnCount(count);
    for (int col = before; col < count; ++col) {
        for (int row = 0; row < kRowCount; ++row)
            setItem(row, col, NewCell(col, row));
    }
    KeepCurrentOnAValue();
}

void ValueGrid::SetColWidth(int col, int width)
{
    setColumnWidth(col, width + kGridLine);
}

QString ValueGrid::Cells(int col, int row) const
{
    const QTableWidgetItem *cell = item(row, col);
    Q_ASSERT(cell);
    return cell->text();
}

// The hidden column headers name each column as its head cell does: a
// screen reader reads a cell with its column's header.
void ValueGrid::SetCells(int col, int row, const QString &text)
{
    QTableWidgetItem *cell = item(row, col);
    Q_ASSERT(cell);
    cell->setText(text);
    if (row == kHeadRow)
        setHorizontalHeaderItem(col, new QTableWidgetItem(text));
}

// Qt asks for an editor also where one is open already; only a new one begins an edit.
bool ValueGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool opening = index.isValid() && !indexWidget(index);
    const QString before = index.data(Qt::EditRole).toString();
    if (!QTableWidget::edit(index, trigger, event))
        return false;
    if (opening)
        textBeforeEdit = before;
    return true;
}

// The cell already holds `text`, and the value has followed every text of the
// edit that was an integer. A final text that is no integer takes the value
// back to the one the cell had when the edit began, as its decimal text.
void ValueGrid::EndEdit(const QModelIndex &cell, const QString &text)
{
    const int col = cell.column();
    const int row = cell.row();
    if (IntegerFrom(text)) {
        emit SetEditText(col, row, text);
        emit NoteChanged(QString());
        return;
    }
    const QString kept = Decimal(textBeforeEdit);
    SetCells(col, row, kept);
    emit SetEditText(col, row, kept);
    emit NoteChanged(tr("Nicht übernommen: „%1“ ist keine ganze Zahl von -2147483648 bis "
                        "2147483647; F[%2] bleibt %3.")
                         .arg(text, QString::number(col), kept));
}

void ValueGrid::PasteList()
{
    const ValueList list(QGuiApplication::clipboard()->text());
    if (list.IsEmpty())
        return;
    if (const auto &refused = list.Refused()) {
        emit NoteChanged(tr("Nichts eingefügt: „%1“ ist keine ganze Zahl.").arg(*refused));
        return;
    }
    const int firstCol = std::max(currentColumn(), kFixedCols);
    if (firstCol - kFixedCols + list.Values().size() > kMaxValues) {
        emit NoteChanged(tr("Nichts eingefügt: höchstens %1 Werte.").arg(kMaxValues));
        return;
    }
    emit ListPasted(firstCol, list.Values());
    emit NoteChanged(QString());
}

void ValueGrid::CopyValues() const
{
    QStringList shown;
    for (int col = kFixedCols; col < columnCount(); ++col)
        shown << Decimal(Cells(col, kValueRow));
    QGuiApplication::clipboard()->setText(shown.join(QLatin1Char(' ')));
}

// Qt's views only report Enter as activated(); here it opens the editor as F2
// does. Paste and copy take and give the whole list of values, while no
// editor is open; in an editor they are the line edit's own.
void ValueGrid::keyPressEvent(QKeyEvent *event)
{
    if (state() != EditingState && event->matches(QKeySequence::Paste)) {
        PasteList();
        event->accept();
        return;
    }
    if (state() != EditingState && event->matches(QKeySequence::Copy)) {
        CopyValues();
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() != EditingState && edit(currentIndex(), EditKeyPressed, event))
        return;
    QTableWidget::keyPressEvent(event);
}

// A dialog closed while a cell is being edited ends the edit as a click
// elsewhere would.
void ValueGrid::hideEvent(QHideEvent *event)
{
    if (QWidget *editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    QTableWidget::hideEvent(event);
}

// The editor asks for the next or previous cell on Tab; the grid passes the
// focus on to the next or previous control instead.
void ValueGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool tabbed = hint == QAbstractItemDelegate::EditNextItem
        || hint == QAbstractItemDelegate::EditPreviousItem;
    QTableWidget::closeEditor(editor, tabbed ? QAbstractItemDelegate::NoHint : hint);
    if (tabbed)
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

// A click on a fixed cell or beside the cells leaves the selection alone.
QItemSelectionModel::SelectionFlags ValueGrid::selectionCommand(const QModelIndex &index,
                                                                const QEvent *event) const
{
    if (!index.flags().testFlag(Qt::ItemIsSelectable))
        return QItemSelectionModel::NoUpdate;
    return QTableWidget::selectionCommand(index, event);
}

void ValueGrid::KeepCurrentOnAValue()
{
    if (columnCount() <= kFixedCols)
        return;
    setCurrentCell(kValueRow, std::clamp(currentColumn(), kFixedCols, columnCount() - 1));
}
