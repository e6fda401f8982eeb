#pragma once

#include <QtGlobal>

#include <array>

// The value set of a walk: ten signed 32-bit values at positions 1 to 10.
// It always travels whole; a count (AnzWerte, 1 to 10) says how many of the
// positions, from 1 on, take part.
struct TFeld
{
    static constexpr qint32 kCapacity = 10;

    std::array<qint32, kCapacity> values{};

    /* 1 <= pos <= kCapacity */
    qint32 &operator[](qint32 pos)
    {
        Q_ASSERT(pos >= 1 && pos <= kCapacity);
        return values[static_cast<std::size_t>(pos - 1)];
    }
    qint32 operator[](qint32 pos) const
    {
        Q_ASSERT(pos >= 1 && pos <= kCapacity);
        return values[static_cast<std::size_t>(pos - 1)];
    }

    friend bool operator==(const TFeld &, const TFeld &) = default;
};

// A value set together with the number of its positions in use.
struct ValueSet
{
    TFeld Werte;
    qint32 AnzWerte = 0;
};
