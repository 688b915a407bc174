#pragma once

#include <functional>
#include <memory>

class DisposeBag;

// The handle of one subscription: disposing it ends the subscription by
// running the clean-up it was made with. The clean-up runs at most once, on
// the first dispose(); later calls do nothing. Dropping the last reference
// does not dispose it — put it in a DisposeBag for that. Made only through
// create(), so a bag can always share it. Main thread only, as every binding
// here.
class Disposable final : public std::enable_shared_from_this<Disposable> {
public:
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    [[nodiscard]] static std::shared_ptr<Disposable> create(std::function<void()> onDispose = {}) {
        return std::shared_ptr<Disposable>(new Disposable(std::move(onDispose)));
    }

    void dispose();
    bool isDisposed() const { return disposed_; }
    // Hands this subscription to the bag, which disposes it when it goes.
    void disposed(DisposeBag& bag);

private:
    explicit Disposable(std::function<void()> onDispose) : onDispose_(std::move(onDispose)) {}

    std::function<void()> onDispose_;
    bool disposed_ = false;
};
