/*
 * Presents the country and city filter over a host screen and checks how choices travel from a
 * list's query into the rows and back out through the apply handler. Tests build a query, open the
 * screen with it, then act on rows, chips and the switch or on the view model directly. Two
 * compact texts carry most checks: one describes the rows of the sections, the other what the
 * handler was given. Choices stay inside the filter until apply, and the query passed in is
 * expected to stay unchanged on reset.
 */
#include "traveler/features/places/KOZCountryCityFilterViewController.h"

#include "tests/traveler/features/places/PlacesScreenTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/features/places/filter/KOZCountryCityFilterRows.h"
#include "traveler/features/places/filter/KOZCountryCityFilterViewModel.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZRadioTitleTableViewCell.h"
#include "traveler/ui/kit/chips/ChipTag.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_country_city_filter_view_controller_tests {

namespace {

using Query = Parameters::OfferList;
using Section = KOZCountryCityFilterViewModel::Section;
using Classifications = std::vector<std::shared_ptr<KOZClassificationProtocol>>;

std::shared_ptr<Query> emptyQuery() { return std::make_shared<Query>(Query::ListType(Query::ListType::none{})); }

// The row "전체" is not among these. The screen puts it in front itself, so the category list shows
// three choices for the two offered.
Classifications offered() {
    return {KOZClassification::make("가이드 투어", "guide_tour"), KOZClassification::make("티켓", "ticket")};
}

// A list's query with what a filter case sets in it.
struct QueryCase {
    const char* name;
    // The members start as "nothing chosen", so a case names only what it sets. The null category
    // and tour later come out of the handler as the code "none".
    bool instant = false;
    std::shared_ptr<KOZClassification> category;
    std::shared_ptr<KOZClassification> tour;
    std::optional<std::vector<std::string>> tags;
    // An expected result and not an input: queryOf() does not read it.
    bool resetShown = false;
};

std::shared_ptr<Query> queryOf(const QueryCase& one) {
    // Each case gets a query of its own, so one case cannot see another's choices.
    auto query = emptyQuery();
    query->update(Query::UpdateParameterType::instantlyBooking{one.instant});
    query->setCategory(one.category);
    query->setPrivateTour(one.tour);
    query->setTags(one.tags);
    return query;
}

// The filter presented in its own navigation stack over a host screen.
class FilterScreenTest : public PlacesScreenTest {
protected:
    // The defaults offer two tags, two categories and three instant offers. An instant count of
    // zero is the case in which the switch is shown off and cannot be used.
    std::shared_ptr<KOZCountryCityFilterViewController> open(
        std::shared_ptr<Query> query, std::optional<std::vector<std::string>> tags = std::vector<std::string>{"야경", "가족"},
        std::optional<Classifications> categories = offered(), std::int64_t instantCount = 3) {
        screen = std::make_shared<KOZCountryCityFilterViewController>();
        KOZCountryCityFilterViewParam param;
        param.ignoreWaitConfirmOfferCounts = instantCount;
        param.tags = std::move(tags);
        param.categories = std::move(categories);
        param.parameter = std::move(query);
        // Input and handler go in before the screen is presented. Presented without its input, the
        // screen builds no view model.
        screen->viewParam = param;
        // Writes what was applied as one line, such as "any [야경] ticket none (indicator)". A null
        // category or tour would show as "-", which differs from the code "none", so a missing
        // object cannot pass for the default choice.
        screen->completedFilterHandler = [this](const KOZCountryCityFilterData& data) {
            std::string tags;
            for (const auto& tag : data.tags.value_or(std::vector<std::string>{})) tags += (tags.empty() ? "" : ",") + tag;
            applied.push_back(std::string(data.isInstance ? "instant" : "any") + " [" + tags + "] " +
                              (data.category ? data.category->code() : "-") + " " +
                              (data.guideTourType ? data.guideTourType->code() : "-") +
                              (screen->indicator && screen->indicator->isAnimating() ? " (indicator)" : ""));
        };
        host->present(std::make_shared<UINavigationController>(screen), false);
        RunLoop::main().advance(0.5);
        return screen;
    }
    // Dereferences the view model, so it may be used only on a screen opened with its input.
    KOZCountryCityFilterViewModel& model() { return *screen->viewModel; }
    // The rows of each section, "|" between sections: a title as its text,
    // a radio row as its name (" *" when marked, "." when last), the switch
    // as on/off and the chips as their words ("+" for chosen ones).
    std::string rows() {
        std::string out;
        // An empty section adds nothing but its separator. With the last of four sections empty
        // the text ends in " | ", and the expected texts keep that ending.
        for (const auto& section : model().rows().sections()) {
            if (!out.empty()) out += " | ";
            std::string line;
            for (const auto& item : section->items) {
                std::string text;
                // The casts are tried in turn and the first match decides the text. An item of
                // another kind leaves an empty text between its commas, so it shows up in the
                // comparison.
                if (auto title = std::dynamic_pointer_cast<KOZCountryCityFilterTitleTableViewCellModel>(item)) {
                    text = "[" + title->title.value_or("") + "]";
                } else if (auto radio = std::dynamic_pointer_cast<KOZCountryCityFilterTableViewModel>(item)) {
                    text = radio->titleText() + (radio->isSelected() ? " *" : "") + (radio->isLast() ? "." : "");
                } else if (auto toggle = std::dynamic_pointer_cast<KOZFilterIgnoreWaitTableViewCellModel>(item)) {
                    text = toggle->isOn ? "on" : "off";
                } else if (auto chips = std::dynamic_pointer_cast<KOZSelectTagsTableViewCellModel>(item)) {
                    for (const auto& word : chips->keywords) {
                        const bool chosen = std::ranges::find(chips->selectedKeywords, word) != chips->selectedKeywords.end();
                        text += (text.empty() ? "" : " ") + word + (chosen ? "+" : "");
                    }
                }
                line += (line.empty() ? "" : ", ") + text;
            }
            out += line;
        }
        return out;
    }
    std::string resetButton() {
        auto item = screen->navigationItem()->rightBarButtonItem();
        auto button = item ? std::dynamic_pointer_cast<UIButton>(item->customView) : nullptr;
        // The button may be a custom view or a plain bar item with a title. Both are read, and no
        // item at all gives "", which the tests take as "not shown".
        if (button) return button->currentTitle().value_or("");
        return item ? item->title.value_or("") : "";
    }
    // Taps the row of the category list showing `name`.
    void tapCategory(const std::string& name) {
        auto table = screen->tableView;
        const int section = static_cast<int>(Section::category);
        // The title row is passed over because it fails the cast to a radio row. Rows are matched
        // by the shown name and not by code.
        for (int row = 0; row < table->numberOfRows(section); ++row) {
            auto radio = std::dynamic_pointer_cast<KOZCountryCityFilterTableViewModel>(
                model().rows().item(IndexPath{row, section}));
            if (radio && radio->titleText() == name) {
                // Brings the row on screen before it is selected.
                table->scrollToRow(IndexPath{row, section}, UITableViewScrollPosition::middle, false);
                ASSERT_TRUE(table->userSelectRow(IndexPath{row, section}));
                return;
            }
        }
        // Like the assertion above, this leaves only the helper and marks the test as failed; the
        // calling test runs on.
        FAIL() << "no row " << name;
    }
    std::shared_ptr<ChipTagView> chips() {
        auto table = screen->tableView;
        // Row 0 of the section is its title, so the chips are in row 1. The section must be
        // unfolded and have tags, or there is no such row.
        const IndexPath path{1, static_cast<int>(Section::subCategory)};
        // A table keeps cells only for visible rows, so without the scroll the lookup could find
        // none.
        table->scrollToRow(path, UITableViewScrollPosition::middle, false);
        auto cell = std::dynamic_pointer_cast<KOZSelectTagsTableViewCell>(table->cellForRow(path));
        return cell ? cell->tagView.lock() : nullptr;
    }
    std::shared_ptr<UISwitch> instantSwitch() {
        auto table = screen->tableView;
        // The switch is the only row of the first section, hence row 0 of section 0, scrolled to
        // for the same reason as the chips.
        table->scrollToRow(IndexPath{0, 0}, UITableViewScrollPosition::top, false);
        auto cell = std::dynamic_pointer_cast<KOZFilterIgnoreWaitTableViewCell>(table->cellForRow(IndexPath{0, 0}));
        return cell ? cell->switchControl.lock() : nullptr;
    }
    // Calls the action with the real button, which must therefore exist: the screen has to be
    // presented first.
    void apply() { screen->applyButtonAction(*screen->applyButton.lock()); }

