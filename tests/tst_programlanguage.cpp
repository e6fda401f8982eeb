/*
 * Checks two things without a window: which language is chosen from an ordered list of language
 * names, and which texts the program then shows. The first part is table-driven and calls a plain
 * function. The second looks texts up through QCoreApplication, whose installed translators are
 * state shared by the whole process, so each test keeps its translators in a local object that is
 * gone before the next test starts.
 */
#include "ProgramLanguage.h"
#include "ProgramTranslators.h"

#include <QtTest>

using ProgramLanguage::Language;

// The language follows the system's preferred languages, and the translators
// of each language make the program's texts in it.
class tst_ProgramLanguage : public QObject
{
    Q_OBJECT

private slots:
    void choosesByTheFirstLanguageItKnows_data();
    void choosesByTheFirstLanguageItKnows();
    void translatorsMakeTheTextsOfTheirLanguage_data();
    void translatorsMakeTheTextsOfTheirLanguage();
    void translatorsGoWithTheirObject();
};

void tst_ProgramLanguage::choosesByTheFirstLanguageItKnows_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<Language>("chosen");

    QTest::newRow("English alone") << QStringList{"en"} << Language::English;
    QTest::newRow("English of a country") << QStringList{"en-US", "en"} << Language::English;
    // Underscore or hyphen, with or without script and country: the language part alone decides.
    QTest::newRow("English written as a locale name") << QStringList{"en_GB"} << Language::English;
    QTest::newRow("English with its script") << QStringList{"en-Latn-IE"} << Language::English;
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << Language::English;
    QTest::newRow("German before English") << QStringList{"de-DE", "en-US"} << Language::German;
    QTest::newRow("Swiss German") << QStringList{"de-CH"} << Language::German;
    // Both French entries are passed over; "en" at the third place comes before "de", so English
    // wins.
    QTest::newRow("French, then English, then German")
        << QStringList{"fr-FR", "fr", "en", "de"} << Language::English;
    QTest::newRow("French, then German, then English")
        << QStringList{"fr", "de-AT", "en"} << Language::German;
    // From here on no entry names English or German, and the choice falls back to German, even for
    // an empty list.
    QTest::newRow("neither: French alone") << QStringList{"fr-FR", "fr"} << Language::German;
    QTest::newRow("the C locale") << QStringList{"C"} << Language::German;
    QTest::newRow("the POSIX locale") << QStringList{"POSIX"} << Language::German;
    QTest::newRow("no preference at all") << QStringList{} << Language::German;
}

void tst_ProgramLanguage::choosesByTheFirstLanguageItKnows()
{
    QFETCH(QStringList, preferred);
    QFETCH(Language, chosen);
    QCOMPARE(ProgramLanguage::Choose(preferred), chosen);
}

void tst_ProgramLanguage::translatorsMakeTheTextsOfTheirLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("stepButton");
    QTest::addColumn<QString>("pivotLabel");

    // The German texts are also the source texts used as lookup keys, so they are expected back
    // unchanged.
    QTest::newRow("German, the program's own") << Language::German << "Sortieren"
                                               << "Pivotelement = %1";
    QTest::newRow("English, from the embedded translation") << Language::English << "Sort"
                                                            << "Pivot = %1";
}

void tst_ProgramLanguage::translatorsMakeTheTextsOfTheirLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, stepButton);
    QFETCH(QString, pivotLabel);

    // Must be a named object: a temporary would be destroyed before the lookups below.
    const ProgramTranslators translators(language);
    QVERIFY(translators.ProgramTextsLoaded());
    QCOMPARE(QCoreApplication::translate("TfrmMain", "Sortieren"), stepButton);
    QCOMPARE(QCoreApplication::translate("WalkTexts", "Pivotelement = %1"), pivotLabel);
}

void tst_ProgramLanguage::translatorsGoWithTheirObject()
{
    {
        const ProgramTranslators english(Language::English);
        QCOMPARE(QCoreApplication::translate("TfrmMain", "Sortieren"), QStringLiteral("Sort"));
    }
    // With no translator left to answer, translate() returns its source text; one left installed
    // would still give "Sort".
    QCOMPARE(QCoreApplication::translate("TfrmMain", "Sortieren"), QStringLiteral("Sortieren"));
}

QTEST_GUILESS_MAIN(tst_ProgramLanguage)
#include "tst_programlanguage.moc"
