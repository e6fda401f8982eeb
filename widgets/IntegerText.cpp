#include "IntegerText.h"

#include <array>
#include <limits>

namespace IntegerText {

namespace {

constexpr char16_t kBlank = u' ';
constexpr std::uint64_t kDecimal = 10;
constexpr std::uint64_t kHexadecimal = 16;
constexpr std::uint64_t kLargestPositive = std::numeric_limits<std::int32_t>::max();
// The magnitude of the smallest signed 32-bit value.
constexpr std::uint64_t kLargestNegative = kLargestPositive + 1;
constexpr std::uint64_t kLargest32Bits = std::numeric_limits<std::uint32_t>::max();

// None of them begins another, so their order does not matter.
constexpr std::array<std::u16string_view, 5> kHexPrefixes{u"$", u"x", u"X", u"0x", u"0X"};

// The value of `c` as a digit in `base` (10 or 16), or nullopt. ASCII only:
// other scripts' digits are no digits here.
std::optional<std::uint64_t> DigitValue(char16_t c, std::uint64_t base)
{
    std::uint64_t value = base;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + kDecimal;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + kDecimal;
    if (value >= base)
        return std::nullopt;
    return value;
}

// One or more digits in `base` and nothing else, with a value of at most `limit`.
std::optional<std::uint64_t> Digits(std::u16string_view digits, std::uint64_t base,
                                    std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char16_t c : digits) {
        const auto digit = DigitValue(c, base);
        if (!digit)
            return std::nullopt;
        // limit < 2^32 and base <= 16, so this cannot overflow before the check.
        value = value * base + *digit;
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

std::optional<std::u16string_view> AfterHexPrefix(std::u16string_view text)
{
    for (const std::u16string_view prefix : kHexPrefixes) {
        if (text.starts_with(prefix))
            return text.substr(prefix.size());
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> Parse(std::u16string_view text)
{
    const auto start = text.find_first_not_of(kBlank);
    if (start == std::u16string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);

    if (const auto hexDigits = AfterHexPrefix(text)) {
        const auto bits = Digits(*hexDigits, kHexadecimal, kLargest32Bits);
        if (!bits)
            return std::nullopt;
        // Two's complement, as C++20 defines the conversion.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*bits));
    }

    const bool negative = text.front() == u'-';
    if (negative || text.front() == u'+')
        text.remove_prefix(1);
    const auto magnitude = Digits(text, kDecimal, negative ? kLargestNegative : kLargestPositive);
    if (!magnitude)
        return std::nullopt;
    const auto signedMagnitude = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
}

} // namespace IntegerText
