#include "analysis/section/exact_concrete.h"

#include "analysis/section/unt_struktury.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zw {

namespace {

// Points of the Gauss–Legendre rule. On the whole circle the integrand of the parabola
// with n = 2 is a trigonometric polynomial of degree 5 in θ, which 12 points integrate
// to the last digits of a double.
constexpr int kPoints = 12;
constexpr int kPairs = kPoints / 2;

// Levels of the geometric splitting towards a power singularity, each a quarter of the
// last: the innermost piece is 4^-12 of the whole (below 1e-7), and under the
// singularity (y_c2 − y)^n with n ≥ 1.4 it carries less than 1e-16 of the piece.
constexpr int kLevels = 12;

// The positive nodes of the rule on [−1, 1] and their weights; the others are their mirrors.
struct GaussRule {
    std::array<double, kPairs> node{};
    std::array<double, kPairs> weight{};
};

// Newton's method on the Legendre polynomial from the usual first guesses.
GaussRule legendreRule()
{
    GaussRule rule;
    const long double pi = std::numbers::pi_v<long double>;
    for (int k = 0; k < kPairs; ++k) {
        long double x = std::cos(pi * (k + 0.75L) / (kPoints + 0.5L));
        long double derivative = 1;
        for (int iteration = 0; iteration < 100; ++iteration) {
            long double p0 = 1, p1 = x;
            for (int j = 2; j <= kPoints; ++j) {
                const long double p2 = ((2 * j - 1) * x * p1 - (j - 1) * p0) / j;
                p0 = p1;
                p1 = p2;
            }
            derivative = kPoints * (x * p1 - p0) / (x * x - 1);
            const long double step = p1 / derivative;
            x -= step;
            if (std::fabs(step) < 1e-19L)
                break;
        }
        rule.node[static_cast<std::size_t>(k)] = static_cast<double>(x);
        rule.weight[static_cast<std::size_t>(k)] = static_cast<double>(2 / ((1 - x * x) * derivative * derivative));
    }
    return rule;
}

const GaussRule &gaussRule()
{
    static const GaussRule rule = legendreRule();
    return rule;
}

// Adds ∫ σ(y) · 2 R² cos² θ dθ over θ in [a, b] to N, and the same times y to M.
// The nodes come in mirrored pairs c ± h t, whose sines and cosines follow from those
// of c and h t.
template <typename Stress>
void addPiece(double a, double b, double R, Stress stress, ConcreteResultant &sum)
{
    const GaussRule &rule = gaussRule();
    const double c = (a + b) / 2;
    const double h = (b - a) / 2;
    const double sinC = std::sin(c);
    const double cosC = std::cos(c);
    const double scale = 2 * R * R * h;
    long double N = 0, M = 0;
    for (std::size_t k = 0; k < kPairs; ++k) {
        const double u = h * rule.node[k];
        const double sinU = std::sin(u);
        const double cosU = std::cos(u);
        for (const double sign : {1.0, -1.0}) {
            const double sinT = sinC * cosU + sign * cosC * sinU;
            const double cosT = cosC * cosU - sign * sinC * sinU;
            const double y = R * sinT;
            const double force = rule.weight[k] * stress(y) * cosT * cosT;
            N += force;
            M += static_cast<long double>(force) * y;
        }
    }
    sum.N += scale * N;
    sum.M += scale * M;
}

double angleOf(long double y, double R)
{
    return std::asin(static_cast<double>(std::clamp<long double>(y / R, -1, 1)));
}

} // namespace

ConcreteResultant exactConcrete(const StrainPlane &plane, double R, const ConcreteLaw &law, double fcd)
{
    ConcreteResultant sum;
    if (!(R > 0))
        return sum;
    // ε(y) = factor (y − y0) / divisor rises upwards: no concrete stress below y0, the
    // parabola from y0 up to yC2 (where ε = εc2), the plateau fcd above.
    const long double slope = plane.factor / plane.divisor; // ‰ per m
    const long double yC2 = plane.y0 + law.epsC2 / slope;
    const long double lower = std::max<long double>(-R, plane.y0);
    const long double upper = std::min<long double>(R, yC2);

    if (lower < upper) {
        // 1 − ε/εc2 = (yC2 − y) · slope / εc2, from 1 at y0 to 0 at yC2.
        const long double perMetre = slope / law.epsC2;
        const bool whole = law.n == std::floor(law.n);
        const auto parabola = [&](double y) {
            const double t = static_cast<double>(std::clamp<long double>((yC2 - y) * perMetre, 0, 1));
            return fcd * (1 - (law.n == 2 ? t * t : std::pow(t, law.n)));
        };
        const double a = angleOf(lower, R);
        const double b = angleOf(upper, R);
        if (whole) {
            addPiece(a, b, R, parabola, sum);
        } else {
            // (yC2 − y)^n is not smooth at yC2, which is b or, when the parabola reaches
            // the top, lies just beyond it: pieces shrinking by a quarter towards b.
            double from = a;
            double length = b - a;
            for (int level = 0; level < kLevels; ++level) {
                length /= 4;
                addPiece(from, b - length, R, parabola, sum);
                from = b - length;
            }
            addPiece(from, b, R, parabola, sum);
        }
    }

    const long double plateauLower = std::max<long double>(-R, yC2);
    if (plateauLower < R)
        addPiece(
            angleOf(plateauLower, R), std::numbers::pi / 2, R, [fcd](double) { return fcd; }, sum);
    return sum;
}

const std::vector<ConcreteResultant> &exactConcreteOfDepths(ConcreteSums &last, const TTab_Ksi &ksi, double D, double R,
                                                            const ConcreteLaw &law, double fcd)
{
    std::vector<long double> key(ksi.begin(), ksi.end());
    key.insert(key.end(), {D, R, fcd, law.n, law.epsC2, law.epsCu2, law.rho});
    if (last.sums.size() == ksi.size() && last.key == key)
        return last.sums;
    std::vector<ConcreteResultant> concrete(ksi.size());
    for (std::size_t i = 0; i < ksi.size(); ++i)
        concrete[i] = exactConcrete(strainPlane(ksi[i], D, law), R, law, fcd);
    last = {std::move(key), std::move(concrete)};
    return last.sums;
}

} // namespace zw
