#include "traveler/features/places/KOZCountryTopViewController.h"

#include "tests/traveler/features/places/PlacesTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/Storyboard.h"
#include "traveler/features/places/KOZPlacesScreens.h"
#include "traveler/ui/base/KOZPhotoDetailScreen.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/ui/gallery/GalleryViewController.h"
#include "traveler/ui/gallery/KOZPhotoLayerHeaderView.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controls/UIButton.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZCountries.h"

#include <algorithm>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_country_top_view_controller_tests {

namespace {

using namespace places_test;
using Section = KOZCountryTopViewController::Section;

const std::string kJapan = R"({"key_name": "jp", "name": "일본", "featured": true, "hello_message": "こんにちは",
    "external_hotel_url": "https://hotel.example/jp",
    "city_infos": [{"id": 1, "key_name": "osaka", "name": "오사카"}, {"id": 2, "key_name": "tokyo"}],
    "themes": [{"title": "맛집", "offers": [{"id": 5, "title": "라멘"}, {"id": 6, "title": "스시"}]}],
    "photo_reviews": [{"id": 1, "photo": {"urls": {"medium": "https://img.example/1.jpg"}}}, {"id": 2},
                      {"id": 3, "photo": {"urls": {"small": "https://img.example/3s.jpg"}}},
                      {"id": 4, "photo": {"urls": {"medium": "https://img.example/4.jpg"}}}]})";

std::shared_ptr<KOZCountryProtocol> country(const std::string& json) {
    return makeModel<KOZCountry>(*JSON::parse(json));
}

// Stands in for the review-photo viewer under its scene name: keeps what the
// page hands it.
class RecordingPhotoViewer : public UIViewController, public KOZPhotoDetailScreen {
public:
    void setupData(const KOZPhotoDetailSetup& given) override { setup = given; }
    void setDelegate(std::shared_ptr<KOZPhotoDetailViewControllerDelegate> opener) override { delegate = opener; }
    KOZPhotoDetailSetup setup;
    std::shared_ptr<KOZPhotoDetailViewControllerDelegate> delegate;
};

class CountryTopTest : public PlacesTest {
protected:
    void SetUp() override {
        PlacesTest::SetUp();
        registerCountryTopNibs();
        registerCountryListForRegionNibs();
        auto& routes = KOZPlacesScreens::shared();
        routes.offerList = [this](UIViewController&, const Parameters::OfferList::ListType& type) {
            const auto* tab = type.as<Parameters::OfferList::ListType::offerListTab>();
            ASSERT_TRUE(tab);
            analytics->note("offers " + (tab->country ? tab->country->keyName() : "-") + " " +
                            (tab->city ? tab->city->keyName() : "-"));
        };
        routes.offer = [this](UIViewController&, const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
            analytics->note("offer " + std::to_string(offer->ID()));
        };
    }
    void TearDown() override {
        page.reset();
        PlacesTest::TearDown();
    }

    void open(const std::string& key, const std::string& data = kJapan) {
        apiServer().setReply("GET /v2/countries/" + key, ApiTestServer::envelope(200, "", data));
        page = std::make_shared<KOZCountryTopViewController>();
        page->countryKeyName = key;
        navigation->pushViewController(page, false);
        page->loadViewIfNeeded();
    }
    bool waitForCountry() {
        return runMainUntil([&] { return page->country() != nullptr; });
    }
    std::vector<int> rows() {
        std::vector<int> counts;
        for (int section = 0; section < page->numberOfSections(*page->tableView); ++section)
            counts.push_back(page->numberOfRowsInSection(*page->tableView, section));
        return counts;
    }
    template <class Cell>
    std::shared_ptr<Cell> cell(Section section, int row) {
        return std::dynamic_pointer_cast<Cell>(
            page->cellForRowAt(*page->tableView, IndexPath(row, static_cast<int>(section))));
    }
    std::string title(Section section) {
        auto row = cell<KOZCountryTopTitleTableViewCell>(section, 0);
        return row ? row->titleLabel.lock()->text().value_or("-") : "<none>";
    }

    std::shared_ptr<KOZCountryTopViewController> page;
};

