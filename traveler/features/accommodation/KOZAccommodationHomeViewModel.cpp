/*
 * Loads the accommodation home and the per-city lists, and rebuilds the table rows from the
 * answers. A home answer is stored in accommodationHome before updateData picks a tab builder,
 * which empties the sections, settles the tab's city and appends rows in display order. A city
 * answer goes into that tab's cache first and the popular-city block is then redrawn from the
 * cache, so the selected city decides what shows, not the order of arrival. The sections come from
 * setupDataSource, which has to run before a row is appended.
 */
#include "traveler/features/accommodation/KOZAccommodationHomeViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/URL.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/models/accommodation/KOZAccommodationHome.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/KOZBannerLinks.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/features/accommodation/KOZAccommodationHomeBannerTableViewCell.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"
#include "traveler/ui/kit/KOZToast.h"

namespace {

using Tab = KOZAccommodationHomeViewModel::TabInfo;
using Accommodation = KOZStatistics::click::Accommodation;

constexpr const char* kCityFailureText = "데이터를 불러오는데 실패하였습니다.";

// The per-tab values of the banner and "more" rows.
struct TabTexts {
    // The views own no text, so whatever they are made from has to outlive the struct.
    std::string_view screen;
    std::string_view channel;
    // Starts with a space because it is joined straight onto the city name: "파리" gives "파리 호텔 더
    // 보기".
    const char* moreSuffix;
};

TabTexts texts(Tab tab) {
    if (tab == Tab::accommodation)
        return {KOZStatistics2::Screen::accommodation_hotelmain.identifier(), QxChannel::HOTEL_HOME, " 호텔 더 보기"};
    return {KOZStatistics2::Screen::accommodation_lodgemain.identifier(), QxChannel::LODGING_HOME, " 한인민박 더 보기"};
}

// A banner whose link cannot be opened does nothing at all: the link is resolved before the first
// event is posted, so no click is counted without a navigation.
void bannerTapped(Tab tab, const std::shared_ptr<KOZBannerProtocol>& banner) {
    if (!banner) return;
    auto url = openableBannerLink(banner->link());
    if (!url) return;
    const auto values = texts(tab);
    KOZStatistics2::EventBuilder::click_banner(values.screen, StatPropertyValue::main, banner->ID()).post();
    navigator().openURL(*url);
    KOZStatistics::click(KOZStatistics::click::accommodation{
                             Accommodation(Accommodation::clickBanner{std::string(values.channel), banner->ID()})})
        .post();
}

// A missing city and a city without a name both give an empty string, which leaves just the suffix
// in a row title.
std::string cityName(const std::shared_ptr<KOZCityProtocol>& city) {
    return city ? city->name().value_or("") : std::string();
}

std::string cityKey(const std::shared_ptr<KOZCityProtocol>& city) { return city ? city->keyName() : std::string(); }

}  // namespace

std::shared_ptr<KOZAccommodationHomeViewModel> KOZAccommodationHomeViewModel::make(
    const KOZAccommodationHomeViewParam&, const std::shared_ptr<UITableView>& tableView) {
    // The base class is named explicitly because the make declared here hides the inherited one.
    return KOZBaseViewModel::make<KOZAccommodationHomeViewModel>(tableView);
}

// Writers and readers of both caches go through this key. With no city, the list is stored under 0
// and looked up under 0 again.
std::int64_t KOZAccommodationHomeViewModel::cacheKey(const std::shared_ptr<KOZCityProtocol>& city) {
    return city ? city->ID() : 0;
}

// Callers use the result without checking it, so setupDataSource must have added the sections
// before this is called.
std::shared_ptr<TableViewSection> KOZAccommodationHomeViewModel::contentsSection() const {
    return dataSource->section(static_cast<int>(Section::contents));
}

void KOZAccommodationHomeViewModel::reloadTable() const { dataSource->reloadData(); }

// Drops the rows along with their sections and does not reload; the caller reloads once it has put
// the new rows in.
void KOZAccommodationHomeViewModel::setupDataSource() {
    dataSource->removeAllSections();
    for (auto each : allSections) dataSource->addSection(static_cast<int>(each));
}

