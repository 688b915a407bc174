#pragma once

#include "platform/foundation/values/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KOZBannerProtocol;
class KOZMainV2Protocol;
class KOZMainV2SelectableItem;
class KOZOfferLeastProtocol;
class KOZReviewPopupReservationProtocol;
class TableViewDataSource;
class UITableView;
class UIView;

// The model behind the home tab: it obtains the home feed (the start-up
// feed once, then GET /main/content), builds it into the ten home sections,
// announces it ("mainHomeDataUpdated" with "mainHomeData") and requests the
// offers near a position for the nearby section.
//
// One feed request at a time: a request made while one is under way sends
// nothing and completes when that one ends. Every request completes, a
// failed one without a build or a notification. Main thread only.
class KOZMainV2ViewModel : public Object {
public:
    enum class RequestState { notLoaded, isLoading, loaded };
    using ItemHandler = std::function<void(std::shared_ptr<KOZMainV2SelectableItem>)>;

    explicit KOZMainV2ViewModel(std::shared_ptr<UITableView> tableView);
    // `bannerView` holds the top banner pager (tag 100) and its page label.
    KOZMainV2ViewModel(std::shared_ptr<UITableView> tableView, std::shared_ptr<UIView> bannerView);

    const std::shared_ptr<TableViewDataSource>& dataSource() const { return dataSource_; }
    RequestState state() const { return state_; }

    bool isHaveHistory = true;
    bool isScrollToTop = false;
    bool isAgreeGetAuthorizationLocation = false;
    std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>> popupBanner;
    std::vector<std::shared_ptr<KOZBannerProtocol>> mainBanners;

    ItemHandler selectItemHandler;
    ItemHandler selectCFBannerItemHandler;
    std::function<void(std::shared_ptr<KOZReviewPopupReservationProtocol>)> openRegistScorePopupHandler;
    std::function<void()> showAllNearbyOffersHandler;

    void request(std::optional<double> lat = std::nullopt, std::optional<double> lng = std::nullopt,
                 bool isOutbound = false, std::function<void()> completeHandler = nullptr);
    // Nothing without a history.
    void getNearby(double lat, double lng);
    void scrollToTop();

    // The top banner pager's timed advance: one pending advance at a time;
    // stopAutoScroll() cancels it (the home screen calls it when it leaves).
    void startAutoScroll();
    void stopAutoScroll();

    // Builds `main` into the sections and reloads the table.
    void updateData(KOZMainV2Protocol& main);
    // Fills the nearby section once a feed is shown, else keeps the offers
    // for the next build.
    void updateNearby(std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers);

private:
    void finishFeed(const std::shared_ptr<KOZMainV2Protocol>& main);

    std::weak_ptr<UITableView> tableView_;
    std::shared_ptr<UIView> bannerView_;
    std::shared_ptr<TableViewDataSource> dataSource_;
    RequestState state_ = RequestState::notLoaded;
    std::optional<std::vector<std::shared_ptr<KOZOfferLeastProtocol>>> nearbyOffers_;
    std::vector<std::function<void()>> waiting_;
};