TEST_F(CountryTopTest, LoadsTheCountryByItsKeyAndFillsFourSections) {
    open("jp");
    EXPECT_EQ(rows(), (std::vector<int>{0, 0, 0, 0})) << "nothing before the answer";
    ASSERT_TRUE(waitForCountry());
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /v2/countries/jp"});
    EXPECT_TRUE(apiServer().requests().front().query.empty());
    EXPECT_EQ(rows(), (std::vector<int>{3, 4, 2, 2}));
    EXPECT_EQ(page->countryName, std::optional<std::string>("일본"));
    EXPECT_EQ(title(Section::sectionOfCityList), "어느 도시로 떠나시나요?");
    EXPECT_EQ(title(Section::sectionOfActivityAtCountry), "일본에서는 무엇을 할 수 있나요?");
    EXPECT_EQ(title(Section::sectionOfReviewPhoto), "일본에 다녀온 여행자들");
    auto greeting = cell<KOZCountryStudyingWordTableViewCell>(Section::sectionOfStudyingWords, 0);
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->foreignWordsLabel->text(), std::optional<std::string>("こんにちは"));
    auto button = page->navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(button);
}

// A load that fails while the country shows says no words over it, and is
// asked again, once, when the network answers again.
TEST_F(CountryTopTest, ALoadFailedOverTheCountryShownSaysNothingOverItAndHeals) {
    open("jp");
    ASSERT_TRUE(waitForCountry());
    const auto shown = rows();
    apiServer().setReply("GET /v2/countries/jp", ApiTestServer::envelope(500, "실패"));
    page->request();
    ASSERT_TRUE(waitForRequests(2));
    settle();
    EXPECT_FALSE(page->loadFailureView->isShowing()) << "no words over the country shown";
    EXPECT_EQ(rows(), shown);

    apiServer().setReply("GET /v2/countries/jp", ApiTestServer::envelope(200, "", kJapan));
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(waitForRequests(3)) << "the failed load heals though it said nothing";
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settle();
    EXPECT_EQ(apiServer().requests().size(), 3u) << "answered, it asks nothing more";
    EXPECT_EQ(rows(), shown);
}

TEST_F(CountryTopTest, TheHotelButtonFitsItsTitleAndOpensOnlyAWebAddress) {
    recordRoute("koz://web");
    struct Case { const char* name; std::string url; std::vector<std::string> opened; };
    const Case cases[] = {
        {"https", "https://hotel.example/jp", {"web https://hotel.example/jp 호텔 예약"}},
        {"other scheme", "javascript:alert(1)", {}},
        {"none", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        freshAnalytics();
        const std::string hotel = c.url.empty() ? "" : R"(, "external_hotel_url": ")" + c.url + R"(")";
        open("jp", R"({"key_name": "jp", "name": "일본")" + hotel + "}");
        ASSERT_TRUE(waitForCountry());
        auto item = page->navigationItem()->rightBarButtonItem();
        ASSERT_TRUE(item && item->customView);
        auto button = std::dynamic_pointer_cast<UIButton>(item->customView);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->title(UIControlState::normal), std::optional<std::string>("일본 숙소"));
        UILabel measure(CGRect{0, 0, 200, 44});
        measure.setFont(ext::font::medium(12));
        measure.setText("일본 숙소");
        measure.sizeToFit();
        EXPECT_DOUBLE_EQ(button->frame().size.height, 44);
        EXPECT_DOUBLE_EQ(button->frame().size.width, measure.frame().size.width + 42);
        button->sendActions(UIControlEvents::touchUpInside);
        EXPECT_EQ(analytics->steps(), c.opened);
        navigation->popToRootViewController(false);
    }
}

TEST_F(CountryTopTest, ACountryWithoutNameOrThemesFallsBackAndDropsThingsToDo) {
    open("xx", R"({"key_name": "xx", "city_infos": []})");
    ASSERT_TRUE(waitForCountry());
    EXPECT_EQ(rows(), (std::vector<int>{3, 0, 2, 2}));
    EXPECT_EQ(title(Section::sectionOfActivityAtCountry), "나라에서는 무엇을 할 수 있나요?");
    EXPECT_EQ(title(Section::sectionOfReviewPhoto), "에 다녀온 여행자들");
}

struct UnsafeKey {
    const char* name;
    std::string key;
};

class CountryTopKeyTest : public CountryTopTest, public WithCase<UnsafeKey> {};

CASE_TEST(CountryTopKeyTest, AnUnsafeKeyIsRefusedBeforeAnyRequestAndLeavesThePageEmpty) {
    page = std::make_shared<KOZCountryTopViewController>();
    page->countryKeyName = GetParam().key;
    navigation->pushViewController(page, false);
    page->loadViewIfNeeded();
    settleRequestsForTesting();
    EXPECT_TRUE(apiServer().requests().empty());
    EXPECT_EQ(rows(), (std::vector<int>{0, 0, 0, 0}));
}

