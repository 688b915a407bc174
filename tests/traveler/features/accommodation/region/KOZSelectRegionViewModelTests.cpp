/*
 * Checks the region picker's view model by handing it two table views and reading its country and
 * city lists back as one-line strings. A table of cases covers the lists as first built; the tests
 * after it browse between countries, select a country cell, and tap through the view controller
 * that reports the choice. The nibs and cell types are registered before a model is made, and the
 * model's lists are read after its initial update. Countries are compared by pointer in several
 * places, so it matters which object a test holds.
 */
#include "traveler/features/accommodation/region/KOZSelectRegionViewModel.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ScreenWindow.h"
#include "tests/traveler/models/ModelTestSupport.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationNibs.h"
#include "traveler/features/accommodation/region/KOZSelectRegionViewController.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

namespace {

using modeltest::parse;

// Builds a model from the JSON on the spot. Two calls with kJapan therefore give two objects with
// equal contents, which lets a case pass a selected country that is a copy of the listed one.
std::shared_ptr<KOZCountryProtocol> country(const std::string& json) { return makeModel<KOZCountry>(parse(json)); }
std::shared_ptr<KOZCityProtocol> city(const std::string& json) { return makeModel<KOZCity>(parse(json)); }

const std::string kJapan = R"({"key_name": "japan", "name": "일본", "city_infos": [
    {"id": 11, "key_name": "tokyo", "name": "도쿄"}, {"id": 12, "key_name": "osaka", "name": "오사카"}]})";
const std::string kVietnam = R"({"key_name": "vietnam", "name": "베트남", "city_infos": [{"id": 21, "name": "다낭"}]})";
// Neither a name nor cities: its country row has an empty title, and the row for the whole country
// begins with a bare blank, " 전체*".
const std::string kNameless = R"({"key_name": "laos"})";

// A table's rows as "title", a chosen city row with "*", joined by "|".
std::string regionRows(const TableViewDataSource& dataSource, bool marks) {
    // An empty result can mean no rows or one row with an empty title; the cases "no_countries"
    // and "a_nameless_country" both expect "" for their countries.
    std::string out;
    for (const auto& item : dataSource.section(0)->items) {
        // The bar depends on the text so far, not on the row's index, so a first row with an empty
        // title gets no bar after it.
        if (!out.empty()) out += "|";
        if (auto row = std::dynamic_pointer_cast<KOZSelectRegionCityTableViewCellModel>(item))
            out += row->city + (marks && row->selected ? "*" : "");
        else if (auto row = std::dynamic_pointer_cast<KOZSelectRegionCountryTableViewCellModel>(item))
            out += row->country;
    }
    return out;
}

class SelectRegionViewModelTest : public testing::Test {
protected:
    // A nib registered here would outlast the test, so TearDown removes them again. The two tables
    // belong to the fixture, which gtest builds afresh for each test.
    void SetUp() override {
        registerAccommodationNibs();
        ext::register_<KOZSelectRegionCountryTableViewCell>(*countries);
        ext::register_<KOZSelectRegionCityTableViewCell>(*cities);
    }
    void TearDown() override { UINib::unregisterAll(); }
    // The parameter is taken by value, but its countries are shared pointers: the caller's list
    // still names the same objects as the model's, and the pointer comparisons below rely on that.
    std::shared_ptr<KOZSelectRegionViewModel> make(KOZSelectRegionViewParam param) {
        auto model = std::make_shared<KOZSelectRegionViewModel>(param, countries, cities);
        model->updateInitData();
        return model;
    }
    std::shared_ptr<UITableView> countries = std::make_shared<UITableView>(CGRect{0, 0, 140, 600});
    std::shared_ptr<UITableView> cities = std::make_shared<UITableView>(CGRect{0, 0, 235, 600});
};

// An absent selectedCountry or selectedCity leaves that field of the parameter unset. The "*" mark
// appears in cityRows alone.
struct RegionCase {
    const char* name;
    std::vector<std::string> countries;
    std::optional<std::string> selectedCountry;
    std::optional<std::string> selectedCity;
    std::string countryRows;
    std::string cityRows;
};

class SelectRegionMarks : public SelectRegionViewModelTest, public WithCase<RegionCase> {};

CASE_TEST(SelectRegionMarks, TitlesAndMarksOfTheFirstLists) {
    const auto& c = GetParam();
    KOZSelectRegionViewParam param;
    for (const auto& json : c.countries) param.countries.push_back(country(json));
    if (c.selectedCountry) param.selectedCountry = country(*c.selectedCountry);
    if (c.selectedCity) param.selectedCity = city(*c.selectedCity);
    auto model = make(param);
    EXPECT_EQ(regionRows(*model->dataSourceCountry, false), c.countryRows);
    EXPECT_EQ(regionRows(*model->dataSourceCity, true), c.cityRows);
    // The lists come from the parameter, so filling them leaves the request state where it began.
    EXPECT_EQ(model->state(), RequestState::notLoaded);
    EXPECT_EQ(model->originCountry, model->selectedCountry);
    // The selected country is always the listed object, never the input's.
    if (!param.countries.empty()) {
        // std::find compares the shared pointers, so an equal copy of a listed country would fail
        // here.
        EXPECT_TRUE(std::find(param.countries.begin(), param.countries.end(), model->selectedCountry) !=
                    param.countries.end());
    } else {
        EXPECT_FALSE(model->selectedCountry);
    }
}

