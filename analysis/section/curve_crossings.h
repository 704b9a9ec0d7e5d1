#pragma once
// Where a level of N, or a ray from the origin, meets one segment of a curve's polyline:
// the arithmetic shared by the check over every segment and the indexed one, so that both
// give the same bits.

#include "analysis/section/calculation_records.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zw::crossing {

// Raises `best` to the M of the segment a-b at N = level: an end on the level gives its own
// M as it stands, a level strictly between the ends the interpolated M.
inline void raiseMomentAt(const TSilaMoment &a, const TSilaMoment &b, double level, std::optional<double> &best)
{
    const auto raise = [&best](double M) {
        if (!best || M > *best)
            best = M;
    };
    if (a.N == level)
        raise(a.M);
    if (b.N == level)
        raise(b.M);
    if ((a.N < level && level < b.N) || (b.N < level && level < a.N))
        raise(a.M + (level - a.N) / (b.N - a.N) * (b.M - a.M));
}

// The ray from the origin through P = (m, n) with m > 0, in the arithmetic `Real`.
template <typename Real>
struct Ray {
    Real m, n, pp;
    Ray(double M, double N) : m(M), n(N), pp(m * m + n * n) {}
    // Which side of the ray's line a point lies on; 0 on the line.
    Real side(const TSilaMoment &v) const { return m * v.N - n * v.M; }
    // The t of the point t·P nearest to (M, N).
    Real along(Real M, Real N) const { return (M * m + N * n) / pp; }
};

// Lowers `t` to where the ray meets the segment a-b, for a meeting at t >= 0. An end on
// the ray's line is taken as it stands, so a case placed on a point of the curve meets it
// at exactly t = 1. The side of an end is computed alike for both segments sharing it, so
// a ray through a point of the curve never slips between the two.
template <typename Real>
void lowerRayHit(const Ray<Real> &ray, const TSilaMoment &a, const TSilaMoment &b, Real &t)
{
    const Real sa = ray.side(a), sb = ray.side(b);
    if ((sa > 0 && sb > 0) || (sa < 0 && sb < 0))
        return;
    Real hit;
    if (sa == 0 && sb == 0) {
        // The segment lies on the ray's line: its nearer end, or the origin when it lies on it.
        const Real ta = ray.along(a.M, a.N), tb = ray.along(b.M, b.N);
        const Real lo = ta < tb ? ta : tb, hi = ta < tb ? tb : ta;
        hit = lo <= 0 && hi >= 0 ? 0 : lo;
    } else if (sa == 0) {
        hit = ray.along(a.M, a.N);
    } else if (sb == 0) {
        hit = ray.along(b.M, b.N);
    } else {
        const Real w = sa / (sa - sb);
        hit = ray.along(a.M + w * (static_cast<Real>(b.M) - a.M), a.N + w * (static_cast<Real>(b.N) - a.N));
    }
    if (hit >= 0 && hit < t)
        t = hit;
}

// The largest size of a coordinate of the curve.
inline double sizeOf(const TTab_SilaMoment &curve)
{
    double size = 0;
    for (const TSilaMoment &p : curve)
        size = std::max({size, std::fabs(p.M), std::fabs(p.N)});
    return size;
}

// The utilisation along the ray through (|M|, N), M != 0, from the segments (by their first
// entry) that `forEachSegment` hands to its argument. In double arithmetic where no product
// of a case's and the curve's coordinates can overflow or vanish, else in extended precision.
// The nearest meeting gives 1 / t; none is +infinity (nothing carries the case), and so is a
// curve through the origin (nothing is carried along this ray).
template <typename ForEachSegment>
double rayUtilisation(const TTab_SilaMoment &curve, double curveSize, double N, double M,
                      const ForEachSegment &forEachSegment)
{
    const auto nearest = [&]<typename Real>(Real) {
        const Ray<Real> ray(std::fabs(M), N);
        Real t = std::numeric_limits<Real>::infinity();
        forEachSegment([&](std::size_t i) { lowerRayHit(ray, curve[i], curve[i + 1], t); });
        return t == std::numeric_limits<Real>::infinity() || t == 0 ? std::numeric_limits<double>::infinity()
                                                                    : static_cast<double>(1 / t);
    };
    const double size = std::max(std::fabs(M), std::fabs(N));
    const bool doubleSuffices = size >= 1e-100 && size <= 1e100 && curveSize <= 1e100;
    return doubleSuffices ? nearest(0.0) : nearest(0.0L);
}

// The ray along the N axis (MEd = 0) meets the curve at its ends: the last entry for
// compression, the first for tension; an end on the other side carries nothing.
inline double utilisationOnAxis(const TTab_SilaMoment &curve, double N)
{
    if (N == 0)
        return 0;
    const double end = curve.empty() ? 0 : N > 0 ? curve.back().N : curve.front().N;
    if ((N > 0) != (end > 0) || end == 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(static_cast<long double>(N) / end);
}

} // namespace zw::crossing
