// The yardstick for start-up time and memory: a bare Qt Widgets window,
// borderless over the screen like the program's main window. With
// --with-text it also shows one line of text in each of the three faces the
// program's first screen uses, at the program's pixel sizes: what loading the
// font machinery costs any window that shows such text at all.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace {

void AddLine(QWidget &window, int top, const QString &family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    auto *line = new QLabel(QStringLiteral("Der Quicksort Algorithmus"), &window);
    line->setFont(font);
    line->move(8, top);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("BareWindow"));
    if (QApplication::arguments().contains(QStringLiteral("--with-text"))) {
        AddLine(window, 8, QStringLiteral("Liberation Sans"), 11, false);
        AddLine(window, 32, QStringLiteral("Liberation Serif"), 15, true);
        AddLine(window, 56, QStringLiteral("Liberation Mono"), 13, false);
    }
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
