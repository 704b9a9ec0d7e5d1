#pragma once
// The derivation of a case's design moment and verdict written out as an engineer writes a
// hand calculation: each step's formula, the numbers put in and the result, in the
// language of the Translator. The load-case window's details pane and the report print these lines.

#include "analysis/member/column_check.h"
#include "analysis/texts/core_text.h"
#include "analysis/member/member_fields.h"

#include <string>
#include <vector>

namespace zw {

// The lines (UTF-8, decimal comma) for `loadCase` checked as `check` (from checkColumnCases
// with the same section, member and `options`). Under the general method the model column's
// lines (general_derivation.h) follow the slenderness. Throws the arithmetic's
// FloatingPointError on a case the check could not take either.
std::vector<std::string> columnDerivation(const ColumnSection &section, const ColumnMember &member,
                                          const ColumnCase &loadCase, const ColumnCaseCheck &check,
                                          Translator translator, const IntegrationOptions &options = {});

// The member data as the report lists them, one line each: "symbol = value" or the caption
// and the choice.
std::vector<std::string> memberDataLines(const ColumnMember &member, Translator translator);

// Why the member data give no verdict: a line for each problem naming the field by its
// caption.
std::vector<std::string> memberProblemLines(const std::vector<MemberProblem> &problems, Translator translator);

} // namespace zw
