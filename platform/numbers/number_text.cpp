#include "platform/numbers/number_text.h"

#include "platform/numbers/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace zw {
namespace {

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Moves a fixed text with a decimal comma one unit of its last digit up (away from zero)
// or down (towards zero) in magnitude; a magnitude of at least one unit when going down.
void stepLastDigit(std::string &text, bool up)
{
    const std::size_t first = text.front() == '-' ? 1 : 0;
    std::size_t i = text.size();
    while (i-- > first) {
        char &c = text[i];
        if (c == ',')
            continue;
        if (up ? c != '9' : c != '0') {
            c = static_cast<char>(c + (up ? 1 : -1));
            break;
        }
        c = up ? '0' : '9';
    }
    if (i == std::string::npos || i < first) // carried past the first digit
        text.insert(first, 1, '1');
    else if (!up && text[first] == '0' && first + 1 < text.size() && isDigit(text[first + 1]))
        text.erase(first, 1); // "-10,0" less a unit is "-9,9", not "-09,9"
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<long double> parseReal(std::string_view text)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Check the whole grammar by hand; the conversion below accepts more than we do.
    std::string plain;
    std::size_t i = 0;
    int digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits)
        plain += text[i];
    if (i < text.size() && text[i] == ',') {
        plain += '.';
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++digits)
            plain += text[i];
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        const std::size_t expStart = i;
        for (; i < text.size() && isDigit(text[i]); ++i)
            plain += text[i];
        if (i == expStart)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    long double value = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent is zero; too large overflows.
        const auto e = plain.find('e');
        if (e == std::string::npos || plain[e + 1] != '-')
            throw FloatingPointError(kOverflow);
        value = 0;
    } else if (ec != std::errc{} || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    if (std::fabs(value) > std::numeric_limits<double>::max())
        throw FloatingPointError(kOverflow);
    return negative ? -value : value;
}

long double readReal(std::string_view text, long double fallback)
{
    return parseReal(text).value_or(fallback);
}

long double readRealStrict(std::string_view text)
{
    if (const auto value = parseReal(text))
        return *value;
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

std::optional<std::int32_t> parseInteger(std::string_view text)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !isDigit(text.front()))
        return std::nullopt;
    std::int64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t readInteger(std::string_view text, std::int32_t fallback)
{
    return parseInteger(text).value_or(fallback);
}

std::string formatGeneral(double value)
{
    if (!std::isfinite(value))
        throw FloatingPointError(kInvalidOperation);
    if (value == 0)
        return "0";

    // 15 significant digits: d.dddddddddddddde±XX
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                      14);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (isDigit(c))
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    if (expText.front() == '+')
        expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    std::string text = value < 0 ? "-" : "";
    if (exponent >= -5 && exponent < 15) {
        if (exponent >= 0) {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            text.append(digits, 0, whole);
            if (digits.size() <= whole)
                text.append(whole - digits.size(), '0');
            else
                text.append(1, ',').append(digits, whole);
        } else {
            text.append("0,").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        }
    } else {
        text.append(digits, 0, 1);
        if (digits.size() > 1)
            text.append(1, ',').append(digits, 1);
        text.append(1, 'E').append(std::to_string(exponent));
    }
    return text;
}

std::string formatFixed83(double value)
{
    constexpr std::size_t width = 8;
    // Below 9·10^15 in magnitude, value × 1000 is exact in long double (53 + 10 bits), so
    // rounding it to a whole number (to nearest, ties to even) rounds the value to three
    // decimals exactly as the general conversion does, in a fraction of its time: a
    // command-line run at the start values spends more on these 516 numbers than on the
    // curves. llrint rounds in the current mode as nearbyint does, without its cost of
    // saving and restoring the floating-point environment.
    if (!(std::fabs(value) < 9e15)) {
        std::string text = formatFixed(value, 3);
        if (text.size() < width)
            text.insert(0, width - text.size(), ' ');
        return text;
    }
    const std::int64_t thousandths = std::llabs(std::llrint(static_cast<long double>(value) * 1000));
    char text[32];
    char *end = text;
    // A value that rounds to zero is written as zero, without a minus sign.
    if (value < 0 && thousandths != 0)
        *end++ = '-';
    end = std::to_chars(end, text + sizeof text, thousandths / 1000).ptr;
    const auto decimals = static_cast<int>(thousandths % 1000);
    *end++ = ',';
    *end++ = static_cast<char>('0' + decimals / 100);
    *end++ = static_cast<char>('0' + decimals / 10 % 10);
    *end++ = static_cast<char>('0' + decimals % 10);
    const auto length = static_cast<std::size_t>(end - text);
    std::string padded(length < width ? width - length : 0, ' ');
    return padded.append(text, length);
}

std::string formatFixed(double value, int decimals)
{
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string formatSignificant(double value, int digits)
{
    if (value == 0)
        return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string formatFixedUp(double value, int decimals)
{
    std::string text = formatFixed(value, decimals);
    std::string plain = text;
    std::replace(plain.begin(), plain.end(), ',', '.');
    double shown = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), shown);
    if (!(value > shown))
        return text;
    const bool negative = text.front() == '-';
    stepLastDigit(text, !negative);
    if (negative && text.find_first_not_of("-0,") == std::string::npos)
        text.erase(0, 1); // "-0,001" up is zero, which has no sign
    return text;
}

} // namespace zw
