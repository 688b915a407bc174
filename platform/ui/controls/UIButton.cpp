#include "platform/ui/controls/UIButton.h"

#include "platform/ui/text/TextMeasurer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"

#include <cmath>

namespace {
unsigned key(UIControlState s) { return static_cast<unsigned>(s); }

UIFont defaultTitleFont(UIButton::ButtonType type) {
    return UIFont::systemFont(type == UIButton::ButtonType::custom ? 18 : 15);
}
}  // namespace

template <class T>
const T* UIButton::lookup(const std::map<unsigned, T>& values, UIControlState state) {
    if (auto it = values.find(key(state)); it != values.end()) return &it->second;
    if (auto it = values.find(key(UIControlState::normal)); it != values.end()) return &it->second;
    return nullptr;
}

void UIButton::setTitle(std::optional<std::string> title, UIControlState state) {
    if (title) {
        titles_[key(state)] = std::move(*title);
    } else {
        titles_.erase(key(state));
    }
    updateContent();
}

std::optional<std::string> UIButton::title(UIControlState state) const {
    if (auto t = lookup(titles_, state)) return *t;
    return std::nullopt;
}

void UIButton::setAttributedTitle(std::optional<NSAttributedString> title, UIControlState state) {
    if (title) {
        attributedTitles_[key(state)] = std::move(*title);
    } else {
        attributedTitles_.erase(key(state));
    }
    updateContent();
}

std::optional<NSAttributedString> UIButton::attributedTitle(UIControlState state) const {
    if (auto t = lookup(attributedTitles_, state)) return *t;
    return std::nullopt;
}

void UIButton::setTitleColor(std::optional<UIColor> color, UIControlState state) {
    if (color) {
        titleColors_[key(state)] = *color;
    } else {
        titleColors_.erase(key(state));
    }
    updateContent();
}

std::optional<UIColor> UIButton::titleColor(UIControlState state) const {
    if (auto c = lookup(titleColors_, state)) return *c;
    return type_ == ButtonType::custom ? UIColor::white() : tintColor();
}

void UIButton::setImage(std::shared_ptr<UIImage> image, UIControlState state) {
    if (image) {
        images_[key(state)] = std::move(image);
    } else {
        images_.erase(key(state));
    }
    updateContent();
}

std::shared_ptr<UIImage> UIButton::image(UIControlState state) const {
    auto i = lookup(images_, state);
    return i ? *i : nullptr;
}

void UIButton::setBackgroundImage(std::shared_ptr<UIImage> image, UIControlState state) {
    if (image) {
        backgroundImages_[key(state)] = std::move(image);
    } else {
        backgroundImages_.erase(key(state));
    }
    updateContent();
}

std::shared_ptr<UIImage> UIButton::backgroundImage(UIControlState state) const {
    auto i = lookup(backgroundImages_, state);
    return i ? *i : nullptr;
}

std::optional<std::string> UIButton::currentTitle() const {
    if (auto a = currentAttributedTitle()) return a->string();
    return title(state());
}

std::optional<NSAttributedString> UIButton::currentAttributedTitle() const { return attributedTitle(state()); }

UIColor UIButton::currentTitleColor() const { return titleColor(state()).value_or(UIColor::white()); }

std::shared_ptr<UIImage> UIButton::currentImage() const { return image(state()); }

std::shared_ptr<UIImage> UIButton::currentBackgroundImage() const { return backgroundImage(state()); }

std::shared_ptr<UILabel> UIButton::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<UILabel>();
        titleLabel_->setFont(defaultTitleFont(type_));
        titleLabel_->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
        addSubview(titleLabel_);
        updateContent();
    }
    return titleLabel_;
}

std::shared_ptr<UIImageView> UIButton::imageView() {
    if (!imageView_) {
        imageView_ = std::make_shared<UIImageView>();
        addSubview(imageView_);
        updateContent();
    }
    return imageView_;
}

void UIButton::updateContent() {
    // The parts exist once there is something to show, as on the phone.
    if (!weak_from_this().expired()) {
        if (!titleLabel_ && (!titles_.empty() || !attributedTitles_.empty())) titleLabel();
        if (!imageView_ && !images_.empty()) imageView();
    }
    if (titleLabel_) {
        titleLabel_->setTextColor(currentTitleColor());
        if (auto a = currentAttributedTitle()) {
            titleLabel_->setAttributedText(std::move(a));
        } else {
            titleLabel_->setText(title(state()));
        }
    }
    if (imageView_) imageView_->setImage(currentImage());
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIButton::setContentEdgeInsets(const UIEdgeInsets& insets) {
    contentEdgeInsets_ = insets;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void UIButton::setTitleEdgeInsets(const UIEdgeInsets& insets) {
    titleEdgeInsets_ = insets;
    setNeedsLayout();
}

void UIButton::setImageEdgeInsets(const UIEdgeInsets& insets) {
    imageEdgeInsets_ = insets;
    setNeedsLayout();
}

CGSize UIButton::titleSize() const {
    const auto t = currentAttributedTitle();
    const auto plain = title(state());
    if (!t && !plain) return {};
    const UIFont font = titleLabel_ ? titleLabel_->font() : defaultTitleFont(type_);
    const NSAttributedString text = t ? *t : NSAttributedString(*plain, {{std::string(NSAttributedStringKey::font), font}});
    const auto layout = TextMeasurer::layout(text, 0, 1, {font, NSLineBreakMode::byTruncatingMiddle});
    return {std::ceil(layout.size.width), std::ceil(layout.size.height)};
}

CGSize UIButton::imageSize() const {
    auto image = currentImage();
    return image ? image->size() : CGSize{};
}

CGRect UIButton::contentRect(const CGRect& bounds) const { return inset(bounds, contentEdgeInsets_); }

CGRect UIButton::imageRect(const CGRect& content) const {
    const CGSize image = imageSize(), title = titleSize();
    const CGFloat total = image.width + title.width;
    const CGFloat x = content.minX() + (content.width() - total) / 2;
    const CGFloat y = content.minY() + (content.height() - image.height) / 2;
    return CGRect{x, y, image.width, image.height}.offsetBy((imageEdgeInsets_.left - imageEdgeInsets_.right) / 2,
                                                            (imageEdgeInsets_.top - imageEdgeInsets_.bottom) / 2);
}

CGRect UIButton::titleRect(const CGRect& content) const {
    const CGSize image = imageSize(), title = titleSize();
    const CGFloat total = image.width + title.width;
    const CGFloat x = content.minX() + (content.width() - total) / 2 + image.width;
    const CGFloat y = content.minY() + (content.height() - title.height) / 2;
    return CGRect{x, y, title.width, title.height}.offsetBy((titleEdgeInsets_.left - titleEdgeInsets_.right) / 2,
                                                            (titleEdgeInsets_.top - titleEdgeInsets_.bottom) / 2);
}

void UIButton::layoutSubviews() {
    const CGRect content = contentRect(bounds());
    if (titleLabel_) titleLabel_->setFrame(titleRect(content));
    if (imageView_) imageView_->setFrame(imageRect(content));
}

CGSize UIButton::sizeThatFits(CGSize) const {
    const CGSize image = imageSize(), title = titleSize();
    return {image.width + title.width + contentEdgeInsets_.left + contentEdgeInsets_.right,
            std::max(image.height, title.height) + contentEdgeInsets_.top + contentEdgeInsets_.bottom};
}

CGSize UIButton::intrinsicContentSize() const { return sizeThatFits({}); }
