#pragma once

#include <QRect>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zw {

// The pixels of an image that boxes already cover, one bit each, so that a box is tested
// against all of them in a few words a row however many are crowded there. Boxes are
// clipped to the image; only boxes inside it are asked about.
class PixelMask {
public:
    explicit PixelMask(QRect image)
        : image_(image), words_((image.width() + 63) / 64),
          bits_(static_cast<std::size_t>(words_) * static_cast<std::size_t>(std::max(0, image.height())))
    {
    }

    void add(const QRect &box)
    {
        visit(*this, box, [](std::uint64_t &word, std::uint64_t bits) {
            word |= bits;
            return false;
        });
    }

    bool hits(const QRect &box) const
    {
        return visit(*this, box, [](std::uint64_t word, std::uint64_t bits) { return (word & bits) != 0; });
    }

private:
    // Calls `each` with every word of the box's rows and the box's bits in it, until it says stop.
    template <typename Self, typename Each>
    static bool visit(Self &self, const QRect &whole, Each each)
    {
        const QRect box = whole & self.image_;
        if (box.isEmpty())
            return false;
        const int left = box.left() - self.image_.left();
        const int right = box.right() - self.image_.left();
        for (int y = box.top() - self.image_.top(); y <= box.bottom() - self.image_.top(); ++y) {
            auto *row = self.bits_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(self.words_);
            for (int w = left / 64; w <= right / 64; ++w) {
                const int from = std::max(left, w * 64) - w * 64;
                const int to = std::min(right, w * 64 + 63) - w * 64;
                const std::uint64_t bits = (~std::uint64_t{0} >> (63 - (to - from))) << from;
                if (each(row[w], bits))
                    return true;
            }
        }
        return false;
    }

    QRect image_;
    int words_;
    std::vector<std::uint64_t> bits_;
};

} // namespace zw
