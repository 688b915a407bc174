// Every screen's first load against an API that fails it, one table of
// screens: the answer held past the client's time-out, or refused with a
// message. The screen says why in the request layer's words, and once the
// API answers again the traveller coming back to the screen gets it loaded.

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/net/HTTPSession.h"
#include "platform/net/HTTPTypes.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "KOZNetworkManager/KOZNetworkManagerDefine.h"
#include "traveler/request/core/KOZNetManager.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/app/routes/OfferRoutes.h"
#include "traveler/features/offer_list/KOZOfferListContainerViewController.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/ui/paging_menu/controller/PagingViewController.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/features/accommodation/KOZAccommodationHomeViewController.h"
#include "traveler/features/accommodation/KOZAccommodationHomeViewModel.h"
#include "traveler/features/accommodation/KOZAccommodationListViewController.h"
#include "traveler/features/accommodation/KOZAccommodationListViewModel.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewController.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewModel.h"
#include "traveler/features/guide/KOZPartnerDetailViewController.h"
#include "traveler/features/guide/KOZPartnerDetailViewModel.h"
#include "traveler/features/home/KOZMainV2ViewController.h"
#include "traveler/features/hotdeals/KOZHotdealsViewController.h"
#include "traveler/features/hotdeals/KOZHotdealsViewModel.h"
#include "traveler/features/hotdeals/KOZThemeListViewController.h"
#include "traveler/features/hotdeals/KOZThemeListViewModel.h"
#include "traveler/features/hotdeals/KOZTourTicketViewController.h"
#include "traveler/features/hotdeals/KOZTourTicketViewModel.h"
#include "traveler/features/home/KOZMainV2ViewModel.h"
#include "traveler/features/messaging/KOZAskListViewController.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/notifications/KOZNotificationViewController.h"
#include "traveler/features/notifications/KOZNotificationViewModel.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"
#include "traveler/features/places/KOZCountryTopViewController.h"
#include "traveler/features/places/KOZLandmarksViewController.h"
#include "traveler/features/places/KOZLandmarksViewModel.h"
#include "traveler/features/places/KOZSelectCityViewController.h"
#include "traveler/features/places/country/KOZCountryListForRegionViewController.h"
#include "traveler/features/reviews/KOZPhotoDetailViewController.h"
#include "traveler/features/reviews/KOZReviewMenuViewController.h"
#include "traveler/features/search/KOZSearchViewController.h"
#include "traveler/features/search/legacy/KOZSearchViewControllerModel.h"
#include "traveler/features/rewards/KOZProfileCouponListViewController.h"
#include "traveler/features/trips/KOZTravelerCanceledTripViewController.h"
#include "traveler/features/trips/KOZTravelerFinishedTripViewController.h"
#include "traveler/features/trips/KOZTravelerFinishedTripViewModel.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewModel.h"
#include "traveler/features/rewards/KOZProfilePointViewController.h"
#include "traveler/features/wishlist/KOZWishListViewController.h"
#include "traveler/features/wishlist/KOZWishListViewModel.h"
#include "traveler/features/wishlist/KOZWishlistContainerViewController.h"
#include "traveler/features/wishlist/KOZWishlistContainerViewModel.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/filter_bar_list/KOZFilterBarListViewModel.h"
#include "traveler/ui/kit/ToastCenter.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace load_failures_tests {

namespace {

// Compared word for word with the label of the failure view in the timesOut cases, so a change to
// the request layer's wording has to be made here too.
const char* const kTimedOutText = "요청시간이 오래되어 실패하였습니다.";
// Stands on both sides of the refusal: the test server sends it with status 400, and the tests
// then expect the same words on the screen's failure view and in the alert.
const char* const kRefusalText = "잠시 후 다시 시도해 주세요.";
// The client's time-out in these tests: the time-out the application runs
// with is the framework's, and libcurl counts it in real time, which no
// manual clock moves. The wait is on the failure itself, never on a time.
constexpr double kShortTimeoutSeconds = 0.4;

// Serves two rows of the table: it is the answer of the wishlist tab's own load, and the earlier
// load that must succeed before the city page can exist. The city id 5 has to agree with the path
// "/v2/wishlists/cities/5" that the city page's row fails.
const char* const kOsakaGroups =
    R"({"wishlists_groups": [{"city_info": {"id": 5, "key_name": "osaka", "name": "오사카"}, "wishlists_count": 3}],
        "total_groups_count": 1, "total_offers_count": 3,
        "pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}})";

// A screen as the traveller opens it and comes back to it.
class LoadFailureDriver {
public:
    // The fixture deletes drivers through a pointer to this base, so the destructor has to be
    // virtual for a derived driver to let go of its screen.
    virtual ~LoadFailureDriver() = default;
    // Makes the screen, its view not loaded.
    virtual void make() = 0;
    // Null until make() has run; open() relies on that to tell whether a screen already exists.
    virtual std::shared_ptr<UIViewController> made() = 0;
    // Makes the screen only when no one has yet. A test that called make() and
    // askBeforeItsViewLoads() first must see that same screen in the window, with whatever failure
    // it has already recorded, and not a fresh one.
    virtual void open(ScreenWindow& window) {
        if (!made()) make();
        host(window, made());
    }
    // Calls what the screen offers to ask for its load and to say how it
    // ended, before its view loads: what a notification, a tab or a link
    // may call first.
    virtual void askBeforeItsViewLoads() {}
    // Gives the screen a key the request layer refuses before sending (".."):
    // false for a screen whose load takes none.
    virtual bool keyRefusedAtOnce() { return false; }
    // The view that says the failure (null while the screen has none yet).
    virtual std::shared_ptr<KOZLoadFailureView> failureView() = 0;
    // What the screen shows of what it loaded: entries, or 1 for a page.
    virtual int shown() = 0;
    // The traveller comes back to the screen: a screen opened over it closes.
    virtual void comeBack() {
        // A blank controller goes over the screen and is popped at once, both without animation,
        // so the screen is covered and uncovered with no waiting. It needs navigation_, which
        // host() sets, so open() has to come first.
        navigation_->pushViewController(std::make_shared<UIViewController>(), false);
        (void)navigation_->popViewController(false);
    }

protected:
    // Puts the screen at the root of a navigation stack, makes sure its view exists by the time
    // this returns, and notes the screen weakly for the check at the end of the test.
    void host(ScreenWindow& window, const std::shared_ptr<UIViewController>& screen) {
        navigation_ = window.showInNavigation(screen);
        screen->loadViewIfNeeded();
        // Held weakly on purpose: a strong pointer here would keep the screen alive, and
        // TearDown() waits for this one to expire.
        shownScreen = screen;
    }
    // Keeps the stack alive for comeBack(). It goes with the driver, which is why TearDown() drops
    // the driver before it expects the screen to be gone.
    std::shared_ptr<UINavigationController> navigation_;

public:
    // The screen opened, to see it gone once the test lets it go.
    std::weak_ptr<UIViewController> shownScreen;
};

class HomeDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZMainV2ViewController>();
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    // Runs with a view model that may not exist yet and no view at all. The missing argument to
    // deviceRegistrationFailed covers a failure that comes with no details.
    void askBeforeItsViewLoads() override {
        screen_->login();
        screen_->deviceRegistrationFailed(std::nullopt);
        screen_->setNeededRefresh();
        screen_->updateLocation();
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    // Counts the page as shown once the data source has at least one section. The table answers
    // the home with an empty banner list, so a count of banners would stay at 0 even after a good
    // load.
    int shown() override {
        const auto& source = screen_->viewModel ? screen_->viewModel->dataSource() : nullptr;
        return source && !source->sections().empty() ? 1 : 0;
    }

private:
    std::shared_ptr<KOZMainV2ViewController> screen_;
};

// Also the base of the city page's driver, which opens the same tab but looks one level further
// down; screen_ and cityPage() are protected for its sake.
class WishlistTabDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZWishlistContainerViewController>();
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    void askBeforeItsViewLoads() override {
        screen_->refresh();
        screen_->updateWish();
        screen_->updateCityTab();
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView(); }
    // Counts the entries of the tab itself, one for the single city group in the table's answer.
    // Before the view model exists the count is 0.
    int shown() override { return screen_->viewModel ? static_cast<int>(screen_->viewModel->items.size()) : 0; }

protected:
    // The city page the tab shows under its first city's tab.
    std::shared_ptr<KOZWishListViewController> cityPage() const {
        // Walks the tree of child controllers with a stack of its own, starting from the tab, so
        // the test does not depend on how many containers lie between the tab and the page. The
        // last child added is looked at first, and the first city page met is returned; with one
        // city in the answer there is no other to confuse it with.
        std::vector<std::shared_ptr<UIViewController>> open{screen_};
        while (!open.empty()) {
            auto next = open.back();
            open.pop_back();
            if (auto page = std::dynamic_pointer_cast<KOZWishListViewController>(next)) return page;
            for (const auto& child : next->children()) open.push_back(child);
        }
        // No page yet is a normal state: the cities have to load before the tab can show one, and
        // the callers keep polling until then.
        return nullptr;
    }
    std::shared_ptr<KOZWishlistContainerViewController> screen_;
};

