#include "traveler/features/places/country/KOZCountryTopRows.h"

#include "tests/traveler/features/places/PlacesTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZTheme.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_country_top_rows_tests {

namespace {

template <class Cell>
std::shared_ptr<Cell> fromNib() {
    return std::dynamic_pointer_cast<Cell>(UINib(std::string(ext::nibName<Cell>())).instantiate());
}

std::vector<std::shared_ptr<KOZCityProtocol>> cities(int count) {
    std::vector<std::shared_ptr<KOZCityProtocol>> list;
    for (int i = 0; i < count; ++i)
        list.push_back(makeModel<KOZCity>(
            *JSON::parse(R"({"id": )" + std::to_string(i + 1) + R"(, "key_name": "c)" + std::to_string(i) + R"("})")));
    return list;
}

// A theme with `offers` offers whose ids count from `firstID`.
std::shared_ptr<KOZThemeProtocol> theme(const std::string& title, int offers, int firstID = 1) {
    std::string list;
    for (int i = 0; i < offers; ++i)
        list += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(firstID + i) + R"(, "title": "o"})";
    return makeModel<KOZTheme>(*JSON::parse(R"({"title": ")" + title + R"(", "offers": [)" + list + "]}"));
}

class GridTaps : public KOZCountryCityCollectionTableViewCellDelegate, public KOZCountryMoreTripTableViewCellDelegate {
public:
    void selectItemAtIndex(int index) override { picked.push_back(index); }
    void openAllItem() override { ++opened; }
    std::vector<int> picked;
    int opened = 0;
};

class OfferTaps : public KOZCountryActivityTableViewCellDelegate {
public:
    void didSelectOffer(const std::shared_ptr<KOZOfferLeastProtocol>& offer) override { ids.push_back(offer->ID()); }
    std::vector<std::int64_t> ids;
};

class CountryTopRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerCountryTopNibs();
        registerCellNib<KOZCountryCityCollectionViewCell>();
    }
    void TearDown() override { UINib::unregisterAll(); }
};

struct GridCase {
    const char* name;
    int cities;
    int large, small, sections, closedTiles;
    CGFloat closedRow, openRow;
};

class CityGridTest : public CountryTopRowsTest, public WithCase<GridCase> {};

CASE_TEST(CityGridTest, SplitsTilesShowsAtMostFourLinesAndMeasuresBothStates) {
    const auto& c = GetParam();
    auto split = KOZCountryCityCollectionTableViewCell::itemsForCell(c.cities);
    EXPECT_EQ(split.large, c.large);
    EXPECT_EQ(split.small, c.small);

    auto row = fromNib<KOZCountryCityCollectionTableViewCell>();
    ASSERT_TRUE(row);
    row->updateCellWithData(cities(c.cities));
    auto& grid = *row->collectionView;
    EXPECT_EQ(row->numberOfSections(grid), c.sections);
    EXPECT_EQ(row->numberOfItemsInSection(grid, 0), c.closedTiles);
    EXPECT_DOUBLE_EQ(row->heightForCellWithCount(c.cities, false), c.closedRow);
    EXPECT_DOUBLE_EQ(row->collectionViewHeightConstraint->constant(), c.closedRow - 19);
    EXPECT_DOUBLE_EQ(row->heightForCellWithCount(c.cities, true), c.openRow);
    EXPECT_DOUBLE_EQ(row->collectionViewHeightConstraint->constant(), c.openRow - 19);
}

