#pragma once
// The failures a user can see. Each carries the exact text shown after the program's
// error lead-in; the one error reporter of the application shows them.

#include <stdexcept>
#include <string>

namespace zw {

// Base of every failure that the error reporter shows with its message.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A strict number read of a text that is not a number.
struct ConversionError : Error {
    using Error::Error;
};

// Division by zero, overflow or an invalid operation in the arithmetic.
struct FloatingPointError : Error {
    using Error::Error;
};

// A file that cannot be created, opened, read, written or parsed.
struct FileError : Error {
    using Error::Error;
};

// A request that would not fit in memory (checked before allocating).
struct OutOfMemoryError : Error {
    using Error::Error;
};

inline constexpr const char *kDivisionByZero = "Floating point division by zero";
inline constexpr const char *kOverflow = "Floating point overflow";
inline constexpr const char *kInvalidOperation = "Invalid floating point operation";

} // namespace zw
