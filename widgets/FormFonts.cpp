#include "FormFonts.h"

#include "LegacyFonts.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QWidget>

namespace FormFonts {

namespace {

// A control that sets a font of its own gets its stand-in; one that inherits
// its font follows its window, which has its stand-in already.
bool ResolveOwnFont(QWidget *control)
{
    if (!control->testAttribute(Qt::WA_SetFont))
        return false;
    const QFont resolved = LegacyFonts::Resolve(control->font());
    if (resolved == control->font())
        return false;
    control->setFont(resolved);
    return true;
}

// The control itself, or the nearest one around it, that sets a font of its
// own; the window when none does.
QWidget *NearestFontOwner(QWidget *control)
{
    QWidget *at = control;
    while (!at->testAttribute(Qt::WA_SetFont) && at->parentWidget())
        at = at->parentWidget();
    return at;
}

} // namespace

WhileBuilding::WhileBuilding(QWidget *window)
    : window(window)
{
    ResolveOwnFont(window);
    Watch(window);
}

WhileBuilding::~WhileBuilding()
{
    for (const QPointer<QObject> &object : watched) {
        if (object)
            object->removeEventFilter(this);
    }
    // QGuiApplication's, not QApplication's: that one would also drop the
    // fonts the platform gives to classes such as menus.
    if (applicationFont)
        QGuiApplication::setFont(*applicationFont);
}

void WhileBuilding::Watch(QObject *object)
{
    object->installEventFilter(this);
    watched.emplace_back(object);
}

void WhileBuilding::LendToApplication(const QFont &windowFont)
{
    if (!applicationFont)
        applicationFont = QGuiApplication::font();
    QGuiApplication::setFont(windowFont);
}

// Qt announces a new child to its parent while the child is being
// constructed, before the form description sets any of its properties; a
// changed font reaches the control itself after its children have taken it
// over, before the control lays out its own text.
bool WhileBuilding::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
            Watch(child);
        break;
    case QEvent::FontChange: {
        auto *control = static_cast<QWidget *>(object);
        // The control sees only the change to its stand-in, which setFont has
        // just sent; the legacy font is never laid out.
        if (ResolveOwnFont(control))
            return true;
        // A control built with children of its own (a tree's header, say)
        // hands a new font on to them before it sees the change itself, and
        // such a child may measure text in it at once. The font is replaced
        // on the first of them to hear of it, and this stale change dropped.
        if (QWidget *owner = NearestFontOwner(control); owner != control && ResolveOwnFont(owner))
            return true;
        if (control == window)
            LendToApplication(control->font());
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace FormFonts
