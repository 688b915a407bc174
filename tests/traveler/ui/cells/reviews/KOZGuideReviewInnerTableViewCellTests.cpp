// The one-review cell: its head, photo and reply filled from the review, the
// parts a review lacks collapsed, and nothing of an earlier review kept.
#include "tests/traveler/ui/cells/CellTestSupport.h"

#include "platform/json/JSON.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/core/KOZResponse.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewInnerTableViewCell.h"
#include "traveler/ui/cells/reviews/KOZGuideReviewTableViewCells.h"

namespace {

// Each flag adds a whole part to the JSON, and the last brace is added before parsing. The reply's
// text has a blank at both ends so that its trimming can be seen.
std::shared_ptr<KOZReviewProtocol> innerReview(bool photo, bool reply) {
    std::string json = R"({"id": 1, "message": "좋았어요", "user": {"username": "여행자"})";
    if (photo) json += R"(, "photo": {"urls": {"medium": "https://img.example/inner_m.jpg"}})";
    if (reply) json += R"(, "reply": {"id": 2, "message": " 감사합니다 ", "user": {"username": "김가이드"}})";
    return makeModel<KOZReview>(JSON::parse(json + "}").value_or(JSON()));
}

// The two flags are independent, and the table below covers all four combinations.
struct InnerCase {
    const char* name;
    bool photo;
    bool reply;
};

const InnerCase kInnerCases[] = {
    {"HeadOnly", false, false},
    {"WithPhoto", true, false},
    {"WithReply", false, true},
    {"WithBoth", true, true},
};

class GuideReviewInnerTest : public CellTest, public WithCase<InnerCase> {
protected:
    // Takes the cell straight from its nib instead of dequeuing it from a table; null means that
    // the nib gave another class.
    std::shared_ptr<KOZGuideReviewInnerTableViewCell> inner() {
        return std::dynamic_pointer_cast<KOZGuideReviewInnerTableViewCell>(
            UINib(kKOZGuideReviewInnerTableViewCell()).instantiate());
    }
    ScopedTempHome home;
};

// Checks head, photo and reply together after the cell has first held a full review, since a
// missing part must be emptied as well as hidden.
CASE_TEST(GuideReviewInnerTest, TheReviewFillsItsPartsAndCollapsesTheMissingOnes) {
    const auto& c = GetParam();
    auto cell = inner();
    // The checks below reach through these three views, so a nib that fails to connect one stops
    // the test here.
    ASSERT_TRUE(cell && cell->reviewTopView && cell->reviewImageView && cell->reviewReplyView);
    // Reused from a review that had everything: nothing of it stays.
    cell->setReview(innerReview(true, true));
    cell->setReview(innerReview(c.photo, c.reply));

    // The name "여행자" has three characters; the first is kept and the other two become stars.
    EXPECT_EQ(cell->reviewTopView->reviewerNameLabel->text(), std::optional<std::string>("여**"));
    // The head draws its line only when neither photo nor reply comes below it, so of the four
    // cases only HeadOnly shows it.
    EXPECT_EQ(cell->reviewTopView->isShowBottomLine(), !c.photo && !c.reply);
    EXPECT_GT(cell->reviewTopViewHeightConstraint->constant(), 0);

    EXPECT_EQ(cell->reviewImageView->isHidden(), !c.photo);
    // Hiding alone is not enough: the height constraint would still hold the space open, so it
    // must drop to zero as well.
    EXPECT_EQ(cell->reviewImageViewHeightConstraint->constant() > 0, c.photo);
    // The photo view gets a model even when the review has no photo; it is the photo inside that
    // model which is null.
    ASSERT_TRUE(cell->reviewImageView->model);
    EXPECT_EQ(cell->reviewImageView->model->photo != nullptr, c.photo);

    EXPECT_EQ(cell->reviewReplyView->isHidden(), !c.reply);
    EXPECT_EQ(cell->reviewReplyViewHeightConstraint->constant() > 0, c.reply);
    const auto& shown = cell->reviewReplyView->replyMessageLabel->attributedText();
    // A cell without a reply may hold no attributed text or an empty one; both count as empty
    // here. With a reply, " 감사합니다 " appears without its outer blanks.
    EXPECT_EQ(shown ? shown->string() : "", c.reply ? "감사합니다" : "");
    // The name must be absent, not empty, when there is no reply.
    EXPECT_EQ(cell->reviewReplyView->guideNameLabel->text(),
              c.reply ? std::optional<std::string>("김가이드") : std::nullopt);
}

INSTANTIATE_CASES(Reviews, GuideReviewInnerTest, kInnerCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellTest, ATapOnTheOneReviewCellReachesItsDelegate) {
    auto cell = std::dynamic_pointer_cast<KOZGuideReviewInnerTableViewCell>(
        UINib(kKOZGuideReviewInnerTableViewCell()).instantiate());
    ASSERT_TRUE(cell);
    // The local pointer keeps the recorder alive until the checks, whatever hold the cell takes on
    // its delegate.
    auto selections = std::make_shared<CellSelections>();
    cell->delegate = selections;
    // A null review is accepted: the head falls back to "*" and the cell can still be tapped.
    cell->setReview(nullptr);
    EXPECT_EQ(cell->reviewTopView->reviewerNameLabel->text(), std::optional<std::string>("*"));
    cell->tapped();
    ASSERT_EQ(selections->cells.size(), 1u);
    // The delegate is handed the cell itself, which is how an owner of several cells can tell them
    // apart.
    EXPECT_EQ(selections->cells[0], cell);
}

}  // namespace
