#include "traveler/app/KOZAppWiring.h"

#include "platform/json/JSON.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/vocabulary/KOZRating.h"
#include "traveler/features/home/KOZMainV2Screens.h"
#include "traveler/features/offer_detail/KOZOfferDetailScreens.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/reviews/KOZRegistScorePopupViewController.h"
#include "traveler/features/reviews/KOZReviewMenuViewController.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/models/trips/KOZReviewPopupReservation.h"
#include "traveler/ui/base/KOZTabBarController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class AppWiringTest : public ::testing::Test {
protected:
    void SetUp() override { wireApplication(); }
    // The launch tests count on the hooks as they were: no real home tab.
    void TearDown() override {
        KOZMainV2Screens::shared() = homeBefore_;
        KOZTabBarController::screens() = tabsBefore_;
    }
    KOZMainV2Screens homeBefore_ = KOZMainV2Screens::shared();
    KOZTabBarScreens tabsBefore_ = KOZTabBarController::screens();
    ScopedTempHome home_;
};

// The home screen's score pop-up is the real one, set up for the
// reservation, and its score reaches the review writer the home opens next.
TEST_F(AppWiringTest, TheScorePopupHookMakesThePopupWhoseScorePresetsTheReviewWriter) {
    const auto& screens = KOZMainV2Screens::shared();
    ASSERT_TRUE(screens.makeRegistScorePopup);
    ASSERT_TRUE(screens.makeRegistReview);
    auto parent = std::make_shared<UIViewController>();
    auto reservation = makeModel<KOZReviewPopupReservation>(*JSON::parse(R"({"reservation_id": 31})"));
    std::optional<KOZRating> saved;
    auto made = screens.makeRegistScorePopup(parent, reservation, [&](const KOZRating& rating) { saved = rating; });

    auto popup = std::dynamic_pointer_cast<KOZRegistScorePopupViewController>(made);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->parentVC.lock(), parent);
    EXPECT_EQ(popup->reservationForReview, reservation);
    popup->loadViewIfNeeded();
    EXPECT_TRUE(popup->starButton(4)->simulateTap());
    EXPECT_TRUE(popup->saveButton()->simulateTap());
    ASSERT_EQ(saved, std::optional<KOZRating>(KOZRating::rating4));

    auto navigation = std::dynamic_pointer_cast<UINavigationController>(screens.makeRegistReview(reservation, *saved));
    ASSERT_TRUE(navigation && !navigation->viewControllers().empty());
    auto writer = std::dynamic_pointer_cast<KOZRegistReviewViewController>(navigation->viewControllers().front());
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->viewModel->reservationID, 31);
    EXPECT_EQ(writer->viewModel->reservationForReview, reservation);
    EXPECT_EQ(writer->viewModel->rating, KOZRating::rating4);
}

// The offer detail's more-reviews hook makes the review menu holding the
// detail it is given.
TEST_F(AppWiringTest, TheReviewMenuHookHandsTheDetailToTheMenu) {
    const auto& make = KOZOfferDetailScreens::shared().makeReviewMenu;
    ASSERT_TRUE(make);
    auto detail = makeModel<KOZOfferDetail>(*JSON::parse(R"({"offer": {"id": 101}})"));
    auto menu = std::dynamic_pointer_cast<KOZReviewMenuViewController>(make(detail));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->offerDetail, detail);
    EXPECT_FALSE(menu->isViewLoaded()) << "the opener pushes it before its view loads";
}

}  // namespace