INSTANTIATE_CASES(Keys, CountryTopKeyTest,
                  {UnsafeKey{"Empty", ""}, UnsafeKey{"Dot", "."}, UnsafeKey{"DotDot", ".."},
                   UnsafeKey{"Slash", "jp/../users"}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountryTopTest, HeightsComeFromTheSizingRowsAndTheGridOpensOnlyForThisCountry) {
    open("jp");
    ASSERT_TRUE(waitForCountry());
    auto& table = *page->tableView;
    auto height = [&](Section section, int row) {
        return page->heightForRowAt(table, IndexPath(row, static_cast<int>(section))).value_or(-2);
    };
    EXPECT_DOUBLE_EQ(height(Section::sectionOfCityList, 1), 284);  // two cities, closed
    EXPECT_DOUBLE_EQ(height(Section::sectionOfActivityAtCountry, 1), 86 - 38 + 2 * 90);
    EXPECT_DOUBLE_EQ(height(Section::sectionOfReviewPhoto, 1),
                     KOZCountryTopViewController::Static::reviewSizingCell()->heightCell(4));
    EXPECT_DOUBLE_EQ(height(Section::sectionOfCityList, 0), UITableViewAutomaticDimension);

    page->openAllItem();
    EXPECT_DOUBLE_EQ(height(Section::sectionOfCityList, 1), 294);

    // Another country (chosen in the region list) starts with its grid closed.
    page->processRequest(country(R"({"key_name": "fr", "name": "프랑스",
        "city_infos": [{"key_name": "a"}, {"key_name": "b"}, {"key_name": "c"}, {"key_name": "d"},
                       {"key_name": "e"}, {"key_name": "f"}, {"key_name": "g"}]})"));
    EXPECT_FALSE(page->isOpenedAllCities);
    EXPECT_DOUBLE_EQ(height(Section::sectionOfCityList, 1), 609);
    auto grid = cell<KOZCountryCityCollectionTableViewCell>(Section::sectionOfCityList, 1);
    ASSERT_TRUE(grid);
    EXPECT_FALSE(grid->isOpenedAllCities());
    EXPECT_EQ(grid->numberOfItemsInSection(*grid->collectionView, 0), 5);
}

TEST_F(CountryTopTest, CitiesAllTripsAndOffersOpenTheirListsAndAnIndexPastTheCitiesIsIgnored) {
    open("jp");
    ASSERT_TRUE(waitForCountry());
    ScopedKOZLogCapture log;
    page->selectItemAtIndex(0);
    page->selectItemAtIndex(-1);
    page->selectItemAtIndex(2);
    page->selectItemAtIndex(1);
    auto activity = cell<KOZCountryActivityTableViewCell>(Section::sectionOfActivityAtCountry, 1);
    ASSERT_TRUE(activity);
    activity->didSelectRowAt(*activity->tableView, IndexPath(2, 0));
    EXPECT_EQ(analytics->steps(),
              (std::vector<std::string>{"offers jp osaka", "offers jp -", "offers jp tokyo", "offer 6"}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{R"(["city = 오사카"])", R"(["city = null"])",
                                                     R"(["city = null"])", R"(["section[0] row[2]"])"}));
}

TEST_F(CountryTopTest, TheGalleryGetsOneAddressPerReviewAndOpensOnlyFromAShownImage) {
    open("jp");
    ASSERT_TRUE(waitForCountry());
    EXPECT_EQ(page->galleryAddresses(), (std::vector<std::string>{"https://img.example/1.jpg", "", "",
                                                                  "https://img.example/4.jpg"}));

    auto tile = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
    auto content = std::make_shared<UIView>(CGRect{0, 0, 100, 100});
    auto image = std::make_shared<UIImageView>(CGRect{0, 0, 100, 100});
    tile->addSubview(content);
    content->addSubview(image);
    page->showPhotoReviewGalleryWithIndex(0, tile);
    EXPECT_FALSE(page->presentedViewController()) << "a tile without an image opens nothing";

    image->setImage(std::make_shared<UIImage>("thumb", CGSize{10, 10}));
    page->showPhotoReviewGalleryWithIndex(1, tile);
    auto gallery = std::dynamic_pointer_cast<GalleryViewController>(page->presentedViewController());
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->imageCount(), 4) << "one page per photo review, the ones without a photo included";
    EXPECT_EQ(gallery->startIndex(), 1);
    ASSERT_TRUE(gallery->landedPageAtIndexCompletion);
    ScopedKOZLogCapture log;
    gallery->landedPageAtIndexCompletion(2);
    EXPECT_EQ(log.lines(), std::vector<std::string>{R"(["LANDED AT INDEX: 2"])"});
    auto footer = std::dynamic_pointer_cast<KOZPhotoLayerFooterView>(gallery->footerView);
    ASSERT_TRUE(footer && footer->review());
    EXPECT_EQ(footer->review()->ID(), 3);
    auto header = std::dynamic_pointer_cast<KOZPhotoLayerHeaderView>(gallery->headerView);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->titleLabel->text(), std::optional<std::string>("일본에 다녀온 여행자들"));
}

