#pragma once
// The bytes this thread asks of operator new while a count is open: what a
// piece of work copies, the same on every run of the same work, where its
// time is not. A test of typing reads with it whether a key's cost grows
// with the text already there (a copy of the whole text at each key).
//
// It replaces the program's operator new and delete (the forms without an
// alignment; they go to malloc and free, as the library's own do), so it is
// included in exactly one source of a test program; a second is a link
// error, not a silent second count. Other threads' allocations (a test
// server's) are not counted.
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>

namespace koz_test {

inline thread_local std::size_t* allocationCounter = nullptr;

// Counts from its making to its end, on the thread that made it; counts do
// not nest.
class AllocationCount {
public:
    AllocationCount() { allocationCounter = &bytes_; }
    ~AllocationCount() { allocationCounter = nullptr; }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    std::size_t bytes() const { return bytes_; }

private:
    std::size_t bytes_ = 0;
};

// What 200 keys allocate, each pressed by `press` (which lets the screen
// react), typed onto a text of `syllables` × "가" that `fill` sets, after 20
// keys that let the screen take up the new text: a typing test compares a
// long text's figure with a short one's.
inline std::size_t bytesOfKeysOnto(std::size_t syllables, const std::function<void(const std::string&)>& fill,
                                   const std::function<void()>& press) {
    std::string text;
    for (std::size_t i = 0; i < syllables; ++i) text += "가";
    fill(text);
    for (int key = 0; key < 20; ++key) press();
    AllocationCount count;
    for (int key = 0; key < 200; ++key) press();
    return count.bytes();
}

inline void* countedAllocation(std::size_t size) noexcept {
    if (allocationCounter) *allocationCounter += size;
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace koz_test

void* operator new(std::size_t size) {
    if (void* p = koz_test::countedAllocation(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = koz_test::countedAllocation(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return koz_test::countedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return koz_test::countedAllocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
