#include "analysis/section/indexed_curve.h"

#include "analysis/section/curve_crossings.h"
#include "analysis/member/load_cases.h"

#include <algorithm>
#include <cmath>

namespace zw {

namespace {

// Directions are ordered by a pseudo-angle: as the angle from the M axis runs over
// (-pi, pi], it runs over (-2, 2] (-1 straight down, 0 along M, 1 straight up), at a
// fraction of atan2's cost, changing at between half and all of the angle's rate.
// Ranges are widened by far more than its rounding, so that a ray the exact side test
// finds on a segment always finds the segment among the candidates.
constexpr double kAngleMargin = 1e-9;
constexpr double kHalfTurn = 2;

double pseudoAngle(double M, double N)
{
    const double sum = std::fabs(M) + std::fabs(N);
    // Halved where the sum would be beyond a double, which leaves the ratio as it is.
    const double r = std::isinf(sum) ? 0.5 * N / (0.5 * std::fabs(M) + 0.5 * std::fabs(N)) : N / sum;
    return M >= 0 ? r : N >= 0 ? 2 - r : -2 - r;
}

std::vector<IndexedCurve::KeyRange> rangesOfN(const TTab_SilaMoment &curve)
{
    std::vector<IndexedCurve::KeyRange> ranges;
    for (std::uint32_t i = 0; i + 1 < curve.size(); ++i)
        ranges.push_back({std::min(curve[i].N, curve[i + 1].N), std::max(curve[i].N, curve[i + 1].N), i});
    return ranges;
}

// The pseudo-angles of the segments, each range also shifted by a full turn where it runs
// over -2 or 2; segments that pass by the origin go to `nearOrigin`.
std::vector<IndexedCurve::KeyRange> rangesOfAngle(const TTab_SilaMoment &curve, std::vector<std::uint32_t> &nearOrigin)
{
    std::vector<IndexedCurve::KeyRange> ranges;
    const auto atOrigin = [](const TSilaMoment &p) { return p.M == 0 && p.N == 0; };
    for (std::uint32_t i = 0; i + 1 < curve.size(); ++i) {
        const TSilaMoment &a = curve[i], &b = curve[i + 1];
        const double from = pseudoAngle(a.M, a.N);
        double turn = pseudoAngle(b.M, b.N) - from;
        if (turn > kHalfTurn)
            turn -= 2 * kHalfTurn;
        else if (turn < -kHalfTurn)
            turn += 2 * kHalfTurn;
        if (atOrigin(a) || atOrigin(b) || std::fabs(turn) >= kHalfTurn - kAngleMargin) {
            nearOrigin.push_back(i);
            continue;
        }
        const double lo = std::min(from, from + turn) - kAngleMargin, hi = std::max(from, from + turn) + kAngleMargin;
        ranges.push_back({lo, hi, i});
        if (hi > kHalfTurn)
            ranges.push_back({lo - 2 * kHalfTurn, hi - 2 * kHalfTurn, i});
        if (lo < -kHalfTurn)
            ranges.push_back({lo + 2 * kHalfTurn, hi + 2 * kHalfTurn, i});
    }
    return ranges;
}

} // namespace

IndexedCurve::SegmentLookup::SegmentLookup(const std::vector<KeyRange> &ranges, std::size_t buckets)
    : buckets_(std::max<std::size_t>(buckets, 1))
{
    if (ranges.empty())
        return;
    lo_ = ranges.front().lo;
    hi_ = ranges.front().hi;
    for (const KeyRange &range : ranges) {
        lo_ = std::min(lo_, range.lo);
        hi_ = std::max(hi_, range.hi);
    }
    width_ = (hi_ - lo_) / static_cast<double>(buckets_);
    // bucketOf never decreases as the key grows, so a key within a range finds a bucket
    // that the range was entered in.
    std::vector<std::vector<std::uint32_t>> meeting(buckets_);
    for (const KeyRange &range : ranges)
        for (std::size_t k = bucketOf(range.lo); k <= bucketOf(range.hi); ++k)
            meeting[k].push_back(range.segment);
    offsets_.push_back(0);
    for (const auto &segments : meeting) {
        members_.insert(members_.end(), segments.begin(), segments.end());
        offsets_.push_back(static_cast<std::uint32_t>(members_.size()));
    }
}

std::size_t IndexedCurve::SegmentLookup::bucketOf(double key) const
{
    // Keys all alike, or spread beyond a double's range: one bucket holds every segment.
    if (!(width_ > 0) || !std::isfinite(width_))
        return 0;
    return std::min(static_cast<std::size_t>((key - lo_) / width_), buckets_ - 1);
}

std::span<const std::uint32_t> IndexedCurve::SegmentLookup::candidates(double key) const
{
    if (offsets_.empty() || !(key >= lo_ && key <= hi_))
        return {};
    const std::size_t k = bucketOf(key);
    return std::span(members_).subspan(offsets_[k], offsets_[k + 1] - offsets_[k]);
}

IndexedCurve::IndexedCurve(const TTab_SilaMoment &curve)
    : curve_(curve), size_(crossing::sizeOf(curve)), byN_(rangesOfN(curve), 8 * curve.size()),
      byAngle_(rangesOfAngle(curve, nearOrigin_), 8 * curve.size())
{
}

std::optional<double> IndexedCurve::momentCapacityAt(double N) const
{
    if (curve_.size() < 2)
        return zw::momentCapacityAt(curve_, N);
    std::optional<double> best;
    for (const std::uint32_t i : byN_.candidates(N))
        crossing::raiseMomentAt(curve_[i], curve_[i + 1], N, best);
    return best;
}

IndexedCurves::IndexedCurves(const CheckedCurves &curves)
    : A(curves.A), B(curves.B),
      fire(curves.fire ? std::optional(std::array{IndexedCurve((*curves.fire)[0]), IndexedCurve((*curves.fire)[1])})
                       : std::nullopt)
{
}

double IndexedCurve::utilisationAlongRay(double N, double M) const
{
    if (M == 0 || curve_.size() < 2)
        return zw::utilisationAlongRay(curve_, N, M);
    return crossing::rayUtilisation(curve_, size_, N, M, [&](const auto &visit) {
        for (const std::uint32_t i : byAngle_.candidates(pseudoAngle(std::fabs(M), N)))
            visit(i);
        for (const std::uint32_t i : nearOrigin_)
            visit(i);
    });
}

} // namespace zw
