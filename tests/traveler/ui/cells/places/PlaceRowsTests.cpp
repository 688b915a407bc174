/*
 * Drives the table rows of the country and city pages through their models, layout and taps. A
 * test builds place records from JSON text, wraps them with callbacks in a row model, shows that
 * through the table, and then reads the cell's outlets or simulates taps on its buttons. Some
 * tests instead load a cell from its nib or construct it bare, to see how it behaves with no model
 * or no connected outlets. The locale and, near the end, the text metrics are process-wide
 * settings, so the fixtures install them in SetUp and undo them in TearDown.
 */
#include "tests/traveler/ui/cells/CellTestSupport.h"
#include "tests/support/BundledImages.h"

#include "platform/foundation/dates/Locale.h"
#include "platform/json/JSON.h"
#include "platform/ui/text/NSParagraphStyle.h"
#include "platform/ui/text/TextMetrics.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/generic/KOZVerticalIconTextCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityInfoTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityTitleCalendarTableViewCell.h"
#include "traveler/ui/cells/places/KOZFullButtonTableViewCell.h"
#include "traveler/ui/cells/places/KOZSearchLodgeTableViewCell.h"
#include "traveler/ui/cells/places/KOZVerticalButtonsTableViewCell.h"

#include <cmath>

namespace {

// The text must be well-formed JSON, because the parse result is dereferenced unchecked. Fields
// may be absent or of the wrong kind, which several cases below rely on: "{}" gives a record with
// nothing filled in, which is not the same as a null record.
template <class T>
std::shared_ptr<T> placeModel(const std::string& json) {
    return makeModel<T>(*JSON::parse(json));
}

// The rows of the country and city pages, in a Korean locale, each cell
// registered under its class name.
class PlaceRowTest : public CellTest {
protected:
    // The base fixture goes first because the registrations below need its table. A new kind of
    // row shown through showRow has to be registered here too.
    void SetUp() override {
        CellTest::SetUp();
        Locale::setCurrent(Locale("ko_KR"));
        ext::register_<KOZCountryCityTitleCalendarTableViewCell>(*table);
        ext::register_<KOZCountryCityInfoTableViewCell>(*table);
        ext::register_<KOZVerticalButtonsTableViewCell>(*table);
        ext::register_<KOZFullButtonTableViewCell>(*table);
        ext::register_<KOZSearchLodgeTableViewCell>(*table);
    }
    void TearDown() override {
        // Clears the override before the base fixture goes, so that the Korean locale does not
        // leak into tests that run later in the same process.
        Locale::setCurrent(std::nullopt);
        CellTest::TearDown();
    }
};

// Counts the calls of a row's callback.
struct Taps {
    int count = 0;
    // The callback captures this object's address, so a Taps must stay in place and outlive the
    // row and cell that hold the callback. A copy of the Taps would not see the counts.
    std::function<void()> handler() {
        return [this] { ++count; };
    }
};

// Outlets are weak, so the cell has to be alive while its constraint is read. The lock result is
// not checked; a disconnected outlet would crash here instead of failing an expectation.
CGFloat constantOf(const std::weak_ptr<NSLayoutConstraint>& outlet) { return outlet.lock()->constant(); }

}  // namespace

// ---- City title and travel dates --------------------------------------------

struct TravelDatesCase {
    const char* name;
    // An absent date and an empty one are different inputs: with both absent the button invites
    // the user to register dates, with both empty it shows nothing.
    std::optional<std::string> start;
    std::optional<std::string> end;
    std::string expected;
};

class TravelDatesTest : public PlaceRowTest, public WithCase<TravelDatesCase> {};

// Checks the wording and the width together, since the calendar view's width has to be worked out
// again from whatever title the dates produce.
CASE_TEST(TravelDatesTest, DateButtonReadsThePlannedDays) {
    const auto& c = GetParam();
    auto row = std::make_shared<KOZCountryCityTitleCalendarTableViewCellModel>(
        placeModel<KOZCountry>(R"({"name": "일본"})"), placeModel<KOZCity>(R"({"name": "오사카"})"), c.start, c.end,
        nullptr, nullptr);
    auto cell = showRow<KOZCountryCityTitleCalendarTableViewCell>(row);
    ASSERT_TRUE(cell);
    auto button = cell->calendarButton.lock();
    const auto title = button->attributedTitle(UIControlState::normal);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->string(), c.expected);
    // The fallback "-" stands for a missing title, so this demands a plain title that is present
    // and empty. The visible words come from the attributed title alone. The same fallback is used
    // throughout these tests to tell an empty text from none.
    EXPECT_EQ(button->title(UIControlState::normal).value_or("-"), "");
    // The calendar view is as wide as the title it shows plus its padding.
    EXPECT_EQ(constantOf(cell->calendarViewConstraintWidth), button->intrinsicContentSize().width + 39);
}