void KOZAccommodationHomeViewModel::updateNewValue() {
    for (const auto& each : dataSource->sections()) each->removeAll();
    reloadTable();
}

void KOZAccommodationHomeViewModel::addHotelBanner() { addBanner(Tab::accommodation); }

void KOZAccommodationHomeViewModel::addLodgeBanner() { addBanner(Tab::lodge); }

void KOZAccommodationHomeViewModel::addBanner(Tab tab) {
    if (!accommodationHome) return;
    const auto banners =
        tab == Tab::accommodation ? accommodationHome->hotelEventBanners() : accommodationHome->lodgingEventBanners();
    // Just the first banner of the list gets a row. An empty list, or a null first entry, adds
    // none.
    if (banners.empty() || !banners.front()) return;
    // This appends without looking for an earlier banner, so it belongs right after the sections
    // were emptied; a second call would add a second row. The handler captures the tab alone and
    // keeps no hold on the view model.
    contentsSection()->append(std::make_shared<KOZAccommodationHomeBannerTableViewCellModel>(
        banners.front(), UIEdgeInsets{40, 0, 0, 0},
        [tab](const std::shared_ptr<KOZBannerProtocol>& banner) { bannerTapped(tab, banner); }));
    reloadTable();
}

void KOZAccommodationHomeViewModel::requestAccommodationHome(bool scrollToTop) {
    setState(RequestState::isLoading);
    if (scrollToTop) {
        auto self = sharedSelf();
        // The scroll waits for a later turn of the main queue, and the strong capture keeps the
        // view model alive until it has run.
        DispatchQueue::main().async([self] {
            if (auto table = self->dataSource->tableView()) table->scrollRectToVisible(CGRect{}, false);
        });
    }
    KOZStatistics::click(KOZStatistics::click::accommodation{Accommodation(Accommodation::showAccommodation{})}).post();
    KOZStatistics::event(KOZStatistics::event::home{KOZStatistics::event::Home::Case::accommodations}).post();
    // Numbers the request so that its answer can be matched. If request 1 is still open when
    // request 2 is sent, the counter is 2, answer 1 is dropped even when it is a failure, and the
    // loading state lasts until answer 2.
    const auto number = ++homeRequestNumber_;
    std::weak_ptr<KOZAccommodationHomeViewModel> weak = sharedSelf();
    KOZRequest::Accommodations::get(std::nullopt, std::nullopt,
                                    [weak, number](const KOZRequestResult<KOZAccommodationHomeProtocol>& result) {
                                        auto self = weak.lock();
                                        if (!self || number != self->homeRequestNumber_) return;
                                        self->processAccommodationHomeResult(result);
                                    });
}

void KOZAccommodationHomeViewModel::processAccommodationHomeResult(
    const KOZRequestResult<KOZAccommodationHomeProtocol>& result) {
    // A success clears the failure of an earlier request. This is set ahead of setState so that
    // whoever reacts to the loaded state reads the current value.
    loadFailure_ = result ? std::nullopt : std::optional<KOZErrorData>(result.error());
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        // Clears the loading row and any old content rows. The document, the chosen cities and the
        // caches are kept, so a later updateData can still build from them.
        setupDataSource();
    } else if (auto home = *result) {
        setupDataSource();
        // Must precede updateData, whose row builders read the member and not the result.
        accommodationHome = home;
        if (updateHeaderView)
            updateHeaderView(home->hotelMainCovers(), home->lodgingMainCovers(), home->lodgingCityInfos());
        updateData();
    } else {
        // An answer without a document still ends the loading: the tab is
        // rebuilt from what the view model already holds.
        updateData();
    }
    setState(RequestState::loaded);
    reloadTable();
}

void KOZAccommodationHomeViewModel::addMoreHotels() { addMoreRow(Tab::accommodation); }

void KOZAccommodationHomeViewModel::addMoreLodges() { addMoreRow(Tab::lodge); }

