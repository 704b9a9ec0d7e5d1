#include "analysis/member/moment_curvature.h"

#include "analysis/section/checked_double.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace zw {

namespace {

// The 8-point Gauss–Legendre rule on [−1, 1], its positive nodes and their weights.
constexpr std::array kNode{0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
constexpr std::array kWeight{0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};

struct Sums {
    double N = 0;  // MN
    double M = 0;  // MNm
    double dN = 0; // MN per ‰
    double dM = 0; // MNm per ‰
};

// Adds the concrete between the heights y1 < y2 on one side of the centre (both ≥ 0 or
// both ≤ 0). With y = ±(R − t²) the chord width 2 √(R² − y²) becomes 2 t √(2R − t²) and
// dy = 2 t dt: the square root's end at the circle's edge disappears, and 2R − t² stays
// at least R, so the integrand is smooth in t.
void addConcrete(double y1, double y2, double R, double eps0, double kappa, const GeneralConcrete &concrete, Sums &sum)
{
    const double side = y1 + y2 >= 0 ? 1.0 : -1.0;
    const double from = std::sqrt(std::max(0.0, R - side * y1));
    const double to = std::sqrt(std::max(0.0, R - side * y2));
    const double c = (from + to) / 2;
    const double h = (from - to) / 2; // its sign is that of dy/dt's orientation, which cancels
    double N = 0, M = 0, dN = 0, dM = 0;
    for (std::size_t k = 0; k < kNode.size(); ++k) {
        for (const double sign : {1.0, -1.0}) {
            const double t = c + sign * h * kNode[k];
            const double t2 = t * t;
            const double y = side * (R - t2);
            const double eps = eps0 + kappa * y;
            const double w = kWeight[k] * 4 * t2 * std::sqrt(2 * R - t2);
            const auto [sigma, tangent] = concreteStressAndTangent(concrete, eps);
            N += w * sigma;
            M += w * sigma * y;
            dN += w * tangent;
            dM += w * tangent * y;
        }
    }
    const double scale = std::fabs(h);
    sum.N += scale * N;
    sum.M += scale * M;
    sum.dN += scale * dN;
    sum.dM += scale * dM;
}

// Adds the concrete between the heights lower < upper, split at the centre and at the
// level where the law passes its peak.
void addConcreteBetween(double lower, double upper, double peak, double R, double eps0, double kappa,
                        const GeneralConcrete &concrete, Sums &sum)
{
    std::array<double, 4> cuts{lower, 0, peak, upper};
    std::sort(cuts.begin() + 1, cuts.begin() + 3);
    double from = lower;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const double to = std::min(cuts[i], upper);
        if (to > from) {
            addConcrete(from, to, R, eps0, kappa, concrete, sum);
            from = to;
        }
    }
}

} // namespace

SectionForces sectionForces(const BentSection &s, const GeneralConcrete &concrete, double eps0, double kappa)
{
    const double R = s.D / 2;
    Sums sum;
    if (kappa == 0) {
        const double area = std::numbers::pi * R * R;
        sum.N = area * concreteStress(concrete, eps0);
        sum.dN = area * concreteTangent(concrete, eps0);
    } else if (R > 0) {
        // Compressed above the neutral axis y = −ε0/κ; the law passes its peak where
        // ε = εc1', whose level splits the depth in two smooth pieces.
        const double lower = std::max(-R, -eps0 / kappa);
        if (lower < R)
            addConcreteBetween(lower, R, (concrete.epsC1Ef - eps0) / kappa, R, eps0, kappa, concrete, sum);
    }
    for (const double y : s.barY) {
        const double eps = eps0 + kappa * y;
        const double elastic = s.Es * eps; // GPa · ‰ = MPa
        const bool yielded = std::fabs(elastic) >= s.fyd;
        double sigma = yielded ? std::copysign(s.fyd, elastic) : elastic;
        double tangent = yielded ? 0 : s.Es;
        if (s.net && s.barsInConcrete) {
            const auto [displaced, displacedTangent] = concreteStressAndTangent(concrete, eps);
            sigma -= displaced;
            tangent -= displacedTangent;
        }
        sum.N += sigma * s.A0;
        sum.M += sigma * s.A0 * y;
        sum.dN += tangent * s.A0;
        sum.dM += tangent * s.A0 * y;
    }
    return {checked::finite(sum.N * 1000), checked::finite(sum.M * 1000), checked::finite(sum.dN * 1000),
            checked::finite(sum.dM * 1000)};
}