// The start decides what is shown: without a readable one the title is empty, even if the end is
// fine. An absent or unreadable end, or one equal to the start, leaves the start alone. Only the
// year-month-day form with dashes is read, and the day must exist: "2019-02-30" is rejected, not
// rolled over to 2 March. Years are not shown, so a trip over New Year reads "12월24일 - 1월2일".
INSTANTIATE_CASES(
    PlaceRows, TravelDatesTest,
    {TravelDatesCase{"no_dates_invites", std::nullopt, std::nullopt, "여행일정 등록"},
     TravelDatesCase{"empty_texts_show_nothing", "", "", ""},
     TravelDatesCase{"range_in_one_month", "2019-05-03", "2019-05-07", "5월3일 - 5월7일"},
     TravelDatesCase{"range_over_new_year", "2019-12-24", "2020-01-02", "12월24일 - 1월2일"},
     TravelDatesCase{"one_day_trip", "2019-05-03", "2019-05-03", "5월3일"},
     TravelDatesCase{"start_without_end", "2019-05-03", std::nullopt, "5월3일"},
     TravelDatesCase{"end_without_start", std::nullopt, "2019-05-07", ""},
     TravelDatesCase{"start_in_another_form", "2019/05/03", "2019-05-07", ""},
     TravelDatesCase{"unreadable_end", "2019-05-03", "next week", "5월3일"},
     TravelDatesCase{"impossible_day", "2019-02-30", "2019-03-02", ""}},
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaceRowTest, TitleRowShowsNamesInItsStyleAndMovesTheCalendarUnderALongName) {
    struct Case {
        const char* name;
        std::string countryJson;
        std::string cityJson;
        std::string country;
        std::string city;
        // Constants of the calendar view's constraints. They change as a pair: 34 and 35 while the
        // city name fits beside the calendar, 93 and 24 once it does not.
        CGFloat top, bottom;
    };
    // Far wider than the room on a phone screen, so this case does not depend on the exact limit.
    // The limit itself is pinned down in NameRoomTest.
    const std::string longName(120, 'W');
    const std::vector<Case> cases{
        {"short names", R"({"name": "일본"})", R"({"name": "오사카"})", "일본", "오사카", 34, 35},
        {"no names", "{}", "{}", "", "", 34, 35},
        {"city wider than its room", R"({"name": "일본"})", R"({"name": ")" + longName + R"("})", "일본", longName, 93,
         24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = std::make_shared<KOZCountryCityTitleCalendarTableViewCellModel>(
            placeModel<KOZCountry>(c.countryJson), placeModel<KOZCity>(c.cityJson), "2019-05-03", "2019-05-07",
            nullptr, nullptr);
        auto cell = showRow<KOZCountryCityTitleCalendarTableViewCell>(row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->countryLabel.lock()->text().value_or("-"), c.country);
        auto city = cell->cityButton.lock();
        EXPECT_EQ(city->title(UIControlState::normal).value_or("-"), c.city);
        // With no insets the button's own width is just the width of the name, which is what the
        // comparison with the free room needs.
        EXPECT_EQ(city->contentEdgeInsets(), (UIEdgeInsets{0, 0, 0, 0}));
        EXPECT_EQ(constantOf(cell->calendarViewConstraintTop), c.top);
        EXPECT_EQ(constantOf(cell->calendarViewConstraintBottom), c.bottom);

        const auto title = cell->calendarButton.lock()->attributedTitle(UIControlState::normal);
        ASSERT_TRUE(title);
        // Both dates are given in these cases, so the title has text and there is a run to check.
        // The style has to hold for the whole title, hence the loop and not just a look at the
        // first run.
        for (const auto& run : title->runs()) {
            const auto* font = attributeValue<UIFont>(run.attributes, NSAttributedStringKey::font);
            ASSERT_TRUE(font);
            EXPECT_EQ(font->pointSize(), 12);
            EXPECT_EQ(font->weight(), UIFont::Weight::medium);
            const auto* color = attributeValue<UIColor>(run.attributes, NSAttributedStringKey::foregroundColor);
            ASSERT_TRUE(color);
            EXPECT_EQ(*color, ColorName::white.color());
            // A title without a kern reads as 0 here and fails, so no separate check for its
            // presence is needed.
            EXPECT_EQ(attributeNumber(run.attributes, NSAttributedStringKey::kern).value_or(0), -0.3f);
            const auto* paragraph = attributeValue<NSParagraphStyle>(run.attributes, NSAttributedStringKey::paragraphStyle);
            ASSERT_TRUE(paragraph);
            EXPECT_EQ(paragraph->alignment, NSTextAlignment::center);
        }
    }
}

// Both callbacks have the same type and sit side by side in the constructor, so swapping them
// would still compile. Tapping one button and checking both counters catches that.
TEST_F(PlaceRowTest, TitleRowHandsEachTapToItsOwnCallback) {
    Taps cityTaps, calendarTaps;
    auto row = std::make_shared<KOZCountryCityTitleCalendarTableViewCellModel>(
        placeModel<KOZCountry>("{}"), placeModel<KOZCity>("{}"), std::nullopt, std::nullopt, cityTaps.handler(),
        calendarTaps.handler());
    auto cell = showRow<KOZCountryCityTitleCalendarTableViewCell>(row);
    ASSERT_TRUE(cell);
    cell->cityButton.lock()->simulateTap();
    EXPECT_EQ(cityTaps.count, 1);
    EXPECT_EQ(calendarTaps.count, 0);
    cell->calendarButton.lock()->simulateTap();
    EXPECT_EQ(calendarTaps.count, 1);

    // Without callbacks, or before any configuration, a tap does nothing.
    auto silent = std::make_shared<KOZCountryCityTitleCalendarTableViewCellModel>(
        placeModel<KOZCountry>("{}"), placeModel<KOZCity>("{}"), std::nullopt, std::nullopt, nullptr, nullptr);
    auto silentCell = showRow<KOZCountryCityTitleCalendarTableViewCell>(silent, 1);
    silentCell->cityButton.lock()->simulateTap();
    silentCell->calendarButton.lock()->simulateTap();
    auto fresh = std::dynamic_pointer_cast<KOZCountryCityTitleCalendarTableViewCell>(
        UINib::loadNibNamed(ext::nibName<KOZCountryCityTitleCalendarTableViewCell>()));
    // This cell comes from its nib with its buttons connected but has never been given a model, so
    // a tap finds no callback to run.
    ASSERT_TRUE(fresh);
    fresh->cityButton.lock()->simulateTap();
    fresh->calendarButton.lock()->simulateTap();
    // The counters still stand at 1, so the taps on the other two cells neither crashed nor
    // reached the first row's callbacks.
    EXPECT_EQ(cityTaps.count, 1);
    EXPECT_EQ(calendarTaps.count, 1);
}

// ---- Country information ----------------------------------------------------

TEST_F(PlaceRowTest, CountryInformationCountsCitiesAndTrips) {
    struct Case {
        const char* name;
        // Absent means that the row gets a null country; "{}" would instead give it a country with
        // no fields. Both have to end in an empty name and zero counts.
        std::optional<std::string> json;
        std::string countryName;
        std::string countryInfo;
    };
    // Counts are grouped in thousands, so 1234 reads "1,234". A count that is missing, null or a
    // text such as "many" falls back to 0, and the sentence is still shown in full.
    const std::vector<Case> cases{
        {"no country", std::nullopt, "", "0개의 도시 ・ 0개의 여행"},
        {"grouped counts", R"({"name": "일본", "cities_count": 1234, "offers_count": 56})", "일본",
         "1,234개의 도시 ・ 56개의 여행"},
        {"counts missing", R"({"name": "태국"})", "태국", "0개의 도시 ・ 0개의 여행"},
        {"counts of the wrong kind", R"({"cities_count": "many", "offers_count": null})", "", "0개의 도시 ・ 0개의 여행"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto country = c.json ? placeModel<KOZCountry>(*c.json) : nullptr;
        auto row = std::make_shared<KOZCountryCityInfoTableViewCellModel>(country, nullptr);
        // The row already holds the finished texts before a cell exists. Checking them first, and
        // then the labels, tells a wrong text in the model from a cell that fails to pass it on.
        EXPECT_EQ(row->countryName, c.countryName);
        EXPECT_EQ(row->countryInfo, c.countryInfo);
        auto cell = showRow<KOZCountryCityInfoTableViewCell>(row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->countryLabel.lock()->text().value_or("-"), c.countryName);
        EXPECT_EQ(cell->countryInfoLabel.lock()->text().value_or("-"), c.countryInfo);
    }
}

TEST_F(PlaceRowTest, CountryNameInItsStyleMovesTheCityButtonWhenTooWide) {
    struct Case {
        const char* name;
        std::string countryName;
        // Constants of the city button's constraints: 34 and 35 beside a name that fits, 97 and 24
        // when the name needs the full width. The top differs from the 93 used by the title row,
        // so the two rows cannot share one constant.
        CGFloat top, bottom;
    };
    const std::vector<Case> cases{
        {"short name", "일본", 34, 35},
        {"empty name", "", 34, 35},
        {"name wider than its room", std::string(60, 'W'), 97, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = std::make_shared<KOZCountryCityInfoTableViewCellModel>(
            placeModel<KOZCountry>(R"({"name": ")" + c.countryName + R"("})"), nullptr);
        auto cell = showRow<KOZCountryCityInfoTableViewCell>(row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(constantOf(cell->cityButtonConstraintTop), c.top);
        EXPECT_EQ(constantOf(cell->cityButtonConstraintBottom), c.bottom);
        // Read as attributed text because the style is part of the check. The style also matters
        // for the layout: font and kern decide how wide the name measures, and so where the button
        // goes.
        const auto text = cell->countryLabel.lock()->attributedText();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->string(), c.countryName);
        for (const auto& run : text->runs()) {
            const auto* font = attributeValue<UIFont>(run.attributes, NSAttributedStringKey::font);
            ASSERT_TRUE(font);
            EXPECT_EQ(font->pointSize(), 30);
            EXPECT_EQ(font->weight(), UIFont::Weight::bold);
            const auto* color = attributeValue<UIColor>(run.attributes, NSAttributedStringKey::foregroundColor);
            ASSERT_TRUE(color);
            EXPECT_EQ(*color, ColorName::gray800.color());
            EXPECT_EQ(attributeNumber(run.attributes, NSAttributedStringKey::kern).value_or(0), -0.2f);
            const auto* paragraph = attributeValue<NSParagraphStyle>(run.attributes, NSAttributedStringKey::paragraphStyle);
            ASSERT_TRUE(paragraph);
            EXPECT_EQ(paragraph->alignment, NSTextAlignment::center);
            // A name too long even for the full width is cut with an ellipsis at its end.
            EXPECT_EQ(paragraph->lineBreakMode, NSLineBreakMode::byTruncatingTail);
        }
    }
}

TEST_F(PlaceRowTest, CountryCityButtonCallsItsCallbackOnlyWhenThere) {
    Taps taps;
    auto cell = showRow<KOZCountryCityInfoTableViewCell>(
        std::make_shared<KOZCountryCityInfoTableViewCellModel>(placeModel<KOZCountry>("{}"), taps.handler()));
    ASSERT_TRUE(cell);
    cell->cityButton.lock()->simulateTap();
    EXPECT_EQ(taps.count, 1);
    // Both the country and the callback are null here, the barest row that can be built, and its
    // button must still accept a tap.
    auto silent = showRow<KOZCountryCityInfoTableViewCell>(
        std::make_shared<KOZCountryCityInfoTableViewCellModel>(nullptr, nullptr), 1);
    silent->cityButton.lock()->simulateTap();
    EXPECT_EQ(taps.count, 1);
}

// ---- Things to do -----------------------------------------------------------

namespace {
using ThingsTodo = KOZVerticalButtonsTableViewCellModel::ThingsTodo;

// The buttons' captions and icon names, left to right.
std::vector<std::string> buttonTexts(const std::shared_ptr<KOZVerticalButtonsTableViewCell>& cell) {
    // The strip has to be laid out before this is called, because a collection view hands out
    // cells only for items it currently shows.
    std::vector<std::string> texts;
    auto strip = cell->collectionView();
    const int count = strip->numberOfItems(0);
    for (int i = 0; i < count; ++i) {
        auto tile = std::dynamic_pointer_cast<KOZVerticalIconTextCollectionViewCell>(strip->cellForItem(IndexPath(i, 0)));
        // An item with no cell, or with one of another class, still takes its place in the list.
        // The texts after it keep their positions, and a failed comparison shows which button is
        // wrong.
        if (!tile) {
            texts.push_back("?");
            continue;
        }
        auto icon = tile->iconImageView.lock()->image();
        // Caption and icon are joined into one text, for example "항공권|icFlightGray", so that a
        // single comparison of lists covers both and their order.
        texts.push_back(tile->titleLabel.lock()->text().value_or("") + "|" + (icon ? icon->name() : "no icon"));
    }
    return texts;
}
}  // namespace

TEST_F(PlaceRowTest, ThingsToDoKindsShowTheirCaptionAndIcon) {
    // Held until the test ends. Without an image behind its name, a tile would be reported as "no
    // icon" by buttonTexts and the comparison would fail.
    ScopedBundledImages images;
    struct Case {
        ThingsTodo kind;
        std::string shown;
    };
    const std::vector<Case> cases{
        {ThingsTodo::landmarks, "명소|ic_landmark_large"},   {ThingsTodo::tourTicket, "투어&티켓|icTourGray"},
        {ThingsTodo::flight, "항공권|icFlightGray"},         {ThingsTodo::hotdeal, "에어텔|icAirtelGray"},
        {ThingsTodo::accommodations, "숙소|icHotelGray"},
    };
    // The kinds and the expected texts grow in step from one table, so the comparison also proves
    // that the buttons keep the order in which the kinds were given.
    std::vector<ThingsTodo> kinds;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        kinds.push_back(c.kind);
        expected.push_back(c.shown);
    }
    auto cell = showRow<KOZVerticalButtonsTableViewCell>(std::make_shared<KOZVerticalButtonsTableViewCellModel>(kinds, nullptr));
    ASSERT_TRUE(cell);
    cell->collectionView()->layoutIfNeeded();
    EXPECT_EQ(buttonTexts(cell), expected);
}

struct ButtonWidthCase {
    const char* name;
    std::size_t count;
    // Width of one button on a screen 375 points wide; it is compared only when the tests run on
    // such a screen.
    CGFloat widthOn375;
};

class ThingsToDoWidthTest : public PlaceRowTest, public WithCase<ButtonWidthCase> {};

// Checks the frames from left to right. On a screen of any width the gaps must be one point and
// the last button must end at the right edge; together these leave no room for a wrong total.
CASE_TEST(ThingsToDoWidthTest, ButtonsFillTheScreenOneApart) {
    const auto& c = GetParam();
    const std::vector<ThingsTodo> all{ThingsTodo::tourTicket, ThingsTodo::flight, ThingsTodo::accommodations,
                                      ThingsTodo::hotdeal, ThingsTodo::landmarks};
    // Takes the first kinds of the list above, so a case can ask for at most five. The kinds
    // themselves do not matter here, only how many there are.
    auto cell = showRow<KOZVerticalButtonsTableViewCell>(std::make_shared<KOZVerticalButtonsTableViewCellModel>(
        std::vector<ThingsTodo>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(c.count)), nullptr));
    ASSERT_TRUE(cell);
    auto strip = cell->collectionView();
    strip->layoutIfNeeded();
    ASSERT_EQ(strip->numberOfItems(0), static_cast<int>(c.count));
    // Right edge of the button before the current one. It is carried through the loop to measure
    // each gap and ends as the right edge of the whole strip.
    CGFloat right = 0;
    for (int i = 0; i < static_cast<int>(c.count); ++i) {
        auto attributes = strip->layoutAttributesForItem(IndexPath(i, 0));
        ASSERT_TRUE(attributes);
        EXPECT_EQ(attributes->frame.size.height, 80);
        if (i > 0) {
            EXPECT_NEAR(attributes->frame.origin.x - right, 1, 1e-3) << "gap before button " << i;
        }
        right = attributes->frame.origin.x + attributes->frame.size.width;
        if (SCREEN_WIDTH() == 375) {
            EXPECT_NEAR(attributes->frame.size.width, c.widthOn375, 1e-3);
        }
    }
    // With four buttons on 375 points this is 4 × 93 + 3 gaps = 375. The tolerance is there for
    // widths such as 74.2, which have no exact binary form.
    EXPECT_NEAR(right, SCREEN_WIDTH(), 1e-3);
}

// The width is what remains after the one-point gaps, divided by the number of buttons: (375 - 1)
// / 2 = 187, (375 - 3) / 4 = 93 and (375 - 4) / 5 = 74.2. The result is not rounded to whole
// points.
INSTANTIATE_CASES(PlaceRows, ThingsToDoWidthTest,
                  {ButtonWidthCase{"one", 1, 375}, ButtonWidthCase{"two", 2, 187},
                   ButtonWidthCase{"four", 4, 93}, ButtonWidthCase{"five", 5, 74.2f}},
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaceRowTest, ThingsToDoTapPassesTheKindAndRebuildsOnEveryModel) {
    ScopedBundledImages images;
    // The callback below writes here by reference, so this is declared before the row and the cell
    // and outlives them.
    std::vector<ThingsTodo> touched;
    auto row = std::make_shared<KOZVerticalButtonsTableViewCellModel>(
        std::vector<ThingsTodo>{ThingsTodo::tourTicket, ThingsTodo::flight, ThingsTodo::accommodations,
                                ThingsTodo::hotdeal},
        [&](ThingsTodo kind) { touched.push_back(kind); });
    auto cell = showRow<KOZVerticalButtonsTableViewCell>(row);
    ASSERT_TRUE(cell);
    auto strip = cell->collectionView();
    strip->layoutIfNeeded();
    EXPECT_EQ(buttonTexts(cell),
              (std::vector<std::string>{"투어&티켓|icTourGray", "항공권|icFlightGray", "숙소|icHotelGray", "에어텔|icAirtelGray"}));
    // Goes through the collection view as a user's touch would. Position 2 is the third kind in
    // the row's list, the accommodations, and the callback receives that kind, not the position.
    EXPECT_TRUE(strip->userSelectItem(IndexPath(2, 0)));
    EXPECT_EQ(touched, std::vector<ThingsTodo>{ThingsTodo::accommodations});

    // The same model again: a fresh source with the same buttons.
    const auto source = cell->dataSource;
    cell->configureWithModel(row);
    // Even the very same row object must bring a new source. A shortcut that skips an unchanged
    // model would break this expectation.
    EXPECT_NE(cell->dataSource, source);
    strip->layoutIfNeeded();
    EXPECT_EQ(buttonTexts(cell).size(), 4u);

    // A position the shown model has no kind for is ignored.
    cell->didSelectItemAt(*strip, IndexPath(7, 0));
    cell->didSelectItemAt(*strip, IndexPath(-1, 0));
    EXPECT_EQ(touched.size(), 1u);

    // No model: an empty source, no reload, taps call nothing.
    const int reloads = strip->reloadDataCount();
    cell->setModel(nullptr);
    EXPECT_EQ(strip->reloadDataCount(), reloads);
    // The source is emptied, not removed: one section remains, with no items in it. Code that asks
    // for section 0 therefore works with and without a model.
    ASSERT_EQ(cell->dataSource->sections().size(), 1u);
    EXPECT_TRUE(cell->dataSource->section(0)->items.empty());
    // Position 0 was valid for the earlier model. It must now be ignored, which shows that a tap
    // is looked up in the current model and not in what the strip last displayed.
    cell->didSelectItemAt(*strip, IndexPath(0, 0));
    EXPECT_EQ(touched.size(), 1u);
}

TEST_F(PlaceRowTest, ThingsToDoWithoutButtonsOrHandler) {
    // The callback fails the test if it is ever run, because a row without buttons has nothing
    // that could be tapped.
    auto empty = showRow<KOZVerticalButtonsTableViewCell>(
        std::make_shared<KOZVerticalButtonsTableViewCellModel>(std::vector<ThingsTodo>{}, [](ThingsTodo) { FAIL(); }));
    ASSERT_TRUE(empty);
    auto strip = empty->collectionView();
    strip->layoutIfNeeded();
    EXPECT_EQ(strip->numberOfItems(0), 0);
    // Asked anyway, an empty row sizes nothing rather than dividing by zero.
    auto size = empty->sizeForItemAt(*strip, *strip->collectionViewLayout(), IndexPath(0, 0));
    // With no items the layout has no reason to ask for a size, so the cell is asked directly. The
    // answer is optional and has to be checked before it is read.
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, (CGSize{0, 0}));
    EXPECT_FALSE(std::isnan(size->width));

    auto silent = showRow<KOZVerticalButtonsTableViewCell>(
        std::make_shared<KOZVerticalButtonsTableViewCellModel>(std::vector<ThingsTodo>{ThingsTodo::flight}, nullptr), 1);
    silent->collectionView()->layoutIfNeeded();
    // The item can still be selected when there is no callback; the selection simply leads
    // nowhere.
    EXPECT_TRUE(silent->collectionView()->userSelectItem(IndexPath(0, 0)));

    // A cell straight from its nib shows an empty collection.
    auto fresh = std::dynamic_pointer_cast<KOZVerticalButtonsTableViewCell>(
        UINib::loadNibNamed(ext::nibName<KOZVerticalButtonsTableViewCell>()));
    // The source has to exist as soon as the nib is loaded, before any model arrives, so that the
    // collection view has something to ask.
    ASSERT_TRUE(fresh && fresh->dataSource);
    EXPECT_EQ(fresh->dataSource->sections().size(), 1u);
    // A tap on the status bar scrolls to the top only if a single scroll view on screen allows it.
    // The strip sits inside the table, so it has to opt out for the table to keep that gesture.
    EXPECT_FALSE(fresh->collectionView()->scrollsToTop);
}

