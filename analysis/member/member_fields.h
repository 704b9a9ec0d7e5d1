#pragma once
// The member data of the column check and the settings of the detailing rules, one row
// each: the load-case window's fields above the table, the input files' optional elements and the command line's
// options are derived from this table, as the main window's are from input_fields.h. The texts are the ones a user
// types or a file holds; readMember() turns them into the member or says which field it cannot take.

#include "analysis/member/column_case.h"
#include "analysis/texts/core_text.h"
#include "analysis/design/detailing.h"
#include "analysis/inputs/input_fields.h"
#include "analysis/section/section_factors.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

enum class MemberField : std::uint8_t {
    length,
    creepRatio,
    braced,
    method,
    fireLoadLevel,
    minBarDiameter,
    aggregateSize,
    minClearCover,
    alphaCc,
    fireGammaC,
    boredPile,
    relativeHumidity,
    loadingAge,
    cement,
    dryingShare,
    creepMomentRatio,
    creepZero,
};

// How a field is typed: a number, a yes/no box ("1" / "0"), or a choice of named values.
enum class MemberFieldKind : std::uint8_t { number, flag, choice };

struct MemberFieldRow {
    MemberField id = {};
    MemberFieldKind kind = MemberFieldKind::number;
    const char *caption = nullptr;   // marked for translation, context "MemberFields"
    std::string_view symbol = {};    // in messages and the derivation
    std::string_view unit = {};      // of the typed number, empty for none
    std::string_view startText = {}; // also what an absent element or option stands for
    std::string_view element = {};   // optional XML element of the input files
    std::string_view option = {};    // command-line option, without "--"
    PlausibleRange range = {};       // a number outside it gets no verdict
    bool curvesInput = false;        // a change makes the curves out of date
};

// The values of the method's choice, in SecondOrderMethod's order: the file and option texts
// and the captions.
struct MethodChoice {
    SecondOrderMethod method;
    std::string_view text;
    const char *caption; // marked for translation, context "MemberFields"
};
inline constexpr std::array kMethodChoices{
    MethodChoice{SecondOrderMethod::NominalCurvature, "curvature",
                 QT_TRANSLATE_NOOP("MemberFields", "nominal curvature")},
    MethodChoice{SecondOrderMethod::NominalStiffness, "stiffness",
                 QT_TRANSLATE_NOOP("MemberFields", "nominal stiffness")},
    MethodChoice{SecondOrderMethod::General, "general", QT_TRANSLATE_NOOP("MemberFields", "general method")},
};

// The cement classes of EN 1992-1-1 3.1.2(6), in CementClass's order.
struct CementChoice {
    CementClass cement;
    std::string_view text;
    const char *caption; // marked for translation, context "MemberFields"
};
inline constexpr std::array kCementChoices{
    CementChoice{CementClass::S, "S", QT_TRANSLATE_NOOP("MemberFields", "S (slow hardening)")},
    CementChoice{CementClass::N, "N", QT_TRANSLATE_NOOP("MemberFields", "N (normal hardening)")},
    CementChoice{CementClass::R, "R", QT_TRANSLATE_NOOP("MemberFields", "R (rapid hardening)")},
};

// A choice of a choice field: its file and option text and its caption.
struct ChoiceText {
    std::string_view text;
    const char *caption;
};
// The choices of a choice field (the method, the cement class), in their enumeration's order.
std::vector<ChoiceText> memberChoices(MemberField field);

