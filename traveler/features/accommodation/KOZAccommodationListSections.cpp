/*
 * Turns one accommodation answer into the list sections for a hotel block and a guesthouse block.
 * Both builders append a title, a banner section, tiles and a more button in that order, and share
 * the small helpers in the unnamed namespace. Nothing is posted or opened while building: the more
 * buttons and the guesthouse tiles carry callbacks that post analytics when used, and the two more
 * actions then pass a Present or Push request to the handler the screen supplied. Those callbacks
 * share the answer, so it lives as long as the sections do.
 */
#include "traveler/features/accommodation/KOZAccommodationListSections.h"

#include "platform/sdk/Tallyra.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationListViewModel.h"
#include "traveler/models/accommodation/KOZAccommodations.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOffersParent.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/services/KOZHotelSearchState.h"
#include "traveler/ui/cells/accommodation/KOZAccommodationBannerCollectionViewCell.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/insetable/KOZFullButtonCollectionViewCell.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"

#include <algorithm>

namespace koz_accommodation {
namespace {

using Section = KOZAccommodationListViewModel::Section;
using Type = KOZAccommodationListViewModel::AccommodationType;
using Sections = std::vector<std::shared_ptr<CollectionViewSection>>;
constexpr std::size_t kTilesPerBlock = 4;

// The number passed here becomes the section's sort order, which combines kind and block. The
// screen later reduces it modulo the number of kinds to find the row spacing, so the numbering in
// the view model and that lookup have to change together.
std::shared_ptr<CollectionViewSection> blockSection(Section section, Type type) {
    return std::make_shared<CollectionViewSection>(KOZAccommodationListViewModel::intValue(section, type));
}

std::shared_ptr<CollectionViewCellModel> blockTitle(std::string_view title) {
    auto style = ext::textStyle::font(ext::font::bold(20));
    // Only `style` is applied to the title below and the result of these calls is dropped, so
    // colour and kerning have to be written into `style` itself.
    ext::textStyle::kern(ext::textStyle::colorName(style, ColorName::gray800), -0.3F);
    // The screen gives title cells a fixed height of 64, so the insets of 24 above and 16 below
    // leave 24 points for the 20 point text. A larger font or inset needs a new height there too.
    return std::make_shared<KOZFullLabelCollectionViewCellModel>(style.apply(title), false, true, false,
                                                                  UIEdgeInsets{24, 16, 16, 16});
}

std::shared_ptr<CollectionViewCellModel> blockMoreButton(std::string title, std::function<void()> action) {
    return std::make_shared<KOZFullButtonCollectionViewCellModel>(std::move(title), UIEdgeInsets{0, 16, 0, 16},
                                                                  std::move(action));
}

// The name of the answer's city, when it has one.
std::optional<std::string> parentCityName(const KOZAccommodationsProtocol& answer) {
    // A missing parent, a missing city and a city without a name all end as nullopt, so callers
    // have one case to handle.
    auto parent = answer.offersParent();
    auto city = parent ? parent->city() : nullptr;
    return city ? city->name() : std::nullopt;
}

// Expects a non-null answer, which `hotelSections` ensures by returning before it makes the
// button. A refused address leaves before the analytics, so such a tap is not counted.
void hotelMoreAction(const std::shared_ptr<KOZAccommodationsProtocol>& answer, const PresentHandler& presentHandler) {
    auto parent = answer->offersParent();
    auto url = answer->externalHotelUrl();
    // The partner's list opens in the in-app web view: over https only.
    if (!parent || !url || url->empty() || !KOZHotelSearchState::isSecurePartnerAddress(*url)) return;
    // Country and city only feed the event here. If either is absent or of another type the cast
    // gives null and an empty key is sent, while the list still opens.
    auto country = std::dynamic_pointer_cast<KOZCountry>(parent->country());
    auto city = std::dynamic_pointer_cast<KOZCity>(parent->city());
    KOZStatistics2::EventBuilder::enter_hotel(KOZStatistics2::Screen::offerlist_accommodation.identifier(),
                                              StatPropertyValue::popular_hotel, StatPropertyValue::more_hotel,
                                              country ? country->keyName() : std::string(),
                                              city ? city->keyName() : std::string())
        .post();
    // An empty std::function throws when called, hence the test. The event above is posted either
    // way.
    if (presentHandler) {
        presentHandler(KOZAccommodationListViewController::Handler::Present{
            KOZAccommodationListViewController::Handler::Present::moreHotels{parent, *url}});
    }
}

void lodgingMoreAction(const std::shared_ptr<KOZAccommodationsProtocol>& answer, const PushHandler& pushHandler) {
    auto parent = answer->offersParent();
    auto country = parent ? std::dynamic_pointer_cast<KOZCountry>(parent->country()) : nullptr;
    // The guesthouse list needs a country but can do without a city. A non-null country also
    // proves that `parent` is non-null, so the next line can use it unchecked.
    if (!country) return;
    auto city = std::dynamic_pointer_cast<KOZCity>(parent->city());
    KOZStatistics2::EventBuilder::click_morelodge(KOZStatistics2::Screen::offerlist_accommodation.identifier(),
                                                  StatPropertyValue::popular_lodge)
        .post();
    KOZStatistics::event(KOZStatistics::event::clickMoreLodgingOffers{
                             std::string(QxChannel::OFFER_LIST),
                             city ? std::optional<std::string>(city->keyName()) : std::nullopt, country->keyName()})
        .post();
    if (pushHandler) {
        pushHandler(KOZAccommodationListViewController::Handler::Push{
            KOZAccommodationListViewController::Handler::Push::moreLodging{country, city}});
    }
}

// Handed to each guesthouse tile as its wish callback. It captures nothing, so it does not tie a
// tile to the screen or the answer.
void lodgingWished(const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool wished) {
    if (!offer) return;
    if (wished) {
        auto category = offer->categoryInfo();
        KOZStatistics2::EventBuilder::add_to_wishlist(KOZStatistics2::Screen::offerlist_accommodation.identifier(),
                                                      std::string(StatPropertyValue::popular_lodge), std::nullopt,
                                                      offer->ID(), category ? category->code() : std::string(),
                                                      offer->type())
            .post();
    }
    using Click = KOZStatistics::click;
    Click(Click::offerlistV3{Click::OfferlistV3(Click::OfferlistV3::addToWishlist{std::string(QxChannel::OFFER_LIST),
                                                                                  offer->ID()})})
        .post();
}

}  // namespace

Sections hotelSections(const std::shared_ptr<KOZAccommodationsProtocol>& answer, bool isCountry,
                       PresentHandler presentHandler) {
    Sections sections;
    // Past this line the answer is known to be non-null, which the banner, the city name and the
    // more action rely on.
    if (isCountry || !answer) return sections;

    auto info = blockSection(Section::info, Type::hotel);
    info->append(blockTitle("인기 호텔"));
    sections.push_back(info);

    auto banner = blockSection(Section::banner, Type::hotel);
    // Only the first banner is used. Without one the section is still added, with no items, unlike
    // the tiles section below, which is left out when there are no hotels.
    if (auto banners = answer->banners(); !banners.empty())
        banner->append(std::make_shared<KOZAccommodationBannerCollectionViewCellModel>(banners.front(), 0));
    sections.push_back(banner);

    // With no hotels the returned list has three sections and the more section sits at index 2
    // instead of 3. Code that needs a section's kind should therefore read its sort order, not its
    // position.
    if (auto hotels = answer->hotels(); !hotels.empty()) {
        auto contents = blockSection(Section::contents, Type::hotel);
        // Six hotels give four tiles and two hotels give two; the smaller bound keeps the index
        // inside the vector.
        for (std::size_t i = 0; i < std::min(kTilesPerBlock, hotels.size()); ++i)
            contents->append(std::make_shared<KOZSmallProductCollectionViewCellHotelModel>(hotels[i]));
        sections.push_back(contents);
    }

    auto name = parentCityName(*answer);
    auto more = blockSection(Section::more, Type::hotel);
    // A city named 파리 gives "파리 호텔 더 보기"; without a name the label starts at "호텔", with no leading
    // space.
    more->append(blockMoreButton(name ? *name + " 호텔 더 보기" : std::string("호텔 더 보기"),
                                 [answer, presentHandler] { hotelMoreAction(answer, presentHandler); }));
    sections.push_back(more);
    return sections;
}

Sections lodgingSections(const std::shared_ptr<KOZAccommodationsProtocol>& answer, PushHandler pushHandler) {
    Sections sections;
    // A null answer is folded into an empty offer list, so the one test below covers both cases
    // and the later uses of `answer` need no check. There is no country test here: a country page
    // gets this block too if it has offers.
    auto offers = answer ? answer->offers() : std::vector<std::shared_ptr<KOZOfferLeastProtocol>>{};
    if (offers.empty()) return sections;

    auto info = blockSection(Section::info, Type::lodging);
    info->append(blockTitle("인기 한인민박"));
    sections.push_back(info);

    auto banner = blockSection(Section::banner, Type::lodging);
    if (auto banners = answer->lodgingBanners(); !banners.empty())
        banner->append(std::make_shared<KOZAccommodationBannerCollectionViewCellModel>(banners.front(), 1));
    sections.push_back(banner);

    // The offers are known not to be empty here, so this section has at least one tile and the
    // block comes out with all four sections.
    auto contents = blockSection(Section::contents, Type::lodging);
    for (std::size_t i = 0; i < std::min(kTilesPerBlock, offers.size()); ++i) {
        contents->append(std::make_shared<KOZSmallProductCollectionViewCellOfferModel>(
            offers[i], KOZSmallProductCollectionViewCellOfferModel::SubInformationType::offerType, lodgingWished));
    }
    sections.push_back(contents);

    auto name = parentCityName(*answer);
    auto more = blockSection(Section::more, Type::lodging);
    // The space belongs to the optional city part, so an unnamed city leaves no gap at the front.
    // The parentheses are needed because + binds tighter than the conditional operator.
    more->append(blockMoreButton((name ? *name + " " : std::string()) + "한인민박 더 보기",
                                 [answer, pushHandler] { lodgingMoreAction(answer, pushHandler); }));
    sections.push_back(more);
    return sections;
}

}  // namespace koz_accommodation