TEST_F(CountryTopTest, ThePhotoViewerOpensOverTheRootWithThePageBehindItSoItsOfferLinkClosesItFirst) {
    const std::string common(Storyboard::common.filename());
    UIStoryboard::registerScene(common, KOZPhotoDetailScreen::storyboardIdentifier,
                                [] { return std::static_pointer_cast<UIViewController>(std::make_shared<RecordingPhotoViewer>()); });
    open("jp");
    ASSERT_TRUE(waitForCountry());
    page->presentPhotoViewController(2);
    RunLoop::main().drain();
    auto viewer = std::dynamic_pointer_cast<RecordingPhotoViewer>(window.root()->presentedViewController());
    UIStoryboard::registerScene(common, KOZPhotoDetailScreen::storyboardIdentifier, nullptr);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->modalPresentationStyle, UIModalPresentationStyle::overCurrentContext);
    EXPECT_EQ(viewer->delegate, std::dynamic_pointer_cast<KOZPhotoDetailViewControllerDelegate>(page));
    EXPECT_EQ(viewer->setup.countryKeyName, std::optional<std::string>("jp"));
    EXPECT_EQ(viewer->setup.countryName, std::optional<std::string>("일본"));
    ASSERT_TRUE(viewer->setup.reviews);
    EXPECT_EQ(viewer->setup.reviews->size(), 4u);
    EXPECT_EQ(viewer->setup.index, 2);
    window.root()->dismiss(false);
    RunLoop::main().drain();
}

TEST_F(CountryTopTest, TheUpButtonAppearsAfterOnePointThreeTableHeights) {
    open("jp");
    ASSERT_TRUE(waitForCountry());
    UIScrollView scroll(CGRect{0, 0, 375, 600});
    struct Case { CGFloat offset; CGFloat alpha; };
    for (const auto& c : {Case{0, 0}, Case{780, 0}, Case{780.5, 0.5}, Case{781, 1}, Case{2000, 1}}) {
        SCOPED_TRACE(c.offset);
        scroll.setContentOffset(CGPoint{0, c.offset});
        page->scrollViewDidScroll(scroll);
        EXPECT_DOUBLE_EQ(page->upButton->alpha(), c.alpha);
    }
}

// ---- region chooser

class RegionTaps : public KOZCountryListForRegionViewControllerDelegate {
public:
    void processViewControllerByCountry(const std::shared_ptr<KOZCountryProtocol>& chosen,
                                        const std::shared_ptr<KOZCityProtocol>& city, int index) override {
        picks.push_back(chosen->keyName() + " " + (city ? city->keyName() : "-") + " " + std::to_string(index));
    }
    std::vector<std::string> picks;
};

const std::string kEurope = R"({"region_infos": [
    {"area": "europe", "name": "서유럽", "country_infos": [{"key_name": "fr", "name": "프랑스"},
        {"key_name": "jp", "name": "일본"}, {"key_name": "it", "name": "이탈리아", "featured": true}]},
    {"area": "asia", "name": "빈 지역", "country_infos": []}]})";

