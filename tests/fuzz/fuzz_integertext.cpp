// Compares IntegerText::Parse with a plain reference built on std::from_chars,
// on any byte string (each byte taken as one UTF-16 code unit).

#include "IntegerText.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

template<typename T> std::optional<T> WholeNumber(std::string_view text, int base)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> Reference(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);

    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            // from_chars reads no sign into an unsigned type.
            const auto bits = WholeNumber<std::uint32_t>(text.substr(prefix.size()), 16);
            if (!bits)
                return std::nullopt;
            return std::bit_cast<std::int32_t>(*bits);
        }
    }
    // from_chars takes a "-" but no "+"; a "+" may only stand before a digit.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return std::nullopt;
    }
    return WholeNumber<std::int32_t>(text, 10);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::u16string wide(size, u'\0');
    for (std::size_t i = 0; i < size; ++i)
        wide[i] = data[i];
    if (IntegerText::Parse(wide) != Reference(bytes))
        std::abort();
    return 0;
}