// ---- Full-width button --------------------------------------------------------

TEST_F(PlaceRowTest, FullButtonTitleFollowsThePlaceName) {
    // The name is put in front of a fixed ending. An empty name leaves the bare ending; there is
    // no substitute text and the button is not cleared.
    const std::vector<std::pair<std::string, std::string>> cases{{"도쿄", "도쿄의 모든 여행 보기"},
                                                                 {"", "의 모든 여행 보기"}};
    for (const auto& [name, title] : cases) {
        SCOPED_TRACE(name);
        auto cell = showRow<KOZFullButtonTableViewCell>(std::make_shared<KOZFullButtonTableViewCellModel>(name, nullptr));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->countryButton.lock()->title(UIControlState::normal).value_or("-"), title);
    }
}

TEST_F(PlaceRowTest, FullButtonTapRunsTheCallbackOnlyFromTheButton) {
    Taps taps;
    auto row = std::make_shared<KOZFullButtonTableViewCellModel>("도쿄", taps.handler());
    auto cell = showRow<KOZFullButtonTableViewCell>(row);
    ASSERT_TRUE(cell);
    // Selecting the row must not count as pressing its button: the callback belongs to the button
    // alone, though the button fills the row.
    table->selectRow(IndexPath(0, 0), false, UITableViewScrollPosition::none);
    EXPECT_EQ(taps.count, 0);
    cell->countryButton.lock()->simulateTap();
    EXPECT_EQ(taps.count, 1);

    auto silent = showRow<KOZFullButtonTableViewCell>(std::make_shared<KOZFullButtonTableViewCellModel>("x", nullptr), 1);
    silent->countryButton.lock()->simulateTap();
    auto fresh = std::dynamic_pointer_cast<KOZFullButtonTableViewCell>(
        UINib::loadNibNamed(ext::nibName<KOZFullButtonTableViewCell>()));
    fresh->countryButton.lock()->simulateTap();
    EXPECT_EQ(taps.count, 1);
}

