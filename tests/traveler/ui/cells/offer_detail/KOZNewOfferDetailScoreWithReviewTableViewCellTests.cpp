#include "tests/traveler/ui/cells/offer_detail/OfferDetailRowTestSupport.h"

#include "platform/ui/controls/UIButton.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailScoreWithReviewTableViewCell.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

namespace {

using Own = KOZNewOfferDetailScoreWithReviewModel;
using Partner = KOZNewOfferDetailScoreWithReviewFor3rdPartyModel;
using Nothing = KOZNewOfferDetailScoreWithReviewForNothingModel;
using OwnCell = KOZNewOfferDetailScoreWithReviewTableViewCell;
using PartnerCell = KOZNewOfferDetailScoreWithReviewFor3rdPartyTableViewCell;
using NothingCell = KOZNewOfferDetailScoreWithReviewForNothingTableViewCell;

std::shared_ptr<KOZOfferProtocol> offer(const std::string& json) { return detailModel<KOZOffer>(json); }

class ScoreWithReviewRows : public OfferDetailRowTest {
protected:
    void SetUp() override {
        OfferDetailRowTest::SetUp();
        ext::register_<OwnCell>(*table);
        ext::register_<PartnerCell>(*table);
        ext::register_<NothingCell>(*table);
    }
};

TEST_F(ScoreWithReviewRows, TheOwnRowShowsTheRoundedScoreAndTheSpacedCount) {
    struct Case {
        const char* name;
        const char* json;
        double score;
        const char* scoreText;
        const char* countText;
    } cases[] = {
        {"half rounds up", R"({"id": 1, "score": 4.25, "reviews_count": 1234})", 4.3, "4.3", "후기 1,234 개"},
        {"whole", R"({"id": 2, "score": 5, "reviews_count": 7})", 5.0, "5.0", "후기 7 개"},
        {"nothing known", R"({"id": 3})", 0, "0.0", "후기 0 개"},
    };
    for (const auto& c : cases) {  // every case reuses the cell of the one before
        SCOPED_TRACE(c.name);
        auto cell = showRow<OwnCell>(std::make_shared<Own>(offer(c.json)));
        ASSERT_TRUE(cell);
        EXPECT_DOUBLE_EQ(cell->model()->score, c.score);
        EXPECT_EQ(cell->scoreLabel.lock()->text(), c.scoreText);
        EXPECT_EQ(cell->reviewCountLabel.lock()->text(), c.countText);
        auto stars = cell->starRatingView().lock();
        EXPECT_DOUBLE_EQ(stars->value(), c.score);
        EXPECT_FALSE(stars->isEnabled());
        EXPECT_EQ(cell->model()->reuseIdentifier, "KOZNewOfferDetailScoreWithReviewTableViewCell");
    }
}

TEST_F(ScoreWithReviewRows, TheOwnModelLeavesACellOfAnotherClassUnconfigured) {
    table->registerNib(ext::nibName<NothingCell>(), "KOZNewOfferDetailScoreWithReviewTableViewCell");
    Own model(offer(R"({"id": 1, "score": 4})"));
    auto produced = model.cellForTableView(*table, IndexPath(0, 0));
    EXPECT_TRUE(std::dynamic_pointer_cast<NothingCell>(produced));
    EXPECT_FALSE(std::dynamic_pointer_cast<NothingCell>(produced)->model());
}

TEST_F(ScoreWithReviewRows, ThePartnerRowShowsTheGuideNameAndTheScoreRoundedOnlyWhenShown) {
    struct Case {
        const char* name;
        const char* json;
        std::optional<double> score;
        double stored;
        const char* nameText;
        const char* scoreText;
    } cases[] = {
        {"half rounds up", R"({"id": 1, "guide": {"id": 3, "name": "김가이드"}})", 4.45, 4.45, "김가이드 후기", "4.5"},
        {"no partner score", R"({"id": 1, "guide": {"id": 3, "name": "김가이드"}})", std::nullopt, 0, "김가이드 후기", "0.0"},
        {"no guide", R"({"id": 1})", 3.0, 3.0, " 후기", "3.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = showRow<PartnerCell>(std::make_shared<Partner>(offer(c.json), c.score));
        ASSERT_TRUE(cell);
        EXPECT_DOUBLE_EQ(cell->model()->score, c.stored);
        EXPECT_EQ(cell->guideNameLabel.lock()->text(), c.nameText);
        EXPECT_EQ(cell->scoreLabel.lock()->text(), c.scoreText);
        EXPECT_EQ(cell->model()->reuseIdentifier, kKOZNewOfferDetailScoreWithReviewFor3rdPartyTableViewCell);
    }
}

TEST_F(ScoreWithReviewRows, OnlyThePartnerButtonWithAHandlerReports) {
    int pressed = 0;
    auto withHandler = showRow<PartnerCell>(std::make_shared<Partner>(offer(R"({"id": 1})"), 4.0, [&] { ++pressed; }));
    ASSERT_TRUE(withHandler);
    auto event = std::dynamic_pointer_cast<UIButton>(findIdentified(withHandler, "offerDetail.partnerReview.event"));
    ASSERT_TRUE(event);
    EXPECT_TRUE(event->simulateTap());
    EXPECT_EQ(pressed, 1);

    showRow<PartnerCell>(std::make_shared<Partner>(offer(R"({"id": 1})"), 4.0));  // the same cell, no handler now
    event->simulateTap();
    EXPECT_EQ(pressed, 1);

    auto nothing = showRow<NothingCell>(std::make_shared<Nothing>(), 1);
    ASSERT_TRUE(nothing);
    EXPECT_EQ(nothing->model()->reuseIdentifier, kKOZNewOfferDetailScoreWithReviewForNothingTableViewCell);
    auto first = std::dynamic_pointer_cast<UIButton>(findIdentified(nothing, "offerDetail.firstReview.event"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->simulateTap());
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(journalLines().empty());
    EXPECT_FALSE(root->presentedViewController());
}

}  // namespace
