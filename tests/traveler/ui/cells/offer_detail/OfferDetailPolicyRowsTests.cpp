#include "tests/traveler/ui/cells/offer_detail/OfferDetailRowTestSupport.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailBasicTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailLowPriceGuaranteeTableViewCell.h"
#include "traveler/ui/cells/offer_detail/KOZOfferDetailV3ReviewEventTableViewCell.h"

namespace {

using Policy = KOZNewOfferDetailBasicModel;

class PolicyRows : public OfferDetailRowTest {
protected:
    void SetUp() override {
        OfferDetailRowTest::SetUp();
        ext::register_<KOZOfferDetailV3ReviewEventTableViewCell>(*table);
        ext::register_<KOZNewOfferDetailBasicTableViewCell>(*table);
        ext::register_<KOZNewOfferDetailLowPriceGuaranteeTableViewCell>(*table);
    }
    static std::shared_ptr<Policy> policy(std::shared_ptr<KOZOfferProtocol> offer) {
        return std::make_shared<Policy>(Policy::CellType{Policy::CellType::cancelPolicy{std::move(offer)}});
    }
};

TEST_F(PolicyRows, TheReviewEventShowsItsFixedNoticeInABlueFrameWithoutHighlight) {
    auto cell = showRow<KOZOfferDetailV3ReviewEventTableViewCell>(
        std::make_shared<KOZOfferDetailV3ReviewEventTableViewCellModel>());
    ASSERT_TRUE(cell);
    auto frame = cell->eventView().lock();
    ASSERT_TRUE(frame);
    EXPECT_DOUBLE_EQ(frame->layer().borderWidth, 6);
    EXPECT_DOUBLE_EQ(frame->layer().cornerRadius, 2);
    EXPECT_EQ(frame->layer().borderColor, ColorName::blue80.color());
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    EXPECT_FALSE(cell->descriptionLabel.lock()->text().value_or("").empty());
    KOZOfferDetailV3ReviewEventTableViewCellModel made(false, "KOZOfferDetailV3ReviewEventTableViewCell");
    EXPECT_EQ(made.reuseIdentifier, KOZOfferDetailV3ReviewEventTableViewCellModel().reuseIdentifier);
}

TEST_F(PolicyRows, TheCancellationPolicyTitlesItselfAndATapPostsThenPushesTheOffersPolicyPage) {
    auto navigation = std::make_shared<UINavigationController>(std::make_shared<UIViewController>());
    window->setRootViewController(navigation);
    journalScreens("koz://web", "push");
    auto model = policy(detailModel<KOZOffer>(R"({"id": 9, "title": "투어"})"));
    auto cell = showRow<KOZNewOfferDetailBasicTableViewCell>(model);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "취소 및 환불 규정");
    EXPECT_EQ(cell->model(), model);
    EXPECT_NE(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    ASSERT_TRUE(cell->selectedBackgroundView);
    EXPECT_EQ(cell->selectedBackgroundView->backgroundColor(), ColorName::gray60.color());

    model->didSelect();
    EXPECT_EQ(journalLines(),
              (std::vector<std::string>{"event click_crpolicy", "push koz://web?url=https://" + getWEBUrlHost() +
                                                                    "/instants/offers/9/cancel-policy titled 취소 및 환불 규정"}));
    EXPECT_EQ(navigation->viewControllers().size(), 2u);

    journal->forget();
    policy(nullptr)->didSelect();
    EXPECT_TRUE(journalLines().empty());
}

TEST_F(PolicyRows, TheGuaranteeQuestionPresentsItsExplanationWithoutAnalytics) {
    journalScreens("koz://web", "present");
    auto cell = showRow<KOZNewOfferDetailLowPriceGuaranteeTableViewCell>(
        std::make_shared<KOZNewOfferDetailLowPriceGuaranteeModel>());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyle::none);
    auto question = std::dynamic_pointer_cast<UIButton>(
        findIdentified(cell, "offerDetail.lowPriceGuarantee.question"));
    ASSERT_TRUE(question);
    EXPECT_TRUE(question->simulateTap());
    EXPECT_EQ(journalLines(),
              (std::vector<std::string>{"present koz://web?url=" + WEB_DOMAIN_STRING() + "/best_price titled 최저가 보장제"}));
    EXPECT_TRUE(root->presentedViewController());
}

}  // namespace
