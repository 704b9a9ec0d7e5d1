/*
 * Fetches a caption with at(), so an index outside the table throws.
 */
#include "ui/unt_language.h"

namespace zw {

QString napis(Napis row, int jezyk)
{
    return QString::fromUtf8(Napisy.at(static_cast<std::size_t>(2 * static_cast<int>(row) + jezyk)));
}

} // namespace zw
