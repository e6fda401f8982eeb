#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The texts a value cell accepts as an integer, and nothing else:
//   any number of leading blanks (U+0020), then either
//   - an optional "+" or "-" and one or more decimal digits whose value lies
//     in the signed 32-bit range, or
//   - without a sign, "$", "x", "X", "0x" or "0X" and one or more hexadecimal
//     digits whose value fits in 32 bits; with the highest bit set it stands
//     for the negative number of the same bits;
//   and nothing after the digits, not even a blank.
// Every other text, the empty one included, is no integer: nullopt.
//
// Free of Qt on purpose, so that the fuzz target builds it on its own.
namespace IntegerText {

std::optional<std::int32_t> Parse(std::u16string_view text);

} // namespace IntegerText
