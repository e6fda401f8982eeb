/*
 * Collects the texts of a window and its descendants as flat records, each naming its control,
 * kind and index. AddShown gathers what a control displays and AddAccessible what assistive
 * technology reads. Both append without checking for empty texts, which TextsOnView removes at the
 * end.
 */
#include "TextsOnView.h"

#include "ValueGrid.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace {

using Kind = ShownText::Kind;

const char kListingName[] = "lbxQuickSource";

// Depth first, an item's columns before its children. Items are not widgets, so each record points
// to the tree, and its index gives the column but not the row.
void AddTreeItems(QList<ShownText> &texts, QTreeWidget *tree, const QTreeWidgetItem *item)
{
    for (int column = 0; column < tree->columnCount(); ++column)
        texts.append({tree, Kind::TreeItem, column, item->text(column)});
    for (int child = 0; child < item->childCount(); ++child)
        AddTreeItems(texts, tree, item->child(child));
}

void AddShown(QList<ShownText> &texts, QWidget *control)
{
    // The tests are independent, not alternatives, so one control can add several texts, as a
    // label shown as its own window adds a title and a label text.
    if (control->isWindow())
        texts.append({control, Kind::WindowTitle, 0, control->windowTitle()});
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        texts.append({control, Kind::Caption, 0, button->text()});
    if (auto *label = qobject_cast<QLabel *>(control))
        texts.append({control, Kind::Label, 0, label->text()});
    if (auto *box = qobject_cast<QGroupBox *>(control))
        texts.append({control, Kind::GroupTitle, 0, box->title()});
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        texts.append({control, Kind::EditText, 0, edit->text()});
    // Lists all entries, not just the chosen one. An editable box also has a line edit as a child,
    // which adds its current text separately.
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        for (int entry = 0; entry < combo->count(); ++entry)
            texts.append({control, Kind::ComboEntry, entry, combo->itemText(entry)});
    }
    if (auto *tree = qobject_cast<QTreeWidget *>(control)) {
        for (int column = 0; column < tree->columnCount(); ++column)
            texts.append({control, Kind::ColumnHeading, column, tree->headerItem()->text(column)});
        for (int top = 0; top < tree->topLevelItemCount(); ++top)
            AddTreeItems(texts, tree, tree->topLevelItem(top));
    }
    if (auto *grid = qobject_cast<ValueGrid *>(control)) {
        // Only column 0 is read, as it holds the row headings; the other cells are left out.
        for (int row = 0; row < ValueGrid::kRowCount; ++row)
            texts.append({control, Kind::GridHeading, row, grid->Cells(0, row)});
    }
}

void AddAccessible(QList<ShownText> &texts, QWidget *control)
{
    // These are the properties set on the widget. The interface queried below may repeat them, so
    // one text can appear twice.
    texts.append({control, Kind::AccessibleName, 0, control->accessibleName()});
    texts.append({control, Kind::AccessibleDescription, 0, control->accessibleDescription()});
    // What a screen reader hears where no name is set: a label's text, a
    // button's caption, a group box's title.
    if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control)) {
        texts.append({control, Kind::AccessibleName, 0, accessible->text(QAccessible::Name)});
        texts.append(
            {control, Kind::AccessibleDescription, 0, accessible->text(QAccessible::Description)});
    }
}

} // namespace

QString ShownText::Describe() const
{
    // Indexed by the numeric value of Kind, so the order must follow the enum: TreeItem is 7 and
    // gives "tree item". A new kind needs its name at the same place.
    static const char *const kKindNames[] = {
        "window title",
        "caption",
        "label",
        "group title",
        "edit text",
        "combo entry",
        "column heading",
        "tree item",
        "grid heading",
        "accessible name",
        "accessible description",
    };
    // The text goes in last, so a percent placeholder inside it is not replaced by a later
    // argument.
    return QStringLiteral("%1 %2 %3: \"%4\"")
        .arg(control->objectName(), QLatin1String(kKindNames[static_cast<int>(kind)]))
        .arg(index)
        .arg(text);
}

QList<ShownText> TextsOnView(QWidget *window)
{
    // findChildren searches all levels but leaves out the window itself, so that is put in first.
    QList<QWidget *> controls{window};
    controls.append(window->findChildren<QWidget *>());
    QList<ShownText> texts;
    for (QWidget *control : std::as_const(controls)) {
        // The listing loses only its displayed texts; its accessible name and description are
        // still collected.
        if (control->objectName() != QLatin1String(kListingName))
            AddShown(texts, control);
        AddAccessible(texts, control);
    }
    texts.removeIf([](const ShownText &shown) { return shown.text.isEmpty(); });
    return texts;
}
