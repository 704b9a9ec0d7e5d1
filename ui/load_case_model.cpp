#include "ui/load_case_model.h"

#include "analysis/grid_error.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"
#include "platform/qt/error_reporter.h"
#include "ui/unt_language.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zw {

namespace {

constexpr int kForceDecimals = 3;
constexpr int kUtilisationDecimals = 4;

// The row of a failing case, and the design point's row, which the table keeps.
const QColor kFailingRow(255, 214, 170);
const QColor kDesignPointRow(235, 235, 235);
// The η cell of a case that the grid misjudges.
const QColor kGridErrorCell(255, 240, 120);

QString fixed(double value, int decimals)
{
    return QString::fromStdString(formatFixed(value, decimals));
}

QString capacity(const std::optional<double> &MRd)
{
    // A dash for an NEd beyond the curve's range, which has no MRd.
    return MRd ? fixed(*MRd, kForceDecimals) : QStringLiteral("—");
}

// Rounded up, so that a case that fails never reads 1,0000.
QString utilisation(double eta)
{
    return std::isinf(eta) ? QStringLiteral("∞") : QString::fromStdString(formatFixedUp(eta, kUtilisationDecimals));
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A name keeps to one line: tabs and line ends, which a table row cannot hold, become blanks.
std::string oneLine(QString name)
{
    for (QChar &c : name)
        if (c.unicode() < 0x20)
            c = u' ';
    return name.toStdString();
}

} // namespace

LoadCaseModel::LoadCaseModel(QObject *parent) : QAbstractTableModel(parent)
{
}

int LoadCaseModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(cases_.size()) + 1;
}

int LoadCaseModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return fireColumns_ ? kColumnsWithFire : kColumnsWithoutFire;
}

QString LoadCaseModel::resultText(const LoadCaseCheck &check, int column) const
{
    const auto verdict = [this](bool holds) {
        if (noVerdict_)
            return QStringLiteral("—");
        return napis(holds ? Napis::Spelnia : Napis::NieSpelnia, jezyk_);
    };
    switch (column) {
    case ColMRdA:
        return capacity(check.normal.A.MRd);
    case ColMRdB:
        return capacity(check.normal.B.MRd);
    case ColEtaA:
        return utilisation(check.normal.A.eta);
    case ColEtaB:
        return utilisation(check.normal.B.eta);
    case ColEta:
        return utilisation(check.normal.eta);
    case ColVerdict:
        return verdict(check.normal.holds);
    default:
        break;
    }
    if (!check.fire)
        return {};
    switch (column) {
    case ColMRdFireA:
        return capacity(check.fire->A.MRd);
    case ColMRdFireB:
        return capacity(check.fire->B.MRd);
    case ColEtaFire:
        return utilisation(check.fire->eta);
    case ColVerdictFire:
        return verdict(check.fire->holds);
    default:
        return {};
    }
}

QVariant LoadCaseModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool designRow = row == 0;
    const auto userRow = static_cast<std::size_t>(row - 1);
    const LoadCase *loadCase = designRow ? (designPoint_ ? &*designPoint_ : nullptr) : &cases_[userRow];
    const LoadCaseCheck *check = designRow ? (designCheck_ ? &*designCheck_ : nullptr)
                                           : (checks_.empty() ? nullptr : &checks_[userRow]);
    const std::optional<LoadCaseCheck> *gridError = designRow             ? &designGridError_
                                                    : gridErrors_.empty() ? nullptr
                                                                          : &gridErrors_[userRow];
    const bool gridErrorShown = check && gridError && *gridError;

    switch (role) {
    case Qt::DisplayRole:
        if (column == ColName)
            return designRow ? napis(Napis::PunktZPol, jezyk_) : fromUtf8(loadCase->name);
        if (column == ColNEd || column == ColMEd) {
            if (!loadCase)
                return column == ColNEd ? textNEd_ : textMEd_;
            return fixed(column == ColNEd ? loadCase->NEd : loadCase->MEd, kForceDecimals);
        }
        return check ? resultText(*check, column) : QString();
    case Qt::EditRole:
        if (designRow)
            return {};
        if (column == ColName)
            return fromUtf8(loadCase->name);
        if (column == ColNEd || column == ColMEd)
            return QString::fromStdString(formatGeneral(column == ColNEd ? loadCase->NEd : loadCase->MEd));
        return {};
    case Qt::TextAlignmentRole:
        return column == ColName ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        if (gridErrorShown)
            return QString::fromStdString(gridErrorNote(*check, **gridError, jezyk_));
        return {};
    case Qt::BackgroundRole:
        if (gridErrorShown && (column == ColEta || column == ColEtaFire))
            return kGridErrorCell;
        if (check && !noVerdict_ && !check->holds())
            return kFailingRow;
        if (designRow)
            return kDesignPointRow;
        return {};
    default:
        return {};
    }
}

QVariant LoadCaseModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section; // the number the chart's marker carries
    static constexpr std::array<Napis, kColumnsWithFire> kCaptions{
        Napis::KolumnaNazwa,      Napis::KolumnaNEd,       Napis::KolumnaMEd,       Napis::KolumnaMRdA,
        Napis::KolumnaMRdB,       Napis::KolumnaEtaA,      Napis::KolumnaEtaB,      Napis::KolumnaEta,
        Napis::KolumnaWynik,      Napis::KolumnaMRdPozarA, Napis::KolumnaMRdPozarB, Napis::KolumnaEtaPozar,
        Napis::KolumnaWynikPozar,
    };
    if (section < 0 || section >= columnCount())
        return {};
    return napis(kCaptions[static_cast<std::size_t>(section)], jezyk_);
}

