#pragma once

#include "platform/foundation/Geometry.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <cstdint>
#include <functional>
#include <memory>

class PagingCell;
class PagingIndicatorView;
class PagingBorderView;
enum class UICollectionViewScrollPosition : unsigned;

// How the menu items are sized: every item `width` × `height`, or `height`
// high with a width per item (from the width delegate through the size
// cache, else the layout's own rule) of which `width` is the minimum.
class PagingMenuItemSize {
public:
    enum class Kind { fixed, sizeToFit };
    static PagingMenuItemSize fixed(CGFloat width, CGFloat height) { return {Kind::fixed, width, height}; }
    static PagingMenuItemSize sizeToFit(CGFloat minWidth, CGFloat height) { return {Kind::sizeToFit, minWidth, height}; }

    Kind kind() const { return kind_; }
    CGFloat width() const { return width_; }
    CGFloat height() const { return height_; }

private:
    PagingMenuItemSize(Kind kind, CGFloat width, CGFloat height) : kind_(kind), width_(width), height_(height) {}
    Kind kind_;
    CGFloat width_;
    CGFloat height_;
};

// The bar under the selected item: shown with its height, stacking order,
// spacing from the item's edges and end insets under the first and last
// items (left and right only), or hidden.
struct PagingIndicatorOptions {
    bool isVisible = false;
    CGFloat height = 0;
    std::int64_t zIndex = 0;
    UIEdgeInsets spacing;
    UIEdgeInsets insets;

    static PagingIndicatorOptions visible(CGFloat height, std::int64_t zIndex, UIEdgeInsets spacing,
                                          UIEdgeInsets insets) {
        return {true, height, zIndex, spacing, insets};
    }
    static PagingIndicatorOptions hidden() { return {}; }
};

// The line along the bottom of the menu: shown with its height, stacking
// order and left and right insets, or hidden.
struct PagingBorderOptions {
    bool isVisible = false;
    CGFloat height = 0;
    std::int64_t zIndex = 0;
    UIEdgeInsets insets;

    static PagingBorderOptions visible(CGFloat height, std::int64_t zIndex, UIEdgeInsets insets) {
        return {true, height, zIndex, insets};
    }
    static PagingBorderOptions hidden() { return {}; }
};

enum class PagingSelectedScrollPosition { left, right, center, preferCentered };
enum class PagingMenuHorizontalAlignment { left, center };
enum class PagingContentInteraction { scrolling, none };
// Whether the menu scrolls along with a page swipe or animates to the new
// item afterwards.
enum class PagingMenuTransition { scrollAlongside, animateAfter };
// How the user moves the menu itself: dragging, swipes, or not at all.
enum class PagingMenuInteraction { scrolling, swipe, none };

// The one configuration object of a paging menu, shared by reference by
// the controller, its menu layout, size cache and paging view, and passed
// to every menu cell and decoration: a change is seen by every holder on
// its next read. Values applied once at set-up (the menu background, the
// registered cell factory) need that set-up again. The class-valued options
// are factories of the menu cell and the two decoration views.
class PagingOptions {
public:
    using MenuItemFactory = std::function<std::shared_ptr<PagingCell>()>;
    using IndicatorFactory = std::function<std::shared_ptr<PagingIndicatorView>()>;
    using BorderFactory = std::function<std::shared_ptr<PagingBorderView>()>;

    PagingOptions();

    PagingMenuItemSize menuItemSize = PagingMenuItemSize::sizeToFit(150, 40);
    MenuItemFactory menuItemClass;
    CGFloat menuItemSpacing = 0;
    UIEdgeInsets menuInsets;
    PagingMenuHorizontalAlignment menuHorizontalAlignment = PagingMenuHorizontalAlignment::left;
    PagingMenuTransition menuTransition = PagingMenuTransition::scrollAlongside;
    PagingMenuInteraction menuInteraction = PagingMenuInteraction::scrolling;
    PagingContentInteraction contentInteraction = PagingContentInteraction::scrolling;
    PagingSelectedScrollPosition selectedScrollPosition = PagingSelectedScrollPosition::preferCentered;
    PagingIndicatorOptions indicatorOptions;
    IndicatorFactory indicatorClass;
    PagingBorderOptions borderOptions;
    BorderFactory borderClass;
    bool includeSafeAreaInsets = true;
    UIFont font;
    UIFont selectedFont;
    UIColor textColor;
    UIColor selectedTextColor;
    UIColor backgroundColor;
    UIColor selectedBackgroundColor;
    UIColor menuBackgroundColor;
    UIColor borderColor;
    UIColor indicatorColor;

    // left → left, right → right, center and preferCentered → centred.
    UICollectionViewScrollPosition scrollPosition() const;
    CGFloat menuHeight() const { return menuItemSize.height() + menuInsets.top + menuInsets.bottom; }
    CGFloat estimatedItemWidth() const { return menuItemSize.width(); }
};
