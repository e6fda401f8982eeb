/*
 * Loads the translation for the chosen language and installs it in the application. Installing
 * passes only a pointer, so the translators are members and must live as long as their texts are
 * needed.
 */
#include "ProgramTranslators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {
// Embedded by the build (translations/CMakeLists.txt).
const char kEnglishTexts[] = ":/translations/zerlegomat_en.qm";
} // namespace

ProgramTranslators::ProgramTranslators(ProgramLanguage::Language language)
{
    switch (language) {
    case ProgramLanguage::Language::German:
        InstallQtGerman();
        // True even if Qt's file fails to load, since the program's source texts are already
        // German.
        programTextsLoaded = true;
        break;
    case ProgramLanguage::Language::English:
        InstallProgramEnglish();
        break;
    }
}

void ProgramTranslators::InstallQtGerman()
{
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

void ProgramTranslators::InstallProgramEnglish()
{
    // On failure nothing is installed and the flag stays false, so the German source texts remain.
    programTextsLoaded = programTexts.load(QString::fromLatin1(kEnglishTexts));
    if (programTextsLoaded)
        QCoreApplication::installTranslator(&programTexts);
}
