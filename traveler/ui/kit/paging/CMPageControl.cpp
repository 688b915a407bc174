/*
 * Draws the page elements and keeps their styles in step with the current index. setup is the one
 * builder: it clears the old elements, makes new ones with their buttons, and ends by selecting
 * index 0, which passes through restyleCurrent. Each element and its button carry their index as
 * tag, and layout, styling and taps all find their way by that tag. The style setters store their
 * value for later restyling and also apply it at once, either to the view held in currentView_ or
 * to the other elements. Taps come in through buttonClicked, which ends in setCurrentIndex.
 */
#include "traveler/ui/kit/paging/CMPageControl.h"

#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>

void CMPageControl::setCurrentIndex(int index) {
    currentIndex_ = index;
    restyleCurrent();
}

void CMPageControl::setNumberOfElements(int count) {
    numberOfElements_ = count;
    setup();
}

// Until this is called, buttons keep their initial size of 10; storing even the default width of 7
// makes it 10.5. A width of 0 makes later rebuilds leave the buttons out.
void CMPageControl::setElementWidth(CGFloat width) {
    elementWidth_ = width;
    buttonWidth_ = 1.5 * width;
}

void CMPageControl::setElementCornerRadius(CGFloat radius) {
    elementCornerRadius_ = radius;
    // While rounding is off the radius is only stored; setRounded(true) applies it later.
    if (!isRounded_) return;
    for (const auto& view : views_) {
        if (!view) continue;
        view->setClipsToBounds(true);
        view->layer().cornerRadius = radius;
    }
}

void CMPageControl::setRounded(bool rounded) {
    isRounded_ = rounded;
    for (const auto& view : views_) {
        if (!view) continue;
        view->setClipsToBounds(rounded);
        view->layer().cornerRadius = rounded ? elementCornerRadius_ : 0;
    }
}

void CMPageControl::setElementImage(std::shared_ptr<UIImage> image) {
    elementImage_ = std::move(image);
    setup();
}

// The current view is told apart by pointer, not by index. With no live current view the lock
// gives null, and every element that exists gets the change.
template <typename F>
void CMPageControl::forEachUnselected(F&& apply) {
    const auto current = currentView_.lock();
    for (const auto& view : views_) {
        if (view && view != current) apply(*view);
    }
}

void CMPageControl::setElementBackgroundColor(const UIColor& color) {
    elementBackgroundColor_ = color;
    forEachUnselected([&](UIView& view) { view.setBackgroundColor(color); });
}

void CMPageControl::setElementBorderColor(const UIColor& color) {
    elementBorderColor_ = color;
    forEachUnselected([&](UIView& view) { view.layer().borderColor = color; });
}

void CMPageControl::setElementBorderWidth(CGFloat width) {
    elementBorderWidth_ = width;
    forEachUnselected([&](UIView& view) { view.layer().borderWidth = width; });
}

void CMPageControl::setElementSelectedImage(std::shared_ptr<UIImage> image) {
    elementSelectedImage_ = std::move(image);
    // Plain coloured elements fail this cast, so for them the image is only stored.
    if (auto imageView = std::dynamic_pointer_cast<UIImageView>(currentView_.lock())) {
        imageView->setImage(elementSelectedImage_);
    }
}

void CMPageControl::setElementSelectedBackgroundColor(const UIColor& color) {
    elementSelectedBackgroundColor_ = color;
    if (auto current = currentView_.lock()) current->setBackgroundColor(color);
}

void CMPageControl::setElementSelectedBorderColor(const UIColor& color) {
    elementSelectedBorderColor_ = color;
    if (auto current = currentView_.lock()) current->layer().borderColor = color;
}

void CMPageControl::setElementSelectedBorderWidth(CGFloat width) {
    elementSelectedBorderWidth_ = width;
    if (auto current = currentView_.lock()) current->layer().borderWidth = width;
}

void CMPageControl::setOrientation(CMPageControlOrientation orientation) {
    orientation_ = orientation;
    setup();
}

// Removing from the superview is needed as well as resetting, since the superview holds its
// subviews too. The vectors keep their length with null entries, which is why the loops over them
// test each pointer.
void CMPageControl::cleanViews() {
    for (auto& view : views_) {
        if (view) view->removeFromSuperview();
        view.reset();
    }
    for (auto& button : buttons_) {
        if (button) button->removeFromSuperview();
        button.reset();
    }
}

