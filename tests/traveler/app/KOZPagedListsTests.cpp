// Every paged list of the application against one table of server
// behaviours: the traveller drags to the end of a full-height list, and the
// API stand-in counts the pages each list asked for.

#include "tests/traveler/app/KOZPagedListsDrivers.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/net/HTTPSession.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

template <class Driver>
std::function<std::unique_ptr<PagedListDriver>()> pagedListsDriver() {
    return [] { return std::make_unique<Driver>(); };
}

const PagedListRow kPagedLists[] = {
    {"themeList", "/v2/themes",
     [](int current, int total, int count, int firstID) {
         return R"({"themes": )" + pagedListsEntriesJSON(firstID, count, R"(, "title": "테마")") + ", " +
                pagedListsPaginationJSON(current, total) + "}";
     },
     pagedListsDriver<ThemeListDriver>()},
    {"hotdealList", "/v2/offers/hot-deal",
     [](int current, int total, int count, int firstID) {
         return R"({"offers": )" + pagedListsEntriesJSON(firstID, count, R"(, "title": "딜")") + ", " +
                pagedListsPaginationJSON(current, total) + "}";
     },
     pagedListsDriver<HotdealListDriver>()},
    {"guesthouseList", "/v2/accommodations/lodgings",
     [](int current, int total, int count, int firstID) {
         return R"({"offers": )" + pagedListsEntriesJSON(firstID, count, R"(, "title": "민박")") + ", " +
                pagedListsPaginationJSON(current, total) + "}";
     },
     pagedListsDriver<GuesthouseListDriver>()},
    {"couponList", "/v2/traveler/coupons",
     [](int current, int total, int count, int firstID) {
         return R"({"coupon_codes": )" + pagedListsEntriesJSON(firstID, count, R"(, "coupon": {"title": "쿠폰"})") + ", " +
                pagedListsPaginationJSON(current, total) + "}";
     },
     pagedListsDriver<CouponListDriver>()},
    {"wishedCities", "/v2/wishlists/cities",
     [](int current, int total, int count, int firstID) {
         std::string groups;
         for (int i = 0; i < count; ++i)
             groups += std::string(groups.empty() ? "" : ", ") + R"({"city_info": {"id": )" +
                       std::to_string(firstID + i) + R"(, "key_name": "c)" + std::to_string(firstID + i) +
                       R"("}, "wishlists_count": 1})";
         return R"({"wishlists_groups": [)" + groups + R"(], "total_groups_count": 30, "total_offers_count": 30, )" +
                pagedListsPaginationJSON(current, total) + "}";
     },
     pagedListsDriver<WishedCitiesDriver>()},
    {"offerListTab", "/v2/offers", offerListPageJSON, offerListPage([] {
         return Parameters::OfferList::ListType(
             Parameters::OfferList::ListType::offerListTab{KOZCountry::make("japan"), nullptr, std::nullopt});
     })},
    {"offerListTheme", "/v2/offers", offerListPageJSON, offerListPage([] {
         return Parameters::OfferList::ListType(
             Parameters::OfferList::ListType::themeOfferList{KOZTheme::make(7), std::nullopt});
     })},
    {"offerListNearby", "/v2/offers/nearby", offerListPageJSON, offerListPage([] {
         return Parameters::OfferList::ListType(Parameters::OfferList::ListType::nearby{37.5, 127.0, std::nullopt});
     })},
    {"cityWishList", "/v2/wishlists/cities/5",
     [](int current, int total, int count, int firstID) {
         return R"({"offers": )" + pagedListsEntriesJSON(firstID, count, R"(, "title": "찜", "type": "tour")") + ", " +
                pagedListsPaginationJSON(current, total) + R"(, "wishlists_count": 30, "recommend_offers": []})";
     },
     pagedListsDriver<CityWishListDriver>(), nullptr, static_cast<int>(KOZWishListViewModel::offersPerPage)},
    {"wishlistTabGroups", "/v2/wishlists/cities", wishedGroupsJSON, pagedListsDriver<WishlistTabDriver>(), nullptr,
     static_cast<int>(KOZWishlistContainerViewModel::citiesPerPage), 0, true, false, true},
    // The unified search's addresses hold the page: ".../offers/q/<query>/p/<page>".
    {"olderSearch", "/search/v/any/",
     [](int current, int total, int count, int firstID) {
         return pagedListsSearchJSON(pagedListsEntriesJSON(firstID, count, R"(, "title": "검색")"), "[]", current, total);
     },
     pagedListsDriver<OlderSearchDriver>(), pagedListsSearchPage, kOlderSearchPerPage, 0, true, false, false, true},
    {"searchOffersTab", "/search/v/any/",
     [](int current, int total, int count, int firstID) {
         return pagedListsSearchJSON(pagedListsEntriesJSON(firstID, count, R"(, "title": "검색")"), "[]", current, total);
     },
     pagedListsDriver<SearchOffersTabDriver>(), pagedListsSearchPage, kPerPage, 0, true, false, false, true},
    // A new query asked while a page is on its way is sent once that page is in.
    {"searchReviewsTab", "/search/v/any/",
     [](int current, int total, int count, int firstID) {
         return pagedListsSearchJSON("[]", pagedListsEntriesJSON(firstID, count, R"(, "message": "후기", "score": 5)"), current,
                                     total);
     },
     pagedListsDriver<SearchReviewsTabDriver>(), pagedListsSearchPage, kPerPage, 0, true, true, false, true},
    {"reviewList", "/v2/offers/42/reviews",
     [](int current, int total, int count, int firstID) {
         return R"({"reviews": )" +
                pagedListsEntriesJSON(firstID, count,
                            R"(, "offer_id": 42, "score": 4, "message": "후기", "created_at": 1700000000, )"
                            R"("user": {"username": "여행자"})") +
                ", " + pagedListsPaginationJSON(current, total) + "}";
     },
     pagedListsDriver<ReviewListDriver>(), nullptr, kPerPage, 0, false},
    // Paged by "total_count": a page follows while fewer are held.
    {"pointList", "/v2/traveler/points",
     [](int current, int total, int count, int firstID) {
         return R"({"expirable_point": 0, "expiry_in_days": 7, "points": )" +
                pagedListsEntriesJSON(firstID, count, R"(, "title": "적립", "point": 100)") + ", " +
                pagedListsPaginationJSON(current, total) + "}";
     },
     pagedListsDriver<PointListDriver>()},
    // Paged by the last id held ("flag_id"); "last_page" says the total pages are reached.
    {"notificationList", "/v2/notifications",
     [](int current, int total, int count, int firstID) {
         return R"({"notifications": )" +
                pagedListsEntriesJSON(firstID, count, R"(, "title": "알림", "message": "본문", "created_at": 1766000000, "unread": false)") +
                R"(, "last_page": )" + (current >= total ? "true" : "false") + "}";
     },
     pagedListsDriver<NotificationListDriver>(),
     [](const ApiTestServer::Request& request) {
         return pagedListsPageAfter(pagedListsQueryNumber(request, "flag_id"), kPerPage);
     }},
    // Paged by the last room's chat time; a full page of twenty says more
    // may follow, so the last page is one room short.
    {"conversationList", "/v2/messenger/rooms",
     [](int, int, int count, int firstID) {
         return R"({"rooms": )" +
                pagedListsTimedEntriesJSON(
                    firstID, count, "r", "current_chatted_at",
                    R"(, "persisted": true, "members": [{"id": "m7", "user": {"id": 7}}, {"id": "m100", "user": {"id": 100, "username": "가이드"}}])") +
                "}";
     },
     pagedListsDriver<ConversationListDriver>(),
     [](const ApiTestServer::Request& request) {
         return pagedListsPageBefore(request, "current_chatted_at", KOZAskListViewController::GET_RESPONSE_COUNT);
     },
     KOZAskListViewController::GET_RESPONSE_COUNT, 1},
    // A country's photo reviews, paged by "total_count": the viewer's pages
    // lie side by side and the "more" tile after them asks.
    {"photoViewer", "/v2/countries/reviews",
     [](int current, int total, int count, int firstID) {
         return R"({"reviews": )" + pagedListsEntriesJSON(firstID, count, R"(, "message": "후기")") + ", " +
                pagedListsPaginationJSON(current, total) + "}";
     },
     pagedListsDriver<PhotoViewerDriver>(), nullptr, kPerPage, 0, false},
    // The search's photo strip: every new search asks its page 1 again.
    {"searchPhotoStrip", "/search/v/any/photo-reviews/",
     [](int current, int total, int count, int firstID) {
         return R"({"query": "osaka", "photo_reviews": )" + pagedListsEntriesJSON(firstID, count, "") + ", " +
                pagedListsPaginationJSON(current, total) + "}";
     },
     pagedListsDriver<SearchPhotoStripDriver>(), pagedListsSearchPage, kPerPage, 0, true, false, false, true},
    // A chat's history: the room's own page first, then older pages before
    // the oldest message's time; a full page of twenty says more may
    // follow, so the last page is one message short.
    {"chatHistory", "/v2/messenger/rooms/r1",
     [](int, int, int count, int firstID) {
         return R"({"room": {"id": "r1", "persisted": true, "members": [{"id": "m7", "user": {"id": 7}}, )"
                R"({"id": "m100", "user": {"id": 100, "username": "가이드"}}]}, "messages": )" +
                pagedListsTimedEntriesJSON(firstID, count, "m", "created_at",
                                           R"(, "content": "안녕하세요", "member_id": "m100")") +
                R"(, "reservations": []})";
     },
     pagedListsDriver<ChatHistoryDriver>(),
     [](const ApiTestServer::Request& request) {
         constexpr int perPage = KOZMessageDetailViewController::MESSAGE_COUNT_PER_ONCE;
         if (request.path == "/v2/messenger/rooms/r1") return 1;
         // The read mark and the newer messages after a return are no page of the history.
         if (request.path != "/v2/messenger/rooms/r1/messages") return -1;
         const auto newer = request.query.find("newer");
         if (newer != request.query.end() && newer->second == "true") return -1;
         return pagedListsPageBefore(request, "flag_time", perPage);
     },
     KOZMessageDetailViewController::MESSAGE_COUNT_PER_ONCE, 1, true, false, false, true},
};

