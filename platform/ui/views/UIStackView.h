#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <vector>

enum class UILayoutConstraintAxis { horizontal, vertical };

// Lines its arranged subviews up along an axis when laid out
// (layoutIfNeeded), by constraints of its own solved with its views' own
// (layout/ConstraintLayout.h), as the phone's stack makes them; hidden
// arranged subviews take no space and no spacing. Along the axis the first
// view starts at the stack's leading (top) edge and the last ends at its
// trailing (bottom) edge, `spacing` apart, and:
//   - fill: each view keeps its own constraints and its content's size by
//     its hugging and compression resistance priorities; what gives way in
//     a tie is the first view without an intrinsic size along the axis,
//     else the last view;
//   - fillEqually: equal lengths;
//   - fillProportionally: lengths in proportion to the intrinsic sizes;
//   - equalSpacing / equalCentering: equal gaps (equal distances between
//     centres), at least `spacing`.
// Across the axis, fill pins both edges; leading, center and trailing pin
// one edge or the centre and keep the view inside. A view's own size
// constraint holds (an icon of width 20 is 20 wide; where it cannot hold
// with the stack's, the stack's gives way in silence). With
// isLayoutMarginsRelativeArrangement the edges are the layout margins.
// The stack's intrinsic size and its size that fits are what those
// constraints fit (as narrow and as low as they let it; at the width given,
// for a vertical stack), so its fit and its frames agree; its layout lays
// out the stacks inside it in the same pass when they hold only stacks,
// plain views, labels and images (layoutStackFromConstraints), and such a
// stack keeps its fit across layouts until something in it changes (its
// views, their constraints, contents, priorities, margins or frames, its
// own axis, spacing, distribution or alignment). Removing an
// arranged subview keeps it as a subview, as on the phone. Main thread only.
class UIStackView : public UIView {
public:
    enum class Alignment { fill, leading, top = leading, firstBaseline, center, trailing, bottom = trailing, lastBaseline };
    enum class Distribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };

    using UIView::UIView;
    // Made with std::make_shared and then given its views with addArrangedSubview.

    UILayoutConstraintAxis axis() const { return axis_; }
    void setAxis(UILayoutConstraintAxis axis);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);
    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing);
    bool isLayoutMarginsRelativeArrangement() const { return marginsRelative_; }
    void setLayoutMarginsRelativeArrangement(bool value);

    const std::vector<std::shared_ptr<UIView>>& arrangedSubviews() const { return arranged_; }
    void addArrangedSubview(const std::shared_ptr<UIView>& view);
    void insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void removeArrangedSubview(const std::shared_ptr<UIView>& view);

    void layoutSubviews() override;
    // The size its constraints fit, as narrow and as low as they let it.
    CGSize intrinsicContentSize() const override;
    // A vertical stack's at the width of `size` (each label's lines at the
    // width it gets); a horizontal one's as intrinsicContentSize.
    CGSize sizeThatFits(CGSize size) const override;
    void willRemoveSubview(const std::shared_ptr<UIView>& subview) override;

private:
    void changed();

    UILayoutConstraintAxis axis_ = UILayoutConstraintAxis::horizontal;
    Alignment alignment_ = Alignment::fill;
    Distribution distribution_ = Distribution::fill;
    CGFloat spacing_ = 0;
    bool marginsRelative_ = false;
    std::vector<std::shared_ptr<UIView>> arranged_;
};
