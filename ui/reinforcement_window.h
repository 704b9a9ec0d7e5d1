#pragma once
// "Dobierz zbrojenie": the search's settings, the table of the lightest bar sets that carry
// every load case (and the lighter ones with what rejects them), and "Zastosuj", which hands
// the chosen set to the main window's fields. The window only reads its fields and shows
// what the search returns; what it searches comes from its owner.

#include "analysis/section/calculation_run.h"
#include "analysis/member/column_case.h"
#include "analysis/design/detailing.h"
#include "analysis/section/integration_options.h"
#include "analysis/member/member_fields.h"
#include "analysis/design/reinforcement_search.h"
#include "analysis/texts/search_settings_text.h"
#include "files/report_value.h"
#include "platform/numbers/errors.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zw {

// What a search runs on, given by the owner when the user presses "Szukaj".
struct DesignInputs {
    const CalculationHost &texts; // the main window's fields
    IntegrationOptions options;   // the chart window's; the search's own choice of exact integration replaces its own
    ColumnMember member;
    DetailingSettings detailing;
    std::vector<LoadCase> cases;
    // The member fields the check cannot take: no search is run on them.
    std::vector<MemberProblem> memberProblems;
};

class ReinforcementWindow : public QWidget {
    Q_OBJECT
public:
    using InputsProvider = std::function<DesignInputs()>;

    explicit ReinforcementWindow(InputsProvider inputs);
    void setLanguage(int jezyk);

    // The settings as the fields give them, with the detailing settings of the load-case
    // window; throws Error naming the setting by its caption.
    SearchSettings settings(const DetailingSettings &detailing) const;
    // Runs the search and shows its table; failures go to the error reporter.
    void search();
    // The search shown, for the report, while the owner gives the inputs it ran on (the bar
    // fields it replaces may have changed, as "Zastosuj" changes them); nothing before a
    // search and after an edit of the section, the cases, the member or the integration.
    std::optional<ReportedSearch> currentSearch() const;
    QTableWidget *table() const { return table_; }
    // The settings as typed, in kSearchFields' order, for the project file.
    SearchTexts searchTexts() const;
    void setSearchTexts(const SearchTexts &texts);
    QLabel *summary() const { return summary_; }

signals:
    // "Zastosuj": the bar set of the selected row, a passing one (the chosen set at first);
    // with a clear cover its cover changes too.
    void applied(const BarSet &bars, bool coverChanged);
    // A setting was typed or ticked.
    void searchTextsChanged();

private:
    // What a search's outcome depends on, to tell whether it still matches the inputs.
    struct Basis {
        std::array<std::string, kFieldCount> texts; // blank for the fields the search replaces
        IntegrationOptions options;
        MemberTexts member;
        std::vector<LoadCase> cases;
        bool operator==(const Basis &) const = default;
    };
    static Basis basis(const DesignInputs &in, const SearchSettings &settings);
    void readSettings(SearchSettings &s) const;
    // The error of a setting, named by its caption.
    Error named(const SearchSettingsError &e) const;
    void showResult();
    std::optional<std::size_t> selectedCandidate() const;

    InputsProvider inputs_;
    QLineEdit *const bars_;
    QCheckBox *const oddBars_;
    QLineEdit *const diameters_;
    QLineEdit *const clearCover_;
    QCheckBox *const exact_;
    QPushButton *const btn_Szukaj_;
    QPushButton *const btn_Zastosuj_;
    QLabel *const summary_;
    QTableWidget *const table_;
    std::vector<QLabel *> captions_;
    std::optional<SearchResult> result_;
    // Of the shown result: its cases, settings, the integration of its curves and its basis.
    std::vector<LoadCase> cases_;
    SearchSettings settings_;
    IntegrationOptions options_;
    std::optional<Basis> basis_;
    std::vector<std::size_t> rows_; // the candidate of each table row
    int jezyk_ = 0;
};

} // namespace zw