namespace {

// ‰, a Newton step of ε0 this small ends the search for ε0 (what it leaves, of the order of
// its square, is below 1e-9 of the strains).
constexpr double kFinalStep = 1e-5;
// Samples of ε0 tried, from the lowest up, when the top fibre's limit does not carry N.
constexpr int kSamples = 24;
// Relative width of the bracket at which the search for the end of the curve stops.
constexpr double kKappaTolerance = 1e-11;

// The smallest ε0 carrying N at a curvature, for one section, law and force.
class EpsSolver {
public:
    EpsSolver(const BentSection &section, const GeneralConcrete &concrete, double N) : s_(section), c_(concrete), N_(N)
    {
        const double steel = s_.A0 * static_cast<double>(s_.barY.size()) * s_.fyd * 1000;
        epsYd_ = s_.Es > 0 ? s_.fyd / s_.Es : 0;
        // Below −εyd − κ R every bar yields in tension and no concrete is compressed.
        lowestN_ = s_.Es > 0 ? -steel : 0;
        tolerance_ = 1e-11 * (std::fabs(N) + steel + std::numbers::pi * s_.D * s_.D / 4 * c_.fcd * 1000);
    }

    // Whether any ε0 carries N: the force lies above what the bars carry all yielded in tension.
    bool possible() const { return N_ > lowestN_; }

    double lowest(double kappa) const { return -epsYd_ - kappa * s_.D / 2 - 1; }
    double limit(double kappa) const { return c_.epsCu1Ef - kappa * s_.D / 2; }

    // N(ε0 at the top fibre's limit) − N: ≥ 0 where the limit carries N.
    double atLimit(double kappa) const { return sectionForces(s_, c_, limit(kappa), kappa).N - N_; }

    // The point at κ, by Newton's method from the guess kept within a bracket; none when no
    // ε0 up to the top fibre's limit carries N.
    std::optional<CurvePoint> solve(double kappa, double guess) const
    {
        return search(kappa, lowest(kappa), limit(kappa), false, guess);
    }

    // The point at κ = 0, the smallest ε0 carrying N found by scanning up from the lowest.
    std::optional<CurvePoint> solveStraight() const
    {
        double lo = lowest(0), hi = limit(0);
        if (!bracket(0, lo, hi))
            return std::nullopt;
        return search(0, lo, hi, true, (lo + hi) / 2);
    }

private:
    // Newton's method from the guess within [lo, hi], N not carried at lo, and carried at hi
    // when `hiCarries`.
    std::optional<CurvePoint> search(double kappa, double lo, double hi, bool hiCarries, double guess) const
    {
        double x = std::clamp(guess, lo, hi);
        SectionForces f = sectionForces(s_, c_, x, kappa);
        for (int iteration = 0; iteration < 200; ++iteration) {
            const double g = f.N - N_;
            if (std::fabs(g) <= tolerance_ || hi - lo <= 1e-14 * (1 + std::fabs(hi)))
                return CurvePoint{kappa, f.M, x};
            if (g < 0) {
                lo = x;
            } else {
                hi = x;
                hiCarries = true;
            }
            const double newton = f.dNdEps > 0 ? x - g / f.dNdEps : hi + 1;
            // A step this small leaves an error of its square: taken with the tangent of M
            // instead of a further evaluation.
            if (newton > lo && newton < hi && std::fabs(newton - x) <= kFinalStep)
                return CurvePoint{kappa, f.M + f.dMdEps * (newton - x), newton};
            if (newton > lo && newton < hi) {
                x = newton;
            } else if (hiCarries) {
                x = (lo + hi) / 2;
            } else {
                // Newton's method points beyond the limit: is N carried there at all?
                if (!bracket(kappa, lo, hi))
                    return std::nullopt;
                hiCarries = true;
                x = hi;
            }
            f = sectionForces(s_, c_, x, kappa);
        }
        return CurvePoint{kappa, f.M, x};
    }

