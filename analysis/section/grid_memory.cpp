#include "analysis/section/grid_memory.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace zw {

namespace {

// Below the size of a huge page a block gains nothing from its own mapping; from the free
// store it reuses memory that earlier grids of the process already touched.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

} // namespace

GridArena::GridArena(std::size_t bytes) : size_(bytes), mapped_(bytes >= kHugePage)
{
    if (!mapped_) {
        begin_ = static_cast<std::byte *>(::operator new(size_));
        return;
    }
    void *p = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    // Only advice: where the kernel offers no huge pages the block works as it is.
    madvise(p, size_, MADV_HUGEPAGE);
    begin_ = static_cast<std::byte *>(p);
}

GridArena::~GridArena()
{
    if (mapped_)
        munmap(begin_, size_);
    else
        ::operator delete(begin_);
}

void *GridArena::take(std::size_t bytes)
{
    constexpr std::size_t align = alignof(std::max_align_t);
    const std::size_t start = (used_ + align - 1) / align * align;
    if (start > size_ || bytes > size_ - start)
        return nullptr;
    used_ = start + bytes;
    return begin_ + start;
}

bool GridArena::owns(const void *p) const
{
    const auto at = reinterpret_cast<std::uintptr_t>(p), begin = reinterpret_cast<std::uintptr_t>(begin_);
    return at >= begin && at - begin < size_;
}

} // namespace zw