// clang-format off
inline constexpr std::array kMemberFields{
    // Empty or 0: no member, the section alone is checked.
    MemberFieldRow{.id = MemberField::length, .caption = QT_TRANSLATE_NOOP("MemberFields", "Effective length l0 [m]"),
                   .symbol = "l0", .unit = "m", .startText = "", .element = "l0", .option = "l0", .range = {0, 100, {}}},
    MemberFieldRow{.id = MemberField::creepRatio, .caption = QT_TRANSLATE_NOOP("MemberFields", "Effective creep ratio φef"), .symbol = "φef", .startText = "0", .element = "fi_ef",
                   .option = "phi-ef", .range = {0, 5, {}}},
    // The command line's option is the opposite, --unbraced, since braced is the start.
    MemberFieldRow{.id = MemberField::braced, .kind = MemberFieldKind::flag, .caption = QT_TRANSLATE_NOOP("MemberFields", "Braced column"), .startText = "1", .element = "stezony", .option = "unbraced"},
    MemberFieldRow{.id = MemberField::method, .kind = MemberFieldKind::choice, .caption = QT_TRANSLATE_NOOP("MemberFields", "Second-order method"), .startText = "curvature", .element = "metoda", .option = "method"},
    // EN 1992-1-2 2.4.2(3) recommends 0,7.
    MemberFieldRow{.id = MemberField::fireLoadLevel, .caption = QT_TRANSLATE_NOOP("MemberFields", "Fire load level ηfi"), .symbol = "ηfi", .startText = "0,7", .element = "eta_fi",
                   .option = "eta-fi", .range = {0, 1, {}}},
    // The detailing rules' settings (detailing.h); EN 1992-1-1 recommends φmin 8 mm, national
    // annexes often more.
    MemberFieldRow{.id = MemberField::minBarDiameter, .caption = QT_TRANSLATE_NOOP("MemberFields", "Smallest bar diameter φmin [mm]"), .symbol = "φmin", .unit = "mm", .startText = "12",
                   .element = "fi_min", .option = "phi-min", .range = {6, 50, {}}},
    MemberFieldRow{.id = MemberField::aggregateSize, .caption = QT_TRANSLATE_NOOP("MemberFields", "Largest aggregate size dg [mm]"), .symbol = "dg", .unit = "mm", .startText = "16",
                   .element = "dg", .option = "dg", .range = {4, 63, {}}},
    MemberFieldRow{.id = MemberField::minClearCover, .caption = QT_TRANSLATE_NOOP("MemberFields", "Smallest clear cover cmin [mm]"), .symbol = "cmin", .unit = "mm", .startText = "0",
                   .element = "c_min", .option = "c-min", .range = {0, 100, {}}},
    // The section's own factors (section_factors.h); they change the curves, so they take effect without cases.
    MemberFieldRow{.id = MemberField::alphaCc, .caption = QT_TRANSLATE_NOOP("MemberFields", "Long-term factor αcc (3.1.6(1))"), .symbol = "αcc", .startText = "0,9",
                   .element = "alfa_cc", .option = "alpha-cc", .range = {0.8, 1.0, {}}, .curvesInput = true},
    // Empty: γc of the cold design; EN 1992-1-2 2.3 recommends 1,0.
    MemberFieldRow{.id = MemberField::fireGammaC, .caption = QT_TRANSLATE_NOOP("MemberFields", "Fire partial factor γc,fi (empty: γc)"), .symbol = "γc,fi", .startText = "",
                   .element = "gamma_c_fi", .option = "gamma-c-fi", .range = {1.0, 2.0, {}}, .curvesInput = true},
    MemberFieldRow{.id = MemberField::boredPile, .kind = MemberFieldKind::flag, .caption = QT_TRANSLATE_NOOP("MemberFields", "Bored pile without permanent casing"), .startText = "0",
                   .element = "pal_wiercony", .option = "bored-pile", .curvesInput = true},
    // φef from its causes (EN 1992-1-1 5.8.4, Annex B) in place of the typed one, once RH is given.
    MemberFieldRow{.id = MemberField::relativeHumidity, .caption = QT_TRANSLATE_NOOP("MemberFields", "Relative humidity RH [%] (empty: φef as typed)"), .symbol = "RH", .unit = "%",
                   .startText = "", .element = "RH", .option = "rh", .range = {20, 100, {}}},
    MemberFieldRow{.id = MemberField::loadingAge, .caption = QT_TRANSLATE_NOOP("MemberFields", "Age at loading t0 [days]"), .symbol = "t0", .unit = "days",
                   .startText = "28", .element = "t0", .option = "t0", .range = {1, 10000, {}}},
    MemberFieldRow{.id = MemberField::cement, .kind = MemberFieldKind::choice, .caption = QT_TRANSLATE_NOOP("MemberFields", "Cement class"), .startText = "N",
                   .element = "cement", .option = "cement"},
    // h0 = 2 Ac / u with u this share of the perimeter; 0, a pile in the ground, takes h0 → ∞.
    MemberFieldRow{.id = MemberField::dryingShare, .caption = QT_TRANSLATE_NOOP("MemberFields", "Drying share of the perimeter u / πD"), .symbol = "u/πD",
                   .startText = "1", .element = "obwod_schnacy", .option = "drying-share", .range = {0, 1, {}}},
    MemberFieldRow{.id = MemberField::creepMomentRatio, .caption = QT_TRANSLATE_NOOP("MemberFields", "M0Eqp / M0Ed of cases without M0Eqp (empty: 1)"), .symbol = "M0Eqp/M0Ed",
                   .startText = "", .element = "M0Eqp_M0Ed", .option = "m0eqp-ratio", .range = {0, 1, {}}},
    MemberFieldRow{.id = MemberField::creepZero, .kind = MemberFieldKind::flag, .caption = QT_TRANSLATE_NOOP("MemberFields", "φef = 0 where 5.8.4(4) allows it"), .startText = "0",
                   .element = "fi_ef_zero", .option = "phi-ef-zero"},
};
// clang-format on

inline constexpr std::size_t kMemberFieldCount = kMemberFields.size();

static_assert([] {
    for (std::size_t i = 0; i < kMemberFieldCount; ++i)
        if (static_cast<std::size_t>(kMemberFields[i].id) != i)
            return false;
    return true;
}());

constexpr const MemberFieldRow &memberFieldRow(MemberField field)
{
    return kMemberFields[static_cast<std::size_t>(field)];
}

// The texts in kMemberFields' order, UTF-8.
using MemberTexts = std::array<std::string, kMemberFieldCount>;

MemberTexts startMemberTexts();

// Why a member field's text is not taken: not a number (or not one of the choices), or a
// number outside the field's plausible range.
enum class MemberProblemKind : std::uint8_t { notValid, outsideRange };

struct MemberProblem {
    MemberField field;
    MemberProblemKind kind;
    std::string text; // as typed
};

struct MemberReading {
    ColumnMember member;                 // the start values in place of the fields with a problem
    DetailingSettings detailing;         // likewise
    SectionFactors factors;              // likewise
    std::vector<MemberProblem> problems; // when any, the check gives no verdict
};

// The member of these texts. A blank length (or 0) is no member, a blank γc,fi is γc, a blank
// RH the typed φef, a blank ratio 1; blanks elsewhere take the start value. A flag is "1" or "0", a choice one of kMethodChoices' texts.
MemberReading readMember(const MemberTexts &texts);

// The texts that give `member`, `detailing` and `factors` back through readMember().
MemberTexts memberTexts(const ColumnMember &member, const DetailingSettings &detailing = {},
                        const SectionFactors &factors = {});

} // namespace zw
