/*
 * Checks the section title row of the search results: the title, the lodging line below it, and
 * what a tap on that line opens and reports. plain and location build the two kinds of title, and
 * shownLines folds what a row shows into one string to compare. The tap tests read the journal,
 * where the opened page must come before the reported click. A line can be visible and still open
 * nothing, so showing and opening are tested apart.
 */
#include "tests/traveler/features/search/rows/SearchRowTapFixture.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSectionTitleTableViewCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_new_search_unified_section_title_table_view_cell_tests {

namespace {

using namespace search_row_test;
using Row = KOZNewSearchUnifiedSectionTitleTableViewCell;
using Model = KOZNewSearchUnifiedSectionTitleTableViewCellModel;
using TitleType = Model::TitleType;

// Has a query of its own, with = and &, so the tests also see that the address reaches the web
// route unchanged.
const char* const kOsakaLodging = "https://hotels.example.com/osaka?checkin=2027-01-02&rooms=1";

std::shared_ptr<Model> plain(const std::string& title) {
    return std::make_shared<Model>(TitleType::default_{title});
}

// Title and country are fixed; name, address and city can each be left out, which is where the row
// has to decide. A city not given is "osaka", so its absence must be passed as nullopt.
std::shared_ptr<Model> location(std::optional<std::string> name, std::optional<std::string> url,
                                std::optional<std::string> city = "osaka") {
    return std::make_shared<Model>(TitleType::location{"숙소", std::move(name), std::move(url), "japan", std::move(city)});
}

// "title | outlink" as the row shows them, "-" for a hidden outlink line.
std::string shownLines(const Row& row) {
    const auto outlinkShown = !row.searchStackView.lock()->isHidden();
    // An EXPECT in a helper marks the test as failed and still lets it return the string.
    EXPECT_EQ(outlinkShown, !row.outlinkButton.lock()->isHidden()) << "the line and its button go together";
    const auto& outlink = row.outlinkTitleLabel.lock()->attributedText();
    return row.titleLabel.lock()->text().value_or("(none)") + " | " +
           (outlinkShown ? (outlink ? outlink->string() : std::string("(no text)")) : std::string("-"));
}

using SectionTitleRowTest = SearchRowTapTest;

TEST_F(SectionTitleRowTest, ShowsItsTitleAndALocationsLodgingLine) {
    struct Case {
        const char* name;
        std::shared_ptr<Model> model;
        std::string shown;
    };
    // A missing name leaves an empty place before " 숙소 검색하기", hence the two blanks after the bar.
    // A missing address does not hide the line.
    const std::vector<Case> cases{
        {"plain", plain("여행 상품"), "여행 상품 | -"},
        {"location", location("오사카", kOsakaLodging), "숙소 | 오사카 숙소 검색하기"},
        {"location without a name", location(std::nullopt, kOsakaLodging), "숙소 |  숙소 검색하기"},
        {"location without an address", location("오사카", std::nullopt), "숙소 | 오사카 숙소 검색하기"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = showRow<Row>(c.model);
        ASSERT_TRUE(row);
        EXPECT_EQ(shownLines(*row), c.shown);
        EXPECT_EQ(row->selectionStyle, UITableViewCellSelectionStyle::none);
    }
}

TEST_F(SectionTitleRowTest, TheLodgingLineIsBlueRegular14WithTightLetters) {
    auto row = showRow<Row>(location("오사카", kOsakaLodging));
    const auto text = row->outlinkTitleLabel.lock()->attributedText();
    ASSERT_TRUE(text);
    const std::int64_t length = text->length();
    ASSERT_GT(length, 0);
    NSRange run{};
    const auto attributes = text->attributes(0, &run);
    // attributes returns the range over which the look at index 0 holds. If that range is as long
    // as the text, no other look follows, and the checks below speak for every letter.
    EXPECT_EQ(run.length, length) << "one look over the whole line";
    const auto* font = attributeValue<UIFont>(attributes, NSAttributedStringKey::font);
    ASSERT_TRUE(font);
    EXPECT_EQ(*font, ext::font::regular(14));
    const auto* color = attributeValue<UIColor>(attributes, NSAttributedStringKey::foregroundColor);
    ASSERT_TRUE(color);
    EXPECT_EQ(*color, ColorName::blue500.color());
    EXPECT_EQ(attributeNumber(attributes, NSAttributedStringKey::kern), -0.3);
}

TEST_F(SectionTitleRowTest, AReusedRowKeepsNothingOfItsEarlierTitle) {
    auto row = showRow<Row>(location("오사카", kOsakaLodging));
    // The row is configured again directly, from a location to a plain title and back, so the line
    // has to be hidden and then shown once more.
    row->configureWithModel(*plain("가이드"));
    EXPECT_EQ(shownLines(*row), "가이드 | -");
    row->configureWithModel(*location("교토", kOsakaLodging));
    EXPECT_EQ(shownLines(*row), "숙소 | 교토 숙소 검색하기");
}

TEST_F(SectionTitleRowTest, TheOutlinkLabelStartsEmpty) {
    auto model = plain("여행 후기");
    ext::register_<Row>(*table);
    // The row comes from the model's cell alone, without configureWithModel being called here.
    auto row = std::dynamic_pointer_cast<Row>(model->cell(*table, IndexPath(0, 0)));
    ASSERT_TRUE(row);
    const auto label = row->outlinkTitleLabel.lock();
    EXPECT_FALSE(label->text());
    EXPECT_FALSE(label->attributedText());
}

TEST_F(SectionTitleRowTest, TheLodgingButtonOpensOnlyAWebPageOfANamedLocation) {
    struct Case {
        const char* name;
        std::shared_ptr<Model> model;
        std::vector<std::string> journal;
    };
    const std::string opened = std::string("present koz://web?url=") + kOsakaLodging + " titled 오사카 숙소 예약";
    // The address must be http or https and have a host, and the location must have a name;
    // otherwise nothing is opened and no click is reported. A missing city stops neither: the
    // click goes out without one, and the journal writes "(no city)".
    const std::vector<Case> cases{
        {"city", location("오사카", kOsakaLodging), {opened, "click hotels osaka japan search_all"}},
        {"country only", location("오사카", kOsakaLodging, std::nullopt),
         {opened, "click hotels (no city) japan search_all"}},
        {"plain http", location("오사카", "http://hotels.example.com/osaka"),
         {"present koz://web?url=http://hotels.example.com/osaka titled 오사카 숙소 예약",
          "click hotels osaka japan search_all"}},
        {"no name", location(std::nullopt, kOsakaLodging), {}},
        {"no address", location("오사카", std::nullopt), {}},
        {"script address", location("오사카", "javascript:alert(1)"), {}},
        {"app link", location("오사카", "koz://offers/7"), {}},
        {"no host", location("오사카", "https://"), {}},
        {"plain title", plain("여행 상품"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshJournal();
        auto row = showRow<Row>(c.model);
        auto button = row->outlinkButton.lock();
        // A hidden button takes no finger: the plain title is tried through its action.
        if (button->isHidden()) row->searchHotelButtonAction(*button);
        else ASSERT_TRUE(button->simulateTap());
        // Runs what the tap left on the main loop before the journal is read.
        RunLoop::main().drain();
        EXPECT_EQ(lines(), c.journal);
        EXPECT_EQ(button->accessibilityIdentifier(), "search.lodging");
        // A page left open by one case would still be on the window's root in the next, so it is
        // dismissed without animation.
        if (window.root()->presentedViewController())
            window.root()->dismiss(false, nullptr);
        RunLoop::main().advance(1);
    }
}

TEST_F(SectionTitleRowTest, AButtonTappedBeforeAnyTitleDoesNothing) {
    auto model = plain("x");
    ext::register_<Row>(*table);
    auto row = std::dynamic_pointer_cast<Row>(model->cell(*table, IndexPath(0, 0)));
    ASSERT_TRUE(row);
    // The action is called directly on a row that was never given a title; it must return without
    // opening or reporting.
    row->searchHotelButtonAction(*row->outlinkButton.lock());
    EXPECT_TRUE(lines().empty());
}

}  // namespace

}  // namespace koz_new_search_unified_section_title_table_view_cell_tests