// City id 12 marks "오사카" and takes the mark off "일본 전체". Id 99 matches no row, yet the
// whole-country row stays unmarked too, because a city was given. With no countries at all, one
// row "전체 지역" remains and is marked.
const RegionCase kRegionCases[] = {
    {"no_countries", {}, std::nullopt, std::nullopt, "", "전체 지역*"},
    {"no_country_given_takes_the_first", {kJapan, kVietnam}, std::nullopt, std::nullopt, "일본|베트남",
     "일본 전체*|도쿄|오사카"},
    {"an_unlisted_country_takes_the_first", {kJapan, kVietnam}, R"({"key_name": "peru"})", std::nullopt,
     "일본|베트남", "일본 전체*|도쿄|오사카"},
    {"a_copy_of_a_listed_country", {kJapan, kVietnam}, R"({"key_name": "vietnam"})", std::nullopt, "일본|베트남",
     "베트남 전체*|다낭"},
    {"a_chosen_city", {kJapan}, kJapan, R"({"id": 12, "name": "오사카"})", "일본", "일본 전체|도쿄|오사카*"},
    {"a_city_of_no_listed_country_marks_nothing", {kJapan}, kJapan, R"({"id": 99})", "일본", "일본 전체|도쿄|오사카"},
    {"a_nameless_country", {kNameless}, std::nullopt, std::nullopt, "", " 전체*"},
};

INSTANTIATE_CASES(Inputs, SelectRegionMarks, kRegionCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectRegionViewModelTest, BrowsingKeepsTheChosenCityAndTheOriginsAllRegionsRow) {
    KOZSelectRegionViewParam param;
    param.countries = {country(kJapan), country(kVietnam)};
    param.selectedCountry = param.countries[0];
    auto model = make(param);
    ASSERT_EQ(regionRows(*model->dataSourceCity, true), "일본 전체*|도쿄|오사카");

    // Moves the browsed country while the origin stays Japan. No city is chosen, so the
    // whole-country row is marked for Japan and not for Vietnam.
    model->selectedCountry = param.countries[1];
    model->updateDataWithSelectCountry();
    EXPECT_EQ(regionRows(*model->dataSourceCity, true), "베트남 전체|다낭");

    model->selectedCountry = param.countries[0];
    model->updateDataWithSelectCountry();
    EXPECT_EQ(regionRows(*model->dataSourceCity, true), "일본 전체*|도쿄|오사카");

    // Index 1 of Japan's cities is Osaka; the choice moves the mark from row 0 to row 2, since row
    // 0 is the whole country.
    model->selectedCity = model->selectedCountry->cities().at(1);
    model->updateDataWithSelectCountry();
    EXPECT_EQ(regionRows(*model->dataSourceCity, true), "일본 전체|도쿄|오사카*");

    model->updateNewValue();
    EXPECT_EQ(regionRows(*model->dataSourceCountry, false), "");
    EXPECT_EQ(regionRows(*model->dataSourceCity, true), "");
}

TEST_F(SelectRegionViewModelTest, TheCountryRowLooksChosenExactlyWhileTheTableSelectsIt) {
    KOZSelectRegionViewParam param;
    param.countries = {country(kJapan), country(kVietnam)};
    auto model = make(param);
    // Row 1 of section 0 is Vietnam. The cell is selected directly below, without a tap through
    // the table.
    auto cell = std::dynamic_pointer_cast<KOZSelectRegionCountryTableViewCell>(countries->cellForRow(IndexPath(1, 0)));
    ASSERT_TRUE(cell);
    auto separator = cell->rightSeparatorView.lock();
    ASSERT_TRUE(separator);
    cell->setSelected(true, false);
    EXPECT_TRUE(separator->isHidden());
    EXPECT_EQ(cell->titleLabel.lock()->font().pointSize(), 16);
    cell->setSelected(false, false);
    EXPECT_FALSE(separator->isHidden());
}

TEST_F(SelectRegionViewModelTest, ThePickerReportsTheBrowsedCountryWithTheTappedCity) {
    ScreenWindow window;
    window->makeKeyAndVisible();
    auto picker = std::make_shared<KOZSelectRegionViewController>();
    KOZSelectRegionViewParam param;
    param.countries = {country(kJapan), country(kVietnam)};
    picker->viewParam = param;
    std::vector<std::string> reported;
    picker->selectHandler = [&](const std::shared_ptr<KOZCountryProtocol>& chosen,
                                const std::shared_ptr<KOZCityProtocol>& tapped) {
        // "-" stands for a null pointer, while a city without a name would give an empty string,
        // so the two can be told apart.
        reported.push_back((chosen ? chosen->keyName() : "-") + "/" + (tapped ? tapped->name().value_or("") : "-"));
    };
    picker->loadViewIfNeeded();
    // A tap on a country changes which cities are listed and reports nothing yet.
    picker->didSelectRowAt(*picker->countryTableView(), IndexPath(1, 0));
    EXPECT_TRUE(reported.empty());
    // City rows are one ahead of the cities: row 1 is the first city, 다낭, and row 0 is the whole
    // country, reported with a null city.
    picker->didSelectRowAt(*picker->cityTableView(), IndexPath(1, 0));
    picker->didSelectRowAt(*picker->cityTableView(), IndexPath(0, 0));
    picker->didSelectRowAt(*picker->cityTableView(), IndexPath(7, 0));  // past the cities: nothing
    EXPECT_EQ(reported, (std::vector<std::string>{"vietnam/다낭", "vietnam/-"}));
}

}  // namespace