// ---- the server behaviours ----

enum class PagedListsBehaviour { normal, repeats, behind, empty, fails };

struct PagedListsBehaviourRow {
    const char* name;
    PagedListsBehaviour behaviour;
    bool failsOnce = false;
};

const PagedListsBehaviourRow kPagedListsBehaviours[] = {
    {"stopsAtTotalPages", PagedListsBehaviour::normal},
    {"repeatsItsPage", PagedListsBehaviour::repeats},
    {"answersBehind", PagedListsBehaviour::behind},
    {"answersEmpty", PagedListsBehaviour::empty},
    {"fails", PagedListsBehaviour::fails},
};

// Answers the list's pages by the behaviour, counting the pages asked. The
// first page-2 request of `behind` waits on the server's thread until
// release() (bounded), so its answer arrives after newer requests.
class PagedListsServer {
public:
    // `failsOnce`: page 2's first answer is the server's failure whatever
    // the behaviour, every later one the behaviour's.
    PagedListsServer(const PagedListRow& list, PagedListsBehaviour behaviour, bool failsOnce = false)
        : list_(list), behaviour_(behaviour), failsOnce_(failsOnce) {}
    ~PagedListsServer() { release(); }

    void install() {
        apiServer().setResponder([this](const ApiTestServer::Request& request) -> std::optional<ApiTestServer::Reply> {
            const bool mine = list_.pathIsPrefix ? request.path.rfind(list_.path, 0) == 0 : request.path == list_.path;
            if (!mine) return std::nullopt;
            const int page = pageOf(request);
            if (page < 0) return std::nullopt;
            int asked = 0;
            {
                std::lock_guard lock(mutex_);
                asked = ++counts_[page];
            }
            return answer(page, asked);
        });
    }
    std::map<int, int> counts() const {
        std::lock_guard lock(mutex_);
        return counts_;
    }
    bool holding() const {
        std::lock_guard lock(mutex_);
        return holding_;
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    int pageOf(const ApiTestServer::Request& request) const {
        if (list_.pageOf) return list_.pageOf(request);
        const auto found = request.query.find("page");
        return found == request.query.end() ? 0 : std::atoi(found->second.c_str());
    }
    ApiTestServer::Reply page(int current, int count, int firstID) const {
        if (current == kTotalPages && count > 0) count -= list_.lastPageShortBy;
        return ApiTestServer::envelope(200, "", list_.page(current, kTotalPages, count, firstID));
    }
    // Page `asked` holds ids from asked * perPage on, plus 1000 for each time it was asked.
    ApiTestServer::Reply answer(int asked, int times) {
        const int perPage = list_.perPage;
        const int firstID = asked * perPage + times * 1000;
        if (asked <= 1) return page(1, perPage, firstID);
        if (failsOnce_ && asked == 2 && times == 1) return ApiTestServer::envelope(500, "서버 오류");
        switch (behaviour_) {
        case PagedListsBehaviour::normal: return page(asked, perPage, firstID);
        case PagedListsBehaviour::repeats: return page(1, perPage, perPage + 1000);  // page 1 as it came
        case PagedListsBehaviour::empty: return page(asked, 0, firstID);
        case PagedListsBehaviour::fails: return ApiTestServer::envelope(500, "서버 오류");
        case PagedListsBehaviour::behind:
            if (asked == 2 && times == 1) {
                std::unique_lock lock(mutex_);
                holding_ = true;
                changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
                holding_ = false;
            }
            return page(asked, perPage, firstID);
        }
        return page(asked, perPage, firstID);
    }

    const PagedListRow& list_;
    PagedListsBehaviour behaviour_;
    bool failsOnce_ = false;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<int, int> counts_;
    bool holding_ = false;
    bool released_ = false;
};

struct PagedListsCase {
    const PagedListRow* list;
    const PagedListsBehaviourRow* behaviour;
};

std::vector<PagedListsCase> pagedListsCases() {
    std::vector<PagedListsCase> out;
    for (const auto& list : kPagedLists)
        for (const auto& behaviour : kPagedListsBehaviours) out.push_back({&list, &behaviour});
    return out;
}

class PagedListTest : public RequestTest, public WithCase<PagedListsCase> {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        UIApplication::shared().resetForTesting();
        resetApplicationStateForTesting();
        ToastCenter::default_().cancelAll();
        wireApplication();
        // Signed in: the traveller's own lists are asked too.
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
        setLoginUser(makeModel<KOZUser>(*JSON::parse(R"({"id": 7})")));
        window.show(nullptr);
        server = std::make_unique<PagedListsServer>(*GetParam().list, GetParam().behaviour->behaviour,
                                                    GetParam().behaviour->failsOnce);
        server->install();
        list = GetParam().list->make();
    }
    void TearDown() override {
        server->release();
        settleRequestsForTesting();
        RunLoop::main().drain();
        list.reset();
        window.close();
        apiServer().reset();
        ToastCenter::default_().cancelAll();
        KOZUserDefault::removeValue(KOZKeys::token);
        resetApplicationStateForTesting();
        UIApplication::shared().resetForTesting();
        RequestTest::TearDown();
    }

