/*
 * Drives the accommodation home screen inside a navigation controller on a shown window, with a
 * local API server answering its one load, and checks what it requests, records, stores, lays out
 * and presents. The fixture registers cell nibs and a recording web route first; open() then sets
 * the server's reply, shows the screen and runs the main loop until the load ends. From there the
 * tests tap header buttons, call the handlers a child screen or cell would call, or move the
 * table's offset. Results are read from the request lines, the recorder, the user defaults, the
 * navigation stack and window hit tests. Several tests run their cases on a single screen, so a
 * case can depend on the state left by the one before it.
 */
#include "traveler/features/accommodation/KOZAccommodationHomeViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/features/accommodation/AccommodationTestSupport.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderView.h"
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderViewModel.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/features/accommodation/KOZAccommodationScreens.h"
#include "traveler/features/accommodation/KOZKoreanLodgeViewController.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewController.h"
#include "traveler/features/accommodation/region/KOZSelectRegionViewController.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/services/KOZHotelSearchState.h"
#include "traveler/ui/base/KOZBaseScreens.h"
#include "traveler/ui/cells/carousel/KOZCarouselNibs.h"
#include "traveler/ui/cells/contract/CellNib.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_accommodation_home_view_controller_tests {

namespace {

using Tab = KOZAccommodationHomeViewModel::TabInfo;

// Most lists hold a single entry, and the tests lean on those counts and names: one popular hotel
// in the search screen, one country "france" in the region picker, and 오사카 as the city that titles
// a partner page. Adding entries here changes those expectations.
const std::string kHome = R"({
  "hotel_city_infos": [{"id": 11, "key_name": "osaka", "name": "오사카", "country_info": {"key_name": "japan"}}],
  "hotels": [{"hotel_id": 1, "hotel_name": "난바", "link_url": "https://partner.test/hotel/1"}],
  "lodging_city_infos": [{"id": 21, "key_name": "paris", "name": "파리", "country_key_name": "france",
                          "country_name": "프랑스"}],
  "lodgings_countries": [{"key_name": "france", "name": "프랑스"}],
  "external_hotel_infos": [{"city_name": "오사카", "pattern_url": "https://partner.test/search"}]
})";

// The home inside a navigation controller of a shown window, loaded from the
// local stand-in; in-app web pages are recorded ("address «title»").
class AccommodationHomeScreenTest : public AccommodationRequestTest {
protected:
    // The nibs are registered before any screen exists, because the screen and its child screens
    // are built from them later in the test body.
    void SetUp() override {
        AccommodationRequestTest::SetUp();
        registerCellNibs();
        registerCarouselCellNibs();
        registerAccommodationNibs();
        // The handler returns no controller, so opening a web page leaves only an entry in pages.
        // A context that is not a web link with a custom address is written as "?", which makes a
        // wrong route context show up as a mismatch in the compared list instead of as a null
        // access.
        navigator().register_("koz://web", [this](const URLConvertible&, const URLMatchValues&, const std::any& context) {
            const auto* link = routeContext<KOZWebLink>(context);
            const auto* page = link ? std::get_if<WebViewType::customUrl>(&link->type().value()) : nullptr;
            pages.push_back(page ? page->url + " «" + page->title.value_or("") + "»" : "?");
            return std::shared_ptr<UIViewController>();
        });
    }
    // The web handler captures this fixture, so it is replaced before the fixture goes away. The
    // screen is released before the navigation controller and both before the base class tears
    // down; the nibs are unregistered last.
    void TearDown() override {
        navigator().register_("koz://web", nullptr);
        screen.reset();
        navigation.reset();
        AccommodationRequestTest::TearDown();
        UINib::unregisterAll();
    }
    // The reply has to be in place before the screen is shown, since showing it starts the load.
    // The state loaded means only that the load has ended: a refused load reaches it too, so tests
    // that care about success look at loadFailure(). Calling open() again replaces the screen and
    // navigation controller of the previous call.
    void open(const std::string& document = kHome) {
        apiServer().setReply("GET /v2/accommodations", ApiTestServer::envelope(200, "", document));
        screen = std::make_shared<KOZAccommodationHomeViewController>();
        navigation = window.showInNavigation(screen);
        ASSERT_TRUE(runMainUntil([&] { return screen->state() == RequestState::loaded; }));
    }
    // Reading empties the recorder, so a second call returns only what came after the first. Some
    // tests call it and ignore the result just to drop earlier steps.
    std::vector<std::string> steps() {
        auto all = recorder->steps();
        recorder->forget();
        return all;
    }
    KOZAccommodationHomeHeaderViewModel& conditions() { return *screen->headerView->viewModel; }
    // Renders each stored search as "name/label" in stored order. A missing label gives "-", while
    // a missing name or a value that is not text gives "?", so {"name": "U"} becomes "U/-". When
    // no value can be read the result is an empty list.
    static std::vector<std::string> storedNames() {
        std::vector<std::string> names;
        auto stored = KOZUserDefault::value<std::vector<Variant::Map>>(KOZKeys::recentlyHotelSearchQueries);
        for (const auto& entry : stored.value_or(std::vector<Variant::Map>{})) {
            auto name = entry.find("name");
            auto label = entry.find("label");
            names.push_back((name == entry.end() ? "?" : (name->second.text() ? *name->second.text() : std::string("?"))) + "/" +
                            (label == entry.end() ? "-" : (label->second.text() ? *label->second.text() : std::string("?"))));
        }
        return names;
    }
    // The type is fixed to "city", matching the entries the recent-destinations test stores, so
    // name and label are the only things that differ between a stored entry and a new one.
    static KOZSearchHotelModel destination(std::string name, std::optional<std::string> label) {
        KOZSearchHotelModel model;
        model.name = std::move(name);
        model.label = std::move(label);
        model.type = "city";
        return model;
    }

