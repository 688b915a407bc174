/*
 * Builds rows from the document, the chosen city and the per-city cache, and handles the taps on
 * them. Choosing a city stores the choice, redraws the block and the "more" row at once from what
 * is cached, and then requests the city's list; the answer is cached and comes back through the
 * same block builder. Row handlers hold the view model weakly: once it is gone they change no
 * state and open no detail, though most of their events are still posted. The sections must exist
 * before a row is added.
 */
#include "traveler/features/accommodation/KOZAccommodationHomeViewModel.h"

#include "platform/sdk/Tallyra.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/accommodation/home_rows/KOZAccommodationHomeBookingInfoTableViewCell.h"
#include "traveler/features/accommodation/home_rows/KOZAccommodationHomeSixCityButtonTableViewCell.h"
#include "traveler/features/accommodation/home_rows/KOZAccommodationLoaderTableViewCell.h"
#include "traveler/models/accommodation/KOZAccommodationHome.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/carousel/KOZSmallCardCarousels.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"

// The loading row, the popular-city block of each tab (card header, city
// chooser, carousel of the chosen city's cached list) and the partner's
// contacts. The block's rows are made once after each emptying of the
// sections and found again by their model type, so later builds change them
// in place.

namespace {

using Home = KOZAccommodationHomeViewModel;
using Chooser = KOZAccommodationHomeSixCityButtonTableViewCellModel;
using HotelCarousel = KOZSmallHotelsType1CollectionViewCellModel;
using OfferCarousel = KOZSmallOffersType1CollectionViewCellModel;
using Accommodation = KOZStatistics::click::Accommodation;
using Weak = std::weak_ptr<Home>;

std::string hotelScreen() { return std::string(KOZStatistics2::Screen::accommodation_hotelmain.identifier()); }
std::string lodgeScreen() { return std::string(KOZStatistics2::Screen::accommodation_lodgemain.identifier()); }

// Gives an empty string without a city, so the tap handlers can build their events even when the
// view model is gone.
std::string keyName(const std::shared_ptr<KOZCityProtocol>& city) { return city ? city->keyName() : std::string(); }
std::string countryKeyName(const std::shared_ptr<KOZCityProtocol>& city) {
    return city ? city->countryKeyName() : std::string();
}

// Makes sure the table can hand out the cell of a row about to be added,
// whoever set the table up (registering again changes nothing).
template <class Cell, class Model = void>
void registerRowCell(const Home& home) {
    // Without a data source or a table there is nothing to register with, and the row can still be
    // added to its section.
    auto table = home.dataSource ? home.dataSource->tableView() : nullptr;
    if (!table) return;
    // A plain row registers its cell alone. The hotel and offer carousels share one cell class, so
    // they name their model type as well.
    if constexpr (std::is_void_v<Model>) {
        ext::register_<Cell>(*table);
    } else {
        ext::register_<Cell, Model>(*table);
    }
}

// The first row of `section` whose model is a T.
template <class T>
std::shared_ptr<T> findRow(const TableViewSection& section) {
    // The dynamic cast gives null for rows of other types. Taking the first match is enough
    // because the block keeps at most one row of each of its types.
    for (const auto& item : section.items)
        if (auto row = std::dynamic_pointer_cast<T>(item)) return row;
    return nullptr;
}

// The card header and the city chooser of a tab's block in `contents`, made
// the first time and updated in place after.
template <class Carousel>
void putHeaderAndChooser(Home& home, TableViewSection& contents, const char* title, const Home::Cities& cities,
                         const std::shared_ptr<KOZCityProtocol>& selected, Chooser::SelectHandler handler) {
    // Registration comes before the rows are added, since the reload that follows makes the table
    // ask for their cells.
    registerRowCell<KOZCardHeaderTableViewCell>(home);
    registerRowCell<KOZAccommodationHomeSixCityButtonTableViewCell>(home);
    registerRowCell<KOZBaseCollectionViewTableViewCell, Carousel>(home);
    // A header that is already there is left as it stands; its title and margin are set just once
    // after each emptying.
    if (!findRow<KOZCardHeaderTableViewCellModel>(contents))
        contents.append(std::make_shared<KOZCardHeaderTableViewCellModel>(home.cellTopMarginInContents(), title, ""));
    if (auto chooser = findRow<Chooser>(contents)) {
        // The handler is replaced together with the cities, so a tapped position is not read
        // against a list from an earlier build.
        chooser->update(cities, selected, std::move(handler));
    } else {
        contents.append(std::make_shared<Chooser>(cities, selected, std::move(handler)));
    }
}

// The cached list of the chosen city; empty (placeholders) without one.
template <class List>
List cachedList(const std::map<std::int64_t, List>& cache, const std::shared_ptr<KOZCityProtocol>& city) {
    // Uses find so that a lookup adds no entry. If city 8 is chosen before its answer has come,
    // the result is an empty list, and the redraw after the answer finds the real one.
    const auto found = cache.find(Home::cacheKey(city));
    return found == cache.end() ? List{} : found->second;
}

// Resolves the position against the copy of the list the chooser was built with, not against the
// document held at the time of the tap.
void hotelCityChosen(const Weak& weak, const Home::Cities& cities, int position) {
    // A tap on a position the list no longer holds changes nothing.
    if (position < 0 || static_cast<std::size_t>(position) >= cities.size()) return;
    auto self = weak.lock();
    // Has to come before the calls below: the block, the "more" row and the request all read the
    // selected city.
    if (self) self->selectedPopularCityForHotel = cities[static_cast<std::size_t>(position)];
    const auto city = self ? self->selectedPopularCityForHotel : nullptr;
    KOZStatistics2::EventBuilder::select_region(hotelScreen(), StatPropertyValue::popular_hotel, countryKeyName(city),
                                               keyName(city), "", "")
        .post();
    if (self) {
        // Redrawing first moves the selection and shows the cached list without waiting for the
        // network. The request goes out last, and also when the same city is tapped again.
        self->addPopularHotels();
        self->addMoreHotels();
        self->requestAccommodationHotelsOffers();
    }
    KOZStatistics::click(KOZStatistics::click::accommodation{Accommodation(
                             Accommodation::clickPopularCity{std::string(QxChannel::HOTEL_HOME), keyName(city), {}})})
        .post();
}

// Unlike the hotel chooser, this reads the city from the document at the time of the tap. The
// chooser's cities come from the same document list, so position 2 means the same city in both.
void lodgeCityChosen(const Weak& weak, int position) {
    auto self = weak.lock();
    if (self) {
        const auto cities = self->accommodationHome ? self->accommodationHome->lodgingCityInfos() : Home::Cities{};
        // With a document, a position outside the list ends the tap before an event is posted or
        // the choice changes.
        if (self->accommodationHome && (position < 0 || static_cast<std::size_t>(position) >= cities.size())) return;
        // Without a document the choice is cleared. The calls below then do little: the block just
        // reloads, and the "more" row and the request return early.
        self->selectedPopularCityForLodge = self->accommodationHome ? cities[static_cast<std::size_t>(position)] : nullptr;
    }
    const auto city = self ? self->selectedPopularCityForLodge : nullptr;
    KOZStatistics2::EventBuilder::select_region(lodgeScreen(), StatPropertyValue::popular_lodge, countryKeyName(city),
                                               keyName(city), "", "")
        .post();
    if (self) {
        self->addPopularLodge();
        self->addMoreLodges();
        self->requestAccommodationLodgingsOffers();
    }
    KOZStatistics::event(KOZStatistics::event::clickOffersCity{std::string(QxChannel::LODGING_HOME), keyName(city)})
        .post();
}

// One event is posted before the detail opens and one after it. Both need the hotel alone, so they
// go out even if the view model or its push handler is missing; the city key is then empty when
// the view model is gone.
void hotelTapped(const Weak& weak, const std::shared_ptr<KOZHotelProtocol>& hotel) {
    if (!hotel) return;
    auto self = weak.lock();
    KOZStatistics2::EventBuilder::select_hotel(hotelScreen(), StatPropertyValue::popular_hotel, hotel->hotelID(), "",
                                               keyName(self ? self->selectedPopularCityForHotel : nullptr))
        .post();
    if (self && self->pushHotelDetailHandler) self->pushHotelDetailHandler(hotel);
    KOZStatistics::click(KOZStatistics::click::accommodation{
                             Accommodation(Accommodation::clickHotel2{std::string(QxChannel::HOTEL_HOME), hotel->hotelID()})})
        .post();
}

// An offer without a category is reported with an empty code.
std::string categoryCode(const KOZOfferLeastProtocol& offer) {
    auto category = offer.categoryInfo();
    return category ? category->code() : std::string();
}

void offerTapped(const Weak& weak, const std::shared_ptr<KOZOfferProtocol>& offer) {
    if (!offer) return;
    KOZStatistics2::EventBuilder::select_offer(lodgeScreen(), StatPropertyValue::popular_lodge, offer->ID(),
                                               categoryCode(*offer), offer->type())
        .post();
    auto self = weak.lock();
    // The handler takes the base offer type, so the pointer converts implicitly and the same offer
    // object is passed on.
    if (self && self->pushOfferDetailHandler) self->pushOfferDetailHandler(offer);
    KOZStatistics::click(KOZStatistics::click::accommodation{
                             Accommodation(Accommodation::clickOffer{std::string(QxChannel::LODGING_HOME), offer->ID()})})
        .post();
}

OfferCarousel::WishHandler wishHandler(const char* trace) {
    // Captures the bare pointer, not a copy of the text, so `trace` must outlive the row; the
    // callers pass string literals, which do.
    return [trace](const std::shared_ptr<KOZOfferLeastProtocol>& offer, bool wished) {
        // Records additions alone: removing a wish, or a call without an offer, posts nothing. The
        // handler does not change the wish itself.
        if (!wished || !offer) return;
        KOZLog(trace);
        KOZStatistics2::EventBuilder::add_to_wishlist(lodgeScreen(), std::string(StatPropertyValue::popular_lodge),
                                                      std::nullopt, offer->ID(), categoryCode(*offer), offer->type())
            .post();
    };
}

}  // namespace

