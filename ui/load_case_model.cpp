/*
 * Holds the load cases, checks them against the current curves and serves texts, tips and colours
 * to the view. Row 0 is the design point, row k the case k - 1. A change of cases, curves or
 * member ends in recheckAll() or in a check of the touched cases; checks_ and gridErrors_ are each
 * either empty or as long as cases_. Without curves, or with a line in problems_, there are no
 * results. The columns shown come from layout(), so a position has to be turned into a Column
 * through columnAt().
 */
#include "ui/load_case_model.h"

#include "analysis/member/column_derivation.h"
#include "analysis/section/grid_error.h"
#include "files/load_case_file.h"
#include "platform/numbers/errors.h"
#include "platform/numbers/number_text.h"
#include "platform/qt/error_reporter.h"
#include "platform/qt/translations.h"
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
// The name cell of a case named as another.
const QColor kSameNameCell(255, 200, 200);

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
    // With four decimals 1.00002 reads 1,0001. Infinity gets its sign here, as it has no digits to
    // round.
    return std::isinf(eta) ? QStringLiteral("∞") : QString::fromStdString(formatFixedUp(eta, kUtilisationDecimals));
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString markerTip(const LoadCaseMarker &marker, int jezyk)
{
    // The name, then η, which reads as a dash when missing; the fire line is left out altogether
    // when the marker has no fire η.
    QString tip = fromUtf8(marker.name);
    const auto line = [&](Napis caption, const std::optional<double> &eta) {
        tip += u'\n' + napis(caption, jezyk) + QStringLiteral(" = ") + (eta ? utilisation(*eta) : QStringLiteral("—"));
    };
    line(Napis::KolumnaEta, marker.eta);
    if (marker.etaFire)
        line(Napis::KolumnaEtaPozar, marker.etaFire);
    return tip;
}

namespace {

// A name keeps to one line: tabs and line ends, which a table row cannot hold, become blanks.
std::string oneLine(QString name)
{
    // Each character is replaced by itself, so a line end of two characters leaves two blanks.
    for (QChar &c : name)
        if (c.unicode() < 0x20)
            c = u' ';
    return name.toStdString();
}

constexpr int kSlendernessDecimals = 2;

// The columns of the column check: their captions (load_case_columns.h), and what the
// header's tip says of them.
struct ColumnCheckCaption {
    LoadCaseModel::Column column;
    CaseColumn caption;
    // Kept untranslated and passed through tr() when the header asks, so the tip follows the
    // installed translation. The context in the macro has to be this model's class, or tr() would
    // not find the text.
    const char *tip;
};
// clang-format off
constexpr std::array kColumnCheckCaptions{
    ColumnCheckCaption{LoadCaseModel::ColM01, CaseColumn::M01,
                       QT_TRANSLATE_NOOP("zw::LoadCaseModel", "moment at the other end; empty: MEd (a constant moment)")},
    ColumnCheckCaption{LoadCaseModel::ColMEdz, CaseColumn::MEdz,
                       QT_TRANSLATE_NOOP("zw::LoadCaseModel", "moment about the second axis; empty: 0")},
    ColumnCheckCaption{LoadCaseModel::ColM01z, CaseColumn::M01z,
                       QT_TRANSLATE_NOOP("zw::LoadCaseModel", "its moment at the other end; empty: MEdz")},
    ColumnCheckCaption{LoadCaseModel::ColNEdFi, CaseColumn::NEdFi,
                       QT_TRANSLATE_NOOP("zw::LoadCaseModel", "axial force in fire; empty: ηfi · NEd")},
    ColumnCheckCaption{LoadCaseModel::ColMEdFi, CaseColumn::MEdFi,
                       QT_TRANSLATE_NOOP("zw::LoadCaseModel", "first-order moment in fire; empty: ηfi · M02")},
    ColumnCheckCaption{LoadCaseModel::ColM0Eqp, CaseColumn::M0Eqp,
                       QT_TRANSLATE_NOOP("zw::LoadCaseModel", "the quasi-permanent first-order moment of φef = φ(∞,t0) · M0Eqp / M0Ed; empty: the member's ratio")},
    ColumnCheckCaption{LoadCaseModel::ColLambda, CaseColumn::lambda, QT_TRANSLATE_NOOP("zw::LoadCaseModel", "slenderness l0 / i")},
    ColumnCheckCaption{LoadCaseModel::ColLambdaLim, CaseColumn::lambdaLim,
                       QT_TRANSLATE_NOOP("zw::LoadCaseModel", "limit slenderness (EN 1992-1-1 5.8.3.1)")},
    ColumnCheckCaption{LoadCaseModel::ColMEdd, CaseColumn::MEdd,
                       QT_TRANSLATE_NOOP("zw::LoadCaseModel", "design moment including second-order effects")},
    ColumnCheckCaption{LoadCaseModel::ColMEdII, CaseColumn::MEdII,
                       QT_TRANSLATE_NOOP("zw::LoadCaseModel", "the model column's largest moment (general method, "
                                                              "EN 1992-1-1 5.8.6); —: no equilibrium")},
    ColumnCheckCaption{LoadCaseModel::ColLambdaFail, CaseColumn::lambdaFail,
                       QT_TRANSLATE_NOOP("zw::LoadCaseModel", "the largest load factor the model column withstands")},
    ColumnCheckCaption{LoadCaseModel::ColEtaGeneral, CaseColumn::etaGeneral,
                       QT_TRANSLATE_NOOP("zw::LoadCaseModel", "1 / λfail, the verdict of the general method")},
};
// clang-format on

const ColumnCheckCaption *columnCheckCaption(LoadCaseModel::Column column)
{
    // Null means a column without a tip here. headerData() also takes captions from this table,
    // for columns past ColVerdictFire, and uses the result without a test, so a new column there
    // needs its entry.
    for (const ColumnCheckCaption &caption : kColumnCheckCaptions)
        if (caption.column == column)
            return &caption;
    return nullptr;
}

// The optional input a column edits.
std::optional<double> LoadCase::*optionalInput(LoadCaseModel::Column column)
{
    // One mapping serves display, editing and checking of the text. Null marks a column that is no
    // optional input; callers test for it or have already dealt with the name, NEd and MEd.
    switch (column) {
    case LoadCaseModel::ColM01:
        return &LoadCase::M01;
    case LoadCaseModel::ColMEdz:
        return &LoadCase::MEdz;
    case LoadCaseModel::ColM01z:
        return &LoadCase::M01z;
    case LoadCaseModel::ColNEdFi:
        return &LoadCase::NEdFi;
    case LoadCaseModel::ColMEdFi:
        return &LoadCase::MEdFi;
    case LoadCaseModel::ColM0Eqp:
        return &LoadCase::M0Eqp;
    default:
        return nullptr;
    }
}

// Names as a person orders them: a run of digits by its value ("P2" before "P10"), letters
// of either case alike; the locale's collation would need ICU, which Qt may be built without.
int namesInOrder(const QString &a, const QString &b)
{
    // The result is negative, zero or positive. For "P2" and "P10" the letters match, then the
    // runs "2" and "10" differ in length and the shorter comes first.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const auto run = [](const QString &s, qsizetype &k) {
                // Leading zeros are passed over so that length can stand for size: "007" and "7"
                // compare alike, and a run of zeros alone becomes empty, below any other number.
                while (k < s.size() && s[k] == u'0')
                    ++k;
                const qsizetype start = k;
                while (k < s.size() && s[k].isDigit())
                    ++k;
                return QStringView(s).mid(start, k - start);
            };
            const QStringView x = run(a, i);
            const QStringView y = run(b, j);
            // Without leading zeros the longer run is the larger number. Comparing texts also
            // spares a conversion, which could overflow on a long run.
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (const int order = x.compare(y); order != 0)
                return order;
            continue;
        }
        const QChar x = a[i++].toCaseFolded();
        const QChar y = b[j++].toCaseFolded();
        if (x != y)
            return x < y ? -1 : 1;
    }
    // At least one name is used up here: "A1" against "A1b" gives 0 - 1, so the shorter comes
    // first, and two used-up names give 0.
    return (i < a.size()) - (j < b.size());
}

