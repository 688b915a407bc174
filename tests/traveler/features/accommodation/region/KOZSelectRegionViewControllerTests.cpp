/*
 * Opens the region picker on countries parsed from JSON and checks its two tables as strings,
 * along with the key names its handler receives. A country tap changes which cities are listed,
 * while a city tap reports the browsed country with that city and closes the picker. Most tests go
 * through open(), then the tap helpers, then closed(), which moves the clock forward before it
 * looks. The last two build their own controller to check how the view model's handler and state
 * reach the screen.
 */
#include "traveler/features/accommodation/region/KOZSelectRegionViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/BarClearance.h"
#include "tests/support/FrameReading.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TestSupport.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_select_region_view_controller_tests {

namespace {

using modeltest::parse;

std::shared_ptr<KOZCountryProtocol> country(const std::string& json) { return makeModel<KOZCountry>(parse(json)); }
std::shared_ptr<KOZCityProtocol> city(const std::string& json) { return makeModel<KOZCity>(parse(json)); }

const std::string kJapan = R"({"key_name": "japan", "name": "일본", "city_infos": [
    {"id": 11, "key_name": "tokyo", "name": "도쿄"}, {"id": 12, "key_name": "osaka", "name": "오사카"}]})";
const std::string kVietnam = R"({"key_name": "vietnam", "name": "베트남", "city_infos": [{"id": 21, "key_name": "danang", "name": "다낭"}]})";
// Without city_infos the city table still has one row, the one for the whole country.
const std::string kLaos = R"({"key_name": "laos", "name": "라오스"})";

// The picker presented from a navigation stack in the key window, as the
// guesthouse list and the home open it, on the manual clock.
class SelectRegionScreenTest : public ScreenTest {
protected:
    SelectRegionScreenTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // Registered before any picker is made, so the nibs are there when its view and cells
        // load. The registry is shared by the whole program, hence the unregisterAll() in
        // TearDown.
        registerAccommodationNibs();
    }
    void TearDown() override {
        picker.reset();
        ScreenTest::TearDown();
        UINib::unregisterAll();
    }
    // Countries and choices come as JSON; an empty optional leaves that selection unset. The
    // chosen country is parsed separately from the listed one, so the two are different objects
    // and the picker can't match them by pointer.
    void open(std::vector<std::string> countries, std::optional<std::string> chosenCountry = std::nullopt,
              std::optional<std::string> chosenCity = std::nullopt) {
        window.show(stack);
        picker = std::make_shared<KOZSelectRegionViewController>();
        KOZSelectRegionViewParam param;
        for (const auto& json : countries) param.countries.push_back(country(json));
        if (chosenCountry) param.selectedCountry = country(*chosenCountry);
        if (chosenCity) param.selectedCity = city(*chosenCity);
        picker->viewParam = param;
        picker->hidesBottomBarWhenPushed = true;
        picker->selectHandler = [this](const std::shared_ptr<KOZCountryProtocol>& c,
                                       const std::shared_ptr<KOZCityProtocol>& t) {
            // Either argument may be null and is then written as "-": Laos without a city gives
            // "laos/-", and nothing chosen gives "-/-".
            handed.push_back((c ? c->keyName() : std::string("-")) + "/" + (t ? t->keyName() : std::string("-")));
        };
        stack->present(picker, false);
        RunLoop::main().drain();
        RunLoop::main().advance(0.11);  // the city rows take their marks
    }
    // The visible rows of a table as titles, a checked city row with "*",
    // the table's selected row with ">".
    static std::string shownRows(UITableView& table) {
        std::string out;
        const auto selected = table.indexPathForSelectedRow();
        for (int row = 0; row < table.numberOfRows(0); ++row) {
            auto cell = table.cellForRow(IndexPath(row, 0));
            if (!out.empty()) out += "|";
            if (selected && selected->row == row) out += ">";
            // The cell's type decides the format, since one reader serves both tables. A missing
            // cell casts to null twice and adds no title.
            if (auto each = std::dynamic_pointer_cast<KOZSelectRegionCityTableViewCell>(cell))
                out += each->titleLabel.lock()->text().value_or("") +
                       (each->checkImageView.lock()->isHidden() ? "" : "*");
            else if (auto each = std::dynamic_pointer_cast<KOZSelectRegionCountryTableViewCell>(cell))
                out += each->titleLabel.lock()->text().value_or("");
        }
        return out;
    }
    std::string countries() { return shownRows(*picker->countryTableView()); }
    std::string cities() {
        // City marks arrive on a short delay, so the clock moves past it before the rows are read.
        RunLoop::main().advance(0.11);
        return shownRows(*picker->cityTableView());
    }
    // Calls the picker's delegate method directly instead of touching a cell, which lets a test
    // pass a row that doesn't exist.
    void tapCountry(int row) { picker->didSelectRowAt(*picker->countryTableView(), IndexPath(row, 0)); }
    void tapCity(int row) { picker->didSelectRowAt(*picker->cityTableView(), IndexPath(row, 0)); }
    // Not a plain getter: it moves the clock one second, so a dismissal still under way can
    // finish. A false result therefore means that the picker stayed open through that second.
    bool closed() {
        RunLoop::main().advance(1);
        RunLoop::main().drain();
        return stack->presentedViewController() == nullptr;
    }

    std::shared_ptr<UINavigationController> stack =
        std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
    std::shared_ptr<KOZSelectRegionViewController> picker;
    std::vector<std::string> handed;
};

