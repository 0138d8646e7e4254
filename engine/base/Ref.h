#pragma once
// Intrusive reference counting with an autorelease pool.
//
// Every engine object derives from Ref. A new object starts with one
// reference owned by its creator. Creators that hand an object out call
// autorelease(): the pool gives up that reference when it is drained at the
// end of the frame, so an object that nothing retained by then is freed.
// RefPtr<T> is the RAII holder used everywhere outside the engine's own
// parent/child bookkeeping.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++refCount_; }
    void release();
    Ref* autorelease();
    int refCount() const { return refCount_; }

private:
    int refCount_ = 1;
};

// Drained by the director at the end of every frame (and by tests by hand).
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object) { objects_.push_back(object); }
    // Releases every pending object once. Objects autoreleased while
    // draining are released in the same drain.
    void drain();
    std::size_t pending() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

// Holds one reference. Adopting a fresh object (refCount 1 from `new`) uses
// RefPtr<T>::adopt so the count is not bumped twice.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : p_(o.p_) {
        if (p_) p_->retain();
    }
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : p_(o.get()) {
        if (p_) p_->retain();
    }
    ~RefPtr() {
        if (p_) p_->release();
    }

    static RefPtr adopt(T* p) {
        RefPtr r;
        r.p_ = p;
        return r;
    }

    RefPtr& operator=(const RefPtr& o) {
        reset(o.p_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            T* old = p_;
            p_ = std::exchange(o.p_, nullptr);
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        reset(p);
        return *this;
    }

    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = p_;
        p_ = p;
        if (old) old->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }

private:
    T* p_ = nullptr;
};

// Creates a T with `new`, runs its init(args...), autoreleases it and
// returns it; returns nullptr (and frees it) when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* p = new T();
    if (!p->init(std::forward<Args>(args)...)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

}  // namespace engine