Qt::ItemFlags LoadCaseModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.row() > 0 && index.column() <= ColMEd)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool LoadCaseModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    LoadCase &loadCase = cases_[static_cast<std::size_t>(index.row() - 1)];
    bool changed = false;
    // A text that is not a number is reported and the cell keeps its value.
    guard(this, [&] {
        const std::string text = value.toString().toStdString();
        const auto number = [&text] {
            try {
                return static_cast<double>(readRealStrict(text));
            } catch (const FloatingPointError &e) {
                throw FloatingPointError(std::string(e.what()) + ": '" + text + "'");
            }
        };
        if (index.column() == ColName)
            loadCase.name = oneLine(value.toString());
        else if (index.column() == ColNEd)
            loadCase.NEd = number();
        else
            loadCase.MEd = number();
        changed = true;
    });
    if (!changed)
        return false;
    if (!checks_.empty()) {
        const auto k = static_cast<std::size_t>(index.row() - 1);
        checks_[k] = *check(loadCase);
        if (exactCurves_)
            gridErrors_[k] = gridError(loadCase, checks_[k]);
    }
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

void LoadCaseModel::setCases(std::vector<LoadCase> cases)
{
    beginResetModel();
    cases_ = std::move(cases);
    recheckAll();
    endResetModel();
}

void LoadCaseModel::insertCases(std::size_t at, const std::vector<LoadCase> &cases)
{
    if (cases.empty())
        return;
    at = std::min(at, cases_.size());
    const int first = static_cast<int>(at) + 1;
    beginInsertRows({}, first, first + static_cast<int>(cases.size()) - 1);
    cases_.insert(cases_.begin() + static_cast<std::ptrdiff_t>(at), cases.begin(), cases.end());
    if (curves_) {
        std::vector<LoadCaseCheck> added;
        added.reserve(cases.size());
        for (const LoadCase &loadCase : cases)
            added.push_back(*check(loadCase));
        checks_.insert(checks_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
        if (exactCurves_)
            for (std::size_t k = 0; k < cases.size(); ++k)
                gridErrors_.insert(gridErrors_.begin() + static_cast<std::ptrdiff_t>(at + k),
                                   gridError(cases[k], added[k]));
    }
    endInsertRows();
}

void LoadCaseModel::removeRowsOf(std::vector<int> rows)
{
    // From the last row up, each stretch of neighbouring rows at once.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [this](int row) { return row < 1 || row >= rowCount(); });
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] - 1)
            ++j;
        const int last = rows[i];
        const int first = rows[j];
        beginRemoveRows({}, first, last);
        cases_.erase(cases_.begin() + (first - 1), cases_.begin() + last);
        if (!checks_.empty())
            checks_.erase(checks_.begin() + (first - 1), checks_.begin() + last);
        if (!gridErrors_.empty())
            gridErrors_.erase(gridErrors_.begin() + (first - 1), gridErrors_.begin() + last);
        endRemoveRows();
        i = j + 1;
    }
}

void LoadCaseModel::setDesignPoint(std::optional<LoadCase> point, const QString &textNEd, const QString &textMEd)
{
    designPoint_ = std::move(point);
    textNEd_ = textNEd;
    textMEd_ = textMEd;
    designCheck_ = designPoint_ ? check(*designPoint_) : std::nullopt;
    designGridError_ = designCheck_ ? gridError(*designPoint_, *designCheck_) : std::nullopt;
    emit dataChanged(index(0, 0), index(0, columnCount() - 1));
}

void LoadCaseModel::setCurves(std::optional<CheckedCurves> curves)
{
    const bool fire = curves ? curves->fire.has_value() : fireColumns_;
    beginResetModel();
    curves_ = std::move(curves);
    exactCurves_.reset();
    fireColumns_ = fire;
    recheckAll();
    endResetModel();
}

void LoadCaseModel::setExactCurves(std::optional<CheckedCurves> exact)
{
    exactCurves_ = std::move(exact);
    recheckGridErrors();
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void LoadCaseModel::setNoVerdict(bool noVerdict)
{
    noVerdict_ = noVerdict;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void LoadCaseModel::setLanguage(int jezyk)
{
    jezyk_ = jezyk;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

std::vector<LoadCaseMarker> LoadCaseModel::markers() const
{
    if (noVerdict_)
        return {};
    return loadCaseMarkers(cases_, checks_);
}

std::optional<LoadCaseCheck> LoadCaseModel::check(const LoadCase &loadCase) const
{
    if (!curves_)
        return std::nullopt;
    return checkLoadCase(loadCase, *curves_);
}

std::optional<LoadCaseCheck> LoadCaseModel::gridError(const LoadCase &loadCase, const LoadCaseCheck &grid) const
{
    if (!exactCurves_)
        return std::nullopt;
    LoadCaseCheck exact = checkLoadCase(loadCase, *exactCurves_);
    return gridErrorMatters(grid, exact) ? std::optional(std::move(exact)) : std::nullopt;
}

void LoadCaseModel::recheckGridErrors()
{
    gridErrors_.clear();
    designGridError_.reset();
    if (!exactCurves_ || !curves_)
        return;
    for (std::size_t k = 0; k < cases_.size(); ++k)
        gridErrors_.push_back(gridError(cases_[k], checks_[k]));
    if (designCheck_)
        designGridError_ = gridError(*designPoint_, *designCheck_);
}

void LoadCaseModel::recheckAll()
{
    checks_.clear();
    designCheck_.reset();
    if (!curves_)
        return;
    checks_ = checkLoadCases(cases_, *curves_);
    if (designPoint_)
        designCheck_ = check(*designPoint_);
    recheckGridErrors();
}

} // namespace zw
