#pragma once
// A single-producer, single-consumer ring of trivially copyable items.
// One thread writes, one other thread reads; neither ever blocks or
// allocates after construction, which is what the audio callback needs.
#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

template <class T>
class SpscRing {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    // The capacity is rounded up to a power of two.
    explicit SpscRing(size_t capacity) {
        size_t c = 1;
        while (c < capacity) c <<= 1;
        mask_ = c - 1;
        items_ = std::make_unique<T[]>(c);
    }
    SpscRing(const SpscRing&) = delete;
    SpscRing& operator=(const SpscRing&) = delete;

    size_t capacity() const { return mask_ + 1; }
    size_t readAvailable() const {
        return write_.load(std::memory_order_acquire) - read_.load(std::memory_order_relaxed);
    }
    size_t writeAvailable() const {
        return capacity() - (write_.load(std::memory_order_relaxed) - read_.load(std::memory_order_acquire));
    }

    // Producer side. Returns how many items were written.
    size_t write(const T* src, size_t n) {
        size_t w = write_.load(std::memory_order_relaxed);
        size_t free = capacity() - (w - read_.load(std::memory_order_acquire));
        if (n > free) n = free;
        for (size_t i = 0; i < n; ++i) items_[(w + i) & mask_] = src[i];
        write_.store(w + n, std::memory_order_release);
        return n;
    }
    bool push(const T& item) { return write(&item, 1) == 1; }

    // Consumer side. Returns how many items were read.
    size_t read(T* dst, size_t n) {
        size_t r = read_.load(std::memory_order_relaxed);
        size_t avail = write_.load(std::memory_order_acquire) - r;
        if (n > avail) n = avail;
        for (size_t i = 0; i < n; ++i) dst[i] = items_[(r + i) & mask_];
        read_.store(r + n, std::memory_order_release);
        return n;
    }
    bool pop(T& item) { return read(&item, 1) == 1; }

private:
    std::unique_ptr<T[]> items_;
    size_t mask_ = 0;
    alignas(64) std::atomic<size_t> write_{0};
    alignas(64) std::atomic<size_t> read_{0};
};

}  // namespace engine
