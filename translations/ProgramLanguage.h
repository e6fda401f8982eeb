#pragma once

#include <QStringList>

// The language the program speaks: its own German, or English. Like the
// desktop's colours it follows the desktop's setting; nothing is stored.
namespace ProgramLanguage {

enum class Language { German, English };

// English when `preferred` (most preferred first, as QLocale::uiLanguages()
// lists them) names English before German; German otherwise, also when it
// names neither, as the C/POSIX locale does.
Language Choose(const QStringList &preferred);

// The choice for the system's preferred languages.
Language OfSystem();

} // namespace ProgramLanguage
