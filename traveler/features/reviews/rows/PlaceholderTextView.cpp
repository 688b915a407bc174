/*
 * Lays a label over a text view and shows it only while the view is empty. New text, a new
 * placeholder and each layout pass all go through refreshPlaceholder, which sets the label again
 * from the view's current state.
 */
#include "traveler/features/reviews/rows/PlaceholderTextView.h"

#include "platform/ui/views/UILabel.h"

std::shared_ptr<PlaceholderTextView> PlaceholderTextView::make(const CGRect& frame) {
    auto view = std::make_shared<PlaceholderTextView>(frame);
    auto label = std::make_shared<UILabel>(CGRect{});
    label->setNumberOfLines(0);
    // Touches pass through the label, so a tap on the placeholder reaches the text view.
    label->setUserInteractionEnabled(false);
    view->addSubview(label);
    view->label_ = label;
    view->refreshPlaceholder();
    return view;
}

void PlaceholderTextView::setPlaceholder(std::optional<std::string> placeholder) {
    placeholder_ = std::move(placeholder);
    refreshPlaceholder();
}

void PlaceholderTextView::setText(std::optional<std::string> text) {
    UITextView::setText(std::move(text));
    refreshPlaceholder();
}

void PlaceholderTextView::refreshPlaceholder() {
    auto label = label_.lock();
    // A view constructed without make() has no label, so nothing is refreshed.
    if (!label) return;
    label->setText(placeholder_);
    label->setTextColor(placeholderColor);
    if (font) label->setFont(*font);
    const auto& inset = textContainerInset();
    // The extra 5 points on each side account for the 10 taken off the width.
    label->setFrame(CGRect{inset.left + 5, inset.top, bounds().size.width - inset.left - inset.right - 10,
                           bounds().size.height - inset.top - inset.bottom});
    label->setHidden(hasText());
}

void PlaceholderTextView::layoutSubviews() {
    UITextView::layoutSubviews();
    refreshPlaceholder();
}