    static int perPage() { return GetParam().list->perPage; }
    int asked() const {
        int all = 0;
        for (const auto& [page, times] : server->counts()) all += times;
        return all;
    }
    static std::shared_ptr<HTTPSession> apiSession() {
        auto manager = netManager().netManager();
        return manager ? manager->networkManager() : nullptr;
    }
    static constexpr double kAMoment = 0.1;
    // Runs the main loop until the API session has had no request under way
    // but the `held` ones the server keeps back, on two asks in a row with no
    // new page asked between them, and the list has no page on its way: every
    // other request answered and handled, also those the answers started. A
    // list that asks in a loop never gets there, and shows in the counts.
    void settle(std::size_t held = 0) {
        auto session = apiSession();
        if (!session) return;
        struct Poll {
            bool asking = false;
            int quiet = 0;
        };
        auto poll = std::make_shared<Poll>();
        EXPECT_TRUE(runMainUntil([&] {
            // A step an answer put off for a moment (a first page scrolling
            // its list back to the top) is part of handling it: a drag made
            // before it runs would be undone by it, sooner or later by the clock.
            if (poll->quiet >= 2 && !list->loading() && !RunLoop::main().hasWorkWithin(kAMoment)) return true;
            if (!poll->asking) {
                poll->asking = true;
                session->getAllTasks([this, poll, held, before = asked()](std::vector<std::shared_ptr<HTTPTask>> tasks) {
                    const bool quiet = tasks.size() <= held && asked() == before;
                    poll->quiet = quiet ? poll->quiet + 1 : 0;
                    // A request on its way: its thread has the processor first.
                    if (!quiet) std::this_thread::yield();
                    poll->asking = false;
                });
            }
            return false;
        })) << "the list never settled";
        RunLoop::main().drain();
    }
    // How many requests the API session has under way, as it tells them.
    static std::size_t requestsUnderWay() {
        auto session = apiSession();
        if (!session) return 0;
        std::optional<std::size_t> count;
        session->getAllTasks([&count](std::vector<std::shared_ptr<HTTPTask>> tasks) { count = tasks.size(); });
        EXPECT_TRUE(runMainUntil([&] { return count.has_value(); }));
        return count.value_or(0);
    }
    // One drag of the traveller to the end of the list.
    // Drags the list to its end, again while the rows measured on the way
    // push the end further down, as a finger keeps dragging until the list
    // stops.
    void dragToTheEnd() {
        auto& scroll = list->list();
        constexpr int kMostDrags = 100;
        for (int drag = 0; drag < kMostDrags; ++drag) {
            const CGFloat viewport = std::max<CGFloat>(1, scroll.bounds().size.height);
            const CGFloat height = scroll.contentSize().height;
            const CGFloat bottom = std::max<CGFloat>(0, height - viewport);
            scroll.simulateBeginDragging();
            scroll.simulateDragging({0, bottom});
            scroll.simulateEndDragging();
            if (scroll.contentSize().height == height) break;
        }
        list->atTheEnd();
    }

