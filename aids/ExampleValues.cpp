#include "ExampleValues.h"

#include <QRandomGenerator>

#include <array>

namespace {

// The value "Alle gleich" repeats.
constexpr qint32 kEqualValue = 5;

// Found once by running the walk over every order of 1..n: a search of
// seconds for 9 values and more than half a minute for 10, too slow to repeat
// whenever a learner picks an entry. Row n - 1 holds the order of n values.
// The pause counts are the walk's: a walk that pauses differently needs the
// search again, since the order with the most pauses may change with them.
const std::array<WorstCaseOrder, TFeld::kCapacity> kWorstCases{{
    {TFeld{{1}}, 1, 11},
    {TFeld{{1, 2}}, 1, 13},
    {TFeld{{3, 2, 1}}, 2, 37},
    {TFeld{{3, 4, 1, 2}}, 3, 63},
    {TFeld{{3, 4, 5, 2, 1}}, 4, 91},
    {TFeld{{5, 4, 1, 6, 3, 2}}, 5, 121},
    {TFeld{{2, 6, 5, 1, 7, 4, 3}}, 6, 147},
    {TFeld{{2, 6, 5, 1, 8, 4, 3, 7}}, 7, 175},
    {TFeld{{2, 3, 7, 6, 1, 9, 5, 4, 8}}, 8, 205},
    {TFeld{{2, 3, 7, 6, 1, 10, 5, 4, 8, 9}}, 9, 237},
}};

// Positions 1..count as `valueAt` gives them; the rest hold 0.
template<typename Rule> TFeld Filled(qint32 count, Rule valueAt)
{
    TFeld values;
    for (qint32 pos = 1; pos <= count; ++pos)
        values[pos] = valueAt(pos);
    return values;
}

TFeld Values(ExampleKind kind, qint32 count)
{
    switch (kind) {
    case ExampleKind::Ascending:
        return Filled(count, [](qint32 pos) { return pos; });
    case ExampleKind::Descending:
        return Filled(count, [count](qint32 pos) { return count + 1 - pos; });
    case ExampleKind::AllEqual:
        return Filled(count, [](qint32) { return kEqualValue; });
    case ExampleKind::WorstCase:
        return ExampleValues::WorstCase(count).Order;
    }
    Q_UNREACHABLE();
}

} // namespace

namespace ExampleValues {

ValueSet Of(ExampleKind kind, qint32 count)
{
    Q_ASSERT(count >= 1 && count <= TFeld::kCapacity);
    return ValueSet{Values(kind, count), count};
}

const WorstCaseOrder &WorstCase(qint32 count)
{
    Q_ASSERT(count >= 1 && count <= TFeld::kCapacity);
    return kWorstCases[static_cast<std::size_t>(count - 1)];
}

TFeld Random(QRandomGenerator &random)
{
    constexpr qint32 kLowest = 1;
    constexpr qint32 kHighest = 98;
    TFeld values;
    for (qint32 pos = 1; pos <= TFeld::kCapacity; ++pos)
        values[pos] = random.bounded(kLowest, kHighest + 1);
    return values;
}

} // namespace ExampleValues
