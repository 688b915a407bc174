/*
 * Checks the tour ticket view model from a JSON answer through to the rows, state changes, cover,
 * analytics and hand-overs that come out of it. The fixture builds a new model over a table, the
 * test server answers one GET with JSON put together from the constants below, and the rows come
 * back as short texts that compare as lists. A load has to finish before rows are read or tapped,
 * since the tap tests find rows by index in the full home. Analytics and hand-overs go into one
 * recorder, so their relative order is checked too.
 */
#include "traveler/features/hotdeals/KOZTourTicketViewModel.h"

#include "HotdealTestSupport.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/UITableView.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/support/RecordingStatistics.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/hotdeals/KOZHotdealsNibs.h"
#include "traveler/features/hotdeals/KOZTourTicketLoaderTableViewCell.h"
#include "traveler/models/catalogue/KOZBannerInOffers.h"
#include "traveler/models/catalogue/KOZExperience.h"
#include "traveler/models/catalogue/KOZMainV2.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/carousel/KOZBaseCollectionViewTableViewCell.h"
#include "traveler/ui/cells/carousel/KOZCountryCityThemeCellViewModel.h"
#include "traveler/ui/cells/carousel/KOZSmallCardCarousels.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZHotdealCellNibs.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketPopularCityCollectionViewTableViewCell.h"
#include "traveler/ui/cells/hotdeals/KOZTourTicketRows.h"

#include <sstream>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_tour_ticket_view_model_tests {

namespace {

using Section = KOZTourTicketViewModel::Section;

// The type and the category code differ by default so that a tap shows which one reaches which
// parameter: offer(101) must give item_category=guide_tour and content_type=tour. Arguments go
// into the JSON unescaped, so they must hold no quotes or backslashes.
std::string offer(int id, const std::string& type = "tour", const std::string& category = "guide_tour") {
    return R"({"id": )" + std::to_string(id) + R"(, "title": "상품", "type": ")" + type +
           R"(", "category_info": {"name": "투어", "code": ")" + category + R"("}})";
}

// These fragments are bare "key": value pairs without outer braces; home() joins them into an
// object. Rows count the entries, so adding a city here changes "cities 2" in the expected lists.
const std::string kCities = R"("popular_cities": [{"name": "오사카", "key_name": "osaka", "country_key_name": "japan"},
                                                   {"name": "방콕", "key_name": "bangkok", "country_key_name": "thailand"}])";
// The second banner has an empty link on purpose: it still counts as a banner in the row, but its
// tap is expected to post and open nothing.
const std::string kBanners = R"("event_banners": [{"id": 41, "link_for_ios": "koz://themes"}, {"id": 42, "link_for_ios": ""}])";
// Built at start-up from offer(), and later read by kHomes and kTaps. Constants in one source file
// are initialized from top to bottom, so the fragments must stay above the tables that use them.
const std::string kGroups = R"("experiences": [{"title": "인기 투어", "offers": [)" + offer(101) + "," +
                            offer(102, "ticket", "ticket") + R"(]}, {"title": "입장권", "offers": [)" + offer(103) + "]}]";
// Theme 14 has no offers and must leave no row at all, neither header nor "more" button. The three
// themes therefore give two blocks of three rows, and theme 15 follows directly after theme 13.
const std::string kFeatured = R"("experience_featured_themes": [
    {"id": 13, "title": "야경", "subtitle": "밤의 도시", "offers": [)" + offer(201) + R"(]},
    {"id": 14, "title": "빈 테마", "offers": []},
    {"id": 15, "title": "미식", "offers": [)" + offer(202) + R"(]}])";
const std::string kMainThemes = R"("main_themes": [{"id": 12, "title": "온천"}, {"id": 16, "title": "가족"}])";
const std::string kCover = R"("main_cover": {"placeholder": "도시, 상품명으로 검색", "urls": {"ios_medium": "https://img.test/c.jpg"}})";

// The separator is added only once something is in the text, so one part gives {a}, two give {a,
// b} and an empty list gives {}.
std::string home(std::initializer_list<std::string> parts) {
    std::string out;
    for (const auto& part : parts) out += (out.empty() ? "" : ", ") + part;
    return "{" + out + "}";
}

