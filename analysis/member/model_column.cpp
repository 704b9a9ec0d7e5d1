#include "analysis/member/model_column.h"

#include "analysis/member/second_order.h"

#include "analysis/section/checked_double.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace zw {

namespace {

// Newton's iterations on the deflection before the column is taken as not in equilibrium.
// Away from the loss of equilibrium a handful converge; next to it each only halves the
// error, and 40 still take an error of 1 m below the tolerance (2^-40 ≈ 1e-12).
constexpr int kIterations = 40;

// κ(M) from the rising branch of a curve: the points up to the largest moment, each kept
// only where the moment exceeds all before it.
class CurvatureOfMoment {
public:
    explicit CurvatureOfMoment(const MomentCurvature &curve)
    {
        for (std::size_t i = 0; i <= curve.peak && i < curve.points.size(); ++i)
            if (M_.empty() || curve.points[i].M > M_.back()) {
                M_.push_back(curve.points[i].M);
                kappa_.push_back(curve.points[i].kappa);
            }
    }

    bool exists() const { return !M_.empty(); }
    double Mmax() const { return M_.empty() ? 0 : M_.back(); }

    // κ (1/km) and dκ/dM (1/km per kNm) at 0 ≤ M ≤ Mmax; κ = 0 below the curve's first moment.
    std::pair<double, double> at(double M) const
    {
        if (M <= M_.front())
            return {kappa_.front(), 0};
        const std::size_t i = std::min<std::size_t>(
            static_cast<std::size_t>(std::upper_bound(M_.begin(), M_.end(), M) - M_.begin()), M_.size() - 1);
        const double slope = (kappa_[i] - kappa_[i - 1]) / (M_[i] - M_[i - 1]);
        return {kappa_[i - 1] + slope * (M - M_[i - 1]), slope};
    }

private:
    std::vector<double> M_;
    std::vector<double> kappa_;
};

// The model column of one layout: its curves at a load level, and the solution of the
// deflection there.
class ModelColumn {
public:
    ModelColumn(const BentSection &section, const GeneralConcrete &concrete, const ColumnMember &member,
                const ResolvedCase &loadCase, int segments, int curvePoints)
        : section_(section), turned_(turnedUpsideDown(section)), concrete_(concrete), l0_(member.l0),
          ei_(member.l0 / 400), loads_(loadCase), segments_(segments), curvePoints_(curvePoints),
          symmetric_(section.barY.size() % 2 == 0)
    {
    }

    const MomentCurvature &designCurve()
    {
        curveAt(1);
        return positive_;
    }