    ScreenWindow window;
    std::unique_ptr<PagedListsServer> server;
    std::unique_ptr<PagedListDriver> list;
};

using PagedListsPages = std::map<int, int>;

CASE_TEST(PagedListTest, AsksEachPageOnceAndEndsItsLoading) {
    if (GetParam().list->chained) {
        list->open(*window.window());
        const auto behaviour = GetParam().behaviour->behaviour;
        if (behaviour == PagedListsBehaviour::behind) {
            ASSERT_TRUE(runMainUntil([&] { return server->holding(); }, 5));
            // A refresh while page 2 is on its way: its answer comes after.
            list->refresh();
            settle(1);
            server->release();
            settleRequestsForTesting();
            RunLoop::main().drain();
        }
        settle();
        switch (behaviour) {
        case PagedListsBehaviour::normal:
            EXPECT_EQ(server->counts(), (PagedListsPages{{1, 1}, {2, 1}, {3, 1}}));
            EXPECT_EQ(list->entries(), kTotalPages * perPage());
            break;
        case PagedListsBehaviour::repeats:
        case PagedListsBehaviour::empty:
            EXPECT_EQ(server->counts(), (PagedListsPages{{1, 1}, {2, 1}}));
            EXPECT_EQ(list->entries(), perPage());
            break;
        case PagedListsBehaviour::fails:
            EXPECT_EQ(server->counts(), (PagedListsPages{{1, 1}, {2, 1}}));
            // A drag asks nothing of a list that pages by itself; a refresh
            // asks the failed page again with its first page, once.
            dragToTheEnd();
            settle();
            EXPECT_EQ(server->counts(), (PagedListsPages{{1, 1}, {2, 1}}));
            list->refresh();
            settle();
            EXPECT_EQ(server->counts(), (PagedListsPages{{1, 2}, {2, 2}}));
            EXPECT_EQ(list->entries(), perPage());
            break;
        case PagedListsBehaviour::behind:
            EXPECT_EQ(server->counts(), (PagedListsPages{{1, 2}, {2, 2}, {3, 1}}));
            EXPECT_EQ(list->entries(), kTotalPages * perPage());
            break;
        }
        EXPECT_FALSE(list->loading());
        return;
    }
    list->open(*window.window());
    settle();
    ASSERT_EQ(server->counts(), (PagedListsPages{{1, 1}}));
    ASSERT_EQ(list->entries(), perPage());

    switch (GetParam().behaviour->behaviour) {
    case PagedListsBehaviour::normal:
        for (int drags = 0; drags < 4; ++drags) {
            dragToTheEnd();
            settle();
        }
        EXPECT_EQ(server->counts(), (PagedListsPages{{1, 1}, {2, 1}, {3, 1}}));
        EXPECT_EQ(list->entries(), kTotalPages * perPage() - GetParam().list->lastPageShortBy);
        break;
    case PagedListsBehaviour::repeats:
    case PagedListsBehaviour::empty:
        for (int drags = 0; drags < 3; ++drags) {
            dragToTheEnd();
            settle();
        }
        // The answer that added nothing ended the paging: no page 2 again, no page 3.
        EXPECT_EQ(server->counts(), (PagedListsPages{{1, 1}, {2, 1}}));
        EXPECT_EQ(list->entries(), perPage());
        break;
    case PagedListsBehaviour::fails:
        dragToTheEnd();
        settle();
        EXPECT_EQ(server->counts(), (PagedListsPages{{1, 1}, {2, 1}}));
        // A new drag asks the failed page once more, and it fails again.
        dragToTheEnd();
        settle();
        EXPECT_EQ(server->counts(), (PagedListsPages{{1, 1}, {2, 2}}));
        EXPECT_EQ(list->entries(), perPage());
        break;
    case PagedListsBehaviour::behind:
        if (!GetParam().list->refreshes) {
            dragToTheEnd();
            ASSERT_TRUE(runMainUntil([&] { return server->holding(); }, 5));
            // Drags while page 2 is on its way ask nothing, neither page 2 again nor page 3.
            for (int drags = 0; drags < 2; ++drags) {
                dragToTheEnd();
                RunLoop::main().drain();
                EXPECT_EQ(requestsUnderWay(), 1u) << "page 2 alone is on its way";
            }
            EXPECT_EQ(server->counts(), (PagedListsPages{{1, 1}, {2, 1}}));
            server->release();
            settle();
            for (int drags = 0; drags < 3; ++drags) {
                dragToTheEnd();
                settle();
            }
            EXPECT_EQ(server->counts(), (PagedListsPages{{1, 1}, {2, 1}, {3, 1}}));
            EXPECT_EQ(list->entries(), kTotalPages * perPage() - GetParam().list->lastPageShortBy);
            break;
        }
        {
        dragToTheEnd();
        ASSERT_TRUE(runMainUntil([&] { return server->holding(); }, 5));
        // A refresh while page 2 is on its way: its answer comes after.
        list->refresh();
        if (GetParam().list->refreshWaits) server->release();
        const std::size_t held = GetParam().list->refreshWaits ? 0 : 1;
        settle(held);
        for (int drags = 0; drags < 3; ++drags) {
            dragToTheEnd();
            settle(held);
        }
        server->release();
        settleRequestsForTesting();
        RunLoop::main().drain();
        settle();
        EXPECT_EQ(server->counts(), (PagedListsPages{{1, 2}, {2, 2}, {3, 1}}));
        // The late page 2 was dropped: each page shows once.
        EXPECT_EQ(list->entries(), kTotalPages * perPage() - GetParam().list->lastPageShortBy);
        }
        break;
    }
    EXPECT_FALSE(list->loading());
}

