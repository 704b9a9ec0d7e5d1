#pragma once
// Memory for the section grid: one block for all its rows, which the kernel may back with
// huge pages, so a fine grid costs a few dozen page faults instead of tens of thousands.
// A coarse grid's block comes from the free store.

#include <cstddef>
#include <memory>

namespace zw {

// A block handed out front to back; released as a whole when its last user goes.
class GridArena {
public:
    // Throws std::bad_alloc when the system has no such block to give.
    explicit GridArena(std::size_t bytes);
    ~GridArena();
    GridArena(const GridArena &) = delete;
    GridArena &operator=(const GridArena &) = delete;

    // The next `bytes` (aligned for any cell type), or nullptr when the block is used up.
    void *take(std::size_t bytes);
    bool owns(const void *p) const;

private:
    std::byte *begin_;
    std::size_t size_;
    bool mapped_; // a block of its own from the kernel, not from the free store
    std::size_t used_ = 0;
};

// Rows allocated from a shared arena; without one, or past its end, from the free store.
template <typename T>
struct GridAllocator {
    using value_type = T;
    std::shared_ptr<GridArena> arena;

    GridAllocator() = default;
    explicit GridAllocator(std::shared_ptr<GridArena> a) : arena(std::move(a)) {}
    template <typename U>
    GridAllocator(const GridAllocator<U> &other) : arena(other.arena)
    {
    }

    T *allocate(std::size_t n)
    {
        if (arena)
            if (void *p = arena->take(n * sizeof(T)))
                return static_cast<T *>(p);
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T *p, std::size_t n)
    {
        if (!arena || !arena->owns(p))
            std::allocator<T>().deallocate(p, n);
    }
    template <typename U>
    bool operator==(const GridAllocator<U> &other) const
    {
        return arena == other.arena;
    }
};

} // namespace zw
