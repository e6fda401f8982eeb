#pragma once

#include <QString>

// The captions of the main window's step button.
namespace StepButtonTexts {

// Between runs: the next press starts a run.
inline const QString Start = QStringLiteral("Sortieren");
// During a run, and while the learner looks back at one.
inline const QString Step = QStringLiteral("Nächster Schritt");

} // namespace StepButtonTexts
