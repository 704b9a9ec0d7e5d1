// The calculation core's texts in the installed language: the core writes them in English
// and the program's translation gives them in Polish, word for word as the program has
// always shown them.

#include "analysis/section/calculation_run.h"
#include "analysis/member/column_derivation.h"
#include "analysis/design/detailing.h"
#include "analysis/section/grid_error.h"
#include "analysis/inputs/input_review.h"
#include "analysis/texts/integration_description.h"
#include "analysis/design/reinforcement_search.h"
#include "analysis/texts/search_settings_text.h"
#include "analysis/section/section_grid.h"
#include "files/text_fields_host.h"
#include "platform/numbers/errors.h"
#include "platform/qt/translations.h"

#include <QTest>

#include <functional>
#include <map>

using namespace zw;

namespace {

// Passes one issue and takes the first of the lines made for it. The label function names the
// field by its row's name, which is why the expected texts begin with "diameter" or "fck" in both
// languages.
std::string issueText(const InputIssue &issue)
{
    return issueLines({issue}, translated, [](Field field) { return std::string(fieldRow(field).name); }).front();
}

// The error is put into the installed language only when said() is called with `translated`. A
// list that is accepted gives an empty string, which matches no expected text, so a missing error
// fails the row.
std::string diameterListMessage(const char *text)
{
    try {
        readDiameterList(text);
    } catch (const SearchSettingsError &e) {
        return e.said(translated);
    }
    return {};
}

// Unlike the diameter list, the check takes `translated` itself, so what() already carries the
// finished text. An accepted grid gives an empty string and fails its row.
std::string gridMessage(std::int32_t x, std::int32_t y)
{
    try {
        checkGridSize(x, y, translated);
    } catch (const Error &e) {
        return e.what();
    }
    return {};
}

// The message a run with the fire depth beyond the radius shows.
std::string fireDepthMessage()
{
    TextFieldsHost host;
    // The start diameter is 0,5 m, so the radius is 0,25 m and a depth of 0,3 m lies beyond it.
    host.setText(Field::fireDepth, "0,3");
    runCalculation(host.state(), host, {});
    // With no message, an empty string is compared instead of taking the front of an empty list.
    return host.messages().empty() ? std::string() : host.messages().front();
}

// Holds functions, not finished strings: this map is built before a language is installed, and
// each text has to be made after that. The keys are the names used in the rows of the test data.
const std::map<QString, std::function<std::string()>> kTexts{
    {"no verdict", [] { return noVerdictNote(translated); }},
    {"not a number",
     [] {
         // The third value is the text as typed and the fourth the one calculated with; the
         // expected line quotes the first and ends with the second.
         return issueText({Field::diameter, IssueKind::notANumber, "0.8", "0,5"});
     }},
    {"range",
     [] {
         // 8 and 100 are the ends of the plausible range, and 120 lies above it.
         return issueText({Field::fck, IssueKind::outsideRange, "120", "120", 8, 100});
     }},
    {"grid note",
     [] {
         // The two flags are exact integration and net section: here a grid of 50 by 100 and a net
         // section.
         return curvesNote({false, true}, 50, 100, translated);
     }},
    {"grid description",
     [] {
         // Both flags off: the sum over the grid, with the concrete under the bars left in.
         return integrationDescription({false, false}, 50, 100, translated);
     }},
    {"accuracy",
     [] {
         // With exact integration on, the expected line names no grid, although 50 and 100 are
         // passed.
         return accuracyLine({true, false}, 50, 100, translated);
     }},
    {"too many rows", [] { return gridMessage(1, 10000000); }},
    {"negative grid", [] { return gridMessage(-5, 100); }},
    {"fire depth", fireDepthMessage},
    {"bars", [] { return detailingAmount(4, DetailingUnit::Bars, translated); }},
    {"spacing rule", [] { return detailingRuleText(DetailingRule::BarSpacing, translated); }},
    {"minimum steel rule's name", [] { return detailingRuleName(DetailingRule::MinimumSteel, translated); }},
    {"maximum steel rule's name", [] { return detailingRuleName(DetailingRule::MaximumSteel, translated); }},
    {"bar count rule's name", [] { return detailingRuleName(DetailingRule::BarCount, translated); }},
    {"bar diameter rule's name", [] { return detailingRuleName(DetailingRule::BarDiameter, translated); }},
    {"spacing rule's name", [] { return detailingRuleName(DetailingRule::BarSpacing, translated); }},
    {"cover rule's name", [] { return detailingRuleName(DetailingRule::BarCover, translated); }},
    {"hint", [] { return searchHintText(SearchHint::DetailingSettings, translated); }},
    {"diameter list", [] { return diameterListMessage("12; x"); }},
    {"member", [] { return memberDataLines(ColumnMember{}, translated).at(2); }},
    {"member problem",
     [] {
         return memberProblemLines({{MemberField::length, MemberProblemKind::notValid, "abc"}}, translated).front();
     }},
};

} // namespace