void CMPageControl::setup() {
    cleanViews();
    // A negative count is the caller's error; it builds nothing.
    const int n = std::max(0, numberOfElements_);
    views_.assign(static_cast<std::size_t>(n), nullptr);
    buttons_.assign(static_cast<std::size_t>(n), nullptr);
    const CGFloat w = elementWidth_;
    const CGSize size = frame().size;
    // The tap handlers live in buttons that this control owns, so a strong pointer in them would
    // form a cycle and keep the control alive for good.
    std::weak_ptr<CMPageControl> weak = std::static_pointer_cast<CMPageControl>(sharedView());
    for (int i = 0; i < n; ++i) {
        CGFloat x = 0, y = 0;
        if (orientation_ == CMPageControlOrientation::horizontal) {
            // The free space is split into n + 1 equal gaps, one before each element and one after
            // the last. Three elements of width 7 in a frame 100 wide get gaps of (100 - 21) / 4 =
            // 19.75 and start at 19.75, 46.5 and 73.25.
            const CGFloat gap = (size.width - n * w) / (n + 1);
            x = i * w + (i + 1) * gap;
            y = (size.height - w) / 2;
        } else {
            const CGFloat gap = (size.height - n * w) / (n + 1);
            y = i * w + (i + 1) * gap;
            x = (size.width - w) / 2;
        }
        std::shared_ptr<UIView> element;
        if (elementImage_) {
            auto imageView = std::make_shared<UIImageView>(elementImage_);
            imageView->setFrame({x, y, w, w});
            imageView->setContentMode(UIViewContentMode::scaleAspectFit);
            element = imageView;
        } else {
            element = std::make_shared<UIView>(CGRect{x, y, w, w});
            element->setBackgroundColor(elementBackgroundColor_);
            element->layer().borderColor = elementBorderColor_;
            element->layer().borderWidth = elementBorderWidth_;
            if (isRounded_) {
                element->setClipsToBounds(true);
                element->layer().cornerRadius = elementCornerRadius_;
            }
        }
        addSubview(element);
        element->setTag(i);
        views_[static_cast<std::size_t>(i)] = element;
        if (buttonWidth_ != 0) {
            auto button = std::make_shared<UIButton>(CGRect{0, 0, buttonWidth_, buttonWidth_});
            button->setCenter(element->center());
            button->setTag(i);
            button->addTarget(
                [weak](UIControl& sender) {
                    auto self = weak.lock();
                    if (auto* tapped = dynamic_cast<UIButton*>(&sender); self && tapped) self->buttonClicked(*tapped);
                },
                UIControlEvents::touchUpInside);
            // Added after its element, the button lies above it and receives the tap.
            addSubview(button);
            buttons_[static_cast<std::size_t>(i)] = button;
        }
    }
    // Must come last: it styles by walking views_, and it also gives image elements the background
    // and border that their branch above does not set.
    setCurrentIndex(0);
}

// Works from the number of elements built, and recomputes every frame, so spacing or width changes
// show at the next pass. With three elements of width 7, spacing 10 and a frame 100 wide, the
// block is 41 wide and starts at 29.5, putting the elements at 29.5, 46.5 and 63.5.
void CMPageControl::layoutSubviews() {
    const int n = static_cast<int>(views_.size());
    const CGFloat w = elementWidth_, s = elementSpacing;
    const CGFloat total = n * w + (n - 1) * s;
    const CGSize size = frame().size;
    for (const auto& view : views_) {
        if (!view) continue;
        const auto t = static_cast<CGFloat>(view->tag());
        const bool horizontal = orientation_ == CMPageControlOrientation::horizontal;
        const CGFloat start = ((horizontal ? size.width : size.height) - total) / 2;
        const CGFloat along = start + t * w + t * s;
        const CGFloat across = ((horizontal ? size.height : size.width) - w) / 2;
        view->setFrame(horizontal ? CGRect{along, across, w, w} : CGRect{across, along, w, w});
        const auto index = static_cast<std::size_t>(view->tag());
        // The button has its own size, so it follows its element by centre rather than by frame.
        if (index < buttons_.size() && buttons_[index]) buttons_[index]->setCenter(view->center());
    }
}

void CMPageControl::restyleCurrent() {
    const int n = static_cast<int>(views_.size());
    // With no elements n - 1 is -1, so every index is refused. On refusal currentView_ and the
    // styles stay with the element selected before.
    if (currentIndex_ < 0 || currentIndex_ > n - 1) return;
    for (const auto& view : views_) {
        if (!view) continue;
        if (view->tag() == currentIndex_) {
            currentView_ = view;
            setSelectedStyleForView(*view, false);
        } else {
            setUnselectedStyleForView(*view, false);
        }
    }
}

// Without a selected image an image view keeps the picture it has, and only background and border
// mark it as current.
void CMPageControl::setSelectedStyleForView(UIView& view, bool animated) {
    (void)animated;
    if (auto* imageView = dynamic_cast<UIImageView*>(&view); imageView && elementSelectedImage_) {
        imageView->setImage(elementSelectedImage_);
    }
    view.setBackgroundColor(elementSelectedBackgroundColor_);
    view.layer().borderWidth = elementSelectedBorderWidth_;
    view.layer().borderColor = elementSelectedBorderColor_;
}

void CMPageControl::setUnselectedStyleForView(UIView& view, bool animated) {
    (void)animated;
    // Puts the normal picture back on an element that may have shown the selected one.
    if (auto* imageView = dynamic_cast<UIImageView*>(&view); imageView && elementImage_) {
        imageView->setImage(elementImage_);
    }
    view.setBackgroundColor(elementBackgroundColor_);
    view.layer().borderWidth = elementBorderWidth_;
    view.layer().borderColor = elementBorderColor_;
}

void CMPageControl::buttonClicked(UIButton& sender) {
    const int tapped = static_cast<int>(sender.tag());
    // Locked once, so the same delegate stays alive through both calls.
    auto listener = delegate.lock();
    const bool allowed = listener ? listener->shouldChangeIndex(currentIndex_, tapped) : true;
    // The index has not moved yet, so a delegate reading currentIndex() here still gets the old
    // one, even when the move was allowed.
    if (listener) listener->elementClicked(*this, tapped);
    if (allowed) setCurrentIndex(tapped);
}
