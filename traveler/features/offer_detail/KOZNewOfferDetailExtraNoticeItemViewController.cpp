/*
 * Picks the notice text for the offer's type and shows it in one text view over the page. Loading
 * the view creates the text view, and the load step then asks the static text builder for the
 * words, so the offer must be set by that time. An absent text is swapped for a fixed message
 * here, not in the builder.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailExtraNoticeItemViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UITextView.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/features/offer_detail/rows/KOZOfferDetailPageText.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/base/KOZNavigationController.h"

std::optional<std::string> KOZNewOfferDetailExtraNoticeItemViewController::noticeText(const KOZOfferProtocol& offer) {
    switch (offer.offerType().kind()) {
    case OfferType::Kind::tour:
        return offer.attention();
    case OfferType::Kind::hotDeal: {
        // Stays unset until a part is present, so the first part gets no line break before it: " a
        // " and "b\n" give "a\nb", while "b\n" alone gives "b".
        std::optional<std::string> joined;
        for (const auto& part : {offer.attention(), offer.extraInfo()}) {
            if (!part) continue;
            joined = joined ? *joined + "\n" + ext::trimWhiteSpaceAndNewLine(*part)
                            : ext::trimWhiteSpaceAndNewLine(*part);
        }
        // A deal whose notices are all missing or blank has nothing to show
        // either, not an empty page.
        if (joined && ext::trimWhiteSpaceAndNewLine(*joined).empty()) return std::nullopt;
        return joined;
    }
    case OfferType::Kind::ticket:
    case OfferType::Kind::lodging:
        return offer.extraInfo();
    }
    return std::nullopt;
}

void KOZNewOfferDetailExtraNoticeItemViewController::loadView() {
    UIViewController::loadView();
    // What the scene holds: one read-only text view over the whole page.
    textView = addOfferDetailPageTextView(*view());
}

void KOZNewOfferDetailExtraNoticeItemViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // Only an absent text brings up the message; a tour's text that is present but empty is shown
    // as it is.
    const auto text = (offer_ ? noticeText(*offer_) : std::nullopt).value_or("내용이 없습니다.");
    if (auto shown = textView.lock()) {
        shown->setAttributedText(offerDetailPageBodyStyle().apply(text));
        shown->setTextContainerInset(UIEdgeInsets{20, 16, 35, 16});
    }
    if (auto navigation = navigationController()) ext::setBottomBorderLine(*navigation->navigationBar(), false);
}
