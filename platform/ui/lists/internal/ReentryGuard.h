#pragma once

// Holds a list's flag up for the length of one pass, so the pass a callback
// would start again from inside itself (a cell that, laid out, asks its list
// to lay out) finds the flag up and returns at once. Only the guard that
// raised the flag lowers it, however the pass ends. Main thread only.
class ReentryGuard {
public:
    explicit ReentryGuard(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
    ~ReentryGuard() {
        if (entered_) flag_ = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

    // False when another pass already holds the flag.
    bool entered() const { return entered_; }

private:
    bool& flag_;
    bool entered_;
};
