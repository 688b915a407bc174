#include "traveler/features/reviews/KOZReviewMenuViewController.h"

#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"

#include <optional>
#include <string>

void KOZReviewMenuViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    auto offer = offerDetail ? offerDetail->offer() : nullptr;
    const auto count = offer ? offer->reviewsCount() : 0;
    updateNavigation(count > 0 ? std::optional<std::string>("후기 " + std::to_string(count) + "개") : std::nullopt);
    auto label = std::make_shared<UILabel>(CGRect{16, 16, SCREEN_WIDTH() - 32, 24});
    label->setFont(ext::font::medium(16));
    label->setTextColor(ColorName::gray800.color());
    if (offer) label->setText(offer->title());
    view()->addSubview(label);
    offerTitleLabel = label;
}
