#include "platform/ui/controls/UIControl.h"

#include <algorithm>

int UIControl::addTarget(Action action, UIControlEvents events) {
    const int token = ++nextToken_;
    if (action) targets_.push_back({token, events, std::move(action)});
    return token;
}

void UIControl::removeTarget(int token) {
    std::erase_if(targets_, [token](const Target& t) { return t.token == token; });
}

void UIControl::removeTargets(UIControlEvents events) {
    std::erase_if(targets_, [events](const Target& t) { return overlaps(t.events, events); });
}

void UIControl::sendActions(UIControlEvents events) {
    // A copy: an action may add or remove targets, or release the control.
    const auto targets = targets_;
    auto keep = weak_from_this().lock();
    for (const auto& t : targets) {
        if (overlaps(t.events, events)) t.action(*this);
    }
}

std::size_t UIControl::actionCount(UIControlEvents events) const {
    return static_cast<std::size_t>(
        std::count_if(targets_.begin(), targets_.end(), [events](const Target& t) { return overlaps(t.events, events); }));
}

void UIControl::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    stateDidChange();
}

void UIControl::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    stateDidChange();
}

void UIControl::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    stateDidChange();
}

UIControlState UIControl::state() const {
    unsigned s = 0;
    if (highlighted_) s |= static_cast<unsigned>(UIControlState::highlighted);
    if (!enabled_) s |= static_cast<unsigned>(UIControlState::disabled);
    if (selected_) s |= static_cast<unsigned>(UIControlState::selected);
    return static_cast<UIControlState>(s);
}

bool UIControl::beginTracking(CGPoint location) {
    (void)location;
    return true;
}

bool UIControl::continueTracking(CGPoint location) {
    (void)location;
    return true;
}

void UIControl::endTracking(std::optional<CGPoint> location) { (void)location; }

bool UIControl::simulateTouch(const std::vector<CGPoint>& path) {
    if (path.empty() || !enabled_ || isHidden() || !isUserInteractionEnabled() || alpha() < 0.01) return false;
    auto keep = weak_from_this().lock();
    tracking_ = true;
    setHighlighted(true);
    sendActions(UIControlEvents::touchDown);
    bool following = beginTracking(path.front());
    for (std::size_t at = 1; following && at < path.size(); ++at) following = continueTracking(path[at]);
    const CGPoint lifted = path.back();
    endTracking(lifted);
    tracking_ = false;
    setHighlighted(false);
    sendActions(pointInside(lifted) ? UIControlEvents::touchUpInside | UIControlEvents::primaryActionTriggered
                                    : UIControlEvents::touchUpOutside);
    return true;
}

bool UIControl::simulateTap() {
    if (!enabled_ || isHidden() || !isUserInteractionEnabled() || alpha() < 0.01) return false;
    auto keep = weak_from_this().lock();
    tracking_ = true;
    setHighlighted(true);
    sendActions(UIControlEvents::touchDown);
    tracking_ = false;
    setHighlighted(false);
    sendActions(UIControlEvents::touchUpInside | UIControlEvents::primaryActionTriggered);
    return true;
}