// The tab's cities load; the offers of the city under its tab fail.
class WishlistCityPageDriver : public WishlistTabDriver {
public:
    // Reads the page's failure view and not the tab's, since the tab's own load succeeds in this
    // row. Until the page is there it returns null, which failureShows() takes as not showing yet.
    std::shared_ptr<KOZLoadFailureView> failureView() override {
        auto page = cityPage();
        return page ? page->loadFailureView() : nullptr;
    }
    // Counts the offers on the city page, hiding the inherited count of cities; that one would
    // already be 1 while the page's load is still failing.
    int shown() override {
        auto page = cityPage();
        return page && page->viewModel ? static_cast<int>(page->viewModel->offers.items.size()) : 0;
    }
};

class OfferPageDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZNewOfferDetailViewController>();
        // The id has to match the row's path "GET /v2/offers/101"; with another id the ask would
        // fall through the responder uncounted and the case would not see its failure.
        screen_->offerInformation = KOZNewOfferDetailViewController::OfferWithID{101};
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    // Tells the page that a load ended with nothing to show, before there is a view to update.
    void askBeforeItsViewLoads() override { screen_->updateData(nullptr); }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    int shown() override { return screen_->offerDetail ? 1 : 0; }

private:
    std::shared_ptr<KOZNewOfferDetailViewController> screen_;
};

class CountryPageDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZCountryTopViewController>();
        // Becomes the last part of the path the row expects, "/v2/countries/japan".
        screen_->countryKeyName = "japan";
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    void askBeforeItsViewLoads() override { screen_->request(); }
    // Replaces the good key on a screen already made, so it has to run after make() and before
    // anything asks for the load.
    bool keyRefusedAtOnce() override {
        screen_->countryKeyName = "..";
        return true;
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    int shown() override { return screen_->country() ? 1 : 0; }

private:
    std::shared_ptr<KOZCountryTopViewController> screen_;
};

class ThemesDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZThemeListViewController>();
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    // Sets the view model up ahead of the view, which is the order a screen normally does not see.
    void askBeforeItsViewLoads() override { screen_->setupViewModel(); }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    // Counts the contents section alone, so rows that other sections may hold cannot pass for
    // loaded themes. A missing view model, data source or section each give 0.
    int shown() override {
        auto source = screen_->viewModel ? screen_->viewModel->dataSource : nullptr;
        auto contents = source ? source->section(static_cast<int>(KOZThemeListViewModel::Section::contents)) : nullptr;
        return contents ? static_cast<int>(contents->items.size()) : 0;
    }

private:
    std::shared_ptr<KOZThemeListViewController> screen_;
};

class TourTicketHomeDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZTourTicketViewController>();
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    void askBeforeItsViewLoads() override { screen_->updateWish(); }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    // The row's answer has an empty list of cities, so what tells a loaded page is that the
    // experience object is there at all, whatever it holds.
    int shown() override { return screen_->viewModel && screen_->viewModel->experience ? 1 : 0; }

private:
    std::shared_ptr<KOZTourTicketViewController> screen_;
};

class AccommodationHomeDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZAccommodationHomeViewController>();
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    // Both calls refresh parts of a page whose home data and views are still missing.
    void askBeforeItsViewLoads() override {
        screen_->updateNavigationView();
        screen_->updateHeaderView();
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView(); }
    int shown() override { return screen_->viewModel && screen_->viewModel->accommodationHome ? 1 : 0; }

private:
    std::shared_ptr<KOZAccommodationHomeViewController> screen_;
};

class OfferReviewsDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZReviewMenuViewController>();
        // Ties the screen to the row's path "GET /v2/offers/42/reviews"; the review in the answer
        // carries the same offer id.
        screen_->offerID = 42;
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    void askBeforeItsViewLoads() override {
        screen_->request();
        screen_->updatePageView();
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    // Tests for the list object and not its length, so the result is 1 for a loaded page however
    // many reviews came.
    int shown() override { return screen_->reviewsList ? 1 : 0; }

private:
    std::shared_ptr<KOZReviewMenuViewController> screen_;
};

class AccommodationListDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZAccommodationListViewController>();
        screen_->viewParam = KOZAccommodationListViewParam{KOZCountry::make("japan"), nullptr, std::nullopt};
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    // Asks twice over, once by refresh() and once by handing over the country again, to show that
    // either entry works with no view.
    void askBeforeItsViewLoads() override {
        screen_->refresh();
        screen_->update(KOZCountry::make("japan"), nullptr);
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    int shown() override {
        // Adds up the items of all sections, so the driver need not know which section the offers
        // land in. The table's single offer is enough to bring the sum above 0.
        int listed = 0;
        if (screen_->viewModel && screen_->viewModel->dataSource)
            for (const auto& section : screen_->viewModel->dataSource->sections())
                listed += static_cast<int>(section->items.size());
        return listed;
    }

private:
    std::shared_ptr<KOZAccommodationListViewController> screen_;
};

// The hotel list the offer lists' pager shows as its page
// (koz://offers?country=japan&city=osaka&group=hotel): coming back to the
// offer lists shows the page again through its container.
class OfferListsHotelPageDriver : public LoadFailureDriver {
public:
    void make() override {
        // The same query goes in twice, once inside the tab's parameters and once beside them; the
        // group "hotel" is what this row relies on to get the hotel list as the selected page.
        const Variant::Map query{{"group", Variant(std::string("hotel"))}};
        screen_ = makeOfferListContainer(
            {Parameters::OfferList::ListType::offerListTab{KOZCountry::make("japan"), KOZCity::make("osaka"), query},
             query});
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    // The failure belongs to the page inside the pager, so it is looked up afresh at each call:
    // the container may replace the page while it loads, and a kept pointer could name the one it
    // dropped.
    std::shared_ptr<KOZLoadFailureView> failureView() override {
        auto page = this->page();
        return page ? page->loadFailureView : nullptr;
    }
    int shown() override {
        auto page = this->page();
        int listed = 0;
        if (page && page->viewModel && page->viewModel->dataSource)
            for (const auto& section : page->viewModel->dataSource->sections())
                listed += static_cast<int>(section->items.size());
        return listed;
    }

private:
    // Finds the page through the pager's current selection. It gives null while the pager has no
    // page controller, or when the selected page is of another class, and both count as nothing
    // shown yet.
    std::shared_ptr<KOZAccommodationListViewController> page() const {
        auto pager = screen_ ? screen_->pagingViewController->pageViewController() : nullptr;
        return pager ? std::dynamic_pointer_cast<KOZAccommodationListViewController>(pager->selectedViewController())
                     : nullptr;
    }
    std::shared_ptr<KOZOfferListContainerViewController> screen_;
};

class GuidePageDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZPartnerDetailViewController>();
        // The view model is used straight after construction, without the null check other drivers
        // make, because this screen has it before its view loads. The id 7 matches "GET
        // /v2/guides/7".
        screen_->viewModel->guideID = 7;
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    void askBeforeItsViewLoads() override { screen_->viewModel->request(); }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    int shown() override { return screen_->viewModel->guide() ? 1 : 0; }

private:
    std::shared_ptr<KOZPartnerDetailViewController> screen_;
};

// Offers nothing to call ahead of its view, so the inherited empty askBeforeItsViewLoads() applies
// and its case before the view loads checks making and opening alone.
class LandmarksDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZLandmarksViewController>();
        screen_->viewParam = KOZLandmarksViewParam{KOZCountry::make("japan"), nullptr, std::nullopt};
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    int shown() override { return screen_->viewModel ? static_cast<int>(screen_->viewModel->landmarks.size()) : 0; }

private:
    std::shared_ptr<KOZLandmarksViewController> screen_;
};

class PointsDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZProfilePointViewController>();
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    // The two calls follow each other with no answer between them, so the refresh meets a first
    // load that is still under way.
    void askBeforeItsViewLoads() override {
        screen_->request();
        screen_->refresh();
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    int shown() override { return static_cast<int>(screen_->points.size()); }

private:
    std::shared_ptr<KOZProfilePointViewController> screen_;
};

class CouponsDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZProfileCouponEnableViewController>();
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    // Like the points screen, it is asked to load and then to refresh before the first ask has
    // been answered.
    void askBeforeItsViewLoads() override {
        screen_->request();
        screen_->refresh();
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    int shown() override { return static_cast<int>(screen_->coupons.size()); }

private:
    std::shared_ptr<KOZProfileCouponEnableViewController> screen_;
};

class ReservationDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZReservationDetailViewController>();
        // Matches the number in the row's path "GET /v2/traveler/reservations/31" and in its
        // answer.
        screen_->reservationID = 31;
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    // The refresh comes first, before setupViewModel() is called, so it also covers a refresh with
    // no view model set up from outside; update(nullptr) then reports a load that brought no
    // reservation.
    void askBeforeItsViewLoads() override {
        screen_->refresh();
        screen_->setupViewModel();
        screen_->update(nullptr);
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView(); }
    // Checks the view model before the reservation inside it, as this is polled from the moment
    // the screen opens.
    int shown() override { return screen_->viewModel() && screen_->viewModel()->reservation() ? 1 : 0; }

private:
    std::shared_ptr<KOZReservationDetailViewController> screen_;
};

