#pragma once

#include <QString>

// QuickSort(2,3): the caption of a call's panel, and its name wherever a call
// is named (the call tree, the sheet, what a screen reader hears). The same
// in every language: it is the listing's own call, not a sentence.
QString PanelCaption(qint32 grenzeL, qint32 grenzeR);
