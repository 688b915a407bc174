#pragma once

#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewLayout.h"
#include "platform/ui/UIColor.h"

#include <memory>
#include <optional>

class PagingOptions;
class UIView;

namespace ext {
constexpr CGFloat horizontal(const UIEdgeInsets& insets) { return insets.left + insets.right; }
constexpr CGFloat vertical(const UIEdgeInsets& insets) { return insets.top + insets.bottom; }
// Pins `subview` to the receiver's top, bottom, leading and trailing edges.
void constrainToEdges(UIView& receiver, const std::shared_ptr<UIView>& subview);
}  // namespace ext

// The arithmetic that turns an item's frame into the indicator's extent:
// the spacing keeps the indicator off the item's edges, and an end inset
// under the first (left) or last (right) item widens that gap, never below
// the spacing.
struct PagingIndicatorMetric {
    struct Inset {
        enum class Kind { left, right, none };
        Kind kind = Kind::none;
        CGFloat value = 0;
        static Inset left(CGFloat v) { return {Kind::left, v}; }
        static Inset right(CGFloat v) { return {Kind::right, v}; }
        static Inset none() { return {}; }
        friend bool operator==(const Inset&, const Inset&) = default;
    };

    CGRect frame;
    Inset insets;
    UIEdgeInsets spacing;

    CGFloat x() const;
    CGFloat width() const;
};

// The indicator's attributes: configured from the options when the layout
// makes them, moved between two item metrics by the paging progress.
class PagingIndicatorLayoutAttributes : public UICollectionViewLayoutAttributes {
public:
    std::optional<UIColor> backgroundColor;

    void configure(const PagingOptions& options);
    void update(const PagingIndicatorMetric& from, const PagingIndicatorMetric& to, CGFloat progress);
    void update(const PagingIndicatorMetric& to);
    std::shared_ptr<UICollectionViewLayoutAttributes> copy() const override {
        return std::make_shared<PagingIndicatorLayoutAttributes>(*this);
    }
};

// The border's attributes: configured from the options, stretched over the
// menu's content (or its visible width) less its insets and the safe area.
class PagingBorderLayoutAttributes : public UICollectionViewLayoutAttributes {
public:
    std::optional<UIColor> backgroundColor;
    UIEdgeInsets insets;

    void configure(const PagingOptions& options, const UIEdgeInsets& safeAreaInsets = {});
    void update(CGSize contentSize, const CGRect& bounds, const UIEdgeInsets& safeAreaInsets);
    std::shared_ptr<UICollectionViewLayoutAttributes> copy() const override {
        return std::make_shared<PagingBorderLayoutAttributes>(*this);
    }
};

// The decoration views; each takes its colour from its own attributes and
// keeps it for attributes of any other kind.
class PagingIndicatorView : public UICollectionReusableView {
public:
    using UICollectionReusableView::UICollectionReusableView;
    void apply(const UICollectionViewLayoutAttributes& attributes) override;
};

class PagingBorderView : public UICollectionReusableView {
public:
    using UICollectionReusableView::UICollectionReusableView;
    void apply(const UICollectionViewLayoutAttributes& attributes) override;
};