class ConversationsDriver : public LoadFailureDriver {
public:
    void make() override {
        // This screen comes from its storyboard and not from a plain constructor. Should the scene
        // be of another class, the cast leaves screen_ null and the calls that follow have nothing
        // to work on.
        screen_ = std::dynamic_pointer_cast<KOZAskListViewController>(
            UIStoryboard(std::string(Storyboard::ask.filename())).instantiateViewController("KOZAskListViewController"));
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    void askBeforeItsViewLoads() override {
        screen_->request(false);
        screen_->refresh();
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    int shown() override { return static_cast<int>(screen_->rooms.size()); }

private:
    std::shared_ptr<KOZAskListViewController> screen_;
};

class ChatDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZMessageDetailViewController>();
        // The room id is part of the path, "/v2/messenger/rooms/r1", and is also the id of the
        // room in the answer.
        screen_->roomID = "r1";
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    // Covers both loads of the chat, the room and its messages, and then three updates that would
    // normally touch views, all while no view and no room exist.
    void askBeforeItsViewLoads() override {
        screen_->requestRoomDetail(false);
        screen_->requestGetMessages(false);
        screen_->updateNewMessage();
        screen_->updateGuideTime();
        screen_->updateSubviews();
    }
    // Swaps "r1" for a key that cannot go in a path. The screen must exist already, and its load
    // must not have been asked for yet.
    bool keyRefusedAtOnce() override {
        screen_->roomID = "..";
        return true;
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    int shown() override { return screen_->roomDetail() ? 1 : 0; }

private:
    std::shared_ptr<KOZMessageDetailViewController> screen_;
};

class NotificationsDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZNotificationViewController>();
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    void askBeforeItsViewLoads() override { screen_->refresh(); }
    // Here the failure view hangs on the view model, which may not exist until the screen sets it
    // up, hence the null check before reaching for it.
    std::shared_ptr<KOZLoadFailureView> failureView() override {
        return screen_->viewModel() ? screen_->viewModel()->loadFailureView : nullptr;
    }
    int shown() override {
        return screen_->viewModel() ? static_cast<int>(screen_->viewModel()->notifications.size()) : 0;
    }

private:
    std::shared_ptr<KOZNotificationViewController> screen_;
};

// An offer list under a filter bar (hot deals, guesthouses): its offer rows.
template <class Screen>
class FilterBarListDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<Screen>();
        // Decided at compile time for each screen: one with a viewParam is given the country, and
        // one without skips the line, which would not compile for it.
        if constexpr (requires { screen_->viewParam; })
            screen_->viewParam = KOZKoreanLodgeViewParam{KOZCountry::make("japan"), nullptr, std::nullopt};
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    void askBeforeItsViewLoads() override {
        screen_->refresh();
        screen_->updateTableView();
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView(); }
    // Looks at the contents section alone, so entries of the filter bar in another section do not
    // count as offers.
    int shown() override {
        auto rows = screen_->viewModel ? screen_->viewModel->dataSource->section(
                                             static_cast<int>(KOZFilterBarListViewModel::Section::contents))
                                       : nullptr;
        return rows ? static_cast<int>(rows->items.size()) : 0;
    }

private:
    std::shared_ptr<Screen> screen_;
};

class CityChooserDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZSelectCityViewController>();
        // The parameter has to be set before the view loads, since it tells the screen whose
        // cities to ask for.
        screen_->viewParam =
            KOZSelectCityViewParam::make(KOZSelectCityViewModel::ViewType::normal, KOZCountry::make("japan"));
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    void askBeforeItsViewLoads() override { screen_->refresh(); }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    // Cities not loaded and an empty list both come out as 0, so the test's wait ends only when at
    // least one city is there.
    int shown() override {
        return screen_->viewModel && screen_->viewModel->cities ? static_cast<int>(screen_->viewModel->cities->size())
                                                                : 0;
    }

private:
    std::shared_ptr<KOZSelectCityViewController> screen_;
};

class RegionCountriesDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZCountryListForRegionViewController>();
        // Hands the screen its country before anything asks for the load.
        screen_->settingData(KOZCountry::make("japan"));
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    void askBeforeItsViewLoads() override { screen_->request(); }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    // Counts regions, not the countries inside them: the answer with one region holding one
    // country gives 1.
    int shown() override { return static_cast<int>(screen_->regions.size()); }

private:
    std::shared_ptr<KOZCountryListForRegionViewController> screen_;
};

// A country's photo reviews, opened with none handed over.
class PhotoReviewsDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZPhotoDetailViewController>();
        KOZPhotoDetailSetup setup;
        setup.countryKeyName = "japan";
        setup.countryName = "일본";
        // The setup names the country but brings no reviews, which leaves the screen to load them
        // itself; with reviews handed over there might be no first load to fail.
        screen_->setupData(setup);
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    // After asking, it has the screen update for index 0 while its list is still missing, so the
    // screen has to cope with an index that nothing backs.
    void askBeforeItsViewLoads() override {
        screen_->requestPhotoReviews();
        screen_->updateContentView();
        screen_->updateViewAtIndex(0);
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    int shown() override { return screen_->reviews ? static_cast<int>(screen_->reviews->size()) : 0; }

private:
    std::shared_ptr<KOZPhotoDetailViewController> screen_;
};

// The older search, searching "osaka"; the traveller comes back by typing
// the same query again.
class OlderSearchDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZSearchViewController>();
    }
    // Opening the screen is not enough to start this load: the query has to be searched. The
    // window comes first so that the failure has a view to stand in.
    void open(ScreenWindow& window) override {
        LoadFailureDriver::open(window);
        screen_->viewModel->search("osaka");
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    void askBeforeItsViewLoads() override {
        screen_->touchedSearchQuery("osaka");
    }
    // Replaces the inherited push and pop, because here the way back is the search itself. The
    // query must be the same "osaka" as in the row's path, and repeating it after a good load must
    // not send another ask.
    void comeBack() override { screen_->viewModel->search("osaka"); }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    int shown() override { return static_cast<int>(screen_->viewModel->offers.items.size()); }

private:
    std::shared_ptr<KOZSearchViewController> screen_;
};

class PastTripsDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZTravelerFinishedTripViewController>();
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    // The last call hands the screen a failure directly. Its words differ from both texts the
    // tests compare, which does no harm: the case that runs this checks that a failure shows, not
    // what it says.
    void askBeforeItsViewLoads() override {
        screen_->refresh();
        screen_->updateBackgroundViewInTableView();
        screen_->showLoadFailure(KOZErrorData(500, std::string("점검중입니다.")));
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    // Either list may hold the trips, so both are added: the table's answer has one unreviewed and
    // no reviewed reservation, which makes 1.
    int shown() override {
        return static_cast<int>(screen_->viewModel->unreviewedReservations.size() +
                                screen_->viewModel->reviewedReservations.size());
    }

private:
    std::shared_ptr<KOZTravelerFinishedTripViewController> screen_;
};

class CanceledTripsDriver : public LoadFailureDriver {
public:
    void make() override {
        screen_ = std::make_shared<KOZTravelerCanceledTripViewController>();
    }
    std::shared_ptr<UIViewController> made() override { return screen_; }
    // Ask and refresh come back to back, so the refresh must cope with a load still waiting for
    // its answer.
    void askBeforeItsViewLoads() override {
        screen_->request();
        screen_->refresh();
    }
    std::shared_ptr<KOZLoadFailureView> failureView() override { return screen_->loadFailureView; }
    int shown() override { return static_cast<int>(screen_->canceledReservations.size()); }

private:
    std::shared_ptr<KOZTravelerCanceledTripViewController> screen_;
};

// Turns a driver class into something a table row can hold. The row keeps a factory and not a
// driver because the table is shared by all cases, while a driver keeps the state of one test.
template <class Driver>
std::function<std::unique_ptr<LoadFailureDriver>()> loadFailureDriver() {
    return [] { return std::make_unique<Driver>(); };
}