    // With N not carried at lo: hi becomes the top fibre's limit when that carries N, else the
    // first of evenly spaced samples from lo up that does (lo the one before); false when none does.
    bool bracket(double kappa, double &lo, double &hi) const
    {
        const double top = limit(kappa);
        if (atLimit(kappa) >= 0) {
            hi = top;
            return true;
        }
        const double from = lo;
        for (int i = 1; i <= kSamples; ++i) {
            const double x = from + (top - from) * i / (kSamples + 1);
            if (sectionForces(s_, c_, x, kappa).N - N_ >= 0) {
                hi = x;
                return true;
            }
            lo = x;
        }
        return false;
    }

    const BentSection &s_;
    const GeneralConcrete &c_;
    double N_;
    double epsYd_ = 0;
    double lowestN_ = 0;
    double tolerance_ = 0;
};

// The guess of ε0 at κ from the last points: the parabola through the last three (the
// straight line through two, the last value alone).
double extrapolated(const std::vector<CurvePoint> &points, double kappa)
{
    const std::size_t n = points.size();
    if (n < 2)
        return points.back().eps0;
    const CurvePoint &b = points[n - 2], &c = points[n - 1];
    const double slope = (c.eps0 - b.eps0) / (c.kappa - b.kappa);
    if (n < 3)
        return c.eps0 + slope * (kappa - c.kappa);
    const CurvePoint &a = points[n - 3];
    const double bend = (slope - (b.eps0 - a.eps0) / (b.kappa - a.kappa)) / (c.kappa - a.kappa);
    return c.eps0 + slope * (kappa - c.kappa) + bend * (kappa - c.kappa) * (kappa - b.kappa);
}

} // namespace

std::optional<CurvePoint> curvePointAt(const BentSection &section, const GeneralConcrete &concrete, double N,
                                       double kappa)
{
    const EpsSolver solver(section, concrete, checked::finite(N));
    const std::optional<CurvePoint> start = solver.possible() ? solver.solveStraight() : std::nullopt;
    if (!start || kappa == 0)
        return start;
    return solver.solve(checked::finite(kappa), start->eps0);
}