bool hasOtherMoments(const LoadCase &c)
{
    // Asks whether a moment is given, not how large it is: a given 0 counts too.
    return c.M01 || c.MEdz || c.M01z;
}

std::string caseFailure(const LoadCase &loadCase, const FloatingPointError &failure)
{
    return "\"" + loadCase.name + "\": " + failure.what();
}

bool editable(LoadCaseModel::Column column)
{
    // Relies on the name, NEd and MEd standing first in the enum; a column put among them would
    // become editable.
    return column <= LoadCaseModel::ColMEd || optionalInput(column);
}

} // namespace

LoadCaseModel::LoadCaseModel(QObject *parent) : QAbstractTableModel(parent)
{
}

int LoadCaseModel::rowCount(const QModelIndex &parent) const
{
    // One row more than there are cases, for the design point, so even an empty list shows a row.
    // A valid parent has no children, as in any table model.
    return parent.isValid() ? 0 : static_cast<int>(cases_.size()) + 1;
}

int LoadCaseModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(columns_.size());
}

int LoadCaseModel::columnIndex(Column column) const
{
    // -1 tells that the present layout lacks the column, which insertCases() uses to see whether
    // new columns are needed.
    const auto at = std::find(columns_.begin(), columns_.end(), column);
    return at == columns_.end() ? -1 : static_cast<int>(at - columns_.begin());
}

