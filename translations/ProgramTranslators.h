#pragma once

#include "ProgramLanguage.h"

#include <QTranslator>

// The translators of one language, installed into the application while
// this object lives; create it after the application and before any window,
// whose texts are made as it is built. German, the program's own language,
// needs only Qt's own texts in German (line edits' context menus and the
// like); English needs the program's English texts, and none of Qt's, which
// are English already.
class ProgramTranslators
{
public:
    explicit ProgramTranslators(ProgramLanguage::Language language);

    // Whether the program's own texts are in the language. Qt's German texts
    // come from a package of their own and may be missing; then Qt's controls
    // speak English and the program still German.
    bool ProgramTextsLoaded() const { return programTextsLoaded; }

private:
    void InstallQtGerman();
    void InstallProgramEnglish();

    QTranslator qtTexts;
    QTranslator programTexts;
    bool programTextsLoaded = false;
};