// An aggregate filled by position, so the order of the fields is part of the table: a new field
// belongs at the end, with a default. Most rows stop after make and take the defaults for the
// rest.
struct LoadFailureScreen {
    const char* name;
    // Compared as a whole with the method, a space and the path of the request, so the spelling
    // has to be exact.
    const char* asked;   // "METHOD path" of the load that fails
    // Must hold enough for the driver's shown() to rise above 0, since the tests wait for that to
    // call the screen loaded.
    const char* answer;  // its data once the API answers
    std::function<std::unique_ptr<LoadFailureDriver>()> make;
    // Other loads the screen makes before, answered so.
    std::vector<std::pair<const char*, const char*>> before = {};
    // A page whose refusal the request layer tells in an alert that takes
    // the traveller back out: the alert is its word, tested with the page.
    bool refusalLeaves = false;
    // A screen that alerts a refusal besides saying it.
    bool refusalAlerts = true;
    // How many asks its first load may make: a page its container makes
    // twice as it loads (the first let go at once) may ask twice.
    int asksAtOnce = 1;
};

// The trailing values of a row are before, refusalLeaves, refusalAlerts and asksAtOnce. The home's
// "{}, false, false" therefore means no earlier loads, a refusal that does not close the page, and
// no alert to answer; the hotel page's "{}, false, true, 2" keeps the alert and allows two first
// asks. The paginated answers state a single page, so a loaded screen has no further page to ask
// for and the exact counts of asks hold.
const LoadFailureScreen kLoadFailureScreens[] = {
    {"home", "GET /v2/main/content", R"({"banners": []})", loadFailureDriver<HomeDriver>(), {}, false, false},
    {"wishlistTab", "GET /v2/wishlists/cities", kOsakaGroups, loadFailureDriver<WishlistTabDriver>()},
    {"wishlistCityPage", "GET /v2/wishlists/cities/5",
     R"({"offers": [{"id": 11, "title": "찜", "type": "tour"}], "wishlists_count": 1, "recommend_offers": [],
         "pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}})",
     loadFailureDriver<WishlistCityPageDriver>(), {{"GET /v2/wishlists/cities", kOsakaGroups}}},
    {"offerPage", "GET /v2/offers/101", R"({"offer": {"id": 101, "type": "tour", "title": "야경 투어"}})",
     loadFailureDriver<OfferPageDriver>(), {}, true},
    {"countryPage", "GET /v2/countries/japan", R"({"id": 1, "key_name": "japan", "name": "일본", "cities": []})",
     loadFailureDriver<CountryPageDriver>()},
    {"landmarks", "GET /v2/landmarks",
     R"({"offers_parent": {"country_info": {"key_name": "japan", "name": "일본"}},
         "landmarks": [{"id": 1, "key_name": "castle", "name": "오사카성", "offers_count": 12}]})",
     loadFailureDriver<LandmarksDriver>()},
    {"themes", "GET /v2/themes",
     R"({"themes": [{"id": 1, "title": "테마"}], "pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}})",
     loadFailureDriver<ThemesDriver>()},
    {"tourTicketHome", "GET /v2/experiences", R"({"popular_cities": []})", loadFailureDriver<TourTicketHomeDriver>()},
    {"accommodationHome", "GET /v2/accommodations", R"({"hotel_main_covers": []})",
     loadFailureDriver<AccommodationHomeDriver>()},
    {"offerReviews", "GET /v2/offers/42/reviews",
     R"({"reviews": [{"id": 1, "offer_id": 42, "score": 4, "message": "후기", "created_at": 1700000000}],
         "pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}})",
     loadFailureDriver<OfferReviewsDriver>()},
    {"accommodationList", "GET /v2/hotels",
     R"({"offers_parent": {"country_info": {"key_name": "japan", "name": "일본"}},
         "offers": [{"id": 7, "title": "민박", "type": "lodging"}]})",
     loadFailureDriver<AccommodationListDriver>()},
    {"offerListsHotelPage", "GET /v2/hotels",
     R"({"offers_parent": {"country_info": {"key_name": "japan", "name": "일본"}},
         "offers": [{"id": 7, "title": "호텔", "type": "lodging"}]})",
     loadFailureDriver<OfferListsHotelPageDriver>(), {}, false, true, 2},
    {"guidePage", "GET /v2/guides/7", R"({"id": 7, "username": "김가이드"})", loadFailureDriver<GuidePageDriver>(), {},
     true},
    {"points", "GET /v2/traveler/points",
     R"({"expirable_point": 0, "expiry_in_days": 7, "points": [{"id": 1, "title": "적립", "point": 100}],
         "pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}})",
     loadFailureDriver<PointsDriver>()},
    {"coupons", "GET /v2/traveler/coupons",
     R"({"coupon_codes": [{"id": 1, "coupon": {"title": "쿠폰"}}],
         "pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}})",
     loadFailureDriver<CouponsDriver>()},
    {"reservation", "GET /v2/traveler/reservations/31", R"({"id": 31, "status": "confirmed", "offer": {"id": 101, "title": "야경 투어"}})",
     loadFailureDriver<ReservationDriver>()},
    {"conversations", "GET /v2/messenger/rooms",
     R"({"rooms": [{"id": "r1", "persisted": true, "current_chatted_at": 1700000000,
         "members": [{"id": "m7", "user": {"id": 7}}, {"id": "m100", "user": {"id": 100, "username": "가이드"}}]}]})",
     loadFailureDriver<ConversationsDriver>()},
    {"chat", "GET /v2/messenger/rooms/r1",
     R"({"room": {"id": "r1", "persisted": true, "members": [{"id": "m7", "user": {"id": 7}},
         {"id": "m100", "user": {"id": 100, "username": "가이드"}}]}, "messages": [], "reservations": []})",
     loadFailureDriver<ChatDriver>()},
    {"notifications", "GET /v2/notifications",
     R"({"notifications": [{"id": 1, "title": "알림", "message": "본문", "created_at": 1766000000, "unread": false}],
         "last_page": true})",
     loadFailureDriver<NotificationsDriver>()},
    {"hotdealList", "GET /v2/offers/hot-deal",
     R"({"offers": [{"id": 1, "title": "딜"}], "pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}})",
     loadFailureDriver<FilterBarListDriver<KOZHotdealsViewController>>()},
    {"guesthouseList", "GET /v2/accommodations/lodgings",
     R"({"offers": [{"id": 1, "title": "민박"}], "pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}})",
     loadFailureDriver<FilterBarListDriver<KOZKoreanLodgeViewController>>()},
    {"pastTrips", "GET /v2/traveler/reservations/finish",
     R"({"unreviewed_reservations": [{"id": 11, "offer_id": 101, "type": "TourReservation"}],
         "reviewed_reservations": []})",
     loadFailureDriver<PastTripsDriver>()},
    {"canceledTrips", "GET /v2/traveler/reservations",
     R"({"reservations": [{"id": 12, "offer": {"id": 101, "title": "야경 투어"}}],
         "pagination": {"current_page": 1, "total_pages": 1}})",
     loadFailureDriver<CanceledTripsDriver>()},
    {"cityChooser", "GET /v2/countries/popular-cities",
     R"({"city_infos": [{"id": 5, "key_name": "osaka", "name": "오사카"}]})", loadFailureDriver<CityChooserDriver>()},
    {"regionCountries", "GET /v2/regions",
     R"({"region_infos": [{"area": "asia", "name": "동아시아", "country_infos": [{"key_name": "japan", "name": "일본"}]}]})",
     loadFailureDriver<RegionCountriesDriver>()},
    {"photoReviews", "GET /v2/countries/reviews",
     R"({"reviews": [{"id": 91, "offer_id": 42, "score": 5, "message": "사진", "created_at": 1700000000}],
         "pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}})",
     loadFailureDriver<PhotoReviewsDriver>()},
    {"olderSearch", "GET /search/v/any/all/q/osaka",
     R"({"query": "osaka", "offers": [{"id": 1, "title": "검색"}], "reviews": [], "photo_reviews": [], "locations": [],
         "guides": [], "suggested_queries": [], "pagination": {"current_page": 1, "total_pages": 1, "total_count": 1}})",
     loadFailureDriver<OlderSearchDriver>()},
};

