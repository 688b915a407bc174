#include "platform/ui/drawing/CALayer.h"

#include "platform/ui/views/UIView.h"

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/animation/CATransaction.h"

#include <algorithm>
#include <cmath>

CALayer::~CALayer() = default;

CGRect CALayer::frame() const {
    if (view_) return view_->frame();
    return {position_.x - bounds_.size.width / 2, position_.y - bounds_.size.height / 2, bounds_.size.width,
            bounds_.size.height};
}

void CALayer::setFrame(const CGRect& frame) {
    if (view_) return view_->setFrame(frame);
    position_ = {frame.midX(), frame.midY()};
    bounds_.size = {frame.width(), frame.height()};
}

CGRect CALayer::bounds() const { return view_ ? view_->bounds() : bounds_; }

void CALayer::setBounds(const CGRect& bounds) {
    if (view_) return view_->setBounds(bounds);
    bounds_ = bounds;
}

CGPoint CALayer::position() const { return view_ ? view_->center() : position_; }

void CALayer::setPosition(CGPoint position) {
    if (view_) return view_->setCenter(position);
    position_ = position;
}

std::optional<UIColor> CALayer::backgroundColor() const { return view_ ? view_->backgroundColor() : background_; }

void CALayer::setBackgroundColor(std::optional<UIColor> color) {
    if (view_) return view_->setBackgroundColor(std::move(color));
    background_ = std::move(color);
}

bool CALayer::isHidden() const { return view_ ? view_->isHidden() : hidden_; }

void CALayer::setHidden(bool hidden) {
    if (view_) return view_->setHidden(hidden);
    hidden_ = hidden;
}

CATransform3D CALayer::transform() const {
    if (view_ && CATransform3DGetAffineTransform(transform_) != view_->transform()) {
        return CATransform3DMakeAffineTransform(view_->transform());
    }
    return transform_;
}

void CALayer::setTransform(const CATransform3D& transform) {
    transform_ = transform;
    if (view_) view_->setTransform(CATransform3DGetAffineTransform(transform));
}

float CALayer::opacity() const { return view_ ? static_cast<float>(view_->alpha()) : opacity_; }

void CALayer::setOpacity(float opacity) {
    if (view_) return view_->setAlpha(opacity);
    opacity_ = std::clamp(opacity, 0.0f, 1.0f);
}

bool CALayer::isAncestorOrSelf(const CALayer* other) const {
    for (const CALayer* l = this; l; l = l->superlayer_.lock().get()) {
        if (l == other) return true;
    }
    return false;
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) { insertSublayer(layer, sublayers_.size()); }

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    if (!layer || isAncestorOrSelf(layer.get()) || weak_from_this().expired()) return;
    auto keep = layer;
    layer->removeFromSuperlayer();
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->superlayer_ = std::static_pointer_cast<CALayer>(shared_from_this());
}

void CALayer::removeFromSuperlayer() {
    auto parent = superlayer_.lock();
    superlayer_.reset();
    if (!parent) return;
    auto& list = parent->sublayers_;
    list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& l) { return l.get() == this; }), list.end());
}

struct CALayer::Running {
    std::shared_ptr<CAAnimation> animation;
    std::shared_ptr<CATransaction::Hold> hold;
    double addedAt = 0;  // the animation's time zero on the injectable clock
    bool started = false;
    bool done = false;
};

void CALayer::stopped(const std::shared_ptr<Running>& run, bool finished) {
    if (run->done) return;
    run->done = true;
    if (finished && run->animation->isRemovedOnCompletion) {
        for (std::size_t i = 0; i < running_.size(); ++i) {
            if (running_[i] == run) {
                running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
                animations_.erase(animations_.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    // The delegate hears of the stop before transactions waiting on it finish.
    if (auto d = run->animation->delegate.lock()) d->animationDidStop(*run->animation, finished);
    run->hold.reset();
}

namespace {
// A removed animation reports its stop on the next turn, as the phone does.
void reportRemoval(const std::shared_ptr<CAAnimation>& animation, std::shared_ptr<CATransaction::Hold> hold) {
    DispatchQueue::main().async([animation, hold = std::move(hold)]() mutable {
        if (auto d = animation->delegate.lock()) d->animationDidStop(*animation, false);
        hold.reset();
    });
}
}  // namespace

void CALayer::add(const std::shared_ptr<CAAnimation>& animation, std::string_view key) {
    if (!animation) return;
    std::string name = key.empty() ? "animation-" + std::to_string(++generatedKeys_) : std::string(key);
    if (dynamic_cast<const CATransition*>(animation.get())) name = "transition";
    auto run = std::make_shared<Running>();
    run->animation = animation;
    run->addedAt = Clock::current().now();
    run->hold = CATransaction::holdOpenTransactions();
    bool replaced = false;
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        if (animations_[i].first != name) continue;
        auto old = running_[i];
        old->done = true;
        reportRemoval(old->animation, std::move(old->hold));
        animations_[i].second = animation;
        running_[i] = run;
        replaced = true;
        break;
    }
    if (!replaced) {
        animations_.emplace_back(std::move(name), animation);
        running_.push_back(run);
    }
    std::weak_ptr<CALayer> weakSelf = std::static_pointer_cast<CALayer>(weak_from_this().lock());
    const double begin = std::max(0.0, animation->beginTime);
    DispatchQueue::main().async([weakSelf, run] {
        if (run->done || weakSelf.expired()) return;
        run->started = true;
        if (auto d = run->animation->delegate.lock()) d->animationDidStart(*run->animation);
    });
    const double total = begin + animation->activeDuration();
    if (std::isinf(total)) return;
    RunLoop::main().schedule(total, [weakSelf, run] {
        auto self = weakSelf.lock();
        if (!self || run->done) return;
        self->stopped(run, true);
    });
}

std::shared_ptr<CAAnimation> CALayer::animation(std::string_view key) const {
    for (const auto& [k, a] : animations_) {
        if (k == key) return a;
    }
    return nullptr;
}

void CALayer::removeAnimation(std::string_view key) {
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        if (animations_[i].first != key) continue;
        auto run = running_[i];
        animations_.erase(animations_.begin() + static_cast<std::ptrdiff_t>(i));
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!run->done) {
            run->done = true;
            reportRemoval(run->animation, std::move(run->hold));
        }
        return;
    }
}

void CALayer::removeAllAnimations() {
    if (view_) view_->interruptViewAnimations();
    auto runs = std::move(running_);
    running_.clear();
    animations_.clear();
    for (auto& run : runs) {
        if (run->done) continue;
        run->done = true;
        reportRemoval(run->animation, std::move(run->hold));
    }
}

CAAnimationValue CALayer::modelValue(std::string_view keyPath) const {
    (void)keyPath;
    return {};
}

CAAnimationValue CALayer::presentationValue(std::string_view keyPath) const {
    CAAnimationValue value = modelValue(keyPath);
    const double now = Clock::current().now();
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        animations_[i].second->apply(keyPath, now - running_[i]->addedAt, value);
    }
    return value;
}

std::vector<std::string> CALayer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : animations_) keys.push_back(entry.first);
    return keys;
}