// Countries and choices are JSON text, while the expected rows use the notation of shownRows().
struct OpeningCase {
    const char* name;
    std::vector<std::string> countries;
    std::optional<std::string> chosenCountry;
    std::optional<std::string> chosenCity;
    const char* countryRows;
    const char* cityRows;
};

class SelectRegionOpeningTest : public SelectRegionScreenTest, public WithCase<OpeningCase> {};

CASE_TEST(SelectRegionOpeningTest, TheChosenCountrysRowIsSelectedAndItsCitiesMarked) {
    const auto& c = GetParam();
    open(c.countries, c.chosenCountry, c.chosenCity);
    EXPECT_EQ(countries(), c.countryRows);
    EXPECT_EQ(cities(), c.cityRows);
    EXPECT_TRUE(handed.empty());
}

// The entries copy kJapan and kVietnam during start-up, so this table must stay below those
// strings. With no city chosen the first row carries the mark; with 다낭 chosen the mark moves there
// and the first row loses it.
const OpeningCase kOpenings[] = {
    {"fromTheHomeWithNothingChosen", {kJapan, kVietnam}, std::nullopt, std::nullopt, ">일본|베트남",
     "일본 전체*|도쿄|오사카"},
    {"anUnlistedCountryTakesTheFirst", {kJapan, kVietnam}, R"({"key_name": "peru"})", std::nullopt, ">일본|베트남",
     "일본 전체*|도쿄|오사카"},
    {"fromTheListWithACountryAndCity", {kJapan, kVietnam}, kVietnam, R"({"id": 21, "key_name": "danang"})",
     "일본|>베트남", "베트남 전체|다낭*"},
    {"noCountries", {}, std::nullopt, std::nullopt, "", "전체 지역*"},
};

INSTANTIATE_CASES(Inputs, SelectRegionOpeningTest, kOpenings,
                  [](const testing::TestParamInfo<OpeningCase>& info) { return info.param.name; });

// The close button and the two lists stand below the status bar, the
// lists down to the screen's bottom edge.
TEST_F(SelectRegionScreenTest, ItsButtonAndListsStandBelowTheStatusBarAtScreenWidth) {
    open({kJapan, kVietnam});
    // Frames are only meaningful once layout has run, so it is forced before they are read.
    picker->view()->window()->layoutIfNeeded();
    EXPECT_EQ(bar_clearance::underBars(*picker), std::vector<std::string>{});
    const CGSize size = UIWindow::screenBounds().size;
    using frame_reading::frameText;
    using frame_reading::onScreen;
    // The button ends at the right edge, and its top of 20 plus its height of 56 gives the 76
    // where both lists begin. The country list takes 140 points of width and the city list the
    // rest: 235 on a screen 375 wide.
    EXPECT_EQ(frameText(onScreen(*picker->closeButton.lock())), frameText({size.width - 56, 20, 56, 56}));
    EXPECT_EQ(frameText(onScreen(*picker->countryTableView())), frameText({0, 76, 140, size.height - 76}));
    EXPECT_EQ(frameText(onScreen(*picker->cityTableView())), frameText({140, 76, size.width - 140, size.height - 76}));
}

