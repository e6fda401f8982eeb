#pragma once

#include <QProxyStyle>

// The plain Windows style with the pages of its scroll bars filled in one
// colour instead of a dotted pattern. Qt Gui fills a patterned area of more
// than a few dozen rows on its thread pool, whose locks an uninstrumented
// ThreadSanitizer cannot see, so every tall scroll bar drawn would be
// reported; a plain fill stays on the thread that paints.
class SolidPagesStyle : public QProxyStyle
{
public:
    SolidPagesStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;

    // Puts the application's windows in this style where the tests run
    // under ThreadSanitizer; elsewhere they keep the style they have.
    static void UseUnderThreadSanitizer();
};