MomentCurvature momentCurvature(const BentSection &section, const GeneralConcrete &concrete, double N, int count)
{
    MomentCurvature curve;
    curve.N = checked::finite(N);
    const EpsSolver solver(section, concrete, N);
    const std::optional<CurvePoint> start = solver.possible() ? solver.solveStraight() : std::nullopt;
    if (!start)
        return curve;
    count = std::max(count, 3);

    // The end: curvatures doubled from a typical one until N is no longer carried, then the
    // bracket narrowed, on the top fibre's limit where it carries N at the last carried
    // curvature (the regular end at εcu1'), else on whether N is carried at all.
    double carried = 0;
    CurvePoint last = *start;
    // About the curvature of εcu1' at the top with a yielded bar (2,5 ‰) at the bottom.
    double beyond = checked::div(concrete.epsCu1Ef + 2.5, section.D);
    for (int doubling = 0;; ++doubling) {
        const std::optional<CurvePoint> p = solver.solve(beyond, last.eps0);
        if (!p)
            break;
        if (doubling == 60)
            throw FloatingPointError(kOverflow);
        carried = beyond;
        last = *p;
        beyond *= 2;
    }
    const bool regular = solver.atLimit(carried) >= 0;
    double kappaEnd = carried;
    if (regular) {
        // Regula falsi (Illinois) on the limit's force, which falls through 0 at the end.
        double a = carried, b = beyond, fa = solver.atLimit(a), fb = solver.atLimit(b);
        int side = 0;
        for (int iteration = 0; iteration < 200 && b - a > kKappaTolerance * b; ++iteration) {
            const double x = std::clamp((a * fb - b * fa) / (fb - fa), a, b);
            const double fx = solver.atLimit(x);
            if (fx >= 0) {
                a = x;
                fa = fx;
                if (side == 1)
                    fb /= 2;
                side = 1;
            } else {
                b = x;
                fb = fx;
                if (side == -1)
                    fa /= 2;
                side = -1;
            }
            if (fx == 0)
                break;
        }
        kappaEnd = a;
    } else {
        double a = carried, b = beyond;
        while (b - a > kKappaTolerance * b) {
            const double x = (a + b) / 2;
            if (const std::optional<CurvePoint> p = solver.solve(x, last.eps0)) {
                a = x;
                last = *p;
            } else {
                b = x;
            }
        }
        kappaEnd = a;
    }

    std::vector<CurvePoint> &points = curve.points;
    points.reserve(static_cast<std::size_t>(count) + 1);
    points.push_back(*start);
    for (int i = 1; i < count; ++i) {
        const double kappa = kappaEnd * i / (count - 1);
        std::optional<CurvePoint> p = solver.solve(kappa, extrapolated(points, kappa));
        if (!p) {
            // N ceased to be carried before the top fibre's limit: the end lies after the
            // last point.
            double a = points.back().kappa, b = kappa;
            while (b - a > kKappaTolerance * b) {
                const double x = (a + b) / 2;
                if (const std::optional<CurvePoint> q = solver.solve(x, points.back().eps0))
                    a = x, p = q;
                else
                    b = x;
            }
            if (p)
                points.push_back(*p);
            break;
        }
        if (i == count - 1 && regular)
            p = CurvePoint{kappa, sectionForces(section, concrete, solver.limit(kappa), kappa).M, solver.limit(kappa)};
        points.push_back(*p);
    }

    const CurvePoint &endPoint = points.back();
    curve.end = endPoint.eps0 + endPoint.kappa * section.D / 2 >= concrete.epsCu1Ef * (1 - 1e-7)
                    ? CurveEnd::UltimateStrain
                    : CurveEnd::AxialForceNotCarried;

    // The largest moment between the points: by successive parabolas through the best point
    // and its neighbours, the best found added in its place.
    auto largest = std::max_element(points.begin(), points.end(),
                                    [](const CurvePoint &a, const CurvePoint &b) { return a.M < b.M; });
    std::size_t peak = static_cast<std::size_t>(largest - points.begin());
    if (peak > 0 && peak + 1 < points.size()) {
        CurvePoint a = points[peak - 1], b = points[peak], c = points[peak + 1];
        bool found = false;
        for (int iteration = 0; iteration < 12; ++iteration) {
            const double d1 = (b.M - a.M) / (b.kappa - a.kappa), d2 = (c.M - b.M) / (c.kappa - b.kappa);
            const double bend = (d2 - d1) / (c.kappa - a.kappa);
            if (!(bend < 0))
                break;
            const double kappa = std::clamp((a.kappa + b.kappa) / 2 - d1 / (2 * bend), a.kappa, c.kappa);
            if (std::fabs(kappa - b.kappa) <= 1e-9 * c.kappa || kappa == a.kappa || kappa == c.kappa)
                break;
            const std::optional<CurvePoint> p = solver.solve(kappa, b.eps0);
            if (!p)
                break;
            if (p->M > b.M) {
                (kappa < b.kappa ? c : a) = b;
                b = *p;
                found = true;
            } else {
                (kappa < b.kappa ? a : c) = *p;
            }
        }
        if (found) {
            const auto at = std::upper_bound(points.begin(), points.end(), b.kappa,
                                             [](double k, const CurvePoint &q) { return k < q.kappa; });
            peak = static_cast<std::size_t>(points.insert(at, b) - points.begin());
        }
    }
    curve.peak = peak;
    return curve;
}

std::optional<double> risingCurvatureAt(const MomentCurvature &curve, double M)
{
    if (curve.points.empty() || !(M <= curve.Mmax()))
        return std::nullopt;
    const CurvePoint *below = &curve.points.front();
    if (M <= below->M)
        return 0.0;
    for (std::size_t i = 1; i <= curve.peak; ++i) {
        const CurvePoint &p = curve.points[i];
        if (p.M >= M)
            return below->kappa + (p.kappa - below->kappa) * (M - below->M) / (p.M - below->M);
        if (p.M > below->M)
            below = &p;
    }
    return curve.points[curve.peak].kappa;
}

} // namespace zw
