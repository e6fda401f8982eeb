#pragma once

#include "TFeld.h"

class QRandomGenerator;

// The ready value sets a learner can pick for the next run. The words that
// name them belong to the window that offers them.
enum class ExampleKind {
    // 1, 2, ..., n
    Ascending,
    // n, ..., 1
    Descending,
    // n times the same value
    AllEqual,
    // the order of 1..n that makes the walk nest deepest, see WorstCaseOrder
    WorstCase,
};

// Among all orders of 1..n, the one whose run reaches the deepest level of
// any call (n - 1 for n >= 3); among those, the one with the most pauses;
// among those, the first in lexicographic order. It carries the level and
// the pause count its run reaches, so that they can be held against the walk.
struct WorstCaseOrder
{
    // Positions beyond n hold 0.
    TFeld Order;
    qint32 DeepestLevel = 0;
    qint32 Pauses = 0;
};

namespace ExampleValues {

// The values of `kind` for `count` values; positions beyond the count hold 0.
/* 1 <= count <= TFeld::kCapacity */
ValueSet Of(ExampleKind kind, qint32 count);

/* 1 <= count <= TFeld::kCapacity */
const WorstCaseOrder &WorstCase(qint32 count);

// All ten values drawn at random, as the settings dialog's button draws them.
TFeld Random(QRandomGenerator &random);

} // namespace ExampleValues
