#pragma once

// The paged lists as KOZPagedListsTests drives them: one driver per list,
// opening it on a full-height screen, refreshing it and counting its rows,
// and the row each list takes in the table of lists.

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"
#include "platform/json/JSON.h"
#include "traveler/app/KOZAppWiring.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/config/Storyboard.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewController.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewModel.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewController.h"
#include "traveler/features/offer_list/KOZOfferListV3ViewModel.h"
#include "traveler/features/hotdeals/KOZHotdealsViewController.h"
#include "traveler/features/hotdeals/KOZHotdealsViewModel.h"
#include "traveler/features/hotdeals/KOZThemeListViewController.h"
#include "traveler/features/hotdeals/KOZThemeListViewModel.h"
#include "traveler/features/messaging/KOZAskListViewController.h"
#include "traveler/features/messaging/KOZMessageDetailViewController.h"
#include "traveler/features/reviews/KOZPhotoDetailViewController.h"
#include "traveler/features/search/rows/reviews/KOZNewSearchReviewPhotoTableViewCell.h"
#include "platform/ui/lists/UICollectionView.h"
#include "traveler/features/notifications/KOZNotificationViewController.h"
#include "traveler/features/notifications/KOZNotificationViewModel.h"
#include "traveler/features/reviews/KOZReviewListViewController.h"
#include "traveler/features/reviews/KOZReviewListViewModel.h"
#include "traveler/features/rewards/KOZProfileCouponListViewController.h"
#include "traveler/features/rewards/KOZProfilePointViewController.h"
#include "traveler/features/wishlist/KOZWishlistCitiesTableViewCell.h"
#include "traveler/features/wishlist/KOZWishlistCitiesViewModel.h"
#include "traveler/features/search/KOZSearchViewController.h"
#include "traveler/features/search/legacy/KOZSearchViewControllerModel.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedOfferResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedOfferResultsViewModel.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedReviewResultsViewController.h"
#include "traveler/features/search/results/KOZNewSearchUnifiedReviewResultsViewModel.h"
#include "traveler/models/common/KOZPagination.h"
#include "traveler/models/search/KOZSearch.h"
#include "traveler/request/endpoints/KOZRequestSearch.h"
#include "traveler/features/wishlist/KOZWishListViewController.h"
#include "traveler/features/wishlist/KOZWishListViewModel.h"
#include "traveler/features/wishlist/KOZWishlistContainerViewController.h"
#include "traveler/features/wishlist/KOZWishlistContainerViewModel.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/generic/KOZTitleOrderTableViewCell.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// `count` entries of ids from `firstID` on, as the list's answer lists them.
std::string pagedListsEntriesJSON(int firstID, int count, const std::string& extra) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string(out.empty() ? "" : ", ") + R"({"id": )" + std::to_string(firstID + i) + extra + "}";
    return "[" + out + "]";
}

constexpr int kTotalPages = 3;
// More rows than a screen holds: the load-more row comes into view with a drag.
constexpr int kPerPage = 10;

std::string pagedListsPaginationJSON(int current, int total) {
    return R"("pagination": {"current_page": )" + std::to_string(current) + R"(, "total_pages": )" +
           std::to_string(total) + R"(, "total_count": )" + std::to_string(total * kPerPage) + "}";
}

// One page of a list that answers as page `current` of `total` with
// `count` entries numbered from `firstID`.
using PagedListsPageData = std::function<std::string(int current, int total, int count, int firstID)>;

// A paged list as a traveller meets it: opened on a full-height screen, its
// first page asked; the list it scrolls in; a refresh; what it shows.
class PagedListDriver {
public:
    virtual ~PagedListDriver() = default;
    virtual void open(UIWindow& window) = 0;
    virtual UIScrollView& list() = 0;
    // Page 1 again, as a pull or a new filter asks it.
    virtual void refresh() = 0;
    // Entry rows shown.
    virtual int entries() = 0;
    // Whether a page request of the list is on its way.
    virtual bool loading() = 0;
    // What the traveller does at the end of the list after the drag: a list
    // that pages by a button gets it tapped.
    virtual void atTheEnd() {}
};

