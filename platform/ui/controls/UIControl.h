#pragma once

#include "platform/ui/views/UIView.h"

#include <functional>
#include <optional>
#include <vector>

// Control states, a bit set; normal is the empty set.
enum class UIControlState : unsigned { normal = 0, highlighted = 1, disabled = 2, selected = 4 };
constexpr UIControlState operator|(UIControlState a, UIControlState b) {
    return static_cast<UIControlState>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool has(UIControlState set, UIControlState s) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(s)) != 0;
}

// Control events, a bit set with the phone's bit positions.
enum class UIControlEvents : unsigned {
    touchDown = 1u << 0,
    touchDownRepeat = 1u << 1,
    touchDragInside = 1u << 2,
    touchDragOutside = 1u << 3,
    touchDragEnter = 1u << 4,
    touchDragExit = 1u << 5,
    touchUpInside = 1u << 6,
    touchUpOutside = 1u << 7,
    touchCancel = 1u << 8,
    valueChanged = 1u << 12,
    primaryActionTriggered = 1u << 13,
    editingDidBegin = 1u << 16,
    editingChanged = 1u << 17,
    editingDidEnd = 1u << 18,
    editingDidEndOnExit = 1u << 19,
    allTouchEvents = 0x0FFFu,
    allEditingEvents = 0xF0000u,
    allEvents = 0xFFFFFFFFu,
};
constexpr UIControlEvents operator|(UIControlEvents a, UIControlEvents b) {
    return static_cast<UIControlEvents>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool overlaps(UIControlEvents a, UIControlEvents b) {
    return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0;
}

enum class UIControlContentHorizontalAlignment { center, left, right, fill, leading, trailing };
enum class UIControlContentVerticalAlignment { center, top, bottom, fill };

// A view that sends actions for events. Actions are std::function targets
// run synchronously in the order added; sendActions runs them whatever the
// state (it is what the control itself calls), while the harness's
// simulateTap() acts as a finger: nothing happens to a disabled, hidden or
// non-interactive control. Main thread only.
class UIControl : public UIView {
public:
    using Action = std::function<void(UIControl& sender)>;

    using UIView::UIView;

    // Returns a token for removeTarget.
    int addTarget(Action action, UIControlEvents events);
    void removeTarget(int token);
    // Removes every action for these events.
    void removeTargets(UIControlEvents events);
    void sendActions(UIControlEvents events);
    // How many actions are registered for any of these events.
    std::size_t actionCount(UIControlEvents events) const;

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    UIControlState state() const;
    bool isTracking() const { return tracking_; }
    bool isTouchInside() const { return tracking_; }

    UIControlContentHorizontalAlignment contentHorizontalAlignment = UIControlContentHorizontalAlignment::center;
    UIControlContentVerticalAlignment contentVerticalAlignment = UIControlContentVerticalAlignment::center;

    // Harness: a finger taps the control (touch down, highlighted while down,
    // touch up inside). False when the control would not take the touch.
    bool simulateTap();
    // Harness: a finger goes down at the first point of `path` (the
    // control's coordinates), moves through the others and lifts at the
    // last; one point is a tap at that place. The control hears the tracking
    // cycle (begin, continue for every move while it keeps tracking, end at
    // the last point) and sends touch down, then touch up inside or outside
    // by where the finger lifted. False when the control would not take the
    // touch or the path is empty.
    bool simulateTouch(const std::vector<CGPoint>& path);

    // The tracking cycle a finger drives, locations in the control's
    // coordinates. Beginning or continuing answers whether the control goes
    // on tracking; the base takes every touch and does nothing with it.
    virtual bool beginTracking(CGPoint location);
    virtual bool continueTracking(CGPoint location);
    virtual void endTracking(std::optional<CGPoint> location);
    virtual void cancelTracking() {}

protected:
    // Called after any of enabled, selected or highlighted changed.
    virtual void stateDidChange() {}

private:
    struct Target {
        int token;
        UIControlEvents events;
        Action action;
    };
    std::vector<Target> targets_;
    int nextToken_ = 0;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
};
