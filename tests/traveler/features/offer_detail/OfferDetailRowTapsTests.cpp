/*
 * Taps rows of the offer detail table and checks what reaches the journal and what the navigation
 * then shows. The fixture answers the detail request with an inline offer, shows the screen in the
 * window, and lets a test find a row by name and select it. Statistics and opened routes write to
 * one shared journal, so their relative order can be compared as a plain list of strings, with the
 * navigation's state added as the last string. A table of cases covers the rows that react. The
 * separate tests cover rows that do not react, a row off screen, a missing navigation controller
 * or storyboard, and the popover of the marks row.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIPopoverPresentationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "tests/traveler/features/offer_detail/OfferDetailViewModelTestSupport.h"
#include "tests/traveler/ui/cells/offer_detail/OfferDetailRowTestSupport.h"
#include "traveler/analytics/statistics/KOZStatisticsManager.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailAboutInstantBookingLayerViewController.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailHotDealHowToUseViewController.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailItemsViewController.h"
#include "traveler/models/catalogue/KOZOffer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The 101 here has to agree with the OfferWithID in open(), the "id" of the fixtures and the path
// in policyPage(); with a different id the prepared reply would not match the screen's request.
const char* const kDetailPath = "GET /v2/offers/101";

// Offers of each kind, as the detail answer's "offer".
const char* const kTour = R"({"id": 101, "type": "tour", "title": "투어", "ignore_wait_confirm": true,
    "courses": [{"id": 1}], "prices": [{"id": 1}], "attention": "a", "guide": {"id": 7, "name": "김가이드"}})";
// Two items, so two item rows: the courses at row 1 and the extra info at row 3.
const char* const kTicket = R"({"id": 101, "type": "eticket", "title": "티켓", "courses": [{"id": 1}],
    "extra_info": "x"})";
const char* const kHotDeal = R"({"id": 101, "type": "hotdeal", "title": "특가"})";
const char* const kLodging = R"({"id": 101, "type": "lodging", "title": "숙소"})";
// Has courses like kTour, but the descriptive images change the outcome: row 1 is expected to be
// "howToUse" and to open the how-to-use page instead of the item pages.
const char* const kTourWithImages = R"({"id": 101, "type": "tour", "title": "투어", "courses": [{"id": 1}],
    "descriptive_images": [{"description": "a"}]})";

// The screen of offer 101 in a navigation controller of the key window,
// loaded through the view model's real request. Analytics and the routes the
// rows open are journaled in order; after a tap, navigationLine() says what
// the screen's navigation shows.
class OfferDetailRowTapsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The journal has to exist before the journalRoute() calls below, which hand it to the
        // route handlers. Statistics and routes must share this one object, or the order between
        // an event and a navigation could not be seen.
        journal = makeTapJournal();
        KOZStatisticsManager::shared().senders = {journal};
        registerCellNibs();
        registerOfferDetailRowNibs();
        registerCarouselCellNibs();
        KOZNewOfferDetailViewController::registerStoryboard();
        journalRoute("koz://web", "push");
        journalRoute("koz://guides/<int:id>", "present");
    }
    void TearDown() override {
        // Puts a null handler in place of each journaling one, so that a later test does not open
        // routes into this test's journal.
        for (const auto& pattern : routes) navigator().register_(pattern, nullptr);
        navigation.reset();
        screen.reset();
        ScreenTest::TearDown();
    }

    // Remembers the pattern for TearDown as well as registering it; a route registered around this
    // method would stay in the navigator after the test.
    void journalRoute(const std::string& pattern, const std::string& verb) {
        routes.push_back(pattern);
        journalScreenRoute(journal, pattern, verb);
    }

    // Opens the screen on the detail of `offer`, inside a navigation
    // controller or as the window's root, and waits for its table.
    void open(const char* offer, bool inNavigation = true) {
        // The reply must be in place before the screen is shown, because showing it starts the
        // request. The literal closes only the outer object, so `offer` may end its own object
        // early and go on with sibling keys of the answer.
        apiServer().setReply(kDetailPath,
                             ApiTestServer::envelope(200, "", std::string(R"({"offer": )") + offer + "}"));
        screen = std::make_shared<KOZNewOfferDetailViewController>();
        screen->offerInformation = KOZNewOfferDetailViewController::OfferWithID{101};
        if (inNavigation) {
            navigation = window.showInNavigation(screen);
        } else {
            window.show(screen);
        }
        // The detail arrives through the main run loop, so the loop is run until the model is
        // there; only then does the table have the offer's rows. The journal is emptied at the
        // end, which leaves a test with just the lines its own taps cause.
        ASSERT_TRUE(runMainUntil([&] { return screen->offer() != nullptr; })) << "the detail did not load";
        settle();
        table = screen->tableView.lock();
        ASSERT_TRUE(table);
        journal->forget();
    }

    // Where the table's first row of that name sits; none without one.
    std::optional<IndexPath> rowNamed(const std::string& name) const {
        // Searches the data source and not the visible cells, so a row is found even when it is
        // scrolled out of view. The first match in section order wins.
        const auto& sections = screen->viewModel->tableViewDataSource()->sections();
        for (std::size_t s = 0; s < sections.size(); ++s)
            for (std::size_t r = 0; r < sections[s]->items.size(); ++r)
                if (offerDetailRowName(sections[s]->items[r]) == name)
                    return IndexPath(static_cast<int>(r), static_cast<int>(s));
        return std::nullopt;
    }

    // Brings the row on screen and taps it as a user would; what the tap
    // caused, in order, then what the navigation shows.
    std::vector<std::string> tap(const IndexPath& path) {
        // A row without a cell on screen does not react to a selection, so it is brought into view
        // first, without animation so that its cell is there at once.
        table->scrollToRow(path, UITableViewScrollPosition::middle, false);
        EXPECT_TRUE(table->cellForRow(path)) << "the row is on screen";
        return tapAsItIs(path);
    }
    // Selects without scrolling, for the case where the row is meant to be off screen. Draining
    // the main loop lets queued work finish before the journal is read, and the deselection is
    // checked for reacting and idle rows alike.
    std::vector<std::string> tapAsItIs(const IndexPath& path) {
        table->userSelectRow(path);
        RunLoop::main().drain();
        EXPECT_FALSE(table->indexPathForSelectedRow()) << "the row is deselected";
        auto lines = journalLines();
        lines.push_back(navigationLine());
        return lines;
    }
    std::vector<std::string> journalLines() {
        return journal->steps();
    }

    std::string navigationLine() const {
        // A presented controller is looked for first, because presenting leaves the navigation
        // stack as it was and the top would wrongly read as "stays". A screen shown as the
        // window's root has no stack, so without a presentation it also reads as "stays".
        auto presented = screen->presentedViewController();
        if (presented) return "presented " + ext::runtimeClassName(*presented);
        if (!navigation) return "stays";
        auto top = navigation->topViewController();
        if (top == screen) return "stays";
        // The known pages are told apart by type, so that the line can name the offer and, for the
        // item pages, the starting tab. Any other controller falls through to its runtime class
        // name, as the policy page does with "pushed UIViewController".
        if (auto items = std::dynamic_pointer_cast<KOZNewOfferDetailItemsViewController>(top)) {
            const auto offer = items->offer();
            return "item pages at " + std::to_string(items->shouldShowIndex) + " of " +
                   (offer ? std::to_string(offer->ID()) : std::string("none"));
        }
        if (auto page = std::dynamic_pointer_cast<KOZNewOfferDetailHotDealHowToUseViewController>(top)) {
            return "how to use of " + (page->offer() ? std::to_string(page->offer()->ID()) : std::string("none"));
        }
        return "pushed " + ext::runtimeClassName(*top);
    }

    std::shared_ptr<RecordingStatistics> journal;
    std::vector<std::string> routes;
    std::shared_ptr<KOZNewOfferDetailViewController> screen;
    // Null when open() shows the screen as the window's root.
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UITableView> table;
};

// Built when the test runs, from the current web host. The table of cases is filled during static
// initialization, before SetUp, so it holds the marker "<policy>" and the test swaps this line in.
std::string policyPage() {
    return "push koz://web?url=https://" + getWEBUrlHost() +
           "/instants/offers/101/cancel-policy titled 취소 및 환불 규정";
}

struct TapCase {
    const char* name;
    const char* offer;
    const char* row;     // the row's name in the table (see offerDetailRowName)
    // For item rows the position also decides the tab: row 3 opens tab 3 / 2 = 1.
    int tableRow;        // where that row must sit in its section; -1: anywhere
    // The journal in order, then the result of navigationLine() as the last entry.
    std::vector<std::string> lines;
};

// The event does not always follow the row's name: "extraInfo" posts click_attention and
// "howToUse" posts click_pricedetail. The guide row journals two clicks, and both must come before
// its route opens.
const std::vector<TapCase> kTapCases{
    {"CancelPolicyPushesThePolicyPage", kTour, "cancelPolicy", -1,
     {"event click_crpolicy", "<policy>", "pushed UIViewController"}},
    {"GuidePresentsTheGuideAfterBothClicks", kTour, "guide", -1,
     {"event click_guide", "click af_guide_profile_click 7", "present koz://guides/7",
      "presented UINavigationController"}},
    {"TourCourse", kTour, "course", 1, {"event click_course", "item pages at 0 of 101"}},
    {"TourPrices", kTour, "prices", 3, {"event click_pricedetail", "item pages at 1 of 101"}},
    {"TourNotice", kTour, "attention", 5, {"event click_attention", "item pages at 2 of 101"}},
    {"TicketFirstItemByRowOne", kTicket, "course", 1, {"event click_course", "item pages at 0 of 101"}},
    {"TicketSecondItemByRowThree", kTicket, "extraInfo", 3, {"event click_attention", "item pages at 1 of 101"}},
    {"HotDealOpensHowToUse", kHotDeal, "howToUse", 1, {"event click_pricedetail", "how to use of 101"}},
    {"LodgingOpensHowToUse", kLodging, "howToUse", 1, {"event click_pricedetail", "how to use of 101"}},
    {"TourWithImagesOpensHowToUse", kTourWithImages, "howToUse", 1,
     {"event click_pricedetail", "how to use of 101"}},
};

class OfferDetailRowTapCases : public OfferDetailRowTapsTest, public WithCase<TapCase> {};

CASE_TEST(OfferDetailRowTapCases, AnalyticsGoOutBeforeTheNavigation) {
    const auto& c = GetParam();
    open(c.offer);
    const auto path = rowNamed(c.row);
    ASSERT_TRUE(path) << "no " << c.row << " row";
    if (c.tableRow >= 0) {
        EXPECT_EQ(path->row, c.tableRow);
    }
    auto expected = c.lines;
    for (auto& line : expected)
        if (line == "<policy>") line = policyPage();
    EXPECT_EQ(tap(*path), expected);
    // The journal lines leave out the event's parameters, so the screen name is checked on the
    // logged events themselves. Names without the "click_" prefix are skipped.
    for (const auto& event : FIRAnalytics::loggedEvents()) {
        if (!event.name.starts_with("click_")) continue;
        const auto screenName = event.parameters.find("firebase_screen");
        ASSERT_NE(screenName, event.parameters.end()) << event.name;
        EXPECT_EQ(screenName->second, Variant("offer_detail")) << event.name;
    }
}

INSTANTIATE_CASES(Rows, OfferDetailRowTapCases, kTapCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The item pages' tabs, as the detail rows name their items.
std::string itemRowNameOfTab(const std::string& title) {
    // The titles must match the tabs' text exactly; one not listed here gives "?", which shows up
    // in the comparison with the row's name.
    if (title == "코스 소개") return "course";
    if (title == "가격표") return "prices";
    if (title == "필수 안내") return "attention";
    if (title == "사용 방법") return "howToUse";
    if (title == "기타 안내") return "extraInfo";
    return "?";
}

// Item rows sit at odd positions, so rows 1, 3 and 5 must open tabs 0, 1 and 2. The third offer
// has no prices, which moves "attention" from row 5 to row 3 and its tab from 2 to 1; a fixed tab
// per kind of item would fail there.
TEST_F(OfferDetailRowTapsTest, EveryItemRowOpensTheTabOfItsOwnItemAtHalfItsRow) {
    const char* offers[] = {
        kTour,
        kTicket,
        R"({"id": 101, "type": "tour", "courses": [{"id": 1}], "attention": "a"})",
        R"({"id": 101, "type": "deliveryticket", "courses": [{"id": 1}], "attention": "x", "extra_info": "y"})",
    };
    for (const char* offer : offers) {
        SCOPED_TRACE(offer);
        open(offer);
        // Each offer in the list has courses, so this row finds the section that holds the item
        // rows.
        const auto section = rowNamed("course");
        ASSERT_TRUE(section);
        const auto& items = screen->viewModel->tableViewDataSource()->sections()[section->section]->items;
        int tapped = 0;
        for (int row = 1; row < static_cast<int>(items.size()); row += 2) {
            const std::string name = offerDetailRowName(items[row]);
            tap(IndexPath(row, section->section));
            auto pages =
                std::dynamic_pointer_cast<KOZNewOfferDetailItemsViewController>(navigation->topViewController());
            ASSERT_TRUE(pages) << name;
            EXPECT_EQ(pages->shouldShowIndex, row / 2) << name;
            // Checked before the title is asked for, so that titleForPage() is not called with an
            // index past the last page.
            ASSERT_LT(pages->shouldShowIndex, pages->numberOfPages()) << name;
            EXPECT_EQ(itemRowNameOfTab(pages->titleForPage(pages->shouldShowIndex)), name);
            // Returns to the detail screen, so the next tap starts with it on top and the item
            // pages found afterwards are its own.
            navigation->popViewController(false);
            RunLoop::main().drain();
            ++tapped;
        }
        // Keeps the test from passing on a section where the loop found no or just one item row.
        EXPECT_GE(tapped, 2);
    }
}

// The fixture closes the offer after "city_infos", so the reviews, banners, recommendations and
// hotels are siblings of "offer" in the answer. The brace that open() appends closes the whole
// object.
TEST_F(OfferDetailRowTapsTest, EveryOtherRowIsOnlyDeselected) {
    // An offer whose table holds most kinds of row: marks, title, chips,
    // notice, reviews, guide, introduction, banners, recommendations, hotels.
    open(R"({"id": 101, "type": "tour", "title": "투어", "ignore_wait_confirm": true, "price_guarantee": true,
        "subtitle": "s", "introduction": "i", "meeting_time": "09:00", "reviews_count": 3, "score": 4.5,
        "guide": {"id": 7, "name": "김가이드"}, "notice": {"title": "", "content": "공지"},
        "external_hotel_url": "https://h.example/x",
        "city_infos": [{"key_name": "tokyo", "name": "도쿄", "country_info": {"key_name": "japan"}}]},
        "reviews": [{"id": 9, "message": "좋아요", "age_group": 20}], "banners": [{"id": 1}],
        "recommend_offers": [{"id": 2}], "hotels": [{"id": 5}])");
    // The rows that kTapCases covers; a new row that reacts to taps belongs here too, or the loop
    // below will report it.
    const std::set<std::string> reacting{"cancelPolicy", "guide", "course", "prices", "attention", "howToUse",
                                         "extraInfo"};
    std::set<std::string> seen;
    const auto& sections = screen->viewModel->tableViewDataSource()->sections();
    for (std::size_t s = 0; s < sections.size(); ++s) {
        for (std::size_t r = 0; r < sections[s]->items.size(); ++r) {
            const std::string name = offerDetailRowName(sections[s]->items[r]);
            if (reacting.contains(name)) continue;
            seen.insert(name);
            EXPECT_EQ(tap(IndexPath(static_cast<int>(r), static_cast<int>(s))), (std::vector<std::string>{"stays"}))
                << name << " at " << s << "." << r;
        }
    }
    // The loop checks just the rows it meets, so this list proves that each of these kinds was
    // really in the table and was tapped.
    for (const char* name : {"sl", "block", "marks", "title", "chips", "notice", "score", "ownReview", "allReviews",
                             "intro", "guarantee", "banners", "recommend", "hotels", "externalHotel"})
        EXPECT_TRUE(seen.contains(name)) << name << " was not in the table";
}

TEST_F(OfferDetailRowTapsTest, ARowOffScreenDoesNothing) {
    open(kTour);
    const auto path = rowNamed("cancelPolicy");
    ASSERT_TRUE(path);
    // Scrolling to the top moves the policy row out of view, and the next check confirms it, since
    // a taller window or a shorter table could leave it visible. tapAsItIs() is used because tap()
    // would scroll the row back.
    table->scrollToRow(IndexPath(0, 0), UITableViewScrollPosition::top, false);
    ASSERT_FALSE(table->cellForRow(*path)) << "the policy row must be off screen here";
    EXPECT_EQ(tapAsItIs(*path), (std::vector<std::string>{"stays"}));
}

TEST_F(OfferDetailRowTapsTest, WithoutANavigationControllerAnItemRowOnlyPostsItsEvent) {
    open(kTour, false);
    const auto path = rowNamed("prices");
    ASSERT_TRUE(path);
    EXPECT_EQ(tap(*path), (std::vector<std::string>{"event click_pricedetail", "stays"}));
}

TEST_F(OfferDetailRowTapsTest, WithoutTheItemPagesSceneAnItemRowOnlyPostsItsEvent) {
    open(kTour);
    // Done after open(), which itself needs the registered storyboard for the detail screen. The
    // event is still expected, so it must not depend on the item pages being created.
    UIStoryboard::unregisterAll();
    const auto path = rowNamed("course");
    ASSERT_TRUE(path);
    EXPECT_EQ(tap(*path), (std::vector<std::string>{"event click_course", "stays"}));
}

TEST_F(OfferDetailRowTapsTest, TheInstantBookingButtonOfTheMarksRowPresentsTheLayerAsAPopoverAtIt) {
    open(kTour);
    const auto path = rowNamed("marks");
    ASSERT_TRUE(path);
    table->scrollToRow(*path, UITableViewScrollPosition::top, false);
    auto marks = std::dynamic_pointer_cast<KOZNewOfferCharacteristicMarkingTableViewCell>(table->cellForRow(*path));
    ASSERT_TRUE(marks);
    auto button = marks->aboutInstantBookingButton.lock();
    ASSERT_TRUE(button);
    // A hidden button could not be tapped by a user, so its visibility is settled before the tap
    // is simulated.
    ASSERT_FALSE(button->isHidden());
    ASSERT_TRUE(button->simulateTap());
    RunLoop::main().drain();

    auto layer = std::dynamic_pointer_cast<KOZNewOfferDetailAboutInstantBookingLayerViewController>(
        screen->presentedViewController());
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->modalPresentationStyle, UIModalPresentationStyle::popover);
    EXPECT_EQ(layer->preferredContentSize, (CGSize{242, 186}));
    auto popover = layer->popoverPresentationController();
    ASSERT_TRUE(popover);
    EXPECT_EQ(popover->backgroundColor, std::optional<UIColor>(ColorName::white.color()));
    EXPECT_EQ(popover->permittedArrowDirections, static_cast<std::uint8_t>(UIPopoverArrowDirection::up));
    EXPECT_EQ(popover->sourceView.lock(), button);
    // The source rectangle is in the button's own coordinates, so its bounds make the popover
    // point at the whole button.
    EXPECT_EQ(popover->sourceRect, button->bounds());
    auto delegate = popover->delegate.lock();
    EXPECT_EQ(std::dynamic_pointer_cast<KOZNewOfferDetailViewController>(delegate), screen);
    ASSERT_TRUE(delegate);
    // On a compact width UIKit turns a popover into a full-screen presentation unless the delegate
    // answers none, so the screen has to be the delegate for the small layer to stay at the
    // button.
    EXPECT_EQ(delegate->adaptivePresentationStyle(*popover), UIModalPresentationStyle::none);
    EXPECT_EQ(popover->adaptedPresentationStyle(), UIModalPresentationStyle::popover) << "a phone keeps the popover";
    EXPECT_TRUE(journalLines().empty()) << "the button posts nothing";
}

}  // namespace
