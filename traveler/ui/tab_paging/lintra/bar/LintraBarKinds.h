#pragma once

#include "platform/foundation/values/Geometry.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraClass.h"

#include <optional>

class LintraBar;

// How tall a bar is: `auto_()` lets its content decide, `explicit_(h)`
// fixes it (0 collapses the bar for good). `LintraBar::Height`.
class LintraBarHeight {
public:
    static LintraBarHeight auto_() { return LintraBarHeight(std::nullopt); }
    static LintraBarHeight explicit_(CGFloat value) { return LintraBarHeight(value); }

    bool isAuto() const { return !value_; }
    // The fixed height; none for `auto_()`.
    std::optional<CGFloat> explicitValue() const { return value_; }

    friend bool operator==(const LintraBarHeight&, const LintraBarHeight&) = default;

private:
    explicit LintraBarHeight(std::optional<CGFloat> value) : value_(value) {}
    std::optional<CGFloat> value_;
};

// Where the bar sits over the pages; `preferred` is the bar style's own
// choice. `LintraBar::Location`.
enum class LintraBarLocation { preferred, top, bottom };

// Which bar a tabbed screen shows. The kinds name the kit's bar classes
// (`bar` the line bar, `buttonBar` the fixed button bar,
// `scrollingButtonBar` the scrolling one, `blockTabBar` the block tab bar);
// `custom` carries a bar class of the caller's. `LintraBar::Style`.
class LintraBarStyle {
public:
    enum class Kind { bar, buttonBar, scrollingButtonBar, blockTabBar, custom };

    static LintraBarStyle bar() { return LintraBarStyle(Kind::bar); }
    static LintraBarStyle buttonBar() { return LintraBarStyle(Kind::buttonBar); }
    static LintraBarStyle scrollingButtonBar() { return LintraBarStyle(Kind::scrollingButtonBar); }
    static LintraBarStyle blockTabBar() { return LintraBarStyle(Kind::blockTabBar); }
    static LintraBarStyle custom(LintraClass<LintraBar> type) { return LintraBarStyle(Kind::custom, type); }

    Kind kind() const { return kind_; }
    // The carried class of `custom`; empty for the other kinds.
    const LintraClass<LintraBar>& customType() const { return type_; }
    // The bar class the style names: the line bar, the fixed or scrolling
    // button bar, the block tab bar, or the carried class. Defined with the
    // bar configuration (LintraBarConfig.cpp).
    LintraClass<LintraBar> rawType() const;
    // Where `preferred` puts the bar: the bottom for the line bar style,
    // the top for every other.
    LintraBarLocation preferredLocation() const;

    friend bool operator==(const LintraBarStyle&, const LintraBarStyle&) = default;

private:
    explicit LintraBarStyle(Kind kind, LintraClass<LintraBar> type = {}) : kind_(kind), type_(type) {}
    Kind kind_;
    LintraClass<LintraBar> type_;
};
