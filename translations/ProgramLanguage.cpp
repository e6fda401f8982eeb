/*
 * Reduces an ordered list of locale names to one of two languages: the first English or German
 * entry decides.
 */
#include "ProgramLanguage.h"

#include <QLocale>

namespace ProgramLanguage {

Language Choose(const QStringList &preferred)
{
    for (const QString &name : preferred) {
        switch (QLocale(name).language()) {
        case QLocale::English:
            return Language::English;
        case QLocale::German:
            return Language::German;
        // Leaves only the switch, so the loop goes on: fr, en, de gives English.
        default:
            break;
        }
    }
    return Language::German;
}

Language OfSystem()
{
    return Choose(QLocale::system().uiLanguages());
}

} // namespace ProgramLanguage
