#pragma once
// The tables of the reinforcement search and of the detailing rules as the command line
// prints them: a header line, "; " between fields, decimal comma, CR LF after every line,
// the same in both languages, like the load-case table.
//
// The search's table: the chosen bar set first, then the other lightest passing sets, then
// the lighter sets that fail, each with the rule or the case that rejects it; when none
// passes, only the closest set.
//   bars; diameter; As; rho; eta; governing; verdict
// diameter in mm, As in cm² with 2 decimals, rho = As / Ac with 4, eta rounded up with 4
// ("inf" for a column that buckles, empty without a verdict), governing the case's name
// (" (fire)" after it when the fire check governs) or the key of the failing rule, verdict
// "OK" or "NOT OK".
//
// The rules' table:
//   rule; value; limit; unit; verdict
// the rule's key (as_min, as_max, bar_count, bar_diameter, bar_spacing, bar_cover), its
// value and limit with 2 decimals, unit cm2, bars or mm.

#include "analysis/design/detailing.h"
#include "analysis/member/load_cases.h"
#include "analysis/design/reinforcement_search.h"

#include <QByteArray>

#include <vector>

namespace zw {

QByteArray formatDesignTable(const SearchResult &result, const std::vector<LoadCase> &cases);
QByteArray formatDetailingTable(const DetailingChecks &checks);

} // namespace zw