struct PagedListRow {
    const char* name;
    const char* path;  // the endpoint, as the stand-in sees it
    PagedListsPageData page;
    std::function<std::unique_ptr<PagedListDriver>()> make;
    // The page a request asks for; "page" of its query unless the list says
    // otherwise. Below 0 for a request of the list that asks no page (a
    // read mark): the stand-in answers it as for any other address.
    std::function<int(const ApiTestServer::Request&)> pageOf = nullptr;
    // Entries of a full page: lists told "more follow" by a full page need their own count.
    int perPage = kPerPage;
    // A list told by a short page that none follows gets its last page this much shorter.
    int lastPageShortBy = 0;
    // A list with no new first page of its own while it lives (its opener
    // hands in the first page): "behind" is then a late page 2 alone.
    bool refreshes = true;
    // A list whose new first page waits for the page on its way to be
    // answered (and then replaces it): "behind" lets that page go at once.
    bool refreshWaits = false;
    // A list that asks all its pages one after another by itself, with no
    // drag of the traveller: the whole load is counted after it opens.
    bool chained = false;
    // `path` is where the list's addresses start: the page stands in the path.
    bool pathIsPrefix = false;
};

// The page a cursor-paged request asks for: the one after the page holding
// the entry `lastID` (ids as the stand-in numbers them), page 1 without one.
int pagedListsPageAfter(std::optional<long long> lastID, int perPage) {
    if (!lastID) return 1;
    return static_cast<int>((*lastID % 1000) / perPage) + 1;
}

std::optional<long long> pagedListsQueryNumber(const ApiTestServer::Request& request, const std::string& key) {
    const auto found = request.query.find(key);
    if (found == request.query.end()) return std::nullopt;
    return std::llround(std::strtod(found->second.c_str(), nullptr));
}

// Lists paged by a time cursor: the stand-in times the entry `id` this many
// seconds before a fixed moment, so a larger id is an older entry.
constexpr long long kPagedListsNewest = 1700000000;

// `count` entries with ids "<prefix><id>" from `firstID` on, newest first,
// each timed under `timeKey`, with the members `extra` adds.
std::string pagedListsTimedEntriesJSON(int firstID, int count, const std::string& prefix, const std::string& timeKey,
                                       const std::string& extra) {
    std::string out;
    for (int id = firstID; id < firstID + count; ++id)
        out += std::string(out.empty() ? "" : ", ") + R"({"id": ")" + prefix + std::to_string(id) + R"(", ")" +
               timeKey + R"(": )" + std::to_string(kPagedListsNewest - id) + extra + "}";
    return "[" + out + "]";
}

// The page a time-cursor request asks for: the one after the page holding
// the entry whose time its `key` carries, page 1 without one.
int pagedListsPageBefore(const ApiTestServer::Request& request, const std::string& key, int perPage) {
    const auto time = pagedListsQueryNumber(request, key);
    return pagedListsPageAfter(time ? std::optional<long long>(kPagedListsNewest - *time) : std::nullopt, perPage);
}

std::shared_ptr<UINavigationController> pagedListsHostIn(UIWindow& window, const std::shared_ptr<UIViewController>& screen) {
    auto navigation = std::make_shared<UINavigationController>(screen);
    window.setRootViewController(navigation);
    screen->loadViewIfNeeded();
    return navigation;
}

int pagedListsRowsOf(const std::shared_ptr<TableViewDataSource>& source, int section) {
    auto rows = source ? source->section(section) : nullptr;
    return rows ? static_cast<int>(rows->items.size()) : 0;
}

// ---- the lists ----

class ThemeListDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZThemeListViewController>();
        navigation_ = pagedListsHostIn(window, screen_);
    }
    UIScrollView& list() override { return *screen_->tableView; }
    void refresh() override { screen_->viewModel->requestThemes(false); }
    int entries() override {
        return pagedListsRowsOf(screen_->viewModel->dataSource, static_cast<int>(KOZThemeListViewModel::Section::contents));
    }
    bool loading() override { return screen_->state() == RequestState::isLoading; }

private:
    std::shared_ptr<KOZThemeListViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
};

class HotdealListDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZHotdealsViewController>();
        navigation_ = pagedListsHostIn(window, screen_);
    }
    UIScrollView& list() override { return *screen_->tableView(); }
    void refresh() override {
        screen_->viewModel->parameter->refresh();
        screen_->viewModel->requestPage(true);
    }
    int entries() override {
        return pagedListsRowsOf(screen_->viewModel->dataSource, rawValue(KOZFilterBarListSection::contents));
    }
    bool loading() override { return screen_->viewModel->isRequesting(); }

private:
    std::shared_ptr<KOZHotdealsViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
};

class GuesthouseListDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZKoreanLodgeViewController>();
        screen_->viewParam = KOZKoreanLodgeViewParam{KOZCountry::make("japan"), nullptr, std::nullopt};
        navigation_ = pagedListsHostIn(window, screen_);
    }
    UIScrollView& list() override { return *screen_->tableView(); }
    void refresh() override {
        screen_->viewModel->parameter->refresh();
        screen_->viewModel->requestPage(true);
    }
    int entries() override {
        // Guesthouse rows only: an event banner may stand among them.
        int count = 0;
        auto rows = screen_->viewModel->dataSource->section(static_cast<int>(KOZKoreanLodgeViewModel::Section::contents));
        if (!rows) return 0;
        for (const auto& item : rows->items)
            if (item && item->reuseIdentifier == "KOZCountryCityOfferTableViewCell") ++count;
        return count;
    }
    bool loading() override { return screen_->viewModel->isRequesting(); }

private:
    std::shared_ptr<KOZKoreanLodgeViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
};

class CouponListDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZProfileCouponEnableViewController>();
        navigation_ = pagedListsHostIn(window, screen_);
    }
    UIScrollView& list() override { return *screen_->tableView(); }
    void refresh() override { screen_->refresh(); }
    int entries() override { return static_cast<int>(screen_->coupons.size()); }
    bool loading() override { return screen_->isLoading(); }

private:
    std::shared_ptr<KOZProfileCouponEnableViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
};

// Hands the table's drags to the wished cities' view model, as their page does.
class WishedCitiesDragForwarder : public UITableViewDelegate {
public:
    std::weak_ptr<KOZWishlistCitiesViewModel> model;
    void scrollViewWillBeginDragging(UIScrollView&) override {
        if (auto shown = model.lock()) shown->resumePaging();
    }
};

// The wished cities' view model on a table, with the page's drag forwarded.
class WishedCitiesDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        // Its rows are low: a shorter table keeps the load-more row of a
        // first page out of view until the drag, as on the other lists.
        table_ = std::make_shared<UITableView>(CGRect{0, 0, window.bounds().size.width, 320});
        ext::register_<KOZTitleOrderTableViewCell>(*table_);
        ext::register_<KOZWishlistCitiesTableViewCell>(*table_);
        ext::register_<KOZMoreTableViewCell>(*table_);
        window.addSubview(table_);
        model_ = KOZBaseViewModel::make<KOZWishlistCitiesViewModel>(table_);
        forwarder_->model = model_;
        table_->setDelegate(forwarder_);
        model_->requestWishlist();
    }
    UIScrollView& list() override { return *table_; }
    void refresh() override { model_->requestWishlist(true); }
    int entries() override { return model_->numberOfRowsInSection(1); }
    bool loading() override { return model_->isRequesting(); }
    ~WishedCitiesDriver() override {
        if (table_) table_->removeFromSuperview();
    }

private:
    std::shared_ptr<UITableView> table_;
    std::shared_ptr<KOZWishlistCitiesViewModel> model_;
    std::shared_ptr<WishedCitiesDragForwarder> forwarder_ = std::make_shared<WishedCitiesDragForwarder>();
};

// One offer list page of `type`, standalone in its navigation stack.
class OfferListPageDriver : public PagedListDriver {
public:
    explicit OfferListPageDriver(Parameters::OfferList::ListType type) : type_(std::move(type)) {}
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZOfferListV3ViewController>();
        screen_->viewParam = KOZOfferListV3ViewParam{type_};
        navigation_ = pagedListsHostIn(window, screen_);
    }
    UIScrollView& list() override { return *screen_->tableView(); }
    void refresh() override { screen_->refresh(); }
    int entries() override {
        // Offer rows only: a theme's banner and menus stand in other sections.
        return pagedListsRowsOf(screen_->dataSource, static_cast<int>(KOZOfferListV3ViewController::Section::contents));
    }
    bool loading() override {
        return screen_->state() == RequestState::isLoading ||
               (screen_->viewModel && screen_->viewModel->paging().isLoading());
    }

private:
    Parameters::OfferList::ListType type_;
    std::shared_ptr<KOZOfferListV3ViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
};

std::function<std::unique_ptr<PagedListDriver>()> offerListPage(std::function<Parameters::OfferList::ListType()> type) {
    return [type = std::move(type)] { return std::make_unique<OfferListPageDriver>(type()); };
}

