#include "analysis/indexed_curve.h"

#include "analysis/curve_crossings.h"
#include "analysis/load_cases.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zw {

namespace {

// Angles are widened by far more than atan2's rounding, so that a ray the exact side test
// finds on a segment always finds the segment among the candidates.
constexpr double kAngleMargin = 1e-9;
constexpr double kPi = std::numbers::pi;

std::vector<IndexedCurve::KeyRange> rangesOfN(const TTab_SilaMoment &curve)
{
    std::vector<IndexedCurve::KeyRange> ranges;
    for (std::uint32_t i = 0; i + 1 < curve.size(); ++i)
        ranges.push_back({std::min(curve[i].N, curve[i + 1].N), std::max(curve[i].N, curve[i + 1].N), i});
    return ranges;
}

double angleOf(const TSilaMoment &point)
{
    return std::atan2(point.N, point.M);
}

// The angles of the segments in (-pi, pi], each range also shifted by a full turn where
// it runs over -pi or pi; segments that pass by the origin go to `nearOrigin`.
std::vector<IndexedCurve::KeyRange> rangesOfAngle(const TTab_SilaMoment &curve, std::vector<std::uint32_t> &nearOrigin)
{
    std::vector<IndexedCurve::KeyRange> ranges;
    const auto atOrigin = [](const TSilaMoment &p) { return p.M == 0 && p.N == 0; };
    for (std::uint32_t i = 0; i + 1 < curve.size(); ++i) {
        const TSilaMoment &a = curve[i], &b = curve[i + 1];
        const double from = angleOf(a);
        double turn = angleOf(b) - from;
        if (turn > kPi)
            turn -= 2 * kPi;
        else if (turn < -kPi)
            turn += 2 * kPi;
        if (atOrigin(a) || atOrigin(b) || std::fabs(turn) >= kPi - kAngleMargin) {
            nearOrigin.push_back(i);
            continue;
        }
        const double lo = std::min(from, from + turn) - kAngleMargin, hi = std::max(from, from + turn) + kAngleMargin;
        ranges.push_back({lo, hi, i});
        if (hi > kPi)
            ranges.push_back({lo - 2 * kPi, hi - 2 * kPi, i});
        if (lo < -kPi)
            ranges.push_back({lo + 2 * kPi, hi + 2 * kPi, i});
    }
    return ranges;
}

} // namespace

IndexedCurve::SegmentLookup::SegmentLookup(const std::vector<KeyRange> &ranges)
{
    for (const KeyRange &range : ranges) {
        cuts_.push_back(range.lo);
        cuts_.push_back(range.hi);
    }
    std::sort(cuts_.begin(), cuts_.end());
    cuts_.erase(std::unique(cuts_.begin(), cuts_.end()), cuts_.end());
    // Interval k is [cuts_[k], cuts_[k + 1]], closed, so that a key on a cut finds every
    // segment ending there in either neighbour; a single cut is one interval of its own.
    const std::size_t intervals = cuts_.size() < 2 ? cuts_.size() : cuts_.size() - 1;
    std::vector<std::vector<std::uint32_t>> meeting(intervals);
    for (const KeyRange &range : ranges) {
        const auto first = std::lower_bound(cuts_.begin(), cuts_.end(), range.lo) - cuts_.begin();
        const auto last = std::lower_bound(cuts_.begin(), cuts_.end(), range.hi) - cuts_.begin();
        for (auto k = std::max<std::ptrdiff_t>(first - 1, 0); k <= last && k < std::ssize(meeting); ++k)
            meeting[static_cast<std::size_t>(k)].push_back(range.segment);
    }
    offsets_.push_back(0);
    for (const auto &segments : meeting) {
        members_.insert(members_.end(), segments.begin(), segments.end());
        offsets_.push_back(static_cast<std::uint32_t>(members_.size()));
    }
}

std::span<const std::uint32_t> IndexedCurve::SegmentLookup::candidates(double key) const
{
    if (cuts_.empty() || !(key >= cuts_.front() && key <= cuts_.back()))
        return {};
    const auto above = std::upper_bound(cuts_.begin(), cuts_.end(), key) - cuts_.begin();
    const auto k = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(above - 1, 0, std::ssize(offsets_) - 2));
    return std::span(members_).subspan(offsets_[k], offsets_[k + 1] - offsets_[k]);
}

IndexedCurve::IndexedCurve(const TTab_SilaMoment &curve)
    : curve_(curve), byN_(rangesOfN(curve)), byAngle_(rangesOfAngle(curve, nearOrigin_))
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

double IndexedCurve::utilisationAlongRay(double N, double M) const
{
    if (M == 0 || curve_.size() < 2)
        return zw::utilisationAlongRay(curve_, N, M);
    const crossing::Ray ray(std::fabs(M), N);
    long double t = crossing::kNoHit;
    for (const std::uint32_t i : byAngle_.candidates(std::atan2(N, std::fabs(M))))
        crossing::lowerRayHit(ray, curve_[i], curve_[i + 1], t);
    for (const std::uint32_t i : nearOrigin_)
        crossing::lowerRayHit(ray, curve_[i], curve_[i + 1], t);
    return crossing::utilisationOf(t);
}

} // namespace zw