INSTANTIATE_CASES(Lists, PagedListTest, pagedListsCases(),
                  [](const ::testing::TestParamInfo<PagedListsCase>& info) {
                      return std::string(info.param.list->name) + "_" + info.param.behaviour->name;
                  });

// ---- a failed next page: said at the list's end, asked again by the heal

// Whether a text the list shows says its next page failed: a label of the
// load-more row's words, neither it nor a view holding it hidden.
bool saysFailedNextPage(const UIView& view) {
    if (view.isHidden()) return false;
    if (const auto* label = dynamic_cast<const UILabel*>(&view))
        if (label->text() == std::optional<std::string>(kLoadMoreFailureText)) return true;
    for (const auto& child : view.subviews())
        if (child && saysFailedNextPage(*child)) return true;
    return false;
}

// Page 2 fails at its first answer and answers after.
const PagedListsBehaviourRow kFailedOnce = {"pageTwoFailsOnce", PagedListsBehaviour::normal, true};

std::vector<PagedListsCase> failedNextPageCases() {
    std::vector<PagedListsCase> out;
    for (const auto& list : kPagedLists) out.push_back({&list, &kFailedOnce});
    return out;
}

// The lists with no end a traveller scrolls to, each with why: a failed
// page is only healed.
const std::map<std::string, std::string> kListsWithoutAnEnd = {
    {"wishlistTabGroups", "its pages make the wish list's tabs of cities, built once every page is in: the tabs "
                          "show the cities that came"},
};

