/*
 * Wraps Qt's "windows" style and takes over only the two page areas of a scroll bar, leaving other
 * controls to the base.
 */
#include "SolidPagesStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

SolidPagesStyle::SolidPagesStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("windows")))
{
}

void SolidPagesStyle::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    if (element == CE_ScrollBarAddPage || element == CE_ScrollBarSubPage) {
        painter->fillRect(option->rect, option->palette.light().color());
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SolidPagesStyle::UseUnderThreadSanitizer()
{
#if defined(__SANITIZE_THREAD__)
    // Each ProgramRig asks for the style, so the cast keeps a later one from installing it again.
    if (!dynamic_cast<SolidPagesStyle *>(QApplication::style()))
        QApplication::setStyle(new SolidPagesStyle);
#endif
}
