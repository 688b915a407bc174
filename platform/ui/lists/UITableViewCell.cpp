#include "platform/ui/lists/UITableViewCell.h"

#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/lists/UITableViewHeaderFooterView.h"

#include <algorithm>
#include <limits>

namespace {

// The phone's standard row, and the space it leaves above and below the
// built-in labels and beside them.
constexpr CGFloat kStandardRowHeight = 44;
constexpr CGFloat kStandardVerticalMargin = 11;
constexpr CGFloat kStandardSideMargin = 16;

CGFloat shownLabelHeight(const std::shared_ptr<UILabel>& label, CGFloat width) {
    if (!label || label->isHidden() || !label->text() || label->text()->empty()) return 0;
    return label->sizeThatFits({width, std::numeric_limits<CGFloat>::max()}).height;
}

}  // namespace

UITableViewCell::UITableViewCell(UITableViewCellStyle style, std::string reuseIdentifier)
    : UIView(CGRect{0, 0, 320, 44}), reuseIdentifier_(std::move(reuseIdentifier)), style_(style) {}

std::shared_ptr<UIView> UITableViewCell::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<UIView>(CGRect{{0, 0}, bounds().size});
        insertSubview(contentView_, 0);
    }
    return contentView_;
}

std::shared_ptr<UILabel> UITableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<UILabel>();
        contentView()->addSubview(textLabel_);
    }
    return textLabel_;
}

std::shared_ptr<UILabel> UITableViewCell::detailTextLabel() {
    if (style_ == UITableViewCellStyle::default_) return nullptr;
    if (!detailTextLabel_) {
        detailTextLabel_ = std::make_shared<UILabel>();
        contentView()->addSubview(detailTextLabel_);
    }
    return detailTextLabel_;
}

std::shared_ptr<UIImageView> UITableViewCell::imageView() {
    if (!imageView_) {
        imageView_ = std::make_shared<UIImageView>();
        contentView()->addSubview(imageView_);
    }
    return imageView_;
}

void UITableViewCell::setAccessoryView(std::shared_ptr<UIView> view) {
    if (accessoryView_) accessoryView_->removeFromSuperview();
    accessoryView_ = std::move(view);
    if (accessoryView_) addSubview(accessoryView_);
}

void UITableViewCell::setSelected(bool selected, bool animated) {
    (void)animated;
    selected_ = selected;
}

void UITableViewCell::setHighlighted(bool highlighted, bool animated) {
    (void)animated;
    highlighted_ = highlighted;
}

void UITableViewCell::prepareForReuse() {
    if (selected_) setSelected(false, false);
    if (highlighted_) setHighlighted(false, false);
    // By index: an observer may add another.
    for (std::size_t i = 0; i < prepareForReuseObservers_.size(); ++i) {
        auto observer = prepareForReuseObservers_[i];
        observer();
    }
}

std::optional<CGFloat> UITableViewCell::fittedHeight(CGFloat width) {
    CGRect f = frame();
    f.size.width = width;
    setFrame(f);
    setNeedsLayout();
    layoutIfNeeded();
    if (!contentView_) return std::nullopt;
    // What the constraints ask for, and no less than the lowest edge of what
    // the content places by frame: a view laid out by its frame holds its
    // place, as its autoresizing mask would on the phone.
    CGFloat fitted = contentView_->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height;
    for (const auto& sub : contentView_->subviews()) {
        if (!sub || sub->isHidden() || sub->alpha() <= 0) continue;
        const CGRect f = sub->frame();
        if (f.size.width <= 0 || f.size.height <= 0) continue;
        fitted = std::max(fitted, f.maxY());
    }
    if (fitted > 0) return fitted;
    const CGFloat labelWidth = std::max<CGFloat>(0, contentView_->bounds().size.width - 2 * kStandardSideMargin);
    const CGFloat text = shownLabelHeight(textLabel_, labelWidth);
    const CGFloat detail = shownLabelHeight(detailTextLabel_, labelWidth);
    // The subtitle style stacks its labels; the others set them side by side.
    const CGFloat labels = style_ == UITableViewCellStyle::subtitle ? text + detail : std::max(text, detail);
    if (labels > 0) return std::max(kStandardRowHeight, labels + 2 * kStandardVerticalMargin);
    return std::nullopt;
}

void UITableViewCell::layoutSubviews() {
    // The content view gives way to an accessory view on the trailing side.
    if (!contentView_) return;
    CGFloat width = bounds().size.width;
    if (accessoryView_) width -= accessoryView_->frame().size.width;
    contentView_->setFrame({0, 0, width < 0 ? 0 : width, bounds().size.height});
}

std::shared_ptr<UIView> UITableViewHeaderFooterView::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<UIView>(CGRect{{0, 0}, bounds().size});
        insertSubview(contentView_, 0);
    }
    return contentView_;
}

std::shared_ptr<UILabel> UITableViewHeaderFooterView::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<UILabel>();
        contentView()->addSubview(textLabel_);
    }
    return textLabel_;
}