std::string wishedGroupsJSON(int current, int total, int count, int firstID) {
    std::string groups;
    for (int i = 0; i < count; ++i)
        groups += std::string(groups.empty() ? "" : ", ") + R"({"city_info": {"id": )" + std::to_string(firstID + i) +
                  R"(, "key_name": "c)" + std::to_string(firstID + i) + R"("}, "wishlists_count": 1})";
    return R"({"wishlists_groups": [)" + groups + R"(], "total_groups_count": 30, "total_offers_count": 30, )" +
           pagedListsPaginationJSON(current, total) + "}";
}

std::string offerListPageJSON(int current, int total, int count, int firstID) {
    return R"({"offers": )" + pagedListsEntriesJSON(firstID, count, R"(, "title": "투어")") + ", " +
           pagedListsPaginationJSON(current, total) + "}";
}

// The points page: its more button is the traveller's way to the next page.
class PointListDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZProfilePointViewController>();
        navigation_ = pagedListsHostIn(window, screen_);
    }
    UIScrollView& list() override { return *screen_->tableView(); }
    void refresh() override { screen_->refresh(); }
    int entries() override { return static_cast<int>(screen_->points.size()); }
    bool loading() override { return screen_->isLoading(); }
    void atTheEnd() override {
        auto table = screen_->tableView();
        if (table && table->numberOfRows(1) > 0) screen_->moreButtonAction();
    }

private:
    std::shared_ptr<KOZProfilePointViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
};

class NotificationListDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZNotificationViewController>();
        navigation_ = pagedListsHostIn(window, screen_);
    }
    UIScrollView& list() override { return *screen_->tableView.lock(); }
    void refresh() override { screen_->refresh(); }
    int entries() override { return static_cast<int>(screen_->viewModel()->notifications.size()); }
    bool loading() override { return screen_->viewModel()->isRequesting(); }

private:
    std::shared_ptr<KOZNotificationViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
};

class ConversationListDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::dynamic_pointer_cast<KOZAskListViewController>(
            UIStoryboard(std::string(Storyboard::ask.filename())).instantiateViewController("KOZAskListViewController"));
        navigation_ = pagedListsHostIn(window, screen_);
    }
    UIScrollView& list() override { return *screen_->tableView.lock(); }
    void refresh() override { screen_->refresh(); }
    int entries() override { return static_cast<int>(screen_->rooms.size()); }
    bool loading() override { return screen_->state.kind == KOZAskListViewController::State::Kind::isLoading; }

private:
    std::shared_ptr<KOZAskListViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
};

// An offer's reviews. The review menu hands each page its first page and
// makes a new page for a new one; here the page asks its page 1 itself (as
// it does while none was handed in), and has no refresh.
class ReviewListDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZReviewListViewController>();
        screen_->viewModel->setOfferID(42);
        navigation_ = pagedListsHostIn(window, screen_);
        screen_->viewModel->request(true);
    }
    UIScrollView& list() override { return *screen_->tableView; }
    void refresh() override {}
    int entries() override {
        auto rows = screen_->viewModel->section(KOZReviewListViewModel::Section::reviews);
        return rows ? static_cast<int>(rows->items.size()) : 0;
    }
    bool loading() override { return screen_->viewModel->isLoading(); }

private:
    std::shared_ptr<KOZReviewListViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
};

// One wished city's offers: Osaka's page, pushed as the wish-list tab pushes it.
class CityWishListDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZWishListViewController>();
        screen_->city = makeModel<KOZWishlistCity>(
            *JSON::parse(R"({"city_info": {"id": 5, "key_name": "osaka", "name": "오사카"}, "wishlists_count": 30})"));
        navigation_ = pagedListsHostIn(window, screen_);
    }
    UIScrollView& list() override { return *screen_->tableView(); }
    void refresh() override { screen_->refresh(); }
    int entries() override { return screen_->viewModel ? static_cast<int>(screen_->viewModel->offers.items.size()) : 0; }
    bool loading() override {
        return screen_->viewModel && screen_->viewModel->requestState() == RequestState::isLoading;
    }

private:
    std::shared_ptr<KOZWishListViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
};

// The wish-list tab, which asks every page of its city groups in a row.
class WishlistTabDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZWishlistContainerViewController>();
        navigation_ = pagedListsHostIn(window, screen_);
    }
    UIScrollView& list() override { return *screen_->tableView(); }
    void refresh() override { screen_->refresh(); }
    int entries() override { return screen_->viewModel ? static_cast<int>(screen_->viewModel->items.size()) : 0; }
    bool loading() override { return screen_->viewModel && screen_->viewModel->isRequesting(); }

