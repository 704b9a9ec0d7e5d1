#pragma once
// How the command line speaks to its user: one line on standard error after the program's
// name. Written with stdio rather than iostreams, whose start-up the command line need not
// pay for.

#include <cstdio>
#include <string_view>

namespace zw::cli {

inline void tell(std::string_view text)
{
    std::fprintf(stderr, "zerwinta-cli: %.*s\n", static_cast<int>(text.size()), text.data());
}

} // namespace zw::cli