// A load that times out is held by the server until the client gives up; one that is refused gets
// its 400 at once. The first gives the client's own words for the failure, the second the server's
// message.
enum class LoadFailureKind { timesOut, refuses };

struct LoadFailureCase {
    // Points into the table, which has static storage and so outlives the cases made from it.
    const LoadFailureScreen* screen;
    LoadFailureKind kind;
};

// Gives a timed-out case for each row and a refused one unless the refusal closes the page. The
// offer page and the guide page have refusalLeaves set, so the present 27 rows make 27 + 25 = 52
// cases.
std::vector<LoadFailureCase> loadFailureCases() {
    std::vector<LoadFailureCase> out;
    for (const auto& screen : kLoadFailureScreens) {
        out.push_back({&screen, LoadFailureKind::timesOut});
        if (!screen.refusalLeaves) out.push_back({&screen, LoadFailureKind::refuses});
    }
    return out;
}

// Fails every ask of the screen's load (held on the server's thread until
// release(), or refused) until release(), and answers it from then on.
class FailingUntilReleased {
public:
    // Keeps a reference to the row, not a copy, which works because the rows live in the static
    // table.
    FailingUntilReleased(const LoadFailureScreen& screen, LoadFailureKind kind) : screen_(screen), kind_(kind) {}
    // Wakes any server thread still held in the responder, so that the object does not go away
    // with a request waiting on its condition variable.
    ~FailingUntilReleased() { release(); }

    void install() {
        // The responder captures this object and runs on the server's thread, so the object must
        // outlive its use by the server, and what it shares with the test's thread is read and
        // written under mutex_.
        apiServer().setResponder([this](const ApiTestServer::Request& request) -> std::optional<ApiTestServer::Reply> {
            const std::string line = request.method + " " + request.path;
            // The loads that have to succeed first are answered before any counting, so asked()
            // tells about the failing load alone.
            for (const auto& [asked, data] : screen_.before)
                if (line == asked) return ApiTestServer::envelope(200, "", data);
            // Requests other than the screen's load are left to the server's own handling and are
            // not counted; the test's "/v2/heal" goes this way.
            if (line != screen_.asked) return std::nullopt;
            std::unique_lock lock(mutex_);
            // Counted on arrival, before any wait, so that an ask still held is already part of
            // asked().
            ++asked_;
            if (released_) return ApiTestServer::envelope(200, "", screen_.answer);
            // A refusal does not wait: it returns at once with the message the screen and the
            // alert must repeat.
            if (kind_ == LoadFailureKind::refuses) return ApiTestServer::envelope(400, kRefusalText);
            // The wait gives the mutex up while it sleeps, so asked() and release() can get in
            // from the test's thread. Ten seconds is far beyond the client's 0.4, so the client
            // gives up first; the limit keeps a test that forgets to release from blocking the
            // server for good.
            changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            // After the wait the good answer is sent all the same, to a client that has already
            // timed out. The tests then check that this late answer neither fills the screen nor
            // leads to another ask.
            return ApiTestServer::envelope(200, "", screen_.answer);
        });
    }
    int asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }
    // May be called more than once, and is: by the test, by TearDown() and by the destructor. The
    // flag stays set, so asks that arrive later are answered without waiting.
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
private:
    const LoadFailureScreen& screen_;
    LoadFailureKind kind_;
    // Mutable so that asked(), which is const, can lock it.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int asked_ = 0;
    bool released_ = false;
};

class LoadFailureTest : public RequestTest, public WithCase<LoadFailureCase> {
protected:
    // The order matters: state left by earlier tests is cleared before the application is wired,
    // the short time-out is in place before a screen can send, and the failing responder is
    // installed before the driver is made, so the screen's very first ask meets it.
    void SetUp() override {
        RequestTest::SetUp();
        UIApplication::shared().resetForTesting();
        resetApplicationStateForTesting();
        ToastCenter::default_().cancelAll();
        wireApplication();
        // The home's launch splash is its own tests': here its timer would
        // hold the home five seconds past every case.
        setShouldShowSplashImage(false);
        // Signed in: the traveller's own screens load.
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        // The user's id 7 is also that of a member in the rooms the conversation and chat rows
        // answer with, so those rooms have the signed-in traveller in them.
        setLoginUser(makeModel<KOZUser>(*JSON::parse(R"({"id": 7})")));
        auto manager = netManager().netManager();
        // The session in use is kept, to be put back in TearDown(); otherwise the short time-out
        // would follow into later tests.
        session_ = manager->networkManager();
        // Starts from the running session's configuration, so that the two time-outs are all that
        // differs from what the application uses.
        HTTPSessionConfiguration quick = session_->configuration();
        quick.timeoutIntervalForRequest = kShortTimeoutSeconds;
        quick.timeoutIntervalForResource = kShortTimeoutSeconds;
        manager->setNetworkManager(HTTPSession::make(quick));
        server = std::make_unique<FailingUntilReleased>(*GetParam().screen, GetParam().kind);
        server->install();
        // This make is the row's factory and yields the driver; the screen itself is made later,
        // by the driver's own make() or open().
        screen = GetParam().screen->make();
    }
    void TearDown() override {
        // Comes before the settling, because a request still held by the server could not finish
        // otherwise.
        server->release();
        settleRequestsForTesting();
        RunLoop::main().drain();
        // Copied out first, as the original lives in the driver that the next line destroys. If
        // the test ended before opening a screen the pointer is empty, counts as expired, and the
        // check below passes.
        const std::weak_ptr<UIViewController> gone = screen->shownScreen;
        screen.reset();
        // The driver and the window both keep the screen alive, through its controller and its
        // navigation stack, so both have to go before it can expire.
        window.close();
        // A screen still alive would answer the next test's notifications
        // (the home takes a sign-in's feed): its own delayed work lets it go.
        EXPECT_TRUE(runMainUntil([&] { return gone.expired(); })) << "the screen outlived its test";
        // The original session returns after the wait for the screen's end, so anything the screen
        // does while going away still runs on the short time-out.
        netManager().netManager()->setNetworkManager(session_);
        apiServer().reset();
        ToastCenter::default_().cancelAll();
        KOZUserDefault::removeValue(KOZKeys::token);
        resetApplicationStateForTesting();
        UIApplication::shared().resetForTesting();
        RequestTest::TearDown();
    }