// Adds a row on each call without looking for an earlier one. The row goes away when the sections
// are next emptied, which happens on a failed home answer as well as on a successful one.
void KOZAccommodationHomeViewModel::addLoaderCell() {
    registerRowCell<KOZAccommodationLoaderTableViewCell>(*this);
    dataSource->section(static_cast<int>(Section::header))
        ->append(std::make_shared<KOZAccommodationLoaderTableViewCellModel>());
    reloadTable();
}

// Space above the card header of the popular-city block on both tabs; being virtual, it can be
// changed by a subclass.
float KOZAccommodationHomeViewModel::cellTopMarginInContents() { return 40; }

void KOZAccommodationHomeViewModel::addPopularHotels() {
    // An absent document counts as an empty city list, so the block is skipped and the table is
    // still reloaded.
    const auto cities = accommodationHome ? accommodationHome->hotelCityInfos() : Cities{};
    // The block of one tab is built only among that tab's rows.
    if (cities.empty() || currentTabIndex != TabInfo::accommodation) {
        reloadTable();
        return;
    }
    auto contents = contentsSection();
    Weak weak = sharedSelf();
    // The handler captures its own copy of the cities, which keeps the shown positions valid even
    // if the document is replaced before the next build.
    putHeaderAndChooser<HotelCarousel>(*this, *contents, "인기 호텔", cities, selectedPopularCityForHotel,
                                       [weak, cities](int position) { hotelCityChosen(weak, cities, position); });
    auto hotels = cachedList(popularCityForHotelData, selectedPopularCityForHotel);
    auto touch = [weak](const std::shared_ptr<KOZHotelProtocol>& hotel) { hotelTapped(weak, hotel); };
    // Updating in place keeps the carousel between the chooser and the "more" row. A first build
    // appends at the end, so it has to run before addMoreHotels.
    if (auto carousel = findRow<HotelCarousel>(*contents)) {
        carousel->update(std::move(hotels), false, touch);
    } else {
        contents->append(std::make_shared<HotelCarousel>(std::move(hotels), false, touch));
    }
    reloadTable();
}

