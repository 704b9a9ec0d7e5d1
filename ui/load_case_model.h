#pragma once
// The load-case table as the load-case window shows it: row 0 the design point of the main
// window's NEd and MEd fields, then the user's cases (name, NEd, MEd editable), each with
// its check against the curves of the last calculation: MRd at NEd and η for layouts A
// and B, the governing η and a verdict, and the same against the fire curves when there
// are some. The checks are computed once per change of a case or of the curves, never
// while painting; while the curves are out of date the result cells are blank.

#include "analysis/chart_value.h"
#include "analysis/load_cases.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

namespace zw {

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
    };
    static constexpr int kColumnsWithoutFire = ColVerdict + 1;
    static constexpr int kColumnsWithFire = ColVerdictFire + 1;

    explicit LoadCaseModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A name, or an NEd or MEd that is a number with the decimal comma; anything else is refused.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The user's cases, without the design point.
    const std::vector<LoadCase> &cases() const { return cases_; }
    void setCases(std::vector<LoadCase> cases);
    // Inserts cases before the user's case `at` (0 … number of cases).
    void insertCases(std::size_t at, const std::vector<LoadCase> &cases);
    // Removes the user's cases of these table rows; row 0 and rows beyond the table are skipped.
    void removeRowsOf(std::vector<int> rows);

    // The design point, or nothing when a field is not a number (its texts are shown then).
    void setDesignPoint(std::optional<LoadCase> point, const QString &textNEd, const QString &textMEd);
    const std::optional<LoadCase> &designPoint() const { return designPoint_; }
    // The curves of a finished calculation, or nothing when they are out of date.
    void setCurves(std::optional<CheckedCurves> curves);
    bool hasResults() const { return curves_.has_value(); }
    // The checks of the user's cases against the curves (empty while out of date).
    const std::vector<LoadCaseCheck> &checks() const { return checks_; }
    bool fireColumns() const { return fireColumns_; }
    // The same run's curves integrated exactly, when the curves are the grid's: a case
    // the grid misjudges (see gridErrorMatters) has its η cell marked and the exact values
    // in its tooltip. Nothing without them.
    void setExactCurves(std::optional<CheckedCurves> exact);
    // The curves come from inputs not as given or not plausible: the verdicts read "—"
    // and no row is marked as failing.
    void setNoVerdict(bool noVerdict);

    void setLanguage(int jezyk);

    // The chart's markers of the user's cases, numbered as their rows, none selected.
    // None while the curves are out of date, nor without a verdict (a marker's shape is one).
    std::vector<LoadCaseMarker> markers() const;

private:
    std::optional<LoadCaseCheck> check(const LoadCase &loadCase) const;
    // The exact check of a case when the grid misjudges it.
    std::optional<LoadCaseCheck> gridError(const LoadCase &loadCase, const LoadCaseCheck &grid) const;
    void recheckGridErrors();
    void recheckAll();
    QString resultText(const LoadCaseCheck &check, int column) const;

    std::vector<LoadCase> cases_;
    std::vector<LoadCaseCheck> checks_;
    std::optional<LoadCase> designPoint_;
    std::optional<LoadCaseCheck> designCheck_;
    QString textNEd_;
    QString textMEd_;
    std::optional<CheckedCurves> curves_;
    std::optional<CheckedCurves> exactCurves_;
    // Beside checks_ and designCheck_: the exact check of a case the grid misjudges.
    std::vector<std::optional<LoadCaseCheck>> gridErrors_;
    std::optional<LoadCaseCheck> designGridError_;
    // The fire columns stay while the curves are out of date, so the table keeps its shape.
    bool fireColumns_ = false;
    bool noVerdict_ = false;
    int jezyk_ = 0;
};

} // namespace zw