    // The alert the request layer shows for a refusal, answered.
    void answerAlert() {
        // The alert is looked for on the window's root controller, which is where the request
        // layer's alert is presented in these tests.
        auto root = window.window()->rootViewController();
        auto alert = root ? std::dynamic_pointer_cast<UIAlertController>(root->presentedViewController()) : nullptr;
        // A failed assertion here ends this helper and not the test that called it, which goes on
        // with the alert unanswered and the failure recorded.
        ASSERT_TRUE(alert) << "a refusal is alerted as well";
        EXPECT_EQ(alert->message(), std::optional<std::string>(kRefusalText));
        // Tapping by the button's title also checks that the button is there. The drain that
        // follows lets the dismissal finish, so the alert is out of the way when the traveller
        // comes back.
        EXPECT_TRUE(alert->tapAction("확인"));
        RunLoop::main().drain();
    }
    // What the first load asked: once, or as often as the screen may ask at once.
    int firstAsks() {
        // Every ask of the first load has reached the server and been let
        // go: a screen that asks twice at once may send its second later.
        settleRequestsForTesting();
        RunLoop::main().drain();
        const int asked = server->asked();
        EXPECT_GE(asked, 1);
        // The upper bound is 1 for most rows and 2 for the hotel page in the offer lists, which
        // its container may make twice while loading.
        EXPECT_LE(asked, GetParam().screen->asksAtOnce);
        // Returned so that later checks can be exact: whether the first load asked once or twice,
        // coming back must add exactly one to this number.
        return asked;
    }
    // A missing view, a label already gone or a label without text all give an empty string, so
    // the comparison in the test fails with a readable message where a null pointer would crash
    // it.
    std::string failureText() {
        auto view = screen->failureView();
        auto label = view ? view->messageLabel.lock() : nullptr;
        return label ? label->text().value_or("") : std::string();
    }
    // The view must say it is showing and also sit in a superview. Before the screen's view loads
    // the first can hold without the second, a difference the test for refused keys depends on.
    bool failureShows() {
        auto view = screen->failureView();
        return view && view->isShowing() && view->superview();
    }

    ScreenWindow window;
    std::unique_ptr<FailingUntilReleased> server;
    std::unique_ptr<LoadFailureDriver> screen;
    // The session as it was before SetUp() shortened the time-outs.
    std::shared_ptr<HTTPSession> session_;
};

CASE_TEST(LoadFailureTest, SaysTheFailureAndLoadsWhenTheTravellerComesBack) {
    const bool timesOut = GetParam().kind == LoadFailureKind::timesOut;
    // Opening starts the load that the server fails; from here the test polls the failure itself
    // and assumes nothing about how long it takes.
    screen->open(window);
    ASSERT_TRUE(runMainUntil([&] { return failureShows(); }, 10)) << "the failure is said on the screen";
    EXPECT_EQ(failureText(), timesOut ? kTimedOutText : kRefusalText);
    // The failure must not stand over half a page: nothing loaded may be shown with it.
    EXPECT_EQ(screen->shown(), 0);
    const int failed = firstAsks();
    // The API is well from here on. Settling lets the late answer of a held request pass through,
    // so the count below would reveal a screen that took the release as a reason to ask again.
    server->release();
    settleRequestsForTesting();
    RunLoop::main().drain();
    // Only a refusal brings an alert, and rows such as the home opt out. It has to be answered
    // before comeBack(), because it stands over the screen's navigation.
    if (!timesOut && GetParam().screen->refusalAlerts) answerAlert();
    EXPECT_EQ(server->asked(), failed) << "nothing is asked again before the traveller comes back";

    screen->comeBack();
    ASSERT_TRUE(runMainUntil([&] { return screen->shown() > 0; }, 10)) << "coming back loads the screen";
    settleRequestsForTesting();
    RunLoop::main().drain();
    // Exactly one more ask, whatever the first load took: the hotel page that asked twice at first
    // must now stand at 3, and a screen that asked once at 2.
    EXPECT_EQ(server->asked(), failed + 1);
    EXPECT_FALSE(failureShows());

    // Coming back to a loaded screen asks nothing more.
    screen->comeBack();
    settleRequestsForTesting();
    RunLoop::main().drain();
    EXPECT_EQ(server->asked(), failed + 1);
}

// Once the network answers again, with nothing done by the traveller: a
// request answered after the lost one (timed out), or the network reachable
// again (the framework's notice, for a refusal), has the screen ask again
// once and fill.
CASE_TEST(LoadFailureTest, AsksAgainOnceTheNetworkAnswersAgain) {
    const bool timesOut = GetParam().kind == LoadFailureKind::timesOut;
    screen->open(window);
    ASSERT_TRUE(runMainUntil([&] { return failureShows(); }, 10)) << "the failure is said on the screen";
    const int failed = firstAsks();
    server->release();
    settleRequestsForTesting();
    RunLoop::main().drain();
    if (!timesOut && GetParam().screen->refusalAlerts) answerAlert();
    // Neither the release nor the alert's answer counts as news of the network, so the screen must
    // still be waiting here; the single new ask below then has one cause.
    EXPECT_EQ(server->asked(), failed);

    if (timesOut) {
        bool answered = false;
        // An unrelated request that succeeds stands for the network working again. Its path is not
        // the screen's, so the server does not count it, and the count below remains the screen's
        // own.
        netManager().send(HTTPMethod::GET, "/v2/heal", std::nullopt, std::nullopt,
                          [&answered](const KOZNetManager::JSONResult& result) { answered = result.has_value(); });
        ASSERT_TRUE(runMainUntil([&] { return answered; }, 10));
    } else {
        // A refusal came over a working network, so another good answer is not what these cases
        // use; the notice that the network is reachable is posted directly.
        NotificationCenter::defaultCenter().post(kNotificationReachable);
    }
    // Nothing touches the screen between the signal and this wait: comeBack() is left out, so a
    // screen that fills has heard the signal itself.
    ASSERT_TRUE(runMainUntil([&] { return screen->shown() > 0; }, 10)) << "the screen fills by itself";
    settleRequestsForTesting();
    RunLoop::main().drain();
    EXPECT_EQ(server->asked(), failed + 1) << "asked again once";
    EXPECT_FALSE(failureShows());

    // A loaded screen hears the next answer and asks nothing.
    NotificationCenter::defaultCenter().post(kNotificationReachable);
    settleRequestsForTesting();
    EXPECT_EQ(server->asked(), failed + 1);
}

