#pragma once

#include <QList>
#include <QString>

class QWidget;

// One text a person meets in a window: what a control shows, or what an
// assistive technology reads of it.
struct ShownText
{
    enum class Kind {
        WindowTitle,
        Caption, // a button's or check box's
        Label,
        GroupTitle,
        EditText,
        ComboEntry, // index: the entry
        ColumnHeading, // index: the column
        TreeItem, // index: the column
        GridHeading, // index: the row
        AccessibleName,
        AccessibleDescription,
    };

    QWidget *control = nullptr;
    Kind kind = Kind::Label;
    int index = 0;
    QString text;

    // "objectName kind: text", for a failure message.
    QString Describe() const;
};

// Every non-empty text of `window` and of every control in it, hidden ones
// included, except the entries of the Pascal listing (lbxQuickSource), which
// read the same in every language.
QList<ShownText> TextsOnView(QWidget *window);