    // The shape under λ times the design loads, from the deflection `start` (empty: none);
    // none without equilibrium.
    std::optional<ColumnShape> shapeAt(double lambda, std::vector<double> &y)
    {
        curveAt(lambda);
        const CurvatureOfMoment positive(positive_);
        if (!positive.exists())
            return std::nullopt;
        std::optional<CurvatureOfMoment> negative;
        const double N = lambda * loads_.NEd;
        const double M01 = lambda * loads_.M01, M02 = lambda * loads_.M02;
        const int m = segments_;
        const auto nodes = static_cast<std::size_t>(m) + 1;
        std::vector<double> M0(nodes), kappa(nodes), slope(nodes), M(nodes);
        for (std::size_t j = 0; j < nodes; ++j) {
            const double t = static_cast<double>(j) / m;
            M0[j] = checked::finite(M01 + (M02 - M01) * t + N * ei_ * std::sin(std::numbers::pi * t));
        }
        y.resize(nodes, 0.0);
        // Numerov: y[j−1] − 2 y[j] + y[j+1] = −h²/12 (κ[j−1] + 10 κ[j] + κ[j+1]), κ in 1/km.
        const double h = l0_ / m;
        const double c = h * h / 12 / 1000;
        std::vector<double> sub(nodes), diag(nodes), super(nodes), rhs(nodes);
        double smallestStep = std::numeric_limits<double>::infinity();
        int wandering = 0;
        for (int iteration = 0; iteration < kIterations; ++iteration) {
            for (std::size_t j = 0; j < nodes; ++j) {
                M[j] = M0[j] + N * y[j];
                if (M[j] >= 0) {
                    if (M[j] > positive.Mmax())
                        return std::nullopt;
                    std::tie(kappa[j], slope[j]) = positive.at(M[j]);
                } else {
                    if (!negative)
                        negative.emplace(negativeCurve(lambda));
                    if (!negative->exists() || -M[j] > negative->Mmax())
                        return std::nullopt;
                    const auto [k, s] = negative->at(-M[j]);
                    kappa[j] = -k;
                    slope[j] = s;
                }
            }
            // Newton's step on the interior nodes (Thomas' algorithm for the tridiagonal system).
            double largestStep = 0, largestY = 0;
            for (std::size_t j = 1; j + 1 < nodes; ++j) {
                sub[j] = 1 + c * N * slope[j - 1];
                diag[j] = -2 + 10 * c * N * slope[j];
                super[j] = 1 + c * N * slope[j + 1];
                rhs[j] = -(y[j - 1] - 2 * y[j] + y[j + 1] + c * (kappa[j - 1] + 10 * kappa[j] + kappa[j + 1]));
            }
            for (std::size_t j = 2; j + 1 < nodes; ++j) {
                const double w = sub[j] / diag[j - 1];
                diag[j] -= w * super[j - 1];
                rhs[j] -= w * rhs[j - 1];
            }
            for (std::size_t j = nodes - 2; j >= 1; --j) {
                const double step = (rhs[j] - (j + 2 < nodes ? super[j] * rhs[j + 1] : 0)) / diag[j];
                if (!std::isfinite(step))
                    return std::nullopt;
                rhs[j] = step;
                y[j] += step;
                largestStep = std::max(largestStep, std::fabs(step));
                largestY = std::max(largestY, std::fabs(y[j]));
            }
            if (largestStep <= 1e-13 + 1e-11 * largestY)
                return shapeOf(M0, N, y);
            // Converging, the steps shrink (next to the loss of equilibrium by half each);
            // steps no smaller than the smallest yet, three times running, wander.
            if (largestStep < smallestStep) {
                smallestStep = largestStep;
                wandering = 0;
            } else if (++wandering == 3) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

private:
    // The curves at λ NEd (the one of the turned section only when a moment turns negative).
    void curveAt(double lambda)
    {
        if (lambda == lambda_)
            return;
        lambda_ = lambda;
        positive_ = momentCurvature(section_, concrete_, lambda * loads_.NEd, curvePoints_);
        negativeDone_ = false;
    }

    CurvatureOfMoment negativeCurve(double lambda)
    {
        if (symmetric_)
            return CurvatureOfMoment(positive_);
        if (!negativeDone_) {
            negative_ = momentCurvature(turned_, concrete_, lambda * loads_.NEd, curvePoints_);
            negativeDone_ = true;
        }
        return CurvatureOfMoment(negative_);
    }

    // The largest |M| between the nodes, at the top of the parabola through the largest and
    // its neighbours, with the deflection there.
    ColumnShape shapeOf(const std::vector<double> &M0, double N, const std::vector<double> &y) const
    {
        const std::size_t last = y.size() - 1;
        std::vector<double> M(y.size());
        for (std::size_t j = 0; j <= last; ++j)
            M[j] = std::fabs(M0[j] + N * y[j]);
        const std::size_t j = static_cast<std::size_t>(std::max_element(M.begin(), M.end()) - M.begin());
        const double h = l0_ / static_cast<double>(last);
        ColumnShape shape{M[j], h * static_cast<double>(j), y[last / 2], y[j]};
        if (j > 0 && j < last) {
            const double bend = M[j - 1] - 2 * M[j] + M[j + 1];
            if (bend < 0) {
                const double delta = std::clamp(0.5 * (M[j - 1] - M[j + 1]) / bend, -1.0, 1.0);
                shape.MEdII = M[j] - 0.25 * (M[j - 1] - M[j + 1]) * delta;
                shape.sAtMax += delta * h;
                shape.deflectionAtMax = y[j] + delta * (y[j + 1] - y[j - 1]) / 2
                                        + delta * delta * (y[j + 1] - 2 * y[j] + y[j - 1]) / 2;
            }
        }
        return shape;
    }

    BentSection section_;
    BentSection turned_;
    const GeneralConcrete &concrete_;
    double l0_;
    double ei_;
    ResolvedCase loads_;
    int segments_;
    int curvePoints_;
    bool symmetric_;
    double lambda_ = std::numeric_limits<double>::quiet_NaN();
    MomentCurvature positive_;
    MomentCurvature negative_;
    bool negativeDone_ = false;
};

// Load factors beyond which the search stops: every λ up to 2^40 in equilibrium is a case
// without loads, none down to 2^-40 one that nothing carries.
constexpr double kLargestFactor = 0x1p40;
constexpr double kSmallestFactor = 0x1p-40;
// Relative width of the bracket of λfail.
constexpr double kLambdaTolerance = 1e-4;

GeneralLayout solveLayout(ModelColumn &column)
{
    GeneralLayout layout;
    const MomentCurvature &curve = column.designCurve();
    layout.Mmax = curve.Mmax();
    layout.curveEnd = curve.end;

    // Equilibrium at lo, none at hi; the deflection at lo starts every trial above it.
    std::vector<double> y, trial;
    layout.shape = column.shapeAt(1, y);
    double lo = 0, hi = 0;
    std::vector<double> below;
    if (layout.shape) {
        lo = 1;
        below = y;
        for (hi = 2;; hi *= 2) {
            trial = below;
            if (!column.shapeAt(hi, trial))
                break;
            if (hi >= kLargestFactor) {
                layout.lambdaFail = std::numeric_limits<double>::infinity();
                return layout;
            }
            lo = hi;
            below = trial;
        }
    } else {
        hi = 1;
        for (lo = 0.5;; lo /= 2) {
            below.clear();
            if (column.shapeAt(lo, below))
                break;
            if (lo <= kSmallestFactor) {
                layout.lambdaFail = 0;
                layout.eta = std::numeric_limits<double>::infinity();
                return layout;
            }
            hi = lo;
        }
    }
    while (hi - lo > kLambdaTolerance * lo) {
        const double mid = (lo + hi) / 2;
        trial = below;
        if (column.shapeAt(mid, trial)) {
            lo = mid;
            below = trial;
        } else {
            hi = mid;
        }
    }
    layout.lambdaFail = lo;
    layout.eta = 1 / lo;
    return layout;
}

} // namespace

std::optional<double> GeneralMethod::MEdII() const
{
    const GeneralLayout &layout = governingLayout();
    if (!layout.shape)
        return std::nullopt;
    return layout.shape->MEdII;
}

GeneralMethod generalMethod(const ColumnSection &section, const ColumnMember &member, const ColumnCase &loadCase,
                            const IntegrationOptions &options, const GeneralSettings &settings)
{
    if (!(member.l0 >= 0))
        throw FloatingPointError(kInvalidOperation);
    GeneralMethod result;
    result.resolved = resolveCase(loadCase, member);
    // φef of the case, from its causes when the member gives them.
    result.concrete = generalConcrete(section.fck, concreteDesignStrength(section),
                                      memberOfCase(section, member, result.resolved, loadCase.M0Eqp).phiEf);
    result.segments = std::max(2, settings.segments + settings.segments % 2);
    result.curvePoints = std::max(3, settings.curvePoints);
    result.ei = checked::finite(member.l0 / 400);
    for (const BarLayout layout : {BarLayout::A, BarLayout::B}) {
        ModelColumn column(bentSection(section, layout, options.net), result.concrete, member, result.resolved,
                           result.segments, result.curvePoints);
        result.layouts[layout == BarLayout::A ? 0 : 1] = solveLayout(column);
    }
    result.governing = result.layouts[1].lambdaFail < result.layouts[0].lambdaFail ? BarLayout::B : BarLayout::A;
    return result;
}

} // namespace zw
