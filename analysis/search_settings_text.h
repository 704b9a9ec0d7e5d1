#pragma once
// The search's settings as the window's fields and the command line's options type them:
// a list of bar diameters in whole millimetres ("12, 16, 20" or "12,16,20": the comma
// separates, as there is no decimal comma in a whole number), a range of bar counts ("4-16",
// or one count "8"), and a clear cover in metres with the decimal comma of every field
// ("0,04"; blank: the cover stays the section's). A text that does not read throws
// SearchSettingsError naming the setting; the bounds are checked by the search itself.

#include "analysis/reinforcement_search.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zw {

std::vector<double> readDiameterList(std::string_view text);
std::pair<int, int> readBarRange(std::string_view text);
std::optional<double> readClearCover(std::string_view text);

} // namespace zw
