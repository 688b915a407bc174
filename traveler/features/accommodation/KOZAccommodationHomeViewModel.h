#pragma once

#include "traveler/features/accommodation/KOZAccommodationHomeHeaderView.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZBaseViewModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class KOZAccommodationHomeProtocol;
class KOZAccommodationHotelsOffersProtocol;
class KOZAccommodationLodgingsOffersProtocol;
class KOZBannerProtocol;
class KOZCityProtocol;
class KOZHotelProtocol;
class KOZOfferLeastProtocol;
class KOZOfferProtocol;

// What opens the accommodation home; it carries nothing.
struct KOZAccommodationHomeViewParam {};

// The view model of the accommodation home: asks GET "/accommodations" once,
// hands the header its covers and guesthouse cities, and builds the rows of
// the tab that shows in two sections (header: the loading row; contents: the
// event banner, the popular-city block, the chosen city's "more" row and, on
// the hotel tab, the partner's contacts). Picking another popular city asks
// for that city's hotels or guesthouses and keeps each answer in a per-city
// cache, keyed by the city the answer names (0 without one).
//
// Each tab's city is chosen once, at its first build after the document, as
// the document's first popular city; tab switches rebuild from the kept
// choice and cache without sending anything. A per-city answer that arrives
// while the other tab shows only fills the cache. Every home answer ends the
// loading state (a success without a document rebuilds from what is held);
// an answer to a home request a newer one replaced is dropped.
//
// Made with make(). Requests, rows and handlers hold it weakly. Main thread
// only.
class KOZAccommodationHomeViewModel : public KOZBaseViewModel, public KOZBaseViewModelProtocol {
public:
    enum class Section { header = 0, contents = 1 };
    static constexpr std::array<Section, 2> allSections{Section::header, Section::contents};

    using TabInfo = KOZAccommodationHomeHeaderView::TabInfo;
    using Banners = std::vector<std::shared_ptr<KOZBannerProtocol>>;
    using Cities = std::vector<std::shared_ptr<KOZCityProtocol>>;
    using Hotels = std::vector<std::shared_ptr<KOZHotelProtocol>>;
    using Offers = std::vector<std::shared_ptr<KOZOfferProtocol>>;

    static std::shared_ptr<KOZAccommodationHomeViewModel> make(const KOZAccommodationHomeViewParam& viewParam,
                                                               const std::shared_ptr<UITableView>& tableView);
    KOZAccommodationHomeViewModel() = default;

    TabInfo currentTabIndex = TabInfo::accommodation;
    std::shared_ptr<KOZAccommodationHomeProtocol> accommodationHome;
    // Why the last request failed (set before the state turns loaded); none
    // once one has answered.
    const std::optional<KOZErrorData>& loadFailure() const { return loadFailure_; }
    // Hotel covers, guesthouse covers, guesthouse cities; once per document.
    std::function<void(std::optional<Banners>, std::optional<Banners>, Cities)> updateHeaderView;
    std::shared_ptr<KOZCityProtocol> selectedPopularCityForHotel;
    std::shared_ptr<KOZCityProtocol> selectedPopularCityForLodge;
    std::map<std::int64_t, Hotels> popularCityForHotelData;
    std::map<std::int64_t, Offers> popularCityForLodgeData;
    std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&)> pushOfferDetailHandler;
    std::function<void(const std::shared_ptr<KOZHotelProtocol>&)> pushHotelDetailHandler;
    std::function<void(const std::shared_ptr<KOZCityProtocol>&)> selectKoreanLodgeHandler;

    // One empty section per Section case.
    void setupDataSource() override;
    // Empties every section (they stay) and reloads.
    void updateNewValue() override;

    // Appends one loading row to the header section and reloads.
    virtual void addLoaderCell();
    virtual void addHotelBanner();
    virtual void addLodgeBanner();
    // The popular-city block of each tab: card header, city chooser and
    // carousel, made once after each emptying and updated in place after.
    virtual void addPopularHotels();
    virtual void addPopularLodge();
    virtual float cellTopMarginInContents();
    virtual void requestAccommodationHome(bool scrollToTop = false);
    virtual void processAccommodationHomeResult(const KOZRequestResult<KOZAccommodationHomeProtocol>& result);
    // The chosen city's "more" row: appended once, retitled in place after.
    virtual void addMoreHotels();
    // The hotel partner's contacts row.
    virtual void addBookingdotcomInfo();
    virtual void addMoreLodges();
    // Builds the rows of currentTabIndex.
    virtual void updateData();
    virtual void updateTableViewHotel();
    virtual void updateTableViewLodge();
    // Ask for the selected city's list of that tab; nothing without one.
    virtual void requestAccommodationHotelsOffers();
    virtual void processAccommodationHotelsOffersResult(
        const KOZRequestResult<KOZAccommodationHotelsOffersProtocol>& result);
    virtual void requestAccommodationLodgingsOffers();
    virtual void processAccommodationLodgingsOffersResult(
        const KOZRequestResult<KOZAccommodationLodgingsOffersProtocol>& result);

    // The cache key of a city: its ID, 0 without a city.
    static std::int64_t cacheKey(const std::shared_ptr<KOZCityProtocol>& city);

protected:
    std::shared_ptr<KOZAccommodationHomeViewModel> sharedSelf() {
        return std::static_pointer_cast<KOZAccommodationHomeViewModel>(shared_from_this());
    }
    std::shared_ptr<class TableViewSection> contentsSection() const;
    void reloadTable() const;

private:
    std::optional<KOZErrorData> loadFailure_;
    void addBanner(TabInfo tab);
    void addMoreRow(TabInfo tab);
    void showFailureToast() const;

    std::uint64_t homeRequestNumber_ = 0;
};