    std::shared_ptr<KOZCountryCityFilterViewController> screen;
    std::vector<std::string> applied;
};

class FilterStartTest : public FilterScreenTest, public WithCase<QueryCase> {};

CASE_TEST(FilterStartTest, ChoicesStartFromTheListsQueryAndResetShowsWhenAnyIsSet) {
    const auto& one = GetParam();
    open(queryOf(one));
    EXPECT_EQ(resetButton(), one.resetShown ? "초기화" : "");
    apply();
    // Stops here when nothing was applied, as the next check reads the first entry.
    ASSERT_EQ(applied.size(), 1u);
    std::string tags;
    for (const auto& tag : one.tags.value_or(std::vector<std::string>{})) tags += (tags.empty() ? "" : ",") + tag;
    // Rebuilds the handler's line from the case. For the case "Category" it is "any [] ticket none
    // (indicator)", with "none" standing where the case holds null.
    EXPECT_EQ(applied.front(), std::string(one.instant ? "instant" : "any") + " [" + tags + "] " +
                                   (one.category ? one.category->code() : "none") + " " +
                                   (one.tour ? one.tour->code() : "none") + " (indicator)");
}

// Each case after the first sets exactly one choice, so it shows that this choice alone is enough
// to bring up the reset button.
INSTANTIATE_CASES(
    Queries, FilterStartTest,
    {QueryCase{"Nothing", false, nullptr, nullptr, std::nullopt, false},
     QueryCase{"Instant", true, nullptr, nullptr, std::nullopt, true},
     QueryCase{"Category", false, KOZClassification::make("티켓", "ticket"), nullptr, std::nullopt, true},
     QueryCase{"Tags", false, nullptr, nullptr, std::vector<std::string>{"야경"}, true},
     // Shown or not, the guide-tour kind counts and is passed on.
     QueryCase{"GuideTour", false, nullptr, KOZClassification::make("그룹", "group"), std::nullopt, true}},
    [](const ::testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

TEST_F(FilterScreenTest, FourFixedSectionsHoldTheirRowsOnceHoweverOftenRefreshed) {
    // A chosen category matched by code, whatever its name; chosen tags stay
    // marked by word.
    QueryCase chosen{"", false, KOZClassification::make("다른 이름", "ticket"), nullptr, std::vector<std::string>{"가족"}, true};
    open(queryOf(chosen));
    // The text starts with "on", and substr(2) drops those two letters so that "off" can stand in
    // their place. The comparison is thus with "off | [카테고리], ...", the switch being off in this
    // query.
    const std::string expected = "on | [카테고리], 전체, 가이드 투어, 티켓 *. | [상품 태그], 야경 가족+ | ";
    EXPECT_EQ(rows(), std::string("off") + expected.substr(2));
    // Two more refreshes must replace the rows and not add to them; otherwise the same text would
    // not come out again.
    model().updateData();
    model().updateData();
    EXPECT_EQ(rows(), std::string("off") + expected.substr(2));
    EXPECT_FALSE(model().isFirstUpdate);
}

TEST_F(FilterScreenTest, WithoutOfferedCategoriesOrTagsTheirSectionsStayEmptyAndTheChoicesPass) {
    QueryCase chosen{"", true, KOZClassification::make("티켓", "ticket"), nullptr, std::vector<std::string>{"야경"}, true};
    // No tags, no category list and no instant offers, while the query still holds a choice of
    // each kind.
    open(queryOf(chosen), std::vector<std::string>{}, std::nullopt, 0);
    // Four sections, three of them empty, not even a title row. The row model still says "on",
    // though the switch on screen is shown off.
    EXPECT_EQ(rows(), "on |  |  | ");
    auto toggle = instantSwitch();
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(toggle->isOn()) << "shown off while no instant offer is listed";
    EXPECT_FALSE(toggle->isEnabled());
    apply();
    // What cannot be seen is still handed over: the chosen instant booking, tag and category all
    // pass through apply.
    EXPECT_EQ(applied, std::vector<std::string>{"instant [야경] ticket none (indicator)"});
}

TEST_F(FilterScreenTest, EveryChoiceUpdatesTheResetButtonAtOnce) {
    open(emptyQuery());
    EXPECT_EQ(resetButton(), "");
    tapCategory("티켓");
    EXPECT_EQ(resetButton(), "초기화");
    EXPECT_EQ(rows(), "off | [카테고리], 전체, 가이드 투어, 티켓 *. | [상품 태그], 야경 가족 | ");
    // Choosing "전체" takes the category back. As nothing else is set, the reset button goes away
    // again.
    tapCategory("전체");
    EXPECT_EQ(resetButton(), "");

    auto tags = chips();
    ASSERT_TRUE(tags);
    // The second chip is "가족". The first click chooses it and the second one below gives it up.
    tags->tagClicked(*tags->tags[1]);
    EXPECT_EQ(resetButton(), "초기화");
    // Fetched afresh, so the click goes to the chip view the table shows after the change.
    tags = chips();
    tags->tagClicked(*tags->tags[1]);
    EXPECT_EQ(resetButton(), "");

    auto toggle = instantSwitch();
    ASSERT_TRUE(toggle);
    // Setting a switch from code does not send its event, so the event is sent by hand to reach
    // the screen as a finger would.
    toggle->setOn(true);
    toggle->sendActions(UIControlEvents::valueChanged);
    EXPECT_EQ(resetButton(), "초기화");

    // A title row only deselects.
    ASSERT_TRUE(screen->tableView->userSelectRow(IndexPath{0, static_cast<int>(Section::category)}));
    // The instant choice is still set from the step above, so the button must stay although the
    // tapped row chose nothing.
    EXPECT_EQ(resetButton(), "초기화");
    EXPECT_TRUE(applied.empty()) << "choices reach the list only on apply";
}

TEST_F(FilterScreenTest, ResetClearsEveryChoiceAndApplyThenHandsOverTheDefaults) {
    QueryCase chosen{"", true, KOZClassification::make("티켓", "ticket"), KOZClassification::make("단독", "private"),
                     std::vector<std::string>{"야경"}, true};
    auto query = queryOf(chosen);
    open(query);
    EXPECT_EQ(resetButton(), "초기화");
    // Calls the action behind the right bar button directly. It clears all four kinds of choice,
    // the guide-tour kind included, although its section is not shown here.
    screen->rightButtonAction();
    EXPECT_EQ(resetButton(), "");
    EXPECT_EQ(rows(), "off | [카테고리], 전체 *, 가이드 투어, 티켓. | [상품 태그], 야경 가족 | ");
    EXPECT_FALSE(screen->indicator->isAnimating());
    EXPECT_TRUE(query->tags().has_value()) << "the list's query is not touched";
    apply();
    // The handler gets the defaults and not the query's old values: after a reset, apply is still
    // a full report and the list can drop its filter.
    EXPECT_EQ(applied, std::vector<std::string>{"any [] none none (indicator)"});
    EXPECT_FALSE(screen->indicator->isAnimating()) << "the indicator stops once the handler has run";
}

TEST_F(FilterScreenTest, ApplyWithoutAHandlerStartsNothingAndAComingBackScreenKeepsItsChoices) {
    open(emptyQuery());
    tapCategory("가이드 투어");
    // Covering the screen and uncovering it makes it appear a second time. Starting over from the
    // query at that point would lose the category just chosen, as the query is empty.
    auto cover = std::make_shared<UIViewController>();
    screen->present(cover, false);
    RunLoop::main().advance(0.5);
    cover->dismiss(false);
    RunLoop::main().advance(0.5);
    EXPECT_EQ(rows(), "off | [카테고리], 전체, 가이드 투어 *, 티켓. | [상품 태그], 야경 가족 | ");
    screen->completedFilterHandler = nullptr;
    // With no handler to run there is nothing to wait for, so the indicator must not be left
    // turning.
    apply();
    EXPECT_FALSE(screen->indicator->isAnimating());
}

TEST_F(FilterScreenTest, TheGuideTourSectionShowsOnceAndLeavesItsChoiceAtAll) {
    open(queryOf(QueryCase{"", false, nullptr, KOZClassification::make("그룹", "group"), std::nullopt, true}));
    // Called twice on purpose: the second call must not add the rows again. The group tour is
    // marked because its code matches the one in the query.
    model().addGuideTourProcess();
    model().addGuideTourProcess();
    EXPECT_EQ(rows(), "off | [카테고리], 전체 *, 가이드 투어, 티켓. | [상품 태그], 야경 가족 | "
                      "[가이드 투어 진행방식], 전체, 그룹 투어 *, 단독 프라이빗 투어.");
    // One title row and three choices make four rows. The table is asked as well as the model, so
    // the two must have changed together.
    EXPECT_EQ(screen->tableView->numberOfRows(static_cast<int>(Section::guideTourType)), 4);
    model().removeGuideTourProcess();
    model().removeGuideTourProcess();
    EXPECT_EQ(screen->tableView->numberOfRows(static_cast<int>(Section::guideTourType)), 0);
    // Removing the section also puts its choice back to "none"; a hidden choice from the visible
    // section would otherwise still be applied.
    EXPECT_EQ(model().selectedGuideTourProcessCategory->code(), "none");
    // The sections run from 0 to 3, so 4 and -1 lie just outside on either side and must be
    // ignored.
    for (int outside : {4, -1}) model().fold(outside);
    model().fold(static_cast<int>(Section::subCategory));
    EXPECT_EQ(rows(), "off | [카테고리], 전체 *, 가이드 투어, 티켓. | [상품 태그] | ");
    // Folding keeps the title row and takes away the chips, two rows becoming one; unfolding
    // brings the chips back from the model.
    EXPECT_EQ(screen->tableView->numberOfRows(static_cast<int>(Section::subCategory)), 1);
    model().unfold(static_cast<int>(Section::subCategory));
    EXPECT_EQ(rows(), "off | [카테고리], 전체 *, 가이드 투어, 티켓. | [상품 태그], 야경 가족 | ");
    EXPECT_EQ(screen->tableView->numberOfRows(static_cast<int>(Section::subCategory)), 2);
}

TEST_F(FilterScreenTest, TagsHoldingQuerySignsStayWholeWords) {
    open(emptyQuery(), std::vector<std::string>{"a&b=c", "#d", "e/f"});
    auto tags = chips();
    ASSERT_TRUE(tags);
    ASSERT_EQ(tags->tags.size(), 3u);
    EXPECT_EQ(tags->tags[1]->accessibilityIdentifier(), "#d");
    // Clicked third first, then first. The applied text lists them as "a&b=c,e/f", so the result
    // does not follow the order of the clicks.
    tags->tagClicked(*tags->tags[2]);
    tags->tagClicked(*tags->tags[0]);
    apply();
    EXPECT_EQ(applied, std::vector<std::string>{"any [a&b=c,e/f] none none (indicator)"});
}

TEST_F(FilterScreenTest, WithoutItsInputTheScreenShowsNothingAndReportsNothing) {
    // Built by hand and not with open(), because open() always sets the input this test leaves
    // out.
    screen = std::make_shared<KOZCountryCityFilterViewController>();
    screen->completedFilterHandler = [this](const KOZCountryCityFilterData&) { applied.push_back("applied"); };
    host->present(std::make_shared<UINavigationController>(screen), false);
    RunLoop::main().advance(0.5);
    // With no view model, the model() and rows() helpers cannot be used here.
    EXPECT_FALSE(screen->viewModel);
    EXPECT_FALSE(screen->indicator->isAnimating());
    // A handler is set, so an empty list shows that the missing input, and not a missing handler,
    // stops the report.
    apply();
    EXPECT_TRUE(applied.empty());
}

}  // namespace

}  // namespace koz_country_city_filter_view_controller_tests
