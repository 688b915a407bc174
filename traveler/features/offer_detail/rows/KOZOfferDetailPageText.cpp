#include "traveler/features/offer_detail/rows/KOZOfferDetailPageText.h"

#include "platform/ui/controls/UITextView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

TextStyle offerDetailPageTextStyle(const UIFont& font, const ColorName& color) {
    auto style = ext::textStyle::font(font);
    ext::textStyle::lineSpacing(ext::textStyle::colorName(style, color), 5);
    return style;
}

TextStyle offerDetailPageBodyStyle() { return offerDetailPageTextStyle(ext::font::regular(14), ColorName::gray600); }

std::shared_ptr<UITextView> addOfferDetailPageTextView(UIView& root) {
    auto textView = std::make_shared<UITextView>(root.bounds());
    // Made at the page's size before the page is placed under its bars:
    // it follows the page's size from then on.
    textView->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    textView->isEditable = false;
    root.addSubview(textView);
    return textView;
}