std::vector<LoadCaseModel::Column> LoadCaseModel::layout() const
{
    const bool member = hasMember();
    std::vector<Column> columns{ColName, ColNEd, ColMEd};
    // A case with one of these moments brings up all three columns even without a member, so that
    // the given value can be seen and edited.
    if (member || std::any_of(cases_.begin(), cases_.end(), hasOtherMoments))
        columns.insert(columns.end(), {ColM01, ColMEdz, ColM01z});
    // The inputs for fire follow fireColumns_ alone: a case's own NEdFi or MEdFi does not bring
    // them up.
    if (fireColumns_)
        columns.insert(columns.end(), {ColNEdFi, ColMEdFi});
    if ((member && member_.member.creep.RH_percent)
        || std::any_of(cases_.begin(), cases_.end(), [](const LoadCase &c) { return c.M0Eqp.has_value(); }))
        columns.push_back(ColM0Eqp);
    // Both methods show the slendernesses; the general one adds its moment, load factor and η, the
    // others the design moment MEdd.
    if (member && member_.member.method == SecondOrderMethod::General)
        columns.insert(columns.end(), {ColLambda, ColLambdaLim, ColMEdII, ColLambdaFail, ColEtaGeneral});
    else if (member)
        columns.insert(columns.end(), {ColLambda, ColLambdaLim, ColMEdd});
    columns.insert(columns.end(), {ColMRdA, ColMRdB, ColEtaA, ColEtaB, ColEta, ColVerdict});
    if (fireColumns_)
        columns.insert(columns.end(), {ColMRdFireA, ColMRdFireB, ColEtaFire, ColVerdictFire});
    return columns;
}

void LoadCaseModel::relayout()
{
    // A reset makes views drop their selection and open editors, so it is done only when the
    // columns really differ.
    std::vector<Column> columns = layout();
    if (columns == columns_)
        return;
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

QString LoadCaseModel::inputText(const LoadCase &loadCase, Column column) const
{
    if (column == ColNEd || column == ColMEd)
        return fixed(column == ColNEd ? loadCase.NEd : loadCase.MEd, kForceDecimals);
    // Only numeric inputs come here, and NEd and MEd have returned above, so optionalInput() gives
    // a member. A value not given shows as an empty cell, apart from a given 0.
    const std::optional<double> &value = loadCase.*optionalInput(column);
    return value ? fixed(*value, kForceDecimals) : QString();
}

QString LoadCaseModel::resultText(const ColumnCaseCheck &check, Column column) const
{
    const QString none = QStringLiteral("—");
    // Without a verdict only these words become dashes; the capacities and utilisations are still
    // shown.
    const auto verdict = [this, &none](bool holds) {
        return noVerdict_ ? none : napis(holds ? Napis::Spelnia : Napis::NieSpelnia, jezyk_);
    };
    const auto slenderness = [](const std::optional<double> &value) {
        return value ? fixed(*value, kSlendernessDecimals) : QString();
    };
    switch (column) {
    case ColLambda:
        return slenderness(check.lambda);
    case ColLambdaLim:
        return slenderness(check.lambdaLim);
    case ColMEdd:
        return check.MEdd ? fixed(*check.MEdd, kForceDecimals) : none;
    case ColMEdII:
        return check.general && check.general->MEdII ? fixed(*check.general->MEdII, kForceDecimals) : none;
    case ColLambdaFail:
        // Rounded down, so that it never reads better than it is.
        if (!check.general)
            return none;
        // 1.23459 reads 1,2345. Infinity is taken out first, as it has no digits to cut.
        return std::isinf(check.general->lambdaFail)
                   ? QStringLiteral("∞")
                   : fixed(std::floor(check.general->lambdaFail * 1e4) / 1e4, kUtilisationDecimals);
    case ColEtaGeneral:
        return check.general ? utilisation(check.general->eta) : none;
    case ColMRdA:
        return capacity(check.MRdA);
    case ColMRdB:
        return capacity(check.MRdB);
    case ColEtaA:
        return check.normal ? utilisation(check.normal->A.eta) : none;
    case ColEtaB:
        return check.normal ? utilisation(check.normal->B.eta) : none;
    case ColEta:
        return check.normal ? utilisation(check.normal->eta) : none;
    case ColVerdict: // the general method's verdict where it gives one
        return check.normalVerdict() == Verdict::None ? none : verdict(check.normalVerdict() == Verdict::Holds);
    default:
        break;
    }
    // The columns left are those of fire; a check without a fire part leaves them blank rather
    // than dashed.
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
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int row = index.row();
    const Column column = columnAt(index.column());
    const bool designRow = row == 0;
    const auto userRow = static_cast<std::size_t>(row - 1);
    // From here on a null pointer stands for what the row lacks, so the roles below need not tell
    // the reasons apart. A user row always has its case; the design row has none while
    // setDesignPoint() was given no point.
    const LoadCase *loadCase = designRow ? (designPoint_ ? &*designPoint_ : nullptr) : &cases_[userRow];
    const ColumnCaseCheck *check = designRow ? (designCheck_ ? &*designCheck_ : nullptr)
                                             : (checks_.empty() ? nullptr : &checks_[userRow]);
    const bool input = editable(column);
    const std::optional<ColumnCaseCheck> *gridError = designRow             ? &designGridError_
                                                      : gridErrors_.empty() ? nullptr
                                                                            : &gridErrors_[userRow];
    // Two levels are tested: the pointer is null when no comparison was kept for the cases, and
    // the optional is empty when the case has no error worth showing.
    const bool gridErrorShown = check && gridError && *gridError;

    switch (role) {
    case Qt::DisplayRole:
        if (column == ColName)
            return designRow ? napis(Napis::PunktZPol, jezyk_) : fromUtf8(loadCase->name);
        if (input) {
            // Without a design point the row repeats the texts handed to setDesignPoint() instead
            // of formatted numbers.
            if (!loadCase)
                return column == ColNEd ? textNEd_ : column == ColMEd ? textMEd_ : QString();
            return inputText(*loadCase, column);
        }
        if (check)
            return resultText(*check, column);
        // Current curves, but a member field or a case the check cannot take: no verdict.
        return curves_ && !problems_.empty() ? QStringLiteral("—") : QString();
    case Qt::EditRole:
        if (designRow || !input)
            return {};
        if (column == ColName)
            return fromUtf8(loadCase->name);
        // The editor gets the general format and not the three fixed decimals of the display, so
        // that confirming an untouched cell does not cut the value to what was shown.
        if (column == ColNEd || column == ColMEd)
            return QString::fromStdString(formatGeneral(column == ColNEd ? loadCase->NEd : loadCase->MEd));
        if (const std::optional<double> &value = loadCase->*optionalInput(column))
            return QString::fromStdString(formatGeneral(*value));
        return QString();
    case Qt::TextAlignmentRole:
        return column == ColName ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
        QStringList tips;
        if (column == ColName && !designRow) {
            QStringList rows;
            for (const int other : sameNameRows(userRow))
                rows << QString::number(other);
            if (!rows.isEmpty())
                tips << tr("Another case has this name: row %1").arg(rows.join(QStringLiteral(", ")));
        }
        // The name tip needs no check, so it is returned even while there are no results.
        if (!check)
            return tips.isEmpty() ? QVariant() : QVariant(tips.join(u'\n'));
        if (gridErrorShown)
            tips << QString::fromStdString(gridErrorNote(*check, **gridError, translated));
        if (const QString tip = resultTip(*check); !tip.isEmpty())
            tips << tip;
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(u'\n'));
    }
    case Qt::BackgroundRole:
        // The first match wins: the marks of single cells come before the colour of a failing row,
        // and that comes before the design row's grey. A failing design point is therefore shown
        // as failing.
        if (column == ColName && !designRow && !sameNameRows(userRow).empty())
            return kSameNameCell;
        if (gridErrorShown && (column == ColEta || column == ColEtaFire))
            return kGridErrorCell;
        if (check && !noVerdict_ && check->verdict() == Verdict::Fails)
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
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        const ColumnCheckCaption *caption = columnCheckCaption(columnAt(section));
        return caption ? tr(caption->tip) : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section; // the number the chart's marker carries
    // Indexed by the enum's value, so its order has to follow Column up to ColVerdictFire; the
    // columns after that are named by kColumnCheckCaptions.
    static constexpr std::array<Napis, ColVerdictFire + 1> kCaptions{
        Napis::KolumnaNazwa,      Napis::KolumnaNEd,       Napis::KolumnaMEd,       Napis::KolumnaMRdA,
        Napis::KolumnaMRdB,       Napis::KolumnaEtaA,      Napis::KolumnaEtaB,      Napis::KolumnaEta,
        Napis::KolumnaWynik,      Napis::KolumnaMRdPozarA, Napis::KolumnaMRdPozarB, Napis::KolumnaEtaPozar,
        Napis::KolumnaWynikPozar,
    };
    if (section < 0 || section >= columnCount())
        return {};
    const Column column = columnAt(section);
    const auto k = static_cast<std::size_t>(column);
    return k < kCaptions.size() ? napis(kCaptions[k], jezyk_)
                                : QString::fromUtf8(caseCaption(columnCheckCaption(column)->caption, jezyk_));
}

