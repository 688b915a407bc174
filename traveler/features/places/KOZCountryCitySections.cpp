/*
 * Turns a country or city answer into the table rows of its page, block by block in display order.
 * A block builder returns its rows, or none when its data is missing, so the public functions
 * append the results without checks. The gap above a block depends on the last row so far, which
 * is why blocks are built one after another against the growing list. Rows carry closures that
 * raise Present or Push actions for the page's router, many of them after posting an event. These
 * closures share ownership of the models they need, because they run long after the builder has
 * returned.
 */
#include "traveler/features/places/KOZCountryCitySections.h"

#include "platform/sdk/Tallyra.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCityNew.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/ui/cells/carousel/KOZCollectionViewPhotoReviewThumbImageCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityGuideCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZCountryCityLandmarksCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZPlaceCarousels.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThemeCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZSmallOffersCollectionViewCellModel.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityInfoTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityMultiPairOffersTableViewCellModel.h"
#include "traveler/ui/cells/places/KOZCountryCityTitleCalendarTableViewCell.h"
#include "traveler/ui/cells/places/KOZFullButtonTableViewCell.h"
#include "traveler/ui/cells/places/KOZSearchLodgeTableViewCell.h"
#include "traveler/ui/cells/places/KOZVerticalButtonsTableViewCell.h"

