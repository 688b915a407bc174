/*
 * A cell whose text view shows either a placeholder or the typed reason, with one flag saying
 * which. The editing callbacks clear and restore the text, and cancel_flow::ReasonPlaceholder
 * decides on each edit and updates the flag.
 */
#include "traveler/features/trips/cancel/KOZReservationCancelEtcTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/trips/cancel/KOZCancelFlowSupport.h"

namespace {
// One source for text and colours, so the colour set when showing is the one compared on the next
// edit.
cancel_flow::ReasonPlaceholder etcPlaceholder() {
    return {KOZReservationCancelEtcTableViewCell::placeHolderText, ColorName::gray500.color(), ColorName::gray800.color()};
}
}  // namespace

KOZReservationCancelEtcTableViewCell::KOZReservationCancelEtcTableViewCell()
    : UITableViewCell(UITableViewCellStyle::default_, std::string(kKOZReservationCancelEtcTableViewCell)) {}

void KOZReservationCancelEtcTableViewCell::buildInterface() {
    auto text = std::make_shared<UITextView>(CGRect{16, 8, 343, 120});
    text->setAccessibilityIdentifier("cancelEtc.reason");
    text->font = ext::font::regular(15);
    text->setDelegate(std::dynamic_pointer_cast<UITextViewDelegate>(sharedView()));
    contentView()->addSubview(text);
    textView = text;
}

// Needs buildInterface() first: without a text view it returns with no border and no placeholder.
void KOZReservationCancelEtcTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    auto text = textView.lock();
    if (!text) return;
    auto& layer = text->layer();
    layer.cornerRadius = 1.0;
    layer.masksToBounds = true;
    layer.borderColor = ColorName::gray200.color();
    layer.borderWidth = 1.0;
    // The cell starts with no reason: the placeholder shows from the start.
    etcPlaceholder().show(*text);
}

bool KOZReservationCancelEtcTableViewCell::textViewShouldBeginEditing(UITextView&) {
    if (auto told = delegate.lock()) told->willBeginEditing(*this);
    return true;
}

// The flag stays true after the clearing, since nothing is typed yet. It turns false only when
// shouldChangeTextIn accepts an edit.
void KOZReservationCancelEtcTableViewCell::textViewDidBeginEditing(UITextView& view) {
    if (!isPlaceHolder_) return;
    view.setText(std::nullopt);
    view.textColor = ColorName::gray800.color();
}

// Reached when editing began and ended with nothing typed; the flag is still true, so only the
// look is restored.
void KOZReservationCancelEtcTableViewCell::textViewDidEndEditing(UITextView& view) {
    if (view.text().empty()) etcPlaceholder().show(view);
}

bool KOZReservationCancelEtcTableViewCell::shouldChangeTextIn(UITextView& view, NSRange range,
                                                              const std::string& replacement) {
    return etcPlaceholder().shouldChange(view, range, replacement, isPlaceHolder_);
}
