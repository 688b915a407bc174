#include "traveler/ui/kit/Toast.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/views/UIView.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/ui/kit/ToastView.h"
#include "traveler/ui/kit/ToastWindow.h"

Toast::Toast(std::optional<std::string> text, double delay, double duration)
    : delay_(delay), duration_(duration), view_(std::make_shared<ToastView>()) {
    setText(std::move(text));
}

Toast::~Toast() = default;

std::shared_ptr<Toast> Toast::makeText(std::string text) { return makeText(std::move(text), 0, Delay::short_); }

std::shared_ptr<Toast> Toast::makeText(std::string text, double duration) {
    return makeText(std::move(text), 0, duration);
}

std::shared_ptr<Toast> Toast::makeText(std::optional<std::string> text, double delay, double duration) {
    return std::make_shared<Toast>(std::move(text), delay, duration);
}

std::optional<std::string> Toast::text() const { return view_ ? view_->text() : std::nullopt; }

void Toast::setText(std::optional<std::string> text) {
    if (view_) view_->setText(std::move(text));
}

void Toast::setView(std::shared_ptr<ToastView> view) {
    if (view) view_ = std::move(view);
}

void Toast::show() {
    ToastCenter::default_().add(std::static_pointer_cast<Toast>(shared_from_this()));
}

void Toast::start() {
    if (isFinished() || isCancelled() || isExecuting()) return;
    if (!RunLoop::isMainThread()) {
        std::weak_ptr<Toast> weak = std::static_pointer_cast<Toast>(shared_from_this());
        DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->start();
        });
        return;
    }
    main();
}

void Toast::main() {
    setExecuting(true);
    auto self = std::static_pointer_cast<Toast>(shared_from_this());
    DispatchQueue::main().async([self] { self->present(); });
}

void Toast::present() {
    if (isCancelled()) return;
    auto window = ToastWindow::shared();
    window->ensureVisible();
    view_->setNeedsLayout();
    view_->setAlpha(0);
    window->addSubview(view_);
    // The phone lays a new subview out before drawing it; nothing draws here.
    view_->layoutIfNeeded();
    auto self = std::static_pointer_cast<Toast>(shared_from_this());
    auto view = view_;
    UIView::animate(0.5, delay_, UIViewAnimationOptions::beginFromCurrentState, [view] { view->setAlpha(1); },
                    [self](bool) { self->holdThenFinish(); });
}

void Toast::holdThenFinish() {
    if (isCancelled()) return;
    auto self = std::static_pointer_cast<Toast>(shared_from_this());
    auto view = view_;
    // The hold is an animation to a value that changes nothing on screen.
    UIView::animate(duration_, 0, UIViewAnimationOptions::none, [view] { view->setAlpha(1.0001); },
                    [self, view](bool) {
                        if (self->isCancelled()) return;
                        self->finish();
                        UIView::animate(0.5, 0, UIViewAnimationOptions::none, [view] { view->setAlpha(0); },
                                        [self, view](bool) { view->removeFromSuperview(); });
                    });
}

void Toast::cancel() {
    const bool alreadyFinished = isFinished();
    Operation::cancel();
    if (!alreadyFinished) finish();
    if (view_) view_->removeFromSuperview();
}

void Toast::finish() {
    setExecuting(false);
    setFinished(true);
}

void Toast::setExecuting(bool executing) {
    willChangeValueForKey(isExecutingKey);
    executing_ = executing;
    didChangeValueForKey(isExecutingKey);
}

void Toast::setFinished(bool finished) {
    willChangeValueForKey(isFinishedKey);
    finished_ = finished;
    didChangeValueForKey(isFinishedKey);
}
