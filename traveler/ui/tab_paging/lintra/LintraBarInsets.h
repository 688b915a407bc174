#pragma once

#include "platform/foundation/values/Geometry.h"

#include <memory>
#include <utility>
#include <vector>

class UIScrollView;

// The room a tab pager's bar needs over the pages: the bar's own share
// (`barInsets`: its height at the edge it sits on, zero when the bar is
// embedded elsewhere or a client bar is attached) and the pager view's safe
// area. `all()` is what a page's scroll view is inset by: exactly one edge,
// the bar's top edge when the bar sits at the top, else the bottom (bar plus
// bottom safe area). `LintraBar::Insets`.
struct LintraBarInsets {
    UIEdgeInsets barInsets;
    UIEdgeInsets safeAreaInsets;

    LintraBarInsets() = default;
    // The safe area first, the bar's insets second.
    LintraBarInsets(const UIEdgeInsets& safeAreaInsets, const UIEdgeInsets& bar)
        : barInsets(bar), safeAreaInsets(safeAreaInsets) {}
    static LintraBarInsets zero() { return {}; }

    CGFloat topLayoutGuide() const { return safeAreaInsets.top; }
    CGFloat bottomLayoutGuide() const { return safeAreaInsets.bottom; }
    // The larger of the bar's top and bottom share.
    CGFloat bar() const { return barInsets.top > barInsets.bottom ? barInsets.top : barInsets.bottom; }
    UIEdgeInsets all() const {
        if (barInsets.top > 0) return {topLayoutGuide() + barInsets.top, 0, 0, 0};
        return {0, 0, bottomLayoutGuide() + barInsets.bottom, 0};
    }

    friend bool operator==(const LintraBarInsets&, const LintraBarInsets&) = default;
};

// The insets last given to each page scroll view a tab pager handled, so a
// later pass can tell the pager's share from what the page added itself.
// Keyed weakly: a record leaves with its scroll view, and a new scroll view
// that happens to reuse a released one's address starts without one.
class LintraScrollViewInsetRecords {
public:
    // The record of `scrollView`; none when it was never handled.
    const UIEdgeInsets* find(const UIScrollView& scrollView) const;
    void set(const std::shared_ptr<UIScrollView>& scrollView, const UIEdgeInsets& insets);
    // Records of scroll views still alive.
    std::size_t size() const;

private:
    void dropReleased();

    std::vector<std::pair<std::weak_ptr<UIScrollView>, UIEdgeInsets>> records_;
};
