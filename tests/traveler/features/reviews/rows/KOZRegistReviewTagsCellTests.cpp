/*
 * Checks the row of keyword chips: which question it asks, how its chips are named and coloured,
 * and which words it reports as they are tapped. The fixture builds a model from a JSON word list
 * and records each list of words passed to the model's handler. Selection is kept by position in
 * the list, which decides the order of the reports, the handling of equal words and what survives
 * when a cell is configured again. The later tests separate the reuse of a cell with the same list
 * from its reuse with another one.
 */
#include "traveler/features/reviews/rows/KOZRegistReviewTagsCell.h"

#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/features/reviews/rows/RegistReviewRowsSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/common/KOZReviewNew.h"
#include "traveler/ui/kit/chips/ChipTag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

class TagsRowTest : public ::testing::Test {
protected:
    std::shared_ptr<KOZRegistReviewTagsCell> show(const char* json) {
        model = std::make_shared<KOZRegistReviewTagsModel>(modelFromJSON<KOZReviewKeyword>(json),
                                                           [this](const Words& words) { reports.push_back(words); });
        return rows.cell<KOZRegistReviewTagsCell>(model);
    }
    // A fatal check leaves only this helper, not the test that called it, and it needs a function
    // returning void. A wrong index therefore marks the test as failed and the test goes on.
    static void tap(const KOZRegistReviewTagsCell& cell, std::size_t index) {
        auto chips = cell.tagView.lock();
        ASSERT_LT(index, chips->tags.size());
        ASSERT_TRUE(chips->tags[index]->simulateTap());
    }
    static Words chipNames(const KOZRegistReviewTagsCell& cell) {
        Words names;
        // Reads the identifiers, so it shows that each chip can be found by its word.
        for (const auto& chip : cell.tagView.lock()->tags) names.push_back(chip->accessibilityIdentifier());
        return names;
    }

    RegistReviewRowsTable rows;
    std::shared_ptr<KOZRegistReviewTagsModel> model;
    std::vector<Words> reports;
};

constexpr const char* kGuideWords = R"({"offer_type": "guide", "words": ["친절해요", "시간 약속", "설명이 좋아요"]})";

TEST_F(TagsRowTest, SelectedWordsFollowTheListsOrderNotTheTaps) {
    auto cell = show(kGuideWords);
    tap(*cell, 2);
    tap(*cell, 0);
    tap(*cell, 2);
    tap(*cell, 0);

    // Each tap reports the whole selection. The selected indices go {2}, {0, 2}, {0}, {}: the
    // second tap on a chip turns it off, and turning off the last one still reports an empty list.
    EXPECT_EQ(reports, (std::vector<Words>{{"설명이 좋아요"}, {"친절해요", "설명이 좋아요"}, {"친절해요"}, {}}));
}

TEST_F(TagsRowTest, EveryChipCanBeOnAtOnceAndEqualWordsCountTwice) {
    auto cell = show(R"({"offer_type": "tour", "words": ["맛집", "야경", "맛집"]})");
    for (std::size_t index : {2u, 1u, 0u}) tap(*cell, index);

    // The equal words sit at indices 0 and 2 and are chosen separately. Collecting the selection
    // by word instead of by index would lose one of them.
    EXPECT_EQ(reports.back(), (Words{"맛집", "야경", "맛집"}));
}

TEST_F(TagsRowTest, EachChangeWritesTheSelectedIndicesToTheLog) {
    auto cell = show(kGuideWords);
    // Capturing starts after the row is built, so the two lines counted below belong to the two
    // taps.
    ScopedKOZLogCapture log;
    tap(*cell, 2);
    tap(*cell, 0);

    ASSERT_EQ(log.lines().size(), 2u);
    // The log gives the indices in ascending order, although 2 was tapped before 0.
    EXPECT_NE(log.lines()[1].find("tag with indices [0, 2] are selected"), std::string::npos) << log.lines()[1];
}

TEST_F(TagsRowTest, AListWithoutWordsShowsNoChipAndReportsNothing) {
    auto cell = show(R"({"offer_type": "guide"})");
    auto chips = cell->tagView.lock();
    EXPECT_TRUE(chips->tags.empty());
    // A selection change can still come from the chip view itself.
    cell->tagSelectionDidChange(*chips, {0});
    EXPECT_TRUE(reports.empty());
}

