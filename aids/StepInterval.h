#pragma once

#include <algorithm>

// The step timer's interval in automatic mode, in milliseconds, as the
// settings dialog's speed sets it. Below the shortest a learner cannot read a
// step before the next, and a screen reader falls behind until it stops
// answering; beyond the longest a run seems to hang.
namespace StepInterval {

inline constexpr int kShortestMs = 500;
inline constexpr int kLongestMs = 20000;
// The speed the settings dialog holds at start.
inline constexpr int kAtStartMs = 2000;

// The interval the step timer runs with for a speed of `ms`, wherever the
// speed came from: the nearest one within the bounds.
constexpr int Bounded(int ms)
{
    return std::clamp(ms, kShortestMs, kLongestMs);
}

} // namespace StepInterval