void KOZAccommodationHomeViewModel::addMoreRow(Tab tab) {
    const auto city = tab == Tab::accommodation ? selectedPopularCityForHotel : selectedPopularCityForLodge;
    if (!city) return;
    // The title uses the city selected now, which is why choosing another city calls this again to
    // retitle the row.
    const auto title = cityName(city) + texts(tab).moreSuffix;
    std::weak_ptr<KOZAccommodationHomeViewModel> weak = sharedSelf();
    std::function<void()> handler;
    if (tab == Tab::accommodation) {
        handler = [weak, city] {
            // Only a web address of the partner opens in the web view.
            const auto address = city->externalHotelUrl().value_or("");
            if (address.empty() || !ext::isWebAddress(address)) return;
            // The row keeps the city it was built for, while this event reports the city selected
            // at the time of the tap, or an empty key once the view model is gone.
            auto self = weak.lock();
            KOZStatistics2::EventBuilder::enter_hotel(
                KOZStatistics2::Screen::accommodation_hotelmain.identifier(), StatPropertyValue::popular_hotel,
                StatPropertyValue::more_hotel, std::string(), cityKey(self ? self->selectedPopularCityForHotel : nullptr))
                .post();
            // Address and title come from the captured city, so the page opens even without the
            // view model.
            navigator().present(KOZWebLink(WebViewType::customUrl{address, cityName(city) + " 호텔 예약"}));
            KOZStatistics::click(KOZStatistics::click::accommodation{Accommodation(Accommodation::clickHotelsOfCity{
                                     std::string(QxChannel::HOTEL_HOME), city->keyName()})})
                .post();
        };
    } else {
        handler = [weak, city] {
            KOZStatistics2::EventBuilder::click_morelodge(KOZStatistics2::Screen::accommodation_lodgemain.identifier(),
                                                          StatPropertyValue::popular_lodge)
                .post();
            auto self = weak.lock();
            // Without the view model or its handler there is no navigation, but both events are
            // still posted.
            if (self && self->selectKoreanLodgeHandler) self->selectKoreanLodgeHandler(city);
            KOZStatistics::event(KOZStatistics::event::clickMoreLodgingOffers{std::string(QxChannel::LODGING_HOME),
                                                                              city->keyName(), std::nullopt})
                .post();
        };
    }
    const UIEdgeInsets margin{0, 16, 0, 16};
    auto contents = contentsSection();
    std::shared_ptr<KOZMoreButtonTableViewCellModel> existing;
    for (const auto& item : contents->items) {
        // The assignment resets `existing` to null on each row of another type, so after the loop
        // it holds either the found row or null.
        if ((existing = std::dynamic_pointer_cast<KOZMoreButtonTableViewCellModel>(item))) break;
    }
    // Changing the found row keeps its place. Appending again would put it below the contacts row
    // on the hotel tab.
    if (existing) {
        existing->update(title, 48, margin, std::move(handler));
    } else {
        contents->append(std::make_shared<KOZMoreButtonTableViewCellModel>(title, 48, margin, std::move(handler)));
    }
    reloadTable();
}

// Anything other than the accommodation tab is built as the guesthouse tab.
void KOZAccommodationHomeViewModel::updateData() {
    if (currentTabIndex == Tab::accommodation) {
        updateTableViewHotel();
    } else {
        updateTableViewLodge();
    }
}

void KOZAccommodationHomeViewModel::updateTableViewHotel() {
    setupDataSource();
    // Runs while no city is chosen, so a later document changes neither the choice nor the list
    // cached for it.
    if (!selectedPopularCityForHotel) {
        const auto cities = accommodationHome ? accommodationHome->hotelCityInfos() : Cities{};
        selectedPopularCityForHotel = cities.empty() ? nullptr : cities.front();
        // The document's hotels belong to its first city. If that city has ID 5 they are stored
        // under 5, and the carousel finds them there without a per-city request.
        popularCityForHotelData[cacheKey(selectedPopularCityForHotel)] =
            accommodationHome ? accommodationHome->hotels() : Hotels{};
    }
    // These calls append, so their order is the row order. They follow the city choice because the
    // block and the "more" row read it.
    addHotelBanner();
    addPopularHotels();
    addMoreHotels();
    addBookingdotcomInfo();
}

