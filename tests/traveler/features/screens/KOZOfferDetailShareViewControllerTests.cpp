#include "traveler/features/screens/KOZOfferDetailShareViewController.h"

#include "platform/json/JSON.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/catalogue/KOZOffer.h"

#include <gtest/gtest.h>

namespace {

// The sheet presented over a plain screen in a key window.
class OfferShareSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIApplication::shared().resetForTesting();
        window->setRootViewController(behind);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window->setRootViewController(nullptr);
        UIApplication::shared().resetForTesting();
    }
    std::shared_ptr<KOZOfferDetailShareViewController> present(const char* offer) {
        auto sheet = std::make_shared<KOZOfferDetailShareViewController>();
        if (offer) sheet->offer = makeModel<KOZOffer>(JSON::parse(offer).value_or(JSON()));
        behind->present(sheet, false);
        return sheet;
    }

    ScopedKOZLogCapture log;
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>();
    std::shared_ptr<UIViewController> behind = std::make_shared<UIViewController>();
};

TEST_F(OfferShareSheetTest, ShowsTheOffersTitleOrNothingWithoutAnOffer) {
    auto sheet = present(R"({"id": 3, "title": "부산 야경 투어"})");
    ASSERT_TRUE(sheet->offerTitleLabel.lock());
    EXPECT_EQ(sheet->offerTitleLabel.lock()->text(), "부산 야경 투어");
    sheet->dismiss(false);
    ASSERT_TRUE(runMainUntil([&] { return !behind->presentedViewController(); }));

    auto empty = present(nullptr);
    ASSERT_TRUE(empty->offerTitleLabel.lock());
    EXPECT_FALSE(empty->offerTitleLabel.lock()->text());
}

TEST_F(OfferShareSheetTest, TheCloseButtonDismissesTheSheet) {
    auto sheet = present(R"({"id": 3})");
    ASSERT_EQ(behind->presentedViewController(), sheet);
    auto close = sheet->closeButton.lock();
    ASSERT_TRUE(close);
    EXPECT_EQ(close->accessibilityIdentifier(), KOZOfferDetailShareViewController::closeButtonIdentifier);
    ASSERT_TRUE(close->simulateTap());
    EXPECT_TRUE(runMainUntil([&] { return !behind->presentedViewController(); }));
}

}  // namespace