TEST_F(SelectRegionScreenTest, CountryTapsOnlyBrowseAndACityTapHandsTheBrowsedCountryBackOnceAndCloses) {
    open({kJapan, kVietnam}, kJapan, R"({"id": 12, "key_name": "osaka"})");
    EXPECT_EQ(cities(), "일본 전체|도쿄|오사카*");
    tapCountry(0);  // already chosen: nothing
    EXPECT_EQ(cities(), "일본 전체|도쿄|오사카*");
    tapCountry(1);
    EXPECT_EQ(cities(), "베트남 전체|다낭") << "the chosen city stays chosen, so nothing is marked here";
    // Checked after a full second, so a country tap that closed the picker late would be caught
    // too.
    EXPECT_FALSE(closed());
    EXPECT_TRUE(handed.empty());
    // Row 0 stands for the whole country, so row 1 is its first city. The result names vietnam
    // although the picker opened on japan.
    tapCity(1);
    EXPECT_EQ(handed, std::vector<std::string>{"vietnam/danang"});
    EXPECT_TRUE(closed());
}

TEST_F(SelectRegionScreenTest, TheAllRowHandsBackTheCountryWithoutACity) {
    open({kJapan, kLaos});
    tapCountry(1);
    EXPECT_EQ(cities(), "라오스 전체");
    tapCity(0);
    EXPECT_EQ(handed, std::vector<std::string>{"laos/-"});
    EXPECT_TRUE(closed());
}

TEST_F(SelectRegionScreenTest, WithoutCountriesTheOnlyRowHandsBackNothingChosen) {
    open({});
    // The handler is still called, with both arguments null, so an empty list ends in a reported
    // choice and not in silence.
    tapCity(0);
    EXPECT_EQ(handed, std::vector<std::string>{"-/-"});
    EXPECT_TRUE(closed());
}

TEST_F(SelectRegionScreenTest, TheCloseButtonAndStaleTapsHandNothingBack) {
    open({kJapan});
    // One country with two cities makes three city rows, so row 7 is out of range. Neither this
    // tap nor the next may close the picker or reach the handler.
    tapCity(7);                                   // no such row
    tapCountry(-1);                               // nor this one
    ASSERT_TRUE(picker->closeButton.lock());
    EXPECT_EQ(picker->closeButton.lock()->accessibilityIdentifier(), "region.close");
    ASSERT_TRUE(picker->closeButton.lock()->simulateTap());
    EXPECT_TRUE(closed());
    EXPECT_TRUE(handed.empty());
}

TEST_F(SelectRegionScreenTest, EveryRowIs56PointsAndTheHandlerForDataReachesTheViewModel) {
    int calls = 0;
    auto made = std::make_shared<KOZSelectRegionViewController>();
    made->viewParam = KOZSelectRegionViewParam{};
    made->updatedDataHandler = [&](const auto&) { ++calls; };
    // This controller is never presented, so loading its view by hand is what creates the view
    // model checked below.
    made->loadViewIfNeeded();
    ASSERT_TRUE(made->viewModel);
    ASSERT_TRUE(made->viewModel->updatedDataHandler);
    made->viewModel->updatedDataHandler(std::nullopt);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(made->heightForRowAt(*made->countryTableView(), IndexPath(0, 0)), 56);
    // Row 3 doesn't exist without countries; the height is the same whatever the row.
    EXPECT_EQ(made->heightForRowAt(*made->cityTableView(), IndexPath(3, 0)), 56);
    EXPECT_EQ(made->state(), RequestState::notLoaded);
}

TEST_F(SelectRegionScreenTest, TheViewModelsLoadingStateShowsTheIndicatorAndTheBarShowsInAStack) {
    auto inStack = std::make_shared<KOZSelectRegionViewController>();
    inStack->viewParam = KOZSelectRegionViewParam{};
    auto own = std::make_shared<UINavigationController>(inStack);
    // Hidden beforehand, so a visible bar after presenting shows that the picker brought it back.
    own->setNavigationBarHidden(true, false);
    window.show(stack);
    stack->present(own, false);
    RunLoop::main().drain();
    EXPECT_FALSE(own->isNavigationBarHidden());
    EXPECT_TRUE(own->navigationBar()->isTranslucent);

    ASSERT_TRUE(inStack->viewModel);
    // No drain follows the state changes: the controller's state and the indicator must follow the
    // view model within the call itself.
    inStack->viewModel->setState(RequestState::isLoading);
    EXPECT_EQ(inStack->state(), RequestState::isLoading);
    ASSERT_TRUE(inStack->indicator);
    EXPECT_TRUE(inStack->indicator->isAnimating());
    inStack->viewModel->setState(RequestState::loaded);
    EXPECT_EQ(inStack->state(), RequestState::loaded);
    EXPECT_FALSE(inStack->indicator->isAnimating());
}

}  // namespace

}  // namespace koz_select_region_view_controller_tests