Qt::ItemFlags LoadCaseModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Row 0 is left out because its values come from setDesignPoint(). setData() asks these flags
    // too, which also keeps its row - 1 from going below zero.
    if (index.isValid() && index.row() > 0 && index.column() < columnCount() && editable(columnAt(index.column())))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool LoadCaseModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const auto at = static_cast<std::size_t>(index.row() - 1);
    const Column column = columnAt(index.column());
    // Goes out with caseEdited() once the edit is stored, so that a receiver can still get at the
    // old case, for instance to make an undo step.
    const LoadCase before = cases_[at];
    bool changed = false;
    // A text that is not a number, or a case the check cannot take, is reported and the
    // cell keeps its value.
    guard(this, [&] {
        // The text and the check are tried on a copy; cases_ is not touched before store().
        LoadCase edited = before;
        const QString text = value.toString();
        if (const QString why = cellProblem(index, text); !why.isEmpty())
            throw ConversionError(why.toStdString());
        // Safe to dereference after cellProblem() found nothing, except for an empty optional
        // cell, which is turned into "not given" below without calling this.
        const auto number = [&text] { return *readCaseNumber(text.trimmed()); };
        if (column == ColName)
            edited.name = oneLine(text);
        else if (column == ColNEd)
            edited.NEd = number();
        else if (column == ColMEd)
            edited.MEd = number();
        else
            edited.*optionalInput(column) = text.trimmed().isEmpty() ? std::nullopt : std::optional(number());
        // With results present, a case that cannot be checked throws here, before anything is
        // stored. With none, the edit goes in unchecked and store() tries the whole list again if
        // there are curves.
        std::optional<ColumnCaseCheck> checked = checks_.empty() ? std::nullopt : check(edited);
        store(at, std::move(edited), std::move(checked));
        changed = true;
    });
    if (changed)
        emit caseEdited(at, before);
    return changed;
}