// A test name from a case's name: letters and digits kept, the rest "_".
std::string caseName(const std::string& name) {
    std::string out;
    // The cast keeps bytes above 127 from reaching isalnum as negative values, which is undefined
    // behaviour. "no cities and no banners" becomes no_cities_and_no_banners. Two case names that
    // differ only in punctuation would collide, and googletest needs unique names.
    for (char ch : name) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return out;
}

// A row as a short text: its kind and what the home decided for it.
std::string describe(const std::shared_ptr<CellModel>& item) {
    std::ostringstream out;
    // The first cast that succeeds decides the text. A null item fails each cast and ends as "?
    // none", while a row of a kind not listed here shows its reuse identifier, so an unexpected
    // row is readable in a failed comparison.
    if (auto cities = std::dynamic_pointer_cast<KOZTourTicketPopularCityCollectionViewTableViewCellModel>(item)) {
        out << "cities " << cities->cities.size() << " top " << cities->viewConstraintTop;
    } else if (auto banners = std::dynamic_pointer_cast<KOZPagingDotIndicatorTableViewCellModel>(item)) {
        out << "banners " << banners->banners.size() << " top " << banners->viewConstraintTop;
    } else if (auto header = std::dynamic_pointer_cast<KOZCardHeaderTableViewCellModel>(item)) {
        out << "header " << header->topMargin << " " << header->title;
        if (!header->subTitle.empty()) out << " / " << header->subTitle;
        if (header->rightButtonTitle) out << " [" << *header->rightButtonTitle << "]";
    } else if (auto offers = std::dynamic_pointer_cast<KOZSmallOffersType1CollectionViewCellModel>(item)) {
        out << "offers " << offers->offers.size() << " bottom " << offers->margin.bottom;
        // The line is written as its left edge plus how much narrower than the screen it is, which
        // makes the text independent of the screen width: x 16 and a width of SCREEN_WIDTH() - 32
        // give "16+32". A separator without a frame counts as a zero rectangle, and an offers row
        // without a separator prints no line part.
        if (const auto& line = offers->separator) {
            const auto frame = line->frame.value_or(CGRect{});
            out << " line " << frame.origin.x << "+" << (SCREEN_WIDTH() - frame.size.width) << " "
                << (line->color == std::optional<UIColor>(ColorName::gray200.color()) ? "gray200" : "?")
                << (line->isShow ? "" : " hidden");
        }
    } else if (auto more = std::dynamic_pointer_cast<KOZMoreButtonTableViewCellModel>(item)) {
        const auto m = more->viewMargin;
        out << "more " << more->title << " " << more->buttonHeight << " " << m.top << "/" << m.left << "/" << m.bottom
            << "/" << m.right;
    } else if (auto themes = std::dynamic_pointer_cast<KOZCountryCityThemeCellViewModel>(item)) {
        out << "themes " << themes->themes.size();
    } else if (auto loader = std::dynamic_pointer_cast<KOZTourTicketLoaderTableViewCellModel>(item)) {
        out << "loader";
    } else {
        out << "? " << (item ? item->reuseIdentifier : "none");
    }
    return out.str();
}

// Both analytics generations and the hand-overs, in one ordered list: the
// first-generation events of the screen by name, each record by its name and
// the parameters the screen sets.
std::optional<std::string> tourTicketStep(const KOZStatisticsManagerProtocol& value) {
    // Events of another type, and cases of this type not named below, give nullopt instead of a
    // text.
    const auto* event = dynamic_cast<const KOZStatistics::event*>(&value);
    if (!event) return std::nullopt;
    using E = KOZStatistics::event;
    if (const auto* city = std::get_if<E::clickPopularCity>(&event->value))
        return "clickPopularCity " + city->channel + " " + city->city;
    if (const auto* banner = std::get_if<E::clickBanner>(&event->value))
        return "clickBanner " + banner->channel + " " + std::to_string(banner->id);
    if (std::holds_alternative<E::home>(event->value)) return "home";
    return std::nullopt;
}

std::optional<std::string> tourTicketRecord(const FIRAnalytics::LoggedEvent& each) {
    std::string line = each.name;
    // The keys are looked up in this fixed order, so the text doesn't depend on how the event
    // stores its parameters. Absent keys are skipped, and so is a value that is neither text nor
    // an integer; a parameter outside this list never shows in an expected step.
    for (const char* key : {"section_name", "item_id", "item_category", "content_type", "theme_id", "banner_name",
                            "banner_id", "country_name", "city_name"}) {
        const auto found = each.parameters.find(key);
        if (found == each.parameters.end()) continue;
        if (const auto* text = found->second.text()) line += std::string(" ") + key + "=" + *text;
        else if (const auto number = found->second.optInt()) line += std::string(" ") + key + "=" + std::to_string(*number);
    }
    return line;
}

