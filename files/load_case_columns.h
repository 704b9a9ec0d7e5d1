#pragma once
// The columns of a load-case table, each with every name a table may give it: the command
// line's results table (a short name and a unit) and the load-case window's captions in
// Polish and English. A cases file's or a paste's header may name a column by any of them,
// so a table copied out of the window or written by the command line reads back whole.
// The window's captions are taken from here.

#include "analysis/member/load_cases.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zw {

// The inputs of a case first, in the order a results table writes them, then the results,
// which a reader passes over.
enum class CaseColumn : std::uint8_t {
    name,
    NEd,
    MEd,
    M01,
    MEdz,
    M01z,
    NEdFi,
    MEdFi,
    M0Eqp,
    lambda,
    lambdaLim,
    MEdd,
    MEdII,
    lambdaFail,
    etaGeneral,
    MRdA,
    MRdB,
    etaA,
    etaB,
    eta,
    verdict,
    MRdFireA,
    MRdFireB,
    etaFire,
    verdictFire,
    note,
};

struct CaseColumnNames {
    CaseColumn column;
    std::string_view name; // the results table's header, without its unit
    std::string_view unit; // "kN", "kNm" or none
    const char *captionPl; // the load-case window's caption, its unit in brackets
    const char *captionEn;
    std::string_view alias;                    // a shorter name spreadsheets use, or none
    std::optional<double> LoadCase::*optional; // where an optional input goes
};

// clang-format off
inline constexpr std::array kCaseColumns{
    CaseColumnNames{CaseColumn::name, "name", "", "Nazwa", "Name", "", nullptr},
    CaseColumnNames{CaseColumn::NEd, "NEd", "kN", "NEd [kN]", "NEd [kN]", "N", nullptr},
    CaseColumnNames{CaseColumn::MEd, "MEd", "kNm", "MEd [kNm]", "MEd [kNm]", "M", nullptr},
    CaseColumnNames{CaseColumn::M01, kOptionalCaseInputs[0].name, kOptionalCaseInputs[0].unit,
                    "M01 [kNm]", "M01 [kNm]", "", kOptionalCaseInputs[0].value},
    CaseColumnNames{CaseColumn::MEdz, kOptionalCaseInputs[1].name, kOptionalCaseInputs[1].unit,
                    "MEdz [kNm]", "MEdz [kNm]", "", kOptionalCaseInputs[1].value},
    CaseColumnNames{CaseColumn::M01z, kOptionalCaseInputs[2].name, kOptionalCaseInputs[2].unit,
                    "M01z [kNm]", "M01z [kNm]", "", kOptionalCaseInputs[2].value},
    CaseColumnNames{CaseColumn::NEdFi, kOptionalCaseInputs[3].name, kOptionalCaseInputs[3].unit,
                    "NEd,fi [kN]", "NEd,fi [kN]", "", kOptionalCaseInputs[3].value},
    CaseColumnNames{CaseColumn::MEdFi, kOptionalCaseInputs[4].name, kOptionalCaseInputs[4].unit,
                    "MEd,fi [kNm]", "MEd,fi [kNm]", "", kOptionalCaseInputs[4].value},
    CaseColumnNames{CaseColumn::M0Eqp, kOptionalCaseInputs[5].name, kOptionalCaseInputs[5].unit,
                    "M0Eqp [kNm]", "M0Eqp [kNm]", "", kOptionalCaseInputs[5].value},
    CaseColumnNames{CaseColumn::lambda, "lambda", "", "λ", "λ", "", nullptr},
    CaseColumnNames{CaseColumn::lambdaLim, "lambda_lim", "", "λlim", "λlim", "", nullptr},
    CaseColumnNames{CaseColumn::MEdd, "MEd_d", "kNm", "MEd,d [kNm]", "MEd,d [kNm]", "", nullptr},
    CaseColumnNames{CaseColumn::MEdII, "MEd_II", "kNm", "MEd,II [kNm]", "MEd,II [kNm]", "", nullptr},
    CaseColumnNames{CaseColumn::lambdaFail, "lambda_fail", "", "λfail", "λfail", "", nullptr},
    CaseColumnNames{CaseColumn::etaGeneral, "eta_general", "", "η ogólna", "η general", "", nullptr},
    CaseColumnNames{CaseColumn::MRdA, "MRd_A", "kNm", "MRd A [kNm]", "MRd A [kNm]", "", nullptr},
    CaseColumnNames{CaseColumn::MRdB, "MRd_B", "kNm", "MRd B [kNm]", "MRd B [kNm]", "", nullptr},
    CaseColumnNames{CaseColumn::etaA, "eta_A", "", "η A", "η A", "", nullptr},
    CaseColumnNames{CaseColumn::etaB, "eta_B", "", "η B", "η B", "", nullptr},
    CaseColumnNames{CaseColumn::eta, "eta", "", "η", "η", "", nullptr},
    CaseColumnNames{CaseColumn::verdict, "verdict", "", "Wynik", "Verdict", "", nullptr},
    CaseColumnNames{CaseColumn::MRdFireA, "MRd_fire_A", "kNm", "MRd pożar A [kNm]", "MRd fire A [kNm]", "", nullptr},
    CaseColumnNames{CaseColumn::MRdFireB, "MRd_fire_B", "kNm", "MRd pożar B [kNm]", "MRd fire B [kNm]", "", nullptr},
    CaseColumnNames{CaseColumn::etaFire, "eta_fire", "", "η pożar", "η fire", "", nullptr},
    CaseColumnNames{CaseColumn::verdictFire, "verdict_fire", "", "Wynik pożar", "Verdict fire", "", nullptr},
    // What the command line says of a case beside its numbers (a load above the squash load).
    CaseColumnNames{CaseColumn::note, "note", "", "Uwagi", "Note", "", nullptr},
};
// clang-format on

constexpr const CaseColumnNames &caseColumn(CaseColumn column)
{
    return kCaseColumns[static_cast<std::size_t>(column)];
}

static_assert([] {
    for (std::size_t i = 0; i < kCaseColumns.size(); ++i)
        if (static_cast<std::size_t>(kCaseColumns[i].column) != i)
            return false;
    return true;
}());

// The columns a case's inputs are read from.
inline constexpr std::size_t kCaseInputColumns = static_cast<std::size_t>(CaseColumn::M0Eqp) + 1;

} // namespace zw
