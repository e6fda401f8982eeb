#include "ProgramIdentity.h"
#include "ProgramLanguage.h"
#include "ProgramTranslators.h"
#include "UEinstell.h"
#include "UInfo.h"
#include "UMain.h"

#include <QApplication>

#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// All threads allocate from one heap. glibc gives a new thread a heap of its
// own, and what is freed there stays resident for that heap alone; the
// program's other threads (Qt's X event reader, the worker, the drawing of
// the icon at start-up) allocate little, so heaps of their own would mostly
// hold freed memory that no other thread reuses. Only threads started after
// this call are affected.
void OneHeapForAllThreads()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace

// The program takes no command line. Qt would act on its own options (such
// as -reverse, -style or -stylesheet, which reads a file), so it is shown the
// program's name alone; it keeps a reference to the count, which therefore
// lives as long as the application.
int main(int argc, char *argv[])
{
    OneHeapForAllThreads();
    char *programNameOnly[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    int toolkitArgc = programNameOnly[0] ? 1 : 0;
    QApplication app(toolkitArgc, programNameOnly);
    QApplication::setApplicationName(QStringLiteral("Zerlegomat"));
    // Before any window: each makes its texts as it is built.
    const ProgramTranslators translators(ProgramLanguage::OfSystem());

    // Created once, in this order, and destroyed in reverse when the loop ends.
    std::unique_ptr<TfrmMain> mainWindow;
    std::unique_ptr<TfrmEinstell> settings;
    std::unique_ptr<TAboutBox> about;
    ProgramIdentity::ApplyAroundShowing([&] {
        mainWindow = std::make_unique<TfrmMain>();
        frmMain = mainWindow.get();
        settings = std::make_unique<TfrmEinstell>(mainWindow->Session(), mainWindow.get());
        frmEinstell = settings.get();
        about = std::make_unique<TAboutBox>(mainWindow.get());
        AboutBox = about.get();
        frmMain->ShowCoveringScreen();
    });
    const int exitCode = QApplication::exec();

    AboutBox = nullptr;
    frmEinstell = nullptr;
    frmMain = nullptr;
    return exitCode;
}
