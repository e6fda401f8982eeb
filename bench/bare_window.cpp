// The yardstick for start-up time and memory: a bare Qt Widgets window,
// borderless over the screen like the program's main window.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("BareWindow"));
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
