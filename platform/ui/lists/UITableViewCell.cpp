/*
 * Builds the sub-views of cells and of section headers and footers, places them, and answers how
 * tall their content is at a given width. The accessors create a view when it is first asked for,
 * and a label or image view brings the content view into being with it. Layout and measuring read
 * the stored pointers instead, so neither creates a view nobody asked for.
 */
#include "platform/ui/lists/UITableViewCell.h"

#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/lists/UITableViewHeaderFooterView.h"
#include "platform/ui/lists/internal/SelfSizingFit.h"
#include "platform/ui/lists/internal/StandardCellLayout.h"

UITableViewCell::UITableViewCell(UITableViewCellStyle style, std::string reuseIdentifier)
    : UIView(CGRect{0, 0, 320, 44}), reuseIdentifier_(std::move(reuseIdentifier)), style_(style) {}

std::shared_ptr<UIView> UITableViewCell::contentView() {
    if (!contentView_) {
        contentView_ = std::make_shared<UIView>(CGRect{{0, 0}, bounds().size});
        // Index 0 puts the content view behind sub-views added earlier, such as an accessory view
        // set first.
        insertSubview(contentView_, 0);
    }
    return contentView_;
}

std::shared_ptr<UILabel> UITableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<UILabel>();
        // Going through contentView() rather than the field guarantees a parent, which
        // layoutSubviews relies on when it returns early without one.
        contentView()->addSubview(textLabel_);
    }
    return textLabel_;
}

std::shared_ptr<UILabel> UITableViewCell::detailTextLabel() {
    // Callers must be ready for null here, since a default-style cell never makes this label.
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
    // The old view leaves before the new one is stored, so passing null simply clears the
    // accessory.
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
    // The overridable setter runs only if the flag is set, so a subclass hears of real changes
    // only.
    if (selected_) setSelected(false, false);
    if (highlighted_) setHighlighted(false, false);
    // By index: an observer may add another.
    for (std::size_t i = 0; i < prepareForReuseObservers_.size(); ++i) {
        // The copy keeps the running function alive if it adds an observer and the vector
        // reallocates. The size is read again each turn, so the newcomer runs in this same pass.
        auto observer = prepareForReuseObservers_[i];
        observer();
    }
}

std::optional<CGFloat> UITableViewCell::fittedHeight(CGFloat width) {
    return SelfSizingFit{*this, contentView_.get(), {style_, imageView_.get(), textLabel_.get(), detailTextLabel_.get()}}
        .height(width);
}

void UITableViewCell::layoutSubviews() {
    // The content view gives way to an accessory view on the trailing side.
    if (!contentView_) return;
    CGFloat width = bounds().size.width;
    if (accessoryView_) width -= accessoryView_->frame().size.width;
    // A 320-wide cell with a 40-wide accessory leaves 280; an accessory wider than the cell leaves
    // 0, not a negative width.
    contentView_->setFrame({0, 0, width < 0 ? 0 : width, bounds().size.height});
    if (!textLabel_ && !detailTextLabel_ && !imageView_) return;
    // The size is read after setFrame above, so the standard views share only the narrowed width.
    const StandardCellFrames frames = standardCellFrames(style_, contentView_->bounds().size, imageView_.get(),
                                                         textLabel_.get(), detailTextLabel_.get());
    if (imageView_) imageView_->setFrame(frames.image);
    if (textLabel_) textLabel_->setFrame(frames.text);
    if (detailTextLabel_) detailTextLabel_->setFrame(frames.detail);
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

void UITableViewHeaderFooterView::layoutSubviews() {
    if (!contentView_) return;
    contentView_->setFrame({{0, 0}, bounds().size});
    if (textLabel_)
        textLabel_->setFrame(standardCellFrames(UITableViewCellStyle::default_, contentView_->bounds().size, nullptr,
                                                textLabel_.get(), nullptr)
                                 .text);
}

std::optional<CGFloat> UITableViewHeaderFooterView::fittedHeight(CGFloat width) {
    // The style and empty slots match those in layoutSubviews, so measuring and placing describe
    // the same content.
    return SelfSizingFit{*this, contentView_.get(), {UITableViewCellStyle::default_, nullptr, textLabel_.get(), nullptr}}.height(width);
}
