/*
 * Joins a hot deal's texts into one styled text and shows it in a single text view. The static
 * builder collects pairs of text and style in reading order and joins them at the end. The view is
 * filled once when it loads, so the offer must be set before that. The navigation bar is set up
 * again on each appearance, and each layout pass returns the text to its top.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailHotDealHowToUseViewController.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/offer_detail/rows/KOZOfferDetailPageText.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/base/KOZNavigationController.h"

#include <string>
#include <utility>
#include <vector>

NSAttributedString KOZNewOfferDetailHotDealHowToUseViewController::howToUseText(const KOZOfferProtocol& offer) {
    const auto heading = offerDetailPageTextStyle(ext::font::semiBold(14), ColorName::gray800);
    const auto accent = offerDetailPageTextStyle(ext::font::regular(14), ColorName::blue500);
    const auto body = offerDetailPageBodyStyle();
    // Keeps a missing text apart from an empty one: the optional parts below are skipped only when
    // missing, so an empty attention still adds its two line breaks.
    const auto cleaned = [](const std::optional<std::string>& text) -> std::optional<std::string> {
        if (!text) return std::nullopt;
        return ext::mobileString(*text);
    };
    // Here missing and empty count as the same. The check comes after cleaning, so a list of
    // blanks also becomes the fallback word.
    const auto listOrNone = [&](const std::optional<std::string>& text) {
        auto list = cleaned(text);
        return list && !list->empty() ? *list : std::string("없음");
    };

    // The pieces own their texts: the joined text is made only at the end.
    std::vector<std::pair<std::string, TextStyle>> pieces;
    pieces.emplace_back("사용방법", heading);
    // Each piece brings its own leading line breaks, so leaving one out leaves no gap: one break
    // keeps a text right under its heading, two put a blank line before the next block.
    if (auto typeMessage = cleaned(offer.typeMessage())) pieces.emplace_back("\n" + *typeMessage, accent);
    if (auto attention = cleaned(offer.attention())) pieces.emplace_back("\n\n" + *attention, body);
    if (auto extraInfo = cleaned(offer.extraInfo())) pieces.emplace_back("\n\n" + *extraInfo, body);
    pieces.emplace_back("\n\n가격포함 (포함사항)", heading);
    pieces.emplace_back("\n" + listOrNone(offer.includingService()), body);
    pieces.emplace_back("\n\n여행자 부담 (불포함사항)", heading);
    pieces.emplace_back("\n" + listOrNone(offer.excludingService()), body);

    // The views point into the strings held by the pieces, so the pieces must not be changed or go
    // away before the join. The loop binds by reference for the same reason; a copy would leave
    // each view pointing at a string that is already gone.
    std::vector<std::pair<std::string_view, TextStyle>> views;
    views.reserve(pieces.size());
    for (const auto& [text, style] : pieces) views.emplace_back(text, style);
    return TextStyle::join(views);
}

void KOZNewOfferDetailHotDealHowToUseViewController::loadView() {
    KOZViewController::loadView();
    // What the scene holds: one text view over the whole page.
    howToUseTextView = addOfferDetailPageTextView(*view());
}

void KOZNewOfferDetailHotDealHowToUseViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    if (auto textView = howToUseTextView.lock()) {
        textView->setText(std::nullopt);
        textView->setAttributedText(offer_ ? howToUseText(*offer_) : NSAttributedString());
    }
    updateNavigation(std::optional<std::string>("사용방법 ・ 포함/불포함 사항"));
}

void KOZNewOfferDetailHotDealHowToUseViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) {
        // The bar belongs to the navigation controller and is shared by its screens, so its border
        // and visibility are set on each appearance and not once at load.
        ext::setBottomBorderLine(*navigation->navigationBar(), false);
        navigation->setNavigationBarHidden(false, true);
    }
}

void KOZNewOfferDetailHotDealHowToUseViewController::viewDidLayoutSubviews() {
    KOZViewController::viewDidLayoutSubviews();
    // Laid out again (a rotation, a new size), the page starts at its top.
    if (auto textView = howToUseTextView.lock()) textView->setContentOffset(CGPoint{0, 0}, false);
}
