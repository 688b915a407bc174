#pragma once

#include "platform/ui/views/UIView.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraClass.h"

#include <memory>
#include <optional>
#include <typeindex>

class LintraIndicator;

// Hears that an indicator changed its preferred size, so that whoever laid
// it out can lay out again. The bar is its indicator's delegate.
class LintraIndicatorDelegate {
public:
    virtual ~LintraIndicatorDelegate() = default;
    virtual void indicatorRequiresLayoutInvalidation(LintraIndicator& indicator) = 0;
};

// Which indicator a bar shows, by the class it names (`rawType()`):
// `clear` LintraClearIndicator, `line` LintraLineIndicator, `dot`
// LintraDotIndicator, `chevron` LintraChevronIndicator, `custom` the class it
// carries. `LintraIndicator::Style`.
class LintraIndicatorStyle {
public:
    enum class Kind { custom, clear, line, dot, chevron };

    static LintraIndicatorStyle custom(LintraClass<LintraIndicator> type) {
        return LintraIndicatorStyle(Kind::custom, type);
    }
    static LintraIndicatorStyle clear() { return LintraIndicatorStyle(Kind::clear); }
    static LintraIndicatorStyle line() { return LintraIndicatorStyle(Kind::line); }
    static LintraIndicatorStyle dot() { return LintraIndicatorStyle(Kind::dot); }
    static LintraIndicatorStyle chevron() { return LintraIndicatorStyle(Kind::chevron); }

    // The style naming `type`: none (or an empty class) is `clear`, the
    // line and dot classes their own styles, any other class (the chevron
    // one too) `custom` with it.
    static LintraIndicatorStyle fromType(const std::optional<LintraClass<LintraIndicator>>& type);

    Kind kind() const { return kind_; }
    // The indicator class of the style; empty only for a `custom` style made
    // with an empty class.
    LintraClass<LintraIndicator> rawType() const;

    friend bool operator==(const LintraIndicatorStyle&, const LintraIndicatorStyle&) = default;

private:
    explicit LintraIndicatorStyle(Kind kind, LintraClass<LintraIndicator> type = {}) : kind_(kind), type_(type) {}
    Kind kind_;
    LintraClass<LintraIndicator> type_;
};

// Thickness of a line indicator in points. `LintraIndicator::LineWeight`.
enum class LintraIndicatorLineWeight { thin, normal, thick };
CGFloat rawValue(LintraIndicatorLineWeight weight);
// Exactly 1, 2 or 4; anything else gives none.
std::optional<LintraIndicatorLineWeight> lineWeightFromRawValue(CGFloat rawValue);

// Whether an indicator lies behind its siblings or in front of them.
enum class LintraIndicatorLayerPosition { background, foreground };

// The view a bar moves under (or behind) its items to mark the current
// page. An indicator only draws itself at the size the bar gives it; the bar
// makes, places, colours and moves it.
//
// Made with `make<T>()` (or a style's class), which runs the subclass's
// `constructIndicator()` once the view is owned, as the phone's initialisers
// do. The delegate (the bar) is held weakly. Main thread only.
class LintraIndicator : public UIView {
public:
    using Style = LintraIndicatorStyle;
    using LineWeight = LintraIndicatorLineWeight;
    using LayerPosition = LintraIndicatorLayerPosition;

    template <class T>
    static std::shared_ptr<T> make(const CGRect& frame = {}) {
        auto indicator = std::make_shared<T>(frame);
        indicator->initIndicator();
        return indicator;
    }

    using UIView::UIView;

    std::shared_ptr<LintraIndicatorDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<LintraIndicatorDelegate> delegate) { delegate_ = std::move(delegate); }
    // Whether the indicator can grow from the bar's edge as the pages
    // advance; a bar keeps its progressive mode off while this is false.
    virtual bool isProgressiveCapable() const { return progressiveCapable_; }
    void setProgressiveCapable(bool capable) { progressiveCapable_ = capable; }

    // Builds the indicator's content; every concrete indicator has its own.
    virtual void constructIndicator() = 0;
    virtual LayerPosition preferredLayerPosition() const { return LayerPosition::foreground; }
    // The item transition the bar runs with this indicator; none in the base.
    virtual std::optional<std::type_index> itemTransitionType() const { return std::nullopt; }

    // Keeps the indicator in front of (or behind) the items it joins.
    void didMoveToSuperview() override;

    // The platform's tint, then `didSetTintColor()`, where an indicator
    // copies the resolved tint onto whatever carries its colour. Only a
    // write to the indicator itself does that, not a tint it inherits.
    void setTintColor(std::optional<UIColor> color) {
        UIView::setTintColor(std::move(color));
        didSetTintColor();
    }

protected:
    void initIndicator() { constructIndicator(); }
    virtual void didSetTintColor() {}

private:
    std::weak_ptr<LintraIndicatorDelegate> delegate_;
    bool progressiveCapable_ = true;
};