TEST_F(CountryTopTest, TheRegionListAsksForTheCountrysRegionsAndHighlightsIt) {
    apiServer().setReply("GET /v2/regions", ApiTestServer::envelope(200, "", kEurope));
    auto chooser = std::make_shared<KOZCountryListForRegionViewController>();
    auto taps = std::make_shared<RegionTaps>();
    chooser->delegate = taps;
    chooser->settingData(country(R"({"key_name": "jp", "name": "일본"})"));
    root->present(std::make_shared<UINavigationController>(chooser), false);
    chooser->loadViewIfNeeded();
    ASSERT_TRUE(runMainUntil([&] { return !chooser->regions.empty(); }));
    ASSERT_EQ(apiServer().requests().size(), 1u);
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /v2/regions"});
    EXPECT_EQ(apiServer().requests()[0].query.size(), 1u);
    EXPECT_EQ(apiServer().requests()[0].query.at("country_key_name"), "jp");

    auto& grid = *chooser->collectionView;
    EXPECT_EQ(chooser->numberOfSections(grid), 2);
    EXPECT_EQ(chooser->numberOfItemsInSection(grid, 0), 4) << "three countries and a blank tile";
    EXPECT_EQ(chooser->numberOfItemsInSection(grid, 1), 0);
    auto& layout = *grid.collectionViewLayout();
    EXPECT_EQ(chooser->referenceSizeForHeaderInSection(grid, layout, 0)->height, 45);
    EXPECT_EQ(chooser->referenceSizeForHeaderInSection(grid, layout, 1)->height, 57);

    auto tile = [&](int item) {
        return std::dynamic_pointer_cast<KOZSearchAllPlaceCountryCollectionViewCell>(
            chooser->cellForItemAt(grid, IndexPath(item, 0)));
    };
    EXPECT_EQ(tile(1)->contentView()->backgroundColor(), std::optional(ColorName::blue400.color()));
    EXPECT_EQ(tile(0)->contentView()->backgroundColor(), std::optional(ColorName::white.color()));
    auto blank = tile(3);
    EXPECT_FALSE(blank->country);
    for (const auto& view : blank->contentView()->subviews()) EXPECT_TRUE(view->isHidden());

    chooser->didSelectItemAt(grid, IndexPath(3, 0));
    EXPECT_TRUE(taps->picks.empty()) << "the blank tile ignores taps";
    chooser->didSelectItemAt(grid, IndexPath(2, 0));
    ASSERT_TRUE(runMainUntil([&] { return !taps->picks.empty(); }));
    EXPECT_EQ(taps->picks, std::vector<std::string>{"it - 2"});
    EXPECT_FALSE(root->presentedViewController());
}

TEST_F(CountryTopTest, PullingTheRegionListDown65PointsClosesItWithoutAChoice) {
    apiServer().setReply("GET /v2/regions", ApiTestServer::envelope(200, "", kEurope));
    auto chooser = std::make_shared<KOZCountryListForRegionViewController>();
    auto taps = std::make_shared<RegionTaps>();
    chooser->delegate = taps;
    chooser->settingData(country(R"({"key_name": "jp"})"));
    root->present(std::make_shared<UINavigationController>(chooser), false);
    chooser->loadViewIfNeeded();
    ASSERT_TRUE(runMainUntil([&] { return !chooser->regions.empty(); }));
    auto& grid = *chooser->collectionView;
    ScopedKOZLogCapture log;
    grid.setContentOffset(CGPoint{0, -64});
    chooser->scrollViewDidEndDragging(grid, true);
    settleRequestsForTesting();
    EXPECT_TRUE(root->presentedViewController()) << "64 points keep it open";
    grid.setContentOffset(CGPoint{0, -65});
    chooser->scrollViewDidEndDragging(grid, false);
    ASSERT_TRUE(runMainUntil([&] { return !root->presentedViewController(); }));
    EXPECT_TRUE(taps->picks.empty());
    std::vector<std::string> drags;
    for (const auto& line : log.lines())
        if (line.find("offset : [") != std::string::npos) drags.push_back(line);
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_NE(drags[1].find("decelerate: false"), std::string::npos);
}

TEST_F(CountryTopTest, AFeaturedChoiceReloadsThePageAndAnyOtherOpensItsOfferList) {
    open("jp");
    ASSERT_TRUE(waitForCountry());
    apiServer().setReply("GET /v2/countries/it",
                         ApiTestServer::envelope(200, "", R"({"key_name": "it", "name": "이탈리아"})"));
    page->tappedInCountry(nullptr);
    auto presented = std::dynamic_pointer_cast<UINavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(presented);
    auto chooser = std::dynamic_pointer_cast<KOZCountryListForRegionViewController>(presented->viewControllers().front());
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->delegate, std::dynamic_pointer_cast<KOZCountryListForRegionViewControllerDelegate>(page));
    EXPECT_EQ(chooser->country, page->country());
    EXPECT_FALSE(presented->navigationBar()->isTranslucent);
    presented->dismiss(false);

    page->processViewControllerByCountry(country(R"({"key_name": "fr"})"), nullptr, 0);
    EXPECT_EQ(analytics->steps(), std::vector<std::string>{"offers fr -"});
    page->processViewControllerByCountry(country(R"({"key_name": "it", "featured": true})"), nullptr, 2);
    EXPECT_EQ(page->countryName, std::optional<std::string>("일본")) << "the old country stays until the answer";
    ASSERT_TRUE(runMainUntil([&] { return page->countryName == std::optional<std::string>("이탈리아"); }));
    // The region list's own request may reach the server in either order,
    // and after the country's answer came back.
    runMainUntil([&] { return requestLines().size() >= 3; });
    auto lines = requestLines();
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"GET /v2/countries/it", "GET /v2/countries/jp", "GET /v2/regions"}));
}

}  // namespace

}  // namespace koz_country_top_view_controller_tests
