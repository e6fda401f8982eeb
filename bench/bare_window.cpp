// The yardstick for start-up time and memory: a bare Qt Widgets window,
// borderless over the screen like the program's main window. With
// --with-text it also shows one line of text, which is what loading the
// font machinery costs any window that shows text at all.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("BareWindow"));
    if (QApplication::arguments().contains(QStringLiteral("--with-text")))
        new QLabel(QStringLiteral("Der Quicksort Algorithmus"), &window);
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