// ---- Hotel search -------------------------------------------------------------

TEST_F(PlaceRowTest, HotelSearchTitlesTellPlaceAndDates) {
    struct Case {
        const char* name;
        std::string countryName;
        std::string info;
        // Simple mode shows the country alone, even when the record has a city, and hides the
        // dropdown arrow.
        bool simple;
        std::string city;
        std::string dates;
        bool arrowHidden;
    };
    // A city that is absent or empty leaves the country alone, but an empty country still leaves
    // the separator, as in "오사카, ". For the dates, an absent check-in hides everything, while an
    // empty one counts as present and gives " - 2019.03.04". Dashes are merely replaced by dots,
    // so "soon-ish" turns into "soon.ish" where a parser would have refused it.
    const std::vector<Case> cases{
        {"city and country", "일본", R"({"city_name": "오사카", "checkin": "2019-03-01", "checkout": "2019-03-04"})", false,
         "오사카, 일본", "2019.03.01 - 2019.03.04", false},
        {"no city", "일본", R"({"checkin": "2019-03-01"})", false, "일본", "2019.03.01", false},
        {"empty city", "일본", R"({"city_name": ""})", false, "일본", "", false},
        {"city without a country name", "", R"({"city_name": "오사카"})", false, "오사카, ", "", false},
        {"simple mode keeps the country", "일본", R"({"city_name": "오사카"})", true, "일본", "", true},
        {"check-out without check-in", "일본", R"({"checkout": "2019-03-04"})", false, "일본", "", false},
        {"empty check-in", "일본", R"({"checkin": "", "checkout": "2019-03-04"})", false, "일본", " - 2019.03.04", false},
        {"texts are not parsed", "일본", R"({"checkin": "soon-ish", "checkout": "a-b-c"})", false, "일본",
         "soon.ish - a.b.c", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = std::make_shared<KOZSearchLodgeTableViewCellModel>(
            c.countryName, placeModel<KOZExternalHotelInfo>(c.info), c.simple);
        auto cell = showRow<KOZSearchLodgeTableViewCell>(row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->cityButton.lock()->title(UIControlState::normal).value_or("-"), c.city);
        EXPECT_EQ(cell->calendarDateButton.lock()->title(UIControlState::normal).value_or("-"), c.dates);
        EXPECT_EQ(cell->dropdownArrowImageView.lock()->isHidden(), c.arrowHidden);
    }
}

TEST_F(PlaceRowTest, HotelSearchShowsTheRecordAsItIsWhenConfigured) {
    auto info = placeModel<KOZExternalHotelInfo>(R"({"checkin": "2019-03-01"})");
    auto row = std::make_shared<KOZSearchLodgeTableViewCellModel>("일본", info);
    auto cell = showRow<KOZSearchLodgeTableViewCell>(row);
    // The row shares this record with the test and does not keep a snapshot. The cell on screen
    // stays as it was, since nothing watches the record for changes.
    info->setCheckout(std::string("2019-03-09"));
    EXPECT_EQ(cell->calendarDateButton.lock()->title(UIControlState::normal).value_or("-"), "2019.03.01");
    // Showing the same row again reads the record afresh, and the new check-out appears. Code that
    // edits the record has to configure the cell again for the change to be seen.
    cell = showRow<KOZSearchLodgeTableViewCell>(row);
    EXPECT_EQ(cell->calendarDateButton.lock()->title(UIControlState::normal).value_or("-"), "2019.03.01 - 2019.03.09");
}

TEST_F(PlaceRowTest, HotelSearchTapsReachTheirCallbacks) {
    struct Case {
        const char* name;
        bool simple;
        int cityTaps;
    };
    // Simple mode silences the city button only: its callback is supplied but must not run, while
    // the dates and the search keep working.
    for (const auto& c : std::vector<Case>{{"city can be chosen", false, 1}, {"simple mode", true, 0}}) {
        SCOPED_TRACE(c.name);
        Taps city, dates, search;
        auto row = std::make_shared<KOZSearchLodgeTableViewCellModel>(
            "일본", placeModel<KOZExternalHotelInfo>(R"({"city_name": "오사카"})"), c.simple, city.handler(),
            dates.handler(), search.handler());
        auto cell = showRow<KOZSearchLodgeTableViewCell>(row);
        ASSERT_TRUE(cell);
        cell->cityButton.lock()->simulateTap();
        cell->calendarDateButton.lock()->simulateTap();
        // Tapped twice to show that a search can be repeated; the first tap does not use up the
        // callback.
        cell->searchButton.lock()->simulateTap();
        cell->searchButton.lock()->simulateTap();
        EXPECT_EQ(city.count, c.cityTaps);
        EXPECT_EQ(dates.count, 1);
        EXPECT_EQ(search.count, 2);
    }
    // The mode and the callbacks are left to their defaults, and taps on the three buttons must
    // then be harmless.
    auto silent = showRow<KOZSearchLodgeTableViewCell>(std::make_shared<KOZSearchLodgeTableViewCellModel>(
        "일본", placeModel<KOZExternalHotelInfo>("{}")));
    silent->cityButton.lock()->simulateTap();
    silent->calendarDateButton.lock()->simulateTap();
    silent->searchButton.lock()->simulateTap();
}

// ---- Every row -------------------------------------------------------------------

TEST_F(PlaceRowTest, RowsShowNoHighlightAndNoBottomLine) {
    struct Case {
        const char* name;
        std::shared_ptr<UITableViewCell> cell;
        // Says whether the cell is expected to be a KOZSeparatorTableViewCell. For the others the
        // bottom line is not checked at all.
        bool hasSeparator;
    };
    // Gives null when the nib's object is not a table cell; the loop below catches that under the
    // case's name. The cells are never configured, so what is checked is their state straight
    // after loading.
    auto load = [](const std::string& nib) {
        return std::dynamic_pointer_cast<UITableViewCell>(UINib::loadNibNamed(nib));
    };
    const std::vector<Case> cases{
        {"title", load(ext::nibName<KOZCountryCityTitleCalendarTableViewCell>()), true},
        {"country", load(ext::nibName<KOZCountryCityInfoTableViewCell>()), true},
        {"full button", load(ext::nibName<KOZFullButtonTableViewCell>()), true},
        {"hotel search", load(ext::nibName<KOZSearchLodgeTableViewCell>()), true},
        {"things to do", load(ext::nibName<KOZVerticalButtonsTableViewCell>()), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.cell);
        EXPECT_EQ(c.cell->selectionStyle, UITableViewCellSelectionStyle::none);
        if (c.hasSeparator) {
            auto separated = std::dynamic_pointer_cast<KOZSeparatorTableViewCell>(c.cell);
            ASSERT_TRUE(separated);
            EXPECT_FALSE(separated->isShowBottomLine());
        }
    }
}

using PlaceRowDeathTest = PlaceRowTest;

// The suite has its own name, through the alias above, because GoogleTest runs suites ending in
// "DeathTest" before the others. The cells are constructed directly and not from their nibs, so
// none of their outlets is connected.
TEST_F(PlaceRowDeathTest, ConfiguringWithoutTheInterfaceStopsNamingTheOutlet) {
    // In this style the child process starts the test binary anew and does not continue from a
    // plain fork, which is the more reliable way when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto country = placeModel<KOZCountry>("{}");
    auto city = placeModel<KOZCity>("{}");
    // With no outlet connected, the message names the first one the code needs, here the arrow and
    // not a label or button. Reordering the steps of configureWithModel can therefore change the
    // expected text. The text is matched as a regular expression anywhere in the child's error
    // output.
    EXPECT_DEATH(std::make_shared<KOZCountryCityTitleCalendarTableViewCell>()->configureWithModel(
                     KOZCountryCityTitleCalendarTableViewCellModel(country, city, std::nullopt, std::nullopt, nullptr,
                                                                   nullptr)),
                 "KOZCountryCityTitleCalendarTableViewCell.arrowImageView is not connected");
    EXPECT_DEATH(std::make_shared<KOZCountryCityInfoTableViewCell>()->configureWithModel(
                     KOZCountryCityInfoTableViewCellModel(country, nullptr)),
                 "KOZCountryCityInfoTableViewCell.countryLabel is not connected");
    EXPECT_DEATH(std::make_shared<KOZFullButtonTableViewCell>()->configureWithModel(
                     KOZFullButtonTableViewCellModel("x", nullptr)),
                 "KOZFullButtonTableViewCell.countryButton is not connected");
    EXPECT_DEATH(std::make_shared<KOZSearchLodgeTableViewCell>()->configureWithModel(
                     KOZSearchLodgeTableViewCellModel("x", placeModel<KOZExternalHotelInfo>("{}"))),
                 "KOZSearchLodgeTableViewCell.cityButton is not connected");
    // This cell is stopped while its source is set up, so no model is needed to get there.
    EXPECT_DEATH(std::make_shared<KOZVerticalButtonsTableViewCell>()->setupDataSource(),
                 "KOZVerticalButtonsTableViewCell.collectionView is not connected");
}

// ---- Where a long name starts to push the button down ----------------------------

namespace {

// Every character 10 points wide but "Q", whose width a test sets, so a
// name can be made exactly as wide as the room beside it.
class AdjustableMetrics : public TextMetrics {
public:
    CGFloat q = 10;
    // The font is ignored, so a name measures the same in the 30-point bold label as anywhere
    // else. The name "Q" alone is exactly q points wide before any kern.
    CGFloat advance(char32_t character, const UIFont&) const override { return character == U'Q' ? q : 10; }
};

class NameRoomTest : public PlaceRowTest {
protected:
    void SetUp() override {
        PlaceRowTest::SetUp();
        // The installed object is shared with the fixture, so a test can change q later and the
        // next measurement uses the new value.
        TextMetrics::install(metrics);
    }
    void TearDown() override {
        // Taken out before the base fixture goes; otherwise later tests would measure their texts
        // with these artificial widths.
        TextMetrics::install(nullptr);
        PlaceRowTest::TearDown();
    }
    // GoogleTest creates a new fixture for each test, so q starts at 10 again and no width carries
    // over from one test to another.
    std::shared_ptr<AdjustableMetrics> metrics = std::make_shared<AdjustableMetrics>();
};

}  // namespace

TEST_F(NameRoomTest, CityNameExactlyAsWideAsItsRoomStaysBesideTheDates) {
    auto row = std::make_shared<KOZCountryCityTitleCalendarTableViewCellModel>(
        placeModel<KOZCountry>("{}"), placeModel<KOZCity>(R"({"name": "Q"})"), std::nullopt, std::nullopt, nullptr,
        nullptr);
    auto cell = showRow<KOZCountryCityTitleCalendarTableViewCell>(row);
    ASSERT_TRUE(cell);
    // What is left for the name after the margins, the 25 points beside it and the calendar view.
    // On a 375-point screen a calendar view 100 points wide would leave 218. The calendar's title
    // contains no "Q", so its width, and with it the room, stays the same while q changes.
    const CGFloat room = SCREEN_WIDTH() - 16 - 16 - 25 - constantOf(cell->calendarViewConstraintWidth);
    struct Case {
        const char* name;
        CGFloat width;
        CGFloat top, bottom;
    };
    // Equal width still fits; only a wider name moves the calendar view. The order matters too:
    // one cell is reused, so the narrower name coming after the wider one proves that the
    // constants are set back and not just changed once.
    for (const auto& c : std::vector<Case>{{"as wide as the room", room, 34, 35},
                                           {"a point wider", room + 1, 93, 24},
                                           {"a point narrower", room - 1, 34, 35}}) {
        SCOPED_TRACE(c.name);
        metrics->q = c.width;
        cell->configureWithModel(*row);
        // Makes sure that the name really measures as intended; otherwise the expectations below
        // would test some other width than the limit.
        ASSERT_EQ(cell->cityButton.lock()->intrinsicContentSize().width, c.width);
        EXPECT_EQ(constantOf(cell->calendarViewConstraintTop), c.top);
        EXPECT_EQ(constantOf(cell->calendarViewConstraintBottom), c.bottom);
    }
}

TEST_F(NameRoomTest, CountryNameExactlyAsWideAsItsRoomKeepsTheButtonUp) {
    // The 77 and 8 points stand where the other row subtracts its calendar view, so this room does
    // not depend on any text: on a 375-point screen it is 258.
    const CGFloat room = SCREEN_WIDTH() - 16 - 16 - 77 - 8;
    struct Case {
        const char* name;
        CGFloat advance;
        CGFloat top, bottom;
    };
    // The measured width is raised to the next whole point; the kern of -0.2
    // after the one character takes a fraction off first.
    for (const auto& c : std::vector<Case>{{"as wide as the room", room, 34, 35}, {"a point wider", room + 1, 97, 24}}) {
        SCOPED_TRACE(c.name);
        metrics->q = c.advance;
        auto cell = showRow<KOZCountryCityInfoTableViewCell>(
            std::make_shared<KOZCountryCityInfoTableViewCellModel>(placeModel<KOZCountry>(R"({"name": "Q"})"), nullptr));
        ASSERT_TRUE(cell);
        EXPECT_EQ(constantOf(cell->cityButtonConstraintTop), c.top);
        EXPECT_EQ(constantOf(cell->cityButtonConstraintBottom), c.bottom);
    }
}