QString LoadCaseModel::resultTip(const ColumnCaseCheck &check) const
{
    if (!check.NRdMax)
        return {};
    return tr("NEd above NRd,max = %1 kN: the section cannot carry the axial force")
        .arg(fixed(*check.NRdMax, kForceDecimals));
}

std::vector<int> LoadCaseModel::sameNameRows(std::size_t at) const
{
    // Built on first use and kept until names or places change: data() asks for every name cell,
    // for its tip and its colour, and a search of the list each time would grow with the square of
    // its length.
    if (!rowsOfNames_) {
        std::unordered_map<std::string, std::vector<int>> rows;
        for (std::size_t k = 0; k < cases_.size(); ++k)
            if (!cases_[k].name.empty())
                rows[cases_[k].name].push_back(static_cast<int>(k) + 1);
        // Unnamed cases were passed over above and names used once go here, so a name that is not
        // found below has no double.
        std::erase_if(rows, [](const auto &entry) { return entry.second.size() < 2; });
        rowsOfNames_ = std::move(rows);
    }
    const auto found = rowsOfNames_->find(cases_[at].name);
    if (found == rowsOfNames_->end())
        return {};
    std::vector<int> others = found->second;
    // The case's own row is taken out: with the name in rows 2 and 5, the case of row 2 gets 5.
    std::erase(others, static_cast<int>(at) + 1);
    return others;
}

void LoadCaseModel::namesChanged()
{
    rowsOfNames_.reset();
    // One new name can set or clear the mark of any other row, so the whole column is repainted.
    // ColName serves as a position here, which holds because layout() puts it first.
    if (!cases_.empty())
        emit dataChanged(index(1, ColName), index(rowCount() - 1, ColName));
}

QString LoadCaseModel::cellProblem(const QModelIndex &index, const QString &text) const
{
    if (!index.isValid() || index.column() >= columnCount())
        return {};
    const Column column = columnAt(index.column());
    const QString trimmed = text.trimmed();
    // An empty optional cell is a valid input meaning "not given". NEd and MEd have no such state,
    // so an empty text there is read like any other.
    if (column == ColName || (optionalInput(column) && trimmed.isEmpty()))
        return {};
    try {
        // The reader refuses in two ways: no number leads to the messages below, while an
        // exception carries its own reason, to which the text is added.
        if (readCaseNumber(trimmed))
            return {};
    } catch (const FloatingPointError &e) {
        return QString::fromUtf8(e.what()) + QStringLiteral(": '") + text + u'\'';
    }
    return optionalInput(column)
               ? tr("'%1' is not a number: type it with a decimal comma or point (120,5 or 4 500), "
                    "or leave the cell empty")
                     .arg(text)
               : tr("'%1' is not a number: type it with a decimal comma or point (120,5 or 4 500)").arg(text);
}

void LoadCaseModel::setCase(std::size_t at, LoadCase loadCase)
{
    // Undo and redo come through here, so unlike setData() this does not turn a case down: a
    // failed check leaves `checked` empty, and store() takes the case all the same.
    std::optional<ColumnCaseCheck> checked;
    try {
        checked = checks_.empty() ? std::nullopt : check(loadCase);
    } catch (const FloatingPointError &) {
        // Checked again with every case below, which names it among the problems.
    }
    store(at, std::move(loadCase), std::move(checked));
}

void LoadCaseModel::store(std::size_t at, LoadCase loadCase, std::optional<ColumnCaseCheck> checked)
{
    // Has to be read before the old case is overwritten.
    const bool renamed = cases_[at].name != loadCase.name;
    cases_[at] = std::move(loadCase);
    bool everyRow = false;
    if (checked) {
        // Both callers pass a check only when checks_ is filled, so the place exists; gridErrors_
        // has the same length whenever exact curves are set as well.
        checks_[at] = std::move(*checked);
        if (exactCurves_)
            gridErrors_[at] = gridErrorOf(cases_[at], checks_[at]);
    } else if (curves_) {
        recheckAll(); // perhaps the edit mends the case the check could not take
        everyRow = true;
    }
    const int row = static_cast<int>(at) + 1;
    // After a full recheck the results of every row may have changed, the design point's included;
    // otherwise only the edited row is repainted.
    emit dataChanged(index(everyRow ? 0 : row, 0), index(everyRow ? rowCount() - 1 : row, columnCount() - 1));
    if (renamed)
        namesChanged();
    // Comes last, as it may reset the model: without a member, the undo of a cleared M01 can bring
    // back the moment columns, and clearing the last one removes them.
    relayout();
}