namespace koz_places {

namespace {

using Present = KOZCountryCityHandler::Present;
using Push = KOZCountryCityHandler::Push;
using ThingsTodo = KOZVerticalButtonsTableViewCellModel::ThingsTodo;
using Builder = KOZStatistics2::Event::Builder;

constexpr float kMarginAfterThingsToDo = 31;
constexpr float kMarginBetweenBlocks = 44;

std::string_view newCountryScreen() {
    return KOZStatistics2::Screen::identifier(KOZStatistics2::Screen::Case::new_country);
}

// The header margin of the next block: closer right under the things-to-do
// row, the usual gap after anything else (or nothing).
float cellTopMarginInContents(const Rows& rows) {
    // Looks at the type of the last row only. Right after the buttons the margin is 31; once a
    // block with rows follows, it is 44. A block that turns out empty adds nothing, so the one
    // after it still gets 31.
    if (!rows.empty() && std::dynamic_pointer_cast<KOZVerticalButtonsTableViewCellModel>(rows.back()))
        return kMarginAfterThingsToDo;
    return kMarginBetweenBlocks;
}

// An offer without category info gives an empty code, so its event can still be posted.
std::string categoryCode(const KOZOfferLeastProtocol& offer) {
    auto info = offer.categoryInfo();
    return info ? info->code() : std::string();
}

// Reports under the country screen; the city blocks use postCitySelectOffer instead.
void postSelectOffer(const KOZOfferLeastProtocol& offer, std::string_view section) {
    KOZStatistics2::Event::make.select_offer(newCountryScreen(), section, offer.ID(), categoryCode(offer), offer.type())
        .post();
}

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later. The empty name at the end answers for a value outside the enum.
std::string_view navigationName(ThingsTodo kind) {
    switch (kind) {
    case ThingsTodo::landmarks: return StatPropertyValue::landmark;
    case ThingsTodo::tourTicket: return StatPropertyValue::tour_ticket;
    case ThingsTodo::flight: return StatPropertyValue::flight;
    case ThingsTodo::hotdeal: return StatPropertyValue::hotdeal;
    case ThingsTodo::accommodations: return StatPropertyValue::accommodation;
    }
    return {};
}

// Expects a country that is not null, as do the other country builders below; contentItems checks
// it before calling them. The order of the tests is the order in which the model receives the
// buttons. Landmarks are not offered here, only through the city page's own block.
Rows thingsToDoItem(const std::shared_ptr<KOZCountry>& country, const PushHandler& pushHandler) {
    std::vector<ThingsTodo> items;
    if (country->experienceTabExposure()) items.push_back(ThingsTodo::tourTicket);
    if (country->flightsTabExposure()) items.push_back(ThingsTodo::flight);
    if (country->accommodationTabExposure()) items.push_back(ThingsTodo::accommodations);
    if (country->hotDealTabExposure()) items.push_back(ThingsTodo::hotdeal);
    // With no tab exposed there is no row at all, so the first block on the page gets the usual
    // margin of 44.
    if (items.empty()) return {};
    // Copies the country pointer and the handler into the closure. When the handler is unset, the
    // tap is still reported but raises no action.
    auto touch = [country, pushHandler](ThingsTodo kind) {
        Builder::select_navigation(newCountryScreen(), StatPropertyValue::vertical, navigationName(kind)).post();
        // The null city makes the router report the tap under the country and leave "city" out of
        // its query. No travel dates are passed, since these are read from a city answer.
        if (pushHandler) pushHandler(Push::thingToDoItem{kind, country, nullptr, std::nullopt});
    };
    return {std::make_shared<KOZVerticalButtonsTableViewCellModel>(std::move(items), std::move(touch))};
}

// Shows offers grouped by city. A country without cities gets no header either, so no title stands
// above an empty block.
Rows popularTravelItems(const std::shared_ptr<KOZCountry>& country, float topMargin, const PushHandler& pushHandler) {
    auto cities = country->cities();
    if (cities.empty()) return {};
    auto selectOffer = [pushHandler](const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
        if (!offer) return;
        postSelectOffer(*offer, StatPropertyValue::city_popular_trip);
        if (pushHandler) pushHandler(Push::offerDetail{offer, std::string(QxProp::COUNTRY_POPULAR)});
    };
    // The model hands back only the key of the tapped city, so the closure adds the country. The
    // router builds the offer list from these two.
    auto selectMore = [country, pushHandler](const std::string& key) {
        Builder::click_moretour(newCountryScreen()).post();
        if (pushHandler) pushHandler(Push::offerListWithCity{key, country});
    };
    return {std::make_shared<KOZCardHeaderTableViewCellModel>(topMargin, "도시별 인기 여행"),
            std::make_shared<KOZCountryCityMultiPairOffersTableViewCellModel>(
                MultiPairOffersViewType::countryPopularCityOffers{std::move(cities)}, std::move(selectOffer),
                std::move(selectMore))};
}

Rows popularLodgingItems(const std::shared_ptr<KOZCountry>& country, float topMargin, const PushHandler& pushHandler) {
    auto lodgings = country->lodgingOffers();
    if (lodgings.empty()) return {};
    // Posts both the newer event and the older one here, because the router sends no click of its
    // own for Push::lodgings.
    auto more = [country, pushHandler] {
        Builder::click_morelodge(newCountryScreen(), "").post();
        KOZStatistics::event(KOZStatistics::event::clickMoreLodgingOffers{std::string(QxChannel::COUNTRY),
                                                                           std::nullopt, std::nullopt})
            .post();
        if (pushHandler) pushHandler(Push::lodgings{country, nullptr, std::nullopt});
    };
    auto touch = [pushHandler](const std::shared_ptr<KOZOfferProtocol>& offer) {
        if (!offer) return;
        postSelectOffer(*offer, StatPropertyValue::popular_lodge);
        if (pushHandler) pushHandler(Push::offerDetail{offer, "Country_Lodging"});
    };
    auto wished = [](const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool isWished) {
        // Taking an offer off the wish list is not reported.
        if (!offer || !isWished) return;
        Builder::add_to_wishlist(newCountryScreen(), std::string(StatPropertyValue::popular_lodge), std::nullopt,
                                 offer->ID(), categoryCode(*offer), offer->type())
            .post();
    };
    // Copies the pointers into the list type the carousel takes; the offers themselves stay shared
    // with the country.
    KOZSmallOffersCollectionViewCellModel::Offers offers(lodgings.begin(), lodgings.end());
    return {std::make_shared<KOZCardHeaderTableViewCellModel>(topMargin, "인기 한인민박", "",
                                                              std::string("한인민박 더 보기"), 0, std::move(more)),
            std::make_shared<KOZSmallOffersCollectionViewCellModel>(KOZSmallOffersCollectionViewCellModel::Identifier::lodging,
                                                                    std::move(offers), false, std::move(touch),
                                                                    std::move(wished))};
}

// Builds the hotel search row with three closures: choose a city, choose the dates, and search.
// The hotel search data decides whether the block exists, so a country without it gets no rows.
Rows reservationLodgeItems(const std::shared_ptr<KOZCountry>& country, float topMargin,
                           const PresentHandler& presentHandler) {
    auto info = std::dynamic_pointer_cast<KOZExternalHotelInfo>(country->externalHotelInfo());
    if (!info) return {};
    auto selectCity = [country, presentHandler] {
        if (presentHandler) presentHandler(Present::selectCitiesForSearchingHotelFromCountry{country});
    };
    auto selectDate = [country, presentHandler] {
        // The dates read the country's hotel search again: the page may have
        // changed it since the row was built.
        auto current = std::dynamic_pointer_cast<KOZExternalHotelInfo>(country->externalHotelInfo());
        if (presentHandler)
            presentHandler(Present::selectCalendarForSearchingHotel{current, std::string(QxProp::COUNTRY)});
    };
    // Uses the info object the row was built with. Its city key is read at the tap, so a city set
    // on that object in the meantime is reported, and none is reported as empty text.
    auto search = [country, info, presentHandler] {
        Builder::enter_hotel(newCountryScreen(), StatPropertyValue::hotel_reservation, StatPropertyValue::search_hotel,
                             country->keyName(), info->cityKeyName().value_or(""))
            .post();
        // The null city makes the router report the search under the country channel.
        if (presentHandler) presentHandler(Present::webViewForSearchHotel{info, country, nullptr});
    };
    return {std::make_shared<KOZCardHeaderTableViewCellModel>(topMargin, "호텔은 예약하셨나요?"),
            std::make_shared<KOZSearchLodgeTableViewCellModel>(country->name(), info, !country->featured(),
                                                               std::move(selectCity), std::move(selectDate),
                                                               std::move(search))};
}

// Depends only on there being themes. The city page's version also asks for a featured city.
Rows themeTravelItems(const std::shared_ptr<KOZCountry>& country, float topMargin, const PushHandler& pushHandler) {
    auto themes = country->themes();
    if (themes.empty()) return {};
    auto select = [pushHandler](const std::shared_ptr<KOZThemeProtocol>& theme) {
        if (!theme) return;
        Builder::select_theme(newCountryScreen(), StatPropertyValue::theme_trip, theme->ID()).post();
        if (pushHandler) pushHandler(Push::themeOfferList{theme, std::string(QxProp::COUNTRY)});
    };
    KOZCountryCityThemeCellViewModel::Themes shown(themes.begin(), themes.end());
    return {std::make_shared<KOZCardHeaderTableViewCellModel>(topMargin, "테마 여행"),
            std::make_shared<KOZCountryCityThemeCellViewModel>(std::move(shown), std::move(select))};
}

// Limited to featured countries. The block takes no handler, so nothing in it raises an action for
// the router from here.
Rows kozunaGuidesItems(const std::shared_ptr<KOZCountry>& country, float topMargin) {
    auto guides = country->kozunaGuides();
    if (!country->featured() || guides.empty()) return {};
    return {std::make_shared<KOZCardHeaderTableViewCellModel>(topMargin, "코주나가이드"),
            std::make_shared<KOZCountryCityGuideCellViewModel>(std::move(guides))};
}

Rows photoReviewItems(const std::shared_ptr<KOZCountry>& country, float topMargin) {
    auto reviews = country->photoReviews();
    const std::string name = country->name();
    // The name is needed for the title, which attaches a particle to it: "일본" gives "일본에 다녀온
    // 여행자들". With an empty name the title would start with the particle, so the block is dropped.
    if (!country->featured() || reviews.empty() || name.empty()) return {};
    return {std::make_shared<KOZCardHeaderTableViewCellModel>(topMargin, name + "에 다녀온 여행자들"),
            std::make_shared<KOZCollectionViewPhotoReviewThumbImageCellViewModel>(country->keyName(), name,
                                                                                  std::move(reviews))};
}

std::string_view newCityScreen() {
    return KOZStatistics2::Screen::identifier(KOZStatistics2::Screen::Case::new_city);
}

// The counterpart of postSelectOffer for the city page; the two differ only in the screen they
// report.
void postCitySelectOffer(const KOZOfferLeastProtocol& offer, std::string_view section) {
    KOZStatistics2::Event::make.select_offer(newCityScreen(), section, offer.ID(), categoryCode(offer), offer.type())
        .post();
}

// These give empty text for a null place, so an event can be posted without checking the country
// or the city first.
std::string keyOf(const std::shared_ptr<KOZCountry>& country) { return country ? country->keyName() : std::string(); }
std::string keyOf(const std::shared_ptr<KOZCity>& city) { return city ? city->keyName() : std::string(); }

// A city carousel's wish button: only an added wish is reported.
KOZSmallOffersCollectionViewCellModel::WishHandler cityWishReport(std::string_view section) {
    // The closure keeps the section as a view, not as a copy of the text. Callers must therefore
    // pass something that outlives the row, such as a constant.
    return [section](const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool isWished) {
        if (!offer || !isWished) return;
        Builder::add_to_wishlist(newCityScreen(), std::string(section), std::nullopt, offer->ID(), categoryCode(*offer),
                                 offer->type())
            .post();
    };
}

// A small offer carousel of the city page: each tile posts its section's
// offer selection, then opens the offer with the given channel.
Rows cityOfferCarousel(KOZSmallOffersCollectionViewCellModel::Identifier kind,
                       const std::vector<std::shared_ptr<KOZOffer>>& offers, std::string_view section,
                       std::string channel, const PushHandler& pushHandler) {
    // Worked out before the closure is made, so that the closure holds a plain flag. Only lodging
    // tiles write the log line.
    const bool logsDetail = kind == KOZSmallOffersCollectionViewCellModel::Identifier::lodging;
    // The section is again held as a view and must outlive the row, while the channel is an owned
    // copy and may come from a temporary string.
    auto touch = [section, channel, pushHandler, logsDetail](const std::shared_ptr<KOZOfferProtocol>& offer) {
        if (!offer) return;
        if (logsDetail) KOZLog("상품 상세로 이동");
        postCitySelectOffer(*offer, section);
        if (pushHandler) pushHandler(Push::offerDetail{offer, channel});
    };
    KOZSmallOffersCollectionViewCellModel::Offers shown(offers.begin(), offers.end());
    return {std::make_shared<KOZSmallOffersCollectionViewCellModel>(kind, std::move(shown), false, std::move(touch),
                                                                    cityWishReport(section))};
}

// The exposure flags come from the city answer, not from its country. The country is still
// required, because the action hands it on; without it only this row is missing, and blocks that
// do not need a country are still built.
Rows cityThingsToDoItem(const std::shared_ptr<KOZCityNew>& answer, const PushHandler& pushHandler) {
    auto country = answer->countryInfo();
    if (!country) return {};
    std::vector<ThingsTodo> items;
    if (answer->experienceTabExposure()) items.push_back(ThingsTodo::tourTicket);
    if (answer->flightsTabExposure()) items.push_back(ThingsTodo::flight);
    if (answer->accommodationTabExposure()) items.push_back(ThingsTodo::accommodations);
    if (answer->hotDealTabExposure()) items.push_back(ThingsTodo::hotdeal);
    if (items.empty()) return {};
    auto touch = [answer, country, pushHandler](ThingsTodo kind) {
        Builder::select_navigation(newCityScreen(), StatPropertyValue::vertical, navigationName(kind)).post();
        // The city and the dates are read from the answer at the moment of the tap, so a travel
        // plan changed on the same answer since then is used.
        if (pushHandler) pushHandler(Push::thingToDoItem{kind, country, answer->cityInfo(), travelDateParam(*answer)});
    };
    return {std::make_shared<KOZVerticalButtonsTableViewCellModel>(std::move(items), std::move(touch))};
}

Rows recommendTravelItems(const std::shared_ptr<KOZCityNew>& answer, float topMargin, const PushHandler& pushHandler) {
    auto offers = answer->recommendCityOffers();
    // The list itself may be absent as well as empty; both leave out the header together with the
    // carousel.
    if (!offers || offers->empty()) return {};
    Rows rows{std::make_shared<KOZCardHeaderTableViewCellModel>(
        topMargin, std::string(Constants::StringValue::recommendTravel))};
    auto carousel = cityOfferCarousel(KOZSmallOffersCollectionViewCellModel::Identifier::recommend, *offers,
                                      StatPropertyValue::recommand_trip, std::string(QxProp::CITY_RECOMMEND),
                                      pushHandler);
    rows.insert(rows.end(), carousel.begin(), carousel.end());
    return rows;
}

// The header's link and the tiles lead to different places: the link opens the landmark list, a
// tile opens the offers of that landmark. The country is required because the router does not open
// the landmark list without one.
Rows landmarkItems(const std::shared_ptr<KOZCityNew>& answer, float topMargin, const PushHandler& pushHandler) {
    auto landmarks = answer->landmarks();
    auto country = answer->countryInfo();
    if (!landmarks || landmarks->empty() || !country) return {};
    auto more = [answer, country, pushHandler] {
        Builder::click_morelandmark(newCityScreen()).post();
        // Raises the same action as a things-to-do button, although the buttons row of the page
        // does not contain landmarks.
        if (pushHandler)
            pushHandler(Push::thingToDoItem{ThingsTodo::landmarks, country, answer->cityInfo(), travelDateParam(*answer)});
    };
    auto touch = [answer, pushHandler](const std::shared_ptr<KOZLandmarkProtocol>& landmark) {
        if (!landmark) return;
        Builder::select_landmark(newCityScreen(), StatPropertyValue::landmark, landmark->keyName()).post();
        if (pushHandler) pushHandler(Push::landmarkOfferList{landmark, answer});
    };
    KOZCountryCityLandmarksCellViewModel::Landmarks shown(landmarks->begin(), landmarks->end());
    return {std::make_shared<KOZCardHeaderTableViewCellModel>(topMargin, "관광 명소", "", std::string("관광 명소 더 보기"), 0,
                                                              std::move(more)),
            std::make_shared<KOZCountryCityLandmarksCellViewModel>(std::move(shown), false, std::move(touch))};
}

// The analytics of a best-seller group's "more" link, by the group's key;
// none for a key outside the seven groups.
void postMoreOfCategory(const std::string& key) {
    using Make = KOZStatisticsData (*)(std::string_view);
    // Pairs each group key with the builder of its event; all builders share one signature and
    // take the screen name. The table is made at the first call and kept. The key "snap", for
    // example, reaches the fourth entry, posts click_moresnap and ends the search. A new group
    // needs one more entry here.
    static const std::pair<std::string_view, Make> events[] = {
        {"guide_tour", &Builder::click_moreguidetour}, {"ticket", &Builder::click_moreticket},
        {"activity", &Builder::click_moreactivity},    {"snap", &Builder::click_moresnap},
        {"restaurant", &Builder::click_morerestaurant}, {"entertainment", &Builder::click_moreentertain},
        {"utility", &Builder::click_moreutility},
    };
    for (const auto& [name, make] : events) {
        if (name == key) {
            make(newCityScreen()).post();
            return;
        }
    }
}

// Builds a header, the grouped offers and, for a city with a name, a button below them. The
// country, the city and the experience offers must all be present, since the closures pass the
// places on to the offer list.
Rows bestSellerItems(const std::shared_ptr<KOZCityNew>& answer, float topMargin, const PushHandler& pushHandler) {
    auto country = answer->countryInfo();
    auto city = answer->cityInfo();
    auto experiences = answer->experienceOffers();
    if (!country || !city || !experiences) return {};
    // This flag steers the whole block: it goes into the test for emptiness, decides whether the
    // header carries a "more" link, and is handed negated to the offers row.
    const bool featured = city->featured();
    if (experiences->isEmpty(featured)) return {};
    Rows rows;
    if (featured) {
        rows.push_back(std::make_shared<KOZCardHeaderTableViewCellModel>(topMargin, "베스트셀러"));
    } else {
        // Posts no event of its own; the router reports a click when it receives Push::offerList.
        // The absent category makes the router erase "category" from the query, so the list covers
        // the whole city.
        auto more = [answer, country, city, pushHandler] {
            if (pushHandler) pushHandler(Push::offerList{country, city, std::nullopt, travelDateParam(*answer)});
        };
        rows.push_back(std::make_shared<KOZCardHeaderTableViewCellModel>(
            topMargin, "베스트셀러", "", std::string("투어&티켓 더 보기"), 8, std::move(more)));
    }
    auto selectOffer = [pushHandler](const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
        if (!offer) return;
        postCitySelectOffer(*offer, "best_seller");
        if (pushHandler) pushHandler(Push::offerDetail{offer, std::string(QxProp::CITY_BESTSELLER)});
    };
    // The key is used twice: it selects the event and becomes the category of the list. "ticket"
    // posts click_moreticket and opens the list with the category "ticket". A key without an event
    // still opens its list.
    auto selectMore = [answer, country, city, pushHandler](const std::string& key) {
        postMoreOfCategory(key);
        if (pushHandler) pushHandler(Push::offerList{country, city, key, travelDateParam(*answer)});
    };
    rows.push_back(std::make_shared<KOZCountryCityMultiPairOffersTableViewCellModel>(
        MultiPairOffersViewType::cityBestSeller{experiences, !featured}, std::move(selectOffer),
        std::move(selectMore)));
    // The button is labelled with the city's name, so a city without one ends the block after the
    // offers. The tap opens the same unfiltered list as the header link of a city that is not
    // featured.
    if (auto name = city->name()) {
        auto all = [answer, country, city, pushHandler] {
            Builder::click_totaltrip(newCityScreen()).post();
            if (pushHandler) pushHandler(Push::offerList{country, city, std::nullopt, travelDateParam(*answer)});
        };
        rows.push_back(std::make_shared<KOZFullButtonTableViewCellModel>(*name, std::move(all)));
    }
    return rows;
}

// The hotels decide whether the block appears, while the address and the city decide only whether
// its header gets a link. With hotels but no address, the title stands alone above the carousel.
Rows popularHotelItems(const std::shared_ptr<KOZCityNew>& answer, float topMargin,
                       const PresentHandler& presentHandler) {
    auto hotels = answer->hotels();
    if (!hotels || hotels->empty()) return {};
    auto url = answer->externalHotelUrl();
    auto city = answer->cityInfo();
    Rows rows;
    if (url && city) {
        auto more = [answer, url, city, presentHandler] {
            Builder::enter_hotel(newCityScreen(), StatPropertyValue::popular_hotel, StatPropertyValue::more_hotel,
                                 keyOf(answer->countryInfo()), city->keyName())
                .post();
            // The null hotel tells the router to treat the address as the hotel list of the city
            // and not as a single hotel.
            if (presentHandler) presentHandler(Present::webViewForHotel{nullptr, url, city});
        };
        rows.push_back(std::make_shared<KOZCardHeaderTableViewCellModel>(topMargin, "인기 호텔", "",
                                                                         std::string("호텔 더 보기"), 0, std::move(more)));
    } else {
        rows.push_back(std::make_shared<KOZCardHeaderTableViewCellModel>(topMargin, "인기 호텔"));
    }
    auto touch = [answer, presentHandler](const std::shared_ptr<KOZHotel>& hotel) {
        if (!hotel) return;
        // Read before anything is reported, so a tap on a hotel without a link sends neither this
        // event nor the router's click.
        auto link = hotel->linkUrl();
        // A hotel without its own address has nowhere to go.
        if (!link) return;
        Builder::select_hotel(newCityScreen(), StatPropertyValue::popular_hotel, hotel->hotelID(),
                              keyOf(answer->countryInfo()), keyOf(answer->cityInfo()))
            .post();
        // Given a hotel, the router takes the address from the hotel again and uses the city only
        // for the page title.
        if (presentHandler) presentHandler(Present::webViewForHotel{hotel, link, answer->cityInfo()});
    };
    rows.push_back(std::make_shared<KOZSmallHotelsCollectionViewCellModel>(*hotels, false, std::move(touch)));
    return rows;
}

// Needs neither a country nor a city to show its rows. Both are read when the "more" link is
// tapped, and the event leaves the city key out when there is no city.
Rows cityLodgingItems(const std::shared_ptr<KOZCityNew>& answer, float topMargin, const PushHandler& pushHandler) {
    auto lodgings = answer->lodgingOffers();
    if (lodgings.empty()) return {};
    auto more = [answer, pushHandler] {
        auto city = answer->cityInfo();
        Builder::click_morelodge(newCityScreen(), "").post();
        // Sent from here, as on the country page, because the router adds no click to
        // Push::lodgings.
        KOZStatistics::event(KOZStatistics::event::clickMoreLodgingOffers{
                                 std::string(QxChannel::CITY),
                                 city ? std::optional<std::string>(city->keyName()) : std::nullopt, std::nullopt})
            .post();
        if (pushHandler) pushHandler(Push::lodgings{answer->countryInfo(), city, travelDateParam(*answer)});
    };
    Rows rows{std::make_shared<KOZCardHeaderTableViewCellModel>(topMargin, "인기 한인민박", "",
                                                                std::string("한인민박 더 보기"), 0, std::move(more))};
    auto carousel = cityOfferCarousel(KOZSmallOffersCollectionViewCellModel::Identifier::lodging, lodgings,
                                      StatPropertyValue::popular_lodge, "City_Lodging", pushHandler);
    rows.insert(rows.end(), carousel.begin(), carousel.end());
    return rows;
}

// Shows the hot-deal offers of the city. The header link raises the hotdeal kind, for which the
// router lets a "group" in the passed map win; travelDateParam sets no such key, so the hot-deal
// group stays in force.
Rows airtelItems(const std::shared_ptr<KOZCityNew>& answer, float topMargin, const PushHandler& pushHandler) {
    auto offers = answer->airtelOffers();
    auto country = answer->countryInfo();
    if (offers.empty() || !country) return {};
    auto more = [answer, country, pushHandler] {
        Builder::click_moreairtel(newCityScreen()).post();
        if (pushHandler)
            pushHandler(Push::thingToDoItem{ThingsTodo::hotdeal, country, answer->cityInfo(), travelDateParam(*answer)});
    };
    Rows rows{std::make_shared<KOZCardHeaderTableViewCellModel>(topMargin, "에어텔", "항공/숙박/렌터카 특가 상품",
                                                                std::string("에어텔 더 보기"), 0, std::move(more))};
    auto carousel = cityOfferCarousel(KOZSmallOffersCollectionViewCellModel::Identifier::hotdeal, offers,
                                      StatPropertyValue::airtel, std::string(QxProp::CITY_AIRTEL), pushHandler);
    rows.insert(rows.end(), carousel.begin(), carousel.end());
    return rows;
}

// Appears only for a featured city that has themes. The themes belong to the answer, the featured
// flag to the city inside it, so both are checked.
Rows cityThemeTravelItems(const std::shared_ptr<KOZCityNew>& answer, float topMargin, const PushHandler& pushHandler) {
    auto city = answer->cityInfo();
    auto themes = answer->themes();
    if (!city || !city->featured() || themes.empty()) return {};
    auto select = [pushHandler](const std::shared_ptr<KOZThemeProtocol>& theme) {
        if (!theme) return;
        Builder::select_theme(newCityScreen(), StatPropertyValue::theme_trip, theme->ID()).post();
        if (pushHandler) pushHandler(Push::themeOfferList{theme, std::string(QxProp::CITY)});
    };
    KOZCountryCityThemeCellViewModel::Themes shown(themes.begin(), themes.end());
    return {std::make_shared<KOZCardHeaderTableViewCellModel>(topMargin, "테마 여행"),
            std::make_shared<KOZCountryCityThemeCellViewModel>(std::move(shown), std::move(select))};
}

}  // namespace

Rows countryInfoItems(const std::shared_ptr<KOZCountryProtocol>& country, const PresentHandler& presentHandler) {
    // The row shows the country as it was given, while the action needs the concrete class. The
    // cast result is therefore used only in the closure.
    auto shown = std::dynamic_pointer_cast<KOZCountry>(country);
    auto select = [shown, presentHandler] {
        if (presentHandler) presentHandler(Present::selectCitiesFromCountry{shown});
    };
    return {std::make_shared<KOZCountryCityInfoTableViewCellModel>(country, std::move(select))};
}

// Assembles the country page. The order of the calls below is the order of the blocks on screen,
// so moving a line moves a block and can change which one gets the closer margin below the
// buttons.
Rows contentItems(const std::shared_ptr<KOZCountryProtocol>& place, const PresentHandler& presentHandler,
                  const PushHandler& pushHandler) {
    auto country = std::dynamic_pointer_cast<KOZCountry>(place);
    if (!country) return {};
    Rows rows = thingsToDoItem(country, pushHandler);
    // Adds a finished block at the end; an empty one leaves the list, and with it the next margin,
    // as it was. The margin is an argument of the builder, so it is worked out from the rows
    // before the new block joins them.
    auto append = [&rows](Rows more) { rows.insert(rows.end(), more.begin(), more.end()); };
    append(popularTravelItems(country, cellTopMarginInContents(rows), pushHandler));
    append(popularLodgingItems(country, cellTopMarginInContents(rows), pushHandler));
    append(reservationLodgeItems(country, cellTopMarginInContents(rows), presentHandler));
    append(themeTravelItems(country, cellTopMarginInContents(rows), pushHandler));
    append(kozunaGuidesItems(country, cellTopMarginInContents(rows)));
    append(photoReviewItems(country, cellTopMarginInContents(rows)));
    return rows;
}

// Builds the title row of the city page, with one closure for the city selector and one for the
// travel calendar. An answer lacking its country or its city gives no row.
Rows cityInfoItems(const std::shared_ptr<KOZCityNewProtocol>& city, const PresentHandler& presentHandler,
                   const PushHandler& pushHandler) {
    auto answer = std::dynamic_pointer_cast<KOZCityNew>(city);
    if (!answer || !answer->countryInfo() || !answer->cityInfo()) return {};
    // The plan is optional. Without one both dates are passed as absent, and a plan with a start
    // date only passes just that date.
    auto plan = answer->travelerPlan();
    auto selectCity = [answer, presentHandler] {
        if (presentHandler) presentHandler(Present::selectCitiesFromCity{answer});
    };
    auto selectCalendar = [answer, pushHandler] {
        if (pushHandler) pushHandler(Push::selectCalendar{answer});
    };
    return {std::make_shared<KOZCountryCityTitleCalendarTableViewCellModel>(
        answer->countryInfo(), answer->cityInfo(), plan ? plan->startDate() : std::nullopt,
        plan ? plan->endDate() : std::nullopt, std::move(selectCity), std::move(selectCalendar))};
}

// Assembles the city page in the same way as the country page, with the featured flag of the city
// choosing the order of the first blocks.
Rows contentItems(const std::shared_ptr<KOZCityNewProtocol>& city, const PresentHandler& presentHandler,
                  const PushHandler& pushHandler) {
    auto answer = std::dynamic_pointer_cast<KOZCityNew>(city);
    if (!answer) return {};
    Rows rows = cityThingsToDoItem(answer, pushHandler);
    auto info = answer->cityInfo();
    // Without city info the page gets no rows at all; the buttons row built just above is dropped
    // too.
    if (!info) return {};
    auto append = [&rows](Rows more) { rows.insert(rows.end(), more.begin(), more.end()); };
    // A featured city starts with recommended trips, then landmarks, then best sellers. Other
    // cities start with best sellers, followed by landmarks, and have no recommended block. The
    // blocks after this choice come in the same order for both.
    if (info->featured()) {
        append(recommendTravelItems(answer, cellTopMarginInContents(rows), pushHandler));
        append(landmarkItems(answer, cellTopMarginInContents(rows), pushHandler));
        append(bestSellerItems(answer, cellTopMarginInContents(rows), pushHandler));
    } else {
        append(bestSellerItems(answer, cellTopMarginInContents(rows), pushHandler));
        append(landmarkItems(answer, cellTopMarginInContents(rows), pushHandler));
    }
    append(popularHotelItems(answer, cellTopMarginInContents(rows), presentHandler));
    append(cityLodgingItems(answer, cellTopMarginInContents(rows), pushHandler));
    append(airtelItems(answer, cellTopMarginInContents(rows), pushHandler));
    append(cityThemeTravelItems(answer, cellTopMarginInContents(rows), pushHandler));
    return rows;
}

// Builds the start of an offer query from the traveler's plan. The two dates are added separately,
// so a plan with a start date only gives "from" and "start_date", and no plan gives "from" alone.
// Each call returns a new map, which callers may extend freely. The router uses it as well, for
// the offers of a landmark.
Variant::Map travelDateParam(const KOZCityNewProtocol& city) {
    Variant::Map query{{"from", Variant("country_city")}};
    if (auto plan = city.travelerPlan()) {
        if (auto start = plan->startDate()) query.insert_or_assign("start_date", Variant(*start));
        if (auto end = plan->endDate()) query.insert_or_assign("end_date", Variant(*end));
    }
    return query;
}

}  // namespace koz_places
