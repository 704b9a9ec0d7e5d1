#pragma once
// The reinforcement search and the detailing rules of the command line (--design,
// --detailing): their tables, what they mean for the exit status, and where --batch
// writes them.

#include "analysis/section/calculation_results.h"
#include "analysis/section/calculation_run.h"
#include "analysis/member/column_case.h"
#include "analysis/design/reinforcement_search.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace zw::cli {

// With --batch, the endings of each input's tables in OUTDIR.
inline constexpr const char *kDesignEnding = "_design.txt";
inline constexpr const char *kDetailingEnding = "_detailing.txt";

struct DesignTable {
    SearchResult result; // for the report
    QByteArray table;
    bool passes = false; // a bar set carries every case within the rules
    std::string hint;    // when none passes: what to change, for standard error
};

DesignTable designTable(const CalculationHost &texts, const IntegrationOptions &options, const ColumnMember &member,
                        const std::vector<LoadCase> &cases, const SearchSettings &settings);

struct DetailingTable {
    QByteArray table;
    bool holds = false; // every rule holds
};

// The rules for the section a run computed, NEd,max from `cases` (none: no compression).
DetailingTable detailingTable(const CalculationResults &results, const std::vector<LoadCase> &cases,
                              const DetailingSettings &settings);

} // namespace zw::cli
