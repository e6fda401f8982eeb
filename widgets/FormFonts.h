#pragma once

class QWidget;

namespace FormFonts {

// Gives a window built from its form description, and each of its controls
// that sets a font of its own, the stand-in face at the pixel height it was
// laid out for (see LegacyFonts). Run once, right after setupUi.
void Apply(QWidget *window);

} // namespace FormFonts