void KOZAccommodationHomeViewModel::updateTableViewLodge() {
    setupDataSource();
    // Same seeding as on the hotel tab, with the guesthouse cities and offers; the two choices and
    // caches are independent, so switching tabs loses neither.
    if (!selectedPopularCityForLodge) {
        const auto cities = accommodationHome ? accommodationHome->lodgingCityInfos() : Cities{};
        selectedPopularCityForLodge = cities.empty() ? nullptr : cities.front();
        popularCityForLodgeData[cacheKey(selectedPopularCityForLodge)] =
            accommodationHome ? accommodationHome->lodgingOffers() : Offers{};
    }
    addLodgeBanner();
    addPopularLodge();
    addMoreLodges();
}

// Sent even when the city's list is already cached; the cached rows show until the answer replaces
// them.
void KOZAccommodationHomeViewModel::requestAccommodationHotelsOffers() {
    const auto city = selectedPopularCityForHotel;
    if (!city) return;
    // A city without its country asks by the city alone rather than with
    // an empty country.
    KOZRequestParameters query;
    if (const auto country = city->country()) query.insert_or_assign("country", Variant(country->keyName()));
    query.insert_or_assign("city", Variant(city->keyName()));
    std::weak_ptr<KOZAccommodationHomeViewModel> weak = sharedSelf();
    KOZRequest::Accommodations::Hotels::Offers::get(
        std::nullopt, query,
        [weak](const KOZRequestResult<KOZAccommodationHotelsOffersProtocol>& result) {
            if (auto self = weak.lock()) self->processAccommodationHotelsOffersResult(result);
        });
}

void KOZAccommodationHomeViewModel::processAccommodationHotelsOffersResult(
    const KOZRequestResult<KOZAccommodationHotelsOffersProtocol>& result) {
    if (!result) {
        // The cache is untouched and the new city stays selected, so its block shows the list
        // cached earlier, or an empty one.
        showFailureToast();
        reloadTable();
        return;
    }
    const auto answer = *result;
    // A success without a body changes nothing and shows no toast.
    if (!answer) return;
    // Filing by the answer's own city makes late answers harmless to the display. If city 5
    // answers after city 8 was chosen, key 5 is filled and the block is redrawn from key 8.
    popularCityForHotelData[cacheKey(answer->cityInfo())] = answer->hotels();
    // While the guesthouse tab shows, its rows must not take the hotel block.
    if (currentTabIndex == Tab::accommodation) addPopularHotels();
    reloadTable();
}

void KOZAccommodationHomeViewModel::requestAccommodationLodgingsOffers() {
    const auto city = selectedPopularCityForLodge;
    if (!city) return;
    std::weak_ptr<KOZAccommodationHomeViewModel> weak = sharedSelf();
    KOZRequest::Accommodations::Lodgings::Offers::getOffers(
        city->countryKeyName(), city->keyName(),
        [weak](const KOZRequestResult<KOZAccommodationLodgingsOffersProtocol>& result) {
            if (auto self = weak.lock()) self->processAccommodationLodgingsOffersResult(result);
        });
}

void KOZAccommodationHomeViewModel::processAccommodationLodgingsOffersResult(
    const KOZRequestResult<KOZAccommodationLodgingsOffersProtocol>& result) {
    if (!result) {
        KOZLog("fail processAccommodationLodgingsOffersResult");
        showFailureToast();
        reloadTable();
        return;
    }
    const auto answer = *result;
    if (!answer) return;
    popularCityForLodgeData[cacheKey(answer->cityInfo())] = answer->offers();
    // The cache above is filled on either tab; the block is touched just while its own tab shows,
    // and a later switch picks the list up from the cache.
    if (currentTabIndex == Tab::lodge) addPopularLodge();
    reloadTable();
}

void KOZAccommodationHomeViewModel::showFailureToast() const {
    std::make_shared<KOZToast>(std::string(kCityFailureText))->show();
}