void LoadCaseModel::setCases(std::vector<LoadCase> cases)
{
    // Cases, results and columns change within one reset, so the view does not meet new rows with
    // old results. The columns come after the cases, on which layout() depends.
    beginResetModel();
    cases_ = std::move(cases);
    rowsOfNames_.reset();
    recheckAll();
    columns_ = layout();
    endResetModel();
}

void LoadCaseModel::insertCases(std::size_t at, const std::vector<LoadCase> &cases)
{
    if (cases.empty())
        return;
    // A place past the end appends.
    at = std::min(at, cases_.size());
    if (std::any_of(cases.begin(), cases.end(), hasOtherMoments) && columnIndex(ColM01) < 0) {
        // New columns: the table is laid out anew.
        std::vector<LoadCase> all = cases_;
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(at), cases.begin(), cases.end());
        setCases(std::move(all));
        return;
    }
    // Checked before anything is inserted: a case the check cannot take inserts nothing.
    const std::vector<ColumnCaseCheck> added = checkedNew(cases);
    // The view counts table rows, one above the places in the list: two cases put at 0 become rows
    // 1 and 2.
    const int first = static_cast<int>(at) + 1;
    beginInsertRows({}, first, first + static_cast<int>(cases.size()) - 1);
    cases_.insert(cases_.begin() + static_cast<std::ptrdiff_t>(at), cases.begin(), cases.end());
    // `added` is empty while nothing can be checked; checks_ is then empty too and stays so, which
    // data() reads as "no results".
    checks_.insert(checks_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    // Inserted one by one at at + k, so each comparison lands at the place of its case.
    if (exactCurves_ && !added.empty())
        for (std::size_t k = 0; k < cases.size(); ++k)
            gridErrors_.insert(gridErrors_.begin() + static_cast<std::ptrdiff_t>(at + k),
                               gridErrorOf(cases[k], added[k]));
    endInsertRows();
    namesChanged();
}

void LoadCaseModel::removeRowsOf(std::vector<int> rows)
{
    // From the last row up, each stretch of neighbouring rows at once.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // A repeated row would break the count of neighbours, which must fall by exactly one.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // The design point's row cannot be removed, and rows beyond the table are passed over. The
    // bound is taken before any removal, while the row numbers still fit the table.
    std::erase_if(rows, [this](int row) { return row < 1 || row >= rowCount(); });
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        // For rows 7, 6 and 3 the first stretch is 6 to 7, the second is 3 alone. Working upwards
        // leaves the numbers of the rows still to be removed unchanged.
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] - 1)
            ++j;
        const int last = rows[i];
        const int first = rows[j];
        beginRemoveRows({}, first, last);
        // Row first is the case first - 1 and the end is exclusive: rows 6 to 7 erase the cases 5
        // and 6.
        cases_.erase(cases_.begin() + (first - 1), cases_.begin() + last);
        if (!checks_.empty())
            checks_.erase(checks_.begin() + (first - 1), checks_.begin() + last);
        if (!gridErrors_.empty())
            gridErrors_.erase(gridErrors_.begin() + (first - 1), gridErrors_.begin() + last);
        endRemoveRows();
        i = j + 1;
    }
    // Also true when there are no curves; recheckAll() then leaves the results empty.
    if (checks_.empty() && !cases_.empty()) {
        // Perhaps a removed case was the one the check could not take.
        recheckAll();
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    namesChanged();
}

bool LoadCaseModel::isSortColumn(Column column)
{
    return column == ColName || column == ColNEd || column == ColMEd || column == ColEta;
}

std::vector<LoadCase> LoadCaseModel::sortedCases(Column column, Qt::SortOrder order) const
{
    // The lengths differ only when there are cases without results, so an empty list passes.
    if (column == ColEta && checks_.size() != cases_.size())
        throw Error(tr("The cases have no η to sort by: calculate the curves first (%1)")
                        .arg(napis(Napis::Oblicz, jezyk_))
                        .toStdString());
    // Places are sorted instead of cases, so that the comparison can reach the results and the
    // prepared names by index.
    std::vector<std::size_t> places(cases_.size());
    for (std::size_t k = 0; k < places.size(); ++k)
        places[k] = k;
    std::vector<QString> names;
    // Converted once here rather than in each comparison, of which a sort makes many for every
    // name.
    if (column == ColName)
        for (const LoadCase &loadCase : cases_)
            names.push_back(fromUtf8(loadCase.name));
    const auto eta = [this](std::size_t k) {
        const auto &normal = checks_[k].normal;
        return normal ? std::optional(normal->eta) : std::nullopt;
    };
    const auto before = [&](std::size_t a, std::size_t b) {
        switch (column) {
        case ColName:
            return namesInOrder(names[a], names[b]) < 0;
        case ColNEd:
            return cases_[a].NEd < cases_[b].NEd;
        case ColMEd:
            return cases_[a].MEd < cases_[b].MEd;
        default:
            // A case without η comes before none, so two of them count as alike, as the sort
            // requires. The pair with one η missing is settled before this is called.
            return eta(a) && (!eta(b) || *eta(a) < *eta(b));
        }
    };
    // Descending turns the comparison round, so that cases alike still keep their order;
    // a case without η stays last either way.
    std::stable_sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) {
        // η of 0.5, none and 0.9 gives 0.5, 0.9, none ascending and 0.9, 0.5, none descending.
        if (column == ColEta && eta(a).has_value() != eta(b).has_value())
            return eta(a).has_value();
        return order == Qt::AscendingOrder ? before(a, b) : before(b, a);
    });
    // The model keeps its order; the sorted copy takes effect only when it is handed to
    // setCases().
    std::vector<LoadCase> sorted;
    sorted.reserve(places.size());
    for (const std::size_t k : places)
        sorted.push_back(cases_[k]);
    return sorted;
}