struct QuestionCase {
    const char* name;
    const char* json;
    const char* title;
};

// The word guide is matched whatever its case. Another offer type, or none at all, gives the
// question about the offer.
const QuestionCase kQuestions[] = {
    {"guideLowercase", R"({"offer_type": "guide", "words": []})", "가이드님의 어떤 점이 특히 기억에 남나요?"},
    {"guideCapitalised", R"({"offer_type": "Guide", "words": []})", "가이드님의 어떤 점이 특히 기억에 남나요?"},
    {"guideUppercase", R"({"offer_type": "GUIDE", "words": []})", "가이드님의 어떤 점이 특히 기억에 남나요?"},
    {"offer", R"({"offer_type": "tour", "words": []})", "상품의 어떤 점이 특히 기억에 남나요?"},
    {"noOfferType", R"({"words": []})", "상품의 어떤 점이 특히 기억에 남나요?"},
};

class TagsQuestion : public TagsRowTest, public WithCase<QuestionCase> {};

CASE_TEST(TagsQuestion, TheListsOfferTypeChoosesTheQuestion) {
    auto cell = show(GetParam().json);
    EXPECT_EQ(cell->titleLabel.lock()->text().value_or(""), GetParam().title);
}

INSTANTIATE_CASES(TagsRow, TagsQuestion, kQuestions,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(TagsRowTest, ChipsAreNamedByTheirWordsAndLookAsTheFormWants) {
    auto cell = show(kGuideWords);
    EXPECT_EQ(chipNames(*cell), (Words{"친절해요", "시간 약속", "설명이 좋아요"}));
    auto chips = cell->tagView.lock();
    // show() sets none of these values, so they have to come from the cell or the chip view
    // itself.
    EXPECT_EQ(chips->marg, 0);
    EXPECT_EQ(chips->btwLines, 10);
    EXPECT_EQ(chips->tagMainBackColor, ColorName::blue400.color());
    EXPECT_EQ(chips->tagSecondTextColor, ColorName::gray800.color());
    EXPECT_EQ(chips->tagSelectedBorderColor(), ColorName::blue400.color());
    EXPECT_DOUBLE_EQ(chips->tagCornerRadiusToHeightRatio(), 0.45);
}

TEST_F(TagsRowTest, ANewRowStartsUnselectedAndAReconfiguredOneKeepsItsChipsByPosition) {
    auto cell = show(kGuideWords);
    tap(*cell, 1);
    // The same list again: the second chip stays on, still named.
    cell->configureWithModel(model);
    EXPECT_EQ(cell->tagView.lock()->selectedIndices(), (std::vector<int>{1}));
    EXPECT_EQ(chipNames(*cell), (Words{"친절해요", "시간 약속", "설명이 좋아요"}));

    RegistReviewRowsTable other;
    // The model is the same one but the cell is new, and nothing is selected: the choice lives in
    // the cell's chip view and not in the model.
    auto fresh = other.cell<KOZRegistReviewTagsCell>(model);
    EXPECT_TRUE(fresh->tagView.lock()->selectedIndices().empty());
}

TEST_F(TagsRowTest, ACellHandedToAnotherListShowsNoneOfTheFormerListsChoices) {
    auto cell = show(kGuideWords);
    tap(*cell, 1);
    // The table reuses the cell for the offer's list.
    std::vector<Words> offerReports;
    // This list is as long as the former one, so index 1 exists in both and a selection carried
    // over would be visible.
    auto offers = std::make_shared<KOZRegistReviewTagsModel>(
        modelFromJSON<KOZReviewKeyword>(R"({"offer_type": "tour", "words": ["맛집", "야경", "가성비"]})"),
        [&offerReports](const Words& words) { offerReports.push_back(words); });
    cell->configureWithModel(offers);

    EXPECT_TRUE(cell->tagView.lock()->selectedIndices().empty());
    tap(*cell, 0);
    // Had the former choice survived inside the cell, this tap would report "맛집" and "야경"
    // together.
    EXPECT_EQ(offerReports, (std::vector<Words>{{"맛집"}}));
}

}  // namespace