class TourTicketViewModelTest : public RequestTest {
protected:
    // Nibs are cleared and registered before the table registers its cells, and the recorder is
    // installed before the model exists, so nothing the model posts is missed. Each row model that
    // the home can build needs its registration here, or the cell check at the end of the home
    // test has no cell to find.
    void SetUp() override {
        RequestTest::SetUp();
        UINib::unregisterAll();
        registerCellNibs();
        registerCarouselCellNibs();
        registerHotdealsNibs();
        FIRAnalytics::resetForTesting();
        recorder = RecordingStatistics::install(tourTicketStep, tourTicketRecord);
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 2000});
        ext::register_<KOZCardHeaderTableViewCell>(*table);
        ext::register_<KOZTourTicketLoaderTableViewCell>(*table);
        ext::register_<KOZPagingDotIndicatorTableViewCell>(*table);
        ext::register_<KOZTourTicketPopularCityCollectionViewTableViewCell>(*table);
        ext::register_<KOZMoreButtonTableViewCell>(*table);
        // One cell class is registered twice, paired with a different row model each time, because
        // both carousels are shown by the same collection view cell.
        ext::register_<KOZBaseCollectionViewTableViewCell, KOZSmallOffersType1CollectionViewCellModel>(*table);
        ext::register_<KOZBaseCollectionViewTableViewCell, KOZCountryCityThemeCellViewModel>(*table);
        model = KOZTourTicketViewModel::make(KOZTourTicketViewParam{}, table);
        model->updateStateHandlerBlock = [this](RequestState state) { states.push_back(state); };
        // A null cover is noted as "none" and a cover without a placeholder as an empty string, so
        // the two can be told apart. Each call adds an entry, which lets the tests check that the
        // cover is updated exactly once per load.
        model->updateCover = [this](const std::shared_ptr<KOZMainCover>& cover) {
            covers.push_back(cover ? cover->placeholder().value_or("") : "none");
        };
    }
    void TearDown() override {
        // The model goes first, as its handlers capture this fixture. Outstanding requests are
        // then settled and the main loop drained before the statistics are reset, so that late
        // work has run by the time the shared state is cleared.
        model.reset();
        settleRequestsForTesting();
        RunLoop::main().drain();
        KOZStatisticsManager::resetForTesting();
        FIRAnalytics::resetForTesting();
        UINib::unregisterAll();
    }
    // The status is the envelope's own, and a failure gets a message while 200 gets an empty one.
    // The reply stays in place until the next call, so several loads can follow one answerWith().
    static void answerWith(const std::string& data, int status = 200) {
        apiServer().setReply("GET /v2/experiences", ApiTestServer::envelope(status, status == 200 ? "" : "실패", data));
    }
    // Loads once and waits for the answer to be handled.
    bool load(bool scrollToTop = false) {
        // The earlier count keeps an old "loaded" from ending the wait: after one load states
        // holds isLoading and loaded, so the second waits for more than 2 entries with loaded at
        // the end. A failed answer also ends in loaded, so true means handled, not succeeded;
        // model->experience tells the two apart.
        const auto before = states.size();
        model->requestExperiences(scrollToTop);
        return runMainUntil([&] { return states.size() > before && states.back() == RequestState::loaded; });
    }
    std::vector<std::string> rows(Section section) const {
        std::vector<std::string> out;
        for (const auto& item : model->dataSource->section(static_cast<int>(section))->items) out.push_back(describe(item));
        return out;
    }
    // Gives null when the row at that index is of another kind, so an index that no longer fits
    // the built rows shows up as a null pointer and not as a wrong model.
    template <class Model>
    std::shared_ptr<Model> row(int index) const {
        return std::dynamic_pointer_cast<Model>(
            model->dataSource->item(IndexPath(index, static_cast<int>(Section::contents))));
    }
    // The hand-overs of the screen, noted in the recorder's order.
    void takeHandOvers() {
        // The handlers hold the recorder itself and not the fixture. Writing into the same list as
        // the analytics is what makes "posted first, handed over second" visible.
        auto r = recorder;
        model->pushOfferlistHandler = [r](const std::shared_ptr<KOZMainV2CityProtocol>& city) {
            r->note("pushOfferlist " + city->keyName());
        };
        model->pushOfferDetailHandler = [r](const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
            r->note("pushOfferDetail " + std::to_string(offer->ID()));
        };
        model->themeSelectHandler = [r](const std::shared_ptr<KOZThemeProtocol>& theme) {
            r->note("themeSelect " + std::to_string(theme->ID()));
        };
        model->pushMoreThemeHandler = [r] { r->note("pushMoreTheme"); };
    }

    std::shared_ptr<RecordingStatistics> recorder;
    std::shared_ptr<UITableView> table;
    std::shared_ptr<KOZTourTicketViewModel> model;
    std::vector<RequestState> states;
    std::vector<std::string> covers;
};

