#include "platform/ui/views/UIStackView.h"

#include <algorithm>
#include <limits>

namespace {
// Along/across the axis, as (main, cross).
struct Axis {
    bool vertical;
    CGFloat main(CGSize s) const { return vertical ? s.height : s.width; }
    CGFloat cross(CGSize s) const { return vertical ? s.width : s.height; }
    CGRect rect(CGFloat mainPos, CGFloat crossPos, CGFloat mainLen, CGFloat crossLen) const {
        return vertical ? CGRect{crossPos, mainPos, crossLen, mainLen} : CGRect{mainPos, crossPos, mainLen, crossLen};
    }
};

CGFloat known(CGFloat v) { return v < 0 ? 0 : v; }
}  // namespace

void UIStackView::changed() {
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIStackView::setAxis(UILayoutConstraintAxis axis) {
    axis_ = axis;
    changed();
}
void UIStackView::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    changed();
}
void UIStackView::setDistribution(Distribution distribution) {
    distribution_ = distribution;
    changed();
}
void UIStackView::setSpacing(CGFloat spacing) {
    spacing_ = spacing;
    changed();
}
void UIStackView::setLayoutMarginsRelativeArrangement(bool value) {
    marginsRelative_ = value;
    changed();
}

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) { insertArrangedSubview(view, arranged_.size()); }

void UIStackView::insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    if (!view || view.get() == this) return;
    std::erase(arranged_, view);
    index = std::min(index, arranged_.size());
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(index), view);
    if (view->superview().get() != this) addSubview(view);
    changed();
}

void UIStackView::removeArrangedSubview(const std::shared_ptr<UIView>& view) {
    std::erase(arranged_, view);
    changed();
}

void UIStackView::willRemoveSubview(const std::shared_ptr<UIView>& subview) {
    // A view removed from the stack is no longer arranged either.
    std::erase(arranged_, subview);
    changed();
}

std::vector<std::shared_ptr<UIView>> UIStackView::visible() const {
    std::vector<std::shared_ptr<UIView>> out;
    for (const auto& v : arranged_) {
        if (!v->isHidden()) out.push_back(v);
    }
    return out;
}

void UIStackView::layoutSubviews() {
    const auto views = visible();
    if (views.empty()) return;
    const Axis ax{axis_ == UILayoutConstraintAxis::vertical};
    const CGRect area = marginsRelative_ ? inset(CGRect{{}, bounds().size}, layoutMargins()) : CGRect{{}, bounds().size};
    const CGFloat mainStart = ax.vertical ? area.minY() : area.minX();
    const CGFloat crossStart = ax.vertical ? area.minX() : area.minY();
    const CGFloat available = ax.main(area.size);
    const CGFloat crossAvailable = ax.cross(area.size);
    const std::size_t n = views.size();
    const CGFloat totalSpacing = spacing_ * static_cast<CGFloat>(n - 1);

    std::vector<CGFloat> lengths(n);
    std::vector<bool> flexible(n);
    CGFloat sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const CGFloat intrinsic = ax.main(views[i]->intrinsicContentSize());
        flexible[i] = intrinsic < 0;
        lengths[i] = known(intrinsic);
        sum += lengths[i];
    }
    std::vector<CGFloat> gaps(n > 0 ? n - 1 : 0, spacing_);
    const CGFloat leftover = available - totalSpacing - sum;
    switch (distribution_) {
        case Distribution::fill: {
            auto it = std::find(flexible.begin(), flexible.end(), true);
            const std::size_t target = it != flexible.end() ? static_cast<std::size_t>(it - flexible.begin()) : n - 1;
            lengths[target] = std::max<CGFloat>(0, lengths[target] + leftover);
            break;
        }
        case Distribution::fillEqually: {
            const CGFloat each = std::max<CGFloat>(0, (available - totalSpacing) / static_cast<CGFloat>(n));
            std::fill(lengths.begin(), lengths.end(), each);
            break;
        }
        case Distribution::fillProportionally: {
            const CGFloat space = std::max<CGFloat>(0, available - totalSpacing);
            for (auto& l : lengths) l = sum > 0 ? space * l / sum : space / static_cast<CGFloat>(n);
            break;
        }
        case Distribution::equalSpacing:
        case Distribution::equalCentering: {
            if (n > 1 && leftover > 0) {
                const CGFloat extra = leftover / static_cast<CGFloat>(n - 1);
                for (auto& g : gaps) g += extra;
            }
            break;
        }
    }

    CGFloat pos = mainStart;
    for (std::size_t i = 0; i < n; ++i) {
        const CGSize intrinsic = views[i]->intrinsicContentSize();
        CGFloat crossLen = ax.cross(intrinsic) >= 0 ? ax.cross(intrinsic) : ax.cross(views[i]->frame().size);
        CGFloat crossPos = crossStart;
        switch (alignment_) {
            case Alignment::fill: crossLen = crossAvailable; break;
            case Alignment::leading:
            case Alignment::firstBaseline: break;
            case Alignment::center: crossPos = crossStart + (crossAvailable - crossLen) / 2; break;
            case Alignment::trailing:
            case Alignment::lastBaseline: crossPos = crossStart + crossAvailable - crossLen; break;
        }
        views[i]->setFrame(ax.rect(pos, crossPos, lengths[i], crossLen));
        pos += lengths[i] + (i + 1 < n ? gaps[i] : 0);
    }
}

CGSize UIStackView::sizeThatFits(CGSize size) const {
    const auto views = visible();
    const Axis ax{axis_ == UILayoutConstraintAxis::vertical};
    const UIEdgeInsets m = marginsRelative_ ? layoutMargins() : UIEdgeInsets{};
    const CGFloat crossMargins = ax.vertical ? m.left + m.right : m.top + m.bottom;
    const CGFloat room = std::max<CGFloat>(0, ax.cross(size) - crossMargins);
    CGFloat main = 0, cross = 0;
    for (const auto& v : views) {
        const CGSize intrinsic = v->intrinsicContentSize();
        CGFloat along = ax.main(intrinsic);
        if (along >= 0 && ax.vertical) along = v->sizeThatFits({room, std::numeric_limits<CGFloat>::max()}).height;
        main += known(along);
        cross = std::max(cross, known(ax.cross(intrinsic)));
    }
    if (!views.empty()) main += spacing_ * static_cast<CGFloat>(views.size() - 1);
    main += ax.vertical ? m.top + m.bottom : m.left + m.right;
    cross += crossMargins;
    return ax.vertical ? CGSize{ax.cross(size), main} : CGSize{main, cross};
}

CGSize UIStackView::intrinsicContentSize() const {
    const auto views = visible();
    const Axis ax{axis_ == UILayoutConstraintAxis::vertical};
    CGFloat main = 0, cross = 0;
    for (const auto& v : views) {
        const CGSize s = v->intrinsicContentSize();
        main += known(ax.main(s));
        cross = std::max(cross, known(ax.cross(s)));
    }
    if (!views.empty()) main += spacing_ * static_cast<CGFloat>(views.size() - 1);
    if (marginsRelative_) {
        const UIEdgeInsets m = layoutMargins();
        main += ax.vertical ? m.top + m.bottom : m.left + m.right;
        cross += ax.vertical ? m.left + m.right : m.top + m.bottom;
    }
    return ax.vertical ? CGSize{cross, main} : CGSize{main, cross};
}