void LoadCaseModel::setDesignPoint(std::optional<LoadCase> point, const QString &textNEd, const QString &textMEd)
{
    designPoint_ = std::move(point);
    textNEd_ = textNEd;
    textMEd_ = textMEd;
    // Cleared first, so that a point that is gone or cannot be checked does not keep the results
    // of the one before.
    designCheck_.reset();
    designGridError_.reset();
    // A problem of the member or of a single case leaves the design row unchecked, just as
    // recheckAll() does.
    if (designPoint_ && problems_.empty())
        checkDesignPoint();
    emit dataChanged(index(0, 0), index(0, columnCount() - 1));
}

void LoadCaseModel::setCurves(std::optional<CheckedCurves> curves, const ColumnSection &section,
                              const IntegrationOptions &options)
{
    // When the curves are withdrawn the fire columns stay as they were, so the table keeps its
    // shape until new curves tell otherwise.
    const bool fire = curves ? curves->fire.has_value() : fireColumns_;
    beginResetModel();
    curves_.reset();
    // Built anew by emplace(), which needs the type to be copy constructible but not assignable.
    if (curves)
        curves_.emplace(*curves);
    // Exact curves belong to the curves they were compared with. Dropping them before recheckAll()
    // keeps new results from being measured against old ones; setExactCurves() brings the next.
    exactCurves_.reset();
    section_ = section;
    options_ = options;
    fireColumns_ = fire;
    recheckAll();
    columns_ = layout();
    endResetModel();
}

void LoadCaseModel::setMemberTexts(const MemberTexts &texts)
{
    beginResetModel();
    memberTexts_ = texts;
    // What cannot be taken from the texts is kept in member_.problems, and recheckAll() stops on
    // it before checking a case.
    member_ = readMember(texts);
    recheckAll();
    columns_ = layout();
    endResetModel();
}