INSTANTIATE_CASES(Counts, CityGridTest,
                  {GridCase{"none", 0, 2, -2, 1, 0, 149, 159},
                   GridCase{"one", 1, 1, 0, 1, 1, 149, 159},
                   GridCase{"two", 2, 2, 0, 1, 2, 284, 294},
                   GridCase{"three", 3, 1, 2, 1, 3, 284, 294},
                   GridCase{"five", 5, 1, 4, 1, 5, 419, 429},
                   GridCase{"six", 6, 2, 4, 1, 6, 554, 564},
                   GridCase{"seven", 7, 3, 4, 2, 5, 609, 699},
                   GridCase{"eight", 8, 2, 6, 2, 6, 609, 699},
                   GridCase{"nine", 9, 3, 6, 2, 5, 609, 834},
                   GridCase{"ten", 10, 2, 8, 2, 6, 609, 834}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountryTopRowsTest, TheGridSizesLargeAndSmallTilesAndShowsNothingBeforeData) {
    auto row = fromNib<KOZCountryCityCollectionTableViewCell>();
    auto& grid = *row->collectionView;
    EXPECT_EQ(row->numberOfSections(grid), 1);
    EXPECT_EQ(row->numberOfItemsInSection(grid, 0), 0);

    grid.setFrame(CGRect{0, 0, 345, 600});
    row->updateCellWithData(cities(3));
    auto& layout = *grid.collectionViewLayout();
    EXPECT_EQ(row->sizeForItemAt(grid, layout, IndexPath(0, 0)), std::optional(CGSize{345, 130}));
    EXPECT_EQ(row->sizeForItemAt(grid, layout, IndexPath(1, 0)), std::optional(CGSize{170, 130}));
    EXPECT_EQ(row->sizeForItemAt(grid, layout, IndexPath(0, 1)), std::optional(CGSize{345, 55}));
}

TEST_F(CountryTopRowsTest, TheMoreTileOpensTheGridForGoodAndCityTapsReportTheirIndex) {
    auto row = fromNib<KOZCountryCityCollectionTableViewCell>();
    auto taps = std::make_shared<GridTaps>();
    row->delegate = taps;
    auto& grid = *row->collectionView;
    grid.setFrame(CGRect{0, 0, 345, 1200});
    row->updateCellWithData(cities(7));
    grid.layoutIfNeeded();
    ASSERT_EQ(grid.numberOfItems(0), 5);

    ScopedKOZLogCapture log;
    row->didSelectItemAt(grid, IndexPath(3, 0));
    EXPECT_EQ(taps->picked, std::vector<int>{3});
    EXPECT_EQ(log.lines(), std::vector<std::string>{R"(["select: c3"])"});

    row->didSelectItemAt(grid, IndexPath(0, 1));
    EXPECT_EQ(taps->opened, 1);
    EXPECT_TRUE(row->isOpenedAllCities());
    EXPECT_EQ(grid.numberOfItems(0), 7);
    EXPECT_EQ(grid.numberOfSections(), 2);

    row->updateCellWithData(cities(9));
    EXPECT_EQ(grid.numberOfItems(0), 9) << "new data keeps the grid open";
    row->updateCellWithData(std::nullopt);
    EXPECT_EQ(grid.numberOfItems(0), 9) << "no list changes nothing";
}

TEST_F(CountryTopRowsTest, AThemeTitleIsTightenedOverWholeCharactersButTheLast) {
    struct Case { const char* name; std::string title; std::optional<NSRange> kerned; };
    const Case cases[] = {
        {"empty", "", std::nullopt},
        {"one syllable", "맛", std::nullopt},
        {"hangul", "맛집 투어", NSMakeRange(0, 4)},
        {"emoji last", "go👍", NSMakeRange(0, 2)},
        {"flag first", "🇯🇵x", NSMakeRange(0, 4)},
        {"family then mark", "👨‍👩‍👧é", NSMakeRange(0, 8)},
        {"two emoji", "👍👍", NSMakeRange(0, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shown = tightenedThemeTitle(c.title);
        EXPECT_EQ(shown.string(), c.title);
        std::optional<NSRange> kerned;
        for (const auto& run : shown.runs()) {
            auto kern = attributeNumber(run.attributes, NSAttributedStringKey::kern);
            if (!kern) continue;
            EXPECT_DOUBLE_EQ(*kern, -0.9);
            EXPECT_GE(run.range.length, 0);
            kerned = run.range;
        }
        EXPECT_EQ(kerned, c.kerned);
    }
}

TEST_F(CountryTopRowsTest, TitleRowsShowTheirTextAndAMissingThemeKeepsTheHeader) {
    auto title = fromNib<KOZCountryTopTitleTableViewCell>();
    title->updateCellWithString("어느 도시로 떠나시나요?");
    EXPECT_EQ(title->titleLabel.lock()->text(), std::optional<std::string>("어느 도시로 떠나시나요?"));

    auto header = fromNib<KOZCountryActivityInnerHeaderTableViewCell>();
    header->updateCellWithTheme(theme("야경", 0));
    header->updateCellWithTheme(nullptr);
    EXPECT_EQ(header->contextLabel.lock()->attributedText()->string(), "야경");
}

TEST_F(CountryTopRowsTest, ThemesBecomeSectionsOfHeaderAndOffersMeasuredWithoutLayout) {
    auto row = fromNib<KOZCountryActivityTableViewCell>();
    auto& inner = *row->tableView;
    EXPECT_DOUBLE_EQ(row->heightForCellWithThemes(std::nullopt), 0);
    EXPECT_EQ(row->numberOfSections(inner), 0);

    std::vector<std::shared_ptr<KOZThemeProtocol>> themes{theme("a", 3, 1), theme("b", 2, 10), theme("c", 0)};
    row->setupCellWithThemes(themes);
    EXPECT_DOUBLE_EQ(row->heightForCellWithThemes(themes), 3 * 86 - 38 + 5 * 90);
    EXPECT_EQ(row->numberOfSections(inner), 3);
    EXPECT_EQ(row->numberOfRowsInSection(inner, 0), 4);
    EXPECT_EQ(row->numberOfRowsInSection(inner, 1), 3);
    EXPECT_EQ(row->numberOfRowsInSection(inner, 2), 0);
    EXPECT_EQ(row->heightForRowAt(inner, IndexPath(0, 0)), std::optional<CGFloat>(53));
    EXPECT_EQ(row->heightForRowAt(inner, IndexPath(0, 1)), std::optional<CGFloat>(86));
    EXPECT_EQ(row->heightForRowAt(inner, IndexPath(2, 1)), std::optional<CGFloat>(90));
    themes.pop_back();
    EXPECT_DOUBLE_EQ(row->heightForCellWithThemes(themes), 584);
}

TEST_F(CountryTopRowsTest, AnOfferTapPassesThatOfferAndAHeaderTapPassesNothing) {
    auto row = fromNib<KOZCountryActivityTableViewCell>();
    auto taps = std::make_shared<OfferTaps>();
    row->delegate = taps;
    row->setupCellWithThemes(std::vector<std::shared_ptr<KOZThemeProtocol>>{theme("a", 3, 1), theme("b", 2, 10)});
    ScopedKOZLogCapture log;
    row->didSelectRowAt(*row->tableView, IndexPath(2, 1));
    row->didSelectRowAt(*row->tableView, IndexPath(0, 1));
    EXPECT_EQ(taps->ids, std::vector<std::int64_t>{11});
    EXPECT_EQ(log.lines(), (std::vector<std::string>{R"(["section[1] row[2]"])", R"(["section[1] row[0]"])"}));
}

TEST_F(CountryTopRowsTest, TheAllTripsButtonIsTitledByTheCountryAndAsksForEveryTrip) {
    auto row = fromNib<KOZCountryMoreTripTableViewCell>();
    const auto designed = row->moreTripButton->title(UIControlState::normal);
    row->updateCellWithData(makeModel<KOZCountry>(*JSON::parse(R"({"key_name": "jp"})")));
    EXPECT_EQ(row->moreTripButton->title(UIControlState::normal), designed) << "no name keeps the title";
    row->updateCellWithData(makeModel<KOZCountry>(*JSON::parse(R"({"key_name": "jp", "name": "일본"})")));
    EXPECT_EQ(row->moreTripButton->title(UIControlState::normal), std::optional<std::string>("일본의 모든 여행 보기"));
    EXPECT_DOUBLE_EQ(row->moreTripButton->layer().cornerRadius, 2);

    row->moreTripButton->sendActions(UIControlEvents::touchUpInside);  // no delegate: nothing
    auto taps = std::make_shared<GridTaps>();
    row->delegate = taps;
    row->moreTripButton->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(taps->picked, std::vector<int>{-1});
}

TEST_F(CountryTopRowsTest, TheGreetingShowsTheHelloMessageOrNothingAndListeningOnlyLogs) {
    auto row = fromNib<KOZCountryStudyingWordTableViewCell>();
    const auto title = row->titleLabel->text();
    row->updateCellWithData(makeModel<KOZCountry>(*JSON::parse(R"({"key_name": "jp", "hello_message": "こんにちは"})")));
    EXPECT_EQ(row->foreignWordsLabel->text(), std::optional<std::string>("こんにちは"));
    row->updateCellWithData(nullptr);
    EXPECT_EQ(row->foreignWordsLabel->text(), std::optional<std::string>("こんにちは")) << "no country changes nothing";
    row->updateCellWithData(makeModel<KOZCountry>(*JSON::parse(R"({"key_name": "th"})")));
    EXPECT_EQ(row->foreignWordsLabel->text().value_or("-"), "");
    EXPECT_EQ(row->titleLabel->text(), title);

    ScopedKOZLogCapture log;
    row->listenButton->sendActions(UIControlEvents::touchUpInside);
    EXPECT_EQ(log.lines(), std::vector<std::string>{R"(["listen!!!"])"});
    EXPECT_EQ(row->foreignWordsLabel->text().value_or("-"), "");
}

}  // namespace

}  // namespace koz_country_top_rows_tests