// Each row names a text by its key in kTexts and the language to install; the one test function
// makes the text and compares it whole.
class tst_CoreTexts : public QObject {
    Q_OBJECT

private slots:
    void inTheInstalledLanguage_data()
    {
        QTest::addColumn<int>("jezyk");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Language 0 is Polish and 1 English. The language becomes part of the row's name, so the
        // same key can stand in both without two rows sharing a name.
        const auto row = [](int jezyk, const char *text, const char *expected) {
            QTest::addRow("%s, %s", text, jezyk == 0 ? "Polish" : "English") << jezyk << text << expected;
        };
        row(0, "no verdict", "Brak werdyktu: obliczono z innych danych niż wpisane albo z danych niewiarygodnych.");
        row(1, "no verdict",
            "No verdict: the curves were computed from inputs other than typed, or from implausible "
            "ones.");
        row(0, "not a number", "diameter: '0.8' nie jest liczbą — obliczono z 0,5");
        row(0, "range", "fck: '120' leży poza wiarygodnym zakresem od 8 do 100 MPa");
        row(1, "range", "fck: '120' lies outside the plausible range 8 to 100 MPa");
        row(0, "grid note", "siatka 50 × 100, przekrój netto");
        row(0, "grid description",
            "Beton sumowany po siatce 50 × 100 komórek (podział X × podział Y); przekrój "
            "brutto: beton pod prętami nie jest odejmowany.");
        row(0, "accuracy", "Dokładność: całkowanie dokładne");
        // The grid has 1 by 10000000 cells: it is the Y division alone that passes the limit of
        // 100000, and the message names only that one.
        row(0, "too many rows", "Za gęsta siatka przekroju: podział Y = 10000000, dopuszczalne najwyżej 100000.");
        row(1, "too many rows", "Section grid too dense: grid Y = 10000000, at most 100000 allowed.");
        row(0, "negative grid",
            "Nieprawidłowa siatka przekroju: podział X = -5, podział Y = 100; podział nie może być ujemny.");
        row(0, "fire depth", "za duża wartość głębokości opalenia");
        row(1, "fire depth", "the fire depth exceeds the section's radius");
        row(0, "bars", "4 szt.");
        row(1, "bars", "4 bars");
        row(0, "spacing rule", "Odstęp w świetle ≥ max(φ; dg + 5; 20) mm (8.2(2))");
        // The search table names a failing rule in words.
        row(0, "minimum steel rule's name", "minimalne pole zbrojenia");
        row(1, "minimum steel rule's name", "minimum steel area");
        row(0, "maximum steel rule's name", "maksymalne pole zbrojenia");
        row(1, "maximum steel rule's name", "maximum steel area");
        row(0, "bar count rule's name", "liczba prętów");
        row(1, "bar count rule's name", "number of bars");
        row(0, "bar diameter rule's name", "średnica pręta");
        row(1, "bar diameter rule's name", "bar diameter");
        row(0, "spacing rule's name", "odstęp prętów w świetle");
        row(1, "spacing rule's name", "clear spacing of the bars");
        row(0, "cover rule's name", "otulina w świetle");
        row(1, "cover rule's name", "clear cover");
        row(0, "hint", "Zmień ustawienia zbrojenia lub listę średnic.");
        row(0, "diameter list", "'12; x' nie jest listą średnic prętów w pełnych milimetrach");
        row(1, "diameter list", "'12; x' is not a list of bar diameters in whole millimetres");
        row(0, "member", "Słup usztywniony: tak");
        row(1, "member", "Braced column: yes");
        row(0, "member problem", "Długość efektywna l0 [m]: „abc” nie jest poprawną wartością; brak wyniku");
    }

    void inTheInstalledLanguage()
    {
        QFETCH(int, jezyk);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The language must be in place before the function from kTexts runs, because the text is
        // made in that call. A key missing from the map makes at() throw, so a misspelt row cannot
        // pass.
        installLanguage(jezyk);
        QCOMPARE(QString::fromStdString(kTexts.at(text)()), expected);
    }
};

// Runs with a QCoreApplication and no window system.
QTEST_GUILESS_MAIN(tst_CoreTexts)
#include "tst_core_texts.moc"