void LoadCaseModel::setLanguage(int jezyk)
{
    jezyk_ = jezyk;
    recheckAll(); // the problems' lines are in the language
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void LoadCaseModel::setExactCurves(std::optional<CheckedCurves> exact)
{
    exactCurves_.reset();
    if (exact)
        exactCurves_.emplace(*exact);
    // Only the comparison is renewed; the results in checks_ come from the current curves and
    // stay.
    recheckGridErrors();
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void LoadCaseModel::setNoVerdict(bool noVerdict)
{
    // Changes only what is shown: the checks are kept, so verdicts return without a new
    // calculation once this is lifted.
    noVerdict_ = noVerdict;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

std::vector<LoadCaseMarker> LoadCaseModel::markers() const
{
    if (noVerdict_)
        return {};
    return columnCaseMarkers(cases_, checks_, hasMember());
}

QByteArray LoadCaseModel::resultsTable() const
{
    // With results missing, problems_ tells the two reasons apart: empty means that there are no
    // curves yet, otherwise its first line is given as the cause.
    if (checks_.size() != cases_.size())
        throw Error((problems_.empty()
                         ? tr("The load cases have no results: calculate the curves first (%1)")
                               .arg(napis(Napis::Oblicz, jezyk_))
                         : tr("The load cases have no verdict: %1").arg(QString::fromStdString(problems_.front())))
                        .toStdString());
    return formatLoadCaseTable(cases_, checks_, loadCaseColumns(cases_, member_.member, fireColumns_));
}

std::vector<std::string> LoadCaseModel::derivation(int row) const
{
    const bool designRow = row == 0;
    // A row without results gives an empty list, where momentCurvature() throws with the reason.
    if (row < 0 || row >= rowCount() || (designRow ? !designCheck_ : checks_.empty()))
        return {};
    LoadCase loadCase = designRow ? *designPoint_ : cases_[static_cast<std::size_t>(row - 1)];
    if (designRow)
        loadCase.name = napis(Napis::PunktZPol, jezyk_).toStdString(); // named as its row
    const ColumnCaseCheck &check = designRow ? *designCheck_ : checks_[static_cast<std::size_t>(row - 1)];
    // The section and options are those kept by setCurves(), with which the check itself was made.
    return columnDerivation(section_, member_.member, loadCase, check, translated, options_);
}

CaseMomentCurvature LoadCaseModel::momentCurvature(int row) const
{
    // The tests build on each other: with curves and no problems every user row has its check, so
    // after the test of the row the index into checks_ below is valid.
    if (!curves_)
        throw Error(tr("The load cases' results are out of date: calculate the curves first (%1)")
                        .arg(napis(Napis::Oblicz, jezyk_))
                        .toStdString());
    if (!problems_.empty())
        throw Error(
            tr("The load cases have no verdict: %1").arg(QString::fromStdString(problems_.front())).toStdString());
    if (row < 0 || row >= rowCount() || (row == 0 && !designPoint_))
        throw Error(
            tr("Select a load case in the table: its moment–curvature curves are drawn at its NEd").toStdString());
    const bool designRow = row == 0;
    // A point can be set and still have no check, because checkDesignPoint() swallows its failure.
    if (designRow && !designCheck_)
        throw Error(tr("The design point of the fields has no check: its NEd or MEd is not a number").toStdString());
    const LoadCase &loadCase = designRow ? *designPoint_ : cases_[static_cast<std::size_t>(row - 1)];
    const ColumnCaseCheck &check = designRow ? *designCheck_ : checks_[static_cast<std::size_t>(row - 1)];
    return caseMomentCurvature(section_, member_.member, loadCase, check, options_);
}

std::vector<ColumnCaseCheck> LoadCaseModel::checkedNew(const std::vector<LoadCase> &cases) const
{
    // Empty here means "nothing to check with", not a failure; insertCases() then adds the cases
    // without results.
    if (!curves_ || !problems_.empty())
        return {};
    try {
        return checkColumnCases(section_, member_.member, cases, *curves_, options_);
    } catch (const ColumnCaseFailure &e) {
        // The index counts within the cases handed in, not within the model's list. Thrown as
        // Error, which names the case and is what putBack() catches.
        throw Error(caseFailure(cases[e.caseIndex], e));
    }
}

std::optional<ColumnCaseCheck> LoadCaseModel::check(const LoadCase &loadCase) const
{
    // Only the member's own problems stop the check; a case that cannot be taken leaves as an
    // exception, and each caller decides what it means.
    if (!curves_ || !member_.problems.empty())
        return std::nullopt;
    return checkColumnCase(section_, member_.member, loadCase, *curves_, options_);
}

std::optional<ColumnCaseCheck> LoadCaseModel::gridErrorOf(const LoadCase &loadCase, const ColumnCaseCheck &grid) const
{
    if (!exactCurves_ || !grid.normal)
        return std::nullopt;
    // Checks the same case with the exact curves and returns that whole check, not a difference,
    // so that the tip can set both results side by side. Nothing comes back when the difference
    // does not matter.
    ColumnCaseCheck exact = checkColumnCase(section_, member_.member, loadCase, *exactCurves_, options_);
    return gridErrorMatters(grid, exact) ? std::optional(std::move(exact)) : std::nullopt;
}

void LoadCaseModel::recheckGridErrors()
{
    gridErrors_.clear();
    designGridError_.reset();
    if (!exactCurves_ || checks_.size() != cases_.size())
        return;
    // Cases without an error get an empty entry, so that place k keeps belonging to case k.
    for (std::size_t k = 0; k < cases_.size(); ++k)
        gridErrors_.push_back(gridErrorOf(cases_[k], checks_[k]));
    if (designCheck_)
        designGridError_ = gridErrorOf(*designPoint_, *designCheck_);
}

void LoadCaseModel::recheckAll()
{
    // Cleared before anything else, so that each early return below leaves no result of an older
    // state behind.
    checks_.clear();
    designCheck_.reset();
    gridErrors_.clear();
    designGridError_.reset();
    // The list is rebuilt from the member's problems, which also drops the line of a case that
    // failed last time.
    problems_ = memberProblemLines(member_.problems, translated);
    if (!curves_ || !problems_.empty())
        return;
    try {
        // All or nothing: one failing case leaves checks_ empty, the whole table without results
        // and that case named in problems_. Removing or editing it runs the check again.
        checks_ = checkColumnCases(section_, member_.member, cases_, *curves_, options_);
    } catch (const ColumnCaseFailure &e) {
        problems_.push_back(caseFailure(cases_[e.caseIndex], e));
        return;
    }
    // Has to come before recheckGridErrors(), which compares the design point only if its check is
    // there.
    if (designPoint_)
        checkDesignPoint();
    recheckGridErrors();
}

void LoadCaseModel::checkDesignPoint()
{
    // Callers make sure that there is a point. Its failure stays out of problems_, where a line
    // would take the verdict from the user's cases too.
    try {
        designCheck_ = check(*designPoint_);
        if (designCheck_ && exactCurves_)
            designGridError_ = gridErrorOf(*designPoint_, *designCheck_);
    } catch (const FloatingPointError &) {
        // The design point's row stays without values, as for a text that is no number.
    }
}

} // namespace zw
