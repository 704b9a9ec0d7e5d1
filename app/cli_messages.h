#pragma once
// How the command line speaks to its user: one line on standard error after the program's
// name, and the exit status. Written with stdio rather than iostreams, whose start-up the
// command line need not pay for.

#include <cstdio>
#include <string>
#include <string_view>

namespace zw::cli {

// An input that cannot be read, a calculation that fails or an output that cannot be written.
inline constexpr int kExitFailure = 1;
// A mistake on the command line; also --loads or --report on inputs not taken as given
// or not plausible, which get no verdict.
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoVerdict = 2;
// A run in which at least one load case does not hold.
inline constexpr int kExitCaseFails = 3;

// Where this thread's messages are held instead of written: one input of a batch, whose
// messages are printed whole, in the order of the inputs, when it is done.
inline thread_local std::string *heldMessages = nullptr;

inline void tell(std::string_view text)
{
    if (heldMessages)
        heldMessages->append("zerwinta-cli: ").append(text).append("\n");
    else
        std::fprintf(stderr, "zerwinta-cli: %.*s\n", static_cast<int>(text.size()), text.data());
}

} // namespace zw::cli