INSTANTIATE_CASES(Screens, LoadFailureTest, loadFailureCases(),
                  [](const ::testing::TestParamInfo<LoadFailureCase>& info) {
                      // Gives names such as "home_timesOut" and "olderSearch_refusesThenAnswers".
                      // GoogleTest wants them unique and made of letters, digits and underscores,
                      // which therefore holds for the names in the table too.
                      return std::string(info.param.screen->name) +
                             (info.param.kind == LoadFailureKind::timesOut ? "_timesOut" : "_refusesThenAnswers");
                  });

// Every screen of the table, its view not loaded, asked for its load and
// told how a load ended by whatever it offers (what a notification, a tab
// or a link may call first): against an API that fails every ask, or with a
// key the request layer refuses before sending (".."). Nothing reads a view
// that is not there; once the view loads the failure stands over it, and
// once the API answers the traveller coming back gets the screen loaded.
std::vector<LoadFailureCase> beforeLoadCases() {
    std::vector<LoadFailureCase> out;
    for (const auto& screen : kLoadFailureScreens) out.push_back({&screen, LoadFailureKind::timesOut});
    return out;
}

// Adds nothing to the fixture; being a type of its own gives it a separate set of cases, with one
// for each screen in place of two.
class BeforeTheViewLoadsTest : public LoadFailureTest {};

CASE_TEST(BeforeTheViewLoadsTest, AskedBeforeItsViewLoadsItSaysTheFailureOnceLoaded) {
    // Uses make() and not open(), because open() would load the view at once.
    screen->make();
    screen->askBeforeItsViewLoads();
    // Waits the time-outs out, so the failure reaches the screen while it still has no view to put
    // it in.
    settleRequestsForTesting();
    RunLoop::main().drain();
    EXPECT_FALSE(screen->made()->isViewLoaded()) << "asking loads no view";

    // Takes the screen made above into the window. Its failure must now be visible, whether it was
    // kept from before or came from a new ask that the server, not yet released, fails as well.
    screen->open(window);
    ASSERT_TRUE(runMainUntil([&] { return failureShows(); }, 10)) << "the failure stands once the view loads";
    EXPECT_EQ(screen->shown(), 0);

    server->release();
    settleRequestsForTesting();
    RunLoop::main().drain();
    // A refusal the request layer alerts is answered as the traveller would.
    if (auto root = window.window()->rootViewController())
        while (auto alert = std::dynamic_pointer_cast<UIAlertController>(root->presentedViewController())) {
            // Without the way out, an alert that lacks this button would stay presented and the
            // loop would find it again for ever.
            if (!alert->tapAction("확인")) break;
            RunLoop::main().drain();
        }
    if (!failureShows()) return;  // the network's answer asked it again already
    screen->comeBack();
    // No count of asks is checked in this test, since the calls made before the view loads differ
    // from screen to screen and so does the number of loads they start.
    ASSERT_TRUE(runMainUntil([&] { return screen->shown() > 0; }, 10)) << "coming back loads the screen";
}

INSTANTIATE_CASES(Screens, BeforeTheViewLoadsTest, beforeLoadCases(),
                  [](const ::testing::TestParamInfo<LoadFailureCase>& info) {
                      // The bare name is enough here, as the screen comes up once in this set.
                      return std::string(info.param.screen->name);
                  });

// The screens whose load names a key in its path: the key refused before
// anything is sent, inside the call, before the view exists.
std::vector<LoadFailureCase> keyedCases() {
    std::vector<LoadFailureCase> out;
    for (const auto& screen : kLoadFailureScreens)
        for (std::string_view keyed : {"countryPage", "chat"})
            if (keyed == screen.name) out.push_back({&screen, LoadFailureKind::refuses});
    return out;
}

// A separate type so that the keyed screens get their own cases on the shared fixture.
class KeyRefusedBeforeTheViewLoadsTest : public LoadFailureTest {};

CASE_TEST(KeyRefusedBeforeTheViewLoadsTest, AKeyRefusedAtOnceBeforeTheViewLoadsIsSaidOnceLoaded) {
    screen->make();
    // Has to stand between make(), which sets the good key, and the first ask, which uses it. A
    // driver whose load takes no key returns false and stops the test here.
    ASSERT_TRUE(screen->keyRefusedAtOnce());
    screen->askBeforeItsViewLoads();
    // There is no request to settle at this point: the refusal happens inside the call, and
    // draining the main loop is enough for anything it put off.
    RunLoop::main().drain();
    EXPECT_FALSE(screen->made()->isViewLoaded());
    // Asks isShowing() alone and not failureShows(), because with no view loaded the failure view
    // has nothing to be attached to. It must exist already, though, and know that it has something
    // to say.
    EXPECT_TRUE(screen->failureView() && screen->failureView()->isShowing()) << "said before the view exists";
    screen->open(window);
    settleRequestsForTesting();
    RunLoop::main().drain();
    EXPECT_TRUE(failureShows()) << "the failure stands once the view loads";
    EXPECT_EQ(screen->shown(), 0);
    // The server still fails whatever reaches it, so a failure on the screen could also come from
    // a sent request; a count of 0 shows that it came from the refused key, even after the view
    // loaded.
    EXPECT_EQ(server->asked(), 0) << "nothing is sent for a refused key";
}

INSTANTIATE_CASES(Screens, KeyRefusedBeforeTheViewLoadsTest, keyedCases(),
                  [](const ::testing::TestParamInfo<LoadFailureCase>& info) {
                      // Yields "countryPage" and "chat", one case for each.
                      return std::string(info.param.screen->name);
                  });

}  // namespace

}  // namespace load_failures_tests