private:
    std::shared_ptr<KOZWishlistContainerViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
};

// The page of a unified-search address: ".../p/<page>", page 1 for the
// search of everything, which has none.
int pagedListsSearchPage(const ApiTestServer::Request& request) {
    const auto at = request.path.rfind("/p/");
    return at == std::string::npos ? 1 : std::atoi(request.path.c_str() + at + 3);
}

// One unified-search answer of `count` offers or reviews.
std::string pagedListsSearchJSON(const std::string& offers, const std::string& reviews, int current, int total) {
    return R"({"query": "osaka", "offers": )" + offers + R"(, "reviews": )" + reviews +
           R"(, "photo_reviews": [], "locations": [], "guides": [], "suggested_queries": [], )" +
           pagedListsPaginationJSON(current, total) + "}";
}

// The older search's offer rows are low: a page this long keeps the
// load-more row of a first page out of view until the drag.
constexpr int kOlderSearchPerPage = 30;

// The older search screen, searching "osaka".
class OlderSearchDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZSearchViewController>();
        navigation_ = pagedListsHostIn(window, screen_);
        screen_->viewModel->search("osaka");
    }
    UIScrollView& list() override { return *screen_->tableView.lock(); }
    // A new search (the same query again is not sent).
    void refresh() override { screen_->viewModel->search("osaka" + std::to_string(++searches_)); }
    int entries() override { return static_cast<int>(screen_->viewModel->offers.items.size()); }
    bool loading() override { return screen_->viewModel->isRequesting(); }

private:
    std::shared_ptr<KOZSearchViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
    int searches_ = 0;
};

// The search results' offers tab, handed its first page as the results
// pager hands it: the pager's search of everything, asked here.
class SearchOffersTabDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZNewSearchUnifiedOfferResultsViewController>();
        navigation_ = pagedListsHostIn(window, screen_);
        refresh();
    }
    UIScrollView& list() override { return *screen_->tableView.lock(); }
    // A new search: a new query, whose first page the pager hands in.
    void refresh() override {
        const std::string query = "osaka" + std::to_string(searches_++);
        ++handing_;
        std::weak_ptr<KOZNewSearchUnifiedOfferResultsViewController> weak = screen_;
        KOZRequest::search::get(SearchType::all(query), [this, weak, query](const KOZRequestResult<KOZSearch>& result) {
            --handing_;
            auto screen = weak.lock();
            if (!screen || !result || !*result) return;
            screen->offers = (*result)->offers();
            screen->pagination = (*result)->pagination();
            screen->setQuery(query);
            screen->updateData();
        });
    }
    int entries() override {
        return screen_->viewModel ? pagedListsRowsOf(screen_->viewModel->dataSource,
                                           static_cast<int>(KOZNewSearchUnifiedOfferResultsViewModel::Section::offers))
                                  : 0;
    }
    bool loading() override { return handing_ > 0 || (screen_->viewModel && screen_->viewModel->isRequesting()); }

private:
    std::shared_ptr<KOZNewSearchUnifiedOfferResultsViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
    int searches_ = 0;
    int handing_ = 0;
};

// The search results' reviews tab, which asks its pages itself.
class SearchReviewsTabDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZNewSearchUnifiedReviewResultsViewController>();
        // The first load takes the query held when the view loads.
        screen_->setQuery("osaka");
        navigation_ = pagedListsHostIn(window, screen_);
    }
    UIScrollView& list() override { return *screen_->tableView.lock(); }
    // A new search: a new query, from page 1.
    void refresh() override {
        screen_->setQuery("osaka" + std::to_string(++searches_));
        screen_->updateData();
    }
    int entries() override {
        const auto& model = screen_->viewModel();
        if (!model || model->state == KOZNewSearchUnifiedReviewResultsViewModel::State::initialize) return 0;
        return pagedListsRowsOf(model->dataSource(), static_cast<int>(KOZNewSearchUnifiedReviewResultsViewModel::Section::reviews));
    }
    bool loading() override {
        const auto& model = screen_->viewModel();
        return model && model->state == KOZNewSearchUnifiedReviewResultsViewModel::State::loading;
    }

private:
    std::shared_ptr<KOZNewSearchUnifiedReviewResultsViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
    int searches_ = 0;
};

