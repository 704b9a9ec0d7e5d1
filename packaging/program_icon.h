#pragma once
// The program's icon, the one the applications menu shows, for the windows' title bars.

#include <QIcon>

namespace zw {

// The icon in every size rendered from the program's SVG icon.
QIcon programIcon();

} // namespace zw