struct HomeCase {
    const char* name;
    std::string answer;
    std::vector<std::string> contents;
    std::string cover;
};

class TourTicketHomes : public TourTicketViewModelTest, public WithCase<HomeCase> {};

// The first header's top margin depends on what stands above it: 32 after cities or banners, 22
// when it opens the list, 25 for later headers. With only kGroups the texts therefore start with
// "header 22" and go on with "header 25". Offers of a group carry a separator line and a bottom of
// 10; those of a featured theme have a bottom of 5, no line, and a "more" row beneath.
const HomeCase kHomes[] = {
    {"everything",
     home({kCover, kCities, kBanners, kGroups, kFeatured, kMainThemes}),
     {"cities 2 top 22.5", "banners 2 top 31.5", "header 32 인기 투어", "offers 2 bottom 10 line 16+32 gray200",
      "header 25 입장권", "offers 1 bottom 10 line 16+32 gray200", "header 25 야경 / 밤의 도시", "offers 1 bottom 5",
      "more 더 보기 40 0/16/24/16", "header 25 미식", "offers 1 bottom 5", "more 더 보기 40 0/16/24/16",
      "header 25 테마 여행 [테마 더 보기]", "themes 2"},
     "도시, 상품명으로 검색"},
    {"no cities and no banners", home({kGroups}),
     {"header 22 인기 투어", "offers 2 bottom 10 line 16+32 gray200", "header 25 입장권",
      "offers 1 bottom 10 line 16+32 gray200"},
     "none"},
    {"only banners before the themes", home({kBanners, kMainThemes}),
     {"banners 2 top 31.5", "header 32 테마 여행 [테마 더 보기]", "themes 2"}, "none"},
    {"cities before a featured theme", home({kCities, kFeatured}),
     {"cities 2 top 22.5", "header 32 야경 / 밤의 도시", "offers 1 bottom 5", "more 더 보기 40 0/16/24/16",
      "header 25 미식", "offers 1 bottom 5", "more 더 보기 40 0/16/24/16"},
     "none"},
    {"every list present and empty",
     R"({"popular_cities": [], "event_banners": [], "experiences": [], "experience_featured_themes": [], "main_themes": []})",
     {}, "none"},
    {"no keys at all", "{}", {}, "none"},
};

// Compares whole lists, so an additional row, a second cover update or a repeated state fails as
// surely as a missing one. Empty lists and absent keys are successful answers: they give no rows,
// yet model->experience is set.
CASE_TEST(TourTicketHomes, AnAnswerBuildsTheHomesRowsInOrder) {
    const auto& c = GetParam();
    answerWith(c.answer);
    ASSERT_TRUE(load());
    EXPECT_EQ(rows(Section::contents), c.contents);
    EXPECT_TRUE(rows(Section::header).empty());
    EXPECT_EQ(covers, std::vector<std::string>{c.cover});
    EXPECT_EQ(states, (std::vector<RequestState>{RequestState::isLoading, RequestState::loaded}));
    EXPECT_TRUE(model->experience);
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /v2/experiences"});
    // The load is expected to post just the "home" event; building rows and covers must add no
    // step of its own.
    EXPECT_EQ(recorder->steps(), std::vector<std::string>{"home"});
    // Every row the home built has a registered cell that takes its model.
    for (int index = 0; index < table->numberOfRows(static_cast<int>(Section::contents)); ++index)
        EXPECT_NE(table->cellForRow(IndexPath(index, static_cast<int>(Section::contents))), nullptr) << index;
}

INSTANTIATE_CASES(Homes, TourTicketHomes, kHomes,
                  [](const auto& info) { return caseName(info.param.name); });

