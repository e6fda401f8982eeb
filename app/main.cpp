#include "ProgramIdentity.h"
#include "UEinstell.h"
#include "UInfo.h"
#include "UMain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// Qt's own texts, such as the line edits' context menu, in German.
void LoadGermanQtTexts(QApplication &app, QTranslator &translator)
{
    if (translator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zerlegomat"));
    ProgramIdentity::Apply();
    QTranslator germanQtTexts;
    LoadGermanQtTexts(app, germanQtTexts);

    // Created once, in this order, and destroyed in reverse when the loop ends.
    auto mainWindow = std::make_unique<TfrmMain>();
    frmMain = mainWindow.get();
    auto settings = std::make_unique<TfrmEinstell>(mainWindow.get());
    frmEinstell = settings.get();
    auto about = std::make_unique<TAboutBox>(mainWindow.get());
    AboutBox = about.get();

    frmMain->ShowCoveringScreen();
    const int exitCode = QApplication::exec();

    AboutBox = nullptr;
    frmEinstell = nullptr;
    frmMain = nullptr;
    return exitCode;
}
