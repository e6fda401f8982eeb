#pragma once

#include <QList>
#include <QString>

#include <optional>

// A list of values as documents, spreadsheets and web pages copy it: integer
// texts as a value cell accepts them, separated by blanks, commas,
// semicolons, tabs or line breaks, in any number.
class ValueList
{
public:
    explicit ValueList(const QString &text);

    // No value in the text: only separators, or nothing at all.
    bool IsEmpty() const { return values.isEmpty() && !refused; }
    // The first part of the text that is no integer, if there is one.
    const std::optional<QString> &Refused() const { return refused; }
    // Every value, in order; empty when a part was refused.
    const QList<qint32> &Values() const { return values; }

private:
    QList<qint32> values;
    std::optional<QString> refused;
};