    // Declared ahead of the screen and its navigation controller, so it outlives them when the
    // members are destroyed in reverse order.
    ScopedManualClock clock_{1'800'000'000.0};
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<KOZAccommodationHomeViewController> screen;
    std::vector<std::string> pages;
};

// Each case stores a tab, opens a fresh screen and expects the tab to decide both the view model's
// index and the recorded screen name.
TEST_F(AccommodationHomeScreenTest, OpensUnderItsHeaderAndPostsTheTabsScreen) {
    struct Case { const char* name; Tab stored; std::string record; };
    const Case cases[] = {
        {"Hotels", Tab::accommodation, "accommodation_hotelmain"},
        {"Guesthouses", Tab::lodge, "accommodation_lodgemain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tab must be stored before open(), because the header restores it while the view
        // loads. Storing it afterwards would leave the case testing the previous tab.
        KOZHotelSearchState::storeLastShownTab(KOZAccommodationHomeHeaderView::string(c.stored));
        // Both the analytics records and the recorder's steps are cleared per case; otherwise the
        // second case would also count the four steps of the first.
        FIRAnalytics::resetForTesting();
        recorder->forget();
        open();
        // The header's restored tab reached the view model while the view loaded.
        EXPECT_EQ(screen->viewModel->currentTabIndex, c.stored);
        // The tab's record while the view loads, then the home's load, then
        // the record of the appearance.
        EXPECT_EQ(steps(), (std::vector<std::string>{"fir:koz_screen_view", "click", "event", "fir:koz_screen_view"}));
        const auto* record = lastRecord("koz_screen_view");
        ASSERT_TRUE(record);
        EXPECT_EQ(text(record->parameters, "screen_name"), c.record);
        EXPECT_EQ(lastScreenName(), c.record);
        // The header's height of 388 checked here is the figure the scroll tests below build their
        // resting offset from, so a change of height has to be carried into them.
        auto parallax = screen->tableView()->attachedParallaxHeader();
        ASSERT_TRUE(parallax);
        EXPECT_EQ(parallax->height(), 388);
        EXPECT_EQ(parallax->view(), screen->headerView);
        EXPECT_FALSE(screen->headerView->isHidden());
        EXPECT_EQ(screen->tableView()->contentInset().bottom, 40);
        EXPECT_EQ(screen->navigationViewHeightConstraint.lock()->constant(), 44 + statusBarHeight());
        EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /v2/accommodations"});
        // Clears the request lines so the next case again sees exactly one GET. It comes at the
        // end of the case because open() sets the reply anew.
        apiServer().reset();
    }
}

// The home's one load failed: either tab tapped once the API answers asks
// for it again, once, and shows what it brings; a tab tapped while the
// home stands loaded asks nothing.
TEST_F(AccommodationHomeScreenTest, ATabTappedWhileTheLoadFailedAsksForItAgain) {
    // The refusal travels in the envelope's code. The screen still ends in the loaded state, which
    // is why the wait below succeeds and the failure is asserted separately through loadFailure().
    apiServer().setReply("GET /v2/accommodations", ApiTestServer::envelope(400, "잠시 후 다시 시도해 주세요."));
    screen = std::make_shared<KOZAccommodationHomeViewController>();
    navigation = window.showInNavigation(screen);
    ASSERT_TRUE(runMainUntil([&] { return screen->state() == RequestState::loaded; }));
    settle();
    ASSERT_TRUE(screen->viewModel->loadFailure());
    // Forgets the failed request, so the wait for one request and the compared line count only the
    // retry. The good reply is set after the reset and before the tap that triggers the new load.
    apiServer().reset();
    apiServer().setReply("GET /v2/accommodations", ApiTestServer::envelope(200, "", kHome));
    screen->headerView->koreanLodgeSelectButton()->simulateTap();
    ASSERT_TRUE(waitForRequests(1));
    settle();
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /v2/accommodations"});
    EXPECT_FALSE(screen->viewModel->loadFailure());
    EXPECT_EQ(screen->viewModel->currentTabIndex, Tab::lodge);
    ASSERT_FALSE(screen->headerView->lodgingCityInfos.empty()) << "the guesthouse tab's cities came with the load";
    // With the retry's request forgotten, any line found after the second tap would be a needless
    // reload. settle() gives such a request the time to appear before the empty list is compared.
    apiServer().reset();
    screen->headerView->hotelSelectButton()->simulateTap();
    settle();
    EXPECT_EQ(requestLines(), std::vector<std::string>{});
}

// The cases run in order on one screen. After the first position, an offset greater than -399
// shows the strip and -399 or less hides it, so -398 shows it and -399 does not. The status bar
// style follows the strip: light content while it is hidden, the default while it is shown.
TEST_F(AccommodationHomeScreenTest, TheStripFadesWithTheScrollPosition) {
    open();
    auto strip = screen->navigationView.lock();
    // Forgets the position seen during loading, so the first case is treated as the first
    // position. That is why -100 leaves the strip hidden although it lies well above the
    // threshold; moving this case down the table would change its result.
    screen->lastTableViewPosY.reset();
    struct Case { const char* name; CGFloat offset; bool hidden; };
    const Case cases[] = {
        {"FirstPositionSeen", -100, true},
        {"JustBelowTheHeader", -398, false},
        {"AtTheThreshold", -399, true},
        {"AboveIt", -300, false},
        {"PulledDown", -400, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen->tableView()->setContentOffset(CGPoint{0, c.offset});
        EXPECT_EQ(screen->shouldNavigationViewHidden(), c.hidden);
        EXPECT_EQ(strip->alpha(), c.hidden ? 0 : 1);
        EXPECT_EQ(screen->preferredStatusBarStyle(),
                  c.hidden ? UIStatusBarStyle::lightContent : UIStatusBarStyle::default_);
    }
    // While loading the strip stays as it is.
    screen->setState(RequestState::isLoading);
    // The last case left the strip hidden at -400. An offset of -200 would show it in the loaded
    // state, so finding it still hidden proves the loading state held it.
    screen->tableView()->setContentOffset(CGPoint{0, -200});
    EXPECT_TRUE(screen->shouldNavigationViewHidden());
}

// Walks the view tree depth first and collects the controls. A hidden view ends its whole branch,
// so controls below it are left out; a control's own subviews are still searched, so nested
// controls are found too.
void controlsIn(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<UIControl>>& found) {
    if (!view || view->isHidden()) return;
    if (auto control = std::dynamic_pointer_cast<UIControl>(view)) found.push_back(control);
    for (const auto& sub : view->subviews()) controlsIn(sub, found);
}

// What of a view the views above it that clip leave showing, on the window.
CGRect visiblePart(const UIView& view) {
    // Starts from the view's full rectangle in window coordinates and cuts it by each clipping
    // ancestor in turn; ancestors that do not clip are skipped. A view spanning y 100 to 150 under
    // a clip of 0 to 120 keeps a height of 20. Under a clip of 0 to 80 the difference is -20,
    // which the max turns into 0, so callers can test for an empty height.
    CGRect part = view.convert(view.bounds(), nullptr);
    for (auto holder = view.superview(); holder; holder = holder->superview()) {
        if (!holder->clipsToBounds()) continue;
        const CGRect room = holder->convert(holder->bounds(), nullptr);
        const CGFloat x = std::max(part.minX(), room.minX()), y = std::max(part.minY(), room.minY());
        part = {x, y, std::max<CGFloat>(0, std::min(part.maxX(), room.maxX()) - x),
                std::max<CGFloat>(0, std::min(part.maxY(), room.maxY()) - y)};
    }
    return part;
}

// Used only in failure messages. A control that is not a button, or a button without a title, is
// shown with an empty title.
std::string describe(const UIControl& control) {
    auto* button = dynamic_cast<const UIButton*>(&control);
    const auto title = button ? button->currentTitle() : std::nullopt;
    return ext::runtimeClassName(control) + " \"" + title.value_or("") + "\" #" + control.accessibilityIdentifier();
}

// A view counts as within itself. The walk up is needed because a hit test returns the deepest
// view, which may be a subview of the button being checked.
bool within(const UIView& inner, const UIView& outer) {
    for (const UIView* v = &inner; v; v = v->superview().get())
        if (v == &outer) return true;
    return false;
}

// The guesthouse tab's header shrinks as its short list scrolls up: every
// control of it that the shown part of the header leaves outside is cut
// away with it, and a finger on its place reaches what stands there (a
// row), never the control; one the shown part holds is reached.
TEST_F(AccommodationHomeScreenTest, WhatTheShrunkHeaderLeavesOutsideItIsNeitherShownNorReached) {
    KOZHotelSearchState::storeLastShownTab(KOZAccommodationHomeHeaderView::string(Tab::lodge));
    open();
    ASSERT_EQ(screen->headerView->currentTabIndex, Tab::lodge);
    auto table = screen->tableView();
    const auto header = table->attachedParallaxHeader();
    ASSERT_TRUE(header);
    std::vector<std::shared_ptr<UIControl>> controls;
    // Collected once, while the header is at rest and fully open, so the same controls are
    // followed through every offset. The minimum count keeps the loop below from passing on an
    // empty or nearly empty list.
    controlsIn(screen->headerView, controls);
    ASSERT_GT(controls.size(), 5u);
    // The status bar's room stays above the header.
    const CGFloat above = table->adjustedContentInset().top - 388;
    // The resting offset is the negated adjusted top inset. With 20 points above the header, rest
    // is -408 and the shown height is -(-408 + 20) = 388. At -200 it is 180, at -27 it is 7, and
    // at 100 the sum is positive, so the max gives 0 and no control's centre counts as shown.
    const CGFloat rest = -388 - above;
    ASSERT_EQ(table->contentOffset().y, rest);
    for (const CGFloat offset : {rest, CGFloat(-200), CGFloat(-27), CGFloat(100)}) {
        SCOPED_TRACE(offset);
        table->setContentOffset({0, offset});
        // Lays the header out for the new offset before frames are read; without it the rectangles
        // and hit tests could still describe the previous position.
        window->layoutIfNeeded();
        const CGRect shown = header->contentView()->convert(header->contentView()->bounds(), nullptr);
        EXPECT_EQ(shown.size.height, std::max<CGFloat>(0, -(offset + above))) << "the header is what shows above the rows";
        int outside = 0;
        for (const auto& control : controls) {
            const CGRect frame = control->convert(control->bounds(), nullptr);
            // A control without an area has no place a finger could touch, so it is counted
            // neither inside nor outside.
            if (frame.size.width <= 0 || frame.size.height <= 0) continue;
            const CGPoint centre{frame.midX(), frame.midY()};
            const auto hit = window->hitTest(centre);
            if (shown.contains(centre)) {
                // At rest every control of the header is reached, the
                // navigation buttons too: the strip over them is faded out.
                if (offset == rest) {
                    EXPECT_TRUE(hit && within(*hit, *control)) << describe(*control);
                }
                continue;
            }
            ++outside;
            // Not being reachable is not enough: the part that the clipping ancestors leave
            // visible must be empty or lie within the shown header, with half a point of slack for
            // rounding.
            const CGRect visible = visiblePart(*control);
            EXPECT_TRUE(visible.size.height <= 0 || (visible.minY() >= shown.minY() - 0.5 &&
                                                     visible.maxY() <= shown.maxY() + 0.5))
                << describe(*control) << " shows outside the header";
            EXPECT_FALSE(hit && within(*hit, *control)) << describe(*control) << " is reached outside the header";
        }
        // Makes sure each scrolled offset really pushed controls out; otherwise the checks for
        // outside controls would pass without having run.
        if (offset > rest) {
            EXPECT_GT(outside, 0) << "the scroll left controls outside the header";
        }
    }
}

// Under the hidden bar the status bar's room is the table's safe area, so
// the table rests that far above its header's top: at rest the strip is
// faded out and a finger on the header's back button reaches it (its right
// button, of no action, is hidden); scrolled down the strip shows and takes
// both spots; back at rest the back button is the header's again.
TEST_F(AccommodationHomeScreenTest, AtRestTheHeadersNavigationButtonsAreReachedNotTheStrips) {
    open();
    auto table = screen->tableView();
    const CGFloat rest = -(388 + statusBarHeight());
    ASSERT_EQ(table->contentOffset().y, rest);
    auto strip = screen->navigationView.lock();
    const auto left = screen->headerView->leftButton.lock();
    const auto right = screen->headerView->rightButton.lock();
    ASSERT_TRUE(strip && left && right);
    EXPECT_FALSE(left->isHidden());
    EXPECT_TRUE(right->isHidden());
    // Where the header's buttons stand at rest, on the window.
    struct Spot { std::shared_ptr<UIButton> header, strip; CGPoint centre; };
    // The centres are taken once, at rest, and stay fixed on the window while the header moves.
    // Each header button is paired with the strip button of the same side, so one point can be
    // tested for either owner.
    std::vector<Spot> spots;
    for (const auto& [header, own] : {std::pair{left, screen->navigationViewLeftButton.lock()},
                                      std::pair{right, screen->navigationViewRightButton.lock()}}) {
        const CGRect frame = header->convert(header->bounds(), nullptr);
        spots.push_back({header, own, {frame.midX(), frame.midY()}});
    }
    struct Case { const char* name; CGFloat offset; bool stripShown; };
    const Case cases[] = {
        {"AtRest", rest, false},
        {"ScrolledDown", 300, true},
        {"BackAtRest", rest, false},
        {"PulledPastRest", rest - 40, false},
    };
    // The order matters: going back to rest after scrolling down shows that the strip gives the
    // touches back, not merely that it starts out transparent. The last case goes 40 points past
    // rest, where the strip must stay faded.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table->setContentOffset({0, c.offset});
        window->layoutIfNeeded();
        EXPECT_EQ(strip->alpha(), c.stripShown ? 1 : 0);
        for (const auto& spot : spots) {
            const auto hit = window->hitTest(spot.centre);
            ASSERT_TRUE(hit) << spot.header->accessibilityIdentifier();
            // The header's right button, which has nothing to do, stands
            // hidden and takes no finger.
            if (!c.stripShown && spot.header->isHidden()) {
                // Something else may be hit at this spot, since the hit itself is asserted above;
                // it just must not be the hidden button or anything inside it.
                EXPECT_FALSE(within(*hit, *spot.header)) << spot.header->accessibilityIdentifier();
                continue;
            }
            const UIView& expected = c.stripShown ? static_cast<const UIView&>(*spot.strip) : *spot.header;
            EXPECT_TRUE(within(*hit, expected))
                << spot.header->accessibilityIdentifier() << " reached " << hit->accessibilityIdentifier();
        }
    }
}

TEST_F(AccommodationHomeScreenTest, RecentDestinationsKeepThreeNewestFirst) {
    struct Case {
        const char* name;
        std::optional<Variant> stored;
        KOZSearchHotelModel item;
        std::vector<std::string> expected;
    };
    // Without a label the key is left out of the map altogether instead of being stored empty,
    // which is how an unlabelled search reads back as "-".
    auto entry = [](const std::string& name, std::optional<std::string> label) {
        Variant::Map map{{"name", Variant(name)}, {"type", Variant("city")}};
        if (label) map.insert_or_assign("label", Variant(*label));
        return Variant(map);
    };
    // Three entries fill the list. Adding D/d gives D, A, B and drops C. Adding B/b takes the old
    // B out first, so C stays. Adding B/x leaves B/b alone, because name and label together decide
    // a duplicate, and C is dropped again. Two missing labels count as equal, and a stored text in
    // place of a list is treated as nothing stored.
    const Variant abc(Variant::List{entry("A", "a"), entry("B", "b"), entry("C", "c")});
    const Case cases[] = {
        {"NewOneGoesFirst", abc, destination("D", "d"), {"D/d", "A/a", "B/b"}},
        {"SameNameAndLabelMovesUp", abc, destination("B", "b"), {"B/b", "A/a", "C/c"}},
        {"SameNameOtherLabelStays", abc, destination("B", "x"), {"B/x", "A/a", "B/b"}},
        {"NothingStored", std::nullopt, destination("D", "d"), {"D/d"}},
        {"AnotherKindStored", Variant("oops"), destination("D", "d"), {"D/d"}},
        {"UnlabelledAgain", Variant(Variant::List{entry("U", std::nullopt), entry("A", "a")}),
         destination("U", std::nullopt), {"U/-", "A/a"}},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets or removes the stored value itself, since the previous case has just
        // written its own result. The single open screen has to read the list afresh on every call
        // for these cases to hold.
        if (c.stored) KOZUserDefault::setValue(KOZKeys::recentlyHotelSearchQueries, *c.stored);
        else KOZUserDefault::removeValue(KOZKeys::recentlyHotelSearchQueries);
        screen->storeRecentlySearchQuery(c.item);
        EXPECT_EQ(storedNames(), c.expected);
    }
}

TEST_F(AccommodationHomeScreenTest, AChosenDestinationIsStoredThenBecomesTheHeaders) {
    KOZMainV3SearchForHotelViewController::registerStoryboard();
    open();
    // Removes earlier searches so that the comparison below sees only the destination chosen here.
    KOZUserDefault::removeValue(KOZKeys::recentlyHotelSearchQueries);
    screen->headerView->hotelSearchButton.lock()->simulateTap();
    auto presented = std::dynamic_pointer_cast<UINavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(presented && !presented->viewControllers().empty());
    auto search = std::dynamic_pointer_cast<KOZMainV3SearchForHotelViewController>(presented->viewControllers().front());
    ASSERT_TRUE(search);
    EXPECT_EQ(search->modalPresentationStyle, UIModalPresentationStyle::overCurrentContext);
    ASSERT_TRUE(search->popularHotels);
    EXPECT_EQ(search->popularHotels->size(), 1u);
    // Calls the handler the home gave to the search screen, as a choice there would. One call has
    // to do both things: put the destination into the recent searches and set it as the header's
    // hotel.
    search->selectItemHandler(destination("도쿄", "일본"));
    EXPECT_EQ(storedNames(), std::vector<std::string>{"도쿄/일본"});
    ASSERT_TRUE(screen->headerView->hotel());
    EXPECT_EQ(screen->headerView->hotel()->name, "도쿄");
}

TEST_F(AccommodationHomeScreenTest, PartnerPagesOpenOnlyForWebAddressesWithTheCitysTitle) {
    open();
    struct Case { const char* name; std::string hotel; bool withCity; std::vector<std::string> pages; };
    // The title is the selected city's name followed by 호텔 예약, or those words alone without a
    // city. A hotel with no link, or with a scheme that is not a web one, must open nothing. The
    // last case needs the raw string delimiter j because its text contains a closing parenthesis
    // followed by a quote, which would end a plain raw string.
    const Case cases[] = {
        {"WithTheSelectedCity", R"({"link_url": "https://partner.test/hotel/1"})", true,
         {"https://partner.test/hotel/1 «오사카 호텔 예약»"}},
        {"WithoutACity", R"({"link_url": "https://partner.test/hotel/2"})", false,
         {"https://partner.test/hotel/2 «호텔 예약»"}},
        {"WithoutALink", R"({"hotel_id": 3})", true, {}},
        {"NotAWebAddress", R"j({"link_url": "javascript:alert(1)"})j", true, {}},
    };
    // Keeps the city selected by the load, because the case without a city clears it and the
    // following cases need it back.
    const auto chosen = screen->viewModel->selectedPopularCityForHotel;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pages.clear();
        screen->viewModel->selectedPopularCityForHotel = c.withCity ? chosen : nullptr;
        screen->viewModel->pushHotelDetailHandler(makeModel<KOZHotel>(*JSON::parse(c.hotel)));
        EXPECT_EQ(pages, c.pages);
    }
    pages.clear();
    // The last case left the city selected, yet the page opened from the header's confirm button
    // carries the plain title. The ftp address adds no entry, so the list holds one page after two
    // calls.
    screen->headerView->hotelConfirmButtonHandler("https://partner.test/search?x=1");
    screen->headerView->hotelConfirmButtonHandler("ftp://partner.test/search");
    EXPECT_EQ(pages, std::vector<std::string>{"https://partner.test/search?x=1 «호텔 예약»"});
}

TEST_F(AccommodationHomeScreenTest, TheSheetsStartFromTheHeadersConditionsAndHandThemBack) {
    std::optional<KOZAccommodationHomeViewController::DateRange> shownRange;
    KOZAccommodationHomeViewController::DateHandler dateHandler;
    // Both sheet factories are replaced before the taps that use them. Each notes the conditions
    // it was given and keeps the handler, so the test can answer in the sheet's place, and returns
    // a bare controller for the home to present.
    KOZBaseScreens::shared().makeDateSheet = [&](KOZDateSheetPurpose purpose,
                             const std::optional<KOZAccommodationHomeViewController::DateRange>& range,
                             KOZAccommodationHomeViewController::DateHandler handler) {
            EXPECT_EQ(purpose, KOZDateSheetPurpose::hotelStay);
            shownRange = range;
            dateHandler = std::move(handler);
            return std::make_shared<UIViewController>();
        };
    std::string shownCounts;
    KOZAccommodationScreens::PeopleRoomHandler countsHandler;
    KOZAccommodationScreens::shared().makePeopleRoomSheet =
        [&](std::int64_t adults, std::int64_t children, std::int64_t rooms,
            KOZAccommodationScreens::PeopleRoomHandler handler) {
            shownCounts = std::to_string(adults) + " " + std::to_string(children) + " " + std::to_string(rooms);
            countsHandler = std::move(handler);
            return std::make_shared<UIViewController>();
        };
    open();
    conditions().updateReservationCalendarView(*KOZHotelSearchState::dateFromWireDay("2027-03-02"),
                                               *KOZHotelSearchState::dateFromWireDay("2027-03-05"));
    screen->headerView->hotelCalendarButton.lock()->simulateTap();
    ASSERT_TRUE(shownRange && dateHandler);
    EXPECT_EQ(shownRange->start, "2027-03-02");
    EXPECT_EQ(shownRange->end, std::optional<std::string>("2027-03-05"));
    EXPECT_TRUE(screen->animator);
    EXPECT_EQ(screen->presentedViewController()->modalPresentationStyle, UIModalPresentationStyle::custom);

    // Only a whole range of readable days reaches the header.
    dateHandler(std::nullopt);
    dateHandler(KOZAccommodationHomeViewController::DateRange::date("2027-04-01", std::nullopt));
    dateHandler(KOZAccommodationHomeViewController::DateRange::date("04/01/2027", "2027-04-03"));
    // One check covers the three calls above: no range, a range without an end, and a start day in
    // another format. Had any of them been accepted, the start would have moved.
    EXPECT_EQ(KOZHotelSearchState::wireDay(*conditions().startDate), "2027-03-02");
    dateHandler(KOZAccommodationHomeViewController::DateRange::date("2027-04-01", "2027-04-03"));
    EXPECT_EQ(KOZHotelSearchState::wireDay(*conditions().startDate), "2027-04-01");
    EXPECT_EQ(KOZHotelSearchState::wireDay(*conditions().endDate), "2027-04-03");

    // The date sheet is still presented at this point, so it is dismissed before the next tap
    // presents the counts sheet.
    screen->dismiss(false);
    // Three different numbers in the order adults, children, rooms, so a swapped argument would
    // show in the compared text "3 1 2". The handler below answers in the same order, and the
    // button's title must follow it.
    conditions().updateReservationPeopleRoomView(3, 1, 2);
    screen->headerView->hotelPeopleRoomButton.lock()->simulateTap();
    EXPECT_EQ(shownCounts, "3 1 2");
    ASSERT_TRUE(countsHandler);
    countsHandler(4, 0, 1);
    EXPECT_EQ(conditions().adultReservationCount, 4);
    EXPECT_EQ(conditions().childReservationCount, 0);
    EXPECT_EQ(conditions().roomReservationCount, 1);
    EXPECT_EQ(screen->headerView->hotelPeopleRoomButton.lock()->title(UIControlState::normal),
              std::optional<std::string>("성인 4, 어린이 0 / 객실 1"));
}

TEST_F(AccommodationHomeScreenTest, ARegionChoiceOpensThatPlacesGuesthousesHalfASecondLater) {
    open();
    screen->headerView->koreanLodgeConfirmButton.lock()->simulateTap();
    auto picker = std::dynamic_pointer_cast<KOZSelectRegionViewController>(navigation->presentedViewController());
    ASSERT_TRUE(picker && picker->viewParam);
    EXPECT_FALSE(picker->viewParam->selectedCountry);
    ASSERT_EQ(picker->viewParam->countries.size(), 1u);
    EXPECT_EQ(picker->viewParam->countries[0]->keyName(), "france");

    // Something that is not a country of ours chooses nothing.
    picker->selectHandler(nullptr, nullptr);
    // Runs well past the half-second delay, so a push that was wrongly scheduled would have
    // happened before the stack is counted.
    RunLoop::main().advance(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);

    navigation->dismiss(false);
    settle();
    steps();
    // The local pointer keeps the picker alive after its dismissal, so its handler can still be
    // called. The country is given without a city, and the list must open for the country alone.
    picker->selectHandler(KOZCountry::make("france", std::string("프랑스")), nullptr);
    // The two steps bracket the delay: at 0.4 seconds the home is still alone, and at 0.6 the push
    // is due.
    RunLoop::main().advance(0.4);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    RunLoop::main().advance(0.2);
    runMainUntil([&] { return navigation->viewControllers().size() == 2u; }, 1);
    // If the push has not come, the last controller is still the home, the cast gives null and the
    // assertion below ends the test.
    auto list = std::dynamic_pointer_cast<KOZKoreanLodgeViewController>(navigation->viewControllers().back());
    ASSERT_TRUE(list && list->viewParam);
    EXPECT_TRUE(list->hidesBottomBarWhenPushed);
    EXPECT_EQ(list->viewParam->country->keyName(), "france");
    EXPECT_FALSE(list->viewParam->city);
    const auto* record = lastRecord("select_region");
    ASSERT_TRUE(record);
    EXPECT_EQ(text(record->parameters, "section_name"), "region_navigation");
    EXPECT_EQ(text(record->parameters, "country_name"), "france");
    EXPECT_EQ(text(record->parameters, "city_name"), "<none>");
    ASSERT_FALSE(recorder->clicks.empty());
}

TEST_F(AccommodationHomeScreenTest, AGuesthouseCityOfTheHeaderOrTheMoreRowOpensItsList) {
    open();
    // The city repeats the guesthouse city of kHome and is built only when the load brought a
    // home, so a missing home stops the test at the next assertion.
    auto city = std::dynamic_pointer_cast<KOZCity>(screen->viewModel->accommodationHome
                                                       ? makeModel<KOZCity>(*JSON::parse(
                                                             R"({"id": 21, "key_name": "paris", "name": "파리",
                                                                 "country_key_name": "france", "country_name": "프랑스"})"))
                                                       : nullptr);
    ASSERT_TRUE(city);
    screen->viewModel->selectKoreanLodgeHandler(city);
    runMainUntil([&] { return navigation->viewControllers().size() == 2u; }, 1);
    auto list = std::dynamic_pointer_cast<KOZKoreanLodgeViewController>(navigation->viewControllers().back());
    ASSERT_TRUE(list && list->viewParam && list->viewParam->country);
    // Only a city was handed over, so the list's country, key and name alike, has to come from the
    // city's own country fields.
    EXPECT_EQ(list->viewParam->country->keyName(), "france");
    EXPECT_EQ(list->viewParam->country->name(), "프랑스");
    EXPECT_EQ(list->viewParam->city->keyName(), "paris");

    navigation->popViewController(false);
    steps();
    // The same kind of choice made from the header is recorded under "lodge_main", where the
    // region picker's is under "region_navigation". The record is read with no run of the main
    // loop in between, so it must be made during the call itself and not after a delay.
    screen->headerView->koreanLodgeCityButtonHandler(KOZCountry::make("france", std::string("프랑스")), nullptr);
    const auto* record = lastRecord("select_region");
    ASSERT_TRUE(record);
    EXPECT_EQ(text(record->parameters, "section_name"), "lodge_main");
    EXPECT_EQ(text(record->parameters, "firebase_screen"), "accommodation_lodgemain");
}

}  // namespace

}  // namespace koz_accommodation_home_view_controller_tests
