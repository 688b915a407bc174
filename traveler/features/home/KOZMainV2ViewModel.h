#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/foundation/values/Geometry.h"
#include "traveler/request/core/KOZErrorData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct IndexPath;
class InfiniteCollectionView;
class KOZBannerProtocol;
class KOZMainV2Protocol;
class KOZMainV2SelectableItem;
class KOZOfferLeastProtocol;
class KOZReviewPopupReservationProtocol;
class TableViewDataSource;
class UICollectionViewCell;
class UILabel;
class UITableView;
class UIView;

// The model behind the home tab: it obtains the home feed (the start-up
// feed once, then GET /main/content), builds it into the ten home sections,
// announces it ("mainHomeDataUpdated" with "mainHomeData") and requests the
// offers near a position for the nearby section.
//
// It also drives the top banner pager inside `bannerView`: the endless
// pager (tag 100) shows `mainBanners`, the page label (tag 102) shows
// "page / count", and the pager advances one page 3.0 s after every page it
// comes to rest on, until stopAutoScroll(). Both views are looked up on
// every use; a missing one is a detached stand-in that shows nothing.
//
// One feed request at a time for one account: a request made while one is
// under way for the account signed in sends nothing and completes when that
// one ends; made after the signed-in account changed, it asks afresh, and
// every waiting caller completes with the feed of the account signed in now
// (an answer the request layer dropped as another account's is asked again,
// never built or announced). Every request completes, a failed one without a
// build or a notification. Main thread only.
class KOZMainV2ViewModel : public Object {
public:
    enum class RequestState { notLoaded, isLoading, loaded };
    enum class BannerViewTag : std::int64_t { mainBannerCollectionView = 100, mainBannerPageLabel = 102 };
    // Seconds from a page coming to rest to the next automatic advance.
    static constexpr double autoScrollInterval = 3.0;
    using ItemHandler = std::function<void(std::shared_ptr<KOZMainV2SelectableItem>)>;

    // Without a banner view the pager calls reach detached stand-ins.
    explicit KOZMainV2ViewModel(std::shared_ptr<UITableView> tableView);
    // `bannerView` holds the top banner pager (tag 100) and its page label.
    KOZMainV2ViewModel(std::shared_ptr<UITableView> tableView, std::shared_ptr<UIView> bannerView);
    ~KOZMainV2ViewModel() override;

    const std::shared_ptr<TableViewDataSource>& dataSource() const { return dataSource_; }
    RequestState state() const { return state_; }
    // Why the last feed request failed; none once one has answered.
    const std::optional<KOZErrorData>& loadFailure() const { return loadFailure_; }

    bool isHaveHistory = true;
    bool isScrollToTop = false;
    bool isAgreeGetAuthorizationLocation = false;
    std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>> popupBanner;

    const std::vector<std::shared_ptr<KOZBannerProtocol>>& mainBanners() const { return mainBanners_; }
    // A list with banners shows page 1; an empty one keeps the page. Swiping
    // needs two banners. The pager reloads.
    void setMainBanners(std::vector<std::shared_ptr<KOZBannerProtocol>> banners);
    // The page shown, from 1; 0 hides the page label.
    int mainBannerPageIndex() const { return mainBannerPageIndex_; }
    void setMainBannerPageIndex(int index);
    const std::shared_ptr<UIView>& bannerView() const { return bannerView_; }
    std::shared_ptr<InfiniteCollectionView> mainBannerCollectionView() const;
    std::shared_ptr<UILabel> pageLabel() const;

    ItemHandler selectItemHandler;
    ItemHandler selectCFBannerItemHandler;
    std::function<void(std::shared_ptr<KOZReviewPopupReservationProtocol>)> openRegistScorePopupHandler;
    std::function<void()> showAllNearbyOffersHandler;

    void request(std::optional<double> lat = std::nullopt, std::optional<double> lng = std::nullopt,
                 bool isOutbound = false, std::function<void()> completeHandler = nullptr);
    // Nothing without a history.
    void getNearby(double lat, double lng);
    void scrollToTop();

    // Scrolls the pager to the item of the shown page, centred.
    void initializeBannerScroll();
    // The pager's timed advance: one pending advance at a time, replacing
    // any earlier one; stopAutoScroll() cancels it (the home screen calls it
    // when it leaves).
    void startAutoScroll();
    void stopAutoScroll();
    // One page further, to the right; nothing when nothing is visible or
    // there is no further item.
    void nextPage();

    // The pager's questions and reports; any other view gets nothing.
    int numberOfItems(InfiniteCollectionView& view, int section) const;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(InfiniteCollectionView& view, const IndexPath& dequeueIndexPath,
                                                        const IndexPath& usableIndexPath) const;
    std::optional<CGSize> sizeForItemAt(InfiniteCollectionView& view, const IndexPath& indexPath) const;
    // Posts both banner clicks, then opens the banner's link.
    void didSelectItemAt(InfiniteCollectionView& view, const IndexPath& indexPath);
    void didChangePageIndex(InfiniteCollectionView& view, int pageIndex);

    // Builds `main` into the sections and reloads the table.
    void updateData(KOZMainV2Protocol& main);
    // Fills the nearby section once a feed is shown, else keeps the offers
    // for the next build.
    void updateNearby(std::vector<std::shared_ptr<KOZOfferLeastProtocol>> offers);

private:
    class PagerBridge;

    void setupCollectionView();
    bool isPager(const InfiniteCollectionView& view) const;
    std::shared_ptr<KOZBannerProtocol> bannerAt(const InfiniteCollectionView& view, int row) const;
    void finishFeed(const std::shared_ptr<KOZMainV2Protocol>& main);
    void sendFeed(std::optional<double> lat, std::optional<double> lng, bool isOutbound);

    std::weak_ptr<UITableView> tableView_;
    std::shared_ptr<UIView> bannerView_;
    std::shared_ptr<PagerBridge> pagerBridge_;
    std::vector<std::shared_ptr<KOZBannerProtocol>> mainBanners_;
    int mainBannerPageIndex_ = 0;
    std::shared_ptr<TableViewDataSource> dataSource_;
    RequestState state_ = RequestState::notLoaded;
    std::optional<KOZErrorData> loadFailure_;
    std::optional<std::vector<std::shared_ptr<KOZOfferLeastProtocol>>> nearbyOffers_;
    std::vector<std::function<void()>> waiting_;
    // The sign-in the feed request under way was sent in, and the count of
    // feed requests sent: only the last one's answer is read.
    std::uint64_t feedSignIn_ = 0;
    std::uint64_t feedRequests_ = 0;
};
