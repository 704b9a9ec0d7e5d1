#pragma once
// Numbers as the fields show them: decimal comma, independent of the process locale.
//
// A text is a number if, after optional leading blanks, it holds an optional sign,
// digits with at most one "," among them, an optional exponent ("E" or "e", optional
// sign, digits) and optional trailing blanks, and nothing else.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zw {

// The value of a number text in extended precision, or nothing for any other text. A
// number beyond the range of a double ("1E400") throws FloatingPointError "Floating point
// overflow"; one too small for it is zero.
std::optional<long double> parseReal(std::string_view text);

// Lenient read: the value, or `fallback` when the text is not a number. No message, but
// the overflow of parseReal.
long double readReal(std::string_view text, long double fallback);

// Strict read: the value, or ConversionError "'<text>' is not a valid floating point value"
// (and the overflow of parseReal).
long double readRealStrict(std::string_view text);

// A whole number in the 32-bit range (optional blanks and sign, decimal digits), or nothing.
std::optional<std::int32_t> parseInteger(std::string_view text);

// Lenient whole-number read with a fallback.
std::int32_t readInteger(std::string_view text, std::int32_t fallback);

// General format for numbers written into fields: at most 15 significant digits,
// trailing zeros dropped; fixed form when 1e-5 <= |v| and at most 15 digits stand
// before the point ("0,025", "0,0000125"), exponent form otherwise ("5E-10",
// "1,5E-6", "1E15"). Zero is "0".
std::string formatGeneral(double value);

// printf's "%8.3f" with a decimal comma: three decimals, right-aligned in at least
// 8 characters, never cut.
std::string formatFixed83(double value);

// A finite value with `decimals` decimals (0 to 17) and the decimal comma, unpadded; a
// value that rounds to zero has no minus sign ("-0,0001" with 3 decimals is "0,000").
std::string formatFixed(double value, int decimals);

// A finite value with `digits` significant digits (1 to 17) and the decimal comma, as
// printf's "%.*g" writes it: trailing zeros dropped, the exponent form ("1,5e-05",
// "1,23457e+06") when the exponent is below -4 or not below `digits`; a zero has no minus
// sign.
std::string formatSignificant(double value, int digits);

// As formatFixed, but rounded up (towards +infinity) so that the text is never below the
// value: a utilisation of 1,0003 shown with three decimals reads 1,001, never 1,000. A value
// that is the double nearest to the number formatFixed shows keeps that text (0.7 is
// "0,700", 0.1 is "0,1"), so the only tolerance is the representation error of the shown
// number itself, at most half a unit in the last place of a double (2^-53, about 1.1e-16
// relative).
std::string formatFixedUp(double value, int decimals);

} // namespace zw
