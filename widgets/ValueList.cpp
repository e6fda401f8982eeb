/*
 * Splits a text into parts and parses each as an integer, keeping either all the values or just
 * the first part refused.
 */
#include "ValueList.h"

#include "IntegerText.h"

#include <QRegularExpression>

ValueList::ValueList(const QString &text)
{
    // A run of mixed separators counts as one, so "1, 2;3" splits into "1", "2" and "3".
    static const QRegularExpression kSeparators(QStringLiteral("[ ,;\\t\\r\\n]+"));
    for (const QString &part : text.split(kSeparators, Qt::SkipEmptyParts)) {
        const auto value
            = IntegerText::Parse(std::u16string_view(QStringView(part).utf16(), part.size()));
        if (!value) {
            refused = part;
            // Values parsed before the refused part go too, so no partial list remains.
            values.clear();
            return;
        }
        values << *value;
    }
}
