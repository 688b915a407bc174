#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>
#include <vector>

enum class UILayoutConstraintAxis { horizontal, vertical };

// Lines its arranged subviews up along an axis when laid out
// (layoutIfNeeded); hidden arranged subviews take no space and no spacing.
// Sizes along the axis come from each view's intrinsic content size (0 when
// it has none), except:
//   - fill: the space left over (or missing) goes to the first view without
//     an intrinsic size along the axis, else to the last view;
//   - fillEqually: equal shares of the space after spacing;
//   - fillProportionally: shares in proportion to the intrinsic sizes;
//   - equalSpacing / equalCentering: intrinsic sizes, the left-over space
//     spread evenly between views (at least `spacing`).
// Across the axis, fill stretches; the others use the intrinsic size (the
// view's current size when it has none) and align it. With
// isLayoutMarginsRelativeArrangement the layout margins are kept clear.
// Removing an arranged subview keeps it as a subview, as on the phone.
// Main thread only.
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
    // The visible views' sizes along the axis plus spacing; the largest across.
    CGSize intrinsicContentSize() const override;
    // The same measured at `size`: across the axis the stack's room, and
    // each view's length along it at that room (a label's lines at the
    // width a vertical stack gives it).
    CGSize sizeThatFits(CGSize size) const override;
    void willRemoveSubview(const std::shared_ptr<UIView>& subview) override;

private:
    std::vector<std::shared_ptr<UIView>> visible() const;
    void changed();

    UILayoutConstraintAxis axis_ = UILayoutConstraintAxis::horizontal;
    Alignment alignment_ = Alignment::fill;
    Distribution distribution_ = Distribution::fill;
    CGFloat spacing_ = 0;
    bool marginsRelative_ = false;
    std::vector<std::shared_ptr<UIView>> arranged_;
};