TEST_F(TourTicketViewModelTest, NewAnswersReplaceTheRowsAndFailuresOrEmptyAnswersLeaveAnEmptyLoadedHome) {
    // A new view model has both sections, empty, and has not loaded.
    EXPECT_EQ(model->dataSource->sections().size(), 2u);
    EXPECT_TRUE(rows(Section::header).empty() && rows(Section::contents).empty());
    EXPECT_EQ(model->state(), RequestState::notLoaded);
    EXPECT_EQ(KOZTourTicketViewModel::section(1), Section::contents);
    EXPECT_EQ(KOZTourTicketViewModel::section(2), std::nullopt);
    // Puts the loader row in the header section by hand, so that the checks after the load prove
    // that an answer takes it away.
    model->setupDataSource();
    model->addLoaderCell();
    ASSERT_EQ(rows(Section::header), std::vector<std::string>{"loader"});
    const auto full = home({kCover, kCities, kBanners, kGroups, kFeatured, kMainThemes});
    answerWith(full);
    ASSERT_TRUE(load());
    const auto first = rows(Section::contents);
    // Two rows for cities and banners, two for each of the 2 groups, three for each of the 2
    // featured themes that have offers, and two for the main themes: 2 + 4 + 6 + 2 = 14.
    ASSERT_EQ(first.size(), 14u);
    EXPECT_TRUE(rows(Section::header).empty());
    ASSERT_TRUE(load());
    EXPECT_EQ(rows(Section::contents), first);  // loading twice gives the rows once

    // One answer fails with status 500, the other succeeds but carries null as its data. Both must
    // end alike: no rows, no experience, a null cover and the loaded state.
    struct Case { const char* name; std::string data; int status; } cases[] = {
        {"failure", "{}", 500},
        {"an answer without a home", "null", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a filled home, since an empty list afterwards proves clearing only
        // if there were rows before.
        answerWith(full);
        ASSERT_TRUE(load());
        covers.clear();
        answerWith(c.data, c.status);
        ASSERT_TRUE(load());
        EXPECT_TRUE(rows(Section::contents).empty());
        EXPECT_FALSE(model->experience);
        EXPECT_EQ(covers, std::vector<std::string>{"none"});
        EXPECT_EQ(model->state(), RequestState::loaded);
    }
}

TEST_F(TourTicketViewModelTest, AnAnswerForAGoneOrReplacedRequestIsDropped) {
    answerWith(home({kCities}));
    // Both requests reach the server, but only the later one may be handled: loaded is counted
    // once, and the cities row stands once. Draining after the second arrival gives a wrongly
    // accepted first answer the chance to show.
    model->requestExperiences();
    model->requestExperiences();
    ASSERT_TRUE(waitForRequests(2));
    RunLoop::main().drain();
    EXPECT_EQ(rows(Section::contents), std::vector<std::string>{"cities 2 top 22.5"});
    EXPECT_EQ(std::count(states.begin(), states.end(), RequestState::loaded), 1);

    // A request under way must not own the model. Dropping the fixture's pointer right after the
    // call has to destroy it, while the request itself still goes out as the third one.
    std::weak_ptr<KOZTourTicketViewModel> gone = model;
    model->requestExperiences();
    model.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(waitForRequests(3));
}

TEST_F(TourTicketViewModelTest, OnlyAScrollToTopRequestReturnsTheTableToItsTopOnTheNextTurn) {
    answerWith(home({kCities}));
    struct Case { const char* name; bool toTop; CGFloat y; } cases[] = {{"to the top", true, 0}, {"stays", false, 300}};
    // Room below the short content, so 300 is a place the table can rest
    // whether the answer is reloaded on that next turn or later: a table
    // keeps its offset within its content at every reload.
    table->setContentInset(UIEdgeInsets{0, 0, 2300, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table->setContentOffset(CGPoint{0, 300});
        model->requestExperiences(c.toTop);
        // The call itself must not move the table; the jump is due one main loop turn later, and
        // only for a request made with true.
        EXPECT_EQ(table->contentOffset().y, 300);
        RunLoop::main().runOnce();
        EXPECT_EQ(table->contentOffset().y, c.y);
        // Lets the request finish before the next case sets its offset, so a late reload can't
        // disturb it.
        ASSERT_TRUE(runMainUntil([&] { return model->state() == RequestState::loaded; }));
    }
}

struct TapCase {
    const char* name;
    // Taps one row of the full home.
    std::function<void(TourTicketViewModelTest&)> tap;
    std::vector<std::string> steps;
};

// The fixture's row() is protected and the tap lambdas are not members, so this class offers it
// publicly as at(). The casts in the table hold because the only test that runs these taps is
// defined on this class.
class TourTicketTaps : public TourTicketViewModelTest, public WithCase<TapCase> {
public:
    template <class Model>
    std::shared_ptr<Model> at(int index) const { return row<Model>(index); }
};

using Carousel = KOZSmallOffersType1CollectionViewCellModel;

// Indexes refer to the full home: 0 cities, 1 banners, 2 to 5 the two groups, 6 to 8 and 9 to 11
// the featured themes, 12 the theme header, 13 the themes. A row added or removed in front shifts
// the indexes after it. An empty list of steps means the tap must leave no trace.
const TapCase kTaps[] = {
    {"popular city", [](TourTicketViewModelTest& t) {
         auto cities = static_cast<TourTicketTaps&>(t).at<KOZTourTicketPopularCityCollectionViewTableViewCellModel>(0);
         cities->touchHandler(cities->cities.at(1));
     },
     {"clickPopularCity tourticket_main bangkok",
      "select_region section_name=popular_region country_name=thailand city_name=bangkok", "pushOfferlist bangkok"}},
    {"banner with a link", [](TourTicketViewModelTest& t) {
         auto banners = static_cast<TourTicketTaps&>(t).at<KOZPagingDotIndicatorTableViewCellModel>(1);
         banners->touchButtonHandler(banners->banners.at(0));
     },
     {"click_banner banner_name=main banner_id=41", "clickBanner tourticket_main 41", "open koz://themes"}},
    {"banner without a link", [](TourTicketViewModelTest& t) {
         auto banners = static_cast<TourTicketTaps&>(t).at<KOZPagingDotIndicatorTableViewCellModel>(1);
         banners->touchButtonHandler(banners->banners.at(1));
     },
     {}},
    {"group offer", [](TourTicketViewModelTest& t) {
         auto offers = static_cast<TourTicketTaps&>(t).at<Carousel>(3);
         offers->touchHandler(offers->offers.at(1));
     },
     {"select_offer section_name=인기 투어 item_id=102 item_category=ticket content_type=ticket", "pushOfferDetail 102"}},
    {"group offer wished", [](TourTicketViewModelTest& t) {
         auto offers = static_cast<TourTicketTaps&>(t).at<Carousel>(3);
         offers->wishActionCompleteHandler(offers->offers.at(0), true);
     },
     {"add_to_wishlist section_name=인기 투어 item_id=101 item_category=guide_tour content_type=tour"}},
    {"group offer unwished", [](TourTicketViewModelTest& t) {
         auto offers = static_cast<TourTicketTaps&>(t).at<Carousel>(3);
         offers->wishActionCompleteHandler(offers->offers.at(0), false);
     },
     {}},
    {"featured theme offer", [](TourTicketViewModelTest& t) {
         auto offers = static_cast<TourTicketTaps&>(t).at<Carousel>(7);
         offers->touchHandler(offers->offers.at(0));
     },
     {"select_offer section_name=야경 item_id=201 item_category=guide_tour content_type=tour", "pushOfferDetail 201"}},
    {"featured theme offer wished", [](TourTicketViewModelTest& t) {
         auto offers = static_cast<TourTicketTaps&>(t).at<Carousel>(10);
         offers->wishActionCompleteHandler(offers->offers.at(0), true);
     },
     {"add_to_wishlist section_name=미식 item_id=202 item_category=guide_tour content_type=tour"}},
    {"featured theme more", [](TourTicketViewModelTest& t) {
         // Row 11 ends the second featured block, so it must hand over theme 15; the dropped theme
         // 14 takes up no index.
         static_cast<TourTicketTaps&>(t).at<KOZMoreButtonTableViewCellModel>(11)->moreHandler();
     },
     {"click_more section_name=미식", "themeSelect 15"}},
    {"theme travel more", [](TourTicketViewModelTest& t) {
         static_cast<TourTicketTaps&>(t).at<KOZCardHeaderTableViewCellModel>(12)->rightButtonSelectHandler();
     },
     {"click_moretheme section_name=theme_tirp", "pushMoreTheme"}},
    {"theme travel theme", [](TourTicketViewModelTest& t) {
         auto themes = static_cast<TourTicketTaps&>(t).at<KOZCountryCityThemeCellViewModel>(13);
         themes->selectHandler(themes->themes.at(1));
     },
     {"select_theme section_name=theme_trip theme_id=16", "themeSelect 16"}},
};

// Every tap posts its analytics in order, then hands over.
CASE_TEST(TourTicketTaps, ATapPostsItsAnalyticsThenHandsOver) {
    const auto& c = GetParam();
    answerWith(home({kCover, kCities, kBanners, kGroups, kFeatured, kMainThemes}));
    ASSERT_TRUE(load());
    // The taps below reach into the home's rows: without the home there is nothing to tap.
    ASSERT_TRUE(model->experience);
    takeHandOvers();
    auto r = recorder;
    // Stands in for the screen behind the link and notes the opening in the shared list, which
    // puts it in order with the banner's two analytics steps.
    navigator().handle("koz://themes", [r](const URLConvertible& url, const URLMatchValues&, const std::any&) {
        r->note("open " + url.urlStringValue());
        return true;
    });
    // Drops the "home" step of the load, leaving only what the tap causes.
    recorder->forget();
    c.tap(*this);
    EXPECT_EQ(recorder->steps(), c.steps);

    // Takes back the handler set above, which holds the recorder through its capture.
    navigator().handle("koz://themes", nullptr);
}

INSTANTIATE_CASES(Taps, TourTicketTaps, kTaps,
                  [](const auto& info) { return caseName(info.param.name); });

TEST_F(TourTicketViewModelTest, TapsAfterTheViewModelIsGonePostTheirAnalyticsAndHandOverNothing) {
    answerWith(home({kCities, kFeatured, kMainThemes}));
    ASSERT_TRUE(load());
    takeHandOvers();
    // These pointers keep the row models alive after the view model is gone, as a tap on a row
    // still on screen would. Without banners and groups the home is shorter: the first "more" is
    // row 3 and the theme header row 7.
    auto cities = row<KOZTourTicketPopularCityCollectionViewTableViewCellModel>(0);
    auto more = row<KOZMoreButtonTableViewCellModel>(3);
    auto header = row<KOZCardHeaderTableViewCellModel>(7);
    ASSERT_TRUE(cities && more && header);
    model.reset();
    recorder->forget();
    cities->touchHandler(cities->cities.at(0));
    more->moreHandler();
    header->rightButtonSelectHandler();
    // The analytics need nothing from the model, so they still appear; the pushOfferlist,
    // themeSelect and pushMoreTheme notes must be absent, although the handlers had been set.
    EXPECT_EQ(recorder->steps(),
              (std::vector<std::string>{"clickPopularCity tourticket_main osaka",
                                        "select_region section_name=popular_region country_name=japan city_name=osaka",
                                        "click_more section_name=야경", "click_moretheme section_name=theme_tirp"}));
}

// An added wish writes the debug line of its block before its analytics; a
// removed one writes nothing.
TEST_F(TourTicketViewModelTest, AnAddedWishWritesItsBlocksDebugLine) {
    answerWith(home({kGroups, kFeatured}));
    ASSERT_TRUE(load());
    auto group = row<KOZSmallOffersType1CollectionViewCellModel>(1);
    auto featured = row<KOZSmallOffersType1CollectionViewCellModel>(5);
    ASSERT_TRUE(group && featured);
    // Capture starts after the load, so lines written while loading don't count. The removals come
    // first, because the check for an empty log would be worthless once an added wish has written
    // its line.
    ScopedKOZLogCapture log;
    group->wishActionCompleteHandler(group->offers.at(0), false);
    featured->wishActionCompleteHandler(featured->offers.at(0), false);
    EXPECT_TRUE(log.lines().empty());
    group->wishActionCompleteHandler(group->offers.at(0), true);
    featured->wishActionCompleteHandler(featured->offers.at(0), true);
    std::vector<std::string> testLines;
    for (const auto& line : log.lines())
        if (line.find("test log") != std::string::npos) testLines.push_back(line);
    // The order follows the taps: the group block writes 888 and the featured block 999, which
    // shows which of the two handlers ran.
    ASSERT_EQ(testLines.size(), 2u);
    EXPECT_NE(testLines[0].find("KOZStatisticsData test log 888"), std::string::npos);
    EXPECT_NE(testLines[1].find("KOZStatisticsData test log 999"), std::string::npos);
}

}  // namespace

}  // namespace koz_tour_ticket_view_model_tests