// The lists this table leaves to another change, each with why.
const std::map<std::string, std::string> kFailedPagesLeftAlone = {};

class PagedListFailureTest : public PagedListTest {
protected:
    bool endSaysFailure() {
        auto& scroll = list->list();
        scroll.layoutIfNeeded();
        return saysFailedNextPage(scroll);
    }
    static void heal() {
        NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    }
};

// A next page that failed says so at the list's end, whether the list fits
// its screen or not, and waits: the end drawn again asks nothing. The
// network answering again asks it once, and a later heal nothing more.
CASE_TEST(PagedListFailureTest, AFailedNextPageSaysSoAtTheEndAndTheHealAsksItOnce) {
    if (const auto left = kFailedPagesLeftAlone.find(GetParam().list->name); left != kFailedPagesLeftAlone.end())
        GTEST_SKIP() << left->second;
    list->open(*window.window());
    settle();
    if (!GetParam().list->chained) {
        ASSERT_EQ(server->counts(), (PagedListsPages{{1, 1}}));
        dragToTheEnd();
        settle();
    }
    ASSERT_EQ(server->counts(), (PagedListsPages{{1, 1}, {2, 1}}));
    if (!kListsWithoutAnEnd.contains(GetParam().list->name)) {
        EXPECT_TRUE(endSaysFailure()) << "the list's end says nothing of the failed page";
    }
    list->list().layoutIfNeeded();
    settle();
    EXPECT_EQ(server->counts(), (PagedListsPages{{1, 1}, {2, 1}})) << "drawn again, the end asked by itself";

    heal();
    settle();
    EXPECT_EQ(server->counts()[2], 2) << "the heal did not ask the failed page once";
    EXPECT_EQ(server->counts()[1], 1) << "the heal asked the list's first page, not its failed page";
    EXPECT_FALSE(endSaysFailure()) << "the page answered, the end still says it failed";
    const auto healed = server->counts();
    heal();
    settle();
    EXPECT_EQ(server->counts(), healed) << "a second heal asked again";
    EXPECT_EQ(list->entries(), (healed.size() == 3 ? kTotalPages : 2) * perPage() -
                                   (healed.size() == 3 ? GetParam().list->lastPageShortBy : 0));
}

INSTANTIATE_CASES(Failures, PagedListFailureTest, failedNextPageCases(),
                  [](const ::testing::TestParamInfo<PagedListsCase>& info) {
                      return std::string(info.param.list->name);
                  });

}  // namespace
