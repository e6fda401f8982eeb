#include "FormFonts.h"

#include "LegacyFonts.h"

#include <QWidget>

namespace FormFonts {

void Apply(QWidget *window)
{
    window->setFont(LegacyFonts::Resolve(window->font()));
    const auto controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (control->testAttribute(Qt::WA_SetFont))
            control->setFont(LegacyFonts::Resolve(control->font()));
    }
}

} // namespace FormFonts
