// The guide review block: sections and rows per review, the "후기 전체보기"
// section past two reviews, the lines under the sections, the count line
// and the hand-over of a tap.
#include "tests/traveler/ui/cells/CellTestSupport.h"

#include "platform/json/JSON.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/reviews/KOZGuideDetailReviewTableViewCell.h"
#include "traveler/ui/cells/reviews/KOZGuidePageRows.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"

namespace {

// The object is left open and closed only when it is parsed, so each optional part brings its own
// leading comma. With both flags false the result is just the id, the message and the user.
std::shared_ptr<KOZReviewProtocol> blockReview(bool photo, bool reply) {
    std::string json = R"({"id": 1, "message": "좋아요", "user": {"username": "여행자"})";
    if (photo) json += R"(, "photo": {"urls": {"medium": "https://img.example/b_m.jpg"}})";
    if (reply) json += R"(, "reply": {"id": 2, "message": "감사합니다", "user": {"username": "김가이드"}})";
    return makeModel<KOZReview>(JSON::parse(json + "}").value_or(JSON()));
}

struct BlockCase {
    const char* name;
    std::vector<std::pair<bool, bool>> reviews;  // photo, reply
    // A review takes one row, plus one for a photo and one for a reply: {true, true} gives 1 + 1 +
    // 1 = 3.
    std::vector<int> rows;                       // per section
    std::vector<bool> lines;                     // a line under each section
};

// From three reviews on there are still three sections: the first two reviews and a single-row one
// that leads to the rest. In the row of five, the third review has a photo and a reply, yet
// section 2 expects 1 row. The lines follow the number of reviews: the section whose index is that
// of the last review has none, so section 2 is bare with three reviews but has a line with five.
const BlockCase kBlockCases[] = {
    {"OneWithPhotoAndReply", {{true, true}}, {3}, {false}},
    {"TwoPlainThenReplyOnly", {{false, false}, {false, true}}, {1, 2}, {true, false}},
    {"ThreeAddTheMoreRow", {{false, false}, {true, false}, {false, false}}, {1, 2, 1}, {true, true, false}},
    {"FiveLineUnderTheMoreRowToo", {{false, false}, {false, false}, {true, true}, {false, false}, {false, false}}, {1, 1, 1},
     {true, true, true}},
    {"NoneNoSections", {}, {}, {}},
};

class GuideReviewBlockTest : public CellTest, public WithCase<BlockCase> {
protected:
    // Builds a new cell from its nib on each call, outside any outer table. A nib of another class
    // yields null, so the caller asserts before using it.
    std::shared_ptr<KOZGuideDetailReviewTableViewCell> block() {
        return std::dynamic_pointer_cast<KOZGuideDetailReviewTableViewCell>(
            UINib(ext::nibName<KOZGuideDetailReviewTableViewCell>()).instantiate());
    }
};

CASE_TEST(GuideReviewBlockTest, ReviewsBecomeSectionsRowsAndLines) {
    const auto& c = GetParam();
    auto cell = block();
    ASSERT_TRUE(cell);
    auto& inner = *cell->tableView;
    EXPECT_EQ(cell->numberOfSections(inner), 0) << "nothing before the first update";
    std::vector<std::shared_ptr<KOZReviewProtocol>> reviews;
    for (const auto& [photo, reply] : c.reviews) reviews.push_back(blockReview(photo, reply));
    // The total is passed separately from the reviews, and the label shows it as given: 40 here,
    // however many reviews the row holds.
    cell->updateCellWithPhotoReviews(reviews, 40);
    EXPECT_EQ(cell->reviewCountLabel->text().value_or(""), "후기 40개");
    // Stops the test on a mismatch, because the loop below asks the cell for each expected section
    // by index.
    ASSERT_EQ(cell->numberOfSections(inner), static_cast<int>(c.rows.size()));
    for (int section = 0; section < static_cast<int>(c.rows.size()); ++section) {
        EXPECT_EQ(cell->numberOfRowsInSection(inner, section), c.rows[static_cast<std::size_t>(section)]) << section;
        // The footer takes 20 points whether or not a line is drawn in it; only its subviews tell
        // the two apart.
        EXPECT_EQ(cell->heightForFooterInSection(inner, section), std::optional<CGFloat>(20));
        auto footer = cell->viewForFooterInSection(inner, section);
        EXPECT_EQ(!footer->subviews().empty(), c.lines[static_cast<std::size_t>(section)]) << section;
    }
}

INSTANTIATE_CASES(Reviews, GuideReviewBlockTest, kBlockCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellTest, TheBlocksRowsReadTheirReviewAndASelectionReachesTheDelegateWithTheBlock) {
    auto cell = std::dynamic_pointer_cast<KOZGuideDetailReviewTableViewCell>(
        UINib(ext::nibName<KOZGuideDetailReviewTableViewCell>()).instantiate());
    ASSERT_TRUE(cell);
    EXPECT_TRUE(KOZGuideDetailReviewTableViewCell::Static::guideReviewMoreSizingCell());
    // Three reviews are the fewest that bring up the "more" section. The first has both extras, so
    // section 0 holds the top, image and reply rows in that order.
    cell->updateCellWithPhotoReviews({blockReview(true, true), blockReview(false, false), blockReview(false, false)}, 0);
    EXPECT_EQ(cell->reviewCountLabel->text().value_or(""), "후기 0개");
    auto& inner = *cell->tableView;
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZGuideReviewTopTableViewCell>(cell->cellForRowAt(inner, IndexPath(0, 0))));
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZGuideReviewImageTableViewCell>(cell->cellForRowAt(inner, IndexPath(1, 0))));
    auto reply = std::dynamic_pointer_cast<KOZGuideReviewReplyTableViewCell>(cell->cellForRowAt(inner, IndexPath(2, 0)));
    ASSERT_TRUE(reply);
    // The block fills the reply by the reply itself: its text, not its name.
    EXPECT_FALSE(reply->model);
    ASSERT_TRUE(reply->replyMessageLabel->attributedText());
    EXPECT_EQ(reply->replyMessageLabel->attributedText()->string(), "감사합니다");
    EXPECT_EQ(reply->guideNameLabel->text(), std::nullopt);
    // IndexPath takes the row first and then the section, so this is row 0 of section 2, while the
    // reply above is row 2 of section 0.
    auto more = std::dynamic_pointer_cast<KOZOfferDetailMoreTableViewCell>(cell->cellForRowAt(inner, IndexPath(0, 2)));
    ASSERT_TRUE(more);
    EXPECT_EQ(more->moreLabel->text().value_or(""), "후기 전체보기");

    auto selections = std::make_shared<CellSelections>();
    // Without a delegate the tap must simply pass without effect. The single recorded selection
    // below therefore belongs to the second call.
    cell->didSelectCell(more);
    cell->delegate = selections;
    cell->didSelectCell(more);
    ASSERT_EQ(selections->cells.size(), 1u);
    // The delegate receives the whole block, not the inner row that was tapped.
    EXPECT_EQ(selections->cells[0], cell);
}

}  // namespace
