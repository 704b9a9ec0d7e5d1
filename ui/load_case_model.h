#pragma once
// The load-case table as the load-case window shows it: row 0 the design point of the main
// window's NEd and MEd fields, then the user's cases (name, NEd, MEd editable), each with
// its column check against the curves of the last calculation: MRd at NEd and η for
// layouts A and B, the governing η and a verdict, and the same against the fire curves when
// there are some. With a member (l0 > 0) the table also shows the cases' other end and
// second-axis moments and λ, λlim and the design moment MEd,d (under the general method
// MEd,II, λfail and ηgeneral in its place); with fire curves, the fire forces. The checks are computed once per change
// of a case, the member or the curves, never while painting; while the curves are out of date the result cells are
// blank. A name given to more than one case is marked on its cell, its tooltip naming the other rows; a case above the
// squash load says so in its tooltip.

#include "analysis/section/chart_value.h"
#include "analysis/member/column_check.h"
#include "analysis/section/indexed_curve.h"
#include "analysis/member/load_cases.h"
#include "analysis/member/case_moment_curvature.h"
#include "analysis/member/member_fields.h"

#include <QAbstractTableModel>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zw {

// The chart's tip over a case's marker: its whole name, then η and, where there are fire
// curves, η fire, as the table writes them, in the language `jezyk`.
QString markerTip(const LoadCaseMarker &marker, int jezyk);

class LoadCaseModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column : int {
        ColName,
        ColNEd,
        ColMEd,
        ColMRdA,
        ColMRdB,
        ColEtaA,
        ColEtaB,
        ColEta,
        ColVerdict,
        ColMRdFireA,
        ColMRdFireB,
        ColEtaFire,
        ColVerdictFire,
        // Shown with a member or when a case has them; the fire forces with fire curves.
        ColM01,
        ColMEdz,
        ColM01z,
        ColNEdFi,
        ColMEdFi,
        // Shown when φef comes from its causes or a case has it.
        ColM0Eqp,
        // Shown with a member.
        ColLambda,
        ColLambdaLim,
        ColMEdd,
        // In place of MEdd under the general method.
        ColMEdII,
        ColLambdaFail,
        ColEtaGeneral,
    };
    // The columns without a member and without the optional inputs, in their order: there
    // a column's index is its Column.
    static constexpr int kColumnsWithoutFire = ColVerdict + 1;

    // The column shown at `section`, and where a column is shown (-1 when it is not).
    Column columnAt(int section) const { return columns_[static_cast<std::size_t>(section)]; }
    int columnIndex(Column column) const;

    explicit LoadCaseModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A name, or an NEd or MEd that is a number as a cases file writes it (readCaseNumber:
    // a decimal comma or point, thousands split by blanks); the optional inputs also take an
    // empty text. Anything else is refused with cellProblem's words.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    // Why `text` typed into the cell at `index` would be refused, in the window's language;
    // empty when it reads.
    QString cellProblem(const QModelIndex &index, const QString &text) const;

    // The user's cases, without the design point.
    const std::vector<LoadCase> &cases() const { return cases_; }
    void setCases(std::vector<LoadCase> cases);
    // Puts a case back as it was (an edit undone or redone): one the check cannot take is
    // named among the problems rather than refused, as in a list that is set.
    void setCase(std::size_t at, LoadCase loadCase);
    // The user's cases in the order of a column: a name as a person reads it ("P2" before
    // "P10"), a number by its value, η by the governing η (cases without one last); cases
    // alike keep their order. Only the name, NEd, MEd and η columns sort (isSortColumn);
    // η only with the checks.
    static bool isSortColumn(Column column);
    std::vector<LoadCase> sortedCases(Column column, Qt::SortOrder order) const;
    // Inserts cases before the user's case `at` (0 … number of cases).
    void insertCases(std::size_t at, const std::vector<LoadCase> &cases);
    // Removes the user's cases of these table rows; row 0 and rows beyond the table are skipped.
    void removeRowsOf(std::vector<int> rows);

    // The design point, or nothing when a field is not a number (its texts are shown then).
    void setDesignPoint(std::optional<LoadCase> point, const QString &textNEd, const QString &textMEd);
    const std::optional<LoadCase> &designPoint() const { return designPoint_; }
    // The curves of a finished calculation and the section of its fields as typed, or
    // nothing when they are out of date.
    // `options`: the run's, net or gross, for the general method.
    void setCurves(std::optional<CheckedCurves> curves, const ColumnSection &section = {},
                   const IntegrationOptions &options = {});
    bool hasResults() const { return curves_.has_value(); }
    // The member data as typed; a text it cannot take leaves every case without a verdict.
    void setMemberTexts(const MemberTexts &texts);
    const MemberTexts &memberTexts() const { return memberTexts_; }
    const ColumnSection &section() const { return section_; }
    // Why the cases have no verdict (a member field, a case the derivation cannot take),
    // one line each in the window's language; empty when they have one.
    const std::vector<std::string> &problems() const { return problems_; }
    // The column checks of the user's cases (empty while out of date or with a problem).
    const std::vector<ColumnCaseCheck> &columnChecks() const { return checks_; }
    // The results table as the command line writes it (files/load_case_file.h), with the
    // columns of the cases, the member and the fire curves; none without results or while
    // a member field or a case gives no check.
    QByteArray resultsTable() const;
    bool fireColumns() const { return fireColumns_; }
    // The same run's curves integrated exactly, when the curves are the grid's: a case
    // the grid misjudges (see gridErrorMatters) has its η cell marked and the exact values
    // in its tooltip. Nothing without them.
    void setExactCurves(std::optional<CheckedCurves> exact);
    // The curves come from inputs not as given or not plausible: the verdicts read "—"
    // and no row is marked as failing.
    void setNoVerdict(bool noVerdict);
    // The lines of the derivation of a table row's case (none without its check).
    std::vector<std::string> derivation(int row) const;

    // The moment–curvature curves of a table row's case at its NEd with the member's creep,
    // its largest moment marked (case_moment_curvature.h). Throws Error saying why there are
    // none: no case in the row, results out of date, or no check of the cases.
    CaseMomentCurvature momentCurvature(int row) const;

    void setLanguage(int jezyk);

    // The chart's markers of the user's cases, numbered as their rows, none selected.
    // None while the curves are out of date, nor without a verdict (a marker's shape is one).
    std::vector<LoadCaseMarker> markers() const;

signals:
    // An edit in a cell changed the user's case `at`; `before` is the case as it was.
    void caseEdited(std::size_t at, const zw::LoadCase &before);

private:
    bool hasMember() const { return member_.problems.empty() && member_.member.l0 > 0; }
    std::vector<Column> layout() const;
    // Lays the columns out anew when they change (a model reset).
    void relayout();
    std::optional<ColumnCaseCheck> check(const LoadCase &loadCase) const;
    // Keeps the case `at` with its check, or checks every case again without one.
    void store(std::size_t at, LoadCase loadCase, std::optional<ColumnCaseCheck> checked);
    // The checks of cases to be added, none while there are no checks.
    std::vector<ColumnCaseCheck> checkedNew(const std::vector<LoadCase> &cases) const;
    // The exact check of a case when the grid misjudges it.
    std::optional<ColumnCaseCheck> gridErrorOf(const LoadCase &loadCase, const ColumnCaseCheck &grid) const;
    void recheckGridErrors();
    void recheckAll();
    void checkDesignPoint();
    QString inputText(const LoadCase &loadCase, Column column) const;
    // The other table rows of cases named as the user's case `at`; none for an empty name.
    std::vector<int> sameNameRows(std::size_t at) const;
    // The names changed: their marks are found again, and every name cell is shown anew.
    void namesChanged();
    // What a row's tooltip says beside its grid error: a load above the squash load.
    QString resultTip(const ColumnCaseCheck &check) const;
    QString resultText(const ColumnCaseCheck &check, Column column) const;

    std::vector<LoadCase> cases_;
    std::vector<ColumnCaseCheck> checks_;
    std::optional<LoadCase> designPoint_;
    std::optional<ColumnCaseCheck> designCheck_;
    QString textNEd_;
    QString textMEd_;
    // Prepared once per set of curves for every check against them.
    std::optional<IndexedCurves> curves_;
    std::optional<IndexedCurves> exactCurves_;
    // Beside checks_ and designCheck_: the exact check of a case the grid misjudges.
    std::vector<std::optional<ColumnCaseCheck>> gridErrors_;
    std::optional<ColumnCaseCheck> designGridError_;
    ColumnSection section_;
    IntegrationOptions options_;
    MemberTexts memberTexts_ = startMemberTexts();
    MemberReading member_ = readMember(memberTexts_);
    std::vector<std::string> problems_;
    // The fire columns stay while the curves are out of date, so the table keeps its shape.
    bool fireColumns_ = false;
    bool noVerdict_ = false;
    std::vector<Column> columns_ = layout();
    // The table rows of each name given to more than one case, found when first asked for.
    mutable std::optional<std::unordered_map<std::string, std::vector<int>>> rowsOfNames_;
    int jezyk_ = 0;
};

} // namespace zw
