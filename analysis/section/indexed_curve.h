#pragma once
// A curve prepared once for many load cases: the same answers as momentCapacityAt and
// utilisationAlongRay, bit for bit, found among the few segments that can meet a level of
// N or a ray instead of among all 128.

#include "analysis/section/calculation_records.h"
#include "analysis/member/load_cases.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zw {

class IndexedCurve {
public:
    explicit IndexedCurve(const TTab_SilaMoment &curve);

    std::optional<double> momentCapacityAt(double N) const;
    double utilisationAlongRay(double N, double M) const;
    const TTab_SilaMoment &curve() const { return curve_; }

    // The segments (by their first entry) whose key range [lo, hi] holds a key.
    struct KeyRange {
        double lo = 0, hi = 0;
        std::uint32_t segment = 0;
    };
    // Equal buckets over the span of the keys, each listing the segments whose range meets
    // it: a key finds its bucket by one division, without a search whose branches mislead
    // the processor.
    class SegmentLookup {
    public:
        SegmentLookup(const std::vector<KeyRange> &ranges, std::size_t buckets);
        // Every segment whose range holds `key`, perhaps with some neighbours.
        std::span<const std::uint32_t> candidates(double key) const;

    private:
        std::size_t bucketOf(double key) const;

        double lo_ = 0, hi_ = 0, width_ = 0; // the span of the keys, and of one bucket
        std::size_t buckets_ = 1;
        std::vector<std::uint32_t> offsets_; // where each bucket starts in members_; empty for no range
        std::vector<std::uint32_t> members_; // the segments meeting each bucket
    };

private:
    TTab_SilaMoment curve_;
    double size_; // the largest size of a coordinate, which chooses the arithmetic of a ray
    // Segments through or next to the origin, which a ray of any angle may meet; filled
    // while byAngle_ is built, so declared before it.
    std::vector<std::uint32_t> nearOrigin_;
    SegmentLookup byN_;     // by the N each segment spans
    SegmentLookup byAngle_; // by the angle, seen from the origin, that each segment spans
};

// The curves of a run prepared for the checks of load cases: preparing the four curves
// takes as long as checking a few hundred cases, so a caller that checks cases against the
// same curves again and again (a table whose cases change, each case of a list one by one)
// prepares them once, when the curves come, and keeps them with them.
struct IndexedCurves {
    explicit IndexedCurves(const CheckedCurves &curves);

    IndexedCurve A;
    IndexedCurve B;
    std::optional<std::array<IndexedCurve, 2>> fire; // layout A, then B
};

} // namespace zw