// Scrolls a strip of pages across to its end and lets it draw what shows
// there: its "more" tile asks then.
void pagedListsScrollAcrossToTheEnd(UIScrollView& strip) {
    const CGFloat viewport = std::max<CGFloat>(1, strip.bounds().size.width);
    strip.setContentOffset({std::max<CGFloat>(0, strip.contentSize().width - viewport), 0});
    strip.layoutIfNeeded();
}

// The review-photo viewer on a country's photo reviews, which it reloads
// from page 1 as it opens; its pages lie side by side and the "more" tile
// after the last one asks. Opened once with what it pages, it has no refresh.
class PhotoViewerDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        root_ = std::make_shared<UIViewController>();
        navigation_ = pagedListsHostIn(window, root_);
        viewer_ = std::make_shared<KOZPhotoDetailViewController>();
        KOZPhotoDetailSetup setup;
        setup.countryKeyName = "japan";
        setup.countryName = "일본";
        viewer_->setupData(setup);
        root_->present(viewer_, false, nullptr);
    }
    UIScrollView& list() override { return *viewer_->collectionView.lock(); }
    void refresh() override {}
    int entries() override { return viewer_->pageCount(); }
    bool loading() override { return viewer_->isLoading(); }
    void atTheEnd() override { pagedListsScrollAcrossToTheEnd(list()); }

private:
    std::shared_ptr<UIViewController> root_;
    std::shared_ptr<UINavigationController> navigation_;
    std::shared_ptr<KOZPhotoDetailViewController> viewer_;
};

// The photo strip on top of the search's reviews tab, in a table of its
// own: each new model (a new search) asks its page 1, the "more" tile at
// the strip's end the pages after it.
class SearchPhotoStripDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        table_ = std::make_shared<UITableView>(CGRect{0, 0, window.bounds().size.width, 320});
        ext::register_<KOZNewSearchReviewPhotoTableViewCell>(*table_);
        window.addSubview(table_);
        rows_ = TableViewDataSource::make(table_);
        rows_->addSection(0);
        refresh();
    }
    UIScrollView& list() override { return *strip(); }
    void refresh() override {
        model_ = std::make_shared<KOZNewSearchReviewPhotoTableViewCellModel>(
            "osaka" + std::to_string(searches_++), std::vector<std::shared_ptr<KOZReviewProtocol>>{});
        rows_->section(0)->items = {model_};
        table_->reloadData();
    }
    int entries() override { return static_cast<int>(model_->photoReviews.size()); }
    bool loading() override { return cell() && cell()->isLoading(); }
    void atTheEnd() override { pagedListsScrollAcrossToTheEnd(list()); }
    ~SearchPhotoStripDriver() override {
        if (table_) table_->removeFromSuperview();
    }

private:
    std::shared_ptr<KOZNewSearchReviewPhotoTableViewCell> cell() const {
        return std::dynamic_pointer_cast<KOZNewSearchReviewPhotoTableViewCell>(table_->cellForRow(IndexPath(0, 0)));
    }
    std::shared_ptr<UICollectionView> strip() const { return cell()->collectionView.lock(); }

    std::shared_ptr<UITableView> table_;
    std::shared_ptr<TableViewDataSource> rows_;
    std::shared_ptr<KOZNewSearchReviewPhotoTableViewCellModel> model_;
    int searches_ = 0;
};

// The chat of room r1: the room's own page is its first, older pages come
// as the top of the chat shows. Its end is the top, and a new load of the
// room is its refresh.
class ChatHistoryDriver : public PagedListDriver {
public:
    void open(UIWindow& window) override {
        screen_ = std::make_shared<KOZMessageDetailViewController>();
        screen_->roomID = "r1";
        navigation_ = pagedListsHostIn(window, screen_);
    }
    UIScrollView& list() override { return *screen_->tableView.lock(); }
    void refresh() override { screen_->requestRoomDetail(true); }
    int entries() override {
        int count = 0;
        for (const auto& [day, messages] : screen_->messageDictionary) count += static_cast<int>(messages.size());
        return count;
    }
    bool loading() override { return screen_->isLoading || screen_->paging().isLoading(); }
    void atTheEnd() override {
        auto& table = list();
        table.setContentOffset({0, 0});
        table.layoutIfNeeded();
    }

private:
    std::shared_ptr<KOZMessageDetailViewController> screen_;
    std::shared_ptr<UINavigationController> navigation_;
};

}  // namespace
