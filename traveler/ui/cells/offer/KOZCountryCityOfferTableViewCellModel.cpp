/*
 * Turns an offer record or a search hit into texts, flags and rounded scores that a row can show
 * without further work, and wraps them in the model that fills the cell. The two constructors of
 * the attributes fill different sets of fields; what one leaves alone keeps its default. Missing
 * prices, photos and places are settled here, so the cell only has to deal with empty values.
 */
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"

#include "platform/text/NumberText.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"

#include <cmath>

namespace OfferList {

namespace {

// Stands in for a main price that is absent or has no text. A missing original price stays empty
// instead, which clears its label.
const std::string kNoPrice = "₩ 0";

std::optional<std::string> present(const std::shared_ptr<KOZPriceProtocol>& price) {
    return price ? price->present() : std::nullopt;
}

std::optional<std::string> mediumUrl(const std::shared_ptr<KOZPhotoProtocol>& photo) {
    if (!photo) return std::nullopt;
    auto urls = photo->urls();
    return urls ? urls->medium() : std::nullopt;
}

}  // namespace

// Rounds to two decimals before the text is made: 1.236 becomes 123.6, then 124, then 1.24.
std::string distanceText(double kilometres) {
    return text::doubleDescription(std::round(kilometres * 100) / 100) + "km";
}

// Gives whole scores only, with halves going away from zero: 4.4 becomes 4 and 4.5 becomes 5.
CGFloat roundedScore(double score) { return std::round(score); }

// The guide starts with an empty name and a hidden badge, and stays so for a null record or one
// without a guide.
OfferAttributes::OfferAttributes(const std::shared_ptr<KOZOffer>& record) : guide(Guide{std::string(), true}) {
    if (!record) return;
    const KOZOfferLeastProtocol& o = *record;
    offerID = o.ID();
    if (auto info = o.categoryInfo()) categoryName = info->name();
    title = o.title();
    if (auto g = o.guide()) guide = Guide{g->name(), !g->kozunaGuide()};
    // The record says what the offer has, the attributes what to hide, hence the negations here
    // and in the next flag.
    isHiddenInstantBooking = !o.ignoreWaitConfirm();
    isHiddenPriceGuarantee = !o.priceGuarantee();
    if (auto km = o.distance()) distance = Distance{false, distanceText(*km)};
    const auto reviews = o.reviewsCount();
    review = Review{reviews == 0, roundedScore(o.score()), "후기 " + ext::DecimalString(reviews) + "개"};
    const double outside = o.istanbulReviewsScore();
    // Shown only when the offer has no reviews of its own and the outside score is above 0. With 0
    // reviews, 8.6 shows as 9; with 3 reviews it is hidden.
    istanbulReview = IstanbulReview{!(reviews == 0 && outside > 0), roundedScore(outside)};
    mainPrice = present(o.mainPrice()).value_or(kNoPrice);
    originalPrice = present(o.originalPrice());
    auto photos = o.photos();
    if (!photos.empty()) imageUrl = mediumUrl(photos.front());
    // Kept for the heart's action and offerOf, which need the record itself.
    offer = record;
}

// Fills neither guide, distance, outside score nor offer, and puts the first city's name where a
// record has its category.
OfferAttributes::OfferAttributes(const KOZSearchOfferProtocol& hit) {
    offerID = hit.ID();
    if (auto cities = hit.cityInfos(); cities && !cities->empty() && cities->front()) categoryName = cities->front()->name();
    title = hit.title();
    isHiddenInstantBooking = !hit.ignoreWaitConfirm();
    isHiddenPriceGuarantee = true;
    const auto reviews = hit.totalTravelerReviews();
    // The count is the bare number here: 12 reviews read "12", while a record gives "후기 12개".
    review = Review{reviews == 0, roundedScore(hit.score()), ext::DecimalString(reviews)};
    mainPrice = present(hit.mainPrice()).value_or(kNoPrice);
    originalPrice = present(hit.originalPrice());
    imageUrl = mediumUrl(hit.mainPhoto());
}

}  // namespace OfferList

using ViewType = KOZCountryCityOfferTableViewCellModel::ViewType;
const ViewType ViewType::wishlist{ViewType::Case::wishlist, false};
const ViewType ViewType::nearby{ViewType::Case::nearby, false};
const ViewType ViewType::search{ViewType::Case::search, false};

KOZCountryCityOfferTableViewCellModel::KOZCountryCityOfferTableViewCellModel(
    OfferList::OfferAttributes attributes, ViewType viewType, WishActionHandler wishActionHandler,
    bool isShowBottomLine, std::optional<std::string> action, std::optional<Variant::Map> values)
    : TableViewCellModel(ext::reuseIdentifier<KOZCountryCityOfferTableViewCell>()),
      viewType(viewType),
      attributes(std::move(attributes)),
      wishActionHandler(std::move(wishActionHandler)),
      isShowBottomLine(isShowBottomLine) {
    // The parameters have the same names as the inherited members, so `this->` is needed to reach
    // the members.
    this->action = std::move(action);
    this->values = std::move(values);
}

std::shared_ptr<UITableViewCell> KOZCountryCityOfferTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                          const IndexPath& indexPath) {
    auto cell = dequeue<KOZCountryCityOfferTableViewCell>(tableView, indexPath);
    // The cell shares this model instead of copying it, and a running wish call watches it weakly
    // to learn whether the row still exists.
    cell->configureWithModel(sharedSelf<KOZCountryCityOfferTableViewCellModel>());
    return cell;
}