void KOZAccommodationHomeViewModel::addPopularLodge() {
    const auto cities = accommodationHome ? accommodationHome->lodgingCityInfos() : Cities{};
    // The tab is tested here too, because a chosen city calls this directly without the check made
    // for network answers.
    if (cities.empty() || currentTabIndex != TabInfo::lodge) {
        reloadTable();
        return;
    }
    auto contents = contentsSection();
    Weak weak = sharedSelf();
    // The guesthouse chooser looks its city up in the document when tapped.
    putHeaderAndChooser<OfferCarousel>(*this, *contents, "인기 한인민박", cities, selectedPopularCityForLodge,
                                       [weak](int position) { lodgeCityChosen(weak, position); });
    auto offers = cachedList(popularCityForLodgeData, selectedPopularCityForLodge);
    auto touch = [weak](const std::shared_ptr<KOZOfferProtocol>& offer) { offerTapped(weak, offer); };
    // The update passes no insets; they are given once, when the row is made.
    if (auto carousel = findRow<OfferCarousel>(*contents)) {
        carousel->update(std::move(offers), OfferCarousel::SubtitleType::category, false, nullptr, touch,
                         wishHandler("KOZStatisticsData test log 666"));
    } else {
        contents->append(std::make_shared<OfferCarousel>(std::move(offers), OfferCarousel::SubtitleType::category,
                                                         UIEdgeInsets{16, 0, 10, 0}, false, nullptr, touch,
                                                         wishHandler("KOZStatisticsData test log 777")));
    }
    reloadTable();
}

// Appends without looking for an earlier row, so it is meant to run once per rebuild, as the last
// step of the hotel tab. It depends on neither the document nor a chosen city, so the row appears
// even when both are missing.
void KOZAccommodationHomeViewModel::addBookingdotcomInfo() {
    registerRowCell<KOZAccommodationHomeBookingInfoTableViewCell>(*this);
    contentsSection()->append(std::make_shared<KOZAccommodationHomeBookingInfoTableViewCellModel>());
    reloadTable();
}
